/*
 * Keeps the pieces on a character in step with the claims that won their keys. Apply compares each
 * worn piece with its claim, clears those that no longer fit, then puts on those that are missing.
 * PutOn either lights a piece placed in the socket in advance or makes one from a template, whose
 * skinned meshes are bound to the wearer's skeleton and moved under the socket. Several keys can
 * share one container, as sheaths do, so clearing a piece must look at the others before the
 * defaults return.
 */
#include "models/equipment/worn_equipment.hpp"

#include "core/scene_utils.hpp"
#include "engine/base/log.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/renderers/skinned_mesh_renderer.hpp"
#include "engine/scene/instantiate.hpp"
#include "gamedata/game_data_const.hpp"
#include "models/base_character_model.hpp"
#include "models/equipment/base_equipment_entity.hpp"
#include "models/equipment/bones_setup.hpp"

namespace Fenwyr {
namespace {

using Engine::Node;
using Engine::SkinnedMeshRenderer;

/// What a piece's own copy of the skeleton is called.
constexpr std::string_view kSkeletonCopyName = "Bip01";

// A difference in any of these replaces the piece: an item going from level 5 to 6 is taken off
// and put on anew, as its template may differ.
bool LooksTheSame(const EquipmentModel& worn, const EquipmentModel& wanted) {
    return worn.item.dataId == wanted.item.dataId && worn.item.level == wanted.item.level &&
           worn.priority == wanted.priority && worn.equipPosition == wanted.equipPosition;
}

/// Whatever the piece shows beyond its item's kind and level: what is socketed in it, which may differ by copy.
bool ShowsTheSameCopy(const CharacterItem& worn, const CharacterItem& wanted) {
    return worn.id == wanted.id && worn.sockets == wanted.sockets;
}

// The pieces placed in advance go dark either way; only the defaults follow the flag.
void ShowDefaults(const EquipmentContainer& container, bool isShown) {
    container.DeactivateInstantiatedObjects();
    container.DeactivateInstantiatedObjectGroups();
    container.SetActiveDefaultModel(isShown);
    container.SetActiveDefaultModelGroup(isShown);
}

/// Gives the mesh the wearer's bones of the same names.
void Rebind(SkinnedMeshRenderer& mesh, const BonesByName& bones, Node& armature, const BaseCharacterModel& wearer) {
    // Entries are replaced in place and a missing bone becomes null instead of being removed,
    // because skin weights refer to bones by their index in this list.
    for (Engine::Ref<Node>& bone : mesh.bones) {
        Node* match = bone ? bones.ValueOr(bone->name) : nullptr;
        if (bone && !match) {
            wearer.WarnOnce("it has no bone \"" + bone->name + "\" for its equipment");
        }
        bone = match;
    }
    // Reads the root bone's name, so the caller must have checked that there is one. The armature
    // stands in when the wearer has no bone of that name.
    mesh.rootBone = bones.ValueOr(mesh.rootBone->name, &armature);
}

void RemoveSkeletonCopies(Node& node) {
    // A node of this name that carries a skinned mesh itself is kept, and the search goes on below
    // it.
    if (node.name == kSkeletonCopyName && !node.FindComponent<SkinnedMeshRenderer>()) {
        Engine::Destroy(node);
        return;
    }
    for (Node* child : node.Children()) {
        RemoveSkeletonCopies(*child);
    }
}

} // namespace

void WornEquipment::AddContainer(const EquipmentContainer& container) {
    _containers.try_emplace(container.equipSocket, container);
}

const EquipmentModel* WornEquipment::FindModel(const std::string& key) const {
    const Piece* piece = _pieces.Find(key);
    return piece ? &piece->model : nullptr;
}

Node* WornEquipment::FindObject(const std::string& key) const {
    const Piece* piece = _pieces.Find(key);
    return piece ? piece->object.Get() : nullptr;
}

bool WornEquipment::Apply(BaseCharacterModel& wearer, const EquipmentPlan::Claims& claims) {
    // Keys are gathered first because clearing erases from the map that is being walked.
    std::vector<std::string> outdated;
    for (auto& [key, piece] : _pieces.MutableEntries()) {
        const EquipmentPlan::Claim* claim = claims.Find(key);
        if (!claim || !LooksTheSame(piece.model, claim->model)) {
            outdated.push_back(key);
        } else if (!ShowsTheSameCopy(piece.model.item, claim->model.item)) {
            // The piece stays, but its socketed looks must follow the item.
            piece.model.item = claim->model.item;
            if (piece.entity) {
                piece.entity->SetItem(piece.model.item);
            }
        }
    }
    // Clearing comes before putting on. Otherwise a new weapon would find its hand still taken by
    // the old entity, and clearing the old one would then empty the hand and could switch defaults
    // on over the new piece.
    for (const std::string& key : outdated) {
        ClearEquippedModel(key);
    }

    // A change of sockets alone updates the piece above but does not count as a change here.
    bool hasChanged = !outdated.empty();
    for (const auto& [key, claim] : claims) {
        if (_pieces.contains(key)) {
            continue;
        }
        hasChanged = true;
        try {
            // Caught for each piece, so one that fails does not keep the rest from being put on.
            PutOn(wearer, claim);
        } catch (const std::exception& error) {
            Engine::Log::Exception("WornEquipment", error);
        }
    }
    return hasChanged;
}

EquipmentContainer* WornEquipment::ContainerFor(const std::string& key, const EquipmentModel& model) {
    // A sheath model hangs in its plain socket, unless the model has a container for that very sheath.
    auto found = _containers.find(key);
    if (found == _containers.end()) {
        found = _containers.find(model.equipSocket);
    }
    return found == _containers.end() ? nullptr : &found->second;
}

// Gives the slot itself, so that callers can fill or empty it. Sheath positions carry a set
// suffix, such as "_0" after the right hand's name, and so match neither hand.
Engine::Ref<BaseEquipmentEntity>* WornEquipment::HandOf(const EquipmentModel& model) {
    if (model.equipPosition == GameDataConst::EQUIP_POSITION_RIGHT_HAND) {
        return &_rightHandEntity;
    }
    return model.equipPosition == GameDataConst::EQUIP_POSITION_LEFT_HAND ? &_leftHandEntity : nullptr;
}

void WornEquipment::ClearEquippedModel(const std::string& key) {
    // Moved out and erased first, so the piece can still be read below while the search for other
    // users of its container does not find it.
    const Piece piece = std::move(_pieces.at(key));
    _pieces.erase(key);
    if (Engine::Ref<BaseEquipmentEntity>* hand = HandOf(piece.model)) {
        *hand = nullptr;
    }
    Engine::Destroy(piece.object);
    // These hang under the socket and no longer under the object, so destroying the object does
    // not reach them.
    for (Node* mesh : piece.movedMeshes) {
        Engine::Destroy(mesh);
    }

    const EquipmentContainer* container = ContainerFor(key, piece.model);
    // With two sheaths on one socket, taking off the first leaves the defaults hidden, and taking
    // off the second brings them back.
    const bool isStillInUse = std::ranges::any_of(
        _pieces, [&](const auto& other) { return ContainerFor(other.first, other.second.model) == container; });
    if (container && !isStillInUse) {
        ShowDefaults(*container, true);
    } else if (container && piece.model.useInstantiatedObject) {
        container->DeactivateInstantiatedObjects();
        container->DeactivateInstantiatedObjectGroups();
    }
}

void WornEquipment::PutOn(BaseCharacterModel& wearer, const EquipmentPlan::Claim& claim) {
    const EquipmentModel& model = claim.model;
    // Entered before the socket is looked up, so a model without a socket counts as worn and is
    // not tried again on every Apply.
    Piece& piece = _pieces[claim.key] = {model};
    EquipmentContainer* container = ContainerFor(claim.key, model);
    if (!container) {
        wearer.WarnOnce("it has no equipment socket \"" + model.equipSocket + "\"");
        return;
    }

    ShowDefaults(*container, false);
    Node* object = nullptr;
    EquipmentInstantiatedObjectGroup* group = nullptr;
    if (model.useInstantiatedObject) {
        // The node belongs to the model, so it is not recorded as the piece's object, and clearing
        // switches it off instead of destroying it. Node and group fall back separately: if index
        // 1 exists only among the nodes, that node is shown along with the default group.
        object = container->ActivateInstantiatedObject(model.instantiatedObjectIndex);
        if (!object) {
            container->SetActiveDefaultModel(true);
        }
        group = container->ActivateInstantiatedObjectGroup(model.instantiatedObjectIndex);
        if (!group) {
            container->SetActiveDefaultModelGroup(true);
        }
    } else if (container->transform && claim.meshPrefab) {
        Instantiate(wearer, piece, *claim.meshPrefab, *container->transform);
        object = piece.object;
    }

    BaseEquipmentEntity* entity = object ? object->FindComponent<BaseEquipmentEntity>() : nullptr;
    piece.entity = entity;
    if (entity) {
        entity->Setup(wearer, model.equipPosition, model.item);
        entity->SetupRefToPrefab(claim.meshPrefab);
    }
    // The first entity keeps the hand, so further models of the same weapon do not replace it.
    if (Engine::Ref<BaseEquipmentEntity>* hand = HandOf(model); hand && !*hand) {
        *hand = entity;
    }
    // Told last, when the piece is complete. Object, entity and group can each be null, for
    // instance when only a group was lit.
    model.InvokeOnInstantiated(object, entity, group, *container);
    wearer.OnInstantiatedEquipment(model, object, entity, group, *container);
}

void WornEquipment::Instantiate(BaseCharacterModel& wearer, Piece& piece, const Node& meshPrefab, Node& socket) {
    // Gathered first, or the bones of the new piece itself would be found below the armature.
    Node* armature = wearer.ArmatureForEquipment();
    const bool needsRebinding = armature && meshPrefab.FindInChildren<SkinnedMeshRenderer>(Engine::Inactive::Include);
    const BonesByName bones = needsRebinding ? CollectBones(*armature) : BonesByName();

    const EquipmentModel& model = piece.model;
    Node& object = Engine::Instantiate(meshPrefab, {.parent = &socket, .active = true});
    piece.object = object;
    object.SetLocalPosition(model.localPosition);
    object.SetLocalEulerAngles(model.localEulerAngles);
    if (!model.doNotChangeScale) {
        // A scale of zero on all axes counts as not set and becomes one; anything else is taken as
        // it is.
        object.SetLocalScale(model.localScale == Math::kZero ? Math::kOne : model.localScale);
    }
    wearer.AssignEquipmentLayer(object);
    // Must run before the meshes move to the socket, since it searches only below the object.
    GenericUtils::RemoveComponentsInChildren<Engine::Collider>(object, Engine::Inactive::Skip);
    if (needsRebinding) {
        TransferSkinnedMeshes(wearer, piece, socket, bones, *armature);
    }
}

void WornEquipment::TransferSkinnedMeshes(BaseCharacterModel& wearer, Piece& piece, Node& newParent,
                                          const BonesByName& bones, Node& armature) {
    for (SkinnedMeshRenderer* mesh : piece.object->FindAllInChildren<SkinnedMeshRenderer>(Engine::Inactive::Include)) {
        // A mesh without a root bone is not rebound and stays under the piece's object.
        if (mesh->rootBone) {
            Rebind(*mesh, bones, armature, wearer);
            mesh->GetNode().SetParent(&newParent);
            mesh->GetNode().SetLocalPosition(Math::kZero);
            wearer.AssignEquipmentLayer(mesh->GetNode());
            piece.movedMeshes.push_back(mesh->GetNode());
        }
    }
    // Comes last, because a mesh that hung below the copied skeleton would be destroyed with it.
    RemoveSkeletonCopies(*piece.object);
}

} // namespace Fenwyr
