/*
 * Declares what a shooter controller may set on its camera and the class that carries it out on a
 * follow camera rig. The controller works through the interface alone, so another camera can take
 * the place of this one. The implementing class is also the rig's listener: the rig gets a layer
 * mask from it, and single hits are judged by AvoidAimAssist.
 */
#pragma once

#include "control/camera/camera_controllers.hpp"
#include "control/camera/follow_camera_controls.hpp"

namespace Fenwyr {

/// The gameplay camera of a shooter: its aim assist and recoil are the controller's to set.
class IShooterGameplayCameraController : public virtual IGameplayCameraController {
public:
    // The controller switches this on and off as its target and fire buttons change, whereas X and
    // Y are standing choices for each axis.
    virtual bool EnableAimAssist() const = 0;
    virtual void SetEnableAimAssist(bool value) = 0;
    virtual bool EnableAimAssistX() const = 0;
    virtual void SetEnableAimAssistX(bool value) = 0;
    virtual bool EnableAimAssistY() const = 0;
    virtual void SetEnableAimAssistY(bool value) = 0;
    virtual bool AimAssistPlayer() const = 0;
    virtual void SetAimAssistPlayer(bool value) = 0;
    virtual bool AimAssistMonster() const = 0;
    virtual void SetAimAssistMonster(bool value) = 0;
    virtual bool AimAssistBuilding() const = 0;
    virtual void SetAimAssistBuilding(bool value) = 0;
    virtual bool AimAssistHarvestable() const = 0;
    virtual void SetAimAssistHarvestable(bool value) = 0;
    virtual float AimAssistRadius() const = 0;
    virtual void SetAimAssistRadius(float value) = 0;
    virtual float AimAssistXSpeed() const = 0;
    virtual void SetAimAssistXSpeed(float value) = 0;
    virtual float AimAssistYSpeed() const = 0;
    virtual void SetAimAssistYSpeed(float value) = 0;
    virtual float AimAssistMaxAngleFromFollowingTarget() const = 0;
    virtual void SetAimAssistMaxAngleFromFollowingTarget(float value) = 0;
    // A factor, so 1 means the normal turning speed and 0.5 half of it.
    virtual float CameraRotationSpeedScale() const = 0;
    virtual void SetCameraRotationSpeedScale(float value) = 0;
    /// Degrees; a negative pitch tips the view up.
    virtual void Recoil(float pitch, float yaw, float roll) = 0;
};

/// Follows the playing character, and lets aim assist pull only towards what the player may harm.
class ShooterGameplayCameraController : public DefaultGameplayCameraController,
                                        public IShooterGameplayCameraController,
                                        public IAimAssistAvoidanceListener {
public:
    // Registers this object with the rig and hands over the layer mask, so the kind switches
    // should have their starting values before it runs.
    void Init() override;
    void Setup(BasePlayerCharacterEntity& characterEntity) override;

    // These accessors reach through to the rig. A value set while there is none does not stick,
    // and the getter then returns its fallback.
    bool EnableAimAssist() const override;
    void SetEnableAimAssist(bool value) override;
    bool EnableAimAssistX() const override;
    void SetEnableAimAssistX(bool value) override;
    bool EnableAimAssistY() const override;
    void SetEnableAimAssistY(bool value) override;
    // The four kind switches are stored on the controller itself, so they keep their values even
    // without a rig. GetAimAssistLayerMask turns them into layers.
    bool AimAssistPlayer() const override { return aimAssistPlayer; }
    void SetAimAssistPlayer(bool value) override { aimAssistPlayer = value; }
    bool AimAssistMonster() const override { return aimAssistMonster; }
    void SetAimAssistMonster(bool value) override { aimAssistMonster = value; }
    bool AimAssistBuilding() const override { return aimAssistBuilding; }
    void SetAimAssistBuilding(bool value) override { aimAssistBuilding = value; }
    bool AimAssistHarvestable() const override { return aimAssistHarvestable; }
    void SetAimAssistHarvestable(bool value) override { aimAssistHarvestable = value; }
    float AimAssistRadius() const override;
    void SetAimAssistRadius(float value) override;
    float AimAssistXSpeed() const override;
    void SetAimAssistXSpeed(float value) override;
    float AimAssistYSpeed() const override;
    void SetAimAssistYSpeed(float value) override;
    float AimAssistMaxAngleFromFollowingTarget() const override;
    void SetAimAssistMaxAngleFromFollowingTarget(float value) override;
    float CameraRotationSpeedScale() const override;
    void SetCameraRotationSpeedScale(float value) override;
    // Passed to the rig at once and not remembered, so a recoil without a rig has no effect.
    void Recoil(float pitch, float yaw, float roll) override;

    /// Skips the followed character, the dead, and whatever it may not harm.
    bool AvoidAimAssist(const Engine::RaycastHit& hit) const override;
    /// The layers of the kinds switched on.
    virtual int GetAimAssistLayerMask() const;
};

} // namespace Fenwyr
