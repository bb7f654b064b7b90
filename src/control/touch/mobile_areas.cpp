#include "control/touch/mobile_areas.hpp"

#include "control/input/input_manager.hpp"
#include "engine/platform/application.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/graphics/graphic.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

void MobileGestureArea::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, interactable);
}

void MobileGestureArea::OnCreate() {
    if (auto* graphic = FindComponent<Engine::Graphic>()) {
        graphic->isPointerTarget = true;
    }
}

bool MobileGestureArea::IsTakenByAnother(const Engine::PointerEvent& event) const {
    const auto owner = InputManager::touchedPointerIds.find(event.pointerId);
    return owner != InputManager::touchedPointerIds.end() && owner->second != &GetNode();
}

void MobileGestureArea::WriteAxis(const std::string& name, float value) const {
    InputManager::SetAxis(name, interactable ? value : 0.0f);
}

void MobileSwipeArea::Describe(Engine::Fields& fields) {
    MobileGestureArea::Describe(fields);
    FENWYR_FIELDS(fields, useAxisX, useAxisY, axisXName, axisYName, xSensitivity, ySensitivity);
}

void MobileSwipeArea::OnPointerDown(const Engine::PointerEvent& event) {
    if (!_finger && !IsTakenByAnother(event)) {
        _finger = Finger{event.pointerId, event.position};
        _previousPosition = event.position;
    }
}

void MobileSwipeArea::OnDrag(const Engine::PointerEvent& event) {
    if (Follows(_finger, event)) {
        _finger->position = event.position;
    }
}

void MobileSwipeArea::OnPointerUp(const Engine::PointerEvent& event) {
    if (Follows(_finger, event)) {
        EndSwipe();
    }
}

void MobileSwipeArea::Update() {
    if (_finger) {
        const Vector2 motion = _finger->position - std::exchange(_previousPosition, _finger->position);
        WriteAxes(SwipeAxes(motion, {xSensitivity, ySensitivity}));
        InputManager::UpdateMobileInputDragging();
    }
}

void MobileSwipeArea::WriteAxes(const Vector2& axes) const {
    if (useAxisX) {
        WriteAxis(axisXName, axes.x);
    }
    if (useAxisY) {
        WriteAxis(axisYName, axes.y);
    }
}

void MobileSwipeArea::EndSwipe() {
    if (std::exchange(_finger, std::nullopt)) {
        WriteAxes({});
    }
}

void MobilePinchArea::Describe(Engine::Fields& fields) {
    MobileGestureArea::Describe(fields);
    FENWYR_FIELDS(fields, axisName, sensitivity);
    fields.Action("OnPointerUp", this, &MobilePinchArea::EndMousePinch);
    fields.Action("UpdateVirtualAxisByDeltaMagnitudeDiff", this,
                  &MobilePinchArea::UpdateVirtualAxisByDeltaMagnitudeDiff);
}

void MobilePinchArea::OnPointerDown(const Engine::PointerEvent& event) {
    const auto free = std::ranges::find_if(_fingers, [](const auto& finger) { return !finger; });
    if (Engine::Application::IsMobile() && free != _fingers.end() && !IsTakenByAnother(event)) {
        *free = Finger{event.pointerId, event.position};
        Pinch(FingerSeparation());
    }
}

void MobilePinchArea::OnDrag(const Engine::PointerEvent& event) {
    for (std::optional<Finger>& finger : _fingers) {
        if (Follows(finger, event)) {
            finger->position = event.position;
        }
    }
}

void MobilePinchArea::OnPointerUp(const Engine::PointerEvent& event) {
    for (std::optional<Finger>& finger : _fingers) {
        if (Follows(finger, event)) {
            finger.reset();
            Pinch(std::nullopt);
        }
    }
}

void MobilePinchArea::EndMousePinch() {
    if (!Engine::Application::IsMobile()) {
        Pinch(std::nullopt);
    }
}

void MobilePinchArea::OnDisable() {
    _fingers = {};
    Pinch(std::nullopt);
}

void MobilePinchArea::Update() {
    Pinch(Engine::Application::IsMobile() ? FingerSeparation() : MouseSeparation());
}

std::optional<float> MobilePinchArea::FingerSeparation() const {
    const auto& [first, second] = _fingers;
    return first && second ? std::optional(Math::Distance(first->position, second->position)) : std::nullopt;
}

std::optional<float> MobilePinchArea::MouseSeparation() const {
    if (!InputManager::GetMouseButton(1)) {
        return std::nullopt;
    }
    // The second finger is the pointer's mirror image in the bottom left corner.
    const Vector2 pointer = InputManager::MousePosition();
    const std::vector<Engine::WidgetHit> hits = Engine::Canvas::Raycast(pointer);
    const bool isOverArea = !hits.empty() && hits.front().node == &GetNode();
    return isOverArea ? std::optional(Math::Distance(pointer, -pointer)) : std::nullopt;
}

void MobilePinchArea::Pinch(std::optional<float> separation) {
    const std::optional<float> previous = std::exchange(_separation, separation);
    if (!previous && !separation) {
        return;
    }
    UpdateVirtualAxisByDeltaMagnitudeDiff(previous && separation ? *previous - *separation : 0.0f);
    if (separation) {
        InputManager::UpdateMobileInputDragging();
    }
    if (auto* swipeArea = FindComponent<MobileSwipeArea>()) {
        swipeArea->interactable = !separation;
    }
}

void MobilePinchArea::UpdateVirtualAxisByDeltaMagnitudeDiff(float closing) const {
    WriteAxis(axisName, SwipeAxes({closing, 0.0f}, Vector2(sensitivity)).x);
}

} // namespace Fenwyr
