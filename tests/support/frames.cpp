/*
 * Steps engine frames by one shared length, which SlowFrames replaces and puts back.
 */
#include "support/frames.hpp"

#include "engine/scene/frame.hpp"

#include <chrono>
#include <stdexcept>
#include <utility>

namespace Fenwyr::Testing {

namespace {

float s_frameSeconds = kFrameSeconds;

} // namespace

float FrameSeconds() {
    return s_frameSeconds;
}

// At 10 frames a second each step lasts 0.1 seconds. Nested instances must end in reverse order to
// restore the right length.
SlowFrames::SlowFrames(float framesPerSecond) : _before(std::exchange(s_frameSeconds, 1.0f / framesPerSecond)) {}

SlowFrames::~SlowFrames() {
    s_frameSeconds = _before;
}

void StepFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        Engine::Frame::Step(s_frameSeconds);
    }
}

void StepUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Tested before stepping, so a condition that already holds costs no frame.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("What the test waited for did not happen");
        }
        StepFrames(1);
    }
}

} // namespace Fenwyr::Testing
