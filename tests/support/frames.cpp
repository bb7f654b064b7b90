#include "support/frames.hpp"

#include "engine/scene/frame.hpp"

#include <chrono>
#include <stdexcept>

namespace Fenwyr::Testing {

void StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Engine::Frame::Step(kFrameSeconds);
    }
}

void StepUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("What the test waited for did not happen");
        }
        StepFrames(1);
    }
}

} // namespace Fenwyr::Testing
