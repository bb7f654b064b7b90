/*
 * Gathers what steers a 3D mover: keys, clicked points, ground contacts and the animator's root
 * motion. Keys and paths compete through `_navPaths`: a key direction empties it, a clicked point
 * fills it with corners, and a simulated key step makes it a single position, with
 * `_simulatingKeyMovement` telling the last two apart. EntityAwake must run first, since it finds
 * the ladder component and the animator and connects the callbacks for root motion and water.
 */
#include "world/movement/movers/built_in_entity_movement_3d.hpp"

#include "core/physics/physic_utils.hpp"
#include "engine/animation/animator.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/physics/trigger_sensor.hpp"
#include "entities/base/base_game_entity.hpp"
#include "game/game_instance.hpp"
#include "world/movement/ladders/character_ladder_component.hpp"
#include "world/movement/portal_detours.hpp"

#include <array>

namespace Fenwyr {
namespace {

/// How far from the navigation mesh a destination may lie.
constexpr float kDestinationRange = 5.0f;

} // namespace

void BuiltInEntityMovementFunctions3D::Describe(Engine::Fields& fields) {
    BaseEntityMovement3D::Describe(fields);
    fields.Add("stoppingDistance", stoppingDistance);
    fields.Add("jumpHeight", jumpHeight);
    fields.Add("applyJumpForceMode", applyJumpForceMode);
    fields.Add("applyJumpForceFixedDuration", applyJumpForceFixedDuration);
    fields.Add("backwardMoveSpeedRate", backwardMoveSpeedRate);
    fields.Add("gravity", gravity);
    fields.Add("maxFallVelocity", maxFallVelocity);
    fields.Add("stickGroundForce", stickGroundForce);
    fields.Add("airborneDelay", airborneDelay);
    fields.Add("doNotChangeVelocityWhileAirborne", doNotChangeVelocityWhileAirborne);
    fields.Add("landedPauseMovementDuration", landedPauseMovementDuration);
    fields.Add("beforeCrawlingPauseMovementDuration", beforeCrawlingPauseMovementDuration);
    fields.Add("afterCrawlingPauseMovementDuration", afterCrawlingPauseMovementDuration);
    fields.Add("underWaterThreshold", underWaterThreshold);
    fields.Add("autoSwimToSurface", autoSwimToSurface);
    fields.Add("alwaysUseRootMotion", alwaysUseRootMotion);
    fields.Add("useRootMotionForMovement", useRootMotionForMovement);
    fields.Add("useRootMotionForAirMovement", useRootMotionForAirMovement);
    fields.Add("useRootMotionForJump", useRootMotionForJump);
    fields.Add("useRootMotionForFall", useRootMotionForFall);
    fields.Add("useRootMotionUnderWater", useRootMotionUnderWater);
    fields.Add("useRootMotionClimbing", useRootMotionClimbing);
}

void BuiltInEntityMovementFunctions3D::EntityAwake() {
    BaseEntityMovement3D::EntityAwake();
    _ladderComponent = FindComponent<CharacterLadderComponent>();
    _animator = FindComponent<Engine::Animator>();
    // OnAnimatorMove uses `_animator` unchecked, which holds because it is connected only when
    // there is one.
    if (_animator) {
        _animator->onRootMotion.Add(this, &BuiltInEntityMovementFunctions3D::OnAnimatorMove);
    }
    // The sensor takes a mask of layers, not a layer's number: layer 4, for instance, would be 1
    // << 4 = 16.
    Engine::TriggerSensor& sensor = Engine::TriggerSensor::AddTo(GetNode(), 1 << Engine::Layers::kWater);
    sensor.onStay.Add(this, &BuiltInEntityMovementFunctions3D::OnWaterTouched);
    sensor.onExit.Add(this, &BuiltInEntityMovementFunctions3D::OnWaterLeft);
}

void BuiltInEntityMovementFunctions3D::OnSetup() {
    BaseEntityMovement3D::OnSetup();
    StartAfresh();
}

void BuiltInEntityMovementFunctions3D::ComponentOnEnable() {
    BaseEntityMovement3D::ComponentOnEnable();
    StartAfresh();
}

// Runs on setup and on every enabling, so that no platform contact or jump countdown from before
// carries over. The current frame is recorded as that of a teleport.
void BuiltInEntityMovementFunctions3D::StartAfresh() {
    _momentum = {};
    _applyJumpForceCountDown.reset();
    _lastTeleportFrame = Engine::Time::FrameNumber();
}

void BuiltInEntityMovementFunctions3D::KeyMovement(const Vector3& moveDirection, MovementState movementState) {
    if (!TakesInput()) {
        return;
    }
    _inputDirection = moveDirection;
    // Event flags are taken out of the held state; jump and dash are kept as requests below
    // instead.
    _tempMovementState = movementState & ~kEventFlags;
    // Without a direction the path stays, or an idle keyboard would cancel a walk to a clicked
    // point.
    if (moveDirection != Math::kZero) {
        _navPaths.clear();
    }
    // Jumps and dashes asked for in the air are dropped, not saved for the landing. On the ground
    // `|=` keeps a request standing when a later call comes without the flag, and a jump already
    // counting down blocks another.
    if (_now.isGrounded) {
        _isJumpRequested |= !_applyJumpForceCountDown && HasFlag(movementState, MovementState::IsJump);
        _isDashRequested |= HasFlag(movementState, MovementState::IsDash);
    }
}

void BuiltInEntityMovementFunctions3D::PointClickMovement(const Vector3& position) {
    if (TakesInput()) {
        SetMovePaths(position);
    }
}

void BuiltInEntityMovementFunctions3D::SetExtraMovementState(ExtraMovementState extraMovementState) {
    // A requested jump holds the extra state as it is, so a change asked for in the meantime is
    // ignored.
    if (!_isJumpRequested) {
        BaseEntityMovement3D::SetExtraMovementState(extraMovementState);
    }
}

void BuiltInEntityMovementFunctions3D::SetLookRotation(const Quaternion& rotation) {
    const Ladder* ladder = _ladderComponent ? _ladderComponent->ClimbingLadder() : nullptr;
    // On a ladder the requested rotation is overruled. The ladder's forward points from the rungs
    // to the climber, so its negative makes the climber face the rungs.
    BaseEntityMovement3D::SetLookRotation(ladder ? Math::LookRotation(-ladder->ForwardWithYAngleOffsets()) : rotation);
}

std::optional<Vector3> BuiltInEntityMovementFunctions3D::FindGroundedPosition(const Vector3& fromPosition,
                                                                              float findDistance) const {
    std::array<Engine::RaycastHit, 4> hits;
    const int layerMask = BaseGameEntity::CurrentGameInstance().GetGameEntityGroundDetectionLayerMask();
    return PhysicUtils::FindGroundedPosition(fromPosition, hits, findDistance, layerMask, &GetNode());
}

void BuiltInEntityMovementFunctions3D::DropPath() {
    _navPaths.clear();
    RestartSpeedRamp();
}

void BuiltInEntityMovementFunctions3D::SetMovePaths(const Vector3& position) {
    // Shared by all entities, so that finding a path allocates nothing.
    static Engine::NavMeshPath s_path;
    const std::optional<Vector3> destination = Engine::NavMesh::SamplePosition(position, kDestinationRange);
    // If no mesh lies within range or no path is found, the entity keeps the path it had.
    if (destination && Engine::NavMesh::CalculatePath(GetNode().Position(), *destination, Engine::kAllAreas, s_path)) {
        // The first corner is where the entity already stands, so corners A, B, C leave B and C to
        // walk. They are copied because the next search by any entity overwrites `s_path`.
        _navPaths.assign(s_path.corners.begin() + 1, s_path.corners.end());
        _simulatingKeyMovement = false;
        // A walk to a point is no way to choose a portal that sends on whoever walks in, unless it ends there.
        if (IsSentOnByPortals(Entity())) {
            const Vector3 size = GetMovementBounds().Size();
            // The clearance is half the wider side of the box: 0.6 by 1.0 gives 0.5. It is applied
            // to `_navPaths` itself, so it has to follow the assignment above.
            KeepWalkClearOfPortals(GetNode().Position(), std::max(size.x, size.z) * 0.5f, _navPaths);
        }
    }
}

void BuiltInEntityMovementFunctions3D::SimulateKeyMovement(const Vector3& position) {
    // Replaces the whole path, so positions that arrive faster than they are reached do not queue
    // up.
    _navPaths.assign(1, position);
    _simulatingKeyMovement = true;
}

void BuiltInEntityMovementFunctions3D::OnControllerColliderHit(const Vector3& hitPoint, Engine::Node& hitNode) {
    if (!_now.isGrounded) {
        return;
    }
    // A contact no higher than the node's position counts as something to stand on. One higher up,
    // such as a wall, clears the platform.
    _momentum.groundedTransform = hitPoint.y <= GetNode().Position().y ? &hitNode : nullptr;
    _momentum.previousPlatformPosition = hitNode.Position();
}

// Tells whether any root motion setting is on at all; IsSteeredByRootMotion decides for a single
// step.
bool BuiltInEntityMovementFunctions3D::UseRootMotion() const {
    return alwaysUseRootMotion || useRootMotionForMovement || useRootMotionForAirMovement || useRootMotionForJump ||
           useRootMotionForFall || useRootMotionUnderWater || useRootMotionClimbing;
}

bool BuiltInEntityMovementFunctions3D::IsSteeredByRootMotion(const Step& step) const {
    // In the air the air setting takes the place of the ground setting, while the underwater
    // setting comes on top of either.
    return step.usesRootMotion || (_now.isAirborne ? useRootMotionForAirMovement : useRootMotionForMovement) ||
           (_now.isUnderWater && useRootMotionUnderWater);
}

void BuiltInEntityMovementFunctions3D::OnAnimatorMove() {
    const bool isGrounded = HasFlag(_movementState, MovementState::IsGrounded);
    const bool isUnderWater = HasFlag(_movementState, MovementState::IsUnderWater);
    const bool isClimbing = HasFlag(_movementState, MovementState::IsClimbing);
    // Ground and air exclude each other, but water and climbing add to them: a climber off the
    // ground and under water gets root motion if the air, underwater or climbing setting is on. If
    // nothing here applies, the animation's own displacement is not applied.
    if (alwaysUseRootMotion || Entity().ShouldUseRootMotion() ||
        (isGrounded ? useRootMotionForMovement : useRootMotionForAirMovement) ||
        (isUnderWater && useRootMotionUnderWater) || (isClimbing && useRootMotionClimbing)) {
        _animator->ApplyRootMotion();
    }
}

} // namespace Fenwyr
