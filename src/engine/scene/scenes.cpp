#include "engine/scene/scenes.hpp"

#include "engine/scene/lifecycle.hpp"

#include <algorithm>

namespace Fenwyr::Engine {
namespace {

struct World {
    /// The active scene first.
    std::vector<std::unique_ptr<Node>> open;
    std::unique_ptr<Node> lasting = Lifecycle::MakeSceneNode("", true);
    std::unique_ptr<Node> templates = Lifecycle::MakeSceneNode("", false);
    bool hasOpenedAny = false;

    World() { open.push_back(Lifecycle::MakeSceneNode("", true)); }

    auto Find(std::string_view name) { return std::ranges::find(open, name, &Node::name); }
};

/// Never destroyed: nodes end through `Frame::Shutdown`, with their callbacks, or not at all.
World& TheWorld() {
    static auto* world = new World;
    return *world;
}

/// Replaces the open scenes with an empty one, which receives whatever the dying components create.
void ReplaceOpenScenes(std::string name) {
    std::vector<std::unique_ptr<Node>> closing = std::exchange(TheWorld().open, {});
    TheWorld().open.push_back(Lifecycle::MakeSceneNode(std::move(name), true));
    for (std::unique_ptr<Node>& scene : closing) {
        Lifecycle::DestroyScene(std::move(scene));
    }
}

} // namespace

Node& Lifecycle::ActiveSceneNode() {
    return *TheWorld().open.front();
}
Node& Lifecycle::TemplateSceneNode() {
    return *TheWorld().templates;
}

void Lifecycle::DestroyAllScenes() {
    World& world = TheWorld();
    do {
        ReplaceOpenScenes("");
        DestroyScene(std::exchange(world.lasting, MakeSceneNode("", true)));
    } while (ActiveSceneNode().ChildCount() + world.lasting->ChildCount() > 0);
    DestroyScene(std::exchange(world.templates, MakeSceneNode("", false)));
}

namespace Scenes {

const std::string& ActiveName() {
    return Lifecycle::ActiveSceneNode().name;
}

bool IsOpen(std::string_view name) {
    return TheWorld().Find(name) != TheWorld().open.end();
}

std::vector<Node*> Roots() {
    std::vector<Node*> roots;
    for (const std::unique_ptr<Node>& scene : TheWorld().open) {
        std::ranges::copy(scene->Children(), std::back_inserter(roots));
    }
    std::ranges::copy(TheWorld().lasting->Children(), std::back_inserter(roots));
    return roots;
}

std::vector<Node*> RootsOf(std::string_view scene) {
    return IsOpen(scene) ? (*TheWorld().Find(scene))->Children() : std::vector<Node*>();
}

void KeepAcrossLoads(Node& node) {
    if (!node.IsDestroyed()) {
        Lifecycle::Reparent(node, *TheWorld().lasting, Keep::WorldPose);
    }
}

// A name is copied once a load, which is not worth a change to a header that nearly every file reads.
void Open(std::string name, const Node& contents, SceneMode mode) { // NOLINT(performance-unnecessary-value-param)
    World& world = TheWorld();
    if (!std::exchange(world.hasOpenedAny, true)) {
        OnFirstSceneRead().Raise();
    }
    if (mode == SceneMode::Single) {
        ReplaceOpenScenes(name);
    } else {
        world.open.push_back(Lifecycle::MakeSceneNode(name, true));
    }
    Lifecycle::CopySceneInto(contents, *world.open.back());
    OnLoaded().Raise(name, mode);
}

Event<std::string, SceneMode>& OnLoaded() {
    static Event<std::string, SceneMode> event;
    return event;
}

Event<>& OnFirstSceneRead() {
    static Event<> event;
    return event;
}

} // namespace Scenes
} // namespace Fenwyr::Engine
