#pragma once

#include "world/buildings/placement/build_aim_controller.hpp"

namespace Fenwyr {

/// Places the ghost where the middle of the view points, within the build distance.
class ShooterBuildAimController : public BaseBuildAimController, public IShooterBuildAimController {
public:
    virtual void SetData(const BuildRotationSettings& rotation) { _rotation = rotation; }
    void UpdateCameraLookData(const Ray& centerRay, float centerOriginToCharacterDistance, const Vector3& cameraForward,
                              const Vector3& cameraRight) override;
    AimPosition UpdateAimControls(const Vector2& aimAxes, BuildingEntity& prefab) override;

protected:
    /// False for what lies behind the character, as the camera sees it.
    virtual bool IsInFront(const Vector3& characterPosition, const Vector3& position) const;

private:
    /// Moves `aimTarget` to each hit that it looks at. True once one is taken.
    bool FindConstructingBuildingArea(BuildingEntity& ghost, const Ray& ray, float distance, Vector3& aimTarget) const;

    Ray _centerRay;
    float _centerOriginToCharacterDistance = 0.0f;
    Vector3 _cameraForward;
};

} // namespace Fenwyr
