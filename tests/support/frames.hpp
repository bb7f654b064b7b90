#pragma once

#include "engine/base/tasks/task.hpp"

#include <functional>

namespace Fenwyr::Testing {

inline constexpr float kFrameSeconds = 1.0f / 60.0f;

/// The length of the frames that the functions here and those of `player.hpp` step: `kFrameSeconds`, unless a
/// `SlowFrames` lives.
float FrameSeconds();

/// While it lives, frames are as long as those of a loaded machine that draws so many a second.
class SlowFrames {
public:
    explicit SlowFrames(float framesPerSecond);
    ~SlowFrames();
    SlowFrames(const SlowFrames&) = delete;
    SlowFrames& operator=(const SlowFrames&) = delete;

private:
    float _before;
};

void StepFrames(int count);
/// Steps frames until the condition holds. Throws when it has not after half a minute of real time.
void StepUntil(const std::function<bool()>& condition);

/// Steps frames until the task is done, and gives its result.
template <typename T>
T Finish(const Engine::Task<T>& task) {
    StepUntil([&] { return task.IsDone(); });
    return task.Value();
}

} // namespace Fenwyr::Testing
