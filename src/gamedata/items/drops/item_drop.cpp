#include "gamedata/items/drops/item_drop.hpp"

#include "core/min_max.hpp"
#include "core/weighted_randomizer.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/objects/fields.hpp"
#include "gamedata/items/item_extensions.hpp"

#include <algorithm>

namespace Fenwyr {
namespace {

constexpr MinMaxInt kEquipmentDropLevels{1, 5};

} // namespace

MinMaxInt ItemRange::GetMinMaxAmount() const {
    return MinMaxInt::Positive(minAmount, maxAmount);
}

int ItemRange::GetRandomedAmount() const {
    return GetMinMaxAmount().Random();
}

void ItemRange::Describe(Engine::Fields& fields) {
    fields.Add("item", item);
    fields.Add("minLevel", minLevel);
    fields.Add("maxLevel", maxLevel);
    fields.Add("minAmount", minAmount);
    fields.Add("maxAmount", maxAmount);
}

MinMaxInt ItemDrop::GetMinMaxLevel() const {
    return IsEquipment(item) ? kEquipmentDropLevels : MinMaxInt::Positive(minLevel, maxLevel);
}

int ItemDrop::GetRandomedLevel() const {
    return GetMinMaxLevel().Random();
}

void ItemDrop::Describe(Engine::Fields& fields) {
    ItemRange::Describe(fields);
    fields.Add("dropRate", dropRate);
}

MinMaxInt ItemRandomByWeight::GetMinMaxLevel() const {
    return MinMaxInt::Positive(minLevel, maxLevel);
}

int ItemRandomByWeight::GetRandomedLevel() const {
    return GetMinMaxLevel().Random();
}

int ItemRandomByWeight::GetPickedAmount() const {
    return minAmount > 0 ? Engine::Random::Range(minAmount, maxAmount) : maxAmount;
}

void ItemRandomByWeight::Describe(Engine::Fields& fields) {
    ItemRange::Describe(fields);
    fields.Add("randomWeight", randomWeight);
}

std::vector<ItemRandomByWeight> DrawableEntries(const std::vector<ItemRandomByWeight>& entries) {
    std::vector<ItemRandomByWeight> drawable;
    for (const ItemRandomByWeight& entry : entries) {
        if (entry.item && entry.randomWeight > 0 && std::ranges::count(drawable, entry) == 0) {
            drawable.push_back(entry);
        }
    }
    return drawable;
}

const ItemRandomByWeight* PickByWeight(const std::vector<ItemRandomByWeight>& entries) {
    WeightedRandomizer<const ItemRandomByWeight*> randomizer;
    for (const ItemRandomByWeight& entry : entries) {
        randomizer.Add(&entry, entry.randomWeight);
    }
    return randomizer.TakeOne().value_or(nullptr);
}

} // namespace Fenwyr
