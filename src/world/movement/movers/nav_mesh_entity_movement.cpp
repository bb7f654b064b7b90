/*
 * Drives a navigation agent from keys, clicked points, forces and network reports. A key direction
 * and a path exclude each other: SetMovePaths clears the direction, and a direction that is not
 * zero halts the agent. EntityUpdate refreshes the speed, applies forces and then either steers
 * and records the move, where this peer may predict, or shows a state that was reported to it. The
 * network methods use the same helpers for paths and warps. EntityAwake has to run first, as
 * nearly all methods use the agent without a check.
 */
#include "world/movement/movers/nav_mesh_entity_movement.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "entities/base/base_game_entity.hpp"
#include "world/movement/movement_claim.hpp"

namespace Fenwyr {
namespace {

/// The agent's least speed that counts as moving.
constexpr float kLeastMovingSpeed = 0.01f;

} // namespace

void NavMeshEntityMovement::Describe(Engine::Fields& fields) {
    BaseEntityMovement3D::Describe(fields);
    fields.Add("obstacleAvoidanceWhileMoving", obstacleAvoidanceWhileMoving);
    fields.Add("obstacleAvoidanceWhileStationary", obstacleAvoidanceWhileStationary);
}

void NavMeshEntityMovement::EntityAwake() {
    BaseEntityMovement3D::EntityAwake();
    _agent = &GetNode().GetOrAddComponent<Engine::NavMeshAgent>();
    // The agent starts halted and without a path, so IsFollowingPath is false until SetMovePaths
    // is called.
    DropPath();
}

void NavMeshEntityMovement::ComponentOnEnable() {
    BaseEntityMovement3D::ComponentOnEnable();
    _agent->SetEnabled(true);
}

void NavMeshEntityMovement::ComponentOnDisable() {
    _agent->SetEnabled(false);
}

void NavMeshEntityMovement::KeyMovement(const Vector3& moveDirection, MovementState movementState) {
    if (!TakesInput()) {
        return;
    }
    _inputDirection = moveDirection;
    // A zero direction leaves a clicked walk alone, so letting go of the keys does not cancel it.
    if (moveDirection != Math::kZero) {
        HaltAgent();
    }
    // Added with OR, so a later call without the flag does not erase a dash that is still waiting.
    _isDashRequested |= HasFlag(movementState, MovementState::IsDash);
}

void NavMeshEntityMovement::PointClickMovement(const Vector3& position) {
    if (CanPredictMovement()) {
        SetMovePaths(position);
    }
}

std::optional<Vector3> NavMeshEntityMovement::FindGroundedPosition(const Vector3& fromPosition,
                                                                   float findDistance) const {
    return Engine::NavMesh::SamplePosition(fromPosition, findDistance);
}

Bounds NavMeshEntityMovement::GetMovementBounds() const {
    const Vector3 scale = GetNode().WorldScale();
    // Height follows the vertical scale and radius the larger horizontal one. With scale (1, 2,
    // 3), height 2, radius 0.5 and no base offset, the half height is 2, the radius 1.5 and the
    // centre 2 above the node.
    const float halfHeight = scale.y * _agent->height * 0.5f;
    const float radius = std::max(scale.x, scale.z) * _agent->radius;
    return {GetNode().Position() + Math::kUp * (scale.y * _agent->baseOffset + halfHeight),
            {radius, halfHeight, radius}};
}

float NavMeshEntityMovement::CurrentMoveSpeed() const {
    if (_agent->isStopped) {
        return 0.0f;
    }
    // An agent that is not walking may still hold the speed of an earlier walk, because
    // EntityUpdate refreshes it only while it is used. The entity is asked instead.
    return UsesSpeed() ? _agent->speed : AllowedMoveSpeed();
}

float NavMeshEntityMovement::AllowedMoveSpeed() const {
    return Entity().CanMove() ? Entity().GetMoveSpeed() : 0.0f;
}

void NavMeshEntityMovement::SetMovePaths(const Vector3& position) {
    // A refused call changes nothing: a path or key direction from before stays.
    if (!Entity().CanMove()) {
        return;
    }
    _inputDirection = Math::kZero;
    _agent->speed = Entity().GetMoveSpeed();
    // HaltAgent leaves this flag set, and with it a new destination would neither be walked to nor
    // count as a followed path.
    _agent->isStopped = false;
    _agent->SetDestination(position);
}

void NavMeshEntityMovement::HaltAgent() {
    _agent->isStopped = true;
    // Stopping alone would keep the old path, which would count again as soon as the flag is
    // cleared.
    _agent->ResetPath();
}

void NavMeshEntityMovement::DropPath() {
    _inputDirection = Math::kZero;
    HaltAgent();
}

void NavMeshEntityMovement::EntityUpdate() {
    const float deltaTime = Engine::Time::DeltaTime();
    // Only a walking agent reads its speed, so one that stands, as half of a crowd does, asks the entity nothing. A
    // walk that starts later in the frame takes its speed then.
    if (UsesSpeed()) {
        // An entity that may not move gets speed zero but keeps its path, so it walks on once it
        // may move again.
        _agent->speed = AllowedMoveSpeed();
    }
    const ForceEffect forces = UpdateForces([this] { return GetNode().Forward(); }, deltaTime);
    ApplyForces(forces, deltaTime);
    if (CanPredictMovement()) {
        Steer(!forces.replacement, deltaTime);
    } else {
        ShowFollowedState();
    }
    // Added after the branches, since both assign the movement state afresh and would wipe the
    // flag.
    if (forces.IsDash()) {
        _movementState |= MovementState::IsDash;
    }
    UpdateRotation(deltaTime);
    EndFrame();
}

void NavMeshEntityMovement::PrefetchEntityUpdate() const {
    PrefetchStepState();
    PrefetchTurn();
    __builtin_prefetch(&obstacleAvoidanceWhileStationary);
    __builtin_prefetch(&_agent);
    // The pointer is null until EntityAwake has run.
    if (const Engine::NavMeshAgent* agent = _agent) {
        agent->PrefetchState();
    }
}

void NavMeshEntityMovement::ApplyForces(const ForceEffect& forces, float deltaTime) {
    // A replacement takes the place of the entity's own walk. Its path is dropped, so the entity
    // does not head back to it afterwards, and EntityUpdate tells Steer to add no step. A velocity
    // of 10 in a frame of 0.02 s moves it by 0.2.
    if (forces.replacement) {
        TurnTowards(forces.replacement->direction);
        HaltAgent();
        _agent->Move(forces.replacement->Velocity() * deltaTime);
    }
    // Other pushes come on top of a walk or a replacement and leave the path as it is.
    if (forces.motion != Math::kZero) {
        _agent->Move(forces.motion * deltaTime);
    }
}

void NavMeshEntityMovement::Steer(bool isSteeringFree, float deltaTime) {
    _agent->obstacleAvoidanceType = IsStationary() ? obstacleAvoidanceWhileStationary : obstacleAvoidanceWhileMoving;
    // The speed is current here, since EntityUpdate refreshes it whenever there is a direction. At
    // speed zero the keys count as released, so an entity that may not move does not show itself
    // walking.
    const bool hasKeys = _inputDirection != Math::kZero && _agent->speed > 0.0f;
    _movementState = MovementState::IsGrounded;
    if (isSteeringFree && (hasKeys || IsAgentMoving())) {
        if (hasKeys) {
            _agent->Move(_inputDirection * (_agent->speed * deltaTime));
        }
        _movementState |= MovementState::Forward;
        FaceMove(hasKeys ? _inputDirection : _agent->Velocity());
    }
    _extraMovementState = ValidateExtraMovementState(Entity(), _movementState, _tempExtraMovementState);

    EntityMovementInput* input = PendingInput();
    if (!input) {
        return;
    }
    input->movementState = _movementState;
    if (hasKeys || IsFollowingPath()) {
        // Keys report the position already reached by the Move above. A path reports its
        // destination, so that the receiver can walk there with its own agent.
        RecordMove(_movementState, hasKeys ? GetNode().Position() : _agent->Destination(), hasKeys);
    }
}

void NavMeshEntityMovement::ShowFollowedState() {
    // Avoidance could steer a follower away from the positions that it is told.
    _agent->obstacleAvoidanceType = Engine::ObstacleAvoidanceType::None;
    if (IsServer()) {
        // A server passes on what the owner has reported, whether or not its own agent is walking.
        _movementState = _tempMovementState | MovementState::IsGrounded;
    } else if (IsAgentMoving()) {
        _movementState = _acceptedMovementStateBeforeStopped;
        _extraMovementState = _acceptedExtraMovementStateBeforeStopped;
    } else {
        _movementState = MovementState::IsGrounded;
        _extraMovementState = ExtraMovementState::None;
    }
}

bool NavMeshEntityMovement::IsAgentMoving() const {
    return Math::Length(_agent->Velocity()) > kLeastMovingSpeed;
}

bool NavMeshEntityMovement::IsStationary() const {
    // An agent within its stopping distance counts as stationary even while it still holds a path.
    return !IsFollowingPath() || _agent->RemainingDistance() <= _agent->stoppingDistance;
}

void NavMeshEntityMovement::OnTeleport(const Vector3& position, float yAngle, bool stillMoveAfterTeleport) {
    // Where a follower was heading is only the place that the entity has just left.
    const bool walksOn = stillMoveAfterTeleport && IsFollowingPath() && CanPredictMovement();
    // Read before DropPath, because resetting the path gives up the destination.
    const Vector3 destination = _agent->Destination();
    DropPath();
    _agent->Warp(position);
    // Asked for after the warp, so that the new path starts from the new place.
    if (walksOn) {
        SetMovePaths(destination);
    }
    TurnAtOnce(yAngle);
}

void NavMeshEntityMovement::FollowServerState(const MovementSnapshot& state, float seconds) {
    // A large gap is closed at once on every client. Smaller ones are left alone on the owner's
    // client, whose own prediction goes on, and walked off on the others.
    if (ShouldSnapTo(state.position)) {
        _agent->Warp(state.position);
        TurnAtOnce(state.yAngle);
    } else if (!IsOwnerClient()) {
        FollowOwner(state, seconds);
    }
    // A report of standing does not overwrite these, as the agent may still have some way to go.
    // Event flags are taken off because the state is shown over many frames and would repeat them.
    if (HasDirectionMovement(state.movementState)) {
        _acceptedMovementStateBeforeStopped = state.movementState & ~kEventFlags;
        _acceptedExtraMovementStateBeforeStopped = state.extraMovementState;
    }
}

void NavMeshEntityMovement::FollowOwner(const MovementSnapshot& report, float seconds) {
    // A smaller gap starts no new path, but the turn below is followed all the same.
    if (Math::Distance(report.position, GetNode().Position()) > MIN_DISTANCE_TO_SIMULATE_MOVEMENT) {
        SetMovePaths(report.position);
    }
    RemoteTurnSimulation(report.yAngle, seconds);
}

void NavMeshEntityMovement::CheckOwnerMove(const MovementSnapshot& report, float seconds) {
    const Vector3 position = GetNode().Position();
    // Height is left out, so a climb does not count as extra distance: 3 forward and 1 up is a
    // claim of 3.
    const Vector3 offset = Math::Flattened(report.position - position);
    const float speed = Entity().GetMoveSpeed(report.movementState, report.extraMovementState) + PushSpeed(report);
    const MovementClaim claim(Math::Length(offset), speed, seconds);
    // The leftover of the last accepted claim is weighed in here, and a refusal clears it. A
    // refused owner is moved from the server's position towards the reported one, but only as far
    // as the claim grants: with 2 claimed and 1.5 granted, it ends 1.5 along the way.
    if (claim.IsAcceptable(_lastServerValidateHorDistDiff)) {
        _lastServerValidateHorDistDiff = claim.Leftover();
        _agent->Warp(report.position);
        TurnAtOnce(report.yAngle);
    } else {
        _lastServerValidateHorDistDiff = 0.0f;
        Teleport(position + Math::Normalized(offset) * claim.Granted(), Math::AngleAxis(report.yAngle, Math::kUp),
                 true);
    }
}

void NavMeshEntityMovement::FollowInput(const MovementInputMessage& message, float seconds) {
    // Only what the message marks as changed is acted on, so a message with just a turn leaves the
    // current walk alone.
    if (message.Has(EntityMovementInputState::PositionChanged)) {
        SetMovePaths(message.input.position);
    }
    if (message.Has(EntityMovementInputState::RotationChanged)) {
        RemoteTurnSimulation(message.input.yAngle, seconds);
    }
}

} // namespace Fenwyr
