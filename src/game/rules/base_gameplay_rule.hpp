#pragma once

#include "core/combat_types.hpp"
#include "core/min_max.hpp"
#include "engine/assets/asset.hpp"
#include "engine/base/math/math.hpp"
#include "gamedata/shortfall.hpp"
#include "gamedata/stats/amounts.hpp"

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Fenwyr {

namespace Engine {
class NetworkIdentity;
} // namespace Engine

class BaseCharacterEntity;
class BaseGameEntity;
class BasePlayerCharacterEntity;
class DamageableEntity;
class HarvestableEntity;
class ICharacterData;
class IPlayerCharacterData;
class ISocketEnhancerItem;
class ItemDropTable;
class Quest;
class SocialSystemSetting;
struct CharacterItem;
struct CharacterStats;
struct DamageHit;
struct DamageResult;
struct ItemCraft;
struct ItemRefineLevel;
struct ItemRepairPrice;
struct NpcSellItem;

FENWYR_ENUM(DeadPunishmentType, std::uint8_t, Unspecified, PK, Duel);

/// What a player loses by dying, and what the killer gains.
struct DeadPunishment {
    int decreaseGold = 0;
    int decreaseItems = 0;
    int attackerPkPoint = 0;
};

/// What a kill or a quest pays.
struct Reward {
    int exp = 0;
    int gold = 0;
    std::vector<CurrencyAmount> currencies;

    bool NoExp() const { return exp < 1; }
    bool NoGold() const { return gold < 1; }
    bool NoCurrencies() const { return currencies.empty(); }
    bool NoRewards() const { return NoExp() && NoGold() && NoCurrencies(); }
};

/// How an attack lands.
struct HitRoll {
    bool isHit = true;
    bool isCritical = false;
    bool isBlocked = false;
    bool isPiercing = false;
};

/// Every formula of the game. A game swaps them all by authoring another subclass.
///
/// An attacker is null when it is gone or is no character.
class BaseGameplayRule : public Engine::Asset {
public:
    // Timed events and game masters change these while the game runs.
    float GoldRate = 1.0f;
    float ExpRate = 1.0f;
    float DropRate = 1.0f;
    float IncreaseUpgradeChance = 0.0f;
    float IncreaseReadingChance = 0.0f;
    float IncreaseBiologistChance = 0.0f;
    float IncreaseCraftingChance = 0.0f;
    float IncreaseAddSocketChance = 0.0f;
    float IncreaseAddBonusChance = 0.0f;
    float IncreaseMiningChance = 0.0f;
    float IncreaseFishingChance = 0.0f;
    float IncreaseGatheringChance = 0.0f;

    /// What a failed enhancement leaves in the socket.
    BaseItem* brokenStone = nullptr;
    /// The experience bubble of a killed monster.
    Engine::NetworkIdentity* deadBlob = nullptr;
    /// The timed events.
    std::vector<ItemDropTable*> AllEvents;
    /// The most gold, or cash, that anybody may hold.
    int maximumYangLimit = 2000000000;

    void Describe(Engine::Fields& fields) override;

    // Sockets
    /// The gems in an item, wherever they sit.
    virtual std::vector<ISocketEnhancerItem*> GetSocketList(const CharacterItem& characterItem) const = 0;
    /// The bonus stones in an item's bonus positions.
    virtual std::vector<ISocketEnhancerItem*> GetBonusList(const CharacterItem& characterItem) const = 0;
    /// The data id of a bonus whose category the item lacks; 0 when it can take none.
    virtual int AddBonus(const CharacterItem& characterItem) const = 0;
    /// The item's bonuses after one or all are drawn anew, for the caller to write back.
    virtual std::vector<BaseItem*> ChangeBonus(const CharacterItem& characterItem, bool changeOneBonus) const = 0;
    virtual int GetItemMaxSocket(const CharacterItem& characterItem) const;

    // Combat
    virtual HitRoll RandomAttackHitOccurs(const DamageHit& hit, BaseCharacterEntity* attacker,
                                          BaseCharacterEntity& damageReceiver) const = 0;
    virtual float RandomAttackDamage(const DamageHit& hit, BaseCharacterEntity* attacker,
                                     BaseCharacterEntity& damageReceiver, DamageElement* damageElement,
                                     MinMaxFloat damageAmount) const = 0;
    /// The share by which damage rises, or falls when negative.
    virtual float GetDamageReducedByResistance(BaseCharacterEntity* attacker,
                                               BaseCharacterEntity& damageReceiver) const = 0;
    virtual float GetCriticalDamage(BaseCharacterEntity* attacker, BaseCharacterEntity& damageReceiver,
                                    float damage) const = 0;
    virtual float GetPiercingDamage(BaseCharacterEntity* attacker, BaseCharacterEntity& damageReceiver,
                                    float damage) const = 0;
    virtual float GetBlockDamage(BaseCharacterEntity* attacker, BaseCharacterEntity& damageReceiver,
                                 float damage) const = 0;
    virtual int GetTotalDamage(const DamageHit& hit, DamageableEntity& damageReceiver, float totalDamage) const = 0;
    /// Server: leech, status effects and wear.
    virtual void OnCharacterReceivedDamage(const DamageHit& hit, const DamageResult& result,
                                           BaseCharacterEntity* attacker, BaseCharacterEntity& damageReceiver) = 0;
    virtual void OnHarvestableReceivedDamage(const DamageHit& hit, const DamageResult& result,
                                             BaseCharacterEntity* attacker, HarvestableEntity& damageReceiver) = 0;

    // Life and death
    virtual float GetRecoveryHpPerSeconds(const ICharacterData& character) const = 0;
    virtual float GetRecoveryMpPerSeconds(const ICharacterData& character) const = 0;
    /// The seconds between two recoveries.
    virtual float GetRecoveryUpdateDuration() const = 0;
    virtual DeadPunishment GetPlayerDeadPunishment(DeadPunishmentType type, const IPlayerCharacterData& player,
                                                   const BaseCharacterEntity* attacker) const = 0;
    virtual void OnCharacterRespawn(ICharacterData& character, bool full) = 0;
    virtual void ApplyFallDamage(BaseCharacterEntity& character, const Vector3& lastGroundedPosition) = 0;

    // Movement and reach
    virtual float GetOverweightMoveSpeedRate(const BaseGameEntity& gameEntity) const = 0;
    virtual float GetSprintMoveSpeedRate(const BaseGameEntity& gameEntity) const = 0;
    virtual float GetWalkMoveSpeedRate(const BaseGameEntity& gameEntity) const = 0;
    virtual float GetCrouchMoveSpeedRate(const BaseGameEntity& gameEntity) const = 0;
    virtual float GetCrawlMoveSpeedRate(const BaseGameEntity& gameEntity) const = 0;
    virtual float GetSwimMoveSpeedRate(const BaseGameEntity& gameEntity) const = 0;
    virtual bool CanInteractEntity(const BaseCharacterEntity& character, std::uint32_t objectId) const = 0;
    virtual Vector3 GetSummonPosition(const BaseCharacterEntity& character) const = 0;
    virtual Quaternion GetSummonRotation(const BaseCharacterEntity& character) const = 0;

    // Stats
    virtual float GetTotalWeight(const ICharacterData& character, const CharacterStats& stats) const = 0;
    virtual float GetLimitWeight(const ICharacterData& character, const CharacterStats& stats) const = 0;
    virtual int GetTotalSlot(const ICharacterData& character, const CharacterStats& stats) const = 0;
    virtual int GetLimitSlot(const ICharacterData& character, const CharacterStats& stats) const = 0;
    /// The share of its stats that a worn-down piece still gives.
    virtual float GetEquipmentStatsRate(const CharacterItem& characterItem) const = 0;
    virtual float GetBattlePointFromCharacterStats(const CharacterStats& stats) const = 0;

    // Rewards
    /// True when the character gained a level.
    virtual bool RewardExp(ICharacterData& character, int exp, float multiplier, RewardGivenType rewardGivenType,
                           int giverLevel, int sourceLevel, int& rewardedExp) = 0;
    /// Gives what was paid.
    virtual int RewardGold(ICharacterData& character, int gold, float multiplier, RewardGivenType rewardGivenType,
                           int giverLevel, int sourceLevel) = 0;
    virtual void RewardCurrencies(ICharacterData& character, std::span<const CurrencyAmount> currencies,
                                  float multiplier, RewardGivenType rewardGivenType, int giverLevel,
                                  int sourceLevel) = 0;
    virtual Reward MakeMonsterReward(const MonsterCharacter& monster, int level) const;
    virtual Reward MakeQuestReward(const Quest& quest) const;

    // Player killing. The two switches tell the player why they refuse.
    virtual std::string GetTurnPkOnWarningMessage() const = 0;
    virtual bool CanTurnPkOn(BasePlayerCharacterEntity& player) const = 0;
    virtual bool CanTurnPkOff(BasePlayerCharacterEntity& player) const = 0;
    /// What keeps the player from turning PK on, told before the switch is offered; empty when nothing does.
    virtual std::string GetTurnPkOnRefusal(const BasePlayerCharacterEntity& player) const { return {}; }
    /// Nothing keeps the name plate's own colour.
    virtual std::optional<Color> GetEntityNameColor(const BaseGameEntity* entity) const = 0;

    // Prices. A decrease tests nothing: ask the matching question first.
    virtual bool CurrenciesEnoughToBuyItem(const IPlayerCharacterData& character, const NpcSellItem& sellItem,
                                           int amount) const;
    virtual void DecreaseCurrenciesWhenBuyItem(IPlayerCharacterData& character, const NpcSellItem& sellItem,
                                               int amount);
    /// What this base rule's price of that many purchases lacks: the gold, fractions counted as its test counts them,
    /// and each currency. Empty when all is held.
    std::vector<Shortfall> FindShortfallsToBuyItem(const IPlayerCharacterData& character, const NpcSellItem& sellItem,
                                                   int amount) const;
    /// Pays nothing when that would pass the gold limit.
    virtual void IncreaseCurrenciesWhenSellItem(IPlayerCharacterData& character, const BaseItem& item, int amount,
                                                int level);
    virtual int GetSellPrice(const IPlayerCharacterData& character, const BaseItem& item, int level) const;
    virtual bool CurrenciesEnoughToRefineItem(const IPlayerCharacterData& character, const ItemRefineLevel& refineLevel,
                                              float decreaseRate, float increaseGoldRate) const;
    virtual void DecreaseCurrenciesWhenRefineItem(IPlayerCharacterData& character, const ItemRefineLevel& refineLevel,
                                                  float decreaseRate, float goldDecreaseRate);
    virtual int GetRefineItemRequireGold(const IPlayerCharacterData& character, const ItemRefineLevel& refineLevel,
                                         float decreaseRate, float increaseRate) const;
    /// The gold that a refine is tested for and charged: the price without the rate, then times the rate.
    int GetRefineItemGoldToPay(const IPlayerCharacterData& character, const ItemRefineLevel& refineLevel,
                               float decreaseRate, float goldRate) const;
    /// What the price of a refine step lacks, with the gold that `GetRefineItemGoldToPay` gives: the gold and each
    /// currency.
    std::vector<Shortfall> FindShortfallsToRefineItem(const IPlayerCharacterData& character,
                                                      const ItemRefineLevel& refineLevel, int gold) const;
    virtual bool CurrenciesEnoughToRepairItem(const IPlayerCharacterData& character,
                                              const ItemRepairPrice& repairPrice) const;
    virtual void DecreaseCurrenciesWhenRepairItem(IPlayerCharacterData& character, const ItemRepairPrice& repairPrice);
    virtual bool CurrenciesEnoughToCraftItem(const IPlayerCharacterData& character, const ItemCraft& itemCraft) const;
    virtual void DecreaseCurrenciesWhenCraftItem(IPlayerCharacterData& character, const ItemCraft& itemCraft);
    virtual bool CurrenciesEnoughToRemoveEnhancer(const IPlayerCharacterData& character) const;
    virtual void DecreaseCurrenciesWhenRemoveEnhancer(IPlayerCharacterData& character);
    virtual bool CurrenciesEnoughToCreateGuild(const IPlayerCharacterData& character,
                                               const SocialSystemSetting& setting) const;
    virtual void DecreaseCurrenciesWhenCreateGuild(IPlayerCharacterData& character, const SocialSystemSetting& setting);
};

} // namespace Fenwyr
