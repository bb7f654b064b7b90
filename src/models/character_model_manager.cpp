/*
 * Keeps a third-person and a first-person main model for one character and tracks which model is
 * active in each view. Models enter through the two Init methods. Vehicle changes then pick a
 * seat's model from each main model, and every switch goes through one shared method that also
 * tells the character entity to forget what it last handed out. Visibility is a separate path: the
 * view flag and the hide bits are combined and given to the main models only.
 */
#include "models/character_model_manager.hpp"

#include "characters/player_entity_meta_data.hpp"
#include "core/assets/addressable_assets_manager.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/scene/instantiate.hpp"
#include "entities/character/base_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/definitions/vehicle_type.hpp"
#include "gamedata/default_execution_orders.hpp"

namespace Fenwyr {
namespace {} // namespace

// Nothing happens when `next` is already active. The reference changes before `SwitchModel` runs,
// so anyone asking this manager during that call gets the new model. `previous` is null on the
// first switch of a view.
void CharacterModelManager::SwitchActiveModel(Engine::Ref<BaseCharacterModel>& active, BaseCharacterModel& next) {
    BaseCharacterModel* previous = active;
    if (previous != &next) {
        active = next;
        next.SwitchModel(previous);
        TellEntityOfChange();
    }
}

void CharacterModelManager::TellEntityOfChange() const {
    // The cast gives null for no entity or one that is not a character, and then there is nobody
    // to tell.
    if (auto* character = dynamic_cast<BaseCharacterEntity*>(FindEntity())) {
        character->ForgetHandedModelState();
    }
}

// Only a model held in one of the four references matters to the entity. A seat model that is not
// active goes without notice.
void CharacterModelManager::ForgetModel(const BaseCharacterModel& model) {
    if (_activeTpsModel.Address() == &model || _activeFpsModel.Address() == &model ||
        mainTpsModel.Address() == &model || _mainFpsModel.Address() == &model) {
        TellEntityOfChange();
    }
}

void CharacterModelManager::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("mainTpsModel", mainTpsModel);
    fields.Add("fpsModelPrefab", fpsModelPrefab);
    fields.Add("addressableFpsModelPrefab", addressableFpsModelPrefab);
    fields.Add("fpsModelPositionOffsets", fpsModelPositionOffsets);
    fields.Add("fpsModelRotationOffsets", fpsModelRotationOffsets);
    fields.Add("vehicleModels", vehicleModels);
}

int CharacterModelManager::ExecutionOrder() const {
    return DefaultExecutionOrders::CHARACTER_MODEL_MANAGER;
}

void CharacterModelManager::EntityAwake() {
    // The main model must be found first, because the old list can only be moved to a model that
    // exists. Both steps may run again: one fills only an empty reference, the other moves only a
    // list with entries.
    ValidateMainTpsModel();
    MigrateVehicleModels();
}

void CharacterModelManager::ValidateMainTpsModel() {
    if (!mainTpsModel) {
        mainTpsModel = FindInChildren<BaseCharacterModel>();
    }
}

void CharacterModelManager::MigrateVehicleModels() {
    if (mainTpsModel && !vehicleModels.empty()) {
        // The exchange leaves this list empty, so a second run cannot overwrite the model's list.
        mainTpsModel->vehicleModels = std::exchange(vehicleModels, {});
    }
}

void CharacterModelManager::InitTpsModel(BaseCharacterModel& model) {
    // A preview has no entity to have woken this manager.
    EntityAwake();
    if (&model != mainTpsModel) {
        model._mainModel = mainTpsModel;
        return;
    }
    model.BecomeMainModel(BaseCharacterModel::View::ThirdPerson);
    // Told here as well as in the switch, which stays silent when this model is already the active
    // one.
    TellEntityOfChange();
    SwitchTpsModel(model);
}

void CharacterModelManager::InitFpsModel(BaseCharacterModel& model) {
    _mainFpsModel = model;
    // Inactive parts are included, so models that are switched off at first also have a number and
    // an entity before the main model is set up.
    for (BaseCharacterModel* part : model.FindAllInChildren<BaseCharacterModel>(Engine::Inactive::Include)) {
        part->Register();
        part->SetEntity(FindEntity());
    }
    model.BecomeMainModel(BaseCharacterModel::View::FirstPerson);
    TellEntityOfChange();
    SwitchFpsModel(model);
}

void CharacterModelManager::SwitchTpsModel(BaseCharacterModel& nextModel) {
    SwitchActiveModel(_activeTpsModel, nextModel);
}

void CharacterModelManager::SwitchFpsModel(BaseCharacterModel& nextModel) {
    SwitchActiveModel(_activeFpsModel, nextModel);
}

void CharacterModelManager::UpdatePassengingVehicle(const VehicleType* vehicleType, std::uint8_t seatIndex) {
    const int vehicleDataId = vehicleType ? vehicleType->DataId() : 0;
    // Without a vehicle the seat counts as 0, so leaving with seat 3 still passed in compares as
    // (0, 0), and repeating that call returns early.
    const std::uint8_t seat = vehicleType ? seatIndex : 0;
    if (vehicleDataId == _vehicleDataId && seat == _seatIndex) {
        return;
    }
    _vehicleDataId = vehicleDataId;
    _seatIndex = seat;
    if (mainTpsModel) {
        SwitchTpsModel(vehicleType ? mainTpsModel->ModelForSeat(vehicleDataId, seat) : *mainTpsModel);
    }
    if (_mainFpsModel) {
        SwitchFpsModel(vehicleType ? _mainFpsModel->ModelForSeat(vehicleDataId, seat) : *_mainFpsModel);
    }
}

CharacterModelManager::FpsSettings CharacterModelManager::EffectiveFpsSettings() const {
    const auto* player = dynamic_cast<const BasePlayerCharacterEntity*>(FindEntity());
    const PlayerCharacterEntityMetaData* metaData = player ? player->TryGetMetaData() : nullptr;
    // The override is taken whole: with the flag set, even an empty prefab or a zero offset in the
    // metadata replaces this component's value.
    if (metaData && metaData->overrideFpsModel) {
        return {metaData->fpsModelTemplate, metaData->fpsModelTemplateReference, metaData->fpsModelPositionOffsets,
                metaData->fpsModelRotationOffsets};
    }
    return {fpsModelPrefab, addressableFpsModelPrefab, fpsModelPositionOffsets, fpsModelRotationOffsets};
}

Engine::Task<BaseCharacterModel*> CharacterModelManager::InstantiateFpsModel(Engine::Ref<Engine::Node> container) {
    // Read once before the wait, so that prefab and offsets come from the same source even if the
    // metadata changes during loading.
    const FpsSettings settings = EffectiveFpsSettings();
    const std::uint32_t request = ++_fpsModelRequests;
    const BaseCharacterModel* prefab =
        co_await AddressableAssetsManager::GetOrLoadAssetAsyncOrUsePrefab(settings.addressablePrefab, settings.prefab);
    // A model that loaded slower than a later one would take its place as the main one.
    if (!prefab || !container || request < _madeFpsModelRequest) {
        co_return nullptr;
    }
    // Set only when a model is really made. If request 2 finishes before request 1, this is 2 and
    // request 1 returns null; if request 2 fails to load, request 1 may still be used.
    _madeFpsModelRequest = request;
    BaseCharacterModel& model = Engine::Instantiate(*prefab, {.parent = container});
    model.GetNode().SetLocalPosition(settings.positionOffsets);
    model.GetNode().SetLocalEulerAngles(settings.rotationOffsets);
    InitFpsModel(model);
    if (_activeTpsModel) {
        model.SetOutfit(_activeTpsModel->Outfit());
    }
    // The new model needs its state now, since `SetIsFps` does nothing while the view stays the
    // same.
    UpdateVisibleState();
    co_return &model;
}

void CharacterModelManager::SetIsFps(bool isFps) {
    if (isFps != std::exchange(_isFps, isFps)) {
        UpdateVisibleState();
    }
}

void CharacterModelManager::SetIsHide(std::uint8_t setter, bool isHide) {
    // Asked each frame, mostly with the answer that the same models already show.
    if (_hideStates[setter] == isHide && _shownModels == ShownModels{mainTpsModel.Address(), _mainFpsModel.Address()}) {
        return;
    }
    // Each setter has its own bit, and 256 bits cover every value of the index. One setter's false
    // does not undo another's true.
    _hideStates[setter] = isHide;
    UpdateVisibleState();
}

void CharacterModelManager::UpdateVisibleState() {
    _shownModels = {mainTpsModel.Address(), _mainFpsModel.Address()};
    if (mainTpsModel) {
        const EVisibleState shown = _isFps ? EVisibleState::Fps : EVisibleState::Visible;
        // Hiding wins over the view: with `_isFps` set and one hide bit on, the model is
        // Invisible, and it goes back to Fps when the last bit clears. The first-person model
        // below follows the view alone.
        mainTpsModel->SetVisibleState(IsHide() ? EVisibleState::Invisible : shown);
    }
    if (_mainFpsModel) {
        _mainFpsModel->SetVisibleState(_isFps ? EVisibleState::Visible : EVisibleState::Invisible);
    }
}

} // namespace Fenwyr
