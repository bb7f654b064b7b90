#pragma once

#include "core/min_max.hpp"

#include <functional>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

class BaseItem;

/// Receives each dropped item with its level and amount.
using OnDropItemDelegate = std::function<void(BaseItem* item, int level, int amount)>;

/// An item with ranges for its level and amount. The upper ends are not drawn, unless both ends are equal.
struct ItemRange {
    BaseItem* item = nullptr;
    int minLevel = 0;
    int maxLevel = 0;
    int minAmount = 0;
    int maxAmount = 0;

    /// An upper end below 1 counts as 1; a lower end below 1 counts as the upper end.
    MinMaxInt GetMinMaxAmount() const;
    int GetRandomedAmount() const;
    bool operator==(const ItemRange&) const = default;
    void Describe(Engine::Fields& fields);
};

/// An item with a chance of its own.
struct ItemDrop : ItemRange {
    /// 1 or more always drops.
    float dropRate = 0.0f;

    /// Equipment has the bounds 1 and 5, whatever is listed.
    MinMaxInt GetMinMaxLevel() const;
    int GetRandomedLevel() const;
    void Describe(Engine::Fields& fields);
};

/// An entry of a weighted table.
struct ItemRandomByWeight : ItemRange {
    int randomWeight = 0;

    MinMaxInt GetMinMaxLevel() const;
    int GetRandomedLevel() const;
    /// The amount of a table or gacha pick: `maxAmount` itself unless `minAmount` is positive.
    int GetPickedAmount() const;
    bool operator==(const ItemRandomByWeight&) const = default;
    void Describe(Engine::Fields& fields);
};

/// The entries that have an item and a positive weight; entries equal in every field count once.
std::vector<ItemRandomByWeight> DrawableEntries(const std::vector<ItemRandomByWeight>& entries);
/// One entry by weight; null for an empty list.
const ItemRandomByWeight* PickByWeight(const std::vector<ItemRandomByWeight>& entries);

} // namespace Fenwyr
