#pragma once

#include "engine/assets/loading/place.hpp"
#include "engine/base/result.hpp"
#include "engine/scene/component.hpp"

/// How authored data names nodes and components.
namespace Fenwyr::Engine::NodePaths {

/// Follows a path from a node without leaving `root`. Null after a fault.
Node* Resolve(Node& from, Node& root, std::string_view path, const Place& place, Faults& faults);

/// "AudioSource#2" is the second of that type on its node.
struct ComponentName {
    std::string_view type;
    int number = 1;

    static ComponentName Parse(std::string_view text);
};

/// The component that a `ComponentName` of this exact type and number names, or null.
Component* FindComponent(const Node& node, const std::type_info& type, int number);

} // namespace Fenwyr::Engine::NodePaths
