/*
 * Draws items from a weighted list and works out each item's chance. The draws and the rates both
 * use the cached list of entries, so they rest on the same weights.
 */
#include "gamedata/items/drops/item_random_by_weight_table.hpp"

#include "core/amount_map.hpp"
#include "engine/base/objects/fields.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/drops/item_drop.hpp"

namespace Fenwyr {

void ItemRandomByWeightTable::Describe(Engine::Fields& fields) {
    Asset::Describe(fields);
    fields.Add("takeAll", takeAll);
    fields.Add("onylChangeBonusOnCreate", onylChangeBonusOnCreate);
    fields.Add("add_1_4_BonusChance", add_1_4_BonusChance);
    fields.Add("add_5_BonusChance", add_5_BonusChance);
    fields.Add("addSocketChance", addSocketChance);
    fields.Add("addGemChance", addGemChance);
    fields.Add("minBonus", minBonus);
    fields.Add("maxBonus", maxBonus);
    fields.Add("AddSocket", AddSocket);
    fields.Add("Add_1_4_Bonus", Add_1_4_Bonus);
    fields.Add("Add_5_Bonus", Add_5_Bonus);
    fields.Add("ChangeAllBonus", ChangeAllBonus);
    fields.Add("ChangeOneBonus", ChangeOneBonus);
    fields.Add("dropRate", dropRate);
    fields.Add("randomItems", randomItems);
}

// Filtered once, at the first call, and kept. Nothing here resets the cache, so a later change to
// `randomItems` has no effect on draws or rates.
const std::vector<ItemRandomByWeight>& ItemRandomByWeightTable::CacheRandomItems() const {
    if (!_cacheRandomItems) {
        _cacheRandomItems = DrawableEntries(randomItems);
    }
    return *_cacheRandomItems;
}

void ItemRandomByWeightTable::RandomItem(const OnDropItemDelegate& onRandomItem) const {
    if (const ItemRandomByWeight* pick = RandomItemWithAmount(); pick && pick->maxAmount >= 1) {
        onRandomItem(pick->item, 1, pick->GetPickedAmount());
    }
}

const ItemRandomByWeight* ItemRandomByWeightTable::RandomItemWithAmount() const {
    return PickByWeight(CacheRandomItems());
}

// Looks at the item alone: an entry with a `maxAmount` below 1 still gives its item here, while
// the overload with a delegate hands nothing on.
BaseItem* ItemRandomByWeightTable::RandomItem() const {
    const ItemRandomByWeight* pick = RandomItemWithAmount();
    return pick ? pick->item : nullptr;
}

AmountMap<BaseItem, float> ItemRandomByWeightTable::GetRate() const {
    float total = 0.0f;
    for (const ItemRandomByWeight& entry : CacheRandomItems()) {
        total += static_cast<float>(entry.randomWeight);
    }
    AmountMap<BaseItem, float> rates;
    for (const ItemRandomByWeight& entry : CacheRandomItems()) {
        // Adds up, since an item may stand in several entries. With A at weights 1 and 2 and B at
        // 1, the total is 4, so A gets 25 + 50 = 75 and B gets 25. `dropRate` plays no part in it.
        rates[entry.item] += static_cast<float>(entry.randomWeight) * 100.0f / total;
    }
    return rates;
}

} // namespace Fenwyr
