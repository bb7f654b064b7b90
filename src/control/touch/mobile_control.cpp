#include "control/touch/mobile_control.hpp"

#include "control/input/input_manager.hpp"
#include "control/touch/mobile_input_config.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/widgets/canvas_group.hpp"

namespace Fenwyr {

namespace {

constexpr float kSwipeScale = 100.0f;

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
    return true;
}

void MobileControl::ReleaseTouch() {
    if (_previousPointer) {
        InputManager::touchedPointerIds.erase(_previousPointer->pointerId);
        _previousPointer.reset();
    }
}

Vector2 SwipeAxes(const Vector2& motion, const Vector2& sensitivity) {
    return motion * sensitivity * (Engine::Time::DeltaTime() * kSwipeScale);
}

} // namespace Fenwyr
