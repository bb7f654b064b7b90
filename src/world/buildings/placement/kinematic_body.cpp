/*
 * Picks the body type by the collider's own dimension, then switches off gravity and makes the
 * body kinematic, whether it was just added or already there.
 */
#include "world/buildings/placement/kinematic_body.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"

namespace Fenwyr {

Engine::PhysicsBody& GiveKinematicBody(const Engine::Collider& collider) {
    if (dynamic_cast<const Engine::Collider2D*>(&collider)) {
        auto& body = collider.GetNode().GetOrAddComponent<Engine::Rigidbody2D>();
        body.gravityScale = 0.0f;
        body.SetKinematic(true);
        return body;
    }
    auto& body = collider.GetNode().GetOrAddComponent<Engine::Rigidbody>();
    body.useGravity = false;
    body.SetKinematic(true);
    return body;
}

} // namespace Fenwyr
