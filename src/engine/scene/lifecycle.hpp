#pragma once

#include "engine/scene/component.hpp"

#include <span>

namespace Fenwyr::Engine {

struct Placement;

/// The scene module's own machinery: all that runs a component's callbacks or changes who owns a node.
class Lifecycle {
public:
    enum class Pass : std::uint8_t { FixedUpdate, Update, LateUpdate, Overlay };
    static constexpr std::uint8_t BitOf(Pass pass) { return 1 << static_cast<int>(pass); }

    // Scenes

    /// The hidden parent of a scene's roots. Those of a scene that does not run are templates.
    static std::unique_ptr<Node> MakeSceneNode(std::string name, bool isRunning);
    static Node& ActiveSceneNode();
    static Node& TemplateSceneNode();
    static Node& SceneNodeOf(const Node& node);
    static void DestroyScene(std::unique_ptr<Node> scene);
    static void DestroyAllScenes();

    // Structure

    static Node& AddChild(Node& parent, std::string name);
    static Component& AddComponent(Node& node, ObjectFactory make);
    static void Reparent(Node& node, Node& parent, Keep keep);
    /// The copy has had no callback yet; `Attached` must follow.
    static Node& Instantiate(const Node& source, const Placement& placement);
    /// The same for a component's node; gives that component's copy.
    static Component& Instantiate(const Component& source, const Placement& placement);
    /// Copies the children of `contents` as the roots of `scene`, and wakes them all in one activation.
    static void CopySceneInto(const Node& contents, Node& scene);
    /// Tells the parent of a new child, and wakes the child.
    static void Attached(Node& node);
    static void Notify(Node& node, void (Component::*callback)());
    static void NotifyParent(const Node& child);

    // Activation

    /// Brings the subtree's active flags up to date and runs the callbacks that follow from them.
    static void RefreshActivity(Node& node);
    static void RefreshActivity(Component& component);

    // Passes

    /// Runs the pending starts and then the pass.
    static void Run(Pass pass);
    /// Lists a component again in a pass that it had left for having nothing to do there.
    static void Resume(Component& component, Pass pass);

    // Destruction

    static void Doom(Node& node);
    static void Doom(Component& component);
    static void DestroyNow(Node& node);
    static void DestroyNow(Component& component);
    static void DestroyDoomed();
    static void FreeDestroyed();

private:
    using Components = std::vector<Component*>;
    class TreeCopier;

    static Node& Instantiate(TreeCopier& copier, const Node& source, const Placement& placement);

    static void Call(Component& component, void (Component::*callback)());
    static void SortByOrder(Components& components);
    static void SetActivity(Node& node, bool isParentActive, Components& affected);
    static void ApplyActivity(std::span<Component* const> components);
    static void Disable(Component& component);
    static void Enlist(Component& component);
    static void RunPendingStarts();
    static void UnlistDestroyed();
    static void RefreshDoom(Node& node);
    static void NotifyTree(Node& node, void (Component::*callback)());
    static void CollectComponents(const Node& node, Components& components);
    static void RunLastCallbacks(std::span<Component* const> components);
    static void MarkDestroyed(Node& node);
    static void MarkDestroyed(Component& component);
    static std::unique_ptr<Node> Detach(Node& node);
};

} // namespace Fenwyr::Engine
