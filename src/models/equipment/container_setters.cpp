/*
 * Lets a node enter itself in a model's list of equipment or effect containers. Each
 * ApplyToCharacterModel builds an entry from the setter's node and its name and passes it to
 * Enter, which keeps one entry for a node however often it is applied. GunMuzzleSetter only
 * describes its fields.
 */
#include "models/equipment/container_setters.hpp"

#include "engine/base/objects/fields.hpp"
#include "models/base_character_model.hpp"
#include "models/effects/game_effect.hpp"
#include "models/equipment/base_equipment_entity.hpp"

namespace Fenwyr {
namespace {

/// Replaces the first entry for the same node, or else adds one.
template <typename Container>
void Enter(std::vector<Container>& containers, const Container& entry) {
    // Compares nodes and not names, so applying again after the node was renamed updates its entry
    // instead of adding a second.
    const auto found = std::ranges::find_if(
        containers, [&](const Container& container) { return container.transform.Get() == entry.transform.Get(); });
    if (found == containers.end()) {
        // A new entry goes to the end, while a replaced one keeps its place in the list.
        containers.push_back(entry);
    } else {
        *found = entry;
    }
}

} // namespace

void EquipmentContainerSetter::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    EquipmentContainerContents::Describe(fields);
    fields.Action("ApplyToCharacterModel", this, &EquipmentContainerSetter::ApplyToCharacterModel);
}

void EquipmentContainerSetter::ApplyToCharacterModel(BaseCharacterModel* characterModel) {
    // A null model is ignored, so nothing is entered anywhere.
    if (characterModel) {
        Enter(characterModel->equipmentContainers, {*this, GetNode().name, GetNode()});
    }
}

void EffectContainerSetter::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("defaultModel", defaultModel);
    fields.Action("ApplyToCharacterModel", this, &EffectContainerSetter::ApplyToCharacterModel);
}

void EffectContainerSetter::ApplyToCharacterModel(GameEntityModel* model) {
    if (model) {
        // The list belongs to GameEntityModel, so this also serves entities that are not
        // characters.
        Enter(model->effectContainers, {GetNode().name, GetNode()});
    }
}

void GunMuzzleSetter::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("effect", effect, Engine::Effect::None);
    fields.Add("effectAngles", effectAngles, Engine::Effect::None);
    fields.Add("equipmentEntities", equipmentEntities, Engine::Effect::None);
}

} // namespace Fenwyr
