/*
 * Copies a node with all below it, or a whole scene's contents, so that references can be led from
 * the originals to their copies. `CopyStructure` first builds the nodes and components and notes
 * each pair of source and copy; `CopyFields` then fills the components in, when every possible
 * target exists. Placement follows, and `Attached` comes last, so callbacks meet a finished copy.
 */
#include "engine/scene/instantiate.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/scene/lifecycle.hpp"

#include <algorithm>

namespace Fenwyr::Engine {

/// Copies trees in two steps, because a reference may point at any part of them.
class Lifecycle::TreeCopier {
public:
    /// `kept` is copied even if it is doomed, because it is the component asked for.
    explicit TreeCopier(const Component* kept = nullptr) : _kept(kept) {}

    // Goes down the tree depth first and hangs each copy under its parent at once. Doomed children
    // are left out with all below them, but the source it is first called with is not checked.
    Node& CopyStructure(const Node& source, Node& parent) {
        // Counted first, because `parent` may lie inside the source.
        const int childCount = source.ChildCount();
        Node& copy = AddChild(parent, source.name);
        // Set by the outermost call only; the calls below it find it filled.
        _firstCopy = _firstCopy ? _firstCopy : &copy;
        copy.tag = source.tag;
        copy.SetSourceKey(source.SourceKey());
        copy._layer = source._layer;
        copy._local = source._local;
        copy._isActiveSelf = source._isActiveSelf;
        _copies.emplace_back(&source, &copy);

        for (const std::unique_ptr<Component>& component : source._components) {
            // Without the exception for `_kept`, a doomed component that was asked for would have
            // no twin to return.
            if (!component->_isDoomed || component.get() == _kept) {
                // The new component has only what its factory gives it until `CopyFields` runs.
                _components.emplace_back(component.get(), &AddComponent(copy, component->_make));
                _copies.emplace_back(_components.back());
            }
        }
        for (int index = 0; index < childCount; ++index) {
            const Node& child = source.Child(index);
            // The count does not help when the parent lies deeper. If the copy goes under the
            // source's child A, it is already among A's children when A is visited, and copying it
            // too would never end.
            if (&child != _firstCopy && !child._isDoomed) {
                CopyStructure(child, copy);
            }
        }
        return copy;
    }

    void CopyFields() {
        // Ordered by the source's address, for the binary search in `CopyOf`.
        std::ranges::sort(_copies, {}, &Pair::first);
        FieldCopier copier([this](Object& original) { return CopyOf(original); });
        for (const auto& [source, copy] : _components) {
            copier.Copy(*source, *copy);
        }
    }

    /// Null for what was not copied. Valid once `CopyFields` has run.
    Object* CopyOf(const Object& original) const {
        // The search gives the first entry not below the address, which may belong to another
        // object, hence the comparison.
        const auto found = std::ranges::lower_bound(_copies, &original, {}, &Pair::first);
        return found != _copies.end() && found->first == &original ? found->second : nullptr;
    }

private:
    using Pair = std::pair<const Object*, Object*>;

    std::vector<Pair> _copies;
    std::vector<std::pair<Component*, Component*>> _components;
    const Node* _firstCopy = nullptr;
    const Component* _kept = nullptr;
};

Node& Lifecycle::Instantiate(const Node& source, const Placement& placement) {
    TreeCopier copier;
    return Instantiate(copier, source, placement);
}

Component& Lifecycle::Instantiate(const Component& source, const Placement& placement) {
    TreeCopier copier(&source);
    Instantiate(copier, source.GetNode(), placement);
    // Not null: the component's node is the root of the copied tree, and `_kept` lets the
    // component through even if doomed.
    return static_cast<Component&>(*copier.CopyOf(source));
}

// Leaves attaching to the caller. Position and rotation are touched only if the placement has
// them, and without an `active` value the copy keeps the source's own switch.
Node& Lifecycle::Instantiate(TreeCopier& copier, const Node& source, const Placement& placement) {
    Node& copy = copier.CopyStructure(source, placement.parent ? *placement.parent : ActiveSceneNode());
    copier.CopyFields();
    if (placement.position) {
        copy.SetPosition(*placement.position);
    }
    if (placement.rotation) {
        copy.SetRotation(*placement.rotation);
    }
    copy._isActiveSelf = placement.active.value_or(copy._isActiveSelf);
    return copy;
}

void Lifecycle::CopySceneInto(const Node& contents, Node& scene) {
    // One copier serves all roots, so a reference from one root's tree into another's also finds
    // its copy.
    TreeCopier copier;
    for (const std::unique_ptr<Node>& root : contents._children) {
        copier.CopyStructure(*root, scene);
    }
    copier.CopyFields();

    // Gathered over all roots before sorting, so that execution order holds across the whole scene
    // and not just within each root.
    Components affected;
    for (const std::unique_ptr<Node>& root : scene._children) {
        SetActivity(*root, true, affected);
    }
    SortByOrder(affected);
    ApplyActivity(affected);
}

Node& Instantiate(const Node& source, const Placement& placement) {
    Node& copy = Lifecycle::Instantiate(source, placement);
    Lifecycle::Attached(copy);
    return copy;
}

Component& InstantiateComponent(const Component& source, const Placement& placement) {
    // Found before any callback can add or remove components.
    Component& twin = Lifecycle::Instantiate(source, placement);
    Lifecycle::Attached(twin.GetNode());
    return twin;
}

} // namespace Fenwyr::Engine
