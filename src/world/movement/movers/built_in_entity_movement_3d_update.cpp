/*
 * Turns a frame's input, path, forces and surroundings into one displacement for the body, and
 * then into the state that is published. A Step gathers the decisions as it passes through the
 * helpers, while _now holds what was sensed and _before the same from the last frame. A climber
 * takes a branch of its own; otherwise a direction, abilities and speed are settled and the
 * velocities are summed for Move. The order matters, since later helpers read what earlier ones
 * left in the Step and in _momentum.
 */
#include "engine/base/tasks/clock.hpp"
#include "entities/base/base_game_entity.hpp"
#include "models/game_entity_model.hpp"
#include "models/model_interfaces.hpp"
#include "world/movement/ladders/character_ladder_component.hpp"
#include "world/movement/movers/built_in_entity_movement_3d.hpp"

namespace Fenwyr {
namespace {

/// For so many frames after a teleport the entity shows as grounded, whatever the ground check says.
constexpr int kGroundedFramesAfterTeleport = 3;
/// A move that is more degrees than this from the facing is a backward one.
constexpr float kBackwardAngle = 120.0f;
constexpr float kLeastPathSpeed = 0.01f;
/// How far above the water's surface line an entity still counts as in the water.
constexpr float kSurfaceTolerance = 0.01f;

constexpr MovementState kDirectionFlags =
    MovementState::Forward | MovementState::Backward | MovementState::Left | MovementState::Right;
constexpr MovementState kVerticalFlags = MovementState::Up | MovementState::Down;
// These are sensed anew in each update, so the requested state never decides them.
constexpr MovementState kSituationFlags = MovementState::IsUnderWater | MovementState::IsClimbing;

} // namespace

void BuiltInEntityMovementFunctions3D::EntityUpdate() {
    Step step{.deltaTime = Engine::Time::DeltaTime(), .position = GetNode().Position()};
    UpdateMovement(step);
    // Turning comes after the movement because choosing a direction, a ladder or a forced move may
    // set a new angle to turn to.
    UpdateRotation(step.deltaTime);
    AfterMovementUpdate(step);
}

void BuiltInEntityMovementFunctions3D::UpdateMovement(Step& step) {
    SenseSurroundings(step);
    if (_now.isClimbing) {
        UpdateClimbMovement(step);
    } else {
        UpdateGenericMovement(step);
    }
    if (EntityMovementInput* input = PendingInput()) {
        // The server swims and climbs by these flags, so it must also hear when they end.
        input->movementState = (input->movementState & ~kVerticalFlags) | (step.state & kVerticalFlags);
    }
}

void BuiltInEntityMovementFunctions3D::AfterMovementUpdate(const Step& step) {
    PublishState(step);
    // Must follow PublishState, which still compares the two to notice a landing.
    _before = _now;
    _isJumpRequested = false;
    EndFrame();
}

void BuiltInEntityMovementFunctions3D::SenseSurroundings(Step& step) {
    const std::optional<float> surface = SurfaceHeight();
    // With the water's top at 10, a height of 2 and a threshold of 0.75, the surface line is 10 -
    // 1.5 = 8.5, and the entity is in the water while its position is below 8.51.
    _now.isUnderWater = surface && step.position.y < *surface + kSurfaceTolerance;
    _now.isClimbing = _ladderComponent && _ladderComponent->ClimbingLadder();
    _now.isGrounded = GroundCheck();
    // Reads the time from before this frame. With a delay of 0.01 and frames of 0.016 seconds, the
    // first frame off the ground still finds 0 and is not airborne; the second finds 0.016 and is.
    _now.isAirborne =
        !_now.isGrounded && !_now.isUnderWater && !_now.isClimbing && _momentum.airborneElapsed >= airborneDelay;
    _momentum.airborneElapsed = _now.isGrounded ? 0.0f : _momentum.airborneElapsed + step.deltaTime;

    step.state = (_tempMovementState & ~kSituationFlags) | SituationFlags();
    const bool isLow = _tempExtraMovementState == ExtraMovementState::IsCrouching ||
                       _tempExtraMovementState == ExtraMovementState::IsCrawling;
    // Clears the request itself and not just this frame's result, so the entity does not drop back
    // into a crouch by itself when it lands or leaves the water.
    if (isLow && (_now.isClimbing || _now.isUnderWater || _now.isAirborne)) {
        _tempExtraMovementState = ExtraMovementState::None;
    }
}

MovementState BuiltInEntityMovementFunctions3D::SituationFlags() const {
    // Climbing wins over water, so a climber whose ladder stands in water is not shown as
    // swimming.
    if (_now.isClimbing) {
        return MovementState::IsClimbing;
    }
    return _now.isUnderWater ? MovementState::IsUnderWater : MovementState::None;
}

void BuiltInEntityMovementFunctions3D::UpdateGenericMovement(Step& step) {
    step.usesRootMotion = alwaysUseRootMotion || Entity().ShouldUseRootMotion();
    ChooseDirection(step);
    ApplyAbilities(step);
    // Has to run before the jump's push. On the ground it sets the vertical velocity to zero,
    // which would wipe out a push given earlier in the frame.
    UpdateFall(step);
    StartJumpIfWanted(step);
    UpdateJumpForce(step);
    // While not airborne the stored velocity is renewed in each generic frame, here and then in
    // HorizontalVelocity, so at take-off it holds the last one walked with.
    if (!_now.isAirborne) {
        _momentum.velocityBeforeAirborne = Math::kZero;
    }
    const Vector3 forceMotion = ApplyForces(step);

    Vector3 velocity = HorizontalVelocity(step);
    UpdatePause(step);
    if (doNotChangeVelocityWhileAirborne && !_now.isUnderWater && _momentum.airborneElapsed > 0.0f) {
        velocity = _momentum.velocityBeforeAirborne;
    }
    // Takes away the level part only; the vertical velocity is set after this and still applies.
    if (IsSteeredByRootMotion(step)) {
        velocity = Math::kZero;
    }
    velocity.y = _now.isUnderWater ? SwimVelocity(step) : _momentum.verticalVelocity;

    const Vector3 platformMotion = TakePlatformMotion();
    // A platform that rises already carries the entity, so the downward hold is left out then.
    if (_now.isGrounded && !_now.isUnderWater && platformMotion.y <= 0.0f) {
        velocity.y -= stickGroundForce;
    }
    // The forces count as a velocity and are scaled by the frame time, but the platform's motion
    // is already a distance for this frame.
    _previousMovement = (velocity + forceMotion) * step.deltaTime + platformMotion;
    if (_ladderComponent && IsOwnerClientOrOwnedByServer()) {
        _ladderComponent->EnterIfHeadingForLadder(Math::Flattened(step.direction));
    }
    Move(_previousMovement);
}

void BuiltInEntityMovementFunctions3D::ChooseDirection(Step& step) {
    const bool walksOwnPath = HasNavPaths() && !_simulatingKeyMovement;
    if (HasNavPaths()) {
        FollowPath(step);
    } else if (_inputDirection != Math::kZero) {
        step.direction = Math::Normalized(_inputDirection);
    } else {
        if (_previousMovement == Math::kZero) {
            StopMove();
        }
        if (_remoteTargetYAngle) {
            _targetYAngle = *std::exchange(_remoteTargetYAngle, std::nullopt);
        }
    }
    // A remote copy that walks to a reported position is not turned along its way, since its angle
    // arrives separately.
    if (step.direction != Math::kZero && (walksOwnPath || IsOwnerClientOrOwnedByServer())) {
        FaceMove(step.direction);
    }
}

void BuiltInEntityMovementFunctions3D::FollowPath(Step& step) {
    step.target = _navPaths.front();
    step.targetDistance = Math::Distance(Math::XZ(step.target), Math::XZ(step.position));
    // A reached point leaves the path, yet if more remain this frame still heads for it, and the
    // next frame takes the following one. If none remain, the direction stays zero.
    if (step.targetDistance < (_simulatingKeyMovement ? MIN_DISTANCE_TO_SIMULATE_MOVEMENT : stoppingDistance)) {
        _navPaths.erase(_navPaths.begin());
    }
    if (!HasNavPaths()) {
        RestartSpeedRamp();
        return;
    }
    step.direction = Math::Normalized(step.target - step.position);
    if (!_simulatingKeyMovement) {
        step.state |= MovementState::Forward;
    }
}

void BuiltInEntityMovementFunctions3D::ApplyAbilities(Step& step) {
    const BaseGameEntity& entity = Entity();
    // An authoritative server jumps and dashes for its guest only as the guest's own keys would make it.
    if (CanPredictMovement()) {
        // The exchange runs before the countdown is looked at, so a jump accepted while another
        // awaits its push is used up and not kept for later.
        _isJumpRequested |= std::exchange(_acceptedJump, false) && !_applyJumpForceCountDown;
    }
    TakeAcceptedDashAsRequest();
    // Losing the ability to move also cancels a jump that has started but not yet had its push.
    if (!entity.CanMove()) {
        _isJumpRequested = false;
        _applyJumpForceCountDown.reset();
        step.direction = Math::kZero;
        step.state &= ~kVerticalFlags;
    }
    _isJumpRequested = _isJumpRequested && entity.CanJump();
    _isDashRequested = _isDashRequested && _now.isGrounded && _pauseMovementCountDown <= 0.0f;
    step.extraState = ValidateExtraMovementState(entity, step.state, _tempExtraMovementState);
    // Holds the entity in place while a delayed push is pending. An immediate push starts and ends
    // later in the same frame, so it never slows the walk.
    step.speed = _applyJumpForceCountDown ? 0.0f : entity.GetMoveSpeed(step.state, step.extraState);
    _now.isCrawling = step.extraState == ExtraMovementState::IsCrawling;
}

void BuiltInEntityMovementFunctions3D::UpdateFall(const Step& step) {
    float& velocity = _momentum.verticalVelocity;
    if (_now.isGrounded || _now.isUnderWater || useRootMotionForFall || step.usesRootMotion) {
        velocity = 0.0f;
        return;
    }
    const float rate = Entity().GetGravityRate();
    // At a gravity of 9.81, a rate of 1 and a frame of 0.02 seconds, a fall from rest reaches
    // -0.196, and it goes on growing until it is held at -40 by default.
    velocity = std::max(velocity - gravity * rate * step.deltaTime, -maxFallVelocity * rate);
}

void BuiltInEntityMovementFunctions3D::StartJumpIfWanted(const Step& step) {
    const bool mayJumpNow = _isJumpRequested && _now.isGrounded && _pauseMovementCountDown <= 0.0f;
    // An accepted jump still set here was left by ApplyAbilities on a peer that does not predict.
    // It starts without a check of ground or pause.
    if (!_acceptedJump && !mayJumpNow) {
        return;
    }
    Announce(MovementState::IsJump);
    _extraMovementStateWhenJump = step.extraState;
    // Skips the grace time, so that an immediate jump is published as off the ground in this very
    // frame.
    _momentum.airborneElapsed = airborneDelay;
    Entity().PlayJumpAnimation();
    _applyJumpForceCountDown = JumpForceDelay();
}

float BuiltInEntityMovementFunctions3D::JumpForceDelay() const {
    if (applyJumpForceMode == ApplyJumpForceMode::ApplyAfterJumpDuration) {
        const auto* model = dynamic_cast<const IJumppableModel*>(Entity().Model());
        // A model that cannot tell the length of its jump animation gets its push at once.
        return model ? model->GetJumpAnimationDuration() : 0.0f;
    }
    return applyJumpForceMode == ApplyJumpForceMode::ApplyAfterFixedDuration ? applyJumpForceFixedDuration : 0.0f;
}

void BuiltInEntityMovementFunctions3D::UpdateJumpForce(const Step& step) {
    if (!_applyJumpForceCountDown) {
        return;
    }
    *_applyJumpForceCountDown -= step.deltaTime;
    if (*_applyJumpForceCountDown > 0.0f) {
        return;
    }
    _applyJumpForceCountDown.reset();
    // Otherwise the hold to the ground would be subtracted from the push: by default 6.26 - 9.6
    // gives -3.34, and the entity would not leave the ground.
    _now.isGrounded = false;
    const float speed = JumpSpeed();
    if (!useRootMotionForJump && !step.usesRootMotion) {
        _momentum.verticalVelocity = speed;
    }
    OnJumpForceApplied(speed);
    Entity().OnJumpForceApplied(speed);
}

float BuiltInEntityMovementFunctions3D::JumpSpeed() const {
    const float height = jumpHeight + Entity().GetJumpHeight();
    // The take-off speed that just reaches the height: 2 * 9.81 * 2 = 39.24, whose root is about
    // 6.26. The lower limit of zero keeps a negative gravity rate or height out of the root.
    return std::sqrt(std::max(2.0f * gravity * Entity().GetGravityRate() * height, 0.0f));
}

Vector3 BuiltInEntityMovementFunctions3D::ApplyForces(Step& step) {
    const ForceEffect forces = UpdateForces(GetNode().Forward(), step.deltaTime);
    // Must come before HorizontalVelocity, which then moves by the replaced direction and speed
    // instead of those from keys or path.
    if (forces.replacement) {
        step.direction = Math::Normalized(forces.replacement->direction);
        step.speed = forces.replacement->speed;
        TurnTowards(step.direction);
    }
    if (forces.IsDash()) {
        step.state |= MovementState::IsDash;
    }
    return forces.motion;
}

Vector3 BuiltInEntityMovementFunctions3D::HorizontalVelocity(Step& step) {
    const bool keepsTakeOffVelocity =
        doNotChangeVelocityWhileAirborne && _now.isAirborne && IsOwnerClientOrOwnedByServer();
    // The stored take-off velocity is left untouched here, and UpdateGenericMovement puts it in
    // place of this zero.
    if (_pauseMovementCountDown > 0.0f || step.direction == Math::kZero || keepsTakeOffVelocity) {
        return Math::kZero;
    }
    const Vector3 direction = Math::Normalized(Math::Flattened(step.direction));
    // Straight sideways is 90 degrees and keeps full speed; diagonally backward is 135, so a speed
    // of 4 becomes 3 at the default rate.
    if (Math::Angle(direction, GetNode().Forward()) > kBackwardAngle) {
        step.speed *= backwardMoveSpeedRate;
    }
    _currentMoveSpeed = CalculateCurrentMoveSpeed(step.speed, step.deltaTime);
    if (HasNavPaths()) {
        // Keeps a step from overshooting the point. With 0.05 left and a frame of 0.02 seconds, a
        // speed of 5 would cover 0.1, so it is cut to 2.5.
        if (_currentMoveSpeed * step.deltaTime > step.targetDistance) {
            _currentMoveSpeed = step.targetDistance / step.deltaTime;
        }
        if (_currentMoveSpeed < kLeastPathSpeed) {
            _currentMoveSpeed = 0.0f;
        }
    }
    const Vector3 velocity = direction * _currentMoveSpeed;
    _momentum.velocityBeforeAirborne = velocity;
    // On a path the target point is recorded, while with keys it is the place that this frame's
    // velocity leads to.
    RecordMove(step.state, HasNavPaths() ? step.target : step.position + velocity * step.deltaTime, !HasNavPaths());
    return velocity;
}

// Runs after HorizontalVelocity, so a pause that begins here stops the walk from the next frame
// on, though the direction flags go at once. Landing takes precedence over a change of crawling,
// and remote copies never pause.
void BuiltInEntityMovementFunctions3D::UpdatePause(Step& step) {
    if (!IsOwnerClientOrOwnedByServer()) {
        _pauseMovementCountDown = 0.0f;
    } else if (_now.isGrounded && _before.isAirborne) {
        _pauseMovementCountDown = landedPauseMovementDuration;
    } else if (_now.isGrounded && _now.isCrawling != _before.isCrawling) {
        _pauseMovementCountDown =
            _now.isCrawling ? beforeCrawlingPauseMovementDuration : afterCrawlingPauseMovementDuration;
    } else if (_pauseMovementCountDown > 0.0f) {
        _pauseMovementCountDown -= step.deltaTime;
    }
    if (_pauseMovementCountDown > 0.0f) {
        step.state &= ~kDirectionFlags;
    }
}

Vector3 BuiltInEntityMovementFunctions3D::TakePlatformMotion() {
    if (!_momentum.groundedTransform) {
        return Math::kZero;
    }
    const Vector3 position = _momentum.groundedTransform->Position();
    // The old position is replaced even under water, so that the platform's travel in the meantime
    // does not arrive as one big step afterwards.
    const Vector3 motion = position - std::exchange(_momentum.previousPlatformPosition, position);
    return _now.isUnderWater ? Math::kZero : motion;
}

void BuiltInEntityMovementFunctions3D::PublishState(const Step& step) {
    const bool isMoving = step.direction != Math::kZero;
    const bool isPredicting = CanPredictMovement();
    // A server that only checks reports keeps the speed that it has checked them by.
    if (!isMoving && (isPredicting || IsClient())) {
        _currentMoveSpeed = 0.0f;
    }
    // A peer that does not predict takes just the dash flag from its own simulation and leaves the
    // rest of the state as it stands.
    if (!isPredicting) {
        _movementState = (_movementState & ~MovementState::IsDash) | (step.state & MovementState::IsDash);
        return;
    }

    // At rest the direction and vertical flags are dropped, and only water or ladder remains.
    MovementState state = isMoving ? step.state & ~MovementState::IsGrounded : SituationFlags();
    const bool hasJustArrived = Engine::Time::FrameNumber() - _lastTeleportFrame < kGroundedFramesAfterTeleport;
    // Gaps in the ground shorter than the delay still show as grounded, so stairs and small bumps
    // do not flicker into a fall.
    if (_now.isGrounded || _momentum.airborneElapsed < airborneDelay || hasJustArrived) {
        state |= MovementState::IsGrounded;
    }
    if (_isJumpRequested) {
        state |= MovementState::IsJump;
    }
    _movementState = state;
    const bool isInJump = _isJumpRequested || _now.isAirborne;
    _extraMovementState =
        isInJump ? _extraMovementStateWhenJump : ValidateExtraMovementState(Entity(), state, step.extraState);
    // Walking off a ledge later must not bring back the gait of this jump.
    if (_now.isGrounded && _before.isAirborne) {
        _extraMovementStateWhenJump = ExtraMovementState::None;
    }
}

} // namespace Fenwyr
