/*
 * Switches the nodes that stand in a socket: the look it has while empty and the pieces placed
 * there in advance, as loose nodes or in groups. Activating an entry first darkens its whole list,
 * so entries replace one another. Loose nodes and groups are separate lists, and activating in one
 * leaves the other and the defaults as they were.
 */
#include "models/equipment/equipment_container.hpp"

#include "engine/base/objects/fields.hpp"

namespace Fenwyr {

void EquipmentInstantiatedObjectGroup::Describe(Engine::Fields& fields) {
    fields.Add("instantiatedObjects", instantiatedObjects);
}

void EquipmentContainerContents::DeactivateInstantiatedObjects() const {
    SetAllActive(instantiatedObjects, false);
}

void EquipmentContainerContents::DeactivateInstantiatedObjectGroups() const {
    for (const EquipmentInstantiatedObjectGroup& group : instantiatedObjectGroups) {
        group.SetActive(false);
    }
}

void EquipmentContainerContents::SetActiveDefaultModel(bool isActive) const {
    if (defaultModel) {
        defaultModel->SetActive(isActive);
    }
}

void EquipmentContainerContents::SetActiveDefaultModelGroup(bool isActive) const {
    defaultInstantiatedObjectGroup.SetActive(isActive);
}

Engine::Node* EquipmentContainerContents::ActivateInstantiatedObject(int index) const {
    DeactivateInstantiatedObjects();
    // The list is already dark here, so a bad index or an empty entry leaves it dark. With three
    // nodes, -1 and 3 both give null, and the caller decides whether the default returns.
    if (index < 0 || index >= std::ssize(instantiatedObjects) || !instantiatedObjects[index]) {
        return nullptr;
    }
    instantiatedObjects[index]->SetActive(true);
    return instantiatedObjects[index];
}

EquipmentInstantiatedObjectGroup* EquipmentContainerContents::ActivateInstantiatedObjectGroup(int index) {
    DeactivateInstantiatedObjectGroups();
    if (index < 0 || index >= std::ssize(instantiatedObjectGroups)) {
        return nullptr;
    }
    instantiatedObjectGroups[index].SetActive(true);
    // Points into the vector, so it must not be kept once groups are added or removed.
    return &instantiatedObjectGroups[index];
}

void EquipmentContainerContents::Describe(Engine::Fields& fields) {
    fields.Add("defaultModel", defaultModel);
    fields.Add("instantiatedObjects", instantiatedObjects);
    fields.Add("defaultInstantiatedObjectGroup", defaultInstantiatedObjectGroup);
    fields.Add("instantiatedObjectGroups", instantiatedObjectGroups);
}

void EquipmentContainer::Describe(Engine::Fields& fields) {
    fields.Add("equipSocket", equipSocket);
    fields.Add("transform", transform);
    EquipmentContainerContents::Describe(fields);
}

} // namespace Fenwyr
