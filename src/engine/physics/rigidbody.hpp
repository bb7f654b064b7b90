#pragma once

#include "engine/base/objects/enum.hpp"
#include "engine/physics/collider.hpp"

#include <span>

namespace Fenwyr::Engine {

namespace Collision {
class Dynamics;
}

/// A dynamic body pressing against a solid collider during one fixed step.
struct Contact {
    /// The other's collider.
    Collider* collider = nullptr;
    Vector3 point;
    /// Points at this body.
    Vector3 normal;
    /// The push that this body received.
    Vector3 impulse;
};

/// The world axes along or about which a body does not move. A 2D body has position X and Y, and rotation Z.
FENWYR_FLAGS(RigidbodyConstraints, std::uint8_t, None = 0, FreezePositionX = 1, FreezePositionY = 2,
             FreezePositionZ = 4, FreezeRotationX = 8, FreezeRotationY = 16, FreezeRotationZ = 32, FreezePosition = 7,
             FreezeRotation = 56, FreezeAll = 63);

enum class ForceMode : std::uint8_t {
    /// Acts during the next fixed step.
    Force,
    /// Acts at once.
    Impulse,
    /// Acts at once, whatever the mass.
    VelocityChange,
};

/// Gathers the colliders on and below its node into one thing, 3D or 2D, that physics moves in every fixed step.
///
/// Writing the node's pose teleports it. A body with a `CharacterController` is moved by that alone.
class PhysicsBody : public Component {
public:
    float mass = 1.0f;
    /// The share of the speed that is lost each second, roughly.
    float drag = 0.0f;
    float angularDrag = 0.05f;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    /// In 2D, Z stays 0.
    Vector3 velocity;
    /// Radians a second about each world axis.
    Vector3 angularVelocity;

    /// After a fixed step: `onContactEnter` in the first step of a touch, `onContactStay` in every later one.
    Event<Contact> onContactEnter;
    Event<Contact> onContactStay;

    void Describe(Fields& fields) override;
    int ExecutionOrder() const override;

    /// A kinematic body only follows its node, and costs nothing.
    bool IsKinematic() const { return _isKinematic; }
    void SetKinematic(bool isKinematic);

    /// Does nothing to a kinematic body.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);

    /// Its enabled colliders.
    std::span<Collider* const> Colliders() const { return _colliders; }
    /// For the engine: the 3D or 2D world that it belongs to.
    virtual Collision::Space& GetSpace() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual float GravityShare() const = 0;

private:
    friend class Collider;
    friend class Collision::Dynamics;

    float UsableMass() const;
    void Reattach();

    bool _isKinematic = false;
    Vector3 _force;
    std::vector<Collider*> _colliders;
};

/// A body of the 3D world.
class Rigidbody final : public PhysicsBody {
public:
    bool useGravity = true;

    void Describe(Fields& fields) override;
    Collision::Space& GetSpace() const override;

private:
    float GravityShare() const override { return useGravity ? 1.0f : 0.0f; }
};

/// A body of the 2D world.
class Rigidbody2D final : public PhysicsBody {
public:
    float gravityScale = 1.0f;

    void Describe(Fields& fields) override;
    Collision::Space& GetSpace() const override;

private:
    float GravityShare() const override { return gravityScale; }
};

} // namespace Fenwyr::Engine
