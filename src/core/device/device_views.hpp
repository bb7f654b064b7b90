#pragma once

#include "engine/scene/component.hpp"

#include <array>
#include <cstdint>
#include <string>

namespace Fenwyr {
namespace Engine {
class Label;
} // namespace Engine

/// Shows the frame time, the memory in use and, in nanoseconds, where the last frame's time went.
class MemoryProfiler final : public Engine::Component {
public:
    Engine::Ref<Engine::Label> profilerText;

    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void Update() override;

    /// The main thread's time in the last frames, oldest overwritten first.
    using Recorder = std::array<std::int64_t, 15>;
    static double GetRecorderFrameAverage(const Recorder& recorder);

    Recorder _mainThreadTimeRecorder{};
    std::size_t _nextSample = 0;
};

/// Shows its two labels only on Android.
class SystemStats final : public Engine::Component {
public:
    Engine::Ref<Engine::Label> cpuText;
    Engine::Ref<Engine::Label> memoryText;

    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
};

} // namespace Fenwyr
