#pragma once

#include <ctime>

namespace Fenwyr::Testing {

/// The time that this thread has run for. It leaves out all waiting, for the disk or for another process.
inline double BusySeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

} // namespace Fenwyr::Testing
