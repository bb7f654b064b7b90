#pragma once

#include "core/amount_map.hpp"
#include "core/assets/asset_references.hpp"
#include "engine/base/objects/enum.hpp"
#include "gamedata/buffs/buff_removal.hpp"
#include "gamedata/stats/amounts.hpp"
#include "gamedata/stats/character_stats.hpp"
#include "gamedata/stats/incremental.hpp"
#include "gamedata/stats/increments.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

class BaseCharacterEntity;
class GameEffect;
struct EntityInfo;

/// A preset that replaces a buff's own "disallow" flags.
FENWYR_ENUM(AilmentPresets, std::uint8_t, None, Stun, Mute, Freeze);

/// A timed effect on a character, as a skill, potion, guild skill or status effect describes it.
struct Buff : StatIncrements, StatusEffectTriggers {
    /// A party leader shares the buff with the other members.
    bool applyForParty = false;
    /// The buff ends at a server time rather than after time played.
    bool useRealTime = false;
    bool unlimitedTime = false;
    /// Each entry raises the buff's level by the caster's points divided by its amount.
    std::vector<AttributeAmount> strengthenedByAttributes;
    std::string tag;
    /// Buffs with these tags cannot be applied while this one is active.
    std::vector<std::string> restrictTags;
    bool enableApplyChance = false;
    /// By the receiver's level.
    IncrementalFloat applyChance;
    /// In seconds.
    IncrementalFloat duration;
    IncrementalInt recoveryHp;
    IncrementalInt recoveryMp;
    std::vector<BuffRemoval> buffRemovals;
    std::vector<DamageIncremental> damageOverTimes;
    AilmentPresets ailment = AilmentPresets::None;
    bool disallowMove = false;
    bool disallowSprint = false;
    bool disallowWalk = false;
    bool disallowJump = false;
    bool disallowDash = false;
    bool disallowCrouch = false;
    bool disallowCrawl = false;
    bool disallowAttack = false;
    bool disallowUseSkill = false;
    bool disallowUseItem = false;
    bool freezeAnimation = false;
    IncrementalFloat removeBuffWhenAttackChance;
    IncrementalFloat removeBuffWhenAttackedChance;
    IncrementalFloat removeBuffWhenUseSkillChance;
    IncrementalFloat removeBuffWhenUseItemChance;
    IncrementalFloat removeBuffWhenPickupItemChance;
    bool isHide = false;
    bool isRevealsHide = false;
    bool isBlind = false;
    bool cameraShake = false;
    bool premium = false;
    bool disableExp = false;
    bool doNotLostExp = false;
    bool autoPickupItem = false;
    bool autoPickupYang = false;
    bool autoFarm = false;
    bool braveryCape = false;
    bool doNotReceiveDamage = false;
    /// Also makes the buff's own `recoveryHp` count as 0.
    bool stopHPRecovery = false;
    bool isFallOver = false;
    bool muteFootstepSound = false;
    bool doNotRemoveOnDead = false;
    /// Applying the buff again extends the running one.
    bool isExtendDuration = false;
    IncrementalInt maxStack;
    std::vector<GameEffect*> effects;
    std::vector<AssetReferenceGameEffect> addressableEffects;

    float GetDuration(int level) const { return duration.GetAmount(level); }
    int GetRecoveryHp(int level) const { return stopHPRecovery ? 0 : recoveryHp.GetAmount(level); }
    int GetRecoveryMp(int level) const { return recoveryMp.GetAmount(level); }
    CharacterStats GetIncreaseStats(int level) const { return increaseStats.GetCharacterStats(level); }
    CharacterStats GetIncreaseStatsRate(int level) const { return increaseStatsRate.GetCharacterStats(level); }
    float GetRemoveBuffWhenAttackChance(int level) const { return removeBuffWhenAttackChance.GetAmount(level); }
    float GetRemoveBuffWhenAttackedChance(int level) const { return removeBuffWhenAttackedChance.GetAmount(level); }
    float GetRemoveBuffWhenUseSkillChance(int level) const { return removeBuffWhenUseSkillChance.GetAmount(level); }
    float GetRemoveBuffWhenUseItemChance(int level) const { return removeBuffWhenUseItemChance.GetAmount(level); }
    float GetRemoveBuffWhenPickupItemChance(int level) const { return removeBuffWhenPickupItemChance.GetAmount(level); }
    int GetMaxStack(int level) const { return maxStack.GetAmount(level); }

    /// Each returns `result` with the buff's amounts at the level added.
    AttributeMap GetIncreaseAttributes(int level, AttributeMap result = {}) const;
    AttributeMap GetIncreaseAttributesRate(int level, AttributeMap result = {}) const;
    ElementMap GetIncreaseResistances(int level, ElementMap result = {}) const;
    ElementMap GetIncreaseArmors(int level, ElementMap result = {}) const;
    ElementMap GetIncreaseArmorsRate(int level, ElementMap result = {}) const;
    DamageMap GetIncreaseDamages(int level, DamageMap result = {}) const;
    DamageMap GetIncreaseDamagesRate(int level, DamageMap result = {}) const;
    StatusEffectMap GetIncreaseStatusEffectResistances(int level, StatusEffectMap result = {}) const;
    BuffRemovalMap GetBuffRemovals(int level, BuffRemovalMap result = {}) const;
    DamageMap GetDamageOverTimes(int level, DamageMap result = {}) const;

    void ApplySelfStatusEffectsWhenAttacking(int level, const EntityInfo& applier, BaseCharacterEntity* target) const;
    void ApplyEnemyStatusEffectsWhenAttacking(int level, const EntityInfo& applier, BaseCharacterEntity* target) const;
    void ApplySelfStatusEffectsWhenAttacked(int level, const EntityInfo& applier, BaseCharacterEntity* target) const;
    void ApplyEnemyStatusEffectsWhenAttacked(int level, const EntityInfo& applier, BaseCharacterEntity* target) const;

    void PrepareRelatesData() const;
    void Describe(Engine::Fields& fields);
    /// The bonuses and the passed-on effects came last.
    void DescribeFormerOrder(Engine::Fields& fields);

private:
    /// From `applyForParty` to `applyChance`.
    void DescribeApplying(Engine::Fields& fields);
    /// From `duration` to `muteFootstepSound`.
    void DescribeEffects(Engine::Fields& fields);
    /// From `doNotRemoveOnDead` to `addressableEffects`.
    void DescribeStacking(Engine::Fields& fields);
};

} // namespace Fenwyr
