#pragma once

#include "engine/base/math/geometry.hpp"
#include "engine/scene/component.hpp"
#include "gamedata/combat/aim_position.hpp"

namespace Fenwyr {
namespace Engine {
class Camera;
struct RaycastHit;
} // namespace Engine

class BuildingArea;
class BuildingEntity;

/// What a build aim controller needs of the player controller on its node.
class IBuildingPlacer {
public:
    virtual ~IBuildingPlacer() = default;

    /// The ghost; null outside building mode.
    virtual BuildingEntity* ConstructingBuildingEntity() const = 0;
    /// Makes a ghost of the template, in build mode for the playing character.
    virtual void InstantiateConstructingBuilding(BuildingEntity& prefab) = 0;
    virtual void CancelBuild() = 0;
    /// Null while there is none.
    virtual Engine::Camera* GameplayCamera() const = 0;
    /// Whether a screen takes the input.
    virtual bool IsBlockedByScreen() const = 0;
};

/// Moves the ghost of a building to where the player aims.
class IBuildAimController {
public:
    virtual ~IBuildAimController() = default;

    virtual void Init() = 0;
    /// In every frame of building mode. Gives the ghost's position.
    virtual AimPosition UpdateAimControls(const Vector2& aimAxes, BuildingEntity& prefab) = 0;
    virtual void FinishAimControls(bool isCancel) = 0;
};

/// One that aims along the middle of the view.
class IShooterBuildAimController : public virtual IBuildAimController {
public:
    virtual void UpdateCameraLookData(const Ray& centerRay, float centerOriginToCharacterDistance,
                                      const Vector3& cameraForward, const Vector3& cameraRight) = 0;
};

/// How "RotateLeft" and "RotateRight" turn a ghost.
struct BuildRotationSettings {
    /// A press turns by `buildRotateAngle`; otherwise holding turns by `buildRotateSpeed` degrees a second.
    bool buildRotationSnap = false;
    float buildRotateAngle = 45.0f;
    float buildRotateSpeed = 200.0f;
};

/// What the controllers share: making and turning the ghost, and telling it what it stands on.
class BaseBuildAimController : public Engine::Component, public virtual IBuildAimController {
public:
    void Init() override;
    void FinishAimControls(bool isCancel) override;

protected:
    /// Makes the ghost if there is none, and turns it by the input. Null when none could be made.
    BuildingEntity* PrepareGhost(BuildingEntity& prefab);
    /// To the nearest multiple of the step, halves to even. A step of 0 leaves it.
    static float Snapped(float value, float step);
    static void ClearSurface(BuildingEntity& ghost);
    /// Takes a build area that fits, or anything that is no building.
    static bool TakeSurface(BuildingEntity& ghost, const Engine::RaycastHit& hit);

    Engine::Ref<IBuildingPlacer> _placer;
    BuildRotationSettings _rotation;

private:
    float Turned(float yaw) const;
};

} // namespace Fenwyr
