#pragma once

#include "world/movement/movers/built_in_entity_movement_3d.hpp"

namespace Fenwyr {

namespace Engine {
class CapsuleCollider;
class CharacterController;
} // namespace Engine

/// The usual movement of 3D characters: a character controller that slides along what it meets.
class CharacterControllerEntityMovement : public BuiltInEntityMovementFunctions3D {
public:
    /// How far below the feet ground still counts.
    float groundCheckYOffsets = 0.1f;
    /// For these seconds after the push of a jump no ground counts.
    float forceUngroundAfterJumpDuration = 0.1f;
    /// The colour in which the author's tools draw the ground check.
    Color groundCheckGizmosColor = Color::Blue();

    void Describe(Engine::Fields& fields) override;
    void EntityAwake() override;
    void EntityUpdate() override;
    Bounds GetMovementBounds() const override;

protected:
    void ComponentOnEnable() override;
    void ComponentOnDisable() override;

private:
    bool GroundCheck() const final;
    void Move(const Vector3& motion) final;
    void OnJumpForceApplied(float verticalVelocity) final;

    /// On the same node, so it lasts as long as this component.
    Engine::CharacterController* _controller = nullptr;
    float _forceUngroundCountdown = 0.0f;
};

/// The same for an entity that is authored as a body with a capsule collider. It is never pressed onto the ground.
class RigidBodyEntityMovement final : public CharacterControllerEntityMovement {
public:
    void EntityAwake() override;
    Bounds GetMovementBounds() const override;

private:
    Engine::CapsuleCollider* _capsule = nullptr;
};

} // namespace Fenwyr
