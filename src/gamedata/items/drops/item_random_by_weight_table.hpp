#pragma once

#include "core/amount_map.hpp"
#include "engine/assets/asset.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/drops/item_drop.hpp"

#include <optional>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

/// Picks items by weight: as drops, harvests, craft results or the bonus stones of equipment.
class ItemRandomByWeightTable : public Engine::Asset {
public:
    /// A craft gives every entry instead of one pick.
    bool takeAll = false;
    /// Bonuses are rolled when the item is made, and it takes no enhancers.
    bool onylChangeBonusOnCreate = false;
    float add_1_4_BonusChance = 0.5f;
    float add_5_BonusChance = 0.5f;
    float addSocketChance = 0.5f;
    float addGemChance = 0.5f;
    int minBonus = 0;
    /// The positions at the front of the socket list that hold bonuses.
    int maxBonus = 5;
    /// The enhancer items with a special effect on equipment that uses this table.
    BaseItem* AddSocket = nullptr;
    BaseItem* Add_1_4_Bonus = nullptr;
    BaseItem* Add_5_Bonus = nullptr;
    BaseItem* ChangeAllBonus = nullptr;
    BaseItem* ChangeOneBonus = nullptr;
    /// The chance that the table drops at all, as an extra drop table.
    float dropRate = 1.0f;
    std::vector<ItemRandomByWeight> randomItems;

    void Describe(Engine::Fields& fields) override;
    /// The entries that can be picked.
    const std::vector<ItemRandomByWeight>& CacheRandomItems() const;
    /// Hands one pick on at level 1; nothing for an empty table or a pick without an amount.
    void RandomItem(const OnDropItemDelegate& onRandomItem) const;
    /// Null for an empty table.
    const ItemRandomByWeight* RandomItemWithAmount() const;
    BaseItem* RandomItem() const;
    /// Each item's chance in percent.
    AmountMap<BaseItem, float> GetRate() const;

private:
    mutable std::optional<std::vector<ItemRandomByWeight>> _cacheRandomItems;
};

} // namespace Fenwyr
