#pragma once

#include "models/model_visibility.hpp"

#include <string>

namespace Fenwyr {

/// Nodes that are switched together.
struct EquipmentInstantiatedObjectGroup {
    NodeList instantiatedObjects;

    void SetActive(bool isActive) const { SetAllActive(instantiatedObjects, isActive); }
    void Describe(Engine::Fields& fields);
};

/// What a socket shows while it is empty, and the pieces that were placed in it in advance.
struct EquipmentContainerContents {
    Engine::Ref<Engine::Node> defaultModel;
    NodeList instantiatedObjects;
    EquipmentInstantiatedObjectGroup defaultInstantiatedObjectGroup;
    std::vector<EquipmentInstantiatedObjectGroup> instantiatedObjectGroups;

    void DeactivateInstantiatedObjects() const;
    void DeactivateInstantiatedObjectGroups() const;
    void SetActiveDefaultModel(bool isActive) const;
    void SetActiveDefaultModelGroup(bool isActive) const;
    /// Each shows one entry in place of the others, and gives it; null when there is no such entry.
    Engine::Node* ActivateInstantiatedObject(int index) const;
    EquipmentInstantiatedObjectGroup* ActivateInstantiatedObjectGroup(int index);

    void Describe(Engine::Fields& fields);
};

/// A named place on a character model at which equipment is shown.
struct EquipmentContainer : EquipmentContainerContents {
    std::string equipSocket;
    /// The parent of the pieces that are made from templates.
    Engine::Ref<Engine::Node> transform;

    void Describe(Engine::Fields& fields);
};

} // namespace Fenwyr
