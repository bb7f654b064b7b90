#pragma once

#include "engine/scene/node.hpp"
#include "engine/scene/scenes.hpp"

namespace Fenwyr {

/// The component that the field names. An empty field takes the first one below the node, or else the first in the
/// loaded scenes, and keeps it.
template <typename T>
T* ResolveComponent(Engine::Ref<T>& field, const Engine::Node& node) {
    if (!field) {
        field = node.FindInChildren<T>(Engine::Inactive::Include);
    }
    if (!field) {
        field = Engine::Scenes::Find<T>(Engine::Inactive::Include);
    }
    return field.Get();
}

} // namespace Fenwyr
