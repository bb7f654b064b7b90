#pragma once

#include "core/behaviours/event_behaviours.hpp"
#include "engine/base/objects/event.hpp"
#include "engine/scene/component.hpp"

namespace Fenwyr {

/// Switches direction navigation off whenever a scene has loaded, and then announces that screens may take input.
class EventSystemManager final : public Engine::Component {
public:
    static inline Engine::Event<> onEventSystemReady;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Raises its event again, without the delay, after every scene load.
class OnEnableEventOrEventSystemReady final : public OnEnableEvent {
private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Keeps direction navigation on for as long as any panel that carries one is open.
class UISendNavigationSetup final : public Engine::Component {
public:
    /// Whether direction input belongs to a panel.
    static bool IsBlockController();

    /// Lists the action `UpdateSendNavigationEvents`.
    void Describe(Engine::Fields& fields) override;
    /// Navigation is on for as long as any instance is enabled.
    void UpdateSendNavigationEvents() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Fenwyr
