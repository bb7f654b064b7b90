/*
 * Carries what other peers say about an entity over to its own movement: teleports, states from
 * the server, an owner's reports and raw input. A position is either taken at once with PlaceAt or
 * turned into a path that the frame update then walks, and angles go through TurnAsReceived.
 * CheckOwnerMove instead judges a report against the speeds that the entity may have, and it
 * carries leftovers in the _lastServer fields from one call to the next.
 */
#include "entities/base/base_game_entity.hpp"
#include "world/movement/ladders/character_ladder_component.hpp"
#include "world/movement/movement_claim.hpp"
#include "world/movement/movers/built_in_entity_movement_3d.hpp"

namespace Fenwyr {

void BuiltInEntityMovementFunctions3D::OnTeleport(const Vector3& position, float yAngle, bool stillMoveAfterTeleport) {
    // A step that another peer has reported leads back to the old place.
    if (!stillMoveAfterTeleport || _simulatingKeyMovement) {
        _navPaths.clear();
    }
    // A teleport that lets the movement go on, such as the correction in CheckOwnerMove, leaves a
    // climber on its ladder.
    if (!stillMoveAfterTeleport && _ladderComponent) {
        _ladderComponent->LetGo();
    }
    StartAfresh();
    PlaceAt(position);
    TurnAtOnce(yAngle);
}

void BuiltInEntityMovementFunctions3D::FollowServerState(const MovementSnapshot& state, float seconds) {
    const bool snaps = ShouldSnapTo(state.position);
    if (snaps) {
        PlaceAt(state.position);
    } else if (IsOwnerClient()) {
        // An owner keeps its own position unless it has to snap. When it snaps, it also takes the
        // states and the angle but is given no path.
        return;
    }
    TakeStates(state);
    TurnAsReceived(true, state.yAngle, seconds);
    if (IsOwnerClient()) {
        return;
    }
    // Distance is measured on the level, so a difference in height alone starts no walk. When the
    // entity is close enough, any older path is dropped so that it does not walk on.
    if (Math::Distance(Math::XZ(state.position), Math::XZ(GetNode().Position())) > MIN_DISTANCE_TO_SIMULATE_MOVEMENT) {
        SimulateKeyMovement(state.position);
    } else {
        _navPaths.clear();
    }
}

void BuiltInEntityMovementFunctions3D::FollowOwner(const MovementSnapshot& report, float seconds) {
    if (Math::Distance(report.position, GetNode().Position()) > MIN_DISTANCE_TO_SIMULATE_MOVEMENT) {
        SimulateKeyMovement(report.position);
    }
    TurnAsReceived(true, report.yAngle, seconds);
}

void BuiltInEntityMovementFunctions3D::CheckOwnerMove(const MovementSnapshot& report, float seconds) {
    const BaseGameEntity& entity = Entity();
    const Vector3 position = GetNode().Position();
    const Vector3 offset = report.position - position;
    _currentMoveSpeed = CheckedMoveSpeed(report);
    const float pushSpeed = PushSpeed(report);
    // Falling and rising have different limits: a drop is measured against the greatest fall
    // speed, a rise against the speed at which a jump starts.
    const float verticalSpeed = offset.y < 0.0f ? maxFallVelocity * entity.GetGravityRate() : JumpSpeed();
    const MovementClaim horizontal(Math::Length(Math::XZ(offset)), _currentMoveSpeed + pushSpeed, seconds);
    const MovementClaim vertical(std::abs(offset.y), verticalSpeed + pushSpeed, seconds);

    const bool isPlausible = horizontal.IsAcceptable(_lastServerValidateHorDistDiff) &&
                             vertical.IsAcceptable(_lastServerValidateVerDistDiff);
    // A move that is not judged leaves no debt for the next one that is.
    _lastServerValidateHorDistDiff = isPlausible ? horizontal.Leftover() : 0.0f;
    _lastServerValidateVerDistDiff = isPlausible ? vertical.Leftover() : 0.0f;
    if (isPlausible || UseRootMotion() || entity.SkipMovementValidation()) {
        PlaceAt(report.position);
        TurnAsReceived(true, report.yAngle, seconds);
        return;
    }
    // Grants the reported direction but only the accepted length, level and vertical parts apart.
    // The last argument keeps the path and the ladder through the correction.
    const Vector3 granted = Math::Normalized(Math::Flattened(offset)) * horizontal.Granted() +
                            Math::kUp * (Math::Sign(offset.y) * vertical.Granted());
    Teleport(position + granted, GetLookRotation(), true);
}

// With doNotChangeVelocityWhileAirborne, a report from the air is held to the speed last looked up
// on the ground, so a change of state in mid-air does not move the limit. A report with the jump
// flag counts as in the air even if it is also grounded.
float BuiltInEntityMovementFunctions3D::CheckedMoveSpeed(const MovementSnapshot& report) {
    const bool isInAir = !HasFlag(report.movementState, MovementState::IsGrounded) ||
                         HasFlag(report.movementState, MovementState::IsJump);
    if (!isInAir || !doNotChangeVelocityWhileAirborne) {
        _lastServerHorSpdBeforeAirborne = Entity().GetMoveSpeed(report.movementState, report.extraMovementState);
    }
    return _lastServerHorSpdBeforeAirborne;
}

void BuiltInEntityMovementFunctions3D::FollowInput(const MovementInputMessage& message, float seconds) {
    using enum EntityMovementInputState;
    const MovementSnapshot& input = message.input;
    // Under root motion a position is followed only while direction flags are set; otherwise the
    // animation alone moves the entity.
    if (message.Has(PositionChanged) && (!UseRootMotion() || HasDirectionMovement(input.movementState))) {
        if (message.Has(IsKeyMovement)) {
            SimulateKeyMovement(input.position);
        } else {
            SetMovePaths(input.position);
        }
    }
    if (message.Has(RotationChanged)) {
        TurnAsReceived(message.Has(IsKeyMovement), input.yAngle, seconds);
    }
}

void BuiltInEntityMovementFunctions3D::FaceForDash(std::optional<float> yAngle) {
    BaseEntityMovement3D::FaceForDash(yAngle ? yAngle : _remoteTargetYAngle);
}

bool BuiltInEntityMovementFunctions3D::IsOvertaken(MovementState ownerState) const {
    return HasFlag(ownerState, MovementState::IsClimbing) && !(_ladderComponent && _ladderComponent->ClimbingLadder());
}

// Without root motion the turn is spread over the given seconds. With it, key movement turns at
// once, while the angle of a path waits in _remoteTargetYAngle until ChooseDirection finds neither
// a path nor an input direction.
void BuiltInEntityMovementFunctions3D::TurnAsReceived(bool isKeyMovement, float yAngle, float seconds) {
    if (!UseRootMotion()) {
        RemoteTurnSimulation(yAngle, seconds);
    } else if (isKeyMovement) {
        TurnAtOnce(yAngle);
    } else {
        _remoteTargetYAngle = yAngle;
    }
}

} // namespace Fenwyr
