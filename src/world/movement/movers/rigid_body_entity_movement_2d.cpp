/*
 * Moves a 2D entity by giving its rigid body a velocity in each update, which physics then carries
 * out. ChooseDirection prefers a destination, from a click or another peer's report, over the key
 * direction; OwnVelocity turns the choice into a speed and records the step; PublishState stores
 * the state and copies it to the pending input. Whether the destination is a copied key step
 * decides how near the body must come and whether walking sets the facing. EntityAwake has to run
 * before the body is used.
 */
#include "world/movement/movers/rigid_body_entity_movement_2d.hpp"

#include "core/gameplay/gameplay_utils.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/physics/rigidbody.hpp"
#include "entities/base/base_game_entity.hpp"
#include "world/movement/movement_claim.hpp"

namespace Fenwyr {
namespace {

/// The longest that the body may keep a velocity before the next update: whole physics steps, and at least one.
float SecondsUntilNextUpdate() {
    // With steps of 0.02 s, a frame of 0.05 s is 2.5 steps, rounded up to 3, which gives 0.06 s. A
    // frame of 0.008 s still gives one whole step, 0.02 s.
    const float step = Engine::Time::FixedDeltaTime();
    return step * std::max(std::ceil(Engine::Time::DeltaTime() / step), 1.0f);
}

} // namespace

void RigidBodyEntityMovement2D::Describe(Engine::Fields& fields) {
    BaseEntityMovement::Describe(fields);
    fields.Add("stoppingDistance", stoppingDistance);
}

void RigidBodyEntityMovement2D::EntityAwake() {
    _body = &GetNode().GetOrAddComponent<Engine::Rigidbody2D>();
    // Gravity would otherwise add to the velocity between updates and pull the body along the
    // plane.
    _body->gravityScale = 0.0f;
    // The body would otherwise drift on while the server has paused an entity that nobody sees.
    Entity().onIsUpdateEntityComponentsChanged.Add(this, [this](bool) { _body->velocity = Math::kZero; });
}

void RigidBodyEntityMovement2D::ComponentOnEnable() {
    // A direction from before the component was disabled must not set the entity walking again.
    _inputDirection = Math::kZero;
    // Lifts the full freeze of ComponentOnDisable. Rotation stays frozen, as the facing is kept in
    // _direction2D and a collision must not spin the body.
    _body->constraints = Engine::RigidbodyConstraints::FreezeRotation;
}

void RigidBodyEntityMovement2D::ComponentOnDisable() {
    // No update corrects the body while this is disabled, so it is held in place and its last
    // velocity is cleared.
    _body->constraints = Engine::RigidbodyConstraints::FreezeAll;
    _body->velocity = Math::kZero;
}

void RigidBodyEntityMovement2D::KeyMovement(const Vector3& moveDirection, MovementState movementState) {
    if (!TakesInput()) {
        return;
    }
    _inputDirection = Math::FromXY(Math::XY(moveDirection));
    // This state is used again in later updates until new input comes, so event flags are taken
    // off. A dash is remembered separately below.
    _tempMovementState = movementState & ~kEventFlags;
    // Pressed keys cancel a clicked walk, while a zero direction lets it go on.
    if (_inputDirection != Math::kZero) {
        _destination.reset();
    }
    _isDashRequested |= HasFlag(movementState, MovementState::IsDash);
}

void RigidBodyEntityMovement2D::PointClickMovement(const Vector3& position) {
    if (TakesInput()) {
        SetMovePaths(position, false);
    }
}

void RigidBodyEntityMovement2D::SetLookRotation(const Quaternion& rotation) {
    if (TakesInput() && Entity().CanTurn()) {
        _direction2D = DirectionVector2::FromVector(Math::XY(rotation * Math::kForward));
    }
}

Quaternion RigidBodyEntityMovement2D::GetLookRotation() const {
    return Math::LookRotation(Math::FromXY(_direction2D.ToVector()));
}

std::optional<Vector3> RigidBodyEntityMovement2D::FindGroundedPosition(const Vector3& fromPosition,
                                                                       float findDistance) const {
    // There is no ground to look for in this plane, so the position is accepted as it is and the
    // distance plays no part.
    return fromPosition;
}

Bounds RigidBodyEntityMovement2D::GetMovementBounds() const {
    return GameplayUtils::MakeLocalBoundsByCollider(GetNode());
}

Vector2 RigidBodyEntityMovement2D::Position() const {
    return Math::XY(GetNode().Position());
}

void RigidBodyEntityMovement2D::SetMovePaths(const Vector3& position, bool isKeyMovement) {
    _destination = Math::XY(position);
    _simulatingKeyMovement = isKeyMovement;
}

void RigidBodyEntityMovement2D::DropPath() {
    _destination.reset();
    RestartSpeedRamp();
}

void RigidBodyEntityMovement2D::EntityUpdate() {
    PublishState(UpdateMovement());
    EndFrame();
}

MovementState RigidBodyEntityMovement2D::UpdateMovement() {
    Vector2 direction = ChooseDirection();
    // Comes after ChooseDirection, which may just have dropped a destination that was reached.
    MovementState state = HasNavPaths() ? _tempMovementState | MovementState::Forward : _tempMovementState;
    float maxMoveSpeed = Entity().GetMoveSpeed();

    const ForceEffect forces = UpdateForces(Math::FromXY(_direction2D.ToVector()), Engine::Time::DeltaTime());
    // Set after ChooseDirection, so a replacement also moves an entity that may not walk by
    // itself, and it turns the facing with it.
    if (forces.replacement) {
        direction = Math::XY(forces.replacement->direction);
        _direction2D = DirectionVector2::FromVector(Math::Normalized(direction));
        maxMoveSpeed = forces.replacement->speed;
    }
    if (forces.IsDash()) {
        state |= MovementState::IsDash;
    }

    const bool isMoving = direction != Vector2();
    const Vector2 velocity = isMoving ? OwnVelocity(direction, maxMoveSpeed, state) : Vector2();
    // Pushes are added outside OwnVelocity, so they also move an entity that stands, and they are
    // not part of the recorded step. The whole velocity is assigned anew, so a push that has ended
    // does not linger.
    _body->velocity = Math::FromXY(velocity + Math::XY(forces.motion));
    // A peer that predicts shows no movement while it stands. A follower keeps the reported state
    // even when its body has already caught up.
    return isMoving || !CanPredictMovement() ? state : MovementState::None;
}

Vector2 RigidBodyEntityMovement2D::ChooseDirection() {
    // Two keys at once, (1, 1), become a direction of length 1, so a diagonal walk is no faster.
    // Zero has to stay zero for the test for released keys below.
    Vector2 direction = Math::Normalized(Math::XY(_inputDirection));
    if (_destination) {
        const Vector2 offset = *_destination - Position();
        direction = Math::Normalized(offset);
        // A click may end at the stopping distance. A copied step has to come closer, or the
        // follower would stay behind by that distance.
        if (Math::Length(offset) < (_simulatingKeyMovement ? MIN_DISTANCE_TO_SIMULATE_MOVEMENT : stoppingDistance)) {
            DropPath();
            return {};
        }
        // A peer that follows key steps is told the facing, which need not be the way it walks.
        if (!_simulatingKeyMovement) {
            _direction2D = DirectionVector2::FromVector(direction);
        }
    } else if (direction == Vector2()) {
        // There is no destination here, so what matters is that the speed ramp starts over for the
        // next walk.
        DropPath();
    }
    // The destination is kept while the entity may not move, so the walk resumes later.
    return Entity().CanMove() ? direction : Vector2();
}

Vector2 RigidBodyEntityMovement2D::OwnVelocity(const Vector2& direction, float maxMoveSpeed, MovementState state) {
    const float step = Engine::Time::FixedDeltaTime();
    _currentMoveSpeed = CalculateCurrentMoveSpeed(maxMoveSpeed, step);
    if (_destination) {
        const float distance = Math::Distance(*_destination, Position());
        // Keeps the body from running past its destination before the next update can stop it:
        // 0.12 away with 0.06 s to go caps the speed at 2.
        _currentMoveSpeed = std::min(_currentMoveSpeed, distance / SecondsUntilNextUpdate());
    }
    const Vector2 velocity = direction * _currentMoveSpeed;
    // The body has not moved yet, so a key step records where it will be one physics step on: from
    // 2 at velocity 5 with steps of 0.02 s, that is 2.1. A walk to a destination records the
    // destination itself.
    RecordMove(state, Math::FromXY(_destination.value_or(Position() + velocity * step)), !_destination);
    return velocity;
}

void RigidBodyEntityMovement2D::PublishState(MovementState state) {
    // Nothing in this class lets the entity fall, so it counts as grounded in every state.
    _movementState = state | MovementState::IsGrounded;
    if (CanPredictMovement()) {
        _extraMovementState = ValidateExtraMovementState(Entity(), _movementState, _tempExtraMovementState);
    }
    if (EntityMovementInput* input = PendingInput()) {
        input->movementState = _movementState;
    }
}

void RigidBodyEntityMovement2D::OnTeleport(const Vector3& position, float yAngle, bool stillMoveAfterTeleport) {
    // A step that another peer has reported leads back to the old place.
    if (!stillMoveAfterTeleport || _simulatingKeyMovement) {
        _destination.reset();
    }
    PlaceAt(Math::FromXY(Math::XY(position)));
}

void RigidBodyEntityMovement2D::FollowServerState(const MovementSnapshot& state, float seconds) {
    if (ShouldSnapTo(state.position)) {
        PlaceAt(state.position);
        _direction2D = state.direction2D;
    }
    if (!IsOwnerClient()) {
        // The owner's client takes only the snap above; its own input goes on deciding the rest.
        TakeStates(state);
        FollowOwner(state, seconds);
    }
}

void RigidBodyEntityMovement2D::FollowOwner(const MovementSnapshot& report, float seconds) {
    _direction2D = report.direction2D;
    if (Math::Distance(Math::XY(report.position), Position()) > MIN_DISTANCE_TO_SIMULATE_MOVEMENT) {
        // Marked as a key step, so the body closes in on the reported place and keeps the reported
        // facing.
        SetMovePaths(report.position, true);
    } else {
        DropPath();
    }
}

void RigidBodyEntityMovement2D::CheckOwnerMove(const MovementSnapshot& report, float seconds) {
    // The facing is taken whether or not the distance is accepted.
    _direction2D = report.direction2D;
    const Vector2 offset = Math::XY(report.position) - Position();
    const float speed = Entity().GetMoveSpeed(report.movementState, report.extraMovementState) + PushSpeed(report);
    const MovementClaim claim(Math::Length(offset), speed, seconds);
    // A leftover is carried to the next check only after an accepted claim. A refused one moves
    // the entity just the granted part of the way, for instance 1.5 of 2. OnTeleport ignores the
    // angle here, so the identity rotation does not disturb the facing set above.
    if (claim.IsAcceptable(_lastServerValidateDistDiff)) {
        _lastServerValidateDistDiff = claim.Leftover();
        PlaceAt(report.position);
    } else {
        _lastServerValidateDistDiff = 0.0f;
        Teleport(Math::FromXY(Position() + Math::Normalized(offset) * claim.Granted()), Math::kIdentity, true);
    }
}

void RigidBodyEntityMovement2D::FollowInput(const MovementInputMessage& message, float seconds) {
    if (message.Has(EntityMovementInputState::PositionChanged)) {
        SetMovePaths(message.input.position, message.Has(EntityMovementInputState::IsKeyMovement));
    }
    // Taken even when the position has not changed. On the way to a clicked point ChooseDirection
    // replaces it with the walking direction.
    _direction2D = message.input.direction2D;
}

} // namespace Fenwyr
