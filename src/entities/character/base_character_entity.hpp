#pragma once

#include "entities/character/character_actions.hpp"
#include "entities/damage/damageable_entity.hpp"
#include "records/character/i_character_data.hpp"
#include "records/character/sync_lists.hpp"

#include <optional>
#include <vector>

namespace Fenwyr {

class BaseCharacterModel;
class BasePlayerCharacterEntity;
struct CharacterFrameAnimation;
class CharacterModelManager;
class CharacterRace;
class CharacterRecoveryComponent;
class CharacterSkillAndBuffComponent;
class ICharacterAttackComponent;
class ICharacterChargeComponent;
class ICharacterReloadComponent;
class ICharacterUseSkillComponent;
class IPhysicFunctions;
class ItemsContainerEntity;
struct ActionRestriction;
struct ActionTiming;
struct Buff;
struct ChatMessage;
struct CrosshairSetting;
struct CurrencyAmount;
struct MovementRestriction;

/// A player or a monster: the character's record as synced data, its computed stats, its actions, its buffs, and its
/// death and respawn.
///
/// A change to a list only marks the stats as stale. The next update rebuilds them once and then raises the lists'
/// events, so a listener always sees lists and stats that agree.
class BaseCharacterEntity : public DamageableEntity, public virtual ICharacterData {
public:
    static constexpr float ACTION_DELAY = 0.1f;
    static constexpr float RESPAWN_GROUNDED_CHECK_DURATION = 1.0f;
    static constexpr float RESPAWN_INVINCIBLE_DURATION = 1.0f;
    static constexpr float FIND_ENTITY_DISTANCE_BUFFER = 1.0f;
    /// How long a pick-up of a drop waits, after the bow to the ground, before it asks for the drop.
    static constexpr float PICKUP_DELAY = 5.0f;
    /// Equipment changes within this many frames are shown together.
    static constexpr int FRAMES_BEFORE_UPDATE_APPEARANCES = 1;

    /// These default to the entity's node; the missile's to the melee's.
    Engine::Ref<Engine::Node> meleeDamageTransform;
    Engine::Ref<Engine::Node> missileDamageTransform;
    Engine::Ref<Engine::Node> characterUiTransform;
    Engine::Ref<Engine::Node> miniMapUiTransform;
    Engine::Ref<Engine::Node> chatBubbleTransform;
    CharacterRace* race = nullptr;

    /// Raised on every peer.
    Engine::Event<> onDead;
    Engine::Event<> onRespawn;
    Engine::Event<> onLevelUp;
    /// After every rebuild of the stats and the list events that waited for it.
    Engine::Event<> onRecached;

    Engine::Event<std::string> onIdChange;
    Engine::Event<std::string> onCharacterNameChange;
    Engine::Event<int> onLevelChange;
    Engine::Event<int> onExpChange;
    Engine::Event<bool> onIsImmuneChange;
    Engine::Event<int> onCurrentMpChange;
    Engine::Event<int> onCurrentStaminaChange;
    Engine::Event<int> onCurrentFoodChange;
    Engine::Event<int> onCurrentWaterChange;
    Engine::Event<std::uint8_t> onEquipWeaponSetChange;
    Engine::Event<bool> onIsWeaponsSheathedChange;
    /// Gets the encoded value.
    Engine::Event<std::uint16_t> onPitchChange;
    Engine::Event<Vector3> onLookPositionChange;
    Engine::Event<AimPosition> onAimPositionChange;
    Engine::Event<Engine::ObjectId> onTargetEntityIdChange;

    using ListEvent = Engine::Event<ListOperation, int>;
    /// Once after a rebuild, with the list's last operation and its index.
    ListEvent onSelectableWeaponSetsOperation;
    ListEvent onAttributesOperation;
    ListEvent onSkillsOperation;
    ListEvent onBuffsOperation;
    ListEvent onEquipItemsOperation;
    ListEvent onNonEquipItemsOperation;
    ListEvent onSummonsOperation;
    /// At once, for every operation.
    ListEvent onSkillUsagesOperation;

    /// The action components and the damage infos raise these three.
    Engine::Event<const ActionTrigger&> onAttackRoutine;
    Engine::Event<const ActionTrigger&> onUseSkillRoutine;
    Engine::Event<const ActionTrigger&> onLaunchDamageEntity;

    Engine::Event<CharacterBuff> onApplyBuff;
    Engine::Event<CharacterBuff, BuffRemoveReasons> onRemoveBuff;
    /// These four get the causer and the amount.
    Engine::Event<EntityInfo, int> onBuffHpRecovery;
    Engine::Event<EntityInfo, int> onBuffHpDecrease;
    Engine::Event<EntityInfo, int> onBuffMpRecovery;
    Engine::Event<EntityInfo, int> onBuffMpDecrease;
    Engine::Event<BaseCharacterEntity&> onNotifyEnemySpotted;
    /// Gets the ally and the enemy.
    Engine::Event<BaseCharacterEntity&, BaseCharacterEntity&> onNotifyEnemySpottedByAlly;

    void Describe(Engine::Fields& fields) override;

    // The character's record

    const std::string& Id() const final { return _id.Value(); }
    void SetId(std::string_view value) final { _id.SetValue(std::string(value)); }
    int EntityId() const final { return BaseGameEntity::EntityId(); }
    void SetEntityId(int value) final {}
    std::string CharacterName() const final { return _syncTitle.Value(); }
    void SetCharacterName(std::string_view value) final { BaseGameEntity::SetTitle(value); }
    std::string Title() const final { return BaseGameEntity::Title(); }
    void SetTitle(std::string_view value) final { BaseGameEntity::SetTitle(value); }
    int Level() const final { return _level.Value(); }
    void SetLevel(int value) final { _level.SetValue(value); }
    int Exp() const final { return _exp.Value(); }
    void SetExp(int value) final { _exp.SetValue(value); }
    int CurrentHp() const final { return DamageableEntity::CurrentHp(); }
    // The interface's answers, without the virtual calls through its base, which lies in another cache line.
    bool IsDead() const { return CurrentHp() < 1; }
    bool IsInSafeArea() const { return GetSafeArea() != nullptr; }
    void SetCurrentHp(int value) final;
    int CurrentMp() const final { return _currentMp.Value(); }
    void SetCurrentMp(int value) final;
    int CurrentStamina() const final { return _currentStamina.Value(); }
    void SetCurrentStamina(int value) final { _currentStamina.SetValue(value); }
    int CurrentFood() const final { return _currentFood.Value(); }
    void SetCurrentFood(int value) final { _currentFood.SetValue(value); }
    int CurrentWater() const final { return _currentWater.Value(); }
    void SetCurrentWater(int value) final { _currentWater.SetValue(value); }
    std::uint8_t EquipWeaponSet() const final { return _equipWeaponSet.Value(); }
    void SetEquipWeaponSet(std::uint8_t value) final { _equipWeaponSet.SetValue(value); }

    IList<EquipWeapons>& SelectableWeaponSets() final { return _selectableWeaponSets; }
    const IList<EquipWeapons>& SelectableWeaponSets() const final { return _selectableWeaponSets; }
    IList<CharacterAttribute>& Attributes() final { return _attributes; }
    const IList<CharacterAttribute>& Attributes() const final { return _attributes; }
    IList<CharacterSkill>& Skills() final { return _skills; }
    const IList<CharacterSkill>& Skills() const final { return _skills; }
    IList<CharacterSkillUsage>& SkillUsages() final { return _skillUsages; }
    const IList<CharacterSkillUsage>& SkillUsages() const final { return _skillUsages; }
    IList<CharacterBuff>& Buffs() final { return _buffs; }
    const IList<CharacterBuff>& Buffs() const final { return _buffs; }
    IList<CharacterItem>& EquipItems() final { return _equipItems; }
    const IList<CharacterItem>& EquipItems() const final { return _equipItems; }
    /// Keeps only armour, and of two pieces for one place the later.
    void SetEquipItems(std::vector<CharacterItem> values) final;
    IList<CharacterItem>& NonEquipItems() final { return _nonEquipItems; }
    const IList<CharacterItem>& NonEquipItems() const final { return _nonEquipItems; }
    IList<CharacterSummon>& Summons() final { return _summons; }
    const IList<CharacterSummon>& Summons() const final { return _summons; }

    virtual CharacterRace* Race() const { return race; }
    static std::string GetEquipPosition(std::string_view equipPositionId, std::uint8_t equipSlotIndex);

    // Stats

    std::shared_ptr<CharacterDataCache>& StatCacheSlot() const final { return _statCache; }
    /// The stats as of the last rebuild.
    CharacterDataCache& CachedData() const;
    int MaxHp() const final;
    int MaxMp() const;
    bool IsRecaching() const;
    /// Asks for a rebuild in the next update.
    void MarkRecaching();
    void ForceMakeCaches();

    bool IsImmune() const final { return DamageableEntity::IsImmune() || _respawnInvincibleCountDown > 0; }
    bool IsHide() const final;
    bool IsRevealsHide() const final;
    bool IsBlind() const final;

    // Components. They exist from creation on, so not on a template.

    ICharacterAttackComponent& AttackComponent() const { return *_attackComponent; }
    ICharacterUseSkillComponent& UseSkillComponent() const { return *_useSkillComponent; }
    ICharacterReloadComponent& ReloadComponent() const { return *_reloadComponent; }
    ICharacterChargeComponent& ChargeComponent() const { return *_chargeComponent; }
    CharacterRecoveryComponent& RecoveryComponent() const { return *_recoveryComponent; }
    CharacterSkillAndBuffComponent& SkillAndBuffComponent() const { return *_skillAndBuffComponent; }
    CharacterModelManager& ModelManager() const { return *_modelManager; }
    /// For the model manager, when the active or main models change: the next update hands them all it knows again.
    void ForgetHandedModelState() { _handed.isNoted = false; }
    /// Each holds the results of its last query.
    IPhysicFunctions& AttackPhysicFunctions() const;
    IPhysicFunctions& FindPhysicFunctions() const;

    // Looks

    GameEntityModel* Model() const final;
    /// The active third-person and first-person models; either may be null.
    BaseCharacterModel* CharacterModel() const;
    BaseCharacterModel* FpsModel() const;
    float MoveAnimationSpeedMultiplier() const final;
    bool MuteFootstepSound() const final;
    void PlayJumpAnimation() final;
    void PlayPickupAnimation() final;
    void PlayHitAnimation() final;
    /// How many stages `PrefetchModels` takes.
    static constexpr int kModelPrefetchStages = 3;
    /// Asks for the memory that the next update reads of the models, for a walk over thousands of characters: in
    /// stages, each once what the one before asked for has had time to arrive. It changes nothing.
    void PrefetchModels(int stage) const;
    /// Shows the equipment anew in the next update.
    void MarkToUpdateAppearances() { _countDownToUpdateAppearances = FRAMES_BEFORE_UPDATE_APPEARANCES; }
    void SetEquipItemsModels();
    /// Each replaces the one shown before; a null template does nothing.
    void InstantiateUI(const Engine::Node* plateTemplate);
    void InstantiateChatBubble(const Engine::Node* bubbleTemplate, const ChatMessage& chatMessage, float destroyDelay);
    Engine::Node* UICharacterEntity() const { return _uiCharacterEntity; }

    // Target and aim

    BaseGameEntity* GetTargetEntity() const;
    /// Null, the character itself and a monster that cannot be harmed all clear the target.
    void SetTargetEntity(const BaseGameEntity* entity);
    template <typename T>
    T* TryGetTargetEntity() const {
        return dynamic_cast<T*>(GetTargetEntity());
    }
    bool IsWeaponsSheathed() const { return _isWeaponsSheathed.Value(); }
    void SetIsWeaponsSheathed(bool value) { _isWeaponsSheathed.SetValue(value); }
    /// In degrees.
    float Pitch() const;
    void SetPitch(float degrees);
    Vector3 LookPosition() const { return _lookPosition.Value(); }
    void SetLookPosition(const Vector3& value) { _lookPosition.SetValue(value); }
    const AimPosition& GetAimPosition() const { return _aimPosition.Value(); }
    void SetAimPosition(const AimPosition& value) { _aimPosition.SetValue(value); }

    /// Wherever `isLeftHand` is a reference, it becomes false when the left hand holds no weapon.
    /// The first form aims at the target, or else straight ahead.
    AimPosition GetAttackAimPosition(bool& isLeftHand) const;
    AimPosition GetAttackAimPosition(bool& isLeftHand, const Vector3& targetPosition) const;
    AimPosition GetAttackAimPositionByDirection(bool& isLeftHand, const Vector3& direction,
                                                bool aimToTargetIfExisted = true) const;
    AimPosition GetAttackAimPositionByDirection(const DamageInfo& damageInfo, bool isLeftHand, const Vector3& direction,
                                                bool aimToTargetIfExisted = true) const;
    static AimPosition GetAttackAimPosition(const Vector3& fromPosition, const Vector3& targetPosition);
    /// The facing, raised or lowered with the lie of the ground ahead, as an aim with nothing chosen goes.
    Vector3 AheadOverTheGround() const;
    CrosshairSetting GetCrosshairSetting() const;
    virtual float GetAttackDistance(bool isLeftHand) const;
    virtual float GetAttackFov(bool isLeftHand) const;

    // Actions. They work on the owning client, or on the server for a character that no client owns.

    bool Attack(bool& isLeftHand);
    bool StartCharge(bool& isLeftHand);
    bool StopCharge();
    bool UseSkill(int dataId, bool isLeftHand, Engine::ObjectId targetObjectId, const AimPosition& aimPosition,
                  int amount = 1);
    bool UseSkillItem(int itemIndex, int amount, bool isLeftHand, Engine::ObjectId targetObjectId,
                      const AimPosition& aimPosition);
    bool Reload(bool isLeftHand);
    void InterruptCastingSkill();
    void ClearActionStates();

    bool IsAttacking() const;
    bool IsUsingSkill() const;
    bool IsReloading() const;
    bool IsCharging() const;
    /// For the action components, after each change of what they do. Once a component has reported, the questions
    /// above and the movement's, which come in every frame, are answered here without asking it. A report from a
    /// component that is not this character's own is ignored.
    void ReportAction(const ICharacterAttackComponent& component, bool isBusy, float lastEndTime);
    void ReportAction(const ICharacterUseSkillComponent& component, bool isBusy, float lastEndTime);
    void ReportAction(const ICharacterReloadComponent& component, bool isBusy, float lastEndTime);
    void ReportAction(const ICharacterChargeComponent& component, bool isBusy, float lastEndTime);
    bool IsPlayingAttackOrUseSkillAnimation() const { return IsAttacking() || IsUsingSkill(); }
    bool IsPlayingReloadAnimation() const { return IsReloading(); }
    bool IsPlayingActionAnimation() const { return IsPlayingAttackOrUseSkillAnimation() || IsReloading(); }

    /// Whether the least time between two actions has passed; the second also starts it anew.
    bool CanDoNextAction() const;
    bool UpdateLastActionTime();
    virtual bool CanDoActions() const;
    bool CanAttack() const;
    bool CanUseSkill() const;
    bool CanUseSkillItem() const;
    /// Whether the seat that the character rides forbids attacks, or skills: the player is told why.
    bool IsSeatForbidding(bool isSkill) const;
    /// What the rider of such a seat is told: to get off first, unless getting off costs more than the fight is worth.
    virtual UITextKeys SeatRefusal() const;
    virtual bool CanUseItem() const;
    bool CanEquipItem() const { return CanHandleItems(); }
    bool CanUnEquipItem() const { return CanHandleItems(); }
    bool CanPickup() const { return CanHandleItems(); }
    bool CanDropItem() const { return CanHandleItems(); }
    bool CanRepairItem() const { return CanHandleItems(); }
    bool CanRefineItem() const { return CanHandleItems(); }
    bool CanEnhanceSocketItem() const { return CanHandleItems(); }
    bool CanRemoveEnhancerFromItem() const { return CanHandleItems(); }
    bool CanDismentleItem() const { return CanHandleItems(); }
    bool CanSellItem() const { return CanHandleItems(); }
    bool CanMoveItem() const { return CanHandleItems(); }

    virtual ActionChoice GetAttackingData(bool isLeftHand) const;
    ActionChoice GetReloadingData(bool isLeftHand) const;
    virtual ActionChoice GetUsingSkillData(const BaseSkill* skill, bool isLeftHand) const;
    /// The model's timing of an action; without one, a single trigger at once.
    ActionTiming GetRandomAnimationData(AnimActionType type, int animationDataId, int randomSeed) const;
    ActionTiming GetAnimationData(AnimActionType type, int animationDataId, int animationIndex) const;
    float GetAttackSpeed() const;
    float GetAnimSpeedRate(AnimActionType type) const;

    // Movement

    using BaseGameEntity::GetMoveSpeed;
    float GetMoveSpeed(MovementState movementState, ExtraMovementState extraMovementState) const override;
    bool ShouldUseRootMotion() const final;
    bool SkipMovementValidation() const final;
    bool CanEnterVehicle(const IVehicleEntity* vehicle, std::uint8_t seatIndex, UITextKeys& gameMessage) const final;
    void SetPassengingVehicle(std::uint8_t seatIndex, IVehicleEntity* vehicle) final;

    // Finding entities. Monsters that cannot be harmed are never found by a filter.

    /// `fov` is the full angle in degrees.
    bool IsPositionInFov(float fov, const Vector3& position) const;
    bool IsPositionInFov(float fov, const Vector3& position, const Vector3& forward) const;
    /// Flat on the ground, against the forward.
    bool IsPositionInFov3D(float fov, const Vector3& position, const Vector3& forward) const;
    /// Against the way that it faces on the map; the forward is not used.
    bool IsPositionInFov2D(float fov, const Vector3& position, const Vector3& forward) const;
    bool IsEntityWhichLookingFor(const DamageableEntity* entity, const EntityFilter& filter) const;

    /// Each once, in the order in which the physics finds them.
    template <typename T = DamageableEntity>
    std::vector<T*> FindEntities(const Vector3& origin, float distance, int layerMask,
                                 const EntityFilter& filter) const {
        return OfClass<T>(FindDamageables(origin, distance, layerMask, filter));
    }
    /// The nearest to the character itself.
    template <typename T = DamageableEntity>
    T* FindNearestEntity(const Vector3& origin, float distance, int layerMask, const EntityFilter& filter) const {
        return NearestTo(Position(), FindEntities<T>(origin, distance, layerMask, filter));
    }
    /// The nearest to the origin among all entities of the scenes, switched off or not.
    template <typename T = DamageableEntity>
    T* FindNearestEntityIncludingInactive(const Vector3& origin, float distance, int layerMask,
                                          const EntityFilter& filter) const {
        return NearestTo(origin, OfClass<T>(FindDamageablesInScenes(origin, distance, layerMask, filter)));
    }
    /// The one of them nearest to the point; null when there are none.
    template <typename T>
    static T* NearestTo(const Vector3& point, const std::vector<T*>& entities) {
        const auto nearest = std::ranges::min_element(
            entities, {}, [&point](const T* entity) { return Math::SqrDistance(point, entity->Position()); });
        return nearest == entities.end() ? nullptr : *nearest;
    }

    /// Adds `FIND_ENTITY_DISTANCE_BUFFER` to the distance, as the two below do.
    template <typename T>
    std::vector<T*> FindGameEntitiesInDistance(float distance, int layerMask) const {
        return OfClass<T>(FindGameEntities(distance, layerMask));
    }
    bool IsGameEntityInDistance(const ITargetableEntity* target, float distance, bool includeUnHittable = true) const;
    /// Within the target's own activatable distance.
    bool IsGameEntityInDistance(const IBaseActivatableEntity* target) const;

    /// Tells the character and its summons.
    void NotifyEnemySpotted(BaseCharacterEntity& enemy);
    void NotifyEnemySpottedByAlly(BaseCharacterEntity& ally, BaseCharacterEntity& enemy);

    // Buffs, on the server

    /// Rolls the buff's chance and tests the restricting tags.
    bool CanApplyBuff(int dataId, BuffType type, int level) const;
    /// Refuses without a word.
    void ApplyBuff(int dataId, BuffType type, int level, const EntityInfo& buffApplier,
                   const CharacterItem& buffApplierWeapon);
    /// Announces the buff's end and then takes it off the list.
    void RemoveBuffAt(int index, BuffRemoveReasons reason);
    /// One tick each. They do not clamp: `ValidateRecovery` follows.
    void OnBuffHpRecovery(const EntityInfo& causer, int amount);
    virtual void OnBuffHpDecrease(const EntityInfo& causer, int amount);
    void OnBuffMpRecovery(const EntityInfo& causer, int amount);
    void OnBuffMpDecrease(const EntityInfo& causer, int amount);

    // Life and death, on the server

    void ReceivedDamage(const DamageHit& hit, DamageResult result) override;
    /// Clamps hit points and mana, and handles a death.
    void ValidateRecovery(const EntityInfo& instigator);
    /// Handles each death once, until the character lives again.
    void Killed(const EntityInfo& lastAttacker);
    /// After it has been healed and placed.
    virtual void OnRespawn();

    // Rewards, on the server

    void RewardExp(int exp, float multiplier, RewardGivenType givenType, int giverLevel, int sourceLevel);
    void RewardGold(int gold, float multiplier, RewardGivenType givenType, int giverLevel, int sourceLevel);
    void RewardCurrencies(std::span<const CurrencyAmount> currencies, float multiplier, RewardGivenType givenType,
                          int giverLevel, int sourceLevel);
    /// These tell a player what it has received.
    virtual void OnRewardItem(RewardGivenType givenType, int itemDataId, int amount) {}
    void OnRewardItem(RewardGivenType givenType, const CharacterItem& item) {
        OnRewardItem(givenType, item.dataId, item.amount);
    }
    virtual void OnRewardGold(RewardGivenType givenType, int gold) {}
    virtual void OnRewardExp(RewardGivenType givenType, int exp, bool isLevelUp) {}
    virtual void OnRewardCurrency(RewardGivenType givenType, int currencyDataId, int amount) {}
    /// Adds to the evolution score of the weapon in hand.
    void IncreaseEvulotionPoint(int score);

    // The owner's requests. Each answers whether it was sent.

    /// Plays the animation, and asks for the drop `PICKUP_DELAY` seconds later. The player's own character is told at
    /// once what it is taking and how long that takes, since the bow to the ground comes first. While the drop is still
    /// being taken, or its answer is still awaited, it is told so again and nothing more is sent; a refusal heard from
    /// the host ends the wait.
    bool CallCmdPickup(Engine::ObjectId objectId);
    /// Whether a pick-up of a drop is waiting to ask for it.
    bool IsPickingUp() const;
    /// The player's own character hears a notice from the host. When it is one by which a drop is refused, the
    /// pick-ups that have asked are answered, so that a tap on the drop asks again.
    void HearNoticeAfterPickup(UITextKeys message);
    void HearNoticeAfterPickup(UIFormatKeys format);
    /// A negative amount takes the whole stack.
    bool CallCmdPickupItemFromContainer(Engine::ObjectId objectId, int itemsContainerIndex, int amount);
    bool CallCmdPickupAllItemsFromContainer(Engine::ObjectId objectId);
    bool CallCmdPickupNearbyItems();
    bool CallCmdDropItem(int nonEquipIndex, int amount);
    bool CallServerExtentDuration(int index);
    bool CallCreatePrivateShopOnClient();
    Engine::CallToAll<> CallRpcOnDead{*this, &BaseCharacterEntity::RpcOnDead};
    Engine::CallToAll<> CallRpcOnRespawn{*this, &BaseCharacterEntity::RpcOnRespawn};
    Engine::Command<> CallCmdPickupNearbyYangs{*this, &BaseCharacterEntity::CmdPickupNearbyYangs};
    Engine::Command<std::string> CallCmdCraftItemByPlayer{*this, &BaseCharacterEntity::CmdCraftItemByPlayer};
    Engine::Command<> CallBraveryCape{*this, &BaseCharacterEntity::ServerBraveryCape};
    Engine::Command<> CallCmdAllUnSummon{*this, &BaseCharacterEntity::CmdAllUnSummon};
    Engine::Command<Engine::ObjectId> CallCmdUnSummon{*this, &BaseCharacterEntity::CmdUnSummon};
    Engine::OwnerCallToAll<bool> CallCmdDisableExp{*this, &BaseCharacterEntity::CmdDisableExp};
    /// Takes the id of the character whose stall it is.
    Engine::OwnerCallToAll<Engine::ObjectId> CallClosePrivateShopOnClient{*this,
                                                                          &BaseCharacterEntity::RpcClosePrivateShop};
    /// Whether the player has switched experience off.
    bool IsExpSwitchedOff() const { return _isExpSwitchedOff; }

protected:
    BaseCharacterEntity();
    ~BaseCharacterEntity() override;

    void InitialRequiredComponents() override;
    void EntityAwake() override;
    void EntityUpdate() override;
    void PrefetchOwnUpdate(int stage) const override;
    void OnSetup() override;
    void OnNetworkDestroy(Engine::DestroyReason reason) override;

    std::optional<DamageResult> ApplyReceiveDamage(const DamageHit& hit) final;
    /// An override runs this one too.
    virtual void OnKilled(const EntityInfo& lastAttacker);
    /// Whether the model plays the skill with an animation of its own, and not as an attack.
    bool UsesActivateAnimation(const BaseSkill& skill) const;
    /// The one answer behind the item questions above.
    virtual bool CanHandleItems() const { return true; }

    /// Lets an event follow a field's changes.
    template <typename T>
    void Forward(Engine::SyncField<T>& field, Engine::Event<T>& event) {
        field.onChange.Add(this, [&event](bool, const T& value) { event.Raise(value); });
    }
    /// The same for a field that the stats depend on.
    template <typename T>
    void ForwardAndRecache(Engine::SyncField<T>& field, Engine::Event<T>& event) {
        field.onChange.Add(this, &BaseCharacterEntity::MarkRecaching);
        Forward(field, event);
    }

    Engine::SyncField<std::string> _id{*this, Engine::Delivery::ReliableOrdered};
    Engine::SyncField<std::uint16_t> _pitch{*this};
    Engine::SyncField<Vector3> _lookPosition{*this};
    Engine::SyncField<Engine::ObjectId> _targetEntityId{*this, Engine::Delivery::ReliableOrdered};

private:
    enum ActionSlot : std::uint8_t { kAttackSlot, kUseSkillSlot, kReloadSlot, kChargeSlot, kActionSlotCount };

    /// A list's last operation since the stats were rebuilt.
    struct SyncListRecachingState {
        bool isRecaching = false;
        ListOperation operation = ListOperation::Add;
        int index = 0;
    };

    bool CanMove_Implementation() const final;
    bool CanSprint_Implementation() const final;
    bool CanWalk_Implementation() const final;
    bool CanCrouch_Implementation() const final;
    bool CanCrawl_Implementation() const final;
    bool CanJump_Implementation() const final;
    bool CanDash_Implementation() const final;
    bool CanTurn_Implementation() const final;
    void OnTeleport(const Vector3& position, const Quaternion& rotation) final;
    void SetModelIsDead(bool isDead) final;
    bool CanPlayHitAnimation() const final { return !IsPlayingActionAnimation(); }
    bool IsOnDryGround() const;
    bool IsRestrictedByAction(bool MovementRestriction::* restriction) const;
    float ActionMoveSpeedRate() const;
    float LastAttackEndTime() const;
    float LastUseSkillEndTime() const;
    bool IsReported(ActionSlot slot) const { return (_reportedActions >> slot & 1U) != 0; }
    bool IsBusy(ActionSlot slot) const { return (_busyActions >> slot & 1U) != 0; }
    void KeepReport(ActionSlot slot, bool isBusy, float lastEndTime);

    /// The lists whose events wait for the next rebuild of the stats.
    static constexpr std::size_t kDeferredListCount = 7;
    /// Their pending states, in the order in which their events are raised.
    static const std::array<SyncListRecachingState BaseCharacterEntity::*, kDeferredListCount> kRecachingStates;
    void ListenToSyncedData();
    /// The regeneration and the ticking of buffs and cooldowns rest while they have nothing to do. Whatever may give
    /// them work wakes them at once: a loss of hit points or mana, a change to the cooldowns, and any change that the
    /// stats follow.
    void WakeRestingComponents() const;
    void OnSkillUsagesOperation(ListOperation operation, int index);
    void OnBuffsOperation(ListOperation operation, int index);
    void MakeCaches();
    void CallRecachingEvents();

    void TrackFall();
    /// Whether it lies below the map, where it is killed and cannot move.
    bool CheckDeadHeight(float deltaTime);
    void UpdateModels(float deltaTime);
    /// `IsHideFrom` for the playing character.
    bool IsHiddenFrom(const BasePlayerCharacterEntity& watcher) const;
    /// What a model shows of the character's state: all of it, or only what changed since it was last handed.
    void HandState(BaseCharacterModel& shown) const;
    void HandStateOnChange(BaseCharacterModel& shown);
    /// The third-person model and, on the owning client, the first-person one: those that are active.
    template <typename Action>
    void ForShownModels(Action action);

    bool PassesStance(const ActionRestriction& restriction) const;
    /// Gives the weapon.
    std::optional<CharacterItem> ValidateAttack(bool& isLeftHand);
    bool ValidateUseSkill(int dataId, bool isLeftHand, Engine::ObjectId targetObjectId, int amount);
    bool ValidateUseSkillItem(int itemIndex, int amount, bool isLeftHand, Engine::ObjectId targetObjectId);
    bool ValidateReload(bool isLeftHand) const;
    void ShowRefusal(UITextKeys message) const;
    /// The same for a refusal to use this skill or item, which names the seconds that its cooldown has left.
    void ShowUseRefusal(UITextKeys message, SkillUsageType type, int dataId) const;
    void CancelActions();
    /// The weapon in that hand, or else in the other, or else the default one.
    const IWeaponItem& HandWeaponItem(bool isLeftHand) const;
    Vector3 DamageOrigin(const DamageInfo& damageInfo, bool isLeftHand) const;

    std::vector<BaseGameEntity*> FindDamageables(const Vector3& origin, float distance, int layerMask,
                                                 const EntityFilter& filter) const;
    std::vector<BaseGameEntity*> FindDamageablesInScenes(const Vector3& origin, float distance, int layerMask,
                                                         const EntityFilter& filter) const;
    std::vector<BaseGameEntity*> FindGameEntities(float distance, int layerMask) const;

    template <typename T>
    static std::vector<T*> OfClass(const std::vector<BaseGameEntity*>& entities) {
        std::vector<T*> matches;
        for (BaseGameEntity* entity : entities) {
            if (T* match = dynamic_cast<T*>(entity)) {
                matches.push_back(match);
            }
        }
        return matches;
    }

    bool IsKnockedDownBy(const BaseCharacterEntity& attacker, const DamageHit& hit) const;
    /// Pushes it away from the attacker, whom it then faces.
    void KnockDown(const BaseCharacterEntity& attacker, float force);
    void MakeRoomForBuff(int dataId, BuffType type, int maxStack);
    void ReportBuffTick(CombatAmountType type, const Engine::Event<EntityInfo, int>& event, const EntityInfo& causer,
                        int amount);

    void CmdPickup(Engine::ObjectId objectId);
    /// Server: tells the owner that the drop stays on the ground because it lies beyond reach, with how far it lies.
    void TellOutOfReach(const IPickupActivatableEntity& drop) const;
    Engine::Routine CallCmdPickupDelay(float delay, Engine::ObjectId objectId);
    /// Whether a pick-up of the drop is under way, or has asked for it so lately that the answer may still come.
    bool IsTakingFromTheGround(Engine::ObjectId objectId) const;
    /// Tells the player's own character what the drop holds and how long taking it takes.
    void TellTakingFromTheGround(Engine::ObjectId objectId) const;
    /// A pick-up of a drop, from its start until its answer may have come.
    struct GroundPickup {
        Engine::ObjectId drop;
        /// When its bow to the ground began, in game time, which the bow's wait counts.
        float startedAt = 0;
        /// When it asked for the drop; none while it waits to.
        std::optional<float> askedAt;
    };
    class PickupUnderWay;
    std::vector<GroundPickup> _groundPickups;
    /// Null, perhaps after a message, unless the character may take from it now.
    ItemsContainerEntity* ReachContainer(Engine::ObjectId objectId) const;
    /// False, after a message, when the items do not fit.
    bool TakeFromContainer(ItemsContainerEntity& container, int index, int amount);
    void CmdPickupItemFromContainer(Engine::ObjectId objectId, int itemsContainerIndex, int amount);
    void CmdPickupAllItemsFromContainer(Engine::ObjectId objectId);
    template <typename Drop>
    void PickupNearby();
    void CmdPickupNearbyItems();
    void CmdPickupNearbyYangs();
    void CmdDropItem(int index, int amount);
    void ServerExtentDuration(int index);
    void CmdCraftItemByPlayer(const std::string& itemId);
    void ServerBraveryCape();
    void DismissSummonAt(int index);
    void CmdAllUnSummon();
    void CmdUnSummon(Engine::ObjectId objectId);
    void CmdDisableExp(bool disableExp);
    void RpcCreatePrivateShop(const Vector3& spawnPosition, const std::string& shopName);
    void RpcClosePrivateShop(Engine::ObjectId objectId);
    void ClosePrivateShop();
    void RpcOnDead();
    void RpcOnRespawn();
    void RpcOnLevelUp();
    void PlayLevelUpEffects();

    Engine::Command<Engine::ObjectId> _sendPickup{*this, &BaseCharacterEntity::CmdPickup};
    Engine::Command<Engine::ObjectId, int, int> _sendPickupItemFromContainer{
        *this, &BaseCharacterEntity::CmdPickupItemFromContainer};
    Engine::Command<Engine::ObjectId> _sendPickupAllItemsFromContainer{
        *this, &BaseCharacterEntity::CmdPickupAllItemsFromContainer};
    Engine::Command<> _sendPickupNearbyItems{*this, &BaseCharacterEntity::CmdPickupNearbyItems};
    Engine::Command<int, int> _sendDropItem{*this, &BaseCharacterEntity::CmdDropItem};
    Engine::Command<int> _sendExtentDuration{*this, &BaseCharacterEntity::ServerExtentDuration};
    Engine::OwnerCallToAll<Vector3, std::string> _sendCreatePrivateShop{*this,
                                                                        &BaseCharacterEntity::RpcCreatePrivateShop};
    Engine::CallToAll<> CallRpcOnLevelUp{*this, &BaseCharacterEntity::RpcOnLevelUp};

    Engine::SyncField<int> _level{*this, Engine::Delivery::ReliableOrdered};
    Engine::SyncField<int> _exp{*this, Engine::Delivery::ReliableOrdered};
    Engine::SyncField<int> _currentMp{*this, Engine::Delivery::ReliableOrdered};
    Engine::SyncField<int> _currentStamina{*this};
    Engine::SyncField<int> _currentFood{*this, Engine::Delivery::ReliableOrdered};
    Engine::SyncField<int> _currentWater{*this, Engine::Delivery::ReliableOrdered};
    Engine::SyncField<std::uint8_t> _equipWeaponSet{*this, Engine::Delivery::ReliableOrdered};
    Engine::SyncField<bool> _isWeaponsSheathed{*this, Engine::Delivery::ReliableOrdered, Engine::SyncMode::OwnerToAll};
    Engine::SyncField<AimPosition> _aimPosition{*this, Engine::Delivery::Sequenced, Engine::SyncMode::OwnerToAll};
    SyncListEquipWeapons _selectableWeaponSets{*this};
    SyncListCharacterAttribute _attributes{*this};
    SyncListCharacterSkill _skills{*this};
    SyncListCharacterSkillUsage _skillUsages{*this};
    SyncListCharacterBuff _buffs{*this};
    SyncListCharacterItem _equipItems{*this};
    SyncListCharacterItem _nonEquipItems{*this};
    SyncListCharacterSummon _summons{*this};

    /// Made on first use: most monsters never attack.
    mutable std::unique_ptr<IPhysicFunctions> _attackPhysicFunctions;
    mutable std::unique_ptr<IPhysicFunctions> _findPhysicFunctions;
    Engine::Ref<Engine::Node> _uiCharacterEntity;
    Engine::Ref<Engine::Node> _uiChatBubble;
    Engine::Ref<Engine::Node> _privateShop;
    // On the character's own node, so they last as long as it does.
    ICharacterAttackComponent* _attackComponent = nullptr;
    ICharacterUseSkillComponent* _useSkillComponent = nullptr;
    ICharacterReloadComponent* _reloadComponent = nullptr;
    ICharacterChargeComponent* _chargeComponent = nullptr;
    CharacterRecoveryComponent* _recoveryComponent = nullptr;
    CharacterSkillAndBuffComponent* _skillAndBuffComponent = nullptr;
    SyncListRecachingState _selectableWeaponSetsRecachingState;
    SyncListRecachingState _attributesRecachingState;
    SyncListRecachingState _skillsRecachingState;
    SyncListRecachingState _buffsRecachingState;
    SyncListRecachingState _equipItemsRecachingState;
    SyncListRecachingState _nonEquipItemsRecachingState;
    SyncListRecachingState _summonsRecachingState;
    float _lastActionTime = -Math::kInfinity;
    bool _isDeathHandled = false;
    bool _isExpSwitchedOff = false;

    // From here to the end, what an update reads, in as few cache lines as it fits; a subclass's own come next.

    CharacterModelManager* _modelManager = nullptr;
    /// What the models were last handed, so that an update in which none of it changed reads neither the manager nor a
    /// model that only needs to hear of a change. Whatever changes the models otherwise makes it forget.
    struct HandedModelState {
        /// The active third-person model as the manager last named it, and how it is animated in every frame.
        BaseCharacterModel* thirdPerson = nullptr;
        const CharacterFrameAnimation* thirdPersonAnimation = nullptr;
        float moveAnimationSpeedMultiplier = 0;
        MovementState movementState = MovementState::None;
        DirectionVector2 direction2D;
        ExtraMovementState extraMovementState = ExtraMovementState::None;
        bool isDead : 1 = false;
        bool isFreezeAnimation : 1 = false;
        /// The model above is the active one, and the manager was given the hide answer below.
        bool isNoted : 1 = false;
        bool isHidden : 1 = false;
        /// The manager was last given no vehicle.
        bool isSeatless : 1 = false;
        /// The third-person model takes the values above only when they change, and holds them.
        bool isFedOnChange : 1 = false;
        bool isFed : 1 = false;
    };
    HandedModelState _handed;
    mutable std::shared_ptr<CharacterDataCache> _statCache;
    /// What the action components last reported, by slot: the end times, and as bits whether each has reported
    /// and whether it is busy.
    std::array<float, kActionSlotCount> _actionEndTimes{};
    Vector3 _lastGroundedPosition;
    float _respawnGroundedCheckCountDown = 0;
    float _respawnInvincibleCountDown = 0;
    int _countDownToUpdateAppearances = FRAMES_BEFORE_UPDATE_APPEARANCES;
    bool _lastGrounded = false;
    bool _isRecaching = false;
    /// Whether a list's state above may be set, so that the question whether to rebuild need not read them all.
    bool _hasListsRecaching = false;
    std::uint8_t _reportedActions = 0;
    std::uint8_t _busyActions = 0;
};

} // namespace Fenwyr
