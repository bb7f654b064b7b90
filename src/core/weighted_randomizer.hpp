#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace Fenwyr {

/// The index that one draw over these weights picks, as `WeightedRandomizer` describes it.
std::optional<std::size_t> DrawByWeight(std::span<const int> weights, int noResultWeight = 0);

/// Picks one entry of a table, each with the chance of its weight over the total.
template <typename T>
class WeightedRandomizer {
public:
    /// Widens the draw. The draw that equals the total still picks the heaviest entry; only higher ones miss.
    int noResultWeight = 0;

    /// Copies any range of (entry, weight) pairs.
    template <typename Table>
    static WeightedRandomizer From(const Table& spawnRate) {
        WeightedRandomizer randomizer;
        for (const auto& [entry, weight] : spawnRate) {
            randomizer.Add(entry, weight);
        }
        return randomizer;
    }

    void Add(T entry, int weight) {
        _entries.push_back(std::move(entry));
        _weights.push_back(weight);
    }

    const std::vector<T>& GetItems() const { return _entries; }

    /// Nothing for a miss or an empty table. When all weights are 0, the last entry.
    std::optional<T> TakeOne() const {
        const std::optional<std::size_t> index = DrawByWeight(_weights, noResultWeight);
        return index ? std::optional<T>(_entries[*index]) : std::nullopt;
    }

private:
    std::vector<T> _entries;
    std::vector<int> _weights;
};

} // namespace Fenwyr
