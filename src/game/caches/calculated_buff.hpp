#pragma once

#include "core/amount_map.hpp"
#include "gamedata/stats/character_stats.hpp"

#include <cstdint>

namespace Fenwyr {

class IEquipmentItem;
struct Buff;
struct StatIncrements;

/// What a buff or a piece of equipment adds at one level.
struct StatIncreases {
    CharacterStats stats;
    CharacterStats statsRate;
    AttributeMap attributes;
    AttributeMap attributesRate;
    ElementMap resistances;
    ElementMap armors;
    ElementMap armorsRate;
    DamageMap damages;
    DamageMap damagesRate;
    StatusEffectMap statusEffectResistances;
};

/// Increases that are worked out once and read at every rebuild of a character's stats.
class CalculatedIncreases {
public:
    int GetLevel() const { return _level; }
    const CharacterStats& GetIncreaseStats() const { return _increases.stats; }
    const CharacterStats& GetIncreaseStatsRate() const { return _increases.statsRate; }
    const AttributeMap& GetIncreaseAttributes() const { return _increases.attributes; }
    const AttributeMap& GetIncreaseAttributesRate() const { return _increases.attributesRate; }
    const ElementMap& GetIncreaseResistances() const { return _increases.resistances; }
    const ElementMap& GetIncreaseArmors() const { return _increases.armors; }
    const ElementMap& GetIncreaseArmorsRate() const { return _increases.armorsRate; }
    const DamageMap& GetIncreaseDamages() const { return _increases.damages; }
    const DamageMap& GetIncreaseDamagesRate() const { return _increases.damagesRate; }
    const StatusEffectMap& GetIncreaseStatusEffectResistances() const { return _increases.statusEffectResistances; }

    /// For the build hooks of `GameExtensionInstance`.
    StatIncreases& Increases() { return _increases; }

protected:
    void ClearIncreases();
    void AddIncreases(const StatIncrements& increments);

    int _level = 0;

private:
    StatIncreases _increases;
};

/// A buff at one level. Without a buff every value is zero.
class CalculatedBuff : public CalculatedIncreases {
public:
    CalculatedBuff() = default;
    CalculatedBuff(const Buff* buff, int level) { Build(buff, level); }

    void Build(const Buff* buff, int level);
    void Clear();

    const Buff* GetBuff() const { return _buff; }
    float GetDuration() const { return _cache.cacheDuration; }
    int GetRecoveryHp() const { return _cache.cacheRecoveryHp; }
    int GetRecoveryMp() const { return _cache.cacheRecoveryMp; }
    const BuffRemovalMap& GetBuffRemovals() const { return _cacheBuffRemovals; }
    const DamageMap& GetDamageOverTimes() const { return _cacheDamageOverTimes; }
    float GetRemoveBuffWhenAttackChance() const { return _cache.cacheRemoveBuffWhenAttackChance; }
    float GetRemoveBuffWhenAttackedChance() const { return _cache.cacheRemoveBuffWhenAttackedChance; }
    float GetRemoveBuffWhenUseSkillChance() const { return _cache.cacheRemoveBuffWhenUseSkillChance; }
    float GetRemoveBuffWhenUseItemChance() const { return _cache.cacheRemoveBuffWhenUseItemChance; }
    float GetRemoveBuffWhenPickupItemChance() const { return _cache.cacheRemoveBuffWhenPickupItemChance; }
    int MaxStack() const { return _cache.cacheMaxStack; }

private:
    /// The values worked out at the level, apart from the maps, which keep their storage from one build to the next.
    struct Cache {
        float cacheDuration = 0.0f;
        int cacheRecoveryHp = 0;
        int cacheRecoveryMp = 0;
        float cacheRemoveBuffWhenAttackChance = 0.0f;
        float cacheRemoveBuffWhenAttackedChance = 0.0f;
        float cacheRemoveBuffWhenUseSkillChance = 0.0f;
        float cacheRemoveBuffWhenUseItemChance = 0.0f;
        float cacheRemoveBuffWhenPickupItemChance = 0.0f;
        int cacheMaxStack = 0;
    };

    const Buff* _buff = nullptr;
    Cache _cache;
    BuffRemovalMap _cacheBuffRemovals;
    DamageMap _cacheDamageOverTimes;
};

/// A piece of equipment at one level. For anything else every value is zero.
class CalculatedItemBuff : public CalculatedIncreases {
public:
    CalculatedItemBuff() = default;
    CalculatedItemBuff(const IEquipmentItem* item, int level, int randomSeed, std::uint8_t version) {
        Build(item, level, randomSeed, version);
    }

    /// Does nothing when all four are as before. The seed and the version matter only to the build hook.
    void Build(const IEquipmentItem* item, int level, int randomSeed, std::uint8_t version);
    void Clear();

    const IEquipmentItem* GetItem() const { return _item; }
    int GetRandomSeed() const { return _randomSeed; }
    const SkillLevelMap& GetIncreaseSkills() const { return _cacheIncreaseSkills; }

private:
    const IEquipmentItem* _item = nullptr;
    int _randomSeed = 0;
    std::uint8_t _version = 0;
    SkillLevelMap _cacheIncreaseSkills;
};

} // namespace Fenwyr
