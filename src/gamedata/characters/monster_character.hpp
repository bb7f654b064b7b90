#pragma once

#include "core/amount_map.hpp"
#include "engine/base/objects/enum.hpp"
#include "gamedata/buffs/buff.hpp"
#include "gamedata/characters/base_character.hpp"
#include "gamedata/combat/damage_info.hpp"
#include "gamedata/items/drops/item_drop.hpp"
#include "gamedata/items/drops/item_drop_manager.hpp"
#include "gamedata/stats/amounts.hpp"
#include "gamedata/stats/incremental.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

class BaseMonsterCharacterEntity;
class ItemDropTable;
class ItemRandomByWeightTable;

FENWYR_ENUM(MonsterType, std::uint8_t, Normal, Dravok, Boss);
FENWYR_ENUM(MonsterCharacteristic, std::uint8_t, Normal, Aggressive, Assist, NoHarm);

/// A kind of monster: its behaviour, attack, skills and rewards.
class MonsterCharacter : public BaseCharacter {
public:
    /// Marks of summon skills fired and HP percentages passed, shared by all monsters of the kind.
    std::vector<int> monsterSpawn;
    bool canLevelUp = true;
    /// The killer's drop rate is not lowered by the level difference.
    bool disableDropLevel = false;
    bool cannotReceiveDamage = false;
    bool onlyUseSkill = false;
    bool doNotTurn = false;
    bool disableStun = false;
    int evulationScore = 0;
    /// A reward value for authors.
    int dragonCoin = 0;
    /// Draws nearby monsters into the fight when attacked.
    bool aggroMonster = false;
    /// A reward value for authors.
    int guildScore = 0;
    MonsterType monsterType = MonsterType::Normal;
    int defaultLevel = 1;
    MonsterCharacteristic characteristic = MonsterCharacteristic::Normal;
    /// Kinds with the same ally id are allies.
    std::uint16_t allyId = 0;
    float wanderMoveSpeed = 1.0f;
    float visualRange = 5.0f;
    float summonedVisualRange = 10.0f;
    std::vector<MonsterSkill> skills;
    Buff summonerBuff;
    DamageInfo damageInfo;
    DamageIncremental damageAmount;
    float moveSpeedRateWhileAttacking = 0.0f;
    IncrementalMinMaxInt randomExp;
    IncrementalMinMaxInt randomGold;
    std::vector<CurrencyRandomAmount> randomCurrencies;
    ItemDropManager itemDropManager;

    /// Older fields; `Validate` moves them into the ones above.
    std::vector<ItemDrop> randomItems;
    std::vector<ItemDropTable*> itemDropTables;
    std::vector<ItemRandomByWeightTable*> itemRandomByWeightTables;
    std::uint8_t maxDropItems = 5;
    int randomExpMin = 0;
    int randomExpMax = 0;
    int randomGoldMin = 0;
    int randomGoldMax = 0;
    ItemDropTable* itemDropTable = nullptr;

    void Describe(Engine::Fields& fields) override;
    bool Validate() override;
    void PrepareRelatesData() override;
    const SkillLevelMap& CacheSkillLevels() const override;

    virtual int RandomExp(int level) const;
    virtual int RandomGold(int level) const;
    virtual void RandomItems(const OnDropItemDelegate& onRandomItem, float rate = 1.0f);
    virtual std::vector<CurrencyAmount> RandomCurrencies() const;
    /// The skill that the monster uses next, if any.
    virtual std::optional<SkillLevel> RandomSkill(BaseMonsterCharacterEntity& entity);
    /// The choice of `RandomSkill` for a monster that may use skills and has that share of its HP.
    std::optional<SkillLevel> ChooseSkill(float hpRate);
    /// True, and marked, when HP has moved far enough since the last mark for another summon.
    bool CheckHpRate(int hpPercentage);
    void ClearMonsterSpawns() { monsterSpawn.clear(); }

private:
    bool TrySkill(const MonsterSkill& entry, float hpRate);
    bool MigrateDrops();
    bool LowerStepsForDefaultLevel();

    mutable std::optional<std::vector<CurrencyRandomAmount>> _cacheRandomCurrencies;
    mutable std::optional<SkillLevelMap> _cacheSkillLevels;
    std::vector<MonsterSkill> _skillOrder;
};

} // namespace Fenwyr
