#pragma once

#include "engine/physics/collider.hpp"
#include "engine/physics/shapes/convex.hpp"

namespace Fenwyr::Engine {

/// Something that a character controller ran into or landed on.
struct ControllerHit {
    /// On level ground this is just below the feet.
    Vector3 point;
    Vector3 normal;
    Collider* collider = nullptr;
    Node* node = nullptr;
};

/// An upright capsule that walks its node among the solid colliders, and is itself solid to others.
///
/// It passes through the colliders on and below its own node. Writing the node's position teleports it.
class CharacterController final : public Collider3D {
public:
    /// The steepest ground that it walks up, in degrees; it slides down anything steeper.
    float slopeLimit = 45.0f;
    /// The highest step that it walks up.
    float stepOffset = 0.3f;
    /// Raised at the end of a move for each contact, in order; the ground comes last.
    Event<ControllerHit> onHit;

    void Describe(Fields& fields) override;
    Collision::Shape MakeShape() const override;

    /// In the node's space.
    Vector3 Center() const { return _center; }
    void SetCenter(const Vector3& center) { Reshape(_center, center); }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { Reshape(_radius, radius); }
    float Height() const { return _height; }
    void SetHeight(float height) { Reshape(_height, height); }
    /// The radius in the world.
    float ScaledRadius() const;

    /// Moves by `motion` as far as it can, sliding along what it meets. There is no gravity in it.
    /// Does nothing while the controller is disabled.
    void Move(const Vector3& motion);
    /// Moves for one frame at a level speed, and falls.
    void SimpleMove(const Vector3& speed);
    /// Goes to a place without meeting anything on the way, and stops falling.
    void Teleport(const Vector3& position);
    /// Whether the last move pressed it against something that it can stand on.
    bool IsGrounded() const { return _isGrounded; }

protected:
    void OnDisable() override;

private:
    /// Where the last move left it standing.
    struct Rest {
        Collision::Capsule capsule;
        Ref<Collider> ground;
        std::uint64_t groundRevision = 0;
        Vector3 point;
        Vector3 normal;
    };

    Collision::Capsule WorldCapsule() const;
    bool IsStillResting(const Collision::Capsule& capsule) const;

    Vector3 _center;
    float _radius = 0.5f;
    float _height = 2.0f;
    float _fallSpeed = 0.0f;
    bool _isGrounded = false;
    Rest _rest;
};

} // namespace Fenwyr::Engine
