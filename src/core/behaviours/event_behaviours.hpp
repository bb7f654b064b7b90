#pragma once

#include "engine/scene/component.hpp"

#include <vector>

namespace Fenwyr {

/// Raises an event when it is disabled.
class OnDisableEvent final : public Engine::Component {
public:
    Engine::Event<> onDisable;
    /// Seconds, counted from the next frame.
    float delay = 0.0f;

    void Trigger();

    void Describe(Engine::Fields& fields) override;

private:
    void OnDisable() override;
    /// A task, since a routine could not start on a node that has just gone inactive.
    Engine::Task<> TriggerAfterDelay();
};

/// Raises an event when it is enabled. As a check point, such as the page to go back to, it can be replayed.
class OnEnableEvent : public Engine::Component {
public:
    Engine::Event<> onEnable;
    /// Seconds, counted from the next frame.
    float delay = 0.0f;
    bool isCheckPoint = false;

    void Trigger();
    /// Raises, at once, the event of the check point that was enabled last.
    void TriggerLastCheckPoint();

    void Describe(Engine::Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine TriggerAfterDelay();
};

/// Splits a toggle's change into two events.
class OnToggleEvent final : public Engine::Component {
public:
    Engine::Event<> onToggleOn;
    Engine::Event<> onToggleOff;

    void OnToggle(bool isOn);

    void Describe(Engine::Fields& fields) override;
};

/// Raises an event again and again while it is enabled.
class RepeatingEvent final : public Engine::Component {
public:
    /// Both are seconds.
    float firstDelay = 0.0f;
    float repeatDelay = 0.0f;
    Engine::Event<> repeating;

    void Repeating();

    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Fenwyr
