#pragma once

#include "core/assets/asset_references.hpp"
#include "entities/base/entity_component.hpp"
#include "models/base_character_model.hpp"

#include <bitset>
#include <utility>

namespace Fenwyr {

class BaseGameEntity;
class VehicleType;

/// Decides which of a character's models is active in each view, and whether it is seen.
class CharacterModelManager final : public BaseGameEntityComponent<BaseGameEntity> {
public:
    /// Those who may ask for the model to be hidden.
    static constexpr std::uint8_t HIDE_SETTER_ENTITY = 0;
    static constexpr std::uint8_t HIDE_SETTER_CONTROLLER = 1;

    /// A player entity's metadata may override this, `addressableFpsModelPrefab` and the two offsets.
    BaseCharacterModel* fpsModelPrefab = nullptr;

private:
    // What the entity asks in every frame lies together.
    int _vehicleDataId = 0;
    std::uint8_t _seatIndex = 0;
    std::uint8_t _modelCounter = 0;
    bool _isFps = false;
    /// The main models that the visible state was last given to.
    using ShownModels = std::pair<const void*, const void*>;
    ShownModels _shownModels;
    Engine::Ref<BaseCharacterModel> _activeTpsModel;

public:
    /// When left empty, the model on this node or else the first below it.
    Engine::Ref<BaseCharacterModel> mainTpsModel;

private:
    Engine::Ref<BaseCharacterModel> _mainFpsModel;
    /// Numbers the first-person models asked for, and names the latest of them that has been made.
    std::uint32_t _fpsModelRequests = 0;
    std::uint32_t _madeFpsModelRequest = 0;
    std::bitset<256> _hideStates;

public:
    AssetReferenceBaseCharacterModel addressableFpsModelPrefab;
    Vector3 fpsModelPositionOffsets;
    Vector3 fpsModelRotationOffsets;
    /// An older place for the main model's list, to which it is moved at creation.
    std::vector<VehicleCharacterModel> vehicleModels;

    void Describe(Engine::Fields& fields) override;
    int ExecutionOrder() const override;

    BaseCharacterModel* ActiveTpsModel() const { return _activeTpsModel; }
    BaseCharacterModel* ActiveFpsModel() const { return _activeFpsModel; }
    BaseCharacterModel* MainFpsModel() const { return _mainFpsModel; }
    void SwitchTpsModel(BaseCharacterModel& nextModel);
    void SwitchFpsModel(BaseCharacterModel& nextModel);
    /// Switches both views to the seat's models, or without a vehicle back to the main ones.
    void UpdatePassengingVehicle(const VehicleType* vehicleType, std::uint8_t seatIndex);

    /// Makes the first-person model under a node, dressed like the main one. Null when the character has none, or when
    /// the model of a later request has been made first.
    Engine::Task<BaseCharacterModel*> InstantiateFpsModel(Engine::Ref<Engine::Node> container);

    bool IsFps() const { return _isFps; }
    void SetIsFps(bool isFps);
    /// Whether anybody has asked for the model to be hidden.
    bool IsHide() const { return _hideStates.any(); }
    void SetIsHide(std::uint8_t setter, bool isHide);

    void EntityAwake() override;

private:
    friend class BaseCharacterModel;

    struct FpsSettings {
        BaseCharacterModel* prefab;
        AssetReference addressablePrefab;
        Vector3 positionOffsets;
        Vector3 rotationOffsets;
    };

    void ValidateMainTpsModel();
    void MigrateVehicleModels();
    /// Counts the models in the order in which they register.
    std::uint8_t TakeModelNumber() { return _modelCounter++; }
    void InitTpsModel(BaseCharacterModel& model);
    void InitFpsModel(BaseCharacterModel& model);
    FpsSettings EffectiveFpsSettings() const;
    void UpdateVisibleState();
    void SwitchActiveModel(Engine::Ref<BaseCharacterModel>& active, BaseCharacterModel& next);
    /// The character keeps what it last handed its models, until they change.
    void TellEntityOfChange() const;
    /// For a model that is being destroyed.
    void ForgetModel(const BaseCharacterModel& model);

    Engine::Ref<BaseCharacterModel> _activeFpsModel;
};

} // namespace Fenwyr
