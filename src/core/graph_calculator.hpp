#pragma once

#include "engine/base/math/math.hpp"
#include "engine/base/objects/fields.hpp"

#include <cmath>
#include <type_traits>

namespace Fenwyr {

/// A value that grows with a level along a power curve. Whole numbers round half to even.
template <typename T>
struct GraphCalculator {
    T minValue{};
    T maxValue{};
    /// 1 is a straight line; above it the value grows late, below it early.
    float growth = 0.0f;

    /// The curve goes on past `maxLevel`, unless that is 1 or less.
    T Calculate(int currentLevel, int maxLevel) const {
        if (currentLevel <= 1) {
            return minValue;
        }
        if (currentLevel == maxLevel || maxLevel <= 1) {
            return maxValue;
        }
        const float curve = std::pow(static_cast<float>(currentLevel - 1) / static_cast<float>(maxLevel - 1), growth);
        const T delta = Narrow(curve * (static_cast<float>(maxValue) - static_cast<float>(minValue)));
        return Narrow(static_cast<double>(minValue) + delta);
    }

    GraphCalculator operator*(float multiplier) const {
        return {Narrow(static_cast<float>(minValue) * multiplier), Narrow(static_cast<float>(maxValue) * multiplier),
                growth};
    }

    void Describe(Engine::Fields& fields) {
        fields.Add("minValue", minValue);
        fields.Add("maxValue", maxValue);
        fields.Add("growth", growth);
    }

private:
    static T Narrow(double value) {
        if constexpr (std::is_integral_v<T>) {
            return Math::RoundToInt(value);
        } else {
            return static_cast<T>(value);
        }
    }
};

using Int32GraphCalculator = GraphCalculator<int>;
using SingleGraphCalculator = GraphCalculator<float>;

} // namespace Fenwyr
