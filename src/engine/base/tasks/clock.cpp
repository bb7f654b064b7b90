/*
 * Holds one set of game times that changes frame by frame, and answers wall and steady clock
 * queries from the system or from that same game time. Advance moves the scaled and unscaled
 * times; NextFixedStep, repeated after it until it returns false, lets the fixed clock follow the
 * scaled one in whole steps. Once Simulate has run, the clocks are stored offsets plus the
 * unscaled game time.
 */
#include "engine/base/tasks/clock.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>

namespace Fenwyr::Engine {
namespace {

// A longer stall is not caught up with, or the fixed steps that it asks for would cause the next one.
constexpr float kLongestFrame = 1.0f / 3.0f;
// A step of 0 would never move the fixed clock, so NextFixedStep would stay due forever.
constexpr float kShortestFixedStep = 0.001f;
// Keeps rounding from moving a step that is due exactly now into the next frame.
constexpr double kFixedStepTolerance = 1e-6;
constexpr std::int64_t kSecondsPerDay = 86400;

struct GameTime {
    std::int64_t frame = 0;
    double scaled = 0;
    double unscaled = 0;
    double fixed = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    float fixedDelta = 0.02f;
    bool isInFixedStep = false;
};

/// What to add to the unscaled game time to get each simulated clock.
struct SimulatedOffsets {
    std::int64_t unixMilliseconds;
    std::int64_t steadyMilliseconds;
};

GameTime s_time;
std::optional<SimulatedOffsets> s_simulated;

std::int64_t GameMilliseconds() {
    return std::llround(s_time.unscaled * 1000);
}

template <typename SystemClock>
std::int64_t MillisecondsOf() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(SystemClock::now().time_since_epoch()).count();
}

DateTime ToCalendar(std::int64_t unixSeconds, std::tm* (*convert)(const std::time_t*, std::tm*)) {
    const std::time_t moment = unixSeconds;
    std::tm parts{};
    if (!convert(&moment, &parts)) {
        return {};
    }
    // Shifts the moment to local seconds and takes off the time of day, which leaves a multiple of
    // a day. At 82800 (23:00 UTC) with an offset of 7200, local time is 01:00 on January 2: 82800
    // + 7200 - 3600 = 86400, so day 1.
    const std::int64_t midnight = moment + parts.tm_gmtoff - (parts.tm_hour * 60 + parts.tm_min) * 60 - parts.tm_sec;
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour,
            parts.tm_min,         parts.tm_sec,     parts.tm_wday, midnight / kSecondsPerDay};
}

} // namespace

namespace Time {

std::int64_t FrameNumber() {
    return s_time.frame;
}
float ScaledTime() {
    return static_cast<float>(s_time.scaled);
}
float UnscaledTime() {
    return static_cast<float>(s_time.unscaled);
}
double PreciseScaledTime() {
    return s_time.scaled;
}
double PreciseUnscaledTime() {
    return s_time.unscaled;
}
float DeltaTime() {
    return s_time.isInFixedStep ? s_time.fixedDelta : s_time.delta;
}
float UnscaledDeltaTime() {
    return s_time.unscaledDelta;
}
float TimeScale() {
    return s_time.scale;
}
// With the constant first, std::max turns NaN into 0 as well. The current frame keeps its delta;
// the new scale counts from the next Advance.
void SetTimeScale(float scale) {
    s_time.scale = std::max(0.0f, scale);
}
float FixedDeltaTime() {
    return s_time.fixedDelta;
}
void SetFixedDeltaTime(float seconds) {
    s_time.fixedDelta = std::max(kShortestFixedStep, seconds);
}

void Advance(float unscaledSeconds) {
    ++s_time.frame;
    s_time.unscaledDelta = unscaledSeconds;
    s_time.delta = std::min(unscaledSeconds, kLongestFrame) * s_time.scale;
    s_time.unscaled += s_time.unscaledDelta;
    s_time.scaled += s_time.delta;
}

// With steps of 0.02 and scaled time at 0.05, two calls return true and move the fixed clock to
// 0.04; the third returns false and the remaining 0.01 carries over. That last call also makes
// DeltaTime give the frame's length again.
bool NextFixedStep() {
    s_time.isInFixedStep = s_time.fixed + s_time.fixedDelta <= s_time.scaled + kFixedStepTolerance;
    if (s_time.isInFixedStep) {
        s_time.fixed += s_time.fixedDelta;
    }
    return s_time.isInFixedStep;
}

} // namespace Time

namespace Clock {

std::int64_t UnixSeconds() {
    return UnixMilliseconds() / 1000;
}

std::int64_t UnixMilliseconds() {
    return s_simulated ? s_simulated->unixMilliseconds + GameMilliseconds()
                       : MillisecondsOf<std::chrono::system_clock>();
}

std::int64_t SteadyMilliseconds() {
    return s_simulated ? s_simulated->steadyMilliseconds + GameMilliseconds()
                       : MillisecondsOf<std::chrono::steady_clock>();
}

DateTime ToUtc(std::int64_t unixSeconds) {
    return ToCalendar(unixSeconds, gmtime_r);
}
DateTime ToLocal(std::int64_t unixSeconds) {
    return ToCalendar(unixSeconds, localtime_r);
}
DateTime UtcNow() {
    return ToUtc(UnixSeconds());
}
DateTime LocalNow() {
    return ToLocal(UnixSeconds());
}

void Simulate(std::int64_t unixMilliseconds) {
    // The steady clock is read before the offsets are replaced, so it goes on from its present
    // value without a jump, even on a repeated call. At game time 5000 ms, setting 100000 stores
    // 95000, which gives 102000 two unscaled seconds later.
    s_simulated = SimulatedOffsets{unixMilliseconds - GameMilliseconds(), SteadyMilliseconds() - GameMilliseconds()};
}

bool IsSimulated() {
    return s_simulated.has_value();
}

} // namespace Clock
} // namespace Fenwyr::Engine
