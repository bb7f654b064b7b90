/*
 * Decides when direction navigation is on. Each scene load switches it off and then raises
 * `onEventSystemReady`, while enabled `UISendNavigationSetup` components are counted and keep it
 * on until the last one is disabled.
 */
#include "ui/framework/navigation/event_system_manager.hpp"

#include "engine/scene/scenes.hpp"
#include "engine/widgets/events/selection.hpp"

namespace Fenwyr {

namespace {

// Shared by all instances. With two panels open, closing one takes it from 2 to 1 and navigation
// stays on; closing the other takes it to 0 and switches navigation off.
int s_enabledSetupCount = 0;

} // namespace

void EventSystemManager::OnEnable() {
    Engine::Scenes::OnLoaded().Add(this, [] {
        // This goes before the event, so that a listener which switches navigation on is not
        // overruled.
        Engine::Selection::SetNavigationOn(false);
        onEventSystemReady.Raise();
    });
}

void EventSystemManager::OnDisable() {
    Engine::Scenes::OnLoaded().RemoveAll(this);
}

void OnEnableEventOrEventSystemReady::OnEnable() {
    OnEnableEvent::OnEnable();
    EventSystemManager::onEventSystemReady.Add(this, [this] { Trigger(); });
}

void OnEnableEventOrEventSystemReady::OnDisable() {
    OnEnableEvent::OnDisable();
    EventSystemManager::onEventSystemReady.RemoveAll(this);
}

bool UISendNavigationSetup::IsBlockController() {
    return s_enabledSetupCount > 0;
}

void UISendNavigationSetup::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Action("UpdateSendNavigationEvents", this, &UISendNavigationSetup::UpdateSendNavigationEvents);
}

void UISendNavigationSetup::UpdateSendNavigationEvents() const {
    Engine::Selection::SetNavigationOn(IsBlockController());
}

void UISendNavigationSetup::OnEnable() {
    ++s_enabledSetupCount;
    UpdateSendNavigationEvents();
}

void UISendNavigationSetup::OnDisable() {
    --s_enabledSetupCount;
    UpdateSendNavigationEvents();
}

} // namespace Fenwyr
