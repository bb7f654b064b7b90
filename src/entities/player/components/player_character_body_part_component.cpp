/*
 * Keeps the chosen model and colour of one body part and has the character's models build it as if
 * it were equipment. A choice comes from the setters, which also store it, or from the player's
 * public ints when they change; both ways end in the same method, which settles the two current
 * indices and marks the appearance for update. When a model rebuilds its equipment, the part adds
 * its own models to the plan under a made-up position and item. The callback given to the plan
 * then paints each shown object in the chosen colour.
 */
#include "entities/player/components/player_character_body_part_component.hpp"

#include "characters/player_data.hpp"
#include "core/generic_utils.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderers/renderer.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "models/base_character_model.hpp"
#include "models/equipment/equipment_container.hpp"
#include "models/equipment/equipment_plan.hpp"

namespace Fenwyr {
namespace {

// Replaces the whole material list of the first renderer found. A null object, or one without a
// renderer, is left alone.
void Paint(const Engine::Node* object, const std::vector<std::shared_ptr<Engine::Material>>& materials) {
    if (auto* renderer = object ? object->FindInChildren<Engine::Renderer>() : nullptr) {
        renderer->materials = materials;
    }
}

// With a count of 0 no index passes, so an empty option list is refused by the same test as a bad
// index.
bool IsIndex(int index, int count) {
    return index >= 0 && index < count;
}

} // namespace

void PlayerCharacterBodyPartComponent::MaterialGroup::Describe(Engine::Fields& fields) {
    fields.Add("materials", materials);
}

void PlayerCharacterBodyPartComponent::ModelColorSetting::Describe(Engine::Fields& fields) {
    fields.Add("materials", materials);
    fields.Add("materialGroups", materialGroups);
}

void PlayerCharacterBodyPartComponent::ColorOption::Describe(Engine::Fields& fields) {
    LookOption::Describe(fields);
    fields.Add("iconColor", iconColor);
    fields.Add("ModelColorSettings", ModelColorSettings);
}

void PlayerCharacterBodyPartComponent::ModelOption::Describe(Engine::Fields& fields) {
    LookOption::Describe(fields);
    fields.Add("models", models);
    fields.Add("colors", colors);
}

void PlayerCharacterBodyPartComponent::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("modelSettingId", modelSettingId);
    fields.Add("colorSettingId", colorSettingId);
    fields.Add("options", options);
}

void PlayerCharacterBodyPartComponent::EntityStart() {
    // Inactive models are set up too, so one that is switched on later already asks for this part.
    for (BaseCharacterModel* model : FindAllInChildren<BaseCharacterModel>(Engine::Inactive::Include)) {
        SetupCharacterModelEvents(*model);
    }
    Entity().onPublicIntsOperation.Add(this, &PlayerCharacterBodyPartComponent::OnPublicIntsOperation);
    // Ints that were filled before the handler was added raised nothing here, so they are read
    // once by hand.
    OnPublicIntsOperation();
}

void PlayerCharacterBodyPartComponent::OnPublicIntsOperation() {
    ApplyModelAndColorBySavedData(Entity().PublicInts());
}

// The colours belong to the model chosen now, so the result, and `MaxColorOptions` with it,
// changes with `_currentModelIndex`. The span points into `options` and is valid only while that
// vector is unchanged.
std::span<const PlayerCharacterBodyPartComponent::ColorOption> PlayerCharacterBodyPartComponent::ColorOptions() const {
    if (!IsIndex(_currentModelIndex, MaxModelOptions())) {
        return {};
    }
    return options[_currentModelIndex].colors;
}

void PlayerCharacterBodyPartComponent::SetModel(int index) {
    if (IsIndex(index, MaxModelOptions())) {
        // The colour goes back to 0 because a colour index means something only within its model:
        // colour 4 of a model with five colours names nothing in a model with two.
        Store(index, 0);
    }
}

void PlayerCharacterBodyPartComponent::SetColor(int index) {
    if (IsIndex(index, MaxColorOptions())) {
        Store(_currentModelIndex, index);
    }
}

// Writes both ints whichever of the two changed, so the stored pair always belongs together.
// Without a player the choice is only shown, not stored.
void PlayerCharacterBodyPartComponent::Store(int modelIndex, int colorIndex) {
    if (BasePlayerCharacterEntity* player = FindEntity()) {
        SetPublicInt32(*player, GetHashedModelSettingId(), modelIndex);
        SetPublicInt32(*player, GetHashedColorSettingId(), colorIndex);
    }
    ApplyModelAndColorBySavedData(modelIndex, colorIndex);
}

void PlayerCharacterBodyPartComponent::ApplyModelAndColorBySavedData(std::span<const CharacterDataInt32> publicInts) {
    // Two matching entries end the walk, so of a key saved twice the later entry counts, before a key behind them.
    constexpr int kKeyCount = 2;
    const int modelKey = GetHashedModelSettingId();
    const int colorKey = GetHashedColorSettingId();
    // A key that was never saved leaves its index at 0, the first option.
    int modelIndex = 0;
    int colorIndex = 0;
    int matches = 0;
    // With the model saved as 2 and then 1, followed by colour 3, the walk stops after the second
    // model entry and yields model 1, colour 0.
    for (auto entry = publicInts.begin(); entry != publicInts.end() && matches < kKeyCount; ++entry) {
        if (entry->hashedKey == modelKey) {
            modelIndex = entry->value;
            ++matches;
        } else if (entry->hashedKey == colorKey) {
            colorIndex = entry->value;
            ++matches;
        }
    }
    ApplyModelAndColorBySavedData(modelIndex, colorIndex);
}

void PlayerCharacterBodyPartComponent::ApplyModelAndColorBySavedData(int modelIndex, int colorIndex) {
    // The model must be settled first, since `MaxColorOptions` counts the colours of
    // `_currentModelIndex`. A saved pair (1, 3) becomes (1, 0) when model 1 has two colours. With
    // no options at all both end as 0, so users of the indices still test them.
    _currentModelIndex = IsIndex(modelIndex, MaxModelOptions()) ? modelIndex : 0;
    _currentColorIndex = IsIndex(colorIndex, MaxColorOptions()) ? colorIndex : 0;
    if (BasePlayerCharacterEntity* player = FindEntity()) {
        player->MarkToUpdateAppearances();
    }
}

void PlayerCharacterBodyPartComponent::SetupCharacterModelEvents(BaseCharacterModel& model) {
    model.onBeforeUpdateEquipmentModels.Add(this, &PlayerCharacterBodyPartComponent::OnBeforeUpdateEquipmentModels);
}

void PlayerCharacterBodyPartComponent::ClearCharacterModelEvents(BaseCharacterModel& model) {
    model.onBeforeUpdateEquipmentModels.RemoveAll(this);
}

void PlayerCharacterBodyPartComponent::OnBeforeUpdateEquipmentModels(BaseCharacterModel& /*model*/,
                                                                     EquipmentPlan& plan) {
    if (!IsIndex(_currentModelIndex, MaxModelOptions())) {
        return;
    }
    // The callback holds a `Ref` and tests it, rather than a bare `this`, because it may be called
    // after the component is gone.
    const auto onShown = [self = Engine::Ref(this)](const EquipmentModel& shown, Engine::Node* modelObject,
                                                    BaseEquipmentEntity*, EquipmentInstantiatedObjectGroup* objectGroup,
                                                    EquipmentContainer&) {
        if (self) {
            self->OnShowEquipmentModel(shown, modelObject, objectGroup);
        }
    };
    // The item's data id is built from both indices, so a change of colour alone also gives the
    // plan a different item.
    plan.SetupEquippingModels(options[_currentModelIndex].models, CreateFakeEquipPosition(), CreateFakeCharacterItem(),
                              onShown);
}

void PlayerCharacterBodyPartComponent::OnShowEquipmentModel(const EquipmentModel& model, Engine::Node* modelObject,
                                                            EquipmentInstantiatedObjectGroup* objectGroup) {
    if (!IsIndex(_currentColorIndex, MaxColorOptions())) {
        return;
    }
    // The colour is read when the object is shown, not when the plan was made. The reference
    // outlives the temporary span because the settings themselves live in `options`.
    const std::vector<ModelColorSetting>& settings = ColorOptions()[_currentColorIndex].ModelColorSettings;
    // `indexOfModel` picks the setting that belongs to this model; a model with no setting keeps
    // the materials it was built with.
    if (!IsIndex(model.indexOfModel, static_cast<int>(settings.size()))) {
        return;
    }
    const ModelColorSetting& setting = settings[model.indexOfModel];
    if (!setting.materials.empty()) {
        Paint(modelObject, setting.materials);
    }
    // The shorter list decides: three objects and two material groups paint the first two objects.
    // A null group paints none.
    const std::size_t groupCount =
        objectGroup ? std::min(objectGroup->instantiatedObjects.size(), setting.materialGroups.size()) : 0;
    for (std::size_t index = 0; index < groupCount; ++index) {
        Paint(objectGroup->instantiatedObjects[index], setting.materialGroups[index].materials);
    }
}

int PlayerCharacterBodyPartComponent::GetHashedModelSettingId() const {
    return GenericUtils::GenerateHashId(modelSettingId);
}

int PlayerCharacterBodyPartComponent::GetHashedColorSettingId() const {
    return GenericUtils::GenerateHashId(colorSettingId);
}

// Parts need different `modelSettingId` values to get different positions. The id "hair" gives
// "_BODY_PART_hair".
std::string PlayerCharacterBodyPartComponent::CreateFakeEquipPosition() const {
    return "_BODY_PART_" + modelSettingId;
}

// For "hair" with model 2 and colour 1 the hashed text is "_BODY_PART_hair_2_1".
int PlayerCharacterBodyPartComponent::CreateFakeItemDataId() const {
    return GenericUtils::GenerateHashId(
        Engine::Text::Format("{0}_{1}_{2}", CreateFakeEquipPosition(), _currentModelIndex, _currentColorIndex));
}

CharacterItem PlayerCharacterBodyPartComponent::CreateFakeCharacterItem() const {
    return {.dataId = CreateFakeItemDataId(), .level = 1};
}

} // namespace Fenwyr
