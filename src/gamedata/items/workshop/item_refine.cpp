/*
 * Describes the fields of the refine table and of the parts nested in it, registers what its steps
 * cost, and chooses the title colour for a step. The table's levels hold the steps, and each step
 * holds its own enhancers and consolations, so every struct has a Describe of its own.
 */
#include "gamedata/items/workshop/item_refine.hpp"

#include "engine/base/math/math.hpp"
#include "engine/base/objects/fields.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/related_data.hpp"
#include "gamedata/skills/guild_skill.hpp"

namespace Fenwyr {

void ItemRefineEnhancer::Describe(Engine::Fields& fields) {
    fields.Add("item", item);
    fields.Add("increaseSuccessRate", increaseSuccessRate);
    fields.Add("decreaseRequireGoldRate", decreaseRequireGoldRate);
    fields.Add("chanceToNotDecreaseLevels", chanceToNotDecreaseLevels);
    fields.Add("chanceToNotDestroyItem", chanceToNotDestroyItem);
    fields.Add("doNotRequiredMaterial", doNotRequiredMaterial, Engine::Effect::None);
}

void ItemRefineFailReturning::Describe(Engine::Fields& fields) {
    fields.Add("randomWeight", randomWeight);
    fields.Add("returnItems", returnItems);
    fields.Add("returnCurrencies", returnCurrencies);
    fields.Add("returnGold", returnGold);
}

void ItemRefineLevel::Describe(Engine::Fields& fields) {
    fields.Add("titleColor", titleColor);
    fields.Add("successRate", successRate);
    fields.Add("requireItems", requireItems);
    fields.Add("requireCurrencies", requireCurrencies);
    fields.Add("requireGold", requireGold);
    fields.Add("requireEvulotionScore", requireEvulotionScore, Engine::Effect::None);
    fields.Add("refineFailDecreaseLevels", refineFailDecreaseLevels);
    fields.Add("refineFailDestroyItem", refineFailDestroyItem);
    fields.Add("availableEnhancers", availableEnhancers);
    fields.Add("failReturnings", failReturnings);
    fields.Add("rewardCurrencies", rewardCurrencies);
}

void ItemRefine::Describe(Engine::Fields& fields) {
    BaseGameData::Describe(fields);
    fields.Add("titleColor", titleColor);
    fields.Add("levels", levels);
    fields.Add("guildEnhanceIncreaseChance", guildEnhanceIncreaseChance);
    fields.Add("increaseChance", increaseChance);
}

void ItemRefine::PrepareRelatesData() {
    BaseGameData::PrepareRelatesData();
    // Each step has its own price, so all of them are registered; a table without steps adds
    // nothing beyond the base class.
    for (const ItemRefineLevel& level : levels) {
        RelatedData::Register(level.requireItems, level.requireCurrencies);
    }
}

// The argument is an index into levels and not an item's level: index 0 is the step from level 1
// to 2.
Color ItemRefine::GetTitleColor(int level) const {
    // The range is tested before the entry is read, and the signed size keeps a negative level
    // from being compared as a huge number. With three entries, -1 and 3 both give the table's
    // colour, and so does 2 when that entry's alpha is exactly 0.
    const bool hasOwnColor = level >= 0 && level < std::ssize(levels) && levels[level].titleColor.a != 0.0f;
    return hasOwnColor ? levels[level].titleColor : titleColor;
}

} // namespace Fenwyr
