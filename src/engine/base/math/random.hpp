#pragma once

#include "engine/base/math/math.hpp"

#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <utility>

namespace Fenwyr::Engine {

/// The global source of chance. It differs between peers and is not fit for secrets.
namespace Random {

/// In [0, 1], both ends included.
float Value();
/// Between the two, both ends included.
float Range(float min, float max);
/// In [min, max); `min` when the two are equal. With `max` below `min` it is in (max, min].
int Range(int min, int max);
/// Any 32-bit value.
int AnyInt();
/// An evenly spread point of the disc of radius 1.
Vector2 InsideUnitCircle();

template <class List>
void Shuffle(List& list) {
    using std::swap;
    for (int last = static_cast<int>(std::size(list)) - 1; last > 0; --last) {
        swap(list[static_cast<std::size_t>(last)], list[static_cast<std::size_t>(Range(0, last + 1))]);
    }
}

/// Restarts the sequence, so that a run can be repeated.
void Seed(std::uint32_t seed);
/// Makes every draw take its sample in [0, 1] from `source`: 0 gives the lowest result and 1 the highest.
/// An empty function restores the generator.
void SetSource(std::function<double()> source);

} // namespace Random

/// A generator whose sequence follows from its seed alone, on every peer (Knuth's subtractive method).
class SeededRandom {
public:
    explicit SeededRandom(int seed);

    /// In [0, 1).
    double NextDouble();
    /// In [0, 2147483647).
    int Next();
    /// In [0, max).
    int Next(int max) { return Next(0, max); }
    /// In [min, max); `min` when the two are equal. Throws `std::invalid_argument` when `min` is above `max`.
    int Next(int min, int max);

private:
    std::array<int, 56> _state{};
    std::size_t _first = 0;
    std::size_t _second = 21;
};

} // namespace Fenwyr::Engine
