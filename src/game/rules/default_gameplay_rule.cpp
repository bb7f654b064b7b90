/*
 * Ties the rule's tunable values to their authored names and answers the simpler questions of play
 * from them: recovery, move speed, carried weight and slots, the worth of worn equipment and the
 * battle score. Describe connects the fields with their keys, and the getters then read those
 * fields, so a new tunable needs both a member and a line in Describe. Maxima and recovery stats
 * come from the character's caches, while the weight, slot and score methods use the stats their
 * caller passes in. One table of scored stats serves both Describe and the battle score, so the
 * order of its rows matters to both.
 */
#include "game/rules/default_gameplay_rule.hpp"

#include "engine/base/objects/fields.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_access.hpp"
#include "records/character/i_character_data.hpp"
#include "records/extensions/inventory_extensions.hpp"

namespace Fenwyr {
namespace {

// Pairs the authored name of a weight with the stat it multiplies. The stat is a pointer to
// member, so one loop can read each of them from whichever CharacterStats it is given.
struct ScoredStat {
    const char* weightName;
    float CharacterStats::* stat;
};

// The position of a row is also the position of its weight in battlePointScores. The names are
// keys of authored data, so they have to match that data letter for letter,
// `avarageDamageBattlePointScore` included.
constexpr ScoredStat kScoredStats[] = {
    {"hpBattlePointScore", &CharacterStats::hp},
    {"hpRecoveryBattlePointScore", &CharacterStats::hpRecovery},
    {"hpLeechRateBattlePointScore", &CharacterStats::hpLeechRate},
    {"mpBattlePointScore", &CharacterStats::mp},
    {"mpRecoveryBattlePointScore", &CharacterStats::mpRecovery},
    {"mpLeechRateBattlePointScore", &CharacterStats::mpLeechRate},
    {"criRateBattlePointScore", &CharacterStats::criRate},
    {"blockRateBattlePointScore", &CharacterStats::blockRate},
    {"moveSpeedBattlePointScore", &CharacterStats::moveSpeed},
    {"atkSpeedBattlePointScore", &CharacterStats::atkSpeed},
    {"piercingRateBattlePointScore", &CharacterStats::piercingRate},
    {"reflectRateBattlePointScore", &CharacterStats::reflectDamageRate},
    {"avarageDamageBattlePointScore", &CharacterStats::avarageDamage},
    {"skillDamageBattlePointScore", &CharacterStats::skillDamage},
    {"castingSpeedBattlePointScore", &CharacterStats::castingSpeed},
    {"physicalDamageReductionBattlePointScore", &CharacterStats::physicalDamageReduction},
    {"skillDamageReductionBattlePointScore", &CharacterStats::skillDamageReduction},
    {"evadingArrowBattlePointScore", &CharacterStats::evadingArrowRate},
    {"fallResistanceBattlePointScore", &CharacterStats::fallResistance},
    {"increaseDamageRateBattlePointScore", &CharacterStats::increaseDamageRate},
};
// Both loops over the table run to kScoredStatCount, which is also the size of battlePointScores.
// A row added or removed without changing the constant stops the build here, before a loop could
// read past the end or leave a stat out.
static_assert(std::size(kScoredStats) == DefaultGameplayRule::kScoredStatCount);

/// The share of its stats that equipment gives while more than a share of its durability is left.
struct WearStep {
    // Exclusive: a share of exactly this value falls through to the next step.
    float durabilityAbove;
    float statsRate;
};

// Must run from the highest threshold down, because the search stops at the first step that is
// passed. With the 0.05 step in front, even an undamaged item would give only a quarter of its
// stats.
constexpr WearStep kWearSteps[] = {{0.5f, 1.0f}, {0.3f, 0.75f}, {0.15f, 0.5f}, {0.05f, 0.25f}};

} // namespace

void PkData::Describe(Engine::Fields& fields) {
    fields.Add("minPkPoint", minPkPoint);
    fields.Add("nameColor", nameColor);
    fields.Add("expDecreasePercentMin", expDecreasePercentMin, Engine::Effect::None);
    fields.Add("expDecreasePercentMax", expDecreasePercentMax, Engine::Effect::None);
    fields.Add("goldDecreaseMin", goldDecreaseMin);
    fields.Add("goldDecreaseMax", goldDecreaseMax);
    fields.Add("itemDecreaseMin", itemDecreaseMin);
    fields.Add("itemDecreaseMax", itemDecreaseMax);
    fields.Add("goldReductionRate", goldReductionRate);
    fields.Add("expReductionRate", expReductionRate);
}

void DefaultGameplayRule::Describe(Engine::Fields& fields) {
    // Without this call the fields that the base rule describes would be missing from this one.
    BaseGameplayRule::Describe(fields);
    fields.Add("increaseStatPointEachLevel", increaseStatPointEachLevel);
    fields.Add("increaseSkillPointEachLevel", increaseSkillPointEachLevel);
    fields.Add("increaseStatPointsUntilReachedLevel", increaseStatPointsUntilReachedLevel);
    fields.Add("increaseSkillPointsUntilReachedLevel", increaseSkillPointsUntilReachedLevel);
    fields.Add("expLostPercentageWhenDeath", expLostPercentageWhenDeath, Engine::Effect::None);
    fields.Add("moveSpeedRateWhileOverweight", moveSpeedRateWhileOverweight);
    fields.Add("moveSpeedRateWhileSprinting", moveSpeedRateWhileSprinting);
    fields.Add("moveSpeedRateWhileWalking", moveSpeedRateWhileWalking);
    fields.Add("moveSpeedRateWhileCrouching", moveSpeedRateWhileCrouching);
    fields.Add("moveSpeedRateWhileCrawling", moveSpeedRateWhileCrawling);
    fields.Add("moveSpeedRateWhileSwimming", moveSpeedRateWhileSwimming);
    fields.Add("hpRecoveryRatePerSeconds", hpRecoveryRatePerSeconds);
    fields.Add("mpRecoveryRatePerSeconds", mpRecoveryRatePerSeconds);
    // The three amounts of each DurabilityLoss are authored as flat keys, not as a nested object,
    // so the key alone decides where a value goes: `blockedDecreaseArmorDurability`, for one,
    // lands in blockedLoss.armor.
    fields.Add("normalDecreaseWeaponDurability", normalLoss.weapon);
    fields.Add("normalDecreaseShieldDurability", normalLoss.shield);
    fields.Add("normalDecreaseArmorDurability", normalLoss.armor);
    fields.Add("blockedDecreaseWeaponDurability", blockedLoss.weapon);
    fields.Add("blockedDecreaseShieldDurability", blockedLoss.shield);
    fields.Add("blockedDecreaseArmorDurability", blockedLoss.armor);
    fields.Add("criticalDecreaseWeaponDurability", criticalLoss.weapon);
    fields.Add("criticalDecreaseShieldDurability", criticalLoss.shield);
    fields.Add("criticalDecreaseArmorDurability", criticalLoss.armor);
    // These three start at zero, so a miss wears nothing unless the game authors a loss for it.
    fields.Add("missDecreaseWeaponDurability", missLoss.weapon);
    fields.Add("missDecreaseShieldDurability", missLoss.shield);
    fields.Add("missDecreaseArmorDurability", missLoss.armor);
    fields.Add("alwaysHitWhenCriticalOccurs", alwaysHitWhenCriticalOccurs);
    fields.Add("fallDamageMinDistance", fallDamageMinDistance);
    fields.Add("fallDamageMaxDistance", fallDamageMaxDistance);
    fields.Add("recoverHpWhenLevelUp", recoverHpWhenLevelUp);
    fields.Add("recoverMpWhenLevelUp", recoverMpWhenLevelUp);
    // Name and weight are taken by the same index, so `hpBattlePointScore` fills
    // battlePointScores[0], which the battle score later multiplies with hp.
    for (std::size_t index = 0; index < kScoredStatCount; ++index) {
        fields.Add(kScoredStats[index].weightName, battlePointScores[index]);
    }
    fields.Add("itemDecreaseOnDeadMin", itemDecreaseOnDeadMin);
    fields.Add("itemDecreaseOnDeadMax", itemDecreaseOnDeadMax);
    fields.Add("monsterTitleColorChangeLevel", monsterTitleColorChangeLevel);
    fields.Add("monsterHighLevelTitleColor", monsterHighLevelTitleColor);
    fields.Add("monsterLowLevelTitleColor", monsterLowLevelTitleColor);
    fields.Add("minLevelToTurnPkOn", minLevelToTurnPkOn);
    fields.Add("pkPointEachKills", pkPointEachKills);
    fields.Add("hoursBeforeTurnPkOff", hoursBeforeTurnPkOff);
    fields.Add("pkDatas", pkDatas);
}

// A share of the maximum plus a flat amount. With the default rate of 0.05, a maximum of 200 and
// an hpRecovery of 3, this gives 0.05 * 200 + 3 = 13.
float DefaultGameplayRule::GetRecoveryHpPerSeconds(const ICharacterData& character) const {
    const CharacterDataCache& cache = GetCaches(character);
    return hpRecoveryRatePerSeconds * static_cast<float>(cache.MaxHp()) + cache.Stats.hpRecovery;
}

// The same sum as for hit points; a character whose maximum is 0 still gets the flat mpRecovery.
float DefaultGameplayRule::GetRecoveryMpPerSeconds(const ICharacterData& character) const {
    const CharacterDataCache& cache = GetCaches(character);
    return mpRecoveryRatePerSeconds * static_cast<float>(cache.MaxMp()) + cache.Stats.mpRecovery;
}

// Fixed in code and not among the described fields, so authored data can't change it.
float DefaultGameplayRule::GetRecoveryUpdateDuration() const {
    return 1.0f;
}

// Both values are overwritten whatever they were before: with `full` by the cached maxima,
// otherwise by 1 each, so a character never comes back with 0 hit points.
void DefaultGameplayRule::OnCharacterRespawn(ICharacterData& character, bool full) {
    character.SetCurrentHp(full ? GetCaches(character).MaxHp() : 1);
    character.SetCurrentMp(full ? GetCaches(character).MaxMp() : 1);
}

// Like the five getters after it, this gives the same rate for every entity. A derived rule that
// wants the rate to depend on gameEntity can override it.
float DefaultGameplayRule::GetOverweightMoveSpeedRate(const BaseGameEntity& gameEntity) const {
    return moveSpeedRateWhileOverweight;
}

float DefaultGameplayRule::GetSprintMoveSpeedRate(const BaseGameEntity& gameEntity) const {
    return moveSpeedRateWhileSprinting;
}

float DefaultGameplayRule::GetWalkMoveSpeedRate(const BaseGameEntity& gameEntity) const {
    return moveSpeedRateWhileWalking;
}

float DefaultGameplayRule::GetCrouchMoveSpeedRate(const BaseGameEntity& gameEntity) const {
    return moveSpeedRateWhileCrouching;
}

float DefaultGameplayRule::GetCrawlMoveSpeedRate(const BaseGameEntity& gameEntity) const {
    return moveSpeedRateWhileCrawling;
}

float DefaultGameplayRule::GetSwimMoveSpeedRate(const BaseGameEntity& gameEntity) const {
    return moveSpeedRateWhileSwimming;
}

// The hands are kept apart from EquipItems, so they are added on their own, each as a span of one
// item. Worn items of 12, carried items of 30 and hands of 4 and 2 make 48.
float DefaultGameplayRule::GetTotalWeight(const ICharacterData& character, const CharacterStats& stats) const {
    // Held in a local because the spans made below point into it.
    const EquipWeapons weapons = character.GetEquipWeapons();
    float weight = GetTotalItemWeight(character.EquipItems()) + GetTotalItemWeight(character.NonEquipItems());
    weight += GetTotalItemWeight({&weapons.rightHand, 1});
    return weight + GetTotalItemWeight({&weapons.leftHand, 1});
}

float DefaultGameplayRule::GetLimitWeight(const ICharacterData& character, const CharacterStats& stats) const {
    return stats.weightLimit;
}

// Counts the carried items only. What is worn or held takes no slot, although it does count
// towards the weight.
int DefaultGameplayRule::GetTotalSlot(const ICharacterData& character, const CharacterStats& stats) const {
    return GetTotalItemSlot(character.NonEquipItems());
}

// The stat is a bonus on top of the game-wide setting: a base of 30 and a slotLimit of 5 allow 35
// slots.
int DefaultGameplayRule::GetLimitSlot(const ICharacterData& character, const CharacterStats& stats) const {
    return Math::ToInt(stats.slotLimit + static_cast<float>(GameAccess::Settings().baseSlotLimit));
}

float DefaultGameplayRule::GetEquipmentStatsRate(const CharacterItem& characterItem) const {
    const float maxDurability = characterItem.GetMaxDurability();
    // An item without a maximum can't wear out, so it gives its full stats. Leaving here also
    // keeps the division below from dividing by zero.
    if (maxDurability <= 0.0f) {
        return 1.0f;
    }
    // With 40 of 100 left, the share 0.4 fails the 0.5 step and passes the 0.3 step, so the item
    // gives 0.75 of its stats. Exactly 50 of 100 gives 0.75 as well.
    for (const WearStep& step : kWearSteps) {
        if (characterItem.durability / maxDurability > step.durabilityAbove) {
            return step.statsRate;
        }
    }
    // Reached when no step is passed, so an item with 5 of 100 left already gives nothing, before
    // it is fully broken.
    return 0.0f;
}

float DefaultGameplayRule::GetBattlePointFromCharacterStats(const CharacterStats& stats) const {
    float points = 0.0f;
    for (std::size_t index = 0; index < kScoredStatCount; ++index) {
        points += stats.*kScoredStats[index].stat * battlePointScores[index];
    }
    return points;
}

} // namespace Fenwyr
