#pragma once

#include "engine/widgets/controls/text_editor.hpp"
#include "entities/damage/damageable_entity.hpp"
#include "records/buildings/building_save_data.hpp"
#include "world/buildings/building_repair_data.hpp"

namespace Fenwyr {

class BasePlayerCharacterEntity;
class BuildingArea;
class BuildingMaterial;
class IPlayerCharacterData;
class PlayerCharacterBuildingComponent;

/// Something that a player builds, or that stands in the scene, and that is saved with the world.
///
/// An unspawned copy in build mode is the ghost with which a player picks the spot.
class BuildingEntity : public DamageableEntity,
                       public IBuildingSaveData,
                       public virtual IActivatableEntity,
                       public virtual IHoldActivatableEntity {
public:
    /// Aiming stays this far inside `buildDistance`.
    static constexpr float BUILD_DISTANCE_BUFFER = 0.1f;

    /// 0 or less means the game's conversation distance.
    float activatableDistance = 0.0f;
    bool canBeAttacked = true;
    /// It needs no build area.
    bool canBuildOnAnySurface = false;
    /// In 3D, keeps the surface's normal between two angles above the horizon.
    bool limitSurfaceHitNormalAngle = false;
    float limitSurfaceHitNormalAngleMin = 80.0f;
    float limitSurfaceHitNormalAngleMax = 100.0f;
    /// The older form of `buildingTypes`.
    std::string buildingType;
    /// The build areas that take it.
    std::vector<std::string> buildingTypes;
    float buildDistance = 5.0f;
    bool destroyWhenParentDestroyed = false;
    bool notBeingSelectedOnClick = true;
    int maxHp = 100;
    /// Seconds; 0 or less lasts for good.
    float lifeTime = 0.0f;
    /// How many one character may own; 0 or less means no limit.
    int buildLimit = 0;
    /// Left behind when it is destroyed.
    std::vector<ItemAmount> droppingItems;
    std::vector<BuildingRepairData> repairs;
    /// Seconds from destruction to removal.
    float destroyDelay = 2.0f;
    Engine::InputContentType passwordContentType = Engine::InputContentType::Pin;
    int passwordLength = 6;
    /// Raised on every peer.
    Engine::Event<> onBuildingConstruct;
    Engine::Event<> onBuildingDestroy;

    // What the aim controller has found for a ghost.
    /// Degrees.
    float buildYRotation = 0.0f;
    Engine::Ref<BuildingArea> buildingArea;
    bool hitSurface = false;
    Vector3 hitSurfaceNormal;

    void Describe(Engine::Fields& fields) override;

    // The saved state
    /// For a building of the scene, its object id.
    std::string Id() const override;
    void SetId(std::string_view value) override { _id.SetValue(std::string(value)); }
    std::string ParentId() const override { return _parentId.Value(); }
    void SetParentId(std::string_view value) override;
    int EntityId() const final { return BaseGameEntity::EntityId(); }
    void SetEntityId(int value) final {}
    int CurrentHp() const final { return DamageableEntity::CurrentHp(); }
    void SetCurrentHp(int value) final { DamageableEntity::SetCurrentHp(value); }
    float RemainsLifeTime() const override { return _remainsLifeTime.Value(); }
    void SetRemainsLifeTime(float value) override { _remainsLifeTime.SetValue(value); }
    bool IsLocked() const override { return _isLocked.Value(); }
    void SetIsLocked(bool value) override { _isLocked.SetValue(value); }
    /// A `BuildingPassword` digest, known only on the server.
    std::string LockPassword() const override { return _lockPassword; }
    void SetLockPassword(std::string_view value) override { _lockPassword = value; }
    Vec3 Position() const override { return GetNode().Position(); }
    void SetPosition(const Vec3& value) override { GetNode().SetPosition(value); }
    Vec3 Rotation() const override { return GetNode().EulerAngles(); }
    void SetRotation(const Vec3& value) override { GetNode().SetEulerAngles(value); }
    std::string CreatorId() const override { return _creatorId.Value(); }
    void SetCreatorId(std::string_view value) override { _creatorId.SetValue(std::string(value)); }
    std::string CreatorName() const override { return _creatorName.Value(); }
    void SetCreatorName(std::string_view value) override { _creatorName.SetValue(std::string(value)); }
    std::string ExtraData() const override { return {}; }
    void SetExtraData(std::string_view value) override {}
    bool IsSceneObject() const override;
    void SetIsSceneObject(bool value) override {}

    bool IsCreator(const IPlayerCharacterData* character) const;
    bool IsCreator(std::string_view characterId) const { return _creatorId.Value() == characterId; }
    virtual bool Lockable() const { return false; }
    bool NeedsPassword() const { return Lockable() && IsLocked(); }

    // Life, on the server
    bool IsImmune() const override { return !canBeAttacked || DamageableEntity::IsImmune(); }
    int MaxHp() const override { return maxHp; }
    void ReceivedDamage(const DamageHit& hit, DamageResult result) override;
    /// For a building of the scene that has no saved state.
    virtual void InitSceneObject() { SetCurrentHp(MaxHp()); }
    /// Drops its items and removes it after `destroyDelay`.
    virtual void Destroy();
    void AddChildren(BuildingEntity& child);

    Engine::CallToAll<> CallRpcOnBuildingConstruct{*this, &BuildingEntity::RpcOnBuildingConstruct};

    // Repair
    /// Null without one.
    const BuildingRepairData* MenuRepairData() const;
    bool CanRepairByMenu() const { return MenuRepairData() != nullptr; }
    /// The hit points that a repair would restore, by the menu's row or by the one given.
    std::optional<int> TryGetRepairAmount(const IPlayerCharacterData& player, UITextKeys& gameMessage) const;
    std::optional<int> TryGetRepairAmount(const IPlayerCharacterData& player, const BuildingRepairData& repairData,
                                          UITextKeys& gameMessage) const;
    /// Server: the menu's repair.
    bool Repair(IPlayerCharacterData& player, UITextKeys& gameMessage);

    // Build mode
    /// Turns a fresh, unspawned copy into a ghost that collides with nothing.
    void SetupAsBuildMode(BasePlayerCharacterEntity& builder);
    bool IsBuildMode() const { return _isBuildMode; }
    BasePlayerCharacterEntity* Builder() const { return _builder; }
    bool CanBuild() const;
    bool FitsBuildingType(std::string_view type) const;
    bool IsPositionInBuildDistance(const Vector3& builderPosition, const Vector3& placePosition) const;
    void RegisterMaterial(BuildingMaterial& material);
    /// Notes that something is in the ghost's way in this physics step. The ghost itself is not.
    bool AddTriggeredGameObject(const Engine::Node* object);
    bool AddTriggeredComponent(const Engine::Component* component);
    /// Notes the entity as a whole: one of its hit boxes stands for its owner.
    bool AddTriggeredEntity(const IGameEntity* entity);

    // As a player meets it
    bool NotBeingSelectedOnClick() const override { return notBeingSelectedOnClick; }
    float GetActivatableDistance() const override;
    bool ShouldClearTargetAfterActivated() const override { return false; }
    bool ShouldBeAttackTarget() const override { return false; }
    bool ShouldNotActivateAfterFollowed() const override { return false; }
    bool CanActivate() const override { return false; }
    void OnActivate() override {}
    bool CanHoldActivate() const override { return !IsDead(); }
    void OnHoldActivate() override;

protected:
    void EntityAwake() override;
    void EntityUpdate() override;
    void EntityLateUpdate() override;
    void OnSetup() override;
    void OnNetworkDestroy(Engine::DestroyReason reason) override;
    std::optional<DamageResult> ApplyReceiveDamage(const DamageHit& hit) override;

    /// The playing character's means of acting on buildings, if there is one that has them.
    static PlayerCharacterBuildingComponent* PlayersBuildingActions();
    /// Client: calls `open` with the password that the player types, or at once with none when it is not locked.
    void AskToOpen(std::function<void(const std::string&)> open) const;

private:
    const BuildingRepairData* RepairDataOf(const BaseItem* tool) const;
    /// Gives the hit points restored.
    std::optional<int> RepairBy(IPlayerCharacterData& player, const BuildingRepairData& repairData,
                                UITextKeys& gameMessage);
    void FindParent();
    void UpdateGhost();
    bool IsSurfaceLevelEnough() const;
    void RpcOnBuildingConstruct() { onBuildingConstruct.Raise(); }
    void RpcOnBuildingDestroy() { onBuildingDestroy.Raise(); }

    Engine::CallToAll<> CallRpcOnBuildingDestroy{*this, &BuildingEntity::RpcOnBuildingDestroy};
    Engine::SyncField<std::string> _id{*this};
    Engine::SyncField<std::string> _parentId{*this};
    Engine::SyncField<float> _remainsLifeTime{*this};
    Engine::SyncField<bool> _isLocked{*this};
    Engine::SyncField<std::string> _creatorId{*this};
    Engine::SyncField<std::string> _creatorName{*this};

    std::string _lockPassword;
    std::vector<Engine::Ref<BuildingEntity>> _children;
    std::vector<Engine::Ref<BuildingMaterial>> _materials;
    Engine::Ref<BasePlayerCharacterEntity> _builder;
    /// The scaled time at which something was last in the ghost's way; nothing while the way is clear.
    std::optional<double> _obstructedTime;
    bool _isBuildMode = false;
    bool _isParentFound = false;
    bool _isDemolished = false;
};

} // namespace Fenwyr
