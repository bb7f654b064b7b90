#pragma once

#include "engine/scene/component.hpp"

#include <optional>

namespace Fenwyr::Engine {

/// Where a copy goes. What is left out stays as the source has it, relative to the new parent.
struct Placement {
    /// Without one the copy is a root of the active scene.
    Node* parent = nullptr;
    /// In world space.
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    /// False lets the caller set data before creation runs.
    std::optional<bool> active;
};

/// Deep-copies a template or a live node: the authored fields, with references into the tree pointing into the copy.
/// If the copy is active, creation and enable run inside the call.
Node& Instantiate(const Node& source, const Placement& placement = {});

/// Copies a component's node, and gives that component's copy.
Component& InstantiateComponent(const Component& source, const Placement& placement);

/// The same for a component known by its class or by an interface.
template <typename T>
    requires(!std::is_pointer_v<T> && std::is_polymorphic_v<T>)
T& Instantiate(const T& source, const Placement& placement = {}) {
    return dynamic_cast<T&>(InstantiateComponent(dynamic_cast<const Component&>(source), placement));
}

} // namespace Fenwyr::Engine
