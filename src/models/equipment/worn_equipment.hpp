#pragma once

#include "models/equipment/bones_setup.hpp"
#include "models/equipment/equipment_plan.hpp"

#include <unordered_map>

namespace Fenwyr {

class BaseCharacterModel;
class BaseEquipmentEntity;

/// The sockets of a main model and the pieces that they show now. Its seat models share it.
class WornEquipment {
public:
    /// The first container of a socket counts.
    void AddContainer(const EquipmentContainer& container);

    /// Takes off what is no longer claimed and puts on what is new, leaving the rest as it is. False when that was
    /// nothing.
    bool Apply(BaseCharacterModel& wearer, const EquipmentPlan::Claims& claims);

    const EquipmentModel* FindModel(const std::string& key) const;
    /// The node that was made from a template for the key.
    Engine::Node* FindObject(const std::string& key) const;
    BaseEquipmentEntity* HandEntity(bool isLeftHand) const { return isLeftHand ? _leftHandEntity : _rightHandEntity; }

private:
    struct Piece {
        EquipmentModel model;
        Engine::Ref<Engine::Node> object;
        /// On `object` or on the piece placed in advance.
        Engine::Ref<BaseEquipmentEntity> entity;
        /// Skinned meshes that have left `object` for the socket.
        NodeList movedMeshes;
    };

    EquipmentContainer* ContainerFor(const std::string& key, const EquipmentModel& model);
    Engine::Ref<BaseEquipmentEntity>* HandOf(const EquipmentModel& model);
    void ClearEquippedModel(const std::string& key);
    void PutOn(BaseCharacterModel& wearer, const EquipmentPlan::Claim& claim);
    static void Instantiate(BaseCharacterModel& wearer, Piece& piece, const Engine::Node& meshPrefab,
                            Engine::Node& socket);
    /// Moves the piece's skinned meshes under the socket, bound to the wearer's bones, and drops its own skeleton.
    static void TransferSkinnedMeshes(BaseCharacterModel& wearer, Piece& piece, Engine::Node& newParent,
                                      const BonesByName& bones, Engine::Node& armature);

    std::unordered_map<std::string, EquipmentContainer> _containers;
    Engine::OrderedMap<std::string, Piece> _pieces;
    Engine::Ref<BaseEquipmentEntity> _rightHandEntity;
    Engine::Ref<BaseEquipmentEntity> _leftHandEntity;
};

} // namespace Fenwyr
