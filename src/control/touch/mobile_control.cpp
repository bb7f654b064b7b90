#include "control/touch/mobile_control.hpp"

#include "control/input/input_manager.hpp"
#include "control/touch/mobile_input_config.hpp"
#include "engine/input/input.hpp"
#include "engine/widgets/canvas_group.hpp"

namespace Fenwyr {

namespace {

/// A pixel's worth, as a frame of a fiftieth of a second would weigh it. Weighing each frame's motion by its length
/// would turn the view the further the fewer frames the game draws.
constexpr float kSwipeScale = 100.0f / 50.0f;

} // namespace

void MobileControl::OnStart() {
    _canvasGroup = GetNode().GetOrAddComponent<Engine::CanvasGroup>();
    if (auto* config = FindComponent<MobileInputConfig>()) {
        _alphaMultiplier = config->SavedAlpha();
        config->onLoadAlpha.Add(this, &MobileControl::OnLoadAlpha);
    }
}

void MobileControl::ShowAlpha(float alpha) const {
    if (_canvasGroup) {
        _canvasGroup->SetAlpha(_alphaMultiplier * alpha);
    }
}

bool MobileControl::TakeTouch(const Engine::PointerEvent& event) {
    if (_previousPointer || !event.IsPrimary()) {
        return false;
    }
    _previousPointer = event;
    InputManager::touchedPointerIds[event.pointerId] = GetNode();
    // The finger is the control's alone, so another can choose and walk meanwhile; one on an area that steers the view
    // touches the world and still points.
    if (!FindComponent<IMobileInputArea>()) {
        Engine::Input::SetTouchAside(event.pointerId);
    }
    return true;
}

void MobileControl::ReleaseTouch() {
    if (_previousPointer) {
        InputManager::touchedPointerIds.erase(_previousPointer->pointerId);
        _previousPointer.reset();
    }
}

Vector2 SwipeAxes(const Vector2& motion, const Vector2& sensitivity) {
    return motion * sensitivity * kSwipeScale;
}

} // namespace Fenwyr
