/*
 * Keeps the tree of nodes and components linked, and carries callbacks to them. The parent's list
 * owns a node, so its back pointer, child bit, doom and activity must be brought in line whenever
 * it is linked or moved. `AddChild` and `AddComponent` only link and run no callbacks; the caller
 * follows with `Attached` or `RefreshActivity`, which wake what was added.
 */
#include "engine/base/guarded.hpp"
#include "engine/scene/lifecycle.hpp"

namespace Fenwyr::Engine {

std::unique_ptr<Node> Lifecycle::MakeSceneNode(std::string name, bool isRunning) {
    std::unique_ptr<Node> scene(new Node(std::move(name)));
    // Set by hand, because `RefreshActivity` would find no parent and switch the node off. Every
    // node's activity is combined with its parent's, so a false here keeps the whole scene asleep.
    scene->_isActiveSelf = scene->_isActive = isRunning;
    return scene;
}

Node& Lifecycle::SceneNodeOf(const Node& node) {
    Node* top = node._node;
    while (top->_parent) {
        top = top->_parent;
    }
    return *top;
}

Node& Lifecycle::AddChild(Node& parent, std::string name) {
    Node& child = *parent._children.emplace_back(new Node(std::move(name)));
    child._parent = &parent;
    // The count already includes the new child. Indices 0 to 6 get a bit of their own; the eighth
    // child and the ninth both get bit 7, worth 128.
    child._childBit = Node::ChildBit(parent.ChildCount() - 1);
    child._isDoomedInHierarchy = parent._isDoomedInHierarchy;
    return child;
}

Component& Lifecycle::AddComponent(Node& node, ObjectFactory make) {
    static std::uint64_t s_lastAge = 0;

    Component& component = *node._components.emplace_back(static_cast<Component*>(make().release()));
    component._node = &node;
    component._make = make;
    // Ages start at 1 and only rise; they settle the order in a pass between components of equal
    // execution order.
    component._age = ++s_lastAge;
    return component;
}

void Lifecycle::Reparent(Node& node, Node& parent, Keep keep) {
    if (node._parent == &parent) {
        return;
    }
    // Read while the old parent is still linked, since the world pose is derived through it.
    const Vector3 position = node.Position();
    const Quaternion rotation = node.Rotation();
    const Vector3 scale = node.WorldScale();

    Node& formerParent = *node._parent;
    parent._children.push_back(Detach(node));
    node._parent = &parent;
    node._childBit = Node::ChildBit(parent.ChildCount() - 1);
    node.MarkWorldStale();
    if (keep == Keep::WorldPose) {
        node.SetPositionAndRotation(position, rotation);
        // A world scale of 6 below a parent scaled by 3 becomes a local scale of 2.
        node.SetLocalScale(scale / parent.WorldScale());
        // The local pose means something new now, even where its numbers happen to be the same.
        Notify(node, &Component::OnLocalPoseChanged);
    }
    // Comes before the callbacks, so that they see the right doom. This is what saves a child
    // moved out of a doomed tree.
    RefreshDoom(node);
    Notify(formerParent, &Component::OnChildrenChanged);
    NotifyTree(node, &Component::OnParentChanged);
    Attached(node);
}

void Lifecycle::Attached(Node& node) {
    NotifyParent(node);
    RefreshActivity(node);
}

void Lifecycle::Notify(Node& node, void (Component::*callback)()) {
    // By index, because a callback may add components.
    for (int index = 0; index < node.ComponentCount(); ++index) {
        Component& component = node.ComponentAt(index);
        if (component._isCreated && !component._isBeingDestroyed) {
            Call(component, callback);
        }
    }
}

void Lifecycle::NotifyParent(const Node& child) {
    if (Node* parent = child.Parent()) {
        Notify(*parent, &Component::OnChildrenChanged);
    }
}

void Lifecycle::NotifyTree(Node& node, void (Component::*callback)()) {
    Notify(node, callback);
    for (int index = 0; index < node.ChildCount(); ++index) {
        NotifyTree(node.Child(index), callback);
    }
}

void Lifecycle::Call(Component& component, void (Component::*callback)()) {
    Guarded("Component", [&] { (component.*callback)(); });
}

// Lists a node's components before those of its children, an order that the stable `SortByOrder`
// keeps between equals.
void Lifecycle::CollectComponents(const Node& node, Components& components) {
    for (const std::unique_ptr<Component>& component : node._components) {
        components.push_back(component.get());
    }
    for (const std::unique_ptr<Node>& child : node._children) {
        CollectComponents(*child, components);
    }
}

// The caller must keep the result, which owns the whole subtree, and must set a new child bit when
// linking it again. With ten children and index 2 removed, those now at 2 to 6 get new bits, while
// those from 7 on still share the last one.
std::unique_ptr<Node> Lifecycle::Detach(Node& node) {
    std::vector<std::unique_ptr<Node>>& siblings = node._parent->_children;
    const int index = node.SiblingIndex();
    std::unique_ptr<Node> owned = std::move(siblings[index]);
    siblings.erase(siblings.begin() + index);
    // Those after it move down by one: past the last bit's index they keep the bit that they share.
    node._parent->RenumberChildren(index, Node::kLastChildBit - 1);
    node._parent = nullptr;
    return owned;
}

} // namespace Fenwyr::Engine
