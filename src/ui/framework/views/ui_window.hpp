#pragma once

#include "engine/scene/component.hpp"
#include "engine/widgets/events/pointer_event.hpp"

namespace Fenwyr {

class UISendNavigationSetup;

/// The frame of a panel. It comes to the front when it opens or is pressed, and takes the selection for a gamepad.
///
/// A window that a layout group places keeps its order and cannot be moved.
class UIWindow final : public Engine::Component, public Engine::IPressHandler {
public:
    /// Enabled only while a gamepad is in use, since on a keyboard the direction keys move the character.
    Engine::Ref<UISendNavigationSetup> navigationSetup;

    /// Lists the action `Close`.
    void Describe(Engine::Fields& fields) override;

    /// Hides the view on its node or the nearest one above; without any it switches the node off.
    void Close();
    /// To an anchored position, as far as the canvas allows.
    void MoveTo(Vector2 position);
    void OnPointerDown(const Engine::PointerEvent& event) override { BringToFront(); }

private:
    void OnEnable() override { _hasJustOpened = true; }
    void LateUpdate() override;
    bool IsFloating() const;
    void BringToFront();
    void ServeGamepad(bool takesSelection);

    bool _hasJustOpened = false;
};

/// Moves the window above it when its node is dragged.
class UIWindowHandle final : public Engine::Component, public Engine::IDragHandler {
public:
    void OnBeginDrag(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;

private:
    Engine::Ref<UIWindow> _window;
    /// The window's anchored position at the press.
    Vector2 _start;
};

} // namespace Fenwyr
