/*
 * Shows performance figures in labels on the screen. The profiler stores the last main-thread time
 * in a ring of samples at each Update, averages the ring and rewrites its text from that and the
 * device's memory figures. The other component only decides, once at start, whether its two labels
 * are visible.
 */
#include "core/device/device_views.hpp"

#include "core/text/shown.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/text/text.hpp"
#include "engine/platform/device.hpp"
#include "engine/scene/frame.hpp"
#include "engine/widgets/graphics/label.hpp"

#include <numeric>

namespace Fenwyr {

void MemoryProfiler::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("profilerText", profilerText);
}

void MemoryProfiler::OnEnable() {
    // Sets the samples to zero but not `_nextSample`. The average takes in all slots in any order,
    // so it does not matter where writing goes on.
    _mainThreadTimeRecorder = {};
}

// The start value 0.0 makes the sum a double; an integer zero would make it an int.
double MemoryProfiler::GetRecorderFrameAverage(const Recorder& recorder) {
    // Over the whole capacity, so the first frames after enabling read low.
    return std::accumulate(recorder.begin(), recorder.end(), 0.0) / static_cast<double>(recorder.size());
}

void MemoryProfiler::Update() {
    constexpr std::int64_t kMegabyte = 1 << 20;
    // Nanoseconds to milliseconds, by a factor held in single precision.
    constexpr double kMillisecondsInNanosecond = 1e-6f;
    const Engine::FrameTimes& times = Engine::Frame::LastTimes();
    // The remainder wraps the growing counter round the ring, so once it is full each new sample
    // replaces the oldest.
    _mainThreadTimeRecorder[_nextSample++ % _mainThreadTimeRecorder.size()] = times.mainThread;
    const double average = GetRecorderFrameAverage(_mainThreadTimeRecorder);
    // Sampling goes on without a label. Only the frame time is averaged and scaled, so 16600000 ns
    // reads 16.6 ms; the last three figures are those of the last frame, as they come.
    if (profilerText) {
        profilerText->SetText(
            Shown::Format("Frame Time: {0:F1} ms\nGC Memory: {1} MB\nSystem Memory: {2} MB\n"
                          "Rendering Time: {3} \nPhysics Time: {4} \nScript Time: {5} \n",
                          average * kMillisecondsInNanosecond, Engine::Device::ReservedHeapBytes() / kMegabyte,
                          Engine::Device::UsedMemoryBytes() / kMegabyte, times.render, times.physics, times.script));
    }
}

void SystemStats::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("cpuText", cpuText);
    fields.Add("memoryText", memoryText);
}

void SystemStats::OnStart() {
    // Either label may be unset. Setting the state both ways overrides what the scene was saved
    // with.
    for (const Engine::Label* label : {cpuText.Get(), memoryText.Get()}) {
        if (label) {
            label->GetNode().SetActive(Engine::Device::IsAndroid());
        }
    }
}

} // namespace Fenwyr
