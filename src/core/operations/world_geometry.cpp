/*
 * Turns cursor, input axes and colliders into world positions, directions and bounds, choosing the
 * 2D or 3D way by the running game instance.
 */
#include "core/gameplay/gameplay_utils.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_access.hpp"
#include "world/movement/ladders/ladder.hpp"

#include <cmath>

namespace Fenwyr::GameplayUtils {
namespace {

// Without a game instance the answer is false, so callers take the 3D way.
bool Is2D() {
    const GameInstance* game = GameInstance::Singleton();
    return game && game->Is2D();
}

} // namespace

Vector3 CursorWorldPosition(const Engine::Camera& camera, int layerMask, const Vector3& cursorPosition,
                            float distance) {
    if (!Is2D()) {
        const Ray ray = camera.ScreenPointToRay(Math::XY(cursorPosition));
        if (const std::optional<Engine::RaycastHit> hit = Engine::Physics::Raycast(ray, distance, layerMask)) {
            return hit->point;
        }
    }
    // Reached in 2D, and in 3D when the ray hits nothing within `distance`.
    return camera.ScreenToWorldPoint(cursorPosition);
}

Vector3 CursorWorldPosition(const Engine::Camera& camera, const Vector3& cursorPosition, float distance) {
    return CursorWorldPosition(camera, GameAccess::Settings().GetTargetLayerMask(), cursorPosition, distance);
}

Vector3 GetDirectionByAxes(const Engine::Node& cameraTransform, float xAxis, float yAxis) {
    if (Is2D()) {
        // Not clamped, so axes of 1 and 1 give a length of about 1.41.
        return {xAxis, yAxis, 0.0f};
    }
    const Vector3 forward = Math::Normalized(Math::Flattened(cameraTransform.Forward()));
    const Vector3 right = Math::Normalized(Math::Flattened(cameraTransform.Right()));
    // Flattening and normalizing first keeps the camera's tilt from slowing movement. The clamp
    // cuts a full diagonal to length 1 but leaves a half-pushed stick at 0.5.
    return Math::ClampLength(forward * yAxis + right * xAxis, 1.0f);
}

MovementState GetMovementStateByDirection(const Vector3& moveDirection, const Ladder& ladder) {
    const float angle = Math::SignedAngle(moveDirection, ladder.ForwardWithYAngleOffsets(), ladder.Up());
    // Moving against the ladder's forward, at 180 degrees, means up; exactly 90 still means down.
    return std::abs(angle) > 90.0f ? MovementState::Up : MovementState::Down;
}

Bounds MakeLocalBoundsByCollider(const Engine::Node& transform) {
    const Engine::Collider* collider = transform.FindComponent<Engine::Collider3D>();
    if (Is2D()) {
        collider = transform.FindComponent<Engine::Collider2D>();
    }
    if (!collider) {
        return {};
    }
    const Bounds bounds = collider->GetBounds();
    // Removes the node's position, but not its rotation or scale.
    return {bounds.center - transform.Position(), bounds.extents};
}

} // namespace Fenwyr::GameplayUtils
