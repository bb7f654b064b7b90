#pragma once

#include "engine/navigation/nav_mesh_agent.hpp"
#include "world/movement/base_entity_movement_3d.hpp"

namespace Fenwyr {

/// Walks on the navigation mesh with an agent. It cannot jump, swim or climb, and is the cheapest for crowds.
class NavMeshEntityMovement final : public BaseEntityMovement3D {
public:
    Engine::ObstacleAvoidanceType obstacleAvoidanceWhileMoving = Engine::ObstacleAvoidanceType::Medium;
    Engine::ObstacleAvoidanceType obstacleAvoidanceWhileStationary = Engine::ObstacleAvoidanceType::None;

    NavMeshEntityMovement() : BaseEntityMovement3D("NavMeshEntityMovement") {}

    void Describe(Engine::Fields& fields) override;
    void EntityAwake() override;
    void EntityUpdate() override;
    void PrefetchEntityUpdate() const override;

    float StoppingDistance() const override { return _agent->stoppingDistance; }
    float CurrentMoveSpeed() const override;
    void KeyMovement(const Vector3& moveDirection, MovementState movementState) override;
    void PointClickMovement(const Vector3& position) override;
    /// The nearest point of the mesh.
    std::optional<Vector3> FindGroundedPosition(const Vector3& fromPosition, float findDistance) const override;
    Bounds GetMovementBounds() const override;

private:
    void ComponentOnEnable() override;
    void ComponentOnDisable() override;

    /// What the entity may walk at now.
    float AllowedMoveSpeed() const;
    /// Whether the agent walks by its speed in this frame, which is then kept up to date.
    bool UsesSpeed() const { return _inputDirection != Math::kZero || IsFollowingPath(); }
    void ApplyForces(const ForceEffect& forces, float deltaTime);
    void Steer(bool isSteeringFree, float deltaTime);
    void ShowFollowedState();
    bool IsAgentMoving() const;
    bool IsStationary() const;

    void SetMovePaths(const Vector3& position);
    void HaltAgent();
    void DropPath() override;
    bool IsFollowingPath() const override { return !_agent->isStopped && _agent->HasPath(); }

    void OnTeleport(const Vector3& position, float yAngle, bool stillMoveAfterTeleport) override;
    void FollowServerState(const MovementSnapshot& state, float seconds) override;
    void FollowOwner(const MovementSnapshot& report, float seconds) override;
    void CheckOwnerMove(const MovementSnapshot& report, float seconds) override;
    void FollowInput(const MovementInputMessage& message, float seconds) override;

    /// The last received states with a direction, which a client shows for as long as it is still catching up.
    MovementState _acceptedMovementStateBeforeStopped = MovementState::IsGrounded;
    ExtraMovementState _acceptedExtraMovementStateBeforeStopped = ExtraMovementState::None;
    float _lastServerValidateHorDistDiff = 0.0f;
    /// On the same node, so it lasts as long as this component. Last, beside the part that the entity reads, which
    /// the entity asks for before the rest, so that `PrefetchEntityUpdate` mostly finds it already there.
    Engine::NavMeshAgent* _agent = nullptr;
};

} // namespace Fenwyr
