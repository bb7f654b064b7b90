/*
 * Places the ghost along the ray through the middle of the view, limited to the build distance.
 * UpdateCameraLookData stores the ray and the camera's direction, and UpdateAimControls works from
 * those stored values, so it needs them refreshed beforehand. It searches along the view first and
 * then straight down, and finally sets the ghost's pose unless a snapping area has been found.
 */
#include "world/buildings/placement/shooter_build_aim_controller.hpp"

#include "core/gameplay/gameplay_utils.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "world/buildings/building_entity.hpp"
#include "world/buildings/placement/building_area.hpp"

namespace Fenwyr {
namespace {

constexpr std::size_t kMaxHits = 100;
/// How far below the aim the ground is looked for when the view meets nothing.
constexpr float kFallbackDepth = 8.0f;
// More than 90, so spots a little behind the character's side still count: 100 degrees passes, 120
// does not.
constexpr float kMaxFrontAngle = 115.0f;

} // namespace

void ShooterBuildAimController::UpdateCameraLookData(const Ray& centerRay, float centerOriginToCharacterDistance,
                                                     const Vector3& cameraForward, const Vector3& /*cameraRight*/) {
    _centerRay = centerRay;
    _centerOriginToCharacterDistance = centerOriginToCharacterDistance;
    _cameraForward = cameraForward;
}

AimPosition ShooterBuildAimController::UpdateAimControls(const Vector2& /*aimAxes*/, BuildingEntity& prefab) {
    BuildingEntity* ghost = PrepareGhost(prefab);
    if (!ghost) {
        return {};
    }
    const float reach = ghost->buildDistance - BuildingEntity::BUILD_DISTANCE_BUFFER;
    // The ray begins at the camera's side of the character, so that distance is added to the
    // reach: 3 to the character and a reach of 4 give the point 7 along the ray. The clamp then
    // limits the target around the builder.
    const Vector3 farthest = _centerRay.PointAt(_centerOriginToCharacterDistance + reach);
    Vector3 aimTarget = GameplayUtils::ClampPosition(ghost->Builder()->Position(), farthest, reach);

    const Vector3 view = aimTarget - _centerRay.origin;
    if (!FindConstructingBuildingArea(*ghost, Ray(_centerRay.origin, view), Math::Length(view), aimTarget)) {
        // The first search may have moved aimTarget to a hit it refused, and the search downwards
        // starts from there. If it finds nothing either, the ghost has no surface but still
        // follows the aim.
        FindConstructingBuildingArea(*ghost, Ray(aimTarget, Math::kDown), kFallbackDepth, aimTarget);
    }

    // A snapping area places the ghost itself.
    if (!ghost->buildingArea || !ghost->buildingArea->snapBuildingObject) {
        const Engine::Camera* camera = _placer->GameplayCamera();
        const Vector3 eye = camera ? camera->GetNode().Position() : _centerRay.origin;
        // Flattening drops the height difference, so the ghost stays upright when the camera looks
        // down. The player's own turn is added to the direction away from the eye.
        const Quaternion away = Math::LookRotation(Math::Normalized(Math::Flattened(aimTarget - eye)));
        ghost->GetNode().SetPositionAndRotation(aimTarget, away * Math::FromEuler(0.0f, ghost->buildYRotation, 0.0f));
    }
    return AimPosition::CreatePosition(ghost->Position());
}

bool ShooterBuildAimController::FindConstructingBuildingArea(BuildingEntity& ghost, const Ray& ray, float distance,
                                                             Vector3& aimTarget) const {
    ClearSurface(ghost);
    std::array<Engine::RaycastHit, kMaxHits> hits;
    const int count = Engine::Physics::RaycastAll(ray, distance, hits, GameInstance::Singleton()->GetBuildLayerMask());
    for (const Engine::RaycastHit& hit : std::span(hits).first(count)) {
        if (hit.node->IsChildOf(ghost.GetNode())) {
            continue;
        }
        // Set before the tests, so a refused hit moves the target as well.
        aimTarget = hit.point;
        // A trigger is no ground to stand on unless it marks a build area.
        const bool isSurface = !hit.collider->IsTrigger() || hit.node->FindComponent<BuildingArea>();
        if (isSurface && IsInFront(ghost.Builder()->Position(), hit.point) && TakeSurface(ghost, hit)) {
            return true;
        }
    }
    return false;
}

bool ShooterBuildAimController::IsInFront(const Vector3& characterPosition, const Vector3& position) const {
    return Math::Angle(_cameraForward, position - characterPosition) < kMaxFrontAngle;
}

} // namespace Fenwyr
