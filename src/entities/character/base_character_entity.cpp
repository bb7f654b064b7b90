#include "entities/character/base_character_entity.hpp"

#include "core/gameplay/game_entity_extensions.hpp"
#include "core/physics/physic_functions.hpp"
#include "engine/base/tasks/clock.hpp"
#include "entities/character/character_views.hpp"
#include "entities/combat/actions/attack_component.hpp"
#include "entities/combat/actions/charge_component.hpp"
#include "entities/combat/actions/reload_component.hpp"
#include "entities/combat/actions/use_skill_component.hpp"
#include "entities/combat/buffs/recovery.hpp"
#include "entities/combat/buffs/skill_and_buff_component.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "models/base_character_model.hpp"
#include "models/character_model_manager.hpp"

namespace Fenwyr {
namespace {

constexpr int kAttackQuerySize = 64;
constexpr int kFindQuerySize = 128;
constexpr float kPitchSteps = 10000.0f;
constexpr std::uint8_t kEntityHideSetter = 0;

IPhysicFunctions& MadeOnFirstUse(std::unique_ptr<IPhysicFunctions>& functions, int size) {
    if (!functions) {
        functions = IPhysicFunctions::Create(BaseGameEntity::CurrentGameInstance().dimensionType, size);
    }
    return *functions;
}

/// Replaces the view under an anchor.
Engine::Node& ShowView(Engine::Ref<Engine::Node>& view, const Engine::Node& source, Engine::Node& anchor) {
    Engine::Destroy(view);
    view = Engine::Instantiate(source, {.parent = &anchor, .position = anchor.Position()});
    return *view;
}

} // namespace

BaseCharacterEntity::BaseCharacterEntity() {
    _skillUsages.forOwnerOnly = true;
    _nonEquipItems.forOwnerOnly = true;
    _summons.forOwnerOnly = true;
}

BaseCharacterEntity::~BaseCharacterEntity() = default;

void BaseCharacterEntity::Describe(Engine::Fields& fields) {
    DamageableEntity::Describe(fields);
    fields.Add("meleeDamageTransform", meleeDamageTransform);
    fields.Add("missileDamageTransform", missileDamageTransform);
    fields.Add("characterUiTransform", characterUiTransform);
    fields.Add("miniMapUiTransform", miniMapUiTransform);
    fields.Add("chatBubbleTransform", chatBubbleTransform);
    fields.Add("race", race);
    fields.Add("onDead", onDead);
    fields.Add("onRespawn", onRespawn);
    fields.Add("onLevelUp", onLevelUp);
}

void BaseCharacterEntity::InitialRequiredComponents() {
    DamageableEntity::InitialRequiredComponents();
    Engine::Node& node = GetNode();
    for (auto* anchor : {&meleeDamageTransform, &characterUiTransform, &miniMapUiTransform, &chatBubbleTransform}) {
        if (!*anchor) {
            *anchor = node;
        }
    }
    if (!missileDamageTransform) {
        missileDamageTransform = meleeDamageTransform;
    }
    _modelManager = &node.GetOrAddComponent<CharacterModelManager>();
    _attackComponent = &node.GetOrAddComponent<ICharacterAttackComponent, DefaultCharacterAttackComponent>();
    _useSkillComponent = &node.GetOrAddComponent<ICharacterUseSkillComponent, DefaultCharacterUseSkillComponent>();
    _reloadComponent = &node.GetOrAddComponent<ICharacterReloadComponent, DefaultCharacterReloadComponent>();
    _chargeComponent = &node.GetOrAddComponent<ICharacterChargeComponent, DefaultCharacterChargeComponent>();
    _recoveryComponent = &node.GetOrAddComponent<CharacterRecoveryComponent>();
    _skillAndBuffComponent = &node.GetOrAddComponent<CharacterSkillAndBuffComponent>();
}

void BaseCharacterEntity::MarkRecaching() {
    _isRecaching = true;
    WakeRestingComponents();
}

void BaseCharacterEntity::WakeRestingComponents() const {
    for (IGameEntityComponent* resting : {static_cast<IGameEntityComponent*>(_recoveryComponent),
                                          static_cast<IGameEntityComponent*>(_skillAndBuffComponent)}) {
        if (resting && resting->IsUpdateAsleep()) {
            resting->WakeUpdate();
        }
    }
}

void BaseCharacterEntity::EntityAwake() {
    DamageableEntity::EntityAwake();
    ListenToSyncedData();
    ForceMakeCaches();
    _lastGroundedPosition = Position();
}

void BaseCharacterEntity::OnSetup() {
    DamageableEntity::OnSetup();
    // A pooled character begins each life somewhere else, with other data.
    _lastGrounded = false;
    _lastGroundedPosition = Position();
    _isDeathHandled = IsDead();
    MarkRecaching();
    MarkToUpdateAppearances();
}

void BaseCharacterEntity::OnNetworkDestroy(Engine::DestroyReason reason) {
    DamageableEntity::OnNetworkDestroy(reason);
    ClearActionStates();
    ClosePrivateShop();
    Engine::Destroy(_uiChatBubble);
}

IPhysicFunctions& BaseCharacterEntity::AttackPhysicFunctions() const {
    return MadeOnFirstUse(_attackPhysicFunctions, kAttackQuerySize);
}

IPhysicFunctions& BaseCharacterEntity::FindPhysicFunctions() const {
    return MadeOnFirstUse(_findPhysicFunctions, kFindQuerySize);
}

void BaseCharacterEntity::EntityUpdate() {
    MakeCaches();
    const float deltaTime = Engine::Time::UnscaledDeltaTime();
    AddHitBoxesTransformHistory();
    TrackFall();
    const bool isBelowMap = CheckDeadHeight(deltaTime);
    if (_respawnInvincibleCountDown > 0) {
        _respawnInvincibleCountDown -= deltaTime;
    }
    if (IsDead()) {
        ExitVehicleAndForget();
    }
    SetMovementEnabled(!isBelowMap && !PassengingVehicleEntity());
    UpdateModels(deltaTime);
    if (_countDownToUpdateAppearances > 0) {
        --_countDownToUpdateAppearances;
        if (_countDownToUpdateAppearances == 0) {
            SetEquipItemsModels();
        }
    }
}

void BaseCharacterEntity::PrefetchOwnUpdate(int stage) const {
    DamageableEntity::PrefetchOwnUpdate(stage);
    static_assert(kModelPrefetchStages < kHookPrefetchStages);
    PrefetchModels(stage - 1);
    if (stage == kOwnFieldsStage) {
        // Each lies in a line of its own, far from the front: the hit points, beside the safe areas and the hit boxes;
        // the target; the validators of walking; and what an update reads at the end of this class.
        __builtin_prefetch(&_currentHp.Value());
        __builtin_prefetch(&HitBoxes());
        __builtin_prefetch(&_targetEntityId.Value());
        __builtin_prefetch(&onCanWalkValidated);
        Engine::Memory::Prefetch(&_modelManager, &_busyActions + 1);
    } else if (const CharacterDataCache* stats = stage == kOwnObjectsStage ? _statCache.get() : nullptr) {
        // The switches that the buffs set, the move speed, and the base speed and the weight, which need not share a
        // line.
        __builtin_prefetch(stats);
        __builtin_prefetch(&stats->Stats.moveSpeed);
        __builtin_prefetch(&stats->BaseMoveSpeed);
        __builtin_prefetch(&stats->IsOverweight);
    }
}

void BaseCharacterEntity::TrackFall() {
    if (!IsServer() || CurrentGameInstance().Is2D()) {
        return;
    }
    const MovementState state = GetMovementState();
    const bool isGrounded = HasFlag(state, MovementState::IsGrounded) || HasFlag(state, MovementState::IsClimbing);
    if (isGrounded && !_lastGrounded) {
        CurrentGameplayRule().ApplyFallDamage(*this, _lastGroundedPosition);
    }
    _lastGrounded = isGrounded;
    if (isGrounded) {
        _lastGroundedPosition = Position();
    }
}

bool BaseCharacterEntity::CheckDeadHeight(float deltaTime) {
    if (_respawnGroundedCheckCountDown > 0) {
        _respawnGroundedCheckCountDown -= deltaTime;
        return false;
    }
    const BaseMapInfo* map = CurrentMapInfo();
    if (!map || CurrentGameInstance().Is2D() || Position().y > map->deadY) {
        return false;
    }
    if (IsServer() && !IsDead()) {
        SetCurrentHp(0);
        Killed(GetInfo());
    }
    return true;
}

void BaseCharacterEntity::UpdateModels(float deltaTime) {
    HandedModelState& handed = _handed;
    const bool wasNoted = handed.isNoted;
    handed.isNoted = true;
    // The manager only needs to hear of a change; its answers come back through `ForgetHandedModelState`.
    if (const VehicleType* vehicleType = PassengingVehicleType(); vehicleType || !wasNoted || !handed.isSeatless) {
        handed.isSeatless = !vehicleType;
        _modelManager->UpdatePassengingVehicle(vehicleType, PassengingVehicleSeatIndex());
    }
    const BasePlayerCharacterEntity* watcher = GameInstance::PlayingCharacterEntity();
    const bool isHidden = watcher && IsHiddenFrom(*watcher);
    if (!wasNoted || handed.isHidden != isHidden) {
        handed.isHidden = isHidden;
        _modelManager->SetIsHide(kEntityHideSetter, isHidden);
    }
    const bool isSwitched = !handed.isNoted;
    handed.isNoted = true;
    if (!wasNoted || isSwitched) {
        // Perhaps switched just now: the active model hears everything.
        handed.thirdPerson = _modelManager->ActiveTpsModel();
        handed.isFed = false;
        handed.isFedOnChange = handed.thirdPerson && handed.thirdPerson->TakesStateOnChangeOnly();
        handed.thirdPersonAnimation = handed.thirdPerson ? &handed.thirdPerson->FrameAnimationOf() : nullptr;
    }
    if (!AnimatesHere()) {
        return;
    }
    if (BaseCharacterModel* thirdPerson = handed.thirdPerson) {
        if (handed.isFedOnChange) {
            HandStateOnChange(*thirdPerson);
        } else {
            HandState(*thirdPerson);
        }
        handed.thirdPersonAnimation->animate(*thirdPerson, GetNode(), deltaTime);
    }
    if (BaseCharacterModel* firstPerson = IsOwnerClient() ? FpsModel() : nullptr;
        firstPerson && firstPerson->GetNode().IsActiveSelf()) {
        HandState(*firstPerson);
        firstPerson->UpdateAnimationOf(GetNode(), deltaTime);
    }
}

static_assert(BaseCharacterEntity::kModelPrefetchStages == 1 + CharacterFrameAnimation::kPrefetchStages);

void BaseCharacterEntity::PrefetchModels(int stage) const {
    // The handed state lies far from what the walk asks for of the entity, the model elsewhere again, and its graph
    // elsewhere still. Only a model that the state names as the active one is read, as the update itself reads it.
    if (stage == 0) {
        Engine::Memory::Prefetch(&_handed, &_handed + 1);
    } else if (_handed.isNoted && _handed.thirdPerson) {
        _handed.thirdPersonAnimation->prefetch(*_handed.thirdPerson, stage - 1);
    }
}

bool BaseCharacterEntity::IsHiddenFrom(const BasePlayerCharacterEntity& watcher) const {
    // As `IsHideFrom` asks it, without going through the interfaces.
    return (!IsDestroyed() && forceHide) || watcher.IsBlind() ||
           (BaseCharacterEntity::IsHide() && !watcher.IsRevealsHide());
}

void BaseCharacterEntity::HandState(BaseCharacterModel& shown) const {
    shown.SetIsDead(IsDead());
    shown.SetMoveAnimationSpeedMultiplier(MoveAnimationSpeedMultiplier());
    shown.SetMovementState(GetMovementState(), GetExtraMovementState(), Direction2D().ToVector(),
                           CachedData().FreezeAnimation);
}

void BaseCharacterEntity::HandStateOnChange(BaseCharacterModel& shown) {
    HandedModelState& handed = _handed;
    const bool isDead = IsDead();
    if (!handed.isFed || handed.isDead != isDead) {
        handed.isDead = isDead;
        shown.SetIsDead(isDead);
    }
    const float speedMultiplier = MoveAnimationSpeedMultiplier();
    if (!handed.isFed || handed.moveAnimationSpeedMultiplier != speedMultiplier) {
        handed.moveAnimationSpeedMultiplier = speedMultiplier;
        shown.SetMoveAnimationSpeedMultiplier(speedMultiplier);
    }
    const MovementState movementState = GetMovementState();
    const ExtraMovementState extraMovementState = GetExtraMovementState();
    const DirectionVector2 direction2D = Direction2D();
    const bool isFreezeAnimation = CachedData().FreezeAnimation;
    if (!handed.isFed || handed.movementState != movementState || handed.extraMovementState != extraMovementState ||
        handed.direction2D != direction2D || handed.isFreezeAnimation != isFreezeAnimation) {
        handed.movementState = movementState;
        handed.extraMovementState = extraMovementState;
        handed.direction2D = direction2D;
        handed.isFreezeAnimation = isFreezeAnimation;
        shown.SetMovementState(movementState, extraMovementState, direction2D.ToVector(), isFreezeAnimation);
    }
    handed.isFed = true;
}

GameEntityModel* BaseCharacterEntity::Model() const {
    return CharacterModel();
}
BaseCharacterModel* BaseCharacterEntity::CharacterModel() const {
    return _modelManager ? _modelManager->ActiveTpsModel() : nullptr;
}
BaseCharacterModel* BaseCharacterEntity::FpsModel() const {
    return _modelManager ? _modelManager->ActiveFpsModel() : nullptr;
}

template <typename Action>
void BaseCharacterEntity::ForShownModels(Action action) {
    for (BaseCharacterModel* shown : {CharacterModel(), IsOwnerClient() ? FpsModel() : nullptr}) {
        if (shown && shown->GetNode().IsActiveSelf()) {
            action(*shown);
        }
    }
}

void BaseCharacterEntity::PlayJumpAnimation() {
    ForShownModels([](BaseCharacterModel& shown) { shown.PlayJumpAnimation(); });
}
void BaseCharacterEntity::PlayPickupAnimation() {
    ForShownModels([](BaseCharacterModel& shown) { shown.PlayPickupAnimation(); });
}
void BaseCharacterEntity::PlayHitAnimation() {
    ForShownModels([](BaseCharacterModel& shown) { shown.PlayHitAnimation(); });
}
void BaseCharacterEntity::SetModelIsDead(bool isDead) {
    ForShownModels([isDead](BaseCharacterModel& shown) { shown.SetIsDead(isDead); });
    _handed.isFed = false;
}

void BaseCharacterEntity::SetEquipItemsModels() {
    for (BaseCharacterModel* dressed : {CharacterModel(), IsOwnerClient() ? FpsModel() : nullptr}) {
        if (dressed) {
            dressed->SetEquipItems(_equipItems.Items(), _selectableWeaponSets.Items(), EquipWeaponSet(),
                                   IsWeaponsSheathed());
        }
    }
}

float BaseCharacterEntity::MoveAnimationSpeedMultiplier() const {
    const float baseSpeed = CachedData().BaseMoveSpeed;
    const MovementState onLand = GetMovementState() & ~MovementState::IsUnderWater;
    return baseSpeed > 0 ? GetMoveSpeed(onLand, ExtraMovementState::None) / baseSpeed : 1.0f;
}

void BaseCharacterEntity::InstantiateUI(const Engine::Node* plateTemplate) {
    if (!plateTemplate) {
        return;
    }
    const Engine::Node& view = ShowView(_uiCharacterEntity, *plateTemplate, *characterUiTransform);
    if (auto* plate = view.FindComponent<ICharacterPlate>()) {
        plate->ShowCharacter(*this);
    }
}

void BaseCharacterEntity::InstantiateChatBubble(const Engine::Node* bubbleTemplate, const ChatMessage& chatMessage,
                                                float destroyDelay) {
    if (!bubbleTemplate) {
        return;
    }
    Engine::Node& view = ShowView(_uiChatBubble, *bubbleTemplate, *chatBubbleTransform);
    if (auto* bubble = view.FindComponent<IChatBubble>()) {
        bubble->ShowChatMessage(chatMessage);
    }
    Engine::Destroy(view, destroyDelay);
}

BaseGameEntity* BaseCharacterEntity::GetTargetEntity() const {
    return FindSpawned<BaseGameEntity>(_targetEntityId.Value());
}

void BaseCharacterEntity::SetTargetEntity(const BaseGameEntity* entity) {
    const auto* monster = dynamic_cast<const BaseMonsterCharacterEntity*>(entity);
    if (!entity || entity == this ||
        (monster && monster->characterDatabase && monster->characterDatabase->cannotReceiveDamage)) {
        _targetEntityId.SetValue(0);
        return;
    }
    _targetEntityId.SetValue(entity->GetObjectId());
    _targetEntityId.SendNow();
}

float BaseCharacterEntity::Pitch() const {
    return static_cast<float>(_pitch.Value()) / kPitchSteps * 360;
}

void BaseCharacterEntity::SetPitch(float degrees) {
    _pitch.SetValue(static_cast<std::uint16_t>(Math::ToInt(degrees / 360 * kPitchSteps)));
}

} // namespace Fenwyr
