#pragma once

#include <algorithm>
#include <vector>

namespace Fenwyr::Engine {

/// Things that fade into one another: the last is fading in, the others out, and their `weight`s add up to 1.
template <typename Entry>
class CrossFader {
public:
    std::vector<Entry> entries;

    /// The entry's own weight is what it has already, when it was taken from `entries` while fading out.
    void FadeTo(Entry entry, float seconds) {
        entries.push_back(std::move(entry));
        _seconds = seconds;
        Advance(0.0f);
    }

    void Advance(float deltaTime) {
        if (entries.empty()) {
            return;
        }
        const float before = entries.back().weight;
        const bool isInstant = entries.size() == 1 || !(_seconds > 0.0f);
        const float after = isInstant ? 1.0f : before + std::max(deltaTime, 0.0f) / _seconds;
        if (after >= 1.0f) {
            entries.erase(entries.begin(), entries.end() - 1);
            entries.back().weight = 1.0f;
            return;
        }
        for (Entry& entry : entries) {
            entry.weight *= (1.0f - after) / (1.0f - before);
        }
        entries.back().weight = after;
        // Fades that keep being interrupted would otherwise pile up.
        const auto isSpent = [](const Entry& entry) { return entry.weight < kSpentWeight; };
        entries.erase(std::remove_if(entries.begin(), entries.end() - 1, isSpent), entries.end() - 1);
    }

private:
    static constexpr float kSpentWeight = 0.001f;

    float _seconds = 0.0f;
};

} // namespace Fenwyr::Engine
