/*
 * Holds the parts of a recipe that need no character: the test for an untouched recipe, the list
 * of its fields and the registration of the data it refers to. ItemCraftFormula wraps one recipe
 * and forwards to it after its own base class has run. IsEmpty and Describe cover the same fields,
 * so a new field belongs in both.
 */
#include "gamedata/items/workshop/item_craft.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/render/sprite.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/quests/quest.hpp"
#include "gamedata/related_data.hpp"

namespace Fenwyr {

// Numbers are compared with 0 and not tested for being positive, so even a negative one makes the
// recipe count as filled. A list counts as soon as it has one entry, whatever that entry holds.
bool ItemCraft::IsEmpty() const {
    const bool hasNumbers = requiredEvulotionScore != 0 || dragonCoin != 0 || craftingChance != 0.0f ||
                            requiredLevel != 0 || requireGold != 0 || rewardGold != 0;
    const bool hasLists = !requireSkill.empty() || !increaseChanceBySkill.empty() || !doubleItemChanceBySkill.empty() ||
                          !rewardCurrencies.empty() || !requireItems.empty() || !requireCurrencies.empty() ||
                          !addQuests.empty();
    return !icon && !craftingItem && !hasNumbers && !hasLists;
}

void ItemCraft::PrepareRelatesData() const {
    // craftingItem is null for a recipe that gives no item, and it is passed on without a test.
    RelatedData::Register(craftingItem, requireItems, requireCurrencies);
}

void ItemCraft::Describe(Engine::Fields& fields) {
    fields.Add("icon", icon);
    fields.Add("craftingItem", craftingItem);
    fields.Add("requiredEvulotionScore", requiredEvulotionScore);
    fields.Add("dragonCoin", dragonCoin);
    fields.Add("craftingChance", craftingChance);
    fields.Add("requiredLevel", requiredLevel);
    fields.Add("requireGold", requireGold);
    fields.Add("rewardGold", rewardGold);
    fields.Add("requireSkill", requireSkill);
    fields.Add("increaseChanceBySkill", increaseChanceBySkill);
    fields.Add("doubleItemChanceBySkill", doubleItemChanceBySkill);
    fields.Add("rewardCurrencies", rewardCurrencies);
    fields.Add("requireItems", requireItems);
    fields.Add("requireCurrencies", requireCurrencies);
    fields.Add("addQuests", addQuests);
}

void ItemCraftFormula::Describe(Engine::Fields& fields) {
    BaseGameData::Describe(fields);
    fields.Add("itemCraft", itemCraft);
    fields.Add("craftDuration", craftDuration);
    // SourceIds is not described, because registration fills it.
    fields.Add("canBeCraftedWithoutSource", canBeCraftedWithoutSource);
}

void ItemCraftFormula::PrepareRelatesData() {
    BaseGameData::PrepareRelatesData();
    itemCraft.PrepareRelatesData();
}

} // namespace Fenwyr
