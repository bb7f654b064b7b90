#pragma once

#include <vector>

namespace Fenwyr {

/// When the triggers of an action's animation come, as a model tells it.
struct ActionTiming {
    int animationIndex = 0;
    float animSpeedRate = 1.0f;
    /// Seconds before each trigger, counted from the one before it.
    std::vector<float> triggerDurations{0.0f};
    float totalDuration = 0.0f;
};

} // namespace Fenwyr
