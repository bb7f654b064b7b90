/*
 * Routes movement calls on an entity to whichever component currently moves it: the vehicle's
 * while it rides, its own otherwise. Getters and commands alike ask ActiveMovement on each call
 * and keep no copy, so a change of vehicle takes effect with the next call. Without a component,
 * getters answer with neutral values and commands do nothing, except that Teleport stores its
 * request. Forces and the actual teleport reach the component only on the server.
 */
#include "entities/base/base_game_entity.hpp"

namespace Fenwyr {
namespace {

constexpr float kDefaultStoppingDistance = 0.1f;

} // namespace

// Can be null in both cases: a vehicle without a movement component does not fall back to the
// rider's own, so callers have to check.
IEntityMovementComponent* BaseGameEntity::ActiveMovement() const {
    return _passengingVehicleEntity ? _passengingVehicleEntity->Entity()->Movement() : Movement();
}

Engine::Node& BaseGameEntity::MovementTransform() const {
    return _passengingVehicleEntity ? *_passengingVehicleEntity->EntityTransform() : GetNode();
}

// Works on the entity's own component even while it rides, unlike the calls below, so the vehicle
// is not switched off with its rider.
void BaseGameEntity::SetMovementEnabled(bool enabled) {
    IEntityMovementComponent* movement = Movement();
    if (!movement || movement->IsComponentEnabled() == enabled) {
        return;
    }
    // Stops the movement while the component is still enabled, so that no move in progress is left
    // to resume when it is enabled again.
    if (!enabled) {
        movement->StopMove();
    }
    movement->SetComponentEnabled(enabled);
}

// The listeners share one bool by reference: each sees what earlier ones wrote, and the last write
// is what comes back. With no listeners the answer passed in is returned unchanged.
bool BaseGameEntity::Validated(bool answer, const Engine::Event<bool&>& validators) {
    validators.Raise(answer);
    return answer;
}

float BaseGameEntity::StoppingDistance() const {
    const IEntityMovement* movement = ActiveMovement();
    return movement ? movement->StoppingDistance() : kDefaultStoppingDistance;
}

MovementState BaseGameEntity::GetMovementState() const {
    const IEntityMovement* movement = ActiveMovement();
    // An entity that nothing moves counts as standing on the ground.
    return movement ? movement->GetMovementState() : MovementState::IsGrounded;
}

ExtraMovementState BaseGameEntity::GetExtraMovementState() const {
    const IEntityMovement* movement = ActiveMovement();
    return movement ? movement->GetExtraMovementState() : ExtraMovementState::None;
}

DirectionVector2 BaseGameEntity::Direction2D() const {
    const IEntityMovement* movement = ActiveMovement();
    return movement ? movement->Direction2D() : DirectionVector2::FromVector({0, -1});
}

float BaseGameEntity::CurrentMoveSpeed() const {
    const IEntityMovement* movement = ActiveMovement();
    return movement ? movement->CurrentMoveSpeed() : 0;
}

Quaternion BaseGameEntity::GetLookRotation() const {
    const IEntityMovement* movement = ActiveMovement();
    return movement ? movement->GetLookRotation() : Math::kIdentity;
}

float BaseGameEntity::GetSmoothTurnSpeed() const {
    const IEntityMovement* movement = ActiveMovement();
    return movement ? movement->GetSmoothTurnSpeed() : 0;
}

std::optional<Vector3> BaseGameEntity::FindGroundedPosition(const Vector3& fromPosition, float findDistance) const {
    const IEntityMovement* movement = ActiveMovement();
    return movement ? movement->FindGroundedPosition(fromPosition, findDistance) : Position();
}

// Like the other plain setters below, this drops the call when there is no component; nothing is
// kept for later.
void BaseGameEntity::SetDirection2D(DirectionVector2 direction) {
    if (IEntityMovement* movement = ActiveMovement()) {
        movement->SetDirection2D(direction);
    }
}

void BaseGameEntity::StopMove() {
    if (IEntityMovement* movement = ActiveMovement()) {
        movement->StopMove();
    }
}

void BaseGameEntity::KeyMovement(const Vector3& moveDirection, MovementState movementState) {
    if (IEntityMovement* movement = ActiveMovement()) {
        movement->KeyMovement(moveDirection, movementState);
    }
}

void BaseGameEntity::PointClickMovement(const Vector3& position) {
    if (IEntityMovement* movement = ActiveMovement()) {
        movement->PointClickMovement(position);
    }
}

void BaseGameEntity::SetExtraMovementState(ExtraMovementState extraMovementState) {
    if (IEntityMovement* movement = ActiveMovement()) {
        movement->SetExtraMovementState(extraMovementState);
    }
}

void BaseGameEntity::SetLookRotation(const Quaternion& rotation) {
    if (IEntityMovement* movement = ActiveMovement()) {
        movement->SetLookRotation(rotation);
    }
}

void BaseGameEntity::SetSmoothTurnSpeed(float speed) {
    if (IEntityMovement* movement = ActiveMovement()) {
        movement->SetSmoothTurnSpeed(speed);
    }
}

void BaseGameEntity::Teleport(const Vector3& position, const Quaternion& rotation, bool stillMoveAfterTeleport) {
    IEntityMovement* movement = ActiveMovement();
    if (!movement) {
        // Kept as given, without a search for the ground. A second request made before a component
        // exists replaces the first.
        _pendingTeleport = std::make_unique<PendingTeleport>(position, rotation, stillMoveAfterTeleport);
        return;
    }
    // With ground found at height 3 below a target at height 5, the entity lands at 3; with none
    // in range it stays at 5.
    const Vector3 grounded = movement->FindGroundedPosition(position, GROUND_DETECTION_DISTANCE).value_or(position);
    if (IsServer()) {
        movement->Teleport(grounded, rotation, stillMoveAfterTeleport);
    }
    // Runs on every peer that gets here, with the grounded position and not the one asked for.
    OnTeleport(grounded, rotation);
}

void BaseGameEntity::ApplyForce(const Vector3& direction, ApplyMovementForceMode mode, float force, float deceleration,
                                float duration) {
    // Off the server the pointer is null, so the call is ignored there.
    if (IEntityMovement* movement = IsServer() ? ActiveMovement() : nullptr) {
        movement->ApplyForce(direction, mode, force, deceleration, duration);
    }
}

void BaseGameEntity::ClearAllForces() {
    if (IEntityMovement* movement = IsServer() ? ActiveMovement() : nullptr) {
        movement->ClearAllForces();
    }
}

} // namespace Fenwyr
