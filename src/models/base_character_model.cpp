/*
 * Carries the part of a character model that does not depend on how it is animated: registration,
 * the roles of main and seat models, and the state that survives a switch. Register does its work
 * once, on creation or on an earlier SwitchModel, and settles manager, entity and id before the
 * back-end is set up. SwitchModel then hands state, outfit and buffs from one model to the next.
 * Seat models lean on their main model for sockets, buff effects and a missing audio source,
 * through the link that the main model's InitCacheData sets.
 */
#include "models/base_character_model.hpp"

#include "core/generic_utils.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/replication/objects/network_identity.hpp"
#include "entities/base/base_game_entity.hpp"
#include "game/definitions/vehicle_type.hpp"
#include "gamedata/presentation/sound_effects.hpp"
#include "models/character_model_manager.hpp"

#include <ranges>

namespace Fenwyr {

void VehicleCharacterModel::Describe(Engine::Fields& fields) {
    fields.Add("vehicleType", vehicleType);
    fields.Add("modelsForEachSeats", modelsForEachSeats);
}

void BaseCharacterModel::Describe(Engine::Fields& fields) {
    GameEntityModel::Describe(fields);
    fields.Add("newArmature", newArmature);
    fields.Add("activateObjectsWhenSwitchModel", activateObjectsWhenSwitchModel);
    fields.Add("deactivateObjectsWhenSwitchModel", deactivateObjectsWhenSwitchModel);
    fields.Add("vehicleModels", vehicleModels);
    fields.Add("equipmentContainers", equipmentContainers);
    fields.Add("setEquipmentLayerFollowEntity", setEquipmentLayerFollowEntity);
    fields.Add("equipmentLayer", equipmentLayer);
}

void BaseCharacterModel::OnCreate() {
    Register();
}

// Restarts the one-second window of HasJustAppeared each time the model is enabled.
void BaseCharacterModel::OnEnable() {
    _switchedTime = Engine::Time::PreciseUnscaledTime();
}

void BaseCharacterModel::OnDestroy() {
    GameEntityModel::OnDestroy();
    if (CharacterModelManager* manager = _manager) {
        manager->ForgetModel(*this);
    }
}

// The default table forwards to the virtual UpdateAnimationOf, so a derived class that overrides
// only that is still reached. Stage 1 asks for nothing.
const CharacterFrameAnimation& BaseCharacterModel::FrameAnimationOf() const {
    static constexpr CharacterFrameAnimation kFrameAnimation = {
        .animate = [](BaseCharacterModel& model, const Engine::Node& entityNode,
                      float deltaTime) { model.UpdateAnimationOf(entityNode, deltaTime); },
        // What a model of another class reads is not known here, apart from where its calls are looked up.
        .prefetch =
            [](const BaseCharacterModel& model, int stage) {
                if (stage == 0) {
                    __builtin_prefetch(&model);
                }
            },
    };
    return kFrameAnimation;
}

bool BaseCharacterModel::HasJustAppeared() const {
    constexpr double kSettlingSeconds = 1.0;
    return Engine::Time::PreciseUnscaledTime() - _switchedTime < kSettlingSeconds;
}

void BaseCharacterModel::Register() {
    // The flag is set before the work, since Register can reach SwitchModel, which calls Register
    // again; that inner call ends here.
    if (std::exchange(_isRegistered, true)) {
        return;
    }
    _manager = FindInParents<CharacterModelManager>(Engine::Inactive::Include);
    SetEntity(FindInParents<BaseGameEntity>(Engine::Inactive::Include));

    const std::uint8_t number = _manager ? _manager->TakeModelNumber() : 0;
    const Engine::NetworkIdentity* identity = Entity() ? Entity()->Identity() : nullptr;
    if (identity && !identity->AssetId().empty()) {
        // The sum is unsigned so that it wraps instead of overflowing: a hash of 4294967295 with
        // number 2 gives 1.
        _id = static_cast<int>(static_cast<std::uint32_t>(identity->HashAssetId()) + number);
    } else {
        // An instance id is unique as it is; with the number added it could be another node's.
        _id = GetNode().InstanceId();
    }

    SetupComponent();
    // With a manager the model is handed over to it. Alone, a main model activates itself, and as
    // its view is None it counts as neither third nor first person.
    if (_manager) {
        _manager->InitTpsModel(*this);
    } else if (IsMainModel()) {
        BecomeMainModel(View::None);
        SwitchModel(nullptr);
    }
}

void BaseCharacterModel::BecomeMainModel(View view) {
    _mainModel = nullptr;
    _view = view;
    // A model may be given its view more than once, but its containers must be entered only once.
    if (!std::exchange(_isCacheInitialized, true)) {
        InitCacheData();
    }
}

void BaseCharacterModel::InitCacheData() {
    GameEntityModel::InitCacheData();
    for (const VehicleCharacterModel& vehicle : vehicleModels) {
        for (BaseCharacterModel* seatModel : vehicle.modelsForEachSeats) {
            // A model listed among its own seats stays a main model, with _mainModel null.
            if (vehicle.vehicleType && seatModel && seatModel != this) {
                seatModel->_mainModel = this;
            }
        }
    }
    for (const EquipmentContainer& container : equipmentContainers) {
        if (container.defaultModel) {
            AssignEquipmentLayer(*container.defaultModel);
        }
        _equipment.AddContainer(container);
    }
    _attackRecoiler = FindInChildren<IAttackRecoiler>();
}

BaseCharacterModel& BaseCharacterModel::MainModel() {
    return _mainModel ? *_mainModel : *this;
}

const BaseCharacterModel& BaseCharacterModel::MainModel() const {
    return _mainModel ? *_mainModel : *this;
}

BaseCharacterModel& BaseCharacterModel::ModelForSeat(int vehicleDataId, int seatIndex) {
    for (const VehicleCharacterModel& vehicle : vehicleModels | std::views::reverse) {
        if (vehicle.vehicleType && vehicle.vehicleType->DataId() == vehicleDataId) {
            const auto& seats = vehicle.modelsForEachSeats;
            // The last entry of the type decides alone: with two seats listed, an index of 2 or -1
            // or an empty seat gives this model, even if an earlier entry of that type could fill
            // it.
            return seatIndex >= 0 && seatIndex < std::ssize(seats) && seats[seatIndex] ? *seats[seatIndex] : *this;
        }
    }
    return *this;
}

void BaseCharacterModel::SwitchModel(BaseCharacterModel* previousModel) {
    // A seat model may be switched to before its own OnCreate has run.
    Register();
    if (previousModel) {
        previousModel->_isActiveModel = false;
        previousModel->OnSwitchingToAnotherModel();
        // The previous model's nodes are reset before this model's are applied, so a node that
        // both list for activation goes off here and ends up on.
        previousModel->ApplySwitchObjects(false);
    }
    _switchedTime = Engine::Time::PreciseUnscaledTime();
    OnSwitchingToThisModel();
    // Gives every value a defined start, which is what remains when there is no previous model to
    // copy from.
    SetDefaultAnimations();
    if (previousModel) {
        _isDead = previousModel->_isDead;
        _moveAnimationSpeedMultiplier = previousModel->_moveAnimationSpeedMultiplier;
        // The qualified name skips any override of the setter, yet the base version still reaches
        // the derived PlayMoveAnimation.
        BaseCharacterModel::SetMovementState(previousModel->_movementState, previousModel->_extraMovementState,
                                             previousModel->_direction2D, previousModel->_isFreezeAnimation);
    }
    // Without a previous model the source is this one, so its own outfit and buffs are applied
    // anew.
    const BaseCharacterModel& source = previousModel ? *previousModel : *this;
    SetOutfit(source.Outfit());
    SetBuffs(source._buffs);

    // IsActiveModel turns true only after state, outfit and buffs have been handed over, but
    // before OnSwitchedToThisModel runs.
    _isActiveModel = true;
    ApplySwitchObjects(true);
    OnSwitchedToThisModel();
    if (previousModel) {
        previousModel->OnSwitchedToAnotherModel();
    }
}

void BaseCharacterModel::ApplySwitchObjects(bool isActiveModel) const {
    SetAllActive(activateObjectsWhenSwitchModel, isActiveModel);
    // The opposite flag brings these nodes back once the model is no longer active.
    SetAllActive(deactivateObjectsWhenSwitchModel, !isActiveModel);
}

Engine::AudioSource* BaseCharacterModel::GenericAudioSource() const {
    return genericAudioSource ? genericAudioSource : MainModel().genericAudioSource;
}

void BaseCharacterModel::PlaySound(const std::shared_ptr<Engine::AudioClip>& clip) const {
    // With no source on this model or its main model, the clip is skipped silently.
    if (Engine::AudioSource* source = GenericAudioSource()) {
        ISoundEffects::Play(clip, *source);
    }
}

Engine::Node* BaseCharacterModel::FindEffectSocket(std::string_view effectSocket) const {
    // The qualified call is needed: a main model is its own MainModel, so a virtual call would
    // come back here without end.
    return MainModel().GameEntityModel::FindEffectSocket(effectSocket);
}

void BaseCharacterModel::SetBuffs(std::span<const CharacterBuff> buffs) {
    // Copied first, because the list may be this model's own.
    _buffs = std::vector(buffs.begin(), buffs.end());
    // The main model's one set of effects also serves its seat models; passing this model tells it
    // which one is to show them.
    MainModel()._buffEffects.Show(*this, _buffs);
}

void BaseCharacterModel::SetMoveAnimationSpeedMultiplier(float moveAnimationSpeedMultiplier) {
    _moveAnimationSpeedMultiplier = moveAnimationSpeedMultiplier;
}

void BaseCharacterModel::SetMovementState(MovementState movementState, ExtraMovementState extraMovementState,
                                          Vector2 direction2D, bool isFreezeAnimation) {
    _movementState = movementState;
    _extraMovementState = extraMovementState;
    _direction2D = direction2D;
    _isFreezeAnimation = isFreezeAnimation;
    // Until registration the back-end is not set up, so the state is stored but not played.
    if (_isRegistered) {
        PlayMoveAnimation();
    }
}

void BaseCharacterModel::SetDefaultAnimations() {
    SetIsDead(false);
    SetMoveAnimationSpeedMultiplier(1.0f);
    // Comes last because it starts the move animation, which then finds the death flag and the
    // speed already reset.
    SetMovementState(MovementState::IsGrounded, ExtraMovementState::None, {0.0f, -1.0f}, false);
}

ActionTiming BaseCharacterModel::GetRandomAttackAnimation(int dataId, bool isLeftHand, int randomSeed) const {
    // The upper bound is the number of animations, not the last index. The pick depends on that
    // number as well as on the seed, so peers agree only if their counts for the weapon do.
    const int index = GenericUtils::RandomInt(randomSeed, 0, GetAttackRandomMax(dataId, isLeftHand));
    return GetAttackAnimation(dataId, isLeftHand, index);
}

} // namespace Fenwyr
