#include "ui/social/faction/ui_faction.hpp"

#include "game/definitions/insignia.hpp"
#include "game/game_instance.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

void UIFaction::Describe(Engine::Fields& fields) {
    UISelectionEntryBase::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyTitle, formatKeyDescription, uiTextTitle, uiTextDescription, imageIcon);
}

void UIFaction::SetDataByDataId(int dataId) {
    SetData(GameInstance::Factions.ValueOr(dataId));
}

void UIFaction::UpdateData() {
    const Faction* faction = _data;
    UI::SetFormat(uiTextTitle, formatKeyTitle, faction ? faction->Title() : LanguageManager::GetUnknowTitle());
    UI::SetFormat(uiTextDescription, formatKeyDescription,
                  faction ? faction->Description() : LanguageManager::GetUnknowDescription());
    if (imageIcon && faction) {
        UI::SetIcon(imageIcon.Get(), faction);
    }
}

void UIFaction::OnDestroy() {
    UISelectionEntryBase::OnDestroy();
    uiTextTitle = nullptr;
    uiTextDescription = nullptr;
    imageIcon = nullptr;
    _data = nullptr;
}

} // namespace Fenwyr
