#pragma once

#include "core/min_max.hpp"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

/// A step that replaces the usual one from `minLevel` on; bands are authored in ascending order.
template <class Step>
struct IncrementalBand {
    int minLevel = 0;
    Step amountIncreaseEachLevel{};

    void Describe(Engine::Fields& fields);
};

/// A number or range that grows with a level.
template <class Amount, class Step>
struct Incremental {
    /// The amount at level 1.
    Amount baseAmount{};
    Step amountIncreaseEachLevel{};
    std::vector<IncrementalBand<Step>> amountIncreaseEachLevelByLevels{};

    /// Without bands, a level below 1 extrapolates below the base. Whole-number kinds truncate the float sum.
    Amount GetAmount(int level) const;
    void Describe(Engine::Fields& fields);
};

using IncrementalFloat = Incremental<float, float>;
using IncrementalInt = Incremental<int, float>;
using IncrementalShort = Incremental<std::int16_t, float>;
using IncrementalMinMaxFloat = Incremental<MinMaxFloat, MinMaxFloat>;
using IncrementalMinMaxInt = Incremental<MinMaxInt, MinMaxFloat>;

/// The bands of each kind; the whole-number kinds step in floats like their float twins.
using IncrementalFloatByLevel = IncrementalBand<float>;
using IncrementalIntByLevel = IncrementalBand<float>;
using IncrementalShortByLevel = IncrementalBand<float>;
using IncrementalMinMaxFloatByLevel = IncrementalBand<MinMaxFloat>;
using IncrementalMinMaxIntByLevel = IncrementalBand<MinMaxFloat>;

/// Adds one step for each level from 2 on, moving on by at most one band a level; `bands` must not be empty.
template <class Value, class Band>
Value WalkLevelBands(Value amount, const Value& usualStep, const std::vector<Band>& bands, Value Band::* bandStep,
                     int level) {
    std::size_t band = 0;
    for (int reached = 1; reached < level; ++reached) {
        const int next = reached + 1;
        amount = amount + (next < bands.front().minLevel ? usualStep : bands[band].*bandStep);
        if (band + 1 < bands.size() && std::int64_t{next} + 1 >= bands[band + 1].minLevel) {
            ++band;
        }
    }
    return amount;
}

} // namespace Fenwyr
