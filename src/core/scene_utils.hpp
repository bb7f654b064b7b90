#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/scenes.hpp"

#include <vector>

/// Helpers over nodes and their components.
namespace Fenwyr::GenericUtils {

/// Finds a `T`, or else adds a `Default` and passes it to `onAddComponent`.
template <typename T, typename Default = T, typename Callback>
T& GetOrAddComponent(Engine::Node& node, Callback onAddComponent) {
    if (T* found = node.FindComponent<T>()) {
        return *found;
    }
    Default& added = node.AddComponent<Default>();
    onAddComponent(added);
    return added;
}

/// The `T` of each node that is there and has one.
template <typename T, typename Nodes>
std::vector<T*> GetComponents(const Nodes& nodes) {
    std::vector<T*> components;
    for (const Engine::Node* node : nodes) {
        if (T* component = node ? node->FindComponent<T>() : nullptr) {
            components.push_back(component);
        }
    }
    return components;
}

template <typename T>
std::vector<T*> GetComponentsFromAllLoadedScenes(Engine::Inactive includeInactive) {
    return Engine::Scenes::FindAll<T>(includeInactive);
}

// All of these destroy inside the call.

template <typename T>
void RemoveComponents(Engine::Node& node) {
    for (T* component : node.FindComponents<T>()) {
        Engine::DestroyNow(*component);
    }
}

template <typename T>
void RemoveComponentsInChildren(Engine::Node& node, Engine::Inactive includeInactive) {
    for (T* component : node.FindAllInChildren<T>(includeInactive)) {
        Engine::DestroyNow(*component);
    }
}

template <typename T>
void RemoveComponentsInParent(Engine::Node& node, Engine::Inactive includeInactive) {
    for (T* component : node.FindAllInParents<T>(includeInactive)) {
        Engine::DestroyNow(*component);
    }
}

template <typename T>
void RemoveObjectsByComponentInChildren(Engine::Node& node, Engine::Inactive includeInactive) {
    for (T* component : node.FindAllInChildren<T>(includeInactive)) {
        Engine::DestroyNow(component->GetNode());
    }
}

template <typename T>
void RemoveObjectsByComponentInParent(Engine::Node& node, Engine::Inactive includeInactive) {
    for (T* component : node.FindAllInParents<T>(includeInactive)) {
        Engine::DestroyNow(component->GetNode());
    }
}

// These ignore a null node.

void SetLayerRecursively(Engine::Node* node, int layerIndex,
                         Engine::Inactive includeInactive = Engine::Inactive::Include);
/// Destroys the last child first.
void RemoveChildren(Engine::Node* node, bool immediatelyMode = false);
void SetChildrenActive(Engine::Node* node, bool isActive);

} // namespace Fenwyr::GenericUtils
