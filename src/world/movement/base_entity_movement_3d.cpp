#include "world/movement/base_entity_movement_3d.hpp"

#include "engine/physics/rigidbody.hpp"
#include "entities/base/base_game_entity.hpp"

namespace Fenwyr {
namespace {

/// A smooth turn ends this many degrees short of its target.
constexpr float kTurnTolerance = 1.0f;
/// The first message after a long silence covers all of it, but its turn should not take that long.
constexpr float kLongestRemoteTurn = 0.25f;

} // namespace

void BaseEntityMovement3D::EntityAwake() {
    if (auto* body = FindComponent<Engine::Rigidbody>()) {
        body->useGravity = false;
        body->SetKinematic(true);
    }
}

void BaseEntityMovement3D::OnSetup() {
    TurnAtOnce(GetNode().EulerAngles().y);
}

void BaseEntityMovement3D::ComponentOnEnable() {
    _inputDirection = Math::kZero;
    TurnAtOnce(GetNode().EulerAngles().y);
}

DirectionVector2 BaseEntityMovement3D::Direction2D() const {
    return {0, -100};
}

void BaseEntityMovement3D::SetLookRotation(const Quaternion& rotation) {
    if (TakesInput() && Entity().CanTurn()) {
        _targetYAngle = Math::ToEuler(rotation).y;
        _lookRotationApplied = false;
    }
}

Quaternion BaseEntityMovement3D::GetLookRotation() const {
    return Math::AngleAxis(_yAngle, Math::kUp);
}

void BaseEntityMovement3D::UpdateRotation(float deltaTime) {
    if (_yTurnSpeed <= 0.0f) {
        _yAngle = _targetYAngle;
    } else if (const float turn = Math::DeltaAngle(_yAngle, _targetYAngle); std::abs(turn) > kTurnTolerance) {
        _yAngle = Math::Repeat(_yAngle + turn * Math::Clamp01(_yTurnSpeed * deltaTime), 360.0f);
    }
    _lookRotationApplied = true;
    // The entity's node is this one. Reached through the entity, which the step has just read, it costs no read of
    // this component's own first bytes.
    Entity().GetNode().SetRotation(GetLookRotation());
}

void BaseEntityMovement3D::TurnAtOnce(float yAngle) {
    _yAngle = yAngle;
    _targetYAngle = yAngle;
    GetNode().SetRotation(GetLookRotation());
}

void BaseEntityMovement3D::TurnTowards(const Vector3& direction) {
    if (const std::optional<float> yAngle = YAngleOf(direction)) {
        _targetYAngle = *yAngle;
    }
}

void BaseEntityMovement3D::FaceMove(const Vector3& direction) {
    // Most steps go on the way they went, and the entity need not be asked whether it may turn.
    const std::optional<float> yAngle = _lookRotationApplied ? YAngleOf(direction) : std::nullopt;
    if (yAngle && *yAngle != _targetYAngle && Entity().CanTurn()) {
        _targetYAngle = *yAngle;
    }
}

std::optional<float> BaseEntityMovement3D::YAngleOf(const Vector3& direction) {
    if (Math::Length(Math::XZ(direction)) > Math::kTinyLength) {
        return Math::Repeat(std::atan2(direction.x, direction.z) * Math::kRadiansToDegrees, 360.0f);
    }
    return std::nullopt;
}

void BaseEntityMovement3D::RemoteTurnSimulation(float yAngle, float seconds) {
    if (!IsClient()) {
        TurnAtOnce(yAngle);
        return;
    }
    _targetYAngle = yAngle;
    _yTurnSpeed = seconds > 0.0f ? 1.0f / std::min(seconds, kLongestRemoteTurn) : 0.0f;
}

void BaseEntityMovement3D::FaceForDash(std::optional<float> yAngle) {
    TurnAtOnce(yAngle.value_or(_targetYAngle));
}

} // namespace Fenwyr
