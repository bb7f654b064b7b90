#pragma once

#include "engine/base/objects/enum.hpp"
#include "engine/base/objects/event.hpp"
#include "engine/base/objects/object.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/presentation/audio_clip_with_volume_settings.hpp"
#include "records/character/character_item.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Fenwyr {
namespace Engine {
class Fields;
struct Sprite;
} // namespace Engine

FENWYR_ENUM(WeaponAbilityState, int, Deactivated, Activated, Deactivating, Activating);
FENWYR_ENUM(ShooterControllerViewMode, std::uint8_t, Tps, Fps);

class BaseWeaponAbility;

/// A player controller that drives weapon abilities.
class IWeaponAbilityController {
public:
    virtual ~IWeaponAbilityController() = default;

    /// The ability of the weapon in hand; null without one.
    virtual BaseWeaponAbility* WeaponAbility() const { return nullptr; }
    virtual WeaponAbilityState GetWeaponAbilityState() const { return WeaponAbilityState::Deactivated; }
};

/// The camera and crosshair settings of a shooter's controller.
class IShooterWeaponController : public virtual IWeaponAbilityController {
public:
    virtual ShooterControllerViewMode ViewMode() const = 0;
    virtual void SetViewMode(ShooterControllerViewMode viewMode) = 0;
    /// The field of view that the current view mode has without a zoom.
    virtual float CameraFov() const = 0;
    virtual float CurrentCameraFov() const = 0;
    virtual void SetCurrentCameraFov(float fov) = 0;
    virtual float CameraRotationSpeedScale() const = 0;
    virtual void SetCameraRotationSpeedScale(float scale) = 0;
    virtual bool HideCrosshair() const = 0;
    virtual void SetHideCrosshair(bool hide) = 0;
    virtual void UpdateCameraSettings() = 0;
};

/// A shooter's controller that can show a zoom crosshair.
class IZoomWeaponAbilityController : public virtual IShooterWeaponController {
public:
    virtual void InitialZoomCrosshair() = 0;
    virtual void SetZoomCrosshairSprite(std::shared_ptr<Engine::Sprite> sprite) = 0;
    virtual bool ShowZoomCrosshair() const = 0;
    virtual void SetShowZoomCrosshair(bool show) = 0;
};

/// A behaviour that the player switches on while holding a weapon; it runs on the owning client.
class BaseWeaponAbility : public BaseGameData {
public:
    /// A socket stone's ability replaces the weapon's ability of the same key.
    virtual std::string_view AbilityKey() const = 0;
    virtual bool ShouldDeactivateOnDead() const { return true; }
    virtual bool ShouldDeactivateOnReload() const { return true; }
    virtual void Setup(IWeaponAbilityController& controller, const CharacterItem& weapon);
    virtual void Desetup() {}
    virtual void ForceDeactivated() {}
    virtual void OnPreActivate() = 0;
    /// Called every frame; gives the next state.
    virtual WeaponAbilityState UpdateActivation(WeaponAbilityState state, float deltaTime) = 0;
    virtual void OnPreDeactivate() = 0;

protected:
    Engine::Ref<IWeaponAbilityController> _controller;
    CharacterItem _weapon;
};

/// Replaces the sound of firing.
class LaunchSfxWeaponAbility : public BaseWeaponAbility {
public:
    static constexpr char KEY[] = "LAUNCH_SFX_WEAPON_ABILITY";

    AudioClipWithVolumeSettings launchClip;

    void Describe(Engine::Fields& fields) override;
    std::string_view AbilityKey() const override { return KEY; }
    void OnPreActivate() override {}
    WeaponAbilityState UpdateActivation(WeaponAbilityState state, float deltaTime) override;
    void OnPreDeactivate() override {}
};

/// Aiming down the sights, with a narrower field of view.
class ZoomWeaponAbility : public BaseWeaponAbility {
public:
    static constexpr char KEY[] = "ZOOM_WEAPON_ABILITY";
    static constexpr float ZOOM_SPEED = 1.25f;
    static Engine::Event<> OnActivateZoomAbility;
    static Engine::Event<> OnDeactivateZoomAbility;

    float zoomingFov = 20.0f;
    float cameraRotationSpeedScaleWhileZooming = 0.5f;
    /// The preference that holds the player's own scale.
    std::string cameraRotationSpeedScaleSaveKey;
    bool forceUseFpsViewMode = false;
    std::shared_ptr<Engine::Sprite> zoomCrosshair;
    bool hideCrosshairWhileZooming = false;
    bool shouldDeactivateOnReload = false;

    void Describe(Engine::Fields& fields) override;
    float CameraRotationSpeedScale() const;
    std::string_view AbilityKey() const override { return KEY; }
    bool ShouldDeactivateOnReload() const override { return shouldDeactivateOnReload; }
    void Setup(IWeaponAbilityController& controller, const CharacterItem& weapon) override;
    void Desetup() override;
    void ForceDeactivated() override;
    void OnPreActivate() override;
    WeaponAbilityState UpdateActivation(WeaponAbilityState state, float deltaTime) override;
    void OnPreDeactivate() override;

private:
    IZoomWeaponAbilityController* ZoomController() const;
    /// Puts back the view mode that the zoom found, if it still holds one.
    void RestoreViewMode(IZoomWeaponAbilityController& controller);
    /// Moves the field of view one step; true once the time is up.
    bool StepFov(IZoomWeaponAbilityController& controller, float targetFov, float deltaTime);

    float _interpolationTime = 0.0f;
    float _currentFov = 0.0f;
    std::optional<ShooterControllerViewMode> _viewModeBeforeActivation;
    ShooterControllerViewMode _viewModeWhenZoomed = ShooterControllerViewMode::Tps;
};

} // namespace Fenwyr
