#include "engine/scene/component.hpp"

namespace Fenwyr::Engine {

void Node::SetLocalPose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const bool isSame = position == _local.position && rotation == _local.rotation && scale == _local.scale;
    if (isSame || !Math::IsFinite(position) || !Math::IsFinite(rotation) || !Math::IsFinite(scale)) {
        return;
    }
    _local = {position, rotation, scale};
    MarkWorldStale();
    for (int index = 0; _hasTransformWatchers && index < ComponentCount(); ++index) {
        if (Component& component = ComponentAt(index); component._watchesTransform) {
            component.OnLocalPoseChanged();
        }
    }
}

void Node::SetPosition(const Vector3& position) {
    SetLocalPosition(Parent() ? _parent->InverseTransformPoint(position) : position);
}

void Node::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(Parent() ? Math::Normalized(Math::Inverse(_parent->Rotation()) * rotation) : rotation);
}

void Node::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Node::LookAt(const Vector3& point, const Vector3& up) {
    const Vector3 direction = point - Position();
    if (Math::Length(direction) > Math::kTinyLength) {
        SetRotation(Math::LookRotation(direction, up));
    }
}

Vector3 Node::InverseTransformPoint(const Vector3& world) const {
    const Vector3 inParent = Parent() ? _parent->InverseTransformPoint(world) : world;
    Vector3 local = Math::Inverse(_local.rotation) * (inParent - _local.position);
    for (int axis = 0; axis < 3; ++axis) {
        local[axis] = _local.scale[axis] == 0 ? 0 : local[axis] / _local.scale[axis];
    }
    return local;
}

void Node::RefreshWorld() const {
    _world = {Math::Compose(_local.position, _local.rotation, _local.scale), _local.rotation, _local.scale};
    if (Parent()) {
        const WorldPose& above = _parent->World();
        _world = {above.matrix * _world.matrix, above.rotation * _world.rotation, above.scale * _world.scale};
    }
    _isWorldStale = false;
}

void Node::MarkWorldStale() {
    // Reading a pose refreshes all above it, so everything below a stale node is stale already.
    if (_isWorldStale) {
        return;
    }
    _isWorldStale = true;
    for (const std::unique_ptr<Node>& child : _children) {
        child->MarkWorldStale();
    }
    if (_hasTransformWatchers) {
        for (const std::unique_ptr<Component>& component : _components) {
            if (component->_watchesTransform) {
                component->OnTransformChanged();
            }
        }
    }
}

} // namespace Fenwyr::Engine
