/*
 * Raises authored events when a component is enabled, disabled, toggled or due to repeat. Enabled
 * check points also share one list, through which any `OnEnableEvent` can raise the latest one's
 * event again.
 */
#include "core/behaviours/event_behaviours.hpp"

#include "engine/base/objects/fields.hpp"

namespace Fenwyr {
namespace {

/// The enabled check points, the latest last.
std::vector<OnEnableEvent*> s_checkPoints;

} // namespace

void OnDisableEvent::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("onDisable", onDisable);
    fields.Add("delay", delay);
    fields.Action("Trigger", this, &OnDisableEvent::Trigger);
}

void OnDisableEvent::Trigger() {
    onDisable.Raise();
}

void OnDisableEvent::OnDisable() {
    TriggerAfterDelay();
}

Engine::Task<> OnDisableEvent::TriggerAfterDelay() {
    // Without a positive delay nothing is awaited before the event is raised.
    if (delay > 0.0f) {
        co_await Engine::NextFrame();
        co_await Engine::Seconds(delay);
    }
    Trigger();
}

void OnEnableEvent::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("onEnable", onEnable);
    fields.Add("delay", delay);
    fields.Add("isCheckPoint", isCheckPoint);
    fields.Action("Trigger", this, &OnEnableEvent::Trigger);
    fields.Action("TriggerLastCheckPoint", this, &OnEnableEvent::TriggerLastCheckPoint);
}

void OnEnableEvent::Trigger() {
    onEnable.Raise();
}

void OnEnableEvent::TriggerLastCheckPoint() {
    // The check point raised may be another component than this one, and its own `delay` is not
    // applied.
    if (!s_checkPoints.empty()) {
        s_checkPoints.back()->Trigger();
    }
}

void OnEnableEvent::OnEnable() {
    TriggerAfterDelay();
    // Erased before it is added, so a component is listed once at most and moves to the end. With
    // A and B enabled in turn, B is the latest; once B is disabled, A is again.
    std::erase(s_checkPoints, this);
    // Asked after the trigger, as a handler may have disabled this component, and `OnDisable`
    // would then have run too early to remove the entry.
    if (isCheckPoint && IsActiveAndEnabled()) {
        s_checkPoints.push_back(this);
    }
}

void OnEnableEvent::OnDisable() {
    std::erase(s_checkPoints, this);
}

Engine::Routine OnEnableEvent::TriggerAfterDelay() {
    if (delay > 0.0f) {
        co_await Engine::NextFrame();
        co_await Engine::Seconds(delay);
    }
    Trigger();
}

void OnToggleEvent::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("onToggleOn", onToggleOn);
    fields.Add("onToggleOff", onToggleOff);
    fields.Action("OnToggle", this, &OnToggleEvent::OnToggle);
}

void OnToggleEvent::OnToggle(bool isOn) {
    (isOn ? onToggleOn : onToggleOff).Raise();
}

void RepeatingEvent::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("firstDelay", firstDelay);
    fields.Add("repeatDelay", repeatDelay);
    fields.Add("repeating", repeating);
    fields.Action("Repeating", this, &RepeatingEvent::Repeating);
}

void RepeatingEvent::Repeating() {
    repeating.Raise();
}

void RepeatingEvent::OnEnable() {
    Every(firstDelay, repeatDelay, [this] { Repeating(); });
}

void RepeatingEvent::OnDisable() {
    // Enabling starts a new timer each time, so the old one must end here or the two would both
    // raise the event.
    CancelTimers();
}

} // namespace Fenwyr
