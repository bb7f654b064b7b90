/*
 * Moves the ghost to the spot that the current input device points at. Each frame turns the ghost,
 * casts one ray chosen by the kind of input, and walks through the hits until one is taken as a
 * surface. The hits travel from the cast to that walk inside the shared physics object, so Init
 * must have created it and the cast must come first. Positions are put on the grid before they
 * reach the ghost.
 */
#include "world/buildings/placement/default_build_aim_controller.hpp"

#include "core/gameplay/gameplay_utils.hpp"
#include "core/physics/physic_utils.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_access.hpp"
#include "world/buildings/building_entity.hpp"

namespace Fenwyr {
namespace {

constexpr int kMaxHits = 128;
constexpr float kMouseReach = 1000.0f;
constexpr auto kWithTriggers = IPhysicFunctions::Triggers::Collide;

} // namespace

void DefaultBuildAimController::Describe(Engine::Fields& fields) {
    BaseBuildAimController::Describe(fields);
    fields.Add("consoleDistanceRate", consoleDistanceRate);
}

void DefaultBuildAimController::Init() {
    BaseBuildAimController::Init();
    // The physics functions must match the game's dimension, and they hold the hits between the
    // cast and the search.
    _physics = IPhysicFunctions::Create(GameAccess::Settings().dimensionType, kMaxHits);
}

void DefaultBuildAimController::SetData(const BuildGridSettings& grid, const BuildRotationSettings& rotation) {
    _grid = grid;
    _rotation = rotation;
}

AimPosition DefaultBuildAimController::UpdateAimControls(const Vector2& aimAxes, BuildingEntity& prefab) {
    BuildingEntity* ghost = PrepareGhost(prefab);
    if (!ghost) {
        return {};
    }
    ghost->SetRotation({0.0f, ghost->buildYRotation, 0.0f});
    // With no camera, or while a screen takes the input, the ghost stays where it was and keeps
    // its last surface.
    if (const Engine::Camera* camera = _placer->GameplayCamera(); camera && !_placer->IsBlockedByScreen()) {
        CastAtAim(*ghost, *camera, aimAxes);
        LoopSetBuildingArea(*ghost);
    }
    return AimPosition::CreatePosition(ghost->Position());
}

void DefaultBuildAimController::CastAtAim(const BuildingEntity& ghost, const Engine::Camera& camera,
                                          const Vector2& aimAxes) {
    const int layerMask = GameAccess::Settings().GetBuildLayerMask();
    const Engine::Node& builder = ghost.Builder()->GetNode();
    const auto castDownAt = [&](const Vector3& direction, float distance) {
        // In 3D the ray starts one unit above the builder's height, so that ground level with the
        // builder lies below the start.
        const Vector3 lift = GameAccess::Is2D() ? Math::kZero : Math::kUp;
        const Vector3 target = builder.Position() + direction * distance + lift;
        _physics->RaycastDown(target, layerMask, BUILDING_CONSTRUCTING_GROUND_FINDING_DISTANCE, kWithTriggers);
    };

    if (GameInstance::UseMobileInput()) {
        castDownAt(GameplayUtils::GetDirectionByAxes(camera.GetNode(), aimAxes.x, aimAxes.y), ghost.buildDistance);
    } else if (GameInstance::UseConsoleInput()) {
        // At a build distance of 4 and the default rate of 0.75, the ray goes down 3 units in
        // front of the builder.
        castDownAt(builder.Forward(), ghost.buildDistance * consoleDistanceRate);
    } else {
        Vector3 start;
        _physics->RaycastPickObjects(camera, Engine::Input::PointerPosition(), layerMask, kMouseReach, start,
                                     kWithTriggers);
    }
}

void DefaultBuildAimController::LoopSetBuildingArea(BuildingEntity& ghost) const {
    // Cleared first, so that a frame without a usable hit does not keep the surface of an earlier
    // one.
    ClearSurface(ghost);
    for (const Engine::RaycastHit& hit : _physics->Hits()) {
        // The ghost's own colliders can be under the pointer too, and it must not be placed on
        // itself.
        if (hit.node->IsChildOf(ghost.GetNode())) {
            continue;
        }
        Vector3 point = hit.point;
        if (!GameAccess::Is2D()) {
            // A building stands on top of what was hit, not on its side.
            const Ray down = PhysicUtils::RayDownThrough(point, BUILDING_CONSTRUCTING_GROUND_FINDING_DISTANCE);
            const auto top = hit.collider->Raycast(down, BUILDING_CONSTRUCTING_GROUND_FINDING_DISTANCE);
            // The vertical line can miss a collider that the aim ray touched; the next hit is
            // tried then.
            if (!top) {
                continue;
            }
            point = top->point;
        }
        // The ghost moves before the surface is judged. If all the hits are refused, it stays at
        // the last point tried, with hitSurface false.
        ghost.SetPosition(GetBuildingPlacePosition(point));
        if (TakeSurface(ghost, hit)) {
            return;
        }
    }
}

Vector3 DefaultBuildAimController::GetBuildingPlacePosition(const Vector3& position) const {
    if (!_grid.buildGridSnap) {
        return position;
    }
    const float size = _grid.buildGridSize;
    // With a size of 4, an x of 7 gives 7 / 4 = 1.75, rounded to 2, so 8. In 3D the height is left
    // alone so that the ghost stays on the ground; in 2D the depth becomes 0.
    const Vector3 snapped = GameAccess::Is2D()
                                ? Vector3(Snapped(position.x, size), Snapped(position.y, size), 0.0f)
                                : Vector3(Snapped(position.x, size), position.y, Snapped(position.z, size));
    // Added after rounding, the offsets shift the whole grid; added before, they would mostly be
    // rounded away.
    return snapped + _grid.buildGridOffsets;
}

} // namespace Fenwyr
