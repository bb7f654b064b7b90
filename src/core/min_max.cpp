/*
 * Draws random values from a range, with or without a seed, and builds and scales ranges of whole
 * numbers.
 */
#include "core/min_max.hpp"

#include "core/generic_utils.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/objects/fields.hpp"

#include <algorithm>
#include <cstdint>

namespace Fenwyr {

float MinMaxFloat::Random() const {
    return Engine::Random::Range(min, max);
}

float MinMaxFloat::Random(int seed) const {
    return GenericUtils::RandomFloat(seed, min, max);
}

void MinMaxFloat::Describe(Engine::Fields& fields) {
    fields.Add("min", min);
    fields.Add("max", max);
}

MinMaxInt MinMaxInt::Positive(int low, int high) {
    // Both ends come out at least 1 and in order: (2, 5) stays, (0, 5) becomes 5 to 5, (3, 2)
    // becomes 3 to 3, and (-2, -4) becomes 1 to 1.
    const int upper = std::max({high, low, 1});
    return {low > 0 ? low : upper, upper};
}

int MinMaxInt::Random() const {
    return Engine::Random::Range(min, max);
}

int MinMaxInt::Random(int seed) const {
    return GenericUtils::RandomInt(seed, min, max);
}

void MinMaxInt::Describe(Engine::Fields& fields) {
    fields.Add("min", min);
    fields.Add("max", max);
}

MinMaxInt MinMaxInt::operator*(float factor) const {
    return {Math::ToInt(static_cast<float>(min) * factor), Math::ToInt(static_cast<float>(max) * factor)};
}

MinMaxInt MinMaxInt::operator/(int divider) const {
    if (divider == 0) {
        return {};
    }
    // Dividing in 64 bits matters for the lowest int by -1, whose result doesn't fit an int.
    // Fractions are cut off toward zero.
    return {Math::SaturateToInt(std::int64_t{min} / divider), Math::SaturateToInt(std::int64_t{max} / divider)};
}

} // namespace Fenwyr
