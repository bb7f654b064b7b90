/*
 * Keeps the processor count in function-local statics and asks the system again only when a call
 * comes at least 30 seconds after the last read, so no timer or thread is involved.
 */
#include "core/device/platform_utils.hpp"

#include "engine/base/tasks/clock.hpp"
#include "engine/platform/device.hpp"

namespace Fenwyr::PlatformUtils {

int ProcessorCount() {
    constexpr int PROCESSOR_COUNT_REFRESH_INTERVAL_MS = 30000;
    static int s_processorCount = Engine::Device::ProcessorCount();
    static Engine::Stopwatch s_sinceRefresh;
    if (s_sinceRefresh.ElapsedMilliseconds() >= PROCESSOR_COUNT_REFRESH_INTERVAL_MS) {
        s_processorCount = Engine::Device::ProcessorCount();
        s_sinceRefresh.Restart();
    }
    return s_processorCount;
}

bool IsSingleProcessor() {
    return ProcessorCount() == 1;
}

} // namespace Fenwyr::PlatformUtils
