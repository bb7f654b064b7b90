/*
 * Ties a component's switch, timers and pass bits to the lifecycle. A set bit in `_idlePasses`
 * says that the component has nothing to do in that pass: the default pass methods set it
 * themselves, while `SetFixedUpdating` sets it or asks the lifecycle to resume the pass.
 */
#include "engine/scene/component.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/scene/lifecycle.hpp"

namespace Fenwyr::Engine {

void Component::Describe(Fields& fields) {
    fields.Add("enabled", _isEnabled);
    fields.Action("SetEnabled", this, &Component::SetEnabled);
}

// Setting the value it already has does nothing. Otherwise the flag is stored before the lifecycle
// looks at the component again.
void Component::SetEnabled(bool enabled) {
    if (enabled != _isEnabled) {
        _isEnabled = enabled;
        Lifecycle::RefreshActivity(*this);
    }
}

Timer Component::After(float delay, std::function<void()> call) {
    return CallAfter(_timers.Watch(), delay, std::move(call));
}

Timer Component::Every(float firstDelay, float period, std::function<void()> call) {
    return CallEvery(_timers.Watch(), firstDelay, period, std::move(call));
}

void Component::SetFixedUpdating(bool isFixedUpdating) {
    if (isFixedUpdating) {
        Lifecycle::Resume(*this, Lifecycle::Pass::FixedUpdate);
    } else {
        _idlePasses |= Lifecycle::BitOf(Lifecycle::Pass::FixedUpdate);
    }
}

// `Routine`'s promise takes this token as its owner, so an ended one keeps the start gate shut.
LifeToken Component::RoutineLife() const {
    // A lifetime that ends at once gives a token that has ended.
    return _node->IsActive() && !IsDestroyed() ? _routines.Watch() : Lifetime().Watch();
}

// An override that does not call this leaves the bit alone and so stays on the pass.
void Component::FixedUpdate() {
    _idlePasses |= Lifecycle::BitOf(Lifecycle::Pass::FixedUpdate);
}
void Component::Update() {
    _idlePasses |= Lifecycle::BitOf(Lifecycle::Pass::Update);
}
void Component::LateUpdate() {
    _idlePasses |= Lifecycle::BitOf(Lifecycle::Pass::LateUpdate);
}
void Component::OnOverlay() {
    _idlePasses |= Lifecycle::BitOf(Lifecycle::Pass::Overlay);
}

} // namespace Fenwyr::Engine
