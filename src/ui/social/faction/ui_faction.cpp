#include "ui/social/faction/ui_faction.hpp"

#include "game/definitions/insignia.hpp"
#include "game/game_instance.hpp"

namespace Fenwyr {

void UIFaction::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    UIGameDataElements::Describe(fields);
}

void UIFaction::SetDataByDataId(int dataId) {
    SetData(GameInstance::Factions.ValueOr(dataId));
}

void UIFaction::UpdateData() {
    // Without a faction the icon goes, so that a former one does not linger.
    ShowGameData(Data());
}

void UIFaction::OnDestroy() {
    uiTextTitle = nullptr;
    uiTextDescription = nullptr;
    imageIcon = nullptr;
    _data = nullptr;
}

} // namespace Fenwyr
