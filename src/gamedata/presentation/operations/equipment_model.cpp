/*
 * Fetches an equipment model's prefabs, reports a shown model to the record's callback and lists
 * the record's fields. Both getters hand an addressable reference and a direct prefab to the asset
 * manager. The callback is stored on the record itself, so each copy made for a worn item can
 * carry its own.
 */
#include "gamedata/presentation/equipment_model.hpp"

#include "core/assets/addressable_assets_manager.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/task.hpp"
#include "engine/scene/node.hpp"
#include "models/equipment/base_equipment_entity.hpp"
#include "models/equipment/bones_setup.hpp"
#include "models/equipment/equipment_container.hpp"

namespace Fenwyr {

// Not a coroutine itself: it passes on the manager's task, which the caller awaits to get the
// node.
Engine::Task<Engine::Node*> EquipmentModel::GetMeshPrefab() const {
    return AddressableAssetsManager::GetOrLoadAssetAsyncOrUsePrefab(addressableMeshPrefab, meshPrefab);
}

Engine::Task<Engine::Node*> EquipmentModel::GetShinnyMeshPrefab() const {
    return AddressableAssetsManager::GetOrLoadAssetAsyncOrUsePrefab(addressableShinnyMeshPrefab, shinnyMeshPrefab);
}

void EquipmentModel::InvokeOnInstantiated(Engine::Node* modelObject, BaseEquipmentEntity* entity,
                                          EquipmentInstantiatedObjectGroup* objectGroup,
                                          EquipmentContainer& container) const {
    // Calling an empty std::function throws, so a record without a callback is skipped.
    if (onInstantiated) {
        onInstantiated(*this, modelObject, entity, objectGroup, container);
    }
}

// The members from indexOfModel to onInstantiated are left out, since they are filled in on the
// copy for a worn item and are not part of the authored data.
void EquipmentModel::Describe(Engine::Fields& fields) {
    fields.Add("equipSocket", equipSocket);
    fields.Add("useInstantiatedObject", useInstantiatedObject);
    fields.Add("meshPrefab", meshPrefab);
    fields.Add("shinnyMeshPrefab", shinnyMeshPrefab);
    fields.Add("addressableMeshPrefab", addressableMeshPrefab);
    fields.Add("addressableShinnyMeshPrefab", addressableShinnyMeshPrefab);
    fields.Add("instantiatedObjectIndex", instantiatedObjectIndex);
    fields.Add("priority", priority);
    fields.Add("doNotSetupBones", doNotSetupBones);
    fields.Add("equipmentModelBonesSetupManager", equipmentModelBonesSetupManager);
    fields.Add("localPosition", localPosition);
    fields.Add("localEulerAngles", localEulerAngles);
    fields.Add("doNotChangeScale", doNotChangeScale);
    fields.Add("localScale", localScale);
    fields.Add("useSpecificSheathEquipWeaponSet", useSpecificSheathEquipWeaponSet);
    fields.Add("specificSheathEquipWeaponSet", specificSheathEquipWeaponSet);
}

} // namespace Fenwyr
