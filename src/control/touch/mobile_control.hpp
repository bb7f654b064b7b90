#pragma once

#include "engine/scene/component.hpp"
#include "engine/widgets/events/pointer_event.hpp"

#include <optional>

namespace Fenwyr {

namespace Engine {
class CanvasGroup;
}

/// Marks a part of the screen that steers the game, and so does not count as a panel under the pointer.
class IMobileInputArea {
public:
    virtual ~IMobileInputArea() = default;
};

/// The marker by itself.
class MobileInputArea final : public Engine::Component, public IMobileInputArea {};

/// An on-screen control that fades with its state and with the opacity of the player's layout.
class MobileControl : public Engine::Component, public Engine::IPressHandler {
protected:
    void OnStart() override;
    /// Shows this share of the layout's opacity.
    void ShowAlpha(float alpha) const;

    /// Makes the touch this control's own. False when it holds one already.
    bool TakeTouch(const Engine::PointerEvent& event);
    bool HoldsTouch(const Engine::PointerEvent& event) const {
        return _previousPointer && _previousPointer->pointerId == event.pointerId && event.IsPrimary();
    }
    void ReleaseTouch();

    /// The latest event of the touch that it holds.
    std::optional<Engine::PointerEvent> _previousPointer;
    float _alphaMultiplier = 1.0f;

private:
    void OnLoadAlpha(float alpha) { _alphaMultiplier = alpha; }

    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

/// The axis value of a finger's motion in this frame: 2 a pixel at a sensitivity of 1, whatever the frame's length, so
/// that a swipe turns as far as it went at any frame rate.
Vector2 SwipeAxes(const Vector2& motion, const Vector2& sensitivity);

} // namespace Fenwyr
