#pragma once

#include "engine/base/tasks/task.hpp"

#include <functional>

namespace Fenwyr::Testing {

inline constexpr float kFrameSeconds = 1.0f / 60.0f;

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
