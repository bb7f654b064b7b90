/*
 * Draws one number and walks the weights from lightest to heaviest, subtracting each until the
 * draw falls within one. An empty table, a negative bound or a draw above the total gives no
 * index.
 */
#include "core/weighted_randomizer.hpp"

#include "engine/base/math/random.hpp"

#include <algorithm>
#include <cstdint>
#include <numeric>

namespace Fenwyr {

std::optional<std::size_t> DrawByWeight(std::span<const int> weights, int noResultWeight) {
    // Summed modulo 2^32, so that an overflowing table shows as a negative bound below.
    const std::uint32_t wrappingTotal =
        std::accumulate(weights.begin(), weights.end(), std::uint32_t{0},
                        [](std::uint32_t sum, int weight) { return sum + static_cast<std::uint32_t>(weight); });
    const int total = static_cast<int>(wrappingTotal);
    const int bound = static_cast<int>(wrappingTotal + static_cast<std::uint32_t>(noResultWeight));
    if (weights.empty() || bound < 0) {
        return std::nullopt;
    }
    std::int64_t draw = Engine::Random::Range(0, bound);
    if (draw > total) {
        return std::nullopt;
    }

    std::vector<std::size_t> lightestFirst(weights.size());
    std::iota(lightestFirst.begin(), lightestFirst.end(), 0);
    // Weights 5, 1, 3 are tried as indices 1, 2, 0: draw 0 picks index 1, draws 1 to 3 pick index
    // 2, and 4 to 8 pick index 0. Equal weights keep their table order.
    std::ranges::stable_sort(lightestFirst, {}, [weights](std::size_t index) { return weights[index]; });
    for (const std::size_t index : lightestFirst) {
        if (draw < weights[index]) {
            return index;
        }
        draw -= weights[index];
    }
    // Reached when the draw equals the total, as with 9 in that example.
    return lightestFirst.back();
}

} // namespace Fenwyr
