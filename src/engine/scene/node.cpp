/*
 * Implements the parts of a node that deal with identity, search, switching and its place in the
 * hierarchy. Changes are written to the node first and then handed to `Lifecycle`, which runs the
 * callbacks, so these see the new state. A root does have a `_parent`, the hidden scene node, but
 * `Parent()` gives null for it; walks through `Parent()` therefore stay among visible nodes, while
 * ownership and sibling order use `_parent`.
 */
#include "engine/scene/node.hpp"

#include "engine/base/log.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/scene/lifecycle.hpp"

#include <algorithm>

namespace Fenwyr::Engine {
namespace {

// Raised before use, so the first node gets 1. Scene nodes and templates take numbers too.
int s_lastInstanceId = 0;

} // namespace

void ComponentSearch::Search(Scope scope, Inactive inactive, Visitor visit, void* found) const {
    if (scope == Scope::Children) {
        SearchTree(*_node, inactive, visit, found);
        return;
    }
    if (SearchNode(*_node, visit, found) || scope == Scope::Node) {
        return;
    }
    // A node that is switched off is passed over here, but the nodes above it are still searched.
    // `SearchTree` differs: there, a child that is off hides its whole subtree.
    for (const Node* node = _node->Parent(); node; node = node->Parent()) {
        if ((node->IsActiveSelf() || inactive == Inactive::Include) && SearchNode(*node, visit, found)) {
            return;
        }
    }
}

bool ComponentSearch::SearchNode(const Node& node, Visitor visit, void* found) {
    for (const std::unique_ptr<Component>& component : node._components) {
        if (!component->IsDestroyed() && visit(*component, found)) {
            return true;
        }
    }
    return false;
}

bool ComponentSearch::SearchTree(const Node& node, Inactive inactive, Visitor visit, void* found) {
    if (SearchNode(node, visit, found)) {
        return true;
    }
    for (const std::unique_ptr<Node>& child : node._children) {
        // The node's own switch is enough, since the walk does not go below one that is off.
        // `IsActive` would be false throughout a template and hide everything below its root.
        if ((child->IsActiveSelf() || inactive == Inactive::Include) && SearchTree(*child, inactive, visit, found)) {
            return true;
        }
    }
    return false;
}

Node::Node(std::string name) : _instanceId(++s_lastInstanceId), name(std::move(name)) {
    _node = this;
}

// Defined here because the header only declares `Component`, and destroying the owned components
// needs the full type.
Node::~Node() = default;

const std::string& Node::SourceKey() const {
    static const std::string s_none;
    return _sourceKey ? *_sourceKey : s_none;
}

void Node::SetSourceKey(std::string key) {
    _sourceKey = key.empty() ? nullptr : std::make_unique<std::string>(std::move(key));
}

Node& Node::Create(std::string name, Node* parent) {
    Node& node = Lifecycle::AddChild(parent ? *parent : Lifecycle::ActiveSceneNode(), std::move(name));
    Lifecycle::Attached(node);
    return node;
}

Node& Node::CreateTemplate(std::string name) {
    // No `Attached` is needed: a template root has no visible parent to tell, and nothing wakes in
    // a scene that does not run.
    return Lifecycle::AddChild(Lifecycle::TemplateSceneNode(), std::move(name));
}

void Node::Describe(Fields& fields) {
    fields.Action("SetActive", this, &Node::SetActive);
    fields.Action("Activate", this, &Node::Activate);
    fields.Action("Deactivate", this, &Node::Deactivate);
}

void Node::SetLayer(int layer) {
    // The range is tested before the cast to eight bits, which would turn 256 into layer 0.
    if (layer != _layer && layer >= 0 && layer < Layers::kCount) {
        _layer = static_cast<std::uint8_t>(layer);
        Lifecycle::Notify(*this, &Component::OnLayerChanged);
    }
}

void Node::SetLayerInChildren(int layer) {
    SetLayer(layer);
    // Walks a copy of the list, because `OnLayerChanged` may add, move or destroy children.
    for (Node* child : Children()) {
        child->SetLayerInChildren(layer);
    }
}

void Node::SetActive(bool active) {
    // Below a parent that is off, only the switch changes: the resulting activity stays false, so
    // `RefreshActivity` finds nothing to do, though the parent is still notified.
    if (active != _isActiveSelf && !IsDestroyed()) {
        _isActiveSelf = active;
        Lifecycle::NotifyParent(*this);
        Lifecycle::RefreshActivity(*this);
    }
}

void Node::EndLife() {
    RestartLife();
    // Reaches components and children whether they are on or off, and leaves the active flags as
    // they are.
    for (const std::unique_ptr<Component>& component : _components) {
        component->RestartLife();
        component->CancelTimers();
        component->StopAllRoutines();
    }
    for (const std::unique_ptr<Node>& child : _children) {
        child->EndLife();
    }
}

Node& Node::Root() {
    return Parent() ? _parent->Root() : *this;
}

void Node::SetParent(Node* parent, Keep keep) {
    if (IsDestroyed() || (parent && parent->IsDestroyed())) {
        return;
    }
    // This also refuses the node itself. A cycle would leave the subtree owning itself, and walks
    // up the parents would not end. A doomed node may still move, as long as it is not destroyed
    // yet.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("Node", "{} cannot become a child of its own subtree", Path());
        return;
    }
    Lifecycle::Reparent(*this, parent ? *parent : Lifecycle::SceneNodeOf(*this), keep);
}

bool Node::IsChildOf(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(_children.size());
    for (const std::unique_ptr<Node>& child : _children) {
        children.push_back(child.get());
    }
    return children;
}

Node* Node::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const std::unique_ptr<Node>& child : _children) {
        if (child->name == path.substr(0, slash)) {
            // For "Header/Title" the slash is at 6, so the child "Header" is asked for "Title".
            // The first child whose name matches decides: if the rest is not found below it, later
            // siblings of the same name are not tried.
            return slash == path.npos ? child.get() : child->FindChild(path.substr(slash + 1));
        }
    }
    return nullptr;
}

Node* Node::FindDescendant(std::string_view wanted) const {
    for (const std::unique_ptr<Node>& child : _children) {
        if (Node* found = child->name == wanted ? child.get() : child->FindDescendant(wanted)) {
            return found;
        }
    }
    return nullptr;
}

std::string Node::Path() const {
    return Parent() ? _parent->Path() + "/" + name : name;
}

int Node::SiblingIndex() const {
    if (!_parent) {
        return 0;
    }
    const auto& siblings = _parent->_children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!_parent) {
        return;
    }
    const auto from = _parent->_children.begin() + SiblingIndex();
    const auto to = _parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount() - 1);
    if (from == to) {
        return;
    }
    // The index is the final place. With A B C D, moving A to 2 gives B C A D, and moving D to 1
    // gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    const auto begin = _parent->_children.begin();
    // Only the places between the old and the new one have changed hands. The iterators still mark
    // them, since a rotation does not reallocate.
    _parent->RenumberChildren(static_cast<int>(std::min(from, to) - begin),
                              static_cast<int>(std::max(from, to) - begin));
    Lifecycle::NotifyParent(*this);
}

void Node::SetAsLastSibling() {
    // Clamped there to the last index.
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Component& Node::AddComponent(ObjectFactory make) {
    Component& component = Lifecycle::AddComponent(*this, make);
    // Wakes only the new component. On an inactive node nothing runs yet; creation waits until the
    // node is switched on.
    Lifecycle::RefreshActivity(component);
    return component;
}

} // namespace Fenwyr::Engine
