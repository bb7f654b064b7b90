/*
 * Fills a panel with the costs of one skill level and sets them against what the playing character
 * holds. Each refresh reads the skill and target level from the entry's data, looks the costs up
 * by a zero-based index, and picks the met or the not-enough format for level and points. Gold and
 * experience share one helper, while skills, currencies and items go to their own lists.
 */
#include "ui/character/skills/ui_skill_requirement.hpp"

#include "core/text/shown.hpp"
#include "engine/base/text/text.hpp"
#include "game/game_instance.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "records/character/i_player_character_data.hpp"
#include "ui/character/amounts/show_amounts.hpp"
#include "ui/character/amounts/ui_required_amounts.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/items/lists/ui_item_amounts.hpp"

namespace Fenwyr {

void UISkillRequirement::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyRequireLevel, formatKeyRequireLevelNotEnough, formatKeyRequireSkillPoint,
                  formatKeyRequireSkillPointNotEnough, formatKeyRequireGold, formatKeyRequireGoldNotEnough,
                  uiTextRequireLevel, uiTextRequireSkillPoint, uiTextRequireGold, uiTextRequireExp);
    fields.Add("uiRequireAttributeAmounts", uiRequireAttributeAmounts, Engine::Effect::None);
    FENWYR_FIELDS(fields, uiRequireSkillLevels, uiRequireCurrencyAmounts, uiRequireItemAmounts, disallowStateObjects);
}

void UISkillRequirement::ShowCost(TextWrapper* label, int current, int required) const {
    // Compared and printed as whole numbers, so that a shortage never reads as enough.
    UI::ShowGoldCost(label, formatKeyRequireGold, formatKeyRequireGoldNotEnough, current, required);
}

void UISkillRequirement::UpdateData() {
    const BaseSkill* skill = _data.characterSkill.GetSkill();
    // Costs are stored by the level held before the raise: target level 1 reads index 0, and
    // target level 5 reads index 4.
    const int index = _data.targetLevel - 1;
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();

    const int requiredLevel = skill ? skill->GetRequireCharacterLevel(index) : 0;
    // Without a playing character the level counts as 1 and the points, gold and experience as 0.
    // A needed level of 1 then still reads as met, and one of 2 as not enough.
    const int currentLevel = player ? player->Level() : 1;
    UI::SetActive(uiTextRequireLevel.Get(), requiredLevel >= 1);
    if (requiredLevel >= 1) {
        if (currentLevel < requiredLevel) {
            UI::SetFormat(uiTextRequireLevel, formatKeyRequireLevelNotEnough, Shown::N0(currentLevel),
                          Shown::N0(requiredLevel));
        } else {
            UI::SetFormat(uiTextRequireLevel, formatKeyRequireLevel, Shown::N0(requiredLevel));
        }
    }

    const float requiredPoints = skill ? skill->GetRequireCharacterSkillPoint(index) : 0.0f;
    const float currentPoints = player ? player->SkillPoint() : 0.0f;
    // A level that costs no points hides the label instead of showing a zero, as the level label
    // above does for a need below 1.
    UI::SetActive(uiTextRequireSkillPoint.Get(), requiredPoints > 0.0f);
    if (requiredPoints > 0.0f) {
        if (requiredPoints <= currentPoints) {
            UI::SetFormat(uiTextRequireSkillPoint, formatKeyRequireSkillPoint, Shown::N0(requiredPoints));
        } else {
            UI::SetFormat(uiTextRequireSkillPoint, formatKeyRequireSkillPointNotEnough, Shown::N0(currentPoints),
                          Shown::N0(requiredPoints));
        }
    }

    ShowCost(uiTextRequireGold, player ? player->Gold() : 0, skill ? skill->GetRequireCharacterGold(index) : 0);
    ShowCost(uiTextRequireExp, player ? player->Exp() : 0, skill ? skill->GetRequireCharacterExp(index) : 0);

    if (skill) {
        if (uiRequireSkillLevels) {
            // Levels lent by equipment must not count towards the skills needed, so this is set
            // before the list is given its data. The list is optional, hence the check.
            uiRequireSkillLevels->includeEquipmentsForCurrentLevels = false;
        }
        UI::ShowRequirement(uiRequireSkillLevels, skill->GetRequireSkillLevels(index));
        UI::ShowRequirement(uiRequireCurrencyAmounts, skill->GetRequireCurrencyAmounts(index));
        UI::ShowRequirement(uiRequireItemAmounts, skill->GetRequireItemAmounts(index));
    } else {
        // With no skill the lists are hidden, or they would go on showing the needs of the skill
        // before.
        UI::SetVisible(uiRequireSkillLevels.Get(), false);
        UI::SetVisible(uiRequireCurrencyAmounts.Get(), false);
        UI::SetVisible(uiRequireItemAmounts.Get(), false);
    }
    UI::SetActive(disallowStateObjects, skill && skill->IsDisallowToLevelUp(index));
}

} // namespace Fenwyr
