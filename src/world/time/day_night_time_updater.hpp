#pragma once

#include "engine/assets/asset.hpp"

namespace Fenwyr {

class BaseGameNetworkManager;

/// Keeps the world's time of day. The server decides it, and clients are told.
class BaseDayNightTimeUpdater : public Engine::Asset {
public:
    static constexpr float kHoursPerDay = 24.0f;

    /// In hours, from 0 up to 24.
    float TimeOfDay() const { return _timeOfDay; }
    /// Once, when the server starts.
    virtual void InitTimeOfDay(BaseGameNetworkManager& manager) = 0;
    virtual void UpdateTimeOfDay(float deltaTime) = 0;
    virtual void SetTimeOfDay(float timeOfDay) { _timeOfDay = timeOfDay; }

private:
    float _timeOfDay = 0.0f;
};

/// Days of a fixed length, counted from the device's last midnight.
class DefaultDayNightTimeUpdater : public BaseDayNightTimeUpdater {
public:
    float secondsToOneDay = 3600.0f;
    /// The hour at the device's midnight.
    int startHourOfDay = 12;

    void Describe(Engine::Fields& fields) override;
    void InitTimeOfDay(BaseGameNetworkManager& manager) override;
    void UpdateTimeOfDay(float deltaTime) override;

private:
    float HoursIn(float seconds) const;
};

} // namespace Fenwyr
