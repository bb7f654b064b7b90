#pragma once

#include "entities/base/entity_component.hpp"
#include "entities/player/components/look_option.hpp"
#include "gamedata/presentation/equipment_model.hpp"
#include "records/character/small_records.hpp"

namespace Fenwyr {
namespace Engine {
struct Material;
} // namespace Engine

class BaseCharacterModel;
class BasePlayerCharacterEntity;
class EquipmentPlan;

/// The choice of model and colour for one part of the body, such as the hair.
///
/// The choice lives in the player's public ints, and the character's models build it like a piece of equipment.
class PlayerCharacterBodyPartComponent : public BaseGameEntityComponent<BasePlayerCharacterEntity> {
public:
    struct MaterialGroup {
        std::vector<std::shared_ptr<Engine::Material>> materials;

        void Describe(Engine::Fields& fields);
    };

    /// How one model is coloured.
    struct ModelColorSetting {
        /// For the model's first renderer.
        std::vector<std::shared_ptr<Engine::Material>> materials;
        /// One for each object of the model's group.
        std::vector<MaterialGroup> materialGroups;

        void Describe(Engine::Fields& fields);
    };

    struct ColorOption : LookOption {
        Color iconColor = Color::White();
        /// One for each of the model option's `models`.
        std::vector<ModelColorSetting> ModelColorSettings;

        void Describe(Engine::Fields& fields);
    };

    struct ModelOption : LookOption {
        std::vector<EquipmentModel> models;
        std::vector<ColorOption> colors;

        void Describe(Engine::Fields& fields);
    };

    /// Their hashes are the keys of the two public ints.
    std::string modelSettingId;
    std::string colorSettingId;
    std::vector<ModelOption> options;

    void Describe(Engine::Fields& fields) override;
    void EntityStart() override;

    int MaxModelOptions() const { return static_cast<int>(options.size()); }
    /// Those of the chosen model.
    std::span<const ColorOption> ColorOptions() const;
    int MaxColorOptions() const { return static_cast<int>(ColorOptions().size()); }
    int GetModel() const { return _currentModelIndex; }
    int GetColor() const { return _currentColorIndex; }
    /// Both ignore an index that names no option. A new model starts with its first colour.
    void SetModel(int index);
    void SetColor(int index);

    /// Shows a choice without storing it. An index that names no option counts as 0.
    void ApplyModelAndColorBySavedData(std::span<const CharacterDataInt32> publicInts);
    void ApplyModelAndColorBySavedData(int modelIndex, int colorIndex);
    /// Makes a model show the choice whenever it rebuilds its equipment, or no longer.
    void SetupCharacterModelEvents(BaseCharacterModel& model);
    void ClearCharacterModelEvents(BaseCharacterModel& model);

    int GetHashedModelSettingId() const;
    int GetHashedColorSettingId() const;
    std::string CreateFakeEquipPosition() const;
    /// It differs with every choice, which is what makes a model rebuild the part.
    int CreateFakeItemDataId() const;
    CharacterItem CreateFakeCharacterItem() const;

protected:
    /// Colours a model that has just been built.
    virtual void OnShowEquipmentModel(const EquipmentModel& model, Engine::Node* modelObject,
                                      EquipmentInstantiatedObjectGroup* objectGroup);

private:
    void OnPublicIntsOperation();
    void OnBeforeUpdateEquipmentModels(BaseCharacterModel& model, EquipmentPlan& plan);
    void Store(int modelIndex, int colorIndex);

    int _currentModelIndex = 0;
    int _currentColorIndex = 0;
};

} // namespace Fenwyr
