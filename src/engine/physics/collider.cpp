/*
 * Keeps a collider's place in its space and its tie to a body in step with its node. Enabling,
 * disabling and changes of parent all end in `AttachToBody`, while moves and changes of layer or
 * trigger flag are passed to the space. The direct queries build the shape afresh instead of
 * reading the space.
 */
#include "engine/physics/collider.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/simulation/space.hpp"
#include "engine/physics/trigger_sensor.hpp"

#include <algorithm>

namespace Fenwyr::Engine {

void Collider::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("isTrigger", _isTrigger);
}

int Collider::ExecutionOrder() const {
    return Collision::kColliderOrder;
}

void Collider::SetTrigger(bool isTrigger) {
    // The flag is stored and its old value tested in one go, so setting it to what it was leaves
    // the space alone.
    if (std::exchange(_isTrigger, isTrigger) != isTrigger) {
        GetSpace().Regroup(*this);
    }
}

Bounds Collider::GetBounds() const {
    const Collision::Shape shape = MakeShape();
    // An empty shape has no bounds of its own, so a box of no size at the node stands in.
    return shape.IsEmpty() ? Bounds{GetNode().Position(), Math::kZero} : shape.GetBounds();
}

Vector3 Collider::ClosestPoint(const Vector3& point) const {
    return MakeShape().ClosestPoint(GetSpace().Confine(point));
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    const Ray confined(GetSpace().Confine(ray.origin), GetSpace().Confine(ray.direction));
    // Written as a negation so that a NaN distance is turned away along with the negative ones.
    if (!Collision::IsInWorld(confined.origin) || !(maxDistance >= 0.0f)) {
        return std::nullopt;
    }
    const auto impact = MakeShape().Raycast(confined, std::min(maxDistance, Collision::kWorldLimit));
    if (!impact) {
        return std::nullopt;
    }
    return RaycastHit{impact->point, impact->normal, impact->distance, this, &GetNode()};
}

void Collider::SetIgnored(Collider& other, bool ignored) {
    if (IsIgnoring(other) == ignored) {
        return;
    }
    for (const auto& [owner, partner] : {std::pair(this, &other), std::pair(&other, this)}) {
        // Also sweeps out partners that no longer exist, and removing the partner first keeps it
        // from being listed twice.
        std::erase_if(owner->_ignored, [partner](const Collider* known) { return !known || known == partner; });
        if (ignored) {
            owner->_ignored.emplace_back(partner);
        }
    }
    GetSpace().NoteRulesChanged();
}

bool Collider::IsIgnoring(const Collider& other) const {
    return std::ranges::any_of(_ignored, [&other](const Collider* known) { return known == &other; });
}

void Collider::OnEnable() {
    WatchTransform();
    // The space comes first, because `AttachToBody` looks for a body only while the collider has a
    // slot.
    GetSpace().Add(*this);
    AttachToBody();
}

void Collider::OnDisable() {
    // Once out of the space it has no slot, so the next call detaches it and finds no new body.
    GetSpace().Remove(*this);
    AttachToBody();
}

void Collider::OnTransformChanged() {
    GetSpace().MarkStale(*this);
}

void Collider::OnParentChanged() {
    AttachToBody();
}

void Collider::OnLayerChanged() {
    GetSpace().Regroup(*this);
}

void Collider::AttachToBody() {
    if (_body) {
        std::erase(_body->_colliders, this);
        TriggerSensor::NoteCollidersChanged(_body->GetNode());
        _body = nullptr;
    }
    if (_slot != kNoSlot) {
        const std::vector<PhysicsBody*> bodies = FindAllInParents<PhysicsBody>();
        const auto nearest = std::ranges::find_if(bodies, [this](const PhysicsBody* body) {
            // A body of the other dimension is passed over, so a 3D collider can belong to a body
            // above a 2D one.
            return body->IsActiveAndEnabled() && &body->GetSpace() == &GetSpace();
        });
        _body = nearest == bodies.end() ? nullptr : *nearest;
    }
    if (_body) {
        _body->_colliders.push_back(this);
        TriggerSensor::NoteCollidersChanged(_body->GetNode());
    }
    TriggerSensor::NoteCollidersChanged(GetNode());
}

Collision::Space& Collider3D::GetSpace() const {
    return Collision::Space::Deep();
}

void Collider2D::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields.Add("offset", _offset);
}

Collision::Space& Collider2D::GetSpace() const {
    return Collision::Space::Flat();
}

Matrix4 Collider2D::FlatMatrix() const {
    const Matrix4& world = GetNode().WorldMatrix();
    Matrix4 flat(1.0f);
    // Dropping Z foreshortens a tilted axis: a node turned 60 degrees about Y has an X axis 0.5
    // long here, so its box is half as wide.
    flat[0] = Vector4(Vector2(world[0]), 0.0f, 0.0f);
    flat[1] = Vector4(Vector2(world[1]), 0.0f, 0.0f);
    flat[3] = Vector4(Vector2(world * Vector4(_offset, 0.0f, 1.0f)), 0.0f, 1.0f);
    return flat;
}

} // namespace Fenwyr::Engine
