/*
 * Works out a number or range for a level. Widen turns the base into the float type of the step,
 * the growth is summed in floats, and Narrow converts only the final sum back. Fractions of a step
 * therefore add up across levels: an int base of 1 with a step of 0.5 gives 1 at level 2 and 2 at
 * level 3.
 */
#include "gamedata/stats/incremental.hpp"

#include "core/min_max.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/objects/fields.hpp"

#include <algorithm>
#include <limits>
#include <type_traits>

namespace Fenwyr {
namespace {

float Widen(float amount) {
    return amount;
}

float Widen(int amount) {
    return static_cast<float>(amount);
}

MinMaxFloat Widen(MinMaxFloat amount) {
    return amount;
}

MinMaxFloat Widen(MinMaxInt amount) {
    return {Widen(amount.min), Widen(amount.max)};
}

template <class Amount, class Step>
Amount Narrow(Step sum) {
    if constexpr (std::is_same_v<Amount, Step>) {
        return sum;
    } else if constexpr (std::is_same_v<Amount, MinMaxInt>) {
        return {Math::ToInt(sum.min), Math::ToInt(sum.max)};
    } else {
        using Limits = std::numeric_limits<Amount>;
        // Clamped while still an int, because 40000 does not fit an int16_t and a plain cast would
        // wrap it; here it becomes 32767.
        return static_cast<Amount>(std::clamp<int>(Math::ToInt(sum), Limits::min(), Limits::max()));
    }
}

} // namespace

template <class Step>
void IncrementalBand<Step>::Describe(Engine::Fields& fields) {
    fields.Add("minLevel", minLevel);
    fields.Add("amountIncreaseEachLevel", amountIncreaseEachLevel);
}

template <class Amount, class Step>
Amount Incremental<Amount, Step>::GetAmount(int level) const {
    if (amountIncreaseEachLevelByLevels.empty()) {
        return Narrow<Amount>(Widen(baseAmount) + amountIncreaseEachLevel * (static_cast<float>(level) - 1.0f));
    }
    // With a base of 10, a step of 1 and one band of 5 from level 3, level 4 gives 10 + 1 + 5 + 5
    // = 21.
    return Narrow<Amount>(WalkLevelBands(Widen(baseAmount), amountIncreaseEachLevel, amountIncreaseEachLevelByLevels,
                                         &IncrementalBand<Step>::amountIncreaseEachLevel, level));
}

template <class Amount, class Step>
void Incremental<Amount, Step>::Describe(Engine::Fields& fields) {
    fields.Add("baseAmount", baseAmount);
    fields.Add("amountIncreaseEachLevel", amountIncreaseEachLevel);
    fields.Add("amountIncreaseEachLevelByLevels", amountIncreaseEachLevelByLevels);
}

// The template bodies live in this source file, so a kind used elsewhere needs its instantiation
// here to link.
template struct IncrementalBand<float>;
template struct IncrementalBand<MinMaxFloat>;
template struct Incremental<float, float>;
template struct Incremental<int, float>;
template struct Incremental<std::int16_t, float>;
template struct Incremental<MinMaxFloat, MinMaxFloat>;
template struct Incremental<MinMaxInt, MinMaxFloat>;

} // namespace Fenwyr
