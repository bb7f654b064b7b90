/*
 * Looks up what the next level of a skill asks for and decides whether a character or guild can
 * pay it. The single-value getters, the combined maps and the refusal check all go through
 * `EntryFor`, so they agree on which entry applies to a level. `LevelUpRefusal` compares that
 * entry with the caller's `Means` first and tests the character's own skills, currencies and items
 * last. Nothing is deducted here.
 */
#include "gamedata/skills/skill_requirement.hpp"

#include "characters/currencies.hpp"
#include "core/amount_map.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/base/objects/fields.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "records/extensions/stat_extensions.hpp"

#include <algorithm>

namespace Fenwyr {

void SkillRequirementEntry::Describe(Engine::Fields& fields) {
    fields.Add("disallow", disallow);
    fields.Add("experience", experience);
    fields.Add("characterLevel", characterLevel);
    fields.Add("skillPoint", skillPoint);
    fields.Add("gold", gold);
    fields.Add("skillLevels", skillLevels);
    fields.Add("currencyAmounts", currencyAmounts);
    fields.Add("itemAmounts", itemAmounts);
}

// The pattern has no `experience` field, unlike `SkillRequirementEntry`.
void SkillRequirement::Describe(Engine::Fields& fields) {
    fields.Add("disallow", disallow);
    fields.Add("characterLevel", characterLevel);
    fields.Add("skillPoint", skillPoint);
    fields.Add("gold", gold);
    fields.Add("skillLevels", skillLevels);
    fields.Add("currencyAmounts", currencyAmounts);
    fields.Add("itemAmounts", itemAmounts);
}

const SkillRequirementEntry& SkillProgression::EntryFor(int level) const {
    // Static, because the method returns a reference that has to outlive the call. With three
    // entries, level 1 reads index 1, level 7 reads index 2 and level -1 reads index 0.
    static const SkillRequirementEntry s_nothing;
    const int count = static_cast<int>(requirementEachLevels.size());
    return count == 0 ? s_nothing : requirementEachLevels[std::clamp(level, 0, count - 1)];
}

SkillLevelMap SkillProgression::GetRequireSkillLevels(int level) const {
    return GameDataHelpers::CombineSkills(EntryFor(level).skillLevels);
}

CurrencyMap SkillProgression::GetRequireCurrencyAmounts(int level) const {
    return GameDataHelpers::CombineCurrencies(EntryFor(level).currencyAmounts);
}

ItemMap SkillProgression::GetRequireItemAmounts(int level) const {
    return GameDataHelpers::CombineItems(EntryFor(level).itemAmounts);
}

UITextKeys SkillProgression::LevelUpRefusal(IPlayerCharacterData& character, int level, const Means& means) const {
    const SkillRequirementEntry& entry = EntryFor(level);
    // Level 0 passes even when its entry is marked `disallow`, so the flag cannot stop a skill
    // from being learnt. `IsDisallowToLevelUp` reports the bare flag without this exception.
    if (level != 0 && entry.disallow) {
        return UITextKeys::UI_ERROR_DISALLOW_SKILL_LEVEL_UP;
    }
    if (means.level < entry.characterLevel) {
        return UITextKeys::UI_ERROR_NOT_ENOUGH_LEVEL;
    }
    // With a `maxLevel` of 5, level 3 plus 2 granted levels is refused, while 3 plus 1 goes on.
    if (maxLevel >= 1 && level + means.grantedLevels >= maxLevel) {
        return UITextKeys::UI_ERROR_SKILL_REACHED_MAX_LEVEL;
    }
    if (means.skillPoint && *means.skillPoint < entry.skillPoint) {
        return UITextKeys::UI_ERROR_NOT_ENOUGH_SKILL_POINT;
    }
    if (means.gold && *means.gold < entry.gold) {
        return UITextKeys::UI_ERROR_NOT_ENOUGH_GOLD;
    }
    // Experience is not optional as points and gold are: `Means` left at 0 fails as soon as an
    // entry asks for any.
    if (means.experience < entry.experience) {
        return UITextKeys::UI_ERROR_NOT_ENOUGH_CURRENCY_AMOUNTS;
    }
    UITextKeys message = UITextKeys::NONE;
    // `&&` stops at the first failing check, so `message` keeps the reason that check gave.
    const bool holdsEverything = HasEnoughSkillLevels(character, GetRequireSkillLevels(level), false, message) &&
                                 HasEnoughCurrencyAmounts(character, GetRequireCurrencyAmounts(level), message) &&
                                 HasEnoughNonEquipItemAmounts(character, GetRequireItemAmounts(level), message);
    return holdsEverything ? UITextKeys::NONE : message;
}

} // namespace Fenwyr
