#pragma once

#include "game/rules/base_gameplay_rule.hpp"

#include <array>

namespace Fenwyr {

/// One tier of player killers.
struct PkData {
    int minPkPoint = 0;
    Color nameColor;
    float expDecreasePercentMin = 0.0f;
    float expDecreasePercentMax = 0.0f;
    /// What is lost on being killed by a player. The upper ends are drawn only when they equal the lower.
    int goldDecreaseMin = 0;
    int goldDecreaseMax = 0;
    int itemDecreaseMin = 0;
    int itemDecreaseMax = 0;
    /// Taken off the rates of kill rewards.
    float goldReductionRate = 0.0f;
    float expReductionRate = 0.0f;

    void Describe(Engine::Fields& fields);
};

/// What one hit costs the attacker's weapons and the receiver's shield and armour.
struct DurabilityLoss {
    float weapon = 0.0f;
    float shield = 0.0f;
    float armor = 0.0f;
};

/// The rule of a game that authors none.
class DefaultGameplayRule : public BaseGameplayRule {
public:
    static constexpr std::size_t kScoredStatCount = 20;

    float increaseStatPointEachLevel = 5.0f;
    float increaseSkillPointEachLevel = 1.0f;
    /// The level before this one is the first to give no points; 0 means no limit.
    int increaseStatPointsUntilReachedLevel = 0;
    int increaseSkillPointsUntilReachedLevel = 0;
    float expLostPercentageWhenDeath = 15.0f;
    bool recoverHpWhenLevelUp = false;
    bool recoverMpWhenLevelUp = false;

    float moveSpeedRateWhileOverweight = 0.05f;
    float moveSpeedRateWhileSprinting = 1.5f;
    float moveSpeedRateWhileWalking = 0.5f;
    float moveSpeedRateWhileCrouching = 0.35f;
    float moveSpeedRateWhileCrawling = 0.15f;
    float moveSpeedRateWhileSwimming = 0.5f;

    /// As shares of the maximum.
    float hpRecoveryRatePerSeconds = 0.05f;
    float mpRecoveryRatePerSeconds = 0.05f;

    /// Authored as `normalDecreaseWeaponDurability` and so on.
    DurabilityLoss normalLoss{0.5f, 0.5f, 0.1f};
    DurabilityLoss blockedLoss{0.5f, 0.75f, 0.15f};
    DurabilityLoss criticalLoss{0.75f, 0.5f, 0.15f};
    DurabilityLoss missLoss;
    bool alwaysHitWhenCriticalOccurs = true;

    /// A fall costs nothing up to the first height, and all hit points at the second.
    float fallDamageMinDistance = 5.0f;
    float fallDamageMaxDistance = 20.0f;

    /// The weight of each stat that counts, 1 unless authored as `hpBattlePointScore` and so on.
    std::array<float, kScoredStatCount> battlePointScores;

    /// The items lost on being killed by anything but a player.
    int itemDecreaseOnDeadMin = 0;
    int itemDecreaseOnDeadMax = 0;

    /// A monster's name is coloured when the levels differ by more than this.
    int monsterTitleColorChangeLevel = 5;
    Color monsterHighLevelTitleColor{1.0f, 0.0f, 0.0f, 1.0f};
    Color monsterLowLevelTitleColor{0.0f, 1.0f, 1.0f, 1.0f};

    int minLevelToTurnPkOn = 10;
    int pkPointEachKills = 10;
    int hoursBeforeTurnPkOff = 48;
    /// In any order.
    std::vector<PkData> pkDatas;

    DefaultGameplayRule() { battlePointScores.fill(1.0f); }

    void Describe(Engine::Fields& fields) override;

    std::vector<ISocketEnhancerItem*> GetSocketList(const CharacterItem& characterItem) const override;
    std::vector<ISocketEnhancerItem*> GetBonusList(const CharacterItem& characterItem) const override;
    int AddBonus(const CharacterItem& characterItem) const override;
    std::vector<BaseItem*> ChangeBonus(const CharacterItem& characterItem, bool changeOneBonus) const override;

    HitRoll RandomAttackHitOccurs(const DamageHit& hit, BaseCharacterEntity* attacker,
                                  BaseCharacterEntity& damageReceiver) const override;
    float RandomAttackDamage(const DamageHit& hit, BaseCharacterEntity* attacker, BaseCharacterEntity& damageReceiver,
                             DamageElement* damageElement, MinMaxFloat damageAmount) const override;
    float GetDamageReducedByResistance(BaseCharacterEntity* attacker,
                                       BaseCharacterEntity& damageReceiver) const override;
    float GetCriticalDamage(BaseCharacterEntity* attacker, BaseCharacterEntity& damageReceiver,
                            float damage) const override;
    float GetPiercingDamage(BaseCharacterEntity* attacker, BaseCharacterEntity& damageReceiver,
                            float damage) const override;
    float GetBlockDamage(BaseCharacterEntity* attacker, BaseCharacterEntity& damageReceiver,
                         float damage) const override;
    int GetTotalDamage(const DamageHit& hit, DamageableEntity& damageReceiver, float totalDamage) const override;
    void OnCharacterReceivedDamage(const DamageHit& hit, const DamageResult& result, BaseCharacterEntity* attacker,
                                   BaseCharacterEntity& damageReceiver) override;
    void OnHarvestableReceivedDamage(const DamageHit& hit, const DamageResult& result, BaseCharacterEntity* attacker,
                                     HarvestableEntity& damageReceiver) override;

    float GetRecoveryHpPerSeconds(const ICharacterData& character) const override;
    float GetRecoveryMpPerSeconds(const ICharacterData& character) const override;
    float GetRecoveryUpdateDuration() const override;
    DeadPunishment GetPlayerDeadPunishment(DeadPunishmentType type, const IPlayerCharacterData& player,
                                           const BaseCharacterEntity* attacker) const override;
    void OnCharacterRespawn(ICharacterData& character, bool full) override;
    void ApplyFallDamage(BaseCharacterEntity& character, const Vector3& lastGroundedPosition) override;

    float GetOverweightMoveSpeedRate(const BaseGameEntity& gameEntity) const override;
    float GetSprintMoveSpeedRate(const BaseGameEntity& gameEntity) const override;
    float GetWalkMoveSpeedRate(const BaseGameEntity& gameEntity) const override;
    float GetCrouchMoveSpeedRate(const BaseGameEntity& gameEntity) const override;
    float GetCrawlMoveSpeedRate(const BaseGameEntity& gameEntity) const override;
    float GetSwimMoveSpeedRate(const BaseGameEntity& gameEntity) const override;
    bool CanInteractEntity(const BaseCharacterEntity& character, std::uint32_t objectId) const override;
    Vector3 GetSummonPosition(const BaseCharacterEntity& character) const override;
    Quaternion GetSummonRotation(const BaseCharacterEntity& character) const override;

    float GetTotalWeight(const ICharacterData& character, const CharacterStats& stats) const override;
    float GetLimitWeight(const ICharacterData& character, const CharacterStats& stats) const override;
    int GetTotalSlot(const ICharacterData& character, const CharacterStats& stats) const override;
    int GetLimitSlot(const ICharacterData& character, const CharacterStats& stats) const override;
    float GetEquipmentStatsRate(const CharacterItem& characterItem) const override;
    float GetBattlePointFromCharacterStats(const CharacterStats& stats) const override;

    bool RewardExp(ICharacterData& character, int exp, float multiplier, RewardGivenType rewardGivenType,
                   int giverLevel, int sourceLevel, int& rewardedExp) override;
    int RewardGold(ICharacterData& character, int gold, float multiplier, RewardGivenType rewardGivenType,
                   int giverLevel, int sourceLevel) override;
    void RewardCurrencies(ICharacterData& character, std::span<const CurrencyAmount> currencies, float multiplier,
                          RewardGivenType rewardGivenType, int giverLevel, int sourceLevel) override;

    std::string GetTurnPkOnWarningMessage() const override;
    bool CanTurnPkOn(BasePlayerCharacterEntity& player) const override;
    bool CanTurnPkOff(BasePlayerCharacterEntity& player) const override;
    std::string GetTurnPkOnRefusal(const BasePlayerCharacterEntity& player) const override;
    std::optional<Color> GetEntityNameColor(const BaseGameEntity* entity) const override;

    virtual float GetHitChance(const ICharacterData& attacker, const ICharacterData& damageReceiver) const;
    virtual float GetCriticalChance(const ICharacterData& attacker, const ICharacterData& damageReceiver) const;
    virtual float GetBlockChance(const ICharacterData& attacker, const ICharacterData& damageReceiver) const;

    const DurabilityLoss& GetDecreaseDurabilityAmount(CombatAmountType combatAmountType) const;
    /// The highest tier that the player's points reach, or null.
    const PkData* TryGetPkData(const IPlayerCharacterData& player) const;

private:
    void GivePointsForLevel(IPlayerCharacterData& player) const;
};

/// The default rule under its other name.
class SimpleGameplayRule : public DefaultGameplayRule {};

} // namespace Fenwyr
