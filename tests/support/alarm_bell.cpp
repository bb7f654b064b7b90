/*
 * Lists the fields of patrols, guard posts and bells for the engine, and lets a bell pass its ring
 * on to another after a delay.
 */
#include "support/alarm_bell.hpp"

namespace Fenwyr::Testing {
namespace {

constexpr float kEchoDelay = 0.5f;

} // namespace

void Patrol::Describe(Engine::Fields& fields) {
    fields.Add("post", post);
    fields.Add("guards", guards);
}

void GuardPost::Describe(Engine::Fields& fields) {
    fields.Add("watch", watch);
    fields.Add("banner", banner);
    fields.Add("lookout", lookout);
    fields.Add("relief", relief);
    fields.Add("stores", stores);
    fields.Add("bell", bell);
}

void GuardPost::OnLoad() {
    loadedRadius = bell ? bell->radius : 0;
}

void AlarmBell::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("radius", radius);
    fields.Add("post", post);
    fields.Add("echo", echo);
    fields.Add("onRung", onRung);
    fields.Action("Ring", this, &AlarmBell::Ring);
    fields.Action("SetRadius", this, &AlarmBell::SetRadius);
}

void AlarmBell::Ring() {
    onRung.Raise(radius);
    // Not awaited, so Ring returns at once and the echo follows by itself.
    RingEcho(echo);
}

Engine::Task<> AlarmBell::RingEcho(Engine::Ref<AlarmBell> other) {
    co_await Engine::Seconds(kEchoDelay);
    // Checked after the wait, since the reference may have changed state meanwhile. A chain of
    // three bells rings at 0, 0.5 and 1 second.
    if (other) {
        other->Ring();
    }
}

} // namespace Fenwyr::Testing
