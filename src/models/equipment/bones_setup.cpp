/*
 * Makes skinned equipment follow a skeleton in one of three ways: by matching bone names, by
 * taking over a whole bone list, or by copying humanoid poses. Setup passes the single object and
 * then the pieces of the group to SetupObject. The first two ways rewrite the piece's mesh once
 * and prefer a skinned mesh under the socket's default model to the wearer's. The third adds an
 * updater to the piece, which pairs the bones once and copies their poses in LateUpdate.
 * SkinnedToStaticMesh stands apart from these and bakes a mesh on request.
 */
#include "models/equipment/bones_setup.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/skeleton.hpp"
#include "engine/base/log.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/objects/type_registry.hpp"
#include "engine/render/renderers/mesh_renderer.hpp"
#include "engine/render/renderers/skinned_mesh_renderer.hpp"
#include "game/game_instance.hpp"
#include "models/base_character_model.hpp"

namespace Fenwyr {
namespace {

using Engine::Animator;
using Engine::Node;
using Engine::SkinnedMeshRenderer;

// Accepts null, so a socket without a default model needs no check by the caller. Only the first
// mesh found is bound, even if a piece has several.
SkinnedMeshRenderer* FirstSkinnedMesh(const Node* node) {
    return node ? node->FindInChildren<SkinnedMeshRenderer>() : nullptr;
}

// A missing mesh or root bone gives an empty map, in which each lookup simply fails.
BonesByName BonesOf(const SkinnedMeshRenderer* mesh) {
    return mesh && mesh->rootBone ? CollectBones(*mesh->rootBone) : BonesByName();
}

// Counts the parents up to the top of the hierarchy: 0 for a node without a parent, 2 for its
// grandchild.
int DepthOf(const Node& node) {
    return node.Parent() ? DepthOf(*node.Parent()) + 1 : 0;
}

} // namespace

BonesByName CollectBones(Node& top) {
    BonesByName bones;
    std::vector<Node*> queue{&top};
    // Goes by index because push_back may reallocate the queue during the walk. The queue makes
    // the walk breadth-first, so shallower nodes are reached before deeper ones.
    for (std::size_t next = 0; next < queue.size(); ++next) {
        Node& node = *queue[next];
        // Keeps the entry that is already there. If a name occurs at depths 2 and 5, the node at
        // depth 2 came first and stays.
        bones.try_emplace(node.name, &node);
        for (Node* child : node.Children()) {
            // Leaving out an inactive or doomed child leaves out all below it too. The top node
            // itself is not tested.
            if (child->IsActiveSelf() && !child->IsDoomed()) {
                queue.push_back(child);
            }
        }
    }
    return bones;
}

void BaseEquipmentModelBonesSetupManager::Setup(BaseCharacterModel& characterModel, Node* instantiatedObject,
                                                const EquipmentInstantiatedObjectGroup* instantiatedObjectGroup,
                                                const EquipmentContainer& equipmentContainer) const {
    // Also goes on when there is no game instance, as only a running 2D game rules out binding.
    if (GameInstance::Singleton() && GameInstance::Singleton()->Is2D()) {
        return;
    }
    if (instantiatedObject) {
        SetupObject(characterModel, *instantiatedObject, equipmentContainer.defaultModel);
    }
    if (!instantiatedObjectGroup) {
        return;
    }
    for (Node* piece : instantiatedObjectGroup->instantiatedObjects) {
        if (piece) {
            SetupObject(characterModel, *piece, equipmentContainer.defaultModel);
        }
    }
}

void BaseEquipmentModelBonesSetupManager::WarnOfWearer(const BaseCharacterModel& wearer, const Node& piece,
                                                       std::string_view lacking) const {
    // The type of `*this` is that of the derived manager, so the message names the way of binding
    // that did not work.
    wearer.WarnOnce(fmt::format(R"([{}] Cannot setup bones for "{}", character model "{}" is not a model with {})",
                                Engine::Types::NameOf(typeid(*this)), piece.name, wearer.GetNode().name, lacking));
}

void EquipmentModelBonesSetupByBoneNamesManager::SetupObject(BaseCharacterModel& wearer, Node& piece,
                                                             Node* defaultModel) const {
    const auto* skinned = dynamic_cast<const IModelWithSkinnedMeshRenderer*>(&wearer);
    if (!skinned) {
        WarnOfWearer(wearer, piece, "skinned mesh");
        return;
    }
    SkinnedMeshRenderer* mesh = FirstSkinnedMesh(&piece);
    if (!mesh) {
        return;
    }
    const BonesByName socketBones = BonesOf(FirstSkinnedMesh(defaultModel));
    const BonesByName wearerBones = BonesOf(skinned->GetSkinnedMeshRenderer());
    for (Engine::Ref<Node>& bone : mesh->bones) {
        // The socket's skeleton is asked first and the wearer's second. A bone name found in both
        // is therefore bound to the socket's node, and one that only the wearer has is still
        // found. An empty slot stays empty and causes no warning.
        Node* match = bone ? socketBones.ValueOr(bone->name, wearerBones.ValueOr(bone->name)) : nullptr;
        if (bone && !match) {
            wearer.WarnOnce(fmt::format(R"([{}] {} unable to find mapped bone for "{}")",
                                        Engine::Types::NameOf(typeid(*this)), piece.name, bone->name));
        }
        // Written even when nothing matched, which leaves null in the slot. The list keeps its
        // length and order, because the mesh's skin weights refer to bones by index.
        bone = match;
    }
}

void EquipmentModelBonesSetupByBonesListReplacingManager::SetupObject(BaseCharacterModel& wearer, Node& piece,
                                                                      Node* defaultModel) const {
    const auto* skinned = dynamic_cast<const IModelWithSkinnedMeshRenderer*>(&wearer);
    if (!skinned) {
        WarnOfWearer(wearer, piece, "skinned mesh");
        return;
    }
    SkinnedMeshRenderer* mesh = FirstSkinnedMesh(&piece);
    const SkinnedMeshRenderer* source = skinned->GetSkinnedMeshRenderer();
    if (!mesh || !source) {
        return;
    }
    if (const SkinnedMeshRenderer* socketMesh = FirstSkinnedMesh(defaultModel)) {
        source = socketMesh;
    }
    // The weights are not remapped: a vertex tied to index 4 now follows whatever bone the source
    // has at index 4. The piece must therefore have been skinned to the same bone order.
    mesh->bones = source->bones;
    mesh->rootBone = source->rootBone;
}

void EquipmentModelBonesSetupByHumanBodyBonesManager::SetupObject(BaseCharacterModel& wearer, Node& piece,
                                                                  Node* defaultModel) const {
    const auto* animated = dynamic_cast<const IModelWithAnimator*>(&wearer);
    if (!animated) {
        WarnOfWearer(wearer, piece, "animator");
        return;
    }
    Animator* source = defaultModel ? defaultModel->FindInChildren<Animator>() : animated->GetAnimator();
    Animator* destination = piece.FindInChildren<Animator>();
    if (source && destination) {
        // Reuses an updater that is already on the piece, along with its predefined bones, so that
        // binding again does not leave two of them copying poses.
        piece.GetOrAddComponent<EquipmentModelBonesSetupByHumanBodyBonesUpdater>().PrepareTransforms(*source,
                                                                                                     *destination);
    }
}

void EquipmentModelBonesSetupByHumanBodyBonesUpdater::PredefinedBone::Describe(Engine::Fields& fields) {
    fields.Add("boneType", boneType);
    fields.Add("boneTransform", boneTransform);
}

void EquipmentModelBonesSetupByHumanBodyBonesUpdater::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("predefinedBones", predefinedBones);
}

void EquipmentModelBonesSetupByHumanBodyBonesUpdater::PrepareTransforms(Animator& source, Animator& destination) {
    // Drops the pairs of an earlier binding, which may point to another wearer's skeleton.
    _pairs.clear();
    for (const Engine::HumanBone bone : Engine::EnumValues<Engine::HumanBone>()) {
        Node* from = source.FindBone(bone);
        Node* to = destination.FindBone(bone);
        const auto predefined = std::ranges::find(predefinedBones, bone, &PredefinedBone::boneType);
        // A predefined bone counts only where the animator finds none; for a bone that the
        // skeleton has, the entry is ignored.
        if (!to && predefined != predefinedBones.end()) {
            to = predefined->boneTransform;
        }
        // A bone that is missing on either side gets no pair and is not driven.
        if (from && to) {
            _pairs.push_back({from, to});
        }
    }
    // Sorted by depth because the bone enumeration need not match the hierarchy, and a predefined
    // bone may hang anywhere. A destination at depth 3 is written before its child at depth 4. The
    // order is worked out only here, so moving bones to other parents calls for preparing them
    // again.
    std::ranges::stable_sort(_pairs, {}, [](const BonePair& pair) { return DepthOf(*pair.destination); });
}

void EquipmentModelBonesSetupByHumanBodyBonesUpdater::LateUpdate() {
    for (const BonePair& pair : _pairs) {
        // A pair that has lost one of its nodes is skipped, and the others go on following.
        if (pair.source && pair.destination) {
            Engine::CopyPose(*pair.source, *pair.destination);
        }
    }
}

void SkinnedToStaticMesh::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("skinnedMeshRenderer", skinnedMeshRenderer);
    fields.Action("BakeMeshToStatic", this, &SkinnedToStaticMesh::BakeMeshToStatic);
}

void SkinnedToStaticMesh::BakeMeshToStatic() {
    if (!skinnedMeshRenderer) {
        Engine::Log::Error("SkinnedToStaticMesh", "SkinnedMeshRenderer atanmamış!");
        return;
    }
    const Node& source = skinnedMeshRenderer->GetNode();
    Node& baked = Node::Create(source.name + "_Baked");
    // Takes the world position, rotation and scale of the source, so that the copy does not depend
    // on the source's parents.
    baked.SetLocalPose(source.Position(), source.Rotation(), source.WorldScale());
    auto& renderer = baked.AddComponent<Engine::MeshRenderer>();
    // The skinned renderer is neither hidden nor removed here, so it remains beside the baked
    // copy.
    renderer.mesh = skinnedMeshRenderer->BakeMesh();
    renderer.materials = skinnedMeshRenderer->materials;
    Engine::Log::Info("SkinnedToStaticMesh", "Bake işlemi tamamlandı: {}", baked.name);
}

} // namespace Fenwyr
