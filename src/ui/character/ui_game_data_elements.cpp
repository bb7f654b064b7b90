/*
 * Shows one piece of game data as title, description and icon, with placeholder texts when the
 * data is null.
 */
#include "ui/character/ui_game_data_elements.hpp"

#include "core/text/language_manager.hpp"
#include "gamedata/base_game_data.hpp"
#include "ui/character/ui_component_extensions.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

namespace UI {

std::string TitleOf(const BaseGameData* gameData) {
    return gameData ? gameData->Title() : LanguageManager::GetUnknowTitle();
}

std::string DescriptionOf(const BaseGameData* gameData) {
    return gameData ? gameData->Description() : LanguageManager::GetUnknowDescription();
}

} // namespace UI

void UIGameDataElements::Describe(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, formatKeyTitle, formatKeyDescription, uiTextTitle, uiTextDescription, imageIcon);
}

void UIGameDataElements::ShowGameData(const BaseGameData* gameData) const {
    UI::SetFormat(uiTextTitle, formatKeyTitle, UI::TitleOf(gameData));
    UI::SetFormat(uiTextDescription, formatKeyDescription, UI::DescriptionOf(gameData));
    // The texts are set at once, while the icon may follow after a load. Null is passed on
    // deliberately: it clears the image and keeps an icon still loading for earlier data from
    // appearing.
    SetImageGameDataIcon(imageIcon, gameData);
}

} // namespace Fenwyr
