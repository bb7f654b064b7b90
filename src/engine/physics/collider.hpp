#pragma once

#include "engine/base/math/geometry.hpp"
#include "engine/scene/component.hpp"

#include <optional>

namespace Fenwyr::Engine {

class Collider;
class PhysicsBody;

namespace Collision {
class Shape;
class Space;
} // namespace Collision

/// Where a ray or a moving shape met a collider. In 2D, Z is 0. The pointers are good until the frame ends.
struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;
    Collider* collider = nullptr;
    /// The collider's node.
    Node* node = nullptr;
};

/// A solid shape or a trigger volume on a node, 3D or 2D. It follows its node; moving it is cheap.
class Collider : public Component {
public:
    void Describe(Fields& fields) override;
    /// Early, so that it is in place when the game's components are enabled.
    int ExecutionOrder() const override;

    /// A trigger blocks nothing; a `TriggerSensor` tells what is inside it.
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    // These three use the node's present pose, even on a disabled collider or a template.

    /// In world space.
    Bounds GetBounds() const;
    /// The point itself when it is inside.
    Vector3 ClosestPoint(const Vector3& point) const;
    /// Tests this collider alone. A ray that starts inside misses.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

    /// Two colliders that ignore each other neither collide nor trigger, until this is undone.
    void SetIgnored(Collider& other, bool ignored);
    bool IsIgnoring(const Collider& other) const;

    /// While enabled: the nearest enabled body of its dimension on this node or above.
    PhysicsBody* AttachedBody() const { return _body; }

    /// The component that the game takes this collider for in its queries, while that component exists; none unless
    /// the game names one. The engine itself never reads it.
    Component* Owner() const { return _owner.Get(); }
    void SetOwner(Component* owner) { _owner = owner; }
    /// Asks for what `Owner` reads first, so that a walk over many colliders can have all of theirs on the way at once.
    void PrefetchOwner() const { __builtin_prefetch(&_owner); }

    /// For the engine: its geometry at the node's present pose, and the 3D or 2D world that it belongs to.
    virtual Collision::Shape MakeShape() const = 0;
    virtual Collision::Space& GetSpace() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    void OnParentChanged() override;
    void OnLayerChanged() override;

    /// Sets a value that the shape depends on.
    template <typename T>
    void Reshape(T& field, const T& value) {
        if (field != value) {
            field = value;
            OnTransformChanged();
        }
    }

private:
    friend class Collision::Space;
    friend class PhysicsBody;

    void AttachToBody();

    static constexpr int kNoSlot = -1;
    /// Its place in its space while it is enabled.
    int _slot = kNoSlot;
    bool _isTrigger = false;
    PhysicsBody* _body = nullptr;
    Ref<Component> _owner;
    std::vector<Ref<Collider>> _ignored;
};

/// Any collider of the 3D world.
class Collider3D : public Collider {
public:
    Collision::Space& GetSpace() const final;
};

/// Any collider of the 2D world, which knows only X, Y and the turn about Z.
class Collider2D : public Collider {
public:
    void Describe(Fields& fields) override;
    Collision::Space& GetSpace() const final;

    /// The shape's place in the node's space.
    Vector2 Offset() const { return _offset; }
    void SetOffset(const Vector2& offset) { Reshape(_offset, offset); }

protected:
    /// From the shape's space to the world, flattened into the plane Z = 0.
    Matrix4 FlatMatrix() const;

private:
    Vector2 _offset;
};

} // namespace Fenwyr::Engine
