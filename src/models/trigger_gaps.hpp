#pragma once

#include <numeric>
#include <vector>

namespace Fenwyr {

/// Turns times from a clip's start into the gaps between them, which is what combat waits for, one after another.
inline std::vector<float> ToTriggerGaps(std::vector<float> times) {
    std::adjacent_difference(times.begin(), times.end(), times.begin());
    return times;
}

/// The time from a clip's start of each share of it or, when there are none, of `singleRate`.
inline std::vector<float> TriggerTimes(float clipLength, std::vector<float> rates, float singleRate) {
    if (rates.empty()) {
        rates.push_back(singleRate);
    }
    for (float& rate : rates) {
        rate *= clipLength;
    }
    return rates;
}

} // namespace Fenwyr
