#pragma once

#include "core/assets/asset_references.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/tasks/task.hpp"
#include "records/character/character_item.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace Fenwyr {
namespace Engine {
class Fields;
class Node;
} // namespace Engine

class BaseEquipmentEntity;
class BaseEquipmentModelBonesSetupManager;
struct EquipmentContainer;
struct EquipmentInstantiatedObjectGroup;
struct EquipmentModel;

/// Gets the record, the model object, its equipment entity and object group (either may be null) and the container.
using EquipmentModelDelegate = std::function<void(const EquipmentModel&, Engine::Node*, BaseEquipmentEntity*,
                                                  EquipmentInstantiatedObjectGroup*, EquipmentContainer&)>;

/// One visual of an item: what to show, at which socket of the wearer, and in which pose.
struct EquipmentModel {
    std::string equipSocket;
    /// Shows one of the container's own objects in place of a template.
    bool useInstantiatedObject = false;
    Engine::Node* meshPrefab = nullptr;
    /// Shown for a highly refined item.
    Engine::Node* shinnyMeshPrefab = nullptr;
    AssetReference addressableMeshPrefab;
    AssetReference addressableShinnyMeshPrefab;
    int instantiatedObjectIndex = 0;
    /// Decides among models that claim the same socket.
    std::uint8_t priority = 0;
    bool doNotSetupBones = false;
    /// Null means the game instance's.
    BaseEquipmentModelBonesSetupManager* equipmentModelBonesSetupManager = nullptr;
    Vector3 localPosition;
    Vector3 localEulerAngles;
    bool doNotChangeScale = false;
    Vector3 localScale{1.0f};
    bool useSpecificSheathEquipWeaponSet = false;
    std::uint8_t specificSheathEquipWeaponSet = 0;

    /// Filled in on the copy that a character model makes for a worn item.
    int indexOfModel = -1;
    std::string equipPosition;
    CharacterItem item;
    EquipmentModelDelegate onInstantiated;

    Engine::Task<Engine::Node*> GetMeshPrefab() const;
    Engine::Task<Engine::Node*> GetShinnyMeshPrefab() const;
    void InvokeOnInstantiated(Engine::Node* modelObject, BaseEquipmentEntity* entity,
                              EquipmentInstantiatedObjectGroup* objectGroup, EquipmentContainer& container) const;
    void Describe(Engine::Fields& fields);
};

} // namespace Fenwyr
