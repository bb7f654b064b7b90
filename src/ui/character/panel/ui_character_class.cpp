/*
 * Fills the views of one character class as it stands at level 1. UpdateData takes the class from
 * the `_data` of the selection entry and hands it to ShowGameData first, then gives each of the
 * four child views its own part. Without a class the child views are hidden and nothing is
 * computed.
 */
#include "ui/character/panel/ui_character_class.hpp"

#include "gamedata/characters/base_character.hpp"
#include "ui/character/amounts/ui_character_stats.hpp"
#include "ui/character/amounts/ui_element_amounts.hpp"
#include "ui/character/amounts/ui_required_amounts.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

void UICharacterClass::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    UIGameDataElements::Describe(fields);
    FENWYR_FIELDS(fields, uiStats, uiAttributes, uiResistances, uiSkills);
}

void UICharacterClass::UpdateData() {
    const BaseCharacter* characterClass = _data;
    ShowGameData(characterClass);
    if (!characterClass) {
        UI::SetVisible(uiStats, false);
        UI::SetVisible(uiAttributes, false);
        UI::SetVisible(uiResistances, false);
        UI::SetVisible(uiSkills, false);
        return;
    }
    // A class is shown as it starts out.
    constexpr int kLevel = 1;
    if (uiStats) {
        // The display type and the bonus flag go in ahead of SetData, so they are in place by the
        // time the view has data to draw.
        uiStats->displayType = UICharacterStats::DisplayType::Simple;
        uiStats->isBonus = false;
        uiStats->SetData(characterClass->GetCharacterStats(kLevel));
    }
    if (uiAttributes) {
        uiAttributes->displayType = UIAttributeAmounts::DisplayType::Simple;
        uiAttributes->isBonus = false;
        uiAttributes->SetData(characterClass->GetCharacterAttributes(kLevel));
    }
    if (uiResistances) {
        uiResistances->isBonus = false;
        uiResistances->SetData(characterClass->GetCharacterResistances(kLevel));
    }
    if (uiSkills) {
        uiSkills->displayType = UISkillLevels::DisplayType::Simple;
        uiSkills->isBonus = false;
        // Skills take no level, unlike the three calls above.
        uiSkills->SetData(characterClass->CacheSkillLevels());
    }
}

} // namespace Fenwyr
