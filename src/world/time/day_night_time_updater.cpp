/*
 * Sets the starting hour from the device's clock, then advances it by frame time. HoursIn converts
 * real seconds to game hours for both steps, and every result is wrapped into 0 to 24 before it is
 * stored.
 */
#include "world/time/day_night_time_updater.hpp"

#include "engine/base/math/math.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"

namespace Fenwyr {

void DefaultDayNightTimeUpdater::Describe(Engine::Fields& fields) {
    BaseDayNightTimeUpdater::Describe(fields);
    fields.Add("secondsToOneDay", secondsToOneDay);
    fields.Add("startHourOfDay", startHourOfDay);
}

void DefaultDayNightTimeUpdater::InitTimeOfDay(BaseGameNetworkManager& /*manager*/) {
    const Engine::DateTime now = Engine::Clock::LocalNow();
    const int secondsSinceMidnight = (now.hour * 60 + now.minute) * 60 + now.second;
    // With a day of 3600 seconds, 10:20 is 37200 seconds or 248 game hours, which wraps to 8; a
    // start hour of 12 then makes it 20.
    const float hours = Math::Repeat(HoursIn(static_cast<float>(secondsSinceMidnight)), kHoursPerDay);
    SetTimeOfDay(Math::Repeat(hours + static_cast<float>(startHourOfDay), kHoursPerDay));
}

void DefaultDayNightTimeUpdater::UpdateTimeOfDay(float /*deltaTime*/) {
    // The step is the engine's frame time, so the pace holds when this is called once a frame.
    SetTimeOfDay(Math::Repeat(TimeOfDay() + HoursIn(Engine::Time::DeltaTime()), kHoursPerDay));
}

float DefaultDayNightTimeUpdater::HoursIn(float seconds) const {
    // A day length of 0 or less stops the clock at the start hour instead of dividing by zero.
    return secondsToOneDay > 0.0f ? seconds * kHoursPerDay / secondsToOneDay : 0.0f;
}

} // namespace Fenwyr
