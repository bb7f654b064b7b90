/*
 * Every enabling, disabling and real change of the kinematic flag passes the body to `Enlist` in
 * its own world's dynamics. Enabling then offers it the enabled colliders below its node, and
 * disabling hands back those it holds. Forces gather in `_force` until disabling clears them,
 * while impulses and velocity changes go straight into `velocity`.
 */
#include "engine/physics/rigidbody.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/physics/simulation/dynamics.hpp"
#include "engine/physics/simulation/space.hpp"

namespace Fenwyr::Engine {

void PhysicsBody::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("isKinematic", _isKinematic);
    fields.Add("mass", mass);
    fields.Add("drag", drag);
    fields.Add("angularDrag", angularDrag);
    fields.Add("constraints", constraints);
}

int PhysicsBody::ExecutionOrder() const {
    return Collision::kColliderOrder - 1;
}

void PhysicsBody::SetKinematic(bool isKinematic) {
    if (std::exchange(_isKinematic, isKinematic) != isKinematic) {
        GetSpace().GetDynamics().Enlist(*this);
    }
}

void PhysicsBody::AddForce(const Vector3& force, ForceMode mode) {
    if (_isKinematic || !Math::IsFinite(force)) {
        return;
    }
    const Vector3 confined = GetSpace().Confine(force);
    if (mode == ForceMode::Force) {
        _force += confined;
    } else {
        // With a mass of 2, an impulse of 10 adds 5 to the velocity, and a velocity change of 10
        // adds 10.
        velocity += mode == ForceMode::Impulse ? confined / UsableMass() : confined;
    }
}

void PhysicsBody::OnEnable() {
    Reattach();
}

void PhysicsBody::OnDisable() {
    _force = Math::kZero;
    Reattach();
}

float PhysicsBody::UsableMass() const {
    constexpr float kLeastMass = 1e-4f;
    constexpr float kMostMass = 1e7f;
    // A mass of zero or less counts as 0.0001, so the division in `AddForce` stays finite. NaN or
    // infinity counts as 1.
    return Math::IsFinite(mass) ? Math::Clamp(mass, kLeastMass, kMostMass) : 1.0f;
}

void PhysicsBody::Reattach() {
    GetSpace().GetDynamics().Enlist(*this);
    // Relies on `AttachToBody` taking the collider out of `_colliders`, since the loop ends when
    // none is left.
    while (!_colliders.empty() && !IsActiveAndEnabled()) {
        _colliders.back()->AttachToBody();
    }
    if (IsActiveAndEnabled()) {
        for (Collider* collider : FindAllInChildren<Collider>()) {
            if (collider->IsActiveAndEnabled()) {
                collider->AttachToBody();
            }
        }
    }
}

void Rigidbody::Describe(Fields& fields) {
    PhysicsBody::Describe(fields);
    fields.Add("useGravity", useGravity);
}

Collision::Space& Rigidbody::GetSpace() const {
    return Collision::Space::Deep();
}

void Rigidbody2D::Describe(Fields& fields) {
    PhysicsBody::Describe(fields);
    fields.Add("gravityScale", gravityScale);
}

Collision::Space& Rigidbody2D::GetSpace() const {
    return Collision::Space::Flat();
}

} // namespace Fenwyr::Engine
