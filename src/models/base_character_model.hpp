#pragma once

#include "core/combat_types.hpp"
#include "entities/character/action_timing.hpp"
#include "gamedata/presentation/animation_states.hpp"
#include "models/effects/buff_effects.hpp"
#include "models/equipment/worn_equipment.hpp"
#include "models/game_entity_model.hpp"
#include "models/model_interfaces.hpp"

namespace Fenwyr {

class BaseCharacterModel;
class BaseEquipmentEntity;
class CharacterModelManager;
class VehicleType;

/// The models that stand in for a character while it rides a vehicle of one type.
struct VehicleCharacterModel {
    VehicleType* vehicleType = nullptr;
    std::vector<Engine::Ref<BaseCharacterModel>> modelsForEachSeats;

    void Describe(Engine::Fields& fields);
};

/// What an animation that has been started asks of the character's movement.
struct ActionMotion {
    bool skipMovementValidation = false;
    bool shouldUseRootMotion = false;
};

/// A model's `UpdateAnimationOf` as plain functions, which its entity keeps so that its frames need not look up the
/// model's class: the update itself, and a way to ask for the memory that it reads before it is called.
struct CharacterFrameAnimation {
    static constexpr int kPrefetchStages = 2;

    void (*animate)(BaseCharacterModel& model, const Engine::Node& entityNode, float deltaTime);
    /// Asks for the memory that the next `animate` reads, in `kPrefetchStages` stages, each once what the one before
    /// asked for has had time to arrive. It changes nothing.
    void (*prefetch)(const BaseCharacterModel& model, int stage);
};

/// The visible side of a character: its equipment, its buffs' effects, and the animations that a back-end plays.
///
/// A seat model shows the equipment and effects of its main model, and uses that model's sockets. In the animation
/// calls `dataId` is a weapon type's for attacks, reloads and charges, and a skill's for the rest.
class BaseCharacterModel : public GameEntityModel,
                           public IMoveableModel,
                           public IHittableModel,
                           public IJumppableModel,
                           public IPickupableModel,
                           public IDeadableModel {
public:
    /// The top of the skeleton to which a graph-driven model binds skinned equipment by bone names.
    Engine::Ref<Engine::Node> newArmature;
    /// Switched on, and off, for as long as this model is the active one.
    NodeList activateObjectsWhenSwitchModel;
    NodeList deactivateObjectsWhenSwitchModel;
    /// The last entry of a type counts.
    std::vector<VehicleCharacterModel> vehicleModels;
    std::vector<EquipmentContainer> equipmentContainers;
    /// Off, equipment gets `equipmentLayer`.
    bool setEquipmentLayerFollowEntity = true;
    EngineLayer equipmentLayer;

    /// Set on previews, which skip inverse kinematics.
    bool DisableIKs = false;
    /// Raised before the items are looked at, so that a listener can enter models of its own, such as hair.
    Engine::Event<BaseCharacterModel&, EquipmentPlan&> onBeforeUpdateEquipmentModels;
    /// Raised for each piece that is put on. The node, the entity and the group may each be null.
    Engine::Event<const EquipmentModel&, Engine::Node*, BaseEquipmentEntity*, EquipmentInstantiatedObjectGroup*,
                  EquipmentContainer&>
        onInstantiatedEquipment;

    void Describe(Engine::Fields& fields) override;

    // Identity and switching

    /// The same for the same model of every copy of an entity template; the key of the animation caches.
    int Id() const { return _id; }
    CharacterModelManager* Manager() const { return _manager; }
    /// Itself, unless it is a seat model.
    BaseCharacterModel& MainModel();
    const BaseCharacterModel& MainModel() const;
    bool IsMainModel() const { return &MainModel() == this; }
    bool IsActiveModel() const { return _isActiveModel; }
    /// Within a second of being created, switched to or taken from its pool. It then shows its character's state at
    /// once, instead of playing its way there.
    bool HasJustAppeared() const;
    bool IsTpsModel() const { return MainModel()._view == View::ThirdPerson; }
    bool IsFpsModel() const { return MainModel()._view == View::FirstPerson; }
    /// Itself when it has no model for that seat.
    BaseCharacterModel& ModelForSeat(int vehicleDataId, int seatIndex);
    /// Becomes the active model, and takes over the state, equipment and buffs of the previous one.
    virtual void SwitchModel(BaseCharacterModel* previousModel);

    Engine::AudioSource* GenericAudioSource() const override;
    Engine::Node* FindEffectSocket(std::string_view effectSocket) const override;

    // Equipment and buffs

    /// The latest that was set, shown already or not.
    virtual const CharacterOutfit& Outfit() const { return _outfit; }
    /// Rebuilds the equipment. Requests that come while templates are loading collapse into one later rebuild.
    virtual void SetOutfit(CharacterOutfit outfit);
    void SetEquipItems(std::span<const CharacterItem> equipItems, std::span<const EquipWeapons> selectableWeaponSets,
                       std::uint8_t equipWeaponSet, bool isWeaponsSheathed);
    /// The same without a weapon-change animation.
    void SetEquipItemsImmediately(std::span<const CharacterItem> equipItems,
                                  std::span<const EquipWeapons> selectableWeaponSets, std::uint8_t equipWeaponSet,
                                  bool isWeaponsSheathed);
    const WornEquipment& Equipment() const { return MainModel()._equipment; }

    const std::vector<CharacterBuff>& Buffs() const { return _buffs; }
    virtual void SetBuffs(std::span<const CharacterBuff> buffs);

    BaseEquipmentEntity* GetRightHandEquipmentEntity() const { return Equipment().HandEntity(false); }
    BaseEquipmentEntity* GetLeftHandEquipmentEntity() const { return Equipment().HandEntity(true); }
    /// Null when the hand's model names none.
    Engine::Node* GetRightHandMissileDamageTransform() const;
    Engine::Node* GetLeftHandMissileDamageTransform() const;
    void PlayEquippedWeaponLaunch(bool isLeftHand);
    void PlayEquippedWeaponReload(bool isLeftHand);
    void PlayEquippedWeaponReloaded(bool isLeftHand);
    void PlayEquippedWeaponCharge(bool isLeftHand);
    void SetWeaponsVisible(bool visible);
    IAttackRecoiler* CacheAttackRecoiler() const { return MainModel()._attackRecoiler; }

    // The state that the entity hands over in every frame

    bool IsDead() const { return _isDead; }
    float MoveAnimationSpeedMultiplier() const { return _moveAnimationSpeedMultiplier; }
    MovementState GetMovementState() const { return _movementState; }
    ExtraMovementState GetExtraMovementState() const { return _extraMovementState; }
    Vector2 Direction2D() const { return _direction2D; }
    bool IsFreezeAnimation() const { return _isFreezeAnimation; }

    void SetIsDead(bool isDead) override { _isDead = isDead; }
    void SetMoveAnimationSpeedMultiplier(float moveAnimationSpeedMultiplier) override;
    void SetMovementState(MovementState movementState, ExtraMovementState extraMovementState, Vector2 direction2D,
                          bool isFreezeAnimation) override;
    /// Alive, standing on the ground and facing down the screen.
    virtual void SetDefaultAnimations();
    /// Whether the setters above only store what they are given, so that its entity may call them only on a change.
    virtual bool TakesStateOnChangeOnly() const { return false; }
    /// `UpdateAnimation` as this model's entity calls it in every frame, handing over its own node.
    virtual void UpdateAnimationOf(const Engine::Node& entityNode, float deltaTime) { UpdateAnimation(deltaTime); }
    /// Lives as long as the program.
    virtual const CharacterFrameAnimation& FrameAnimationOf() const;

    // Playing

    void PlayHitAnimation() override {}
    float GetJumpAnimationDuration() const override { return 0.0f; }
    void PlayJumpAnimation() override {}
    void PlayPickupAnimation() override {}
    virtual ActionMotion PlayActionAnimation(AnimActionType animActionType, int dataId, int index,
                                             float playSpeedMultiplier = 1.0f) = 0;
    virtual ActionMotion PlaySkillCastClip(int dataId, float duration) = 0;
    virtual ActionMotion PlayWeaponChargeClip(int dataId, bool isLeftHand) = 0;
    virtual void StopActionAnimation() = 0;
    virtual void StopSkillCastAnimation() = 0;
    virtual void StopWeaponChargeAnimation() = 0;

    // Timing. Without an animation the answer is a default `ActionTiming`.

    /// How many attack animations the hand has.
    virtual int GetAttackRandomMax(int dataId, bool isLeftHand) const = 0;
    virtual ActionTiming GetAttackAnimation(int dataId, bool isLeftHand, int animationIndex) const = 0;
    virtual ActionTiming GetReloadAnimation(int dataId, bool isLeftHand) const = 0;
    virtual ActionTiming GetSkillActivateAnimation(int dataId) const = 0;
    virtual SkillActivateAnimationType GetSkillActivateAnimationType(int dataId) const = 0;
    /// The same seed picks the same animation on every peer.
    ActionTiming GetRandomAttackAnimation(int dataId, bool isLeftHand, int randomSeed) const;

    int GetRightHandAttackRandomMax(int dataId) const { return GetAttackRandomMax(dataId, false); }
    int GetLeftHandAttackRandomMax(int dataId) const { return GetAttackRandomMax(dataId, true); }
    ActionTiming GetRandomRightHandAttackAnimation(int dataId, int randomSeed) const {
        return GetRandomAttackAnimation(dataId, false, randomSeed);
    }
    ActionTiming GetRandomLeftHandAttackAnimation(int dataId, int randomSeed) const {
        return GetRandomAttackAnimation(dataId, true, randomSeed);
    }
    ActionTiming GetRightHandAttackAnimation(int dataId, int animationIndex) const {
        return GetAttackAnimation(dataId, false, animationIndex);
    }
    ActionTiming GetLeftHandAttackAnimation(int dataId, int animationIndex) const {
        return GetAttackAnimation(dataId, true, animationIndex);
    }
    ActionTiming GetRightHandReloadAnimation(int dataId) const { return GetReloadAnimation(dataId, false); }
    ActionTiming GetLeftHandReloadAnimation(int dataId) const { return GetReloadAnimation(dataId, true); }
    SkillActivateAnimationType UseSkillActivateAnimationType(int dataId) const {
        return GetSkillActivateAnimationType(dataId);
    }

protected:
    /// A speed that is unset, or of no use, means 1.
    static float UsableSpeed(float speed) { return speed > 0.0f ? speed : 1.0f; }

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void InitCacheData() override;
    /// Readies the back-end. It runs once, when `Id` is known and before the model is first asked to show anything.
    virtual void SetupComponent() {}
    /// After every `SetMovementState`.
    virtual void PlayMoveAnimation() = 0;

    virtual void OnSwitchingToAnotherModel() {}
    virtual void OnSwitchedToAnotherModel() {}
    virtual void OnSwitchingToThisModel() {}
    virtual void OnSwitchedToThisModel() {}

    /// Whether an outfit must be shown without a transition.
    bool UpdateEquipmentImmediately() const { return _updateEquipmentImmediately; }
    /// The skeleton that new pieces give up their own for; null leaves them to the bone setup alone.
    virtual Engine::Node* ArmatureForEquipment() const { return nullptr; }
    /// Raises `onInstantiatedEquipment` and binds the piece's bones.
    virtual void OnInstantiatedEquipment(const EquipmentModel& model, Engine::Node* instantiatedObject,
                                         BaseEquipmentEntity* instantiatedEntity,
                                         EquipmentInstantiatedObjectGroup* instantiatedObjectGroup,
                                         EquipmentContainer& equipmentContainer);
    /// After a rebuild that put something on or took something off.
    virtual void OnEquipmentChanged() {}

    void SetDirection2D(Vector2 direction2D) { _direction2D = direction2D; }
    void PlaySound(const std::shared_ptr<Engine::AudioClip>& clip) const;

private:
    friend class CharacterModelManager;
    friend class WornEquipment;

    enum class View : std::uint8_t { None, ThirdPerson, FirstPerson };

    /// Finds the manager and the id, and readies the back-end. A seat model may be needed before its node is active.
    void Register();
    void BecomeMainModel(View view);
    void ApplySwitchObjects(bool isActiveModel) const;
    void AssignEquipmentLayer(Engine::Node& node) const;
    Engine::Task<> UpdateEquipmentModels();

    int _id = 0;
    Engine::Ref<CharacterModelManager> _manager;
    /// Null on a main model.
    Engine::Ref<BaseCharacterModel> _mainModel;
    View _view = View::None;
    bool _isCacheInitialized = false;
    bool _isActiveModel = false;

    // Only a main model's are used.
    WornEquipment _equipment;
    BuffEffects _buffEffects;
    Engine::Ref<IAttackRecoiler> _attackRecoiler;

    CharacterOutfit _outfit;
    std::vector<CharacterBuff> _buffs;
    /// Alive while a rebuild runs; one that ends with the model's pooled life thus blocks no later one.
    Engine::LifeToken _runningRebuild;
    bool _isRebuildPending = false;
    bool _updateEquipmentImmediately = false;

    // The state that the entity hands over in every frame, and what an animated frame reads beside it.
    double _switchedTime = 0.0;
    bool _isRegistered = false;
    bool _isDead = false;
    bool _isFreezeAnimation = false;
    float _moveAnimationSpeedMultiplier = 0.0f;
    MovementState _movementState = MovementState::None;
    ExtraMovementState _extraMovementState = ExtraMovementState::None;
    Vector2 _direction2D;
};

} // namespace Fenwyr
