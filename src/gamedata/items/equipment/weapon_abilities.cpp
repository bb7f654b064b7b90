/*
 * Runs the weapon abilities, above all the zoom. `Setup` binds an ability to a controller, and
 * `UpdateActivation` then takes the present state and returns the next one. A zoom goes from
 * activating to activated while the field of view narrows or widens to its target, and back
 * through deactivating. The steps before activation and deactivation store or restore the view
 * mode and restart the interpolation.
 */
#include "gamedata/items/equipment/weapon_abilities.hpp"

#include "engine/base/math/math.hpp"
#include "engine/base/objects/event.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/objects/object.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/sprite.hpp"
#include "records/character/character_item.hpp"

#include <optional>
#include <utility>

namespace Fenwyr {

void BaseWeaponAbility::Setup(IWeaponAbilityController& controller, const CharacterItem& weapon) {
    // Only the address is kept, so the controller has to outlive its use by the ability.
    _controller = &controller;
    _weapon = weapon;
}

void LaunchSfxWeaponAbility::Describe(Engine::Fields& fields) {
    BaseWeaponAbility::Describe(fields);
    fields.Add("launchClip", launchClip);
}

// Answers deactivated whatever the state was, so this ability never stays active over time.
WeaponAbilityState LaunchSfxWeaponAbility::UpdateActivation(WeaponAbilityState, float) {
    return WeaponAbilityState::Deactivated;
}

// Static, so all zoom abilities share these two events, and listeners are not told which ability
// raised them.
Engine::Event<> ZoomWeaponAbility::OnActivateZoomAbility;
Engine::Event<> ZoomWeaponAbility::OnDeactivateZoomAbility;

void ZoomWeaponAbility::Describe(Engine::Fields& fields) {
    BaseWeaponAbility::Describe(fields);
    fields.Add("zoomingFov", zoomingFov);
    fields.Add("cameraRotationSpeedScaleWhileZooming", cameraRotationSpeedScaleWhileZooming);
    fields.Add("cameraRotationSpeedScaleSaveKey", cameraRotationSpeedScaleSaveKey);
    fields.Add("forceUseFpsViewMode", forceUseFpsViewMode);
    fields.Add("zoomCrosshair", zoomCrosshair);
    fields.Add("hideCrosshairWhileZooming", hideCrosshairWhileZooming);
    fields.Add("shouldDeactivateOnReload", shouldDeactivateOnReload);
}

// The player's stored setting wins if there is a key for it, with the field as its default. It is
// read again on each call, so a changed setting takes effect during a zoom.
float ZoomWeaponAbility::CameraRotationSpeedScale() const {
    if (cameraRotationSpeedScaleSaveKey.empty()) {
        return cameraRotationSpeedScaleWhileZooming;
    }
    return Engine::Preferences::GetFloat(cameraRotationSpeedScaleSaveKey, cameraRotationSpeedScaleWhileZooming);
}

// Null if there is no controller or it does not support zooming, which is why the callers check
// it.
IZoomWeaponAbilityController* ZoomWeaponAbility::ZoomController() const {
    return Engine::Cast<IZoomWeaponAbilityController>(_controller);
}

void ZoomWeaponAbility::Setup(IWeaponAbilityController& controller, const CharacterItem& weapon) {
    // Has to come first, because `ZoomController` reads the controller that the base class stores.
    BaseWeaponAbility::Setup(controller, weapon);
    if (IZoomWeaponAbilityController* zoomController = ZoomController()) {
        zoomController->InitialZoomCrosshair();
    }
}

void ZoomWeaponAbility::Desetup() {
    ForceDeactivated();
}

// Ends the zoom's effects at once, without waiting for the view to widen. The event is raised even
// without a controller or a running zoom, so listeners may hear it more than once for one zoom.
void ZoomWeaponAbility::ForceDeactivated() {
    if (IZoomWeaponAbilityController* controller = ZoomController()) {
        RestoreViewMode(*controller);
        controller->SetShowZoomCrosshair(false);
        controller->SetHideCrosshair(false);
        controller->UpdateCameraSettings();
    }
    OnDeactivateZoomAbility.Raise();
}

void ZoomWeaponAbility::OnPreActivate() {
    IZoomWeaponAbilityController* controller = ZoomController();
    if (!controller) {
        return;
    }
    // Stored before any switch to the first-person view, or else that view would be the one
    // restored. It is stored without a crosshair too, as `forceUseFpsViewMode` can change the view
    // later.
    _viewModeBeforeActivation = controller->ViewMode();
    if (zoomCrosshair) {
        controller->SetViewMode(ShooterControllerViewMode::Fps);
        controller->SetZoomCrosshairSprite(zoomCrosshair);
    }
    _interpolationTime = 0.0f;
    // Starts from what the camera shows now, so a zoom begun while the last one is still fading
    // out does not jump.
    _currentFov = controller->CurrentCameraFov();
    OnActivateZoomAbility.Raise();
}

void ZoomWeaponAbility::OnPreDeactivate() {
    IZoomWeaponAbilityController* controller = ZoomController();
    if (!controller) {
        return;
    }
    RestoreViewMode(*controller);
    _interpolationTime = 0.0f;
    _currentFov = controller->CurrentCameraFov();
    OnDeactivateZoomAbility.Raise();
}

WeaponAbilityState ZoomWeaponAbility::UpdateActivation(WeaponAbilityState state, float deltaTime) {
    IZoomWeaponAbilityController* controller = ZoomController();
    if (!controller || state == WeaponAbilityState::Deactivated) {
        return WeaponAbilityState::Deactivated;
    }
    if (state == WeaponAbilityState::Activated) {
        controller->SetCameraRotationSpeedScale(CameraRotationSpeedScale());
        // The zoom holds only while the view is the one recorded when it was reached. Any other
        // view ends it, and the following updates bring the field of view back.
        if (controller->ViewMode() == _viewModeWhenZoomed) {
            return state;
        }
        ForceDeactivated();
        return WeaponAbilityState::Deactivating;
    }

    // Taken before the state changes, so the update that completes the zoom still shows the
    // crosshair. The activated branch above leaves the crosshair alone, so what is set here lasts
    // for the whole zoom. While deactivating it is false, which hides the crosshair before the
    // view is back to normal.
    const bool isShowing = state == WeaponAbilityState::Activating;
    if (isShowing) {
        controller->SetCameraRotationSpeedScale(CameraRotationSpeedScale());
        if (StepFov(*controller, zoomingFov, deltaTime)) {
            _viewModeWhenZoomed = controller->ViewMode();
            state = WeaponAbilityState::Activated;
        }
    } else if (state == WeaponAbilityState::Deactivating && StepFov(*controller, controller->CameraFov(), deltaTime)) {
        state = WeaponAbilityState::Deactivated;
    }
    controller->SetShowZoomCrosshair(isShowing && zoomCrosshair);
    controller->SetHideCrosshair(isShowing && (hideCrosshairWhileZooming || zoomCrosshair));
    if (isShowing && forceUseFpsViewMode) {
        controller->SetViewMode(ShooterControllerViewMode::Fps);
    }
    return state;
}

// Normal and forced deactivation both come here; `std::exchange` empties the stored mode, so the
// second of them changes nothing.
void ZoomWeaponAbility::RestoreViewMode(IZoomWeaponAbilityController& controller) {
    // Once only: a view that the player picks after the zoom is lowered is the player's own.
    if (const std::optional<ShooterControllerViewMode> viewMode = std::exchange(_viewModeBeforeActivation, {})) {
        controller.SetViewMode(*viewMode);
    }
}

bool ZoomWeaponAbility::StepFov(IZoomWeaponAbilityController& controller, float targetFov, float deltaTime) {
    _interpolationTime += deltaTime * ZOOM_SPEED;
    // Each step starts from the last result while the weight grows, so the movement is not linear.
    // From 60 to 20 with 0.25 added per update, the values are 50, 35, 23.75 and 20.
    _currentFov = Math::Lerp(_currentFov, targetFov, _interpolationTime);
    controller.SetCurrentCameraFov(_currentFov);
    if (_interpolationTime < 1.0f) {
        return false;
    }
    // Reset on arrival, so that the next movement starts with a weight of zero.
    _interpolationTime = 0.0f;
    return true;
}

} // namespace Fenwyr
