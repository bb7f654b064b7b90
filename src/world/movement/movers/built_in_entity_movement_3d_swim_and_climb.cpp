#include "engine/physics/collider.hpp"
#include "entities/base/base_game_entity.hpp"
#include "world/movement/ladders/character_ladder_component.hpp"
#include "world/movement/movers/built_in_entity_movement_3d.hpp"

namespace Fenwyr {
namespace {

/// How far past an end of a ladder a climber gets off.
constexpr float kLadderExitDistance = 0.05f;
/// Below this a swimmer does not rise or sink at all.
constexpr float kLeastSwimSpeed = 0.01f;

/// 1 for up, -1 for down and 0 for neither.
float VerticalKeys(MovementState state) {
    if (HasFlag(state, MovementState::Up)) {
        return 1.0f;
    }
    return HasFlag(state, MovementState::Down) ? -1.0f : 0.0f;
}

} // namespace

void BuiltInEntityMovementFunctions3D::OnWaterTouched(Engine::Collider& water) {
    _momentum.waterCollider = &water;
}

void BuiltInEntityMovementFunctions3D::OnWaterLeft(Engine::Collider& water) {
    if (_momentum.waterCollider == &water) {
        _momentum.waterCollider = nullptr;
    }
}

std::optional<float> BuiltInEntityMovementFunctions3D::SurfaceHeight() const {
    if (!_momentum.waterCollider || !_momentum.waterCollider->IsActiveAndEnabled()) {
        return std::nullopt;
    }
    return _momentum.waterCollider->GetBounds().Max().y - GetMovementBounds().Size().y * underWaterThreshold;
}

float BuiltInEntityMovementFunctions3D::SwimVelocity(Step& step) {
    const float keys = autoSwimToSurface ? 1.0f : VerticalKeys(step.state);
    const float direction = keys != 0.0f ? keys : step.direction.y;
    if (direction == 0.0f || step.deltaTime <= 0.0f) {
        return 0.0f;
    }
    const float speed = CalculateCurrentMoveSpeed(step.speed, step.deltaTime);
    const float depth = std::max(*SurfaceHeight() - step.position.y, 0.0f);
    const float velocity = std::min(direction * speed, depth / step.deltaTime);
    if (std::abs(velocity) < kLeastSwimSpeed) {
        return 0.0f;
    }
    step.direction.y = direction;
    if (EntityMovementInput* input = HasNavPaths() ? nullptr : PendingInput()) {
        input->position.y = step.position.y + velocity * step.deltaTime;
        input->isKeyMovement = true;
        input->isStopped = false;
    }
    return velocity;
}

void BuiltInEntityMovementFunctions3D::UpdateClimbMovement(Step& step) {
    // Neither a fall nor a walk from before the ladder goes on after it.
    _momentum.verticalVelocity = 0.0f;
    _momentum.velocityBeforeAirborne = Math::kZero;
    _navPaths.clear();
    _now.isCrawling = false;
    TurnTowards(-_ladderComponent->ClimbingLadder()->ForwardWithYAngleOffsets());

    switch (_ladderComponent->GetEnterExitState()) {
    case EnterExitState::Enter:
    case EnterExitState::Exit:
        // Nothing may block this: a copy that lags behind would hit the wall and be left below for good.
        _previousMovement = _ladderComponent->EnterOrExitPosition() - step.position;
        PlaceAt(step.position + _previousMovement);
        break;
    case EnterExitState::ConfirmAwaiting:
        _previousMovement = Math::kZero;
        break;
    case EnterExitState::None:
        _previousMovement = ClimbMotion(step);
        Move(_previousMovement);
        break;
    }
    if (_previousMovement != Math::kZero) {
        RecordMove(step.state, step.position + _previousMovement, true);
    }
}

Vector3 BuiltInEntityMovementFunctions3D::ClimbMotion(Step& step) {
    const float direction = Entity().CanMove() ? VerticalKeys(step.state) : 0.0f;
    if (direction == 0.0f) {
        return Math::kZero;
    }
    const Vector3 up = _ladderComponent->ClimbingLadder()->Up();
    step.direction = up * direction;
    const float speed = Entity().GetMoveSpeed(step.state, ExtraMovementState::None);
    _currentMoveSpeed = CalculateCurrentMoveSpeed(speed, step.deltaTime);

    // What lies past the end is kept, or short frames would never add up to the distance at which it gets off.
    const auto [point, onSegmentState] = _ladderComponent->ClosestClimbingPoint();
    const float pastEnd = std::max(onSegmentState * direction, 0.0f);
    if (pastEnd <= kLadderExitDistance) {
        return point + step.direction * (pastEnd + _currentMoveSpeed * step.deltaTime) - step.position;
    }
    if (IsOwnerClientOrOwnedByServer()) {
        _ladderComponent->AskToExit(direction > 0.0f ? LadderEntranceType::Top : LadderEntranceType::Bottom);
    }
    return Math::kZero;
}

} // namespace Fenwyr
