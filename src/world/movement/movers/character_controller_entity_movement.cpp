/*
 * Moves a 3D entity with a character controller and answers what its base class asks: whether
 * there is ground, how a motion is carried out and which bounds count. A jump starts a countdown
 * that runs down after each base update, and while it is above zero the ground check says no. The
 * rigid body variant reuses all of this; it first makes sure that a capsule and a controller
 * exist, then lets the shared awake code take hold of the controller.
 */
#include "world/movement/movers/character_controller_entity_movement.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/colliders_3d.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "entities/base/base_game_entity.hpp"
#include "game/game_instance.hpp"

#include <algorithm>
#include <array>

namespace Fenwyr {

void CharacterControllerEntityMovement::Describe(Engine::Fields& fields) {
    BuiltInEntityMovementFunctions3D::Describe(fields);
    fields.Add("groundCheckYOffsets", groundCheckYOffsets);
    fields.Add("forceUngroundAfterJumpDuration", forceUngroundAfterJumpDuration);
    fields.Add("groundCheckGizmosColor", groundCheckGizmosColor, Engine::Effect::None);
}

void CharacterControllerEntityMovement::EntityAwake() {
    // Set before the base class wakes, since Move, GroundCheck and GetMovementBounds use the
    // pointer without a check.
    _controller = &GetNode().GetOrAddComponent<Engine::CharacterController>();
    _controller->onHit.Add(this,
                           [this](const Engine::ControllerHit& hit) { OnControllerColliderHit(hit.point, *hit.node); });
    BuiltInEntityMovementFunctions3D::EntityAwake();
}

void CharacterControllerEntityMovement::ComponentOnEnable() {
    BuiltInEntityMovementFunctions3D::ComponentOnEnable();
    _controller->SetEnabled(true);
}

void CharacterControllerEntityMovement::ComponentOnDisable() {
    _controller->SetEnabled(false);
}

void CharacterControllerEntityMovement::EntityUpdate() {
    BuiltInEntityMovementFunctions3D::EntityUpdate();
    // With 0.1 s and frames of 0.04 s the countdown goes to 0.06, 0.02 and -0.02, so ground counts
    // again after the third subtraction.
    if (_forceUngroundCountdown > 0.0f) {
        _forceUngroundCountdown -= Engine::Time::DeltaTime();
    }
}

Bounds CharacterControllerEntityMovement::GetMovementBounds() const {
    return _controller->GetBounds();
}

bool CharacterControllerEntityMovement::GroundCheck() const {
    if (_forceUngroundCountdown > 0.0f) {
        return false;
    }
    if (_controller->IsGrounded()) {
        return true;
    }
    const Vector3 scale = GetNode().WorldScale();
    const float radius = _controller->Radius() * std::max({scale.x, scale.y, scale.z});
    // The sphere's lowest point lies groundCheckYOffsets below the node's origin: a scaled radius
    // of 0.5 and an offset of 0.1 put the centre 0.4 up and the lowest point at -0.1. The offset
    // itself is not scaled.
    const Vector3 center = GetNode().Position() + Math::kUp * (radius - groundCheckYOffsets);
    const int layerMask = BaseGameEntity::CurrentGameInstance().GetGameEntityGroundDetectionLayerMask();
    std::array<Engine::Collider*, 8> found;
    const int count =
        Engine::Physics::OverlapSphere(center, radius, found, layerMask, Engine::Physics::Triggers::Ignore);
    // The sphere also reaches colliders under this entity's own node, which must not count as
    // ground.
    return std::ranges::any_of(std::span(found).first(count), [this](const Engine::Collider* collider) {
        return !collider->GetNode().IsChildOf(GetNode());
    });
}

void CharacterControllerEntityMovement::Move(const Vector3& motion) {
    _controller->Move(motion);
}

void CharacterControllerEntityMovement::OnJumpForceApplied(float verticalVelocity) {
    // Just after the push the feet are still within reach of the ground sphere, so without the
    // countdown the entity would count as grounded again at once.
    _forceUngroundCountdown = forceUngroundAfterJumpDuration;
}

void RigidBodyEntityMovement::EntityAwake() {
    Engine::Node& node = GetNode();
    node.GetOrAddComponent<Engine::Rigidbody>();
    _capsule = &node.GetOrAddComponent<Engine::CapsuleCollider>();
    // A controller that is already there keeps its own size. A new one has to be made before the
    // shared EntityAwake, which would otherwise add one that knows nothing of the capsule.
    if (!FindComponent<Engine::CharacterController>()) {
        auto& controller = node.AddComponent<Engine::CharacterController>();
        controller.SetRadius(_capsule->Radius());
        controller.SetHeight(_capsule->Height());
        controller.SetCenter(_capsule->Center());
    }
    stickGroundForce = 0.0f;
    CharacterControllerEntityMovement::EntityAwake();
}

Bounds RigidBodyEntityMovement::GetMovementBounds() const {
    return _capsule->GetBounds();
}

} // namespace Fenwyr
