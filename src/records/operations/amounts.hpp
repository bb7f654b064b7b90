#pragma once

#include "core/amount_map.hpp"
#include "engine/base/math/math.hpp"
#include "records/character/character_item.hpp"

#include <algorithm>
#include <span>

/// The arithmetic that costs and requirements share.
namespace Fenwyr::Amounts {

/// The product, rounded up. A whole amount stays exact under a multiplier of 1, however large it is.
template <typename Amount>
int Scale(Amount amount, float multiplier) {
    return multiplier == 1.0f ? Math::CeilToInt(amount) : Math::CeilToInt(static_cast<float>(amount) * multiplier);
}

/// Whether `held` has every key of `required`, with at least its scaled amount.
template <typename Key, typename Amount>
bool Cover(const AmountMap<Key, Amount>& held, const AmountMap<Key, Amount>& required, float multiplier) {
    return std::ranges::all_of(required, [&](const auto& entry) {
        const auto found = held.find(entry.first);
        return found != held.end() && found->second >= static_cast<Amount>(Scale(entry.second, multiplier));
    });
}

/// The units in the stacks that pass a test.
template <typename Test>
int Count(std::span<const CharacterItem> items, Test test) {
    std::int64_t count = 0;
    for (const CharacterItem& item : items) {
        count += test(item) ? item.amount : 0;
    }
    return Math::SaturateToInt(count);
}

} // namespace Fenwyr::Amounts
