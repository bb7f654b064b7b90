#pragma once

#include "core/physics/physic_functions.hpp"
#include "world/buildings/placement/build_aim_controller.hpp"

namespace Fenwyr {

/// The grid on which ghosts are placed.
struct BuildGridSettings {
    bool buildGridSnap = false;
    Vector3 buildGridOffsets;
    float buildGridSize = 4.0f;
};

/// Places the ghost under the mouse, where a touch stick points, or in front of the character for a gamepad.
class DefaultBuildAimController : public BaseBuildAimController {
public:
    static constexpr float BUILDING_CONSTRUCTING_GROUND_FINDING_DISTANCE = 100.0f;

    /// The share of the build distance at which a gamepad places.
    float consoleDistanceRate = 0.75f;

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    virtual void SetData(const BuildGridSettings& grid, const BuildRotationSettings& rotation);
    AimPosition UpdateAimControls(const Vector2& aimAxes, BuildingEntity& prefab) override;
    /// The position on the grid, if there is one.
    Vector3 GetBuildingPlacePosition(const Vector3& position) const;

private:
    void CastAtAim(const BuildingEntity& ghost, const Engine::Camera& camera, const Vector2& aimAxes);
    void LoopSetBuildingArea(BuildingEntity& ghost) const;

    BuildGridSettings _grid;
    std::unique_ptr<IPhysicFunctions> _physics;
};

} // namespace Fenwyr
