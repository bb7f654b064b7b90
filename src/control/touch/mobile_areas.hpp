#pragma once

#include "control/touch/mobile_control.hpp"
#include "gamedata/default_execution_orders.hpp"

#include <array>
#include <string>

namespace Fenwyr {

/// A surface that reads the touches which no other control has taken.
class MobileGestureArea : public Engine::Component,
                          public IMobileInputArea,
                          public Engine::IPressHandler,
                          public Engine::IDragHandler {
public:
    /// Otherwise it writes 0.
    bool interactable = true;

    void Describe(Engine::Fields& fields) override;
    /// Before the cameras and controllers that read its axes.
    int ExecutionOrder() const final { return DefaultExecutionOrders::PLAYER_CHARACTER_CONTROLLER - 1; }
    bool DragsAtOnce() const final { return true; }

protected:
    /// A touch that the area follows.
    struct Finger {
        int pointerId;
        Vector2 position;
    };

    static bool Follows(const std::optional<Finger>& finger, const Engine::PointerEvent& event) {
        return finger && finger->pointerId == event.pointerId;
    }

    void OnCreate() override;
    bool IsTakenByAnother(const Engine::PointerEvent& event) const;
    void WriteAxis(const std::string& name, float value) const;
};

/// Turns the motion of one finger into two axes.
class MobileSwipeArea final : public MobileGestureArea {
public:
    bool useAxisX = true;
    bool useAxisY = true;
    std::string axisXName = "Horizontal";
    std::string axisYName = "Vertical";
    float xSensitivity = 1.0f;
    float ySensitivity = 1.0f;

    void Describe(Engine::Fields& fields) override;

    bool IsSwiping() const { return _finger && interactable; }
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    void OnDisable() override { EndSwipe(); }
    void Update() override;
    void WriteAxes(const Vector2& axes) const;
    void EndSwipe();

    std::optional<Finger> _finger;
    /// As of the last frame; one frame may bring several events.
    Vector2 _previousPosition;
    /// The motion of a finger that lifted in this frame, still to be written.
    Vector2 _liftedMotion;
    /// The axes hold a motion, which the next frame must clear.
    bool _isWriting = false;
};

/// Turns two fingers closing (positive) or spreading into one axis. On a desktop the right mouse button stands in.
///
/// A swipe area on the same node rests during a pinch.
class MobilePinchArea final : public MobileGestureArea {
public:
    std::string axisName = "Mouse ScrollWheel";
    float sensitivity = 1.0f;

    void Describe(Engine::Fields& fields) override;

    bool IsPinching() const { return _separation && interactable; }
    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    /// `closing` is in pixels.
    void UpdateVirtualAxisByDeltaMagnitudeDiff(float closing) const;
    /// Ends a pinch of the right mouse button; authored as `OnPointerUp`.
    void EndMousePinch();

private:
    void OnDisable() override;
    void Update() override;
    /// Nothing unless two fingers are down.
    std::optional<float> FingerSeparation() const;
    std::optional<float> MouseSeparation() const;
    /// Writes the change since the last call; nothing ends the pinch.
    void Pinch(std::optional<float> separation);
    void RestSwipeArea(bool isResting);

    std::array<std::optional<Finger>, 2> _fingers;
    /// Pixels, as of the last step; set during a pinch.
    std::optional<float> _separation;
    /// The closing of a pinch that ended in this frame, still to be written.
    float _liftedClosing = 0.0f;
    /// The axis holds a closing, which the next step must clear.
    bool _isWriting = false;
};

/// Marks a node that has both areas.
class MobileSwipeAndPinchArea final : public Engine::Component, public IMobileInputArea {};

} // namespace Fenwyr
