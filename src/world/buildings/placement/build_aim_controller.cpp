/*
 * Shared groundwork for the aim controllers that move a building ghost. Init finds the placer on
 * the node and has to run first, since without it no ghost is made. In each frame a derived
 * controller calls PrepareGhost, casts its own rays, and passes the hits to TakeSurface, which
 * records on the ghost what it stands on.
 */
#include "world/buildings/placement/build_aim_controller.hpp"

#include "core/behaviours/input_behaviours.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/physics/collider.hpp"
#include "gamedata/game_access.hpp"
#include "world/buildings/building_entity.hpp"
#include "world/buildings/placement/building_area.hpp"

namespace Fenwyr {
namespace {

/// 1 for right, -1 for left, 0 for both or neither.
float TurnInput(bool (*isPressed)(std::string_view)) {
    return (isPressed("RotateRight") ? 1.0f : 0.0f) - (isPressed("RotateLeft") ? 1.0f : 0.0f);
}

} // namespace

void BaseBuildAimController::Init() {
    _placer = FindComponent<IBuildingPlacer>();
}

void BaseBuildAimController::FinishAimControls(bool isCancel) {
    if (isCancel && _placer) {
        _placer->CancelBuild();
    }
}

BuildingEntity* BaseBuildAimController::PrepareGhost(BuildingEntity& prefab) {
    if (!_placer) {
        return nullptr;
    }
    // The ghost is made once; later frames find it here and only turn it.
    if (!_placer->ConstructingBuildingEntity()) {
        _placer->InstantiateConstructingBuilding(prefab);
    }
    BuildingEntity* ghost = _placer->ConstructingBuildingEntity();
    if (!ghost || !ghost->Builder()) {
        return nullptr;
    }
    if (!GameAccess::Is2D()) {
        ghost->buildYRotation = Turned(ghost->buildYRotation);
    }
    return ghost;
}

float BaseBuildAimController::Turned(float yaw) const {
    if (!_rotation.buildRotationSnap) {
        return yaw + TurnInput(&GameInput::GetButton) * Engine::Time::DeltaTime() * _rotation.buildRotateSpeed;
    }
    // Rounding happens in frames without a press too, so a yaw of 50 with an angle of 45 settles
    // at 45, and a press to the right then gives 90.
    return Snapped(yaw + TurnInput(&GameInput::GetButtonDown) * _rotation.buildRotateAngle, _rotation.buildRotateAngle);
}

float BaseBuildAimController::Snapped(float value, float step) {
    return step == 0.0f ? value : Math::Round(value / step) * step;
}

void BaseBuildAimController::ClearSurface(BuildingEntity& ghost) {
    ghost.buildingArea = nullptr;
    ghost.hitSurface = false;
    ghost.hitSurfaceNormal = Math::kDown;
}

bool BaseBuildAimController::TakeSurface(BuildingEntity& ghost, const Engine::RaycastHit& hit) {
    auto* area = hit.node->FindComponent<BuildingArea>();
    const bool isFittingArea = area && ghost.FitsBuildingType(area->buildingType);
    // An area that does not fit is refused when it belongs to a building; elsewhere it counts as
    // plain ground, with no area recorded.
    if (!isFittingArea && hit.node->FindInParents<BuildingEntity>()) {
        return false;
    }
    ghost.buildingArea = isFittingArea ? area : nullptr;
    ghost.hitSurface = true;
    ghost.hitSurfaceNormal = hit.normal;
    return true;
}

} // namespace Fenwyr
