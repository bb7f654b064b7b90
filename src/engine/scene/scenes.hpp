#pragma once

#include "engine/base/objects/event.hpp"
#include "engine/scene/node.hpp"

namespace Fenwyr::Engine {

enum class SceneMode : std::uint8_t {
    /// Closes the open scenes and becomes the active one.
    Single,
    Additive,
};

/// The open scenes. There is always an active one, at first empty and nameless. `Content` opens scenes from files.
namespace Scenes {

const std::string& ActiveName();
bool IsOpen(std::string_view name);

/// The roots of the open scenes in the order of opening, then those that survive loads.
std::vector<Node*> Roots();
std::vector<Node*> RootsOf(std::string_view scene);

/// Makes the node a root that outlives every scene.
void KeepAcrossLoads(Node& node);

/// Opens a scene whose roots are copies of the children of `contents`. Creation and enable run inside the call.
void Open(std::string name, const Node& contents, SceneMode mode);

/// Raised after a scene's creation and enable callbacks, before its starts.
Event<std::string, SceneMode>& OnLoaded();
/// Raised once, when the first scene has been read and before any of its callbacks.
Event<>& OnFirstSceneRead();

/// Searches all open scenes.
template <typename T>
std::vector<T*> FindAll(Inactive inactive = Inactive::Skip) {
    std::vector<T*> all;
    for (const Node* root : Roots()) {
        if (root->IsActive() || inactive == Inactive::Include) {
            const std::vector<T*> found = root->FindAllInChildren<T>(inactive);
            all.insert(all.end(), found.begin(), found.end());
        }
    }
    return all;
}

template <typename T>
T* Find(Inactive inactive = Inactive::Skip) {
    const std::vector<T*> all = FindAll<T>(inactive);
    return all.empty() ? nullptr : all.front();
}

} // namespace Scenes
} // namespace Fenwyr::Engine
