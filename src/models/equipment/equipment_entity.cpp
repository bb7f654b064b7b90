/*
 * Dresses a piece by its item's level. A new level arrives through OnItemChanged and a new
 * visibility through SetVisibleState; both end in ShowEffectObjects, which reads the level and the
 * shown state together. CurrentEffect picks the entry that counts, for materials and ornaments
 * alike. Until an item has arrived there is no level, so no effect counts and the piece keeps its
 * plain look.
 */
#include "models/equipment/equipment_entity.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderers/renderer.hpp"

namespace Fenwyr {

void EquipmentEntityEffect::Describe(Engine::Fields& fields) {
    fields.Add("level", level);
    fields.Add("materials", materials);
    fields.Add("visibleMaterials", visibleMaterials);
    fields.Add("effectObjects", effectObjects);
    fields.Add("hideObjects", hideObjects);
}

void EquipmentEntity::Describe(Engine::Fields& fields) {
    BaseEquipmentEntity::Describe(fields);
    fields.Add("effects", effects);
    fields.Action("MigrateMaterials", this, &EquipmentEntity::MigrateMaterials);
}

void EquipmentEntity::OnCreate() {
    // Goes first, so that the renderer's own materials are recorded as the plain look before a
    // level replaces them.
    MigrateMaterials();
    for (const EquipmentEntityEffect& effect : effects) {
        if (!effect.effectObjects.empty()) {
            SetAllActive(effect.hideObjects, true);
        }
    }
    ShowEffectObjects();
}

bool EquipmentEntity::MigrateMaterials() {
    Engine::Renderer* renderer = FindComponent<Engine::Renderer>();
    if (!renderer) {
        return false;
    }
    bool hasChanged = visibleMaterials.empty();
    if (hasChanged) {
        visibleMaterials = {{renderer, renderer->materials}};
    }
    for (EquipmentEntityEffect& effect : effects) {
        // Sets that are already filled stay untouched, so running this again changes nothing and
        // gives false.
        if (!effect.materials.empty() && effect.visibleMaterials.empty()) {
            effect.visibleMaterials = {{renderer, effect.materials}};
            hasChanged = true;
        }
    }
    return hasChanged;
}

void EquipmentEntity::OnItemChanged(const CharacterItem& item) {
    // The first item always passes, even at level 0, because an empty optional equals no number.
    if (std::exchange(_currentLevel, item.level) == item.level) {
        return;
    }
    if (ShownState() == EVisibleState::Visible) {
        ApplyMaterials(CurrentVisibleMaterials());
    }
    ShowEffectObjects();
}

void EquipmentEntity::SetVisibleState(EVisibleState visibleState) {
    BaseEquipmentEntity::SetVisibleState(visibleState);
    ShowEffectObjects();
}

const std::vector<MaterialCollection>& EquipmentEntity::CurrentVisibleMaterials() const {
    const EquipmentEntityEffect* effect = CurrentEffect();
    // A level that only adds ornaments must still undo the materials of the invisible state.
    return effect && !effect->visibleMaterials.empty() ? effect->visibleMaterials : visibleMaterials;
}

const EquipmentEntityEffect* EquipmentEntity::CurrentEffect() const {
    const EquipmentEntityEffect* best = nullptr;
    for (const EquipmentEntityEffect& effect : effects) {
        // The list needs no order, and among equal levels the later entry wins. With entries for
        // 1, 5 and 9, an item of level 7 gets the one for 5.
        if (_currentLevel && effect.level <= *_currentLevel && (!best || effect.level >= best->level)) {
            best = &effect;
        }
    }
    return best;
}

void EquipmentEntity::ShowEffectObjects() const {
    const EquipmentEntityEffect* current = CurrentEffect();
    // The others go dark before the current one is lit, so a node listed under both ends up lit.
    for (const EquipmentEntityEffect& effect : effects) {
        if (&effect != current) {
            SetAllActive(effect.effectObjects, false);
        }
    }
    // A weapon put away for a pickup takes its ornaments along, though its wearer stays in sight.
    if (current) {
        SetAllActive(current->effectObjects, ShownState() == EVisibleState::Visible);
    }
}

} // namespace Fenwyr
