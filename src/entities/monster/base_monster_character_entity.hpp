#pragma once

#include "entities/character/base_character_entity.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/maps/map_enums.hpp"

namespace Fenwyr {

class BasePlayerCharacterEntity;
class Faction;
class MonsterSpawnArea;
class PartyData;
struct Reward;

/// A character made from a `MonsterCharacter`: spawned by an area, placed in the scene, or summoned. On the server it
/// books who harmed it, and rewards them when it dies. What it does of its own accord is its activity component's.
class BaseMonsterCharacterEntity : public BaseCharacterEntity {
    // Read in every update, so first, beside the character's own of that kind.
    Vector3 _spawnPosition;

public:
    static constexpr float TELEPORT_TO_SUMMONER_DELAY = 5.0f;

    MonsterCharacter* characterDatabase = nullptr;
    bool isOverrideCharacteristic = false;
    MonsterCharacteristic overrideCharacteristic = MonsterCharacteristic::Normal;
    /// With a `warpMap`, the chance that the killer is sent there.
    float teleportChance = 1.0f;
    WarpPortalType warpPortalType = WarpPortalType::Default;
    BaseMapInfo* warpMap = nullptr;
    Vector3 warpPosition;
    bool warpOverrideRotation = false;
    Vector3 warpRotation;
    Faction* faction = nullptr;
    /// Seconds from death to removal, and from there to the respawn.
    float destroyDelay = 2.0f;
    float destroyRespawnDelay = 5.0f;
    bool dontSpawnAfterDead = false;

    void Describe(Engine::Fields& fields) override;

    int DataId() const final;
    void SetDataId(int value) final {}
    int FactionId() const final;
    void SetFactionId(int value) final {}
    int IconDataId() const final { return _iconDataId; }
    void SetIconDataId(int value) final { _iconDataId = value; }
    int FrameDataId() const final { return _frameDataId; }
    void SetFrameDataId(int value) final { _frameDataId = value; }
    int TitleDataId() const final { return _titleDataId; }
    void SetTitleDataId(int value) final { _titleDataId = value; }
    std::string EntityTitle() const override;
    EntityInfo GetInfo() const override;
    const BaseMonsterCharacterEntity* AsMonsterCharacter() const final { return this; }
    /// Whether an info's id names this monster: its object id in decimal, as its info gives it, without making one.
    bool HasInfoId(std::string_view id) const;
    void PrepareRelatesData() override;
    MonsterCharacteristic Characteristic() const;
    /// From its default level up to, but not including, that much more of it.
    int RandomLevel(float spread) const;

    // Origin

    /// Before the spawn: says where it comes from, and so how it is replaced.
    void SetSpawnArea(MonsterSpawnArea& area, BaseMonsterCharacterEntity* spawnTemplate,
                      AssetReference spawnTemplateReference, int level, const Vector3& position);
    MonsterSpawnArea* SpawnArea() const { return _spawnArea; }
    /// Its home.
    Vector3 SpawnPosition() const { return _spawnPosition; }
    /// Server: rebuilds the stats and fills hit points and mana.
    virtual void InitStats();

    BaseCharacterEntity* Summoner() const;
    SummonType GetSummonType() const { return _summonType.Value(); }
    bool IsSummoned() const { return GetSummonType() != SummonType::None; }
    bool IsSummonedAndSummonerExisted() const { return IsSummoned() && Summoner(); }
    /// Asks for what `IsSummonedAndSummonerExisted` reads first.
    void PrefetchSummoning() const { __builtin_prefetch(&_summonType.Value()); }
    /// Server, after the spawn.
    void Summon(BaseCharacterEntity& summoner, SummonType summonType, int level);
    void UnSummon();

    // Fighting

    /// Takes a living target that it may harm.
    void SetAttackTarget(const IDamageableEntity* target);
    /// Whether its kind can be knocked down.
    bool CanFallOver() const;
    /// Turns the idle monsters of its spawn area on the attacker.
    void AttakGroup(const DamageableEntity* attacker);

    using BaseCharacterEntity::GetMoveSpeed;
    float GetMoveSpeed(MovementState movementState, ExtraMovementState extraMovementState) const override;
    ActionChoice GetAttackingData(bool isLeftHand) const override;
    ActionChoice GetUsingSkillData(const BaseSkill* skill, bool isLeftHand) const override;
    float GetAttackDistance(bool isLeftHand) const override;
    float GetAttackFov(bool isLeftHand) const override;
    void ReceivedDamage(const DamageHit& hit, DamageResult result) override;
    void OnBuffHpDecrease(const EntityInfo& causer, int amount) override;
    void SendServerState(std::int64_t writeTimestamp) override;

    /// Server: both remove it after `destroyDelay`.
    virtual void DestroyAndRespawn();
    virtual void DestroyNoRespawn();

protected:
    void EntityAwake() override;
    void EntityUpdate() override;
    void PrefetchOwnUpdate(int stage) const override;
    void OnSetup() override;
    void OnNetworkDestroy(Engine::DestroyReason reason) override;
    void ReceivingDamage(const DamageHit& hit) override;
    void OnKilled(const EntityInfo& lastAttacker) override;

    /// The attacker if it is a player, or the player who summoned it.
    static BasePlayerCharacterEntity* FindLastAttackerPlayer(const EntityInfo& lastAttacker);
    /// Gives nothing; a game may pay guilds here.
    virtual void GivingRewardToGuild(BasePlayerCharacterEntity& player, const Reward& reward, float rewardRate) {}

private:
    /// What one character, with its summons, has dealt since the last death.
    struct ReceivedDamageRecord {
        Engine::Ref<BaseCharacterEntity> attacker;
        float lastReceivedDamageTime = 0;
        int totalReceivedDamage = 0;
    };
    /// What the reward split decides about the drops.
    struct Loot;

    void InstantiateClientObjects();
    void FollowSummoner();
    void RecordRecivingDamage(const EntityInfo& instigator, int damage);

    /// `killerLeavesMap`: the kill carries the killer off this map before he could pick its drops up.
    void RewardKill(BasePlayerCharacterEntity& killer, bool killerLeavesMap);
    Loot GivingRewardToKillers(const Reward& reward);
    /// What a killer gets of its own share when no party shares that kind of reward with it.
    void GivingExpToPlayer(BasePlayerCharacterEntity& player, const Reward& reward, float rewardRate);
    void GivingGoldToPlayer(BasePlayerCharacterEntity& player, const Reward& reward, float rewardRate);
    void GivingRewardToParty(BasePlayerCharacterEntity& player, const PartyData& party, const Reward& reward,
                             float rewardRate, bool makeMostDamage, Loot& loot);
    /// Whether a party member stands near enough to the attacker to share its experience, or its gold and loot.
    static bool ShouldShareExp(const BasePlayerCharacterEntity& attacker, const BasePlayerCharacterEntity& member);
    static bool ShouldShareItem(const BasePlayerCharacterEntity& attacker, const BasePlayerCharacterEntity& member);
    void ShareExp(BasePlayerCharacterEntity& player, std::span<BasePlayerCharacterEntity* const> members, int exp,
                  float totalRate);
    /// By the game's mode; when the kill carries the killer off the map before he could pick drops up, straight to the
    /// looters who can carry them, and what nobody can onto the ground.
    void HandOutDrops(std::vector<CharacterItem> items, std::vector<std::string> looters, bool lootersLeaveMap);
    /// Whether `warpMap` is another map than the one that it stands on.
    bool WarpsOffThisMap() const;
    void WarCharacterAfterDeadMonster(float delay, BasePlayerCharacterEntity& player) const;
    /// False when it was scheduled before.
    bool ScheduleRemoval();
    /// A monster of the scene returns as the same object after the delay.
    void RespawnRoutine(float delay);
    static Quaternion GetRandomRotation();

    void CreateExpBubblesOnClients(std::span<BasePlayerCharacterEntity* const> players);
    void RpcCreateExpBubble(const Vector3& spawnPosition, const std::vector<Engine::ObjectId>& targets);

    Engine::CallToAll<Vector3, std::vector<Engine::ObjectId>> CallRpcCreateExpBubble{
        *this, &BaseMonsterCharacterEntity::RpcCreateExpBubble};
    Engine::SyncField<Engine::ObjectId> _summonerObjectId{*this, Engine::Delivery::ReliableOrdered};
    Engine::SyncField<SummonType> _summonType{*this, Engine::Delivery::ReliableOrdered};

    /// In the order of the first hits.
    std::vector<ReceivedDamageRecord> _receivedDamageRecords;
    Engine::Ref<MonsterSpawnArea> _spawnArea;
    BaseMonsterCharacterEntity* _spawnTemplate = nullptr;
    AssetReference _spawnTemplateReference;
    /// What a spawner may overwrite, as it was authored; a pooled monster gets it back.
    Faction* _authoredFaction = nullptr;
    bool _authoredDontSpawnAfterDead = false;
    int _spawnLevel = 0;
    int _beforeDamageReceivedHp = 0;
    int _iconDataId = 0;
    int _frameDataId = 0;
    int _titleDataId = 0;
    float _lastTeleportToSummonerTime = 0;
    bool _isDestroyed = false;
    bool _hasClientObjects = false;
};

} // namespace Fenwyr
