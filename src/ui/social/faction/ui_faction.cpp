#include "ui/social/faction/ui_faction.hpp"

#include "core/text/language_manager.hpp"
#include "game/definitions/insignia.hpp"
#include "game/game_instance.hpp"
#include "ui/character/ui_component_extensions.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

using namespace Engine;

void UIFaction::Describe(Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyTitle, formatKeyDescription, uiTextTitle, uiTextDescription, imageIcon);
}

void UIFaction::SetDataByDataId(int dataId) {
    SetData(GameInstance::Factions.ValueOr(dataId));
}

void UIFaction::UpdateData() {
    const Faction* faction = Data();
    UI::SetFormat(uiTextTitle, formatKeyTitle, faction ? faction->Title() : LanguageManager::GetUnknowTitle());
    UI::SetFormat(uiTextDescription, formatKeyDescription,
                  faction ? faction->Description() : LanguageManager::GetUnknowDescription());
    // Without a faction the icon of a former one must not linger.
    if (faction) {
        SetImageGameDataIcon(imageIcon, faction);
    } else {
        UI::SetActive(imageIcon, false);
    }
}

void UIFaction::OnDestroy() {
    uiTextTitle = nullptr;
    uiTextDescription = nullptr;
    imageIcon = nullptr;
    _data = nullptr;
}

} // namespace Fenwyr
