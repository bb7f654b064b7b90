#include "engine/scene/component.hpp"

#include <algorithm>
#include <bit>
#include <utility>

namespace Fenwyr::Engine {

void Node::SetLocalPose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const bool isSame = position == _local.position && rotation == _local.rotation && scale == _local.scale;
    if (isSame || !Math::IsFinite(position) || !Math::IsFinite(rotation) || !Math::IsFinite(scale)) {
        return;
    }
    _local = {position, rotation, scale};
    MarkWorldStale();
    int index = _firstWatcher;
    if (Component* sole = SoleWatcher()) {
        sole->OnLocalPoseChanged();
        // Unless it added or took away a component that watches, the range still ends after it.
        if (_soleWatcher == sole) {
            return;
        }
        ++index;
    }
    // By index, and with the end asked again, because a watcher may add components.
    for (; index < WatchersEnd(); ++index) {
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
    if (_parent) {
        _parent->_freshChildren |= _childBit;
    }
    if (Parent()) {
        // Reading the parent's pose makes it fresh too, as a fresh child needs.
        const Matrix4 above = _parent->WorldMatrix();
        _world = {glm::mat4x3(above * Math::Compose(_local.position, _local.rotation, _local.scale)),
                  _parent->Rotation() * _local.rotation};
    }
    _isWorldStale = false;
}

Vector3 Node::ScaleBelowParent() const {
    return _parent->WorldScale() * _local.scale;
}

void Node::MarkWorldStale() {
    // Reading a pose refreshes all above it, so everything below a stale node is stale already.
    if (_isWorldStale) {
        return;
    }
    _isWorldStale = true;
    // The watcher hears of the move after the children, each of which is another read from memory, and its own lines
    // are read one after the other: so they are all asked for first, to arrive meanwhile.
    PrefetchSoleWatcher();
    if (const std::uint8_t fresh = std::exchange(_freshChildren, 0)) {
        MarkChildrenStale(fresh);
    }
    if (Component* sole = SoleWatcher()) {
        sole->OnTransformChanged();
        return;
    }
    for (int index = _firstWatcher, end = WatchersEnd(); index < end; ++index) {
        if (Component& component = *_components[index]; component._watchesTransform) {
            component.OnTransformChanged();
        }
    }
}

template <typename Visit>
void Node::ForEachChildWithOwnBit(std::uint8_t fresh, Visit visit) const {
    const int count = ChildCount();
    for (unsigned bits = fresh & ((1u << kLastChildBit) - 1); bits != 0; bits &= bits - 1) {
        if (const int index = std::countr_zero(bits); index < count) {
            visit(*_children[index]);
        }
    }
}

void Node::MarkChildrenStale(std::uint8_t fresh) {
    // In the order of the children, as marking them all would.
    ForEachChildWithOwnBit(fresh, [](Node& child) { child.MarkWorldStale(); });
    if ((fresh & (1u << kLastChildBit)) != 0) {
        for (int index = kLastChildBit, count = ChildCount(); index < count; ++index) {
            _children[index]->MarkWorldStale();
        }
    }
}

void Node::PrefetchSoleWatcher() const {
    if (_soleWatcher) {
        _soleWatcher->PrefetchWatch();
    }
}

void Node::PrefetchMoveWatcher() const {
    PrefetchSoleWatcher();
    if (_freshChildren != 0) {
        __builtin_prefetch(_children.data());
    }
}

void Node::PrefetchFreshChildren() const {
    // Only the children with a bit of their own: those past it are seldom fresh, and there may be many.
    ForEachChildWithOwnBit(_freshChildren, [](const Node& child) { child.PrefetchPose(); });
}

void Node::PrefetchFreshChildrenWatchers() const {
    ForEachChildWithOwnBit(_freshChildren, [](const Node& child) { child.PrefetchSoleWatcher(); });
}

void Node::RenumberChildren(int first, int last) {
    for (int index = first; index <= std::min(last, ChildCount() - 1); ++index) {
        _children[index]->_childBit = ChildBit(index);
    }
    // The bits that were set may now stand for other children.
    if (_freshChildren != 0) {
        _freshChildren = 0xff;
    }
}

Component* Node::SoleWatcher() {
    if (!_soleWatcher && _watchersEnd != kToLastComponent && _watchersEnd == _firstWatcher + 1 &&
        _firstWatcher < ComponentCount() && _components[_firstWatcher]->_watchesTransform) {
        _soleWatcher = _components[_firstWatcher].get();
    }
    return _soleWatcher;
}

void Node::AddTransformWatcher(const Component& component) {
    _soleWatcher = nullptr;
    const auto found = std::ranges::find(_components, &component, &std::unique_ptr<Component>::get);
    const int index = static_cast<int>(found - _components.begin());
    const int first = std::min<int>(index, kToLastComponent - 1);
    _firstWatcher = static_cast<std::uint8_t>(_watchersEnd == 0 ? first : std::min<int>(_firstWatcher, first));
    _watchersEnd = static_cast<std::uint8_t>(index + 1 >= kToLastComponent ? kToLastComponent
                                                                           : std::max<int>(_watchersEnd, index + 1));
}

void Node::RemoveFromWatchers(int index) {
    // Found again once the component has left the list.
    _soleWatcher = nullptr;
    if (_watchersEnd == 0) {
        return;
    }
    if (_watchersEnd != kToLastComponent && index < _watchersEnd) {
        --_watchersEnd;
    }
    if (index < _firstWatcher) {
        --_firstWatcher;
    }
    if (_watchersEnd == _firstWatcher) {
        _firstWatcher = _watchersEnd = 0;
    }
}

void Component::WatchTransform() {
    _watchesTransform = true;
    _node->AddTransformWatcher(*this);
}

} // namespace Fenwyr::Engine
