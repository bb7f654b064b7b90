/*
 * Takes nodes and components out of the world in three stages. Dooming sets flags and queues a
 * reference; `DestroyDoomed` drains the queues through `DestroyNow`, which runs the last
 * callbacks, marks the object destroyed and moves it into the graveyard. `FreeDestroyed` then
 * releases the memory, once the pass lists have dropped their raw pointers. Until it is marked
 * destroyed, a child can still be saved by moving it out of the doomed tree, so doom is looked up
 * afresh after callbacks.
 */
#include "engine/scene/destruction_count.hpp"
#include "engine/scene/lifecycle.hpp"

#include <algorithm>

namespace Fenwyr::Engine {
namespace {

std::vector<Ref<Node>> s_doomedNodes;
std::vector<Ref<Component>> s_doomedComponents;
/// Destroyed, and kept until the frame ends so that references on the stack stay good.
std::vector<std::unique_ptr<Object>> s_graveyard;
std::uint64_t s_destroyedComponents = 0;

template <typename T>
void DoomAfter(T* object, float delay) {
    if (!object) {
        return;
    }
    if (delay > 0) {
        CallAfter(object->Life(), delay, [object] { Lifecycle::Doom(*object); });
    } else {
        Lifecycle::Doom(*object);
    }
}

template <typename T>
void DestroyEach(const std::vector<Ref<T>>& objects) {
    for (T* object : objects) {
        if (object) {
            Lifecycle::DestroyNow(*object);
        }
    }
}

} // namespace

void Destroy(Node* node, float delay) {
    DoomAfter(node, delay);
}
void Destroy(Component* component, float delay) {
    DoomAfter(component, delay);
}
void DestroyNow(Node& node) {
    Lifecycle::DestroyNow(node);
}
void DestroyNow(Component& component) {
    Lifecycle::DestroyNow(component);
}

void Lifecycle::Doom(Node& node) {
    // The exchange makes a second call do nothing. The flags go down the subtree before the parent
    // is told, so its callback already sees the child as doomed.
    if (!std::exchange(node._isDoomed, true)) {
        RefreshDoom(node);
        s_doomedNodes.emplace_back(node);
        NotifyParent(node);
    }
}

void Lifecycle::Doom(Component& component) {
    if (!std::exchange(component._isDoomed, true)) {
        s_doomedComponents.emplace_back(component);
    }
}

// Works both ways: it also clears the flag of a child that has left a doomed tree, unless that
// child was doomed itself. It stops where the flag is already right, because the flags below
// follow from it.
void Lifecycle::RefreshDoom(Node& node) {
    const bool isDoomed = node._isDoomed || (node._parent && node._parent->_isDoomedInHierarchy);
    if (isDoomed != node._isDoomedInHierarchy) {
        node._isDoomedInHierarchy = isDoomed;
        for (const std::unique_ptr<Node>& child : node._children) {
            RefreshDoom(*child);
        }
    }
}

void Lifecycle::RunLastCallbacks(std::span<Component* const> components) {
    // A callback may move a child out of the doomed tree, and so save it.
    for (Component* component : components) {
        if (component->IsDoomed()) {
            Disable(*component);
        }
    }
    for (Component* component : components) {
        if (!component->IsDoomed()) {
            // The loop above may have disabled this one before it was saved. If its node stayed
            // active through the move, nothing else enables it again.
            RefreshActivity(*component);
        } else if (!std::exchange(component->_isBeingDestroyed, true) && component->_isCreated) {
            // One that was not created gets no `OnDestroy`, but it is marked all the same, because
            // the loop in `DestroyNow` goes on until no unmarked component is left.
            Call(*component, &Component::OnDestroy);
        }
    }
}

void Lifecycle::MarkDestroyed(Component& component) {
    component.MarkDestroyed();
    ++s_destroyedComponents;
    ++component._node->_destroyedComponents;
    component._routines.EndForGood();
    component._timers.EndForGood();
}

std::uint64_t DestroyedComponentTotal() {
    return s_destroyedComponents;
}

void Lifecycle::MarkDestroyed(Node& node) {
    node.MarkDestroyed();
    node._isActive = false;
    for (const std::unique_ptr<Component>& component : node._components) {
        MarkDestroyed(*component);
    }
    for (const std::unique_ptr<Node>& child : node._children) {
        MarkDestroyed(*child);
    }
}

void Lifecycle::DestroyNow(Node& node) {
    node._isDoomed = true;
    RefreshDoom(node);
    // Again until none is left, because a callback may move live nodes into the tree.
    while (!node.IsDestroyed()) {
        Components components;
        CollectComponents(node, components);
        std::erase_if(components, [](const Component* component) { return component->_isBeingDestroyed; });
        if (!components.empty()) {
            SortByOrder(components);
            RunLastCallbacks(components);
            continue;
        }
        MarkDestroyed(node);
        // A scene node has no parent, and `DestroyScene` buries it instead. The pointer is taken
        // first because `Detach` clears it.
        if (Node* parent = node._parent) {
            s_graveyard.push_back(Detach(node));
            Notify(*parent, &Component::OnChildrenChanged);
        }
    }
}

void Lifecycle::DestroyNow(Component& component) {
    component._isDoomed = true;
    RunLastCallbacks(std::array{&component});
    // A callback may have destroyed the component or its node already, and then it is in the
    // graveyard.
    if (component.IsDestroyed()) {
        return;
    }
    MarkDestroyed(component);
    std::vector<std::unique_ptr<Component>>& siblings = component._node->_components;
    const auto place = std::ranges::find(siblings, &component, &std::unique_ptr<Component>::get);
    // Done while the index still names this component; the erase below moves those after it down
    // by one.
    component._node->RemoveFromWatchers(static_cast<int>(place - siblings.begin()));
    s_graveyard.push_back(std::move(*place));
    siblings.erase(place);
}

void Lifecycle::DestroyScene(std::unique_ptr<Node> scene) {
    DestroyNow(*scene);
    s_graveyard.push_back(std::move(scene));
}

void Lifecycle::DestroyDoomed() {
    // Callbacks may doom more, so this repeats until both queues are empty. Each queue is swapped
    // out before its walk, so new entries cannot disturb it.
    while (!s_doomedNodes.empty() || !s_doomedComponents.empty()) {
        DestroyEach(std::exchange(s_doomedComponents, {}));
        DestroyEach(std::exchange(s_doomedNodes, {}));
    }
}

void Lifecycle::FreeDestroyed() {
    while (!s_graveyard.empty()) {
        Waits::EndOrphans();
        // Must come before the memory goes, because the test reads each listed component. It also
        // shrinks the lists that `Run` walks, so this must not happen inside a pass.
        UnlistDestroyed();
        const std::vector<std::unique_ptr<Object>> freed = std::exchange(s_graveyard, {});
    }
}

} // namespace Fenwyr::Engine
