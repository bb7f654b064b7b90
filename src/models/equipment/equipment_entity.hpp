#pragma once

#include "models/equipment/base_equipment_entity.hpp"

#include <optional>

namespace Fenwyr {

/// How a piece looks from one item level on.
struct EquipmentEntityEffect {
    int level = 1;
    /// The older form of `visibleMaterials`, for the renderer on the entity's own node.
    std::vector<std::shared_ptr<Engine::Material>> materials;
    std::vector<MaterialCollection> visibleMaterials;
    NodeList effectObjects;
    /// Switched on at creation, if there are effect objects.
    NodeList hideObjects;

    void Describe(Engine::Fields& fields);
};

/// A piece of equipment whose materials and ornaments follow its item's level.
class EquipmentEntity : public BaseEquipmentEntity {
public:
    std::vector<EquipmentEntityEffect> effects;

    void Describe(Engine::Fields& fields) override;
    void SetVisibleState(EVisibleState visibleState) override;
    /// Fills empty material sets from the node's renderer and the older fields; true when it filled any.
    bool MigrateMaterials();

protected:
    void OnCreate() override;
    void OnItemChanged(const CharacterItem& item) override;
    const std::vector<MaterialCollection>& CurrentVisibleMaterials() const override;

private:
    /// The one with the highest level that the item has reached.
    const EquipmentEntityEffect* CurrentEffect() const;
    void ShowEffectObjects() const;

    std::optional<int> _currentLevel;
};

} // namespace Fenwyr
