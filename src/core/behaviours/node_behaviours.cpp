/*
 * Components that switch nodes on and off, set layers and their collisions, order sprites by
 * height and spawn networked objects. Some work once or on request, others compare or rewrite
 * their result as the game runs. Empty node references in the lists are skipped.
 */
#include "core/behaviours/node_behaviours.hpp"

#include "core/scene_utils.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/renderers/drawable.hpp"
#include "engine/replication/game_network_manager.hpp"

#include <algorithm>

namespace Fenwyr {

void CollisionIgnoreOption::Describe(Engine::Fields& fields) {
    fields.Add("layer1", layer1);
    fields.Add("layer2", layer2);
    fields.Add("ignore", ignore);
}

void ActivateObjectByNumber::Data::Describe(Engine::Fields& fields) {
    fields.Add("number", number);
    fields.Add("obj", obj);
}

void ActivateObjectByNumber::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("list", list);
    fields.Action("Activate", this, &ActivateObjectByNumber::Activate);
}

// Several entries may share a number: with 1, 1 and 2 in the list, Activate(1) shows the first two
// and hides the third. A number that no entry has hides them all. If a node is listed twice, its
// last entry decides.
void ActivateObjectByNumber::Activate(int number) {
    for (const Data& entry : list) {
        if (entry.obj) {
            entry.obj->SetActive(entry.number == number);
        }
    }
}

void ActivateObjectIfAnyActivated::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("anyObjects", anyObjects);
    fields.Add("activateObjects", activateObjects);
}

void ActivateObjectIfAnyActivated::Update() {
    // With an empty list this is false, so the nodes in activateObjects are hidden.
    const bool isAnyActive =
        std::ranges::any_of(anyObjects, [](const Engine::Node* node) { return node && node->IsActive(); });
    for (Engine::Node* node : activateObjects) {
        if (node) {
            // Written anew at each update, so a change made to these nodes elsewhere lasts only
            // until the next one.
            node->SetActive(isAnyActive);
        }
    }
}

void CollisionIgnore::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("ignoreOptions", ignoreOptions);
}

void CollisionIgnore::OnCreate() {
    // Applied in order, so for a pair of layers listed twice the last option holds. These are
    // settings of the physics as a whole, not of this node, and the component does not take them
    // back.
    for (const CollisionIgnoreOption& option : ignoreOptions) {
        Engine::Physics::IgnoreLayerCollision(option.layer1, option.layer2, option.ignore);
        Engine::Physics2D::IgnoreLayerCollision(option.layer1, option.layer2, option.ignore);
    }
}

void SetLayerFollowGameObject::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("source", source);
    fields.Add("setChildrenLayersRecursively", setChildrenLayersRecursively);
}

void SetLayerFollowGameObject::LateUpdate() {
    // Compares with the layer copied last, not with the node's own. A layer given to the node by
    // other code therefore stays until the source changes.
    if (!source || source->Layer() == _dirtyLayer) {
        return;
    }
    _dirtyLayer = source->Layer();
    GetNode().SetLayer(_dirtyLayer);
    if (setChildrenLayersRecursively) {
        GenericUtils::SetLayerRecursively(&GetNode(), _dirtyLayer);
    }
}

void SortSpriteOrderY::Update() {
    constexpr float kOrdersPerUnit = 100.0f;
    if (auto* renderer = FindComponent<Engine::Drawable>()) {
        // Negated, so a lower node gets a higher order: a height of 1.5 gives -150 and a height of
        // 0.5 gives -50. A difference of 0.01 units is one order.
        renderer->sortingOrder = Math::ToInt(-GetNode().Position().y * kOrdersPerUnit);
    }
}

void SimpleNetworkingSpawn::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("prefab", prefab);
    fields.Action("Spawn", this, &SimpleNetworkingSpawn::Spawn);
}

void SimpleNetworkingSpawn::Spawn() {
    auto* manager = Engine::Scenes::Find<Engine::GameNetworkManager>();
    // On a client, or without a manager or prefab, the call does nothing and reports nothing.
    if (prefab && manager && manager->IsServer()) {
        // The template is named by the hash of its asset id, and the new object takes this node's
        // position and rotation.
        manager->Objects().Spawn(prefab->HashAssetId(), GetNode().Position(), GetNode().Rotation());
    }
}

} // namespace Fenwyr
