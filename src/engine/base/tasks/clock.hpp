#pragma once

#include <cstdint>

namespace Fenwyr::Engine {

/// Game time. It moves only when a frame begins, so everything in one frame sees the same values.
namespace Time {

std::int64_t FrameNumber();

/// Seconds since the start, slowed by the time scale.
float ScaledTime();
float UnscaledTime();
/// The same two without the loss of precision that a long run brings.
double PreciseScaledTime();
double PreciseUnscaledTime();

/// The scaled length of this frame, at most a third of a second; during a fixed step, the step's length.
float DeltaTime();
float UnscaledDeltaTime();

float TimeScale();
void SetTimeScale(float scale);

/// 0.02 s unless set.
float FixedDeltaTime();
void SetFixedDeltaTime(float seconds);

/// For the frame loop: begins the next frame.
void Advance(float unscaledSeconds);
/// For the frame loop: begins the next fixed step if one is due. The step lasts until the next call.
bool NextFixedStep();

} // namespace Time

/// A moment on the calendar.
struct DateTime {
    int year = 1970;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    /// Sunday is 0.
    int weekday = 4;
    /// Days since 1970-01-01 on this calendar, for comparing dates.
    std::int64_t dayNumber = 0;
};

/// The wall clock.
namespace Clock {

std::int64_t UnixSeconds();
std::int64_t UnixMilliseconds();
/// Milliseconds that never jump, from an arbitrary start; for time-outs.
std::int64_t SteadyMilliseconds();

DateTime ToUtc(std::int64_t unixSeconds);
DateTime ToLocal(std::int64_t unixSeconds);
DateTime UtcNow();
DateTime LocalNow();

/// Sets the wall clock. From then on it, and the steady clock, move only with the frames, so that a test can play an
/// hour in a second.
void Simulate(std::int64_t unixMilliseconds);
bool IsSimulated();

} // namespace Clock

/// Measures a span on the steady clock. It starts when made.
class Stopwatch {
public:
    void Restart() { _start = Clock::SteadyMilliseconds(); }
    std::int64_t ElapsedMilliseconds() const { return Clock::SteadyMilliseconds() - _start; }

private:
    std::int64_t _start = Clock::SteadyMilliseconds();
};

} // namespace Fenwyr::Engine
