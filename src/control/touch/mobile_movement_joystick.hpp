#pragma once

#include "control/touch/mobile_control.hpp"
#include "engine/base/objects/enum.hpp"
#include "engine/base/objects/event.hpp"

#include <string>
#include <vector>

namespace Fenwyr {

namespace Engine {
class RectTransform;
}

/// An on-screen stick that writes two axes, and may hold buttons while it is touched.
class MobileMovementJoystick final : public MobileControl, public Engine::IDragHandler {
public:
    /// The axes are the stick's displacement, or the finger's motion in each frame.
    FENWYR_MEMBER_ENUM(EMode, std::uint8_t, Default, SwipeArea);

    /// Pixels.
    int movementRange = 150;
    /// Otherwise the stick jumps to where the finger comes down.
    bool fixControllerPosition = false;
    bool useAxisX = true;
    bool useAxisY = true;
    std::string axisXName = "Horizontal";
    std::string axisYName = "Vertical";
    EMode mode = EMode::Default;
    bool setAsLastSiblingOnDrag = true;
    bool hideWhileIdle = false;
    bool interactable = true;
    /// For `Default`.
    float axisXScale = 1.0f;
    float axisYScale = 1.0f;
    /// For `SwipeArea`.
    float xSensitivity = 1.0f;
    float ySensitivity = 1.0f;
    bool useButtons = false;
    std::vector<std::string> buttonKeyNames;

    /// The alphas of these two need a `CanvasGroup` on the part.
    Engine::Ref<Engine::RectTransform> controllerBackground;
    float backgroundAlphaWhileIdling = 1.0f;
    float backgroundAlphaWhileMoving = 1.0f;
    Engine::Ref<Engine::RectTransform> controllerHandler;
    float handlerAlphaWhileIdling = 1.0f;
    float handlerAlphaWhileMoving = 1.0f;

    /// Shown while the stick points between the two angles; letting go on it switches the toggle on.
    Engine::Ref<Engine::RectTransform> controllerToggler;
    /// Degrees anticlockwise from the right.
    float toggleRangeMin = 75.0f;
    float toggleRangeMax = 105.0f;
    std::vector<Engine::Ref<Engine::Node>> toggleSigns;
    std::vector<Engine::Ref<Engine::Node>> unToggleSigns;

    Engine::Event<> onPointerDown;
    Engine::Event<> onPointerUp;
    Engine::Event<> onToggleOn;
    Engine::Event<> onToggleOff;

    void Describe(Engine::Fields& fields) override;

    /// Also in the frame in which a touch came up that went down in it too, so that whoever looks once a frame sees
    /// a quick tap as a touch of one frame.
    bool IsDragging() const;
    /// Whether the touch of a quick tap in this frame has already come up, so that the tap is over within the frame.
    bool IsTapOver() const;
    /// Where the finger was last, in screen pixels.
    Vector2 CurrentPosition() const { return _currentPosition; }

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void PrepareParts();
    void ReturnToRest() const;
    void UpdateToggler(const Vector2& axes) const;
    void ShowState(bool isHeld) const;
    void WriteAxes(const Vector2& axes) const;
    void SetButtons(bool isDown) const;
    void LetGo();
    /// The handle, the axes, the opacity and the drawing order as at rest.
    void ComeToRest();
    void SetToggle(bool isOn) const;

    Vector2 _currentPosition;
    std::optional<Vector2> _previousTouchPosition;
    /// The handle's place on the screen, and in its parent, when the finger came down.
    Vector2 _startDragPosition;
    Vector3 _startDragLocalPosition;
    /// Anchored positions, which outlast a change of the screen's size.
    Vector2 _handleRestPosition;
    Vector2 _backgroundRestPosition;
    int _defaultSiblingIndex = 0;
    bool _isResettingSiblingIndex = false;
    std::int64_t _lastDragFrame = 0;
    /// The frame in which the latest touch went down.
    std::int64_t _pressFrame = -1;
    /// The frame in which a touch came up that went down in it too.
    std::int64_t _tapFrame = -1;
};

} // namespace Fenwyr
