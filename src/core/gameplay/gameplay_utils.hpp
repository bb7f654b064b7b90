#pragma once

#include "core/movement_state.hpp"
#include "engine/base/math/geometry.hpp"

namespace Fenwyr {
namespace Engine {
class Camera;
class Node;
} // namespace Engine

class Ladder;

/// The geometry that moving, aiming and targeting share.
namespace GameplayUtils {

/// What the cursor points at in a 3D game. Otherwise, and on a miss, the point at the depth `cursorPosition.z`.
Vector3 CursorWorldPosition(const Engine::Camera& camera, int layerMask, const Vector3& cursorPosition,
                            float distance = 100.0f);
/// The same among the layers that can be targeted.
Vector3 CursorWorldPosition(const Engine::Camera& camera, const Vector3& cursorPosition, float distance = 100.0f);

/// Pulls a position in to at most `distance` from the centre.
Vector3 ClampPosition(const Vector3& centerPosition, const Vector3& validatingPosition, float distance);
/// The same in the ground plane, at the centre's height.
Vector3 ClampPositionXZ(const Vector3& centerPosition, const Vector3& validatingPosition, float distance);

/// Turns stick axes into a move along the ground as the camera sees it, at most 1 long; in a 2D game, the axes.
Vector3 GetDirectionByAxes(const Engine::Node& cameraTransform, float xAxis, float yAxis);
/// No direction counts as down.
DirectionType2D GetDirectionTypeByVector2(const Vector2& direction);
/// One of eight directions, relative to where the entity faces.
MovementState GetMovementStateByDirection(const Vector3& moveDirection, const Vector3& entityForward);
/// `Up` when moving against the ladder, else `Down`.
MovementState GetMovementStateByDirection(const Vector3& moveDirection, const Ladder& ladder);
/// One of four directions.
MovementState GetStraightlyMovementStateByDirection(const Vector3& moveDirection, const Vector3& entityForward);

/// The world bounds of the node's collider, relative to the node's position; empty without one.
Bounds MakeLocalBoundsByCollider(const Engine::Node& transform);
/// Between each one's point that is nearest to the other's centre.
float BoundsDistance(const Bounds& a, const Bounds& b);
float BoundsDistance(const Bounds& bounds, const Vector3& point);

/// Degrees from the X axis towards the Y axis.
float GetPitchByDirection(const Vector3& direction);
float GetPitchBetween(const Vector3& origin, const Vector3& target);

} // namespace GameplayUtils
} // namespace Fenwyr
