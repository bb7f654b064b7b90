#pragma once

#include "entities/damage/damageable_entity.hpp"
#include "world/respawning.hpp"

namespace Fenwyr {

class BaseItem;
class BasePlayerCharacterEntity;
class Harvestable;
class IWeaponItem;
struct HarvestEffectiveness;

FENWYR_ENUM(HarvestableCollectType, std::uint8_t, CollectToInventory, DropToGround);

/// A tree, vein or fishing spot. Each hit with a harvesting tool rolls for an item and costs it one hit point.
class HarvestableEntity : public DamageableEntity {
public:
    bool IsTreasure = false;
    /// Each adds the chances of its craft.
    bool IsMining = false;
    bool IsFishing = false;
    /// With a `requiredItem`, the first hit only uncovers it.
    bool IsHiding = false;
    /// Every hit uses one up.
    BaseItem* requiredItem = nullptr;
    int maxHp = 100;
    Harvestable* harvestable = nullptr;
    HarvestableCollectType collectType = HarvestableCollectType::CollectToInventory;
    /// The free ground that it needs around it.
    float colliderDetectionRadius = 2.0f;
    /// Seconds from the last hit to removal, and from there to the respawn.
    float destroyDelay = 2.0f;
    float destroyRespawnDelay = 5.0f;
    /// Raised on every peer.
    Engine::Event<> onHarvestableDestroy;

    void Describe(Engine::Fields& fields) override;
    std::string EntityTitle() const override;
    void PrepareRelatesData() override;
    int MaxHp() const override { return maxHp; }
    bool CanReceiveDamageFrom(const EntityInfo& instigator) const override { return true; }
    void ReceivedDamage(const DamageHit& hit, DamageResult result) override;

    /// Before the spawn: says how it is replaced.
    virtual void SetSpawnArea(Engine::Ref<GameSpawnAreaOf<HarvestableEntity>> area, HarvestableEntity* prefab,
                              const AssetReferenceHarvestableEntity& addressablePrefab, int level,
                              const Vector3& position);
    virtual void InitStats();
    /// Server: removes it after `destroyDelay` and arranges its replacement.
    virtual void DestroyAndRespawn();
    /// Server: it stays where it is, used up.
    virtual void DestroyNoRespawn();

protected:
    void EntityAwake() override;
    void OnSetup() override;
    void OnNetworkDestroy(Engine::DestroyReason reason) override;
    std::optional<DamageResult> ApplyReceiveDamage(const DamageHit& hit) override;
    virtual void RpcOnHarvestableDestroy() { onHarvestableDestroy.Raise(); }

private:
    /// False when the hit only uncovered it, or the player lacks the item.
    bool SpendRequiredItem(BasePlayerCharacterEntity& player);
    void Harvest(BasePlayerCharacterEntity& player, const IWeaponItem& tool, const DamageHit& hit);
    float HarvestChance(const BasePlayerCharacterEntity& player, const DamageHit& hit, float toolRoll) const;
    void GiveYield(BasePlayerCharacterEntity& player, const IWeaponItem& tool,
                   const HarvestEffectiveness& effectiveness);
    void GiveItem(BasePlayerCharacterEntity& player, const CharacterItem& item);
    /// False on a client, and when it was used up before.
    bool MarkUsedUp();

    Engine::CallToAll<> CallRpcOnHarvestableDestroy{*this, &HarvestableEntity::RpcOnHarvestableDestroy};

    SpawnOrigin<HarvestableEntity> _origin;
    Vector3 _spawnPosition;
    bool _authoredIsHiding = false;
    bool _isUsedUp = false;
};

} // namespace Fenwyr
