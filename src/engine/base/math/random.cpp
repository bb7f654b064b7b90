/*
 * Provides two separate kinds of random numbers. The Random functions draw through Sample from one
 * process-wide source, which is either a Mersenne Twister or a replacement function. SeededRandom
 * keeps its own table and makes each number by subtracting two entries, so equal seeds give equal
 * sequences however much the shared source is used. Its arithmetic depends on exact 32-bit
 * wrapping and on the order of the steps, and changing either changes the sequences.
 */
#include "engine/base/math/random.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <stdexcept>

namespace Fenwyr::Engine {
namespace {

constexpr int kModulus = std::numeric_limits<int>::max();
constexpr int kSeedBase = 161803398;
constexpr std::size_t kStateLength = 55;

struct GlobalSource {
    std::mt19937 generator{std::random_device{}()};
    std::function<double()> replacement;
};

GlobalSource& TheSource() {
    static GlobalSource s_source;
    return s_source;
}

double Sample() {
    GlobalSource& source = TheSource();
    if (source.replacement) {
        return std::clamp(source.replacement(), 0.0, 1.0);
    }
    return static_cast<double>(source.generator()) / static_cast<double>(std::mt19937::max());
}

/// One of 0 to count - 1.
std::int64_t Pick(std::int64_t count) {
    // Sample can return exactly 1, so a count of 6 could give 6; the minimum brings that back to
    // 5.
    return std::min(static_cast<std::int64_t>(Sample() * static_cast<double>(count)), count - 1);
}

int WrappingDifference(int left, int right) {
    // Subtracting as unsigned makes overflow wrap, where signed overflow would be undefined.
    return static_cast<int>(static_cast<std::uint32_t>(left) - static_cast<std::uint32_t>(right));
}

int NonNegative(int value) {
    return value < 0 ? value + kModulus : value;
}

} // namespace

float Random::Value() {
    return static_cast<float>(Sample());
}

float Random::Range(float min, float max) {
    return static_cast<float>(std::lerp(static_cast<double>(min), static_cast<double>(max), Sample()));
}

int Random::Range(int min, int max) {
    // The span of two ints can need 33 signed bits, so it is taken in 64.
    const std::int64_t span = std::int64_t{max} - min;
    if (span == 0) {
        return min;
    }
    // The first bound can be drawn and the second cannot, in either direction: from 5 to 2 the
    // results are 5, 4 and 3.
    return static_cast<int>(span > 0 ? min + Pick(span) : min - Pick(-span));
}

int Random::AnyInt() {
    return static_cast<int>(std::numeric_limits<int>::min() + Pick(std::int64_t{1} << 32));
}

Vector2 Random::InsideUnitCircle() {
    const float angle = Value() * 2.0f * std::numbers::pi_v<float>;
    // Area grows with the square of the radius, so the root spreads points evenly; without it they
    // would crowd at the centre.
    const float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

void Random::Seed(std::uint32_t seed) {
    // This reseeds only the generator, so it has no effect on draws while a replacement is set.
    TheSource().generator.seed(seed);
}

void Random::SetSource(std::function<double()> source) {
    // An empty function brings the generator back into use.
    TheSource().replacement = std::move(source);
}

SeededRandom::SeededRandom(int seed) {
    // The smallest int has no positive counterpart, so it is mapped by hand. A seed and its
    // negative give the same sequence.
    const int magnitude = seed == std::numeric_limits<int>::min() ? kModulus : std::abs(seed);
    int previous = kSeedBase - magnitude;
    int current = 1;
    _state[kStateLength] = previous;
    for (std::size_t step = 1; step < kStateLength; ++step) {
        // Since 21 and 55 share no factor, the steps fill slots 1 to 54 once each, in the order
        // 21, 42, 8 and so on. Slot 0 is not used.
        const std::size_t slot = 21 * step % kStateLength;
        _state[slot] = current;
        current = NonNegative(WrappingDifference(previous, current));
        previous = _state[slot];
    }
    for (int round = 0; round < 4; ++round) {
        for (std::size_t slot = 1; slot <= kStateLength; ++slot) {
            // The partner lies 31 slots ahead and wraps within 1 to 55: slot 1 uses 32 and slot 25
            // uses 1. Updating in place means later slots see entries already mixed.
            _state[slot] = NonNegative(WrappingDifference(_state[slot], _state[1 + (slot + 30) % kStateLength]));
        }
    }
}

int SeededRandom::Next() {
    // Both indices run from 1 to 55 and then return to 1, keeping their distance.
    _first = _first % kStateLength + 1;
    _second = _second % kStateLength + 1;
    int result = WrappingDifference(_state[_first], _state[_second]);
    // Together with NonNegative this keeps the result below kModulus, so NextDouble stays below 1
    // and the ranged Next cannot return max unless it equals min.
    if (result == kModulus) {
        --result;
    }
    _state[_first] = NonNegative(result);
    return _state[_first];
}

double SeededRandom::NextDouble() {
    return Next() * (1.0 / kModulus);
}

int SeededRandom::Next(int min, int max) {
    if (min > max) {
        throw std::invalid_argument("The minimum of a random range is above its maximum");
    }
    const auto span = static_cast<double>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(std::floor(NextDouble() * span)));
}

} // namespace Fenwyr::Engine
