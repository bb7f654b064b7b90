#pragma once

namespace Fenwyr {
namespace Engine {
class Fields;
}

/// A range of floats, such as the damage of one hit; all arithmetic works on both ends.
struct MinMaxFloat {
    float min = 0.0f;
    float max = 0.0f;

    /// A draw in [min, max] from the shared generator.
    float Random() const;
    /// A draw in [min, max) that is the same for the same seed on every peer.
    float Random(int seed) const;
    void Describe(Engine::Fields& fields);

    bool operator==(const MinMaxFloat&) const = default;
    MinMaxFloat operator+(MinMaxFloat other) const { return {min + other.min, max + other.max}; }
    MinMaxFloat operator-(MinMaxFloat other) const { return {min - other.min, max - other.max}; }
    MinMaxFloat operator*(MinMaxFloat other) const { return {min * other.min, max * other.max}; }
    MinMaxFloat operator/(MinMaxFloat other) const { return {min / other.min, max / other.max}; }
    MinMaxFloat operator+(float amount) const { return {min + amount, max + amount}; }
    MinMaxFloat operator-(float amount) const { return {min - amount, max - amount}; }
    MinMaxFloat operator*(float factor) const { return {min * factor, max * factor}; }
    MinMaxFloat operator/(float divider) const { return {min / divider, max / divider}; }
    MinMaxFloat& operator+=(MinMaxFloat other) { return *this = *this + other; }
};

/// A range of whole numbers, such as a gold reward.
struct MinMaxInt {
    int min = 0;
    int max = 0;

    /// An authored range made safe: the upper end is at least 1 and at least `low`; a `low` below 1 takes its value.
    static MinMaxInt Positive(int low, int high);

    /// A draw in [min, max) from the shared generator; `min` when the ends are equal.
    int Random() const;
    int Random(int seed) const;
    void Describe(Engine::Fields& fields);

    bool operator==(const MinMaxInt&) const = default;
    MinMaxInt operator+(MinMaxInt other) const { return {min + other.min, max + other.max}; }
    MinMaxInt operator-(MinMaxInt other) const { return {min - other.min, max - other.max}; }
    MinMaxInt operator+(int amount) const { return {min + amount, max + amount}; }
    MinMaxInt operator-(int amount) const { return {min - amount, max - amount}; }
    /// Truncates both ends toward zero.
    MinMaxInt operator*(float factor) const;
    /// Dividing by 0 gives the range (0, 0).
    MinMaxInt operator/(int divider) const;
};

} // namespace Fenwyr
