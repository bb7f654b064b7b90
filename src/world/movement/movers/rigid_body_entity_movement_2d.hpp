#pragma once

#include "world/movement/base_entity_movement.hpp"

namespace Fenwyr {

namespace Engine {
class Rigidbody2D;
} // namespace Engine

/// The movement of a 2D game: it sets the velocity of a body, and goes to a point in a straight line.
class RigidBodyEntityMovement2D final : public BaseEntityMovement {
public:
    /// A clicked point counts as reached from this far.
    float stoppingDistance = 0.1f;

    RigidBodyEntityMovement2D() : BaseEntityMovement(DimensionType::Dimension2D, "RigidBodyEntityMovement2D") {}

    void Describe(Engine::Fields& fields) override;
    void EntityAwake() override;
    void EntityUpdate() override;

    bool HasNavPaths() const { return _destination.has_value(); }

    float StoppingDistance() const override { return stoppingDistance; }
    DirectionVector2 Direction2D() const override { return _direction2D; }
    void SetDirection2D(DirectionVector2 direction) override { _direction2D = direction; }
    /// Of the last frame in which it moved.
    float CurrentMoveSpeed() const override { return _currentMoveSpeed; }
    void KeyMovement(const Vector3& moveDirection, MovementState movementState) override;
    void PointClickMovement(const Vector3& position) override;
    void SetLookRotation(const Quaternion& rotation) override;
    Quaternion GetLookRotation() const override;
    /// It always turns at once.
    void SetSmoothTurnSpeed(float speed) override {}
    float GetSmoothTurnSpeed() const override { return 0.0f; }
    /// Everywhere is ground.
    std::optional<Vector3> FindGroundedPosition(const Vector3& fromPosition, float findDistance) const override;
    /// Relative to the entity's position.
    Bounds GetMovementBounds() const override;

private:
    void ComponentOnEnable() override;
    void ComponentOnDisable() override;

    /// Sets the body's velocity for this frame, and answers the state to show.
    MovementState UpdateMovement();
    /// Of unit length, or zero at rest.
    Vector2 ChooseDirection();
    Vector2 OwnVelocity(const Vector2& direction, float maxMoveSpeed, MovementState state);
    void PublishState(MovementState state);
    Vector2 Position() const;

    void SetMovePaths(const Vector3& position, bool isKeyMovement);
    void DropPath() override;
    bool IsFollowingPath() const override { return HasNavPaths(); }

    void OnTeleport(const Vector3& position, float yAngle, bool stillMoveAfterTeleport) override;
    void FollowServerState(const MovementSnapshot& state, float seconds) override;
    void FollowOwner(const MovementSnapshot& report, float seconds) override;
    void CheckOwnerMove(const MovementSnapshot& report, float seconds) override;
    void FollowInput(const MovementInputMessage& message, float seconds) override;

    /// On the same node, so it lasts as long as this component.
    Engine::Rigidbody2D* _body = nullptr;
    std::optional<Vector2> _destination;
    /// The destination is a point that another peer has reached by its keys.
    bool _simulatingKeyMovement = false;
    DirectionVector2 _direction2D = DirectionVector2::FromVector({0.0f, -1.0f});
    float _currentMoveSpeed = 0.0f;
    float _lastServerValidateDistDiff = 0.0f;
};

} // namespace Fenwyr
