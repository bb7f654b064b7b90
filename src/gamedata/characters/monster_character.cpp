/*
 * Defines how a kind of monster is brought up to date, rewarded and made to choose skills.
 * Validate moves older fields into their replacements and then adjusts the per-level steps, and it
 * reports whether anything changed. Skill levels and currencies are cached on first use.
 * ChooseSkill walks a shuffled copy of the skills and asks TrySkill about each, which for summons
 * depends on the marks in monsterSpawn. The marks and the order belong to the kind, so all its
 * monsters share them.
 */
#include "gamedata/characters/monster_character.hpp"

#include "core/amount_map.hpp"
#include "core/generic_utils.hpp"
#include "core/min_max.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/objects/fields.hpp"
#include "gamedata/characters/base_character.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/items/drops/item_drop.hpp"
#include "gamedata/items/drops/item_drop_table.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/stats/amounts.hpp"
#include "gamedata/stats/incremental.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

namespace Fenwyr {
namespace {

/// The marks are forgotten once there are this many.
constexpr std::size_t kMaxMarks = 11;
/// The percentage points that HP must move between two summons.
constexpr int kSummonHpStep = 11;

// Moves an older pair into the base of the range, unless the base already differs from its
// default, in which case the newer value wins. The older pair is zeroed either way, so a second
// run finds nothing to do and reports no change.
bool MigrateRange(int& olderMin, int& olderMax, IncrementalMinMaxInt& range) {
    if (olderMin == 0 && olderMax == 0) {
        return false;
    }
    if (range.baseAmount == MinMaxInt{}) {
        range.baseAmount = {olderMin, olderMax};
    }
    olderMin = 0;
    olderMax = 0;
    return true;
}

// Appends behind what the target already holds. Clearing the source keeps a repeated Validate from
// adding the entries twice.
template <class Entry>
bool MoveInto(std::vector<Entry>& older, std::vector<Entry>& target) {
    const bool hasEntries = !older.empty();
    target.insert(target.end(), older.begin(), older.end());
    older.clear();
    return hasEntries;
}

/// Lowers a step that would take the base below 1 within so many steps down.
bool LowerStep(float base, float& step, float steps) {
    if (base - steps * step >= 1.0f) {
        return false;
    }
    // For a base of 10, a step of 2 and 9 steps, 10 - 18 is below 1, so the step becomes 1.111 cut
    // by 0.001 to 1.11, which leaves about 0.01 after all 9 steps.
    float lowered = std::floor(base / steps * 1000.0f) / 1000.0f;
    if (lowered > 0.001f) {
        lowered -= 0.001f;
    }
    // Compares the former step with the new one, so a step that already has this value counts as
    // unchanged on the next run.
    return std::exchange(step, lowered) != lowered;
}

template <class Range>
bool LowerSteps(Incremental<Range, MinMaxFloat>& range, float steps) {
    // Both ends are worked out before they are combined; calling them inside the || would skip the
    // maximum whenever the minimum changed.
    const bool lowersMin =
        LowerStep(static_cast<float>(range.baseAmount.min), range.amountIncreaseEachLevel.min, steps);
    const bool lowersMax =
        LowerStep(static_cast<float>(range.baseAmount.max), range.amountIncreaseEachLevel.max, steps);
    return lowersMin || lowersMax;
}

template <class Entry>
bool LowerSteps(std::vector<Entry>& entries, float steps) {
    bool changed = false;
    for (Entry& entry : entries) {
        changed |= LowerStep(entry.amount.baseAmount, entry.amount.amountIncreaseEachLevel, steps);
    }
    return changed;
}

} // namespace

void MonsterCharacter::Describe(Engine::Fields& fields) {
    BaseCharacter::Describe(fields);
    fields.Add("monsterSpawn", monsterSpawn);
    fields.Add("canLevelUp", canLevelUp);
    fields.Add("disableDropLevel", disableDropLevel);
    fields.Add("cannotReceiveDamage", cannotReceiveDamage);
    fields.Add("onlyUseSkill", onlyUseSkill);
    fields.Add("doNotTurn", doNotTurn);
    fields.Add("disableStun", disableStun);
    fields.Add("evulationScore", evulationScore);
    fields.Add("dragonCoin", dragonCoin, Engine::Effect::None);
    fields.Add("aggroMonster", aggroMonster);
    fields.Add("guildScore", guildScore, Engine::Effect::None);
    fields.Add("monsterType", monsterType);
    fields.Add("defaultLevel", defaultLevel);
    fields.Add("characteristic", characteristic);
    fields.Add("allyId", allyId);
    fields.Add("wanderMoveSpeed", wanderMoveSpeed);
    fields.Add("visualRange", visualRange);
    fields.Add("summonedVisualRange", summonedVisualRange);
    fields.Add("skills", skills);
    fields.Add("summonerBuff", summonerBuff);
    fields.Add("damageInfo", damageInfo);
    fields.Add("damageAmount", damageAmount);
    fields.Add("moveSpeedRateWhileAttacking", moveSpeedRateWhileAttacking);
    fields.Add("randomExp", randomExp);
    fields.Add("randomGold", randomGold);
    fields.Add("randomCurrencies", randomCurrencies);
    fields.Add("itemDropManager", itemDropManager);
    fields.Add("randomItems", randomItems);
    fields.Add("itemDropTables", itemDropTables);
    fields.Add("itemRandomByWeightTables", itemRandomByWeightTables);
    fields.Add("maxDropItems", maxDropItems);
    // The older fields are listed as well, since Validate takes their values from here into the
    // newer ones.
    fields.Add("randomExpMin", randomExpMin);
    fields.Add("randomExpMax", randomExpMax);
    fields.Add("randomGoldMin", randomGoldMin);
    fields.Add("randomGoldMax", randomGoldMax);
    fields.Add("itemDropTable", itemDropTable);
}

bool MonsterCharacter::Validate() {
    // The ranges are migrated and the default level is raised to at least 1 before the steps are
    // adjusted, because that adjustment reads both. Each |= evaluates its right side even when
    // something has already changed.
    bool changed = MigrateRange(randomExpMin, randomExpMax, randomExp);
    changed |= MigrateRange(randomGoldMin, randomGoldMax, randomGold);
    changed |= MigrateDrops();
    if (defaultLevel < 1) {
        defaultLevel = 1;
        changed = true;
    }
    changed |= LowerStepsForDefaultLevel();
    // The base call stands first so that || cannot skip it.
    return BaseCharacter::Validate() || changed;
}

bool MonsterCharacter::MigrateDrops() {
    bool changed = MoveInto(randomItems, itemDropManager.randomItems);
    // The single older table goes in ahead of the older list. Taking it with exchange leaves null
    // behind, so it is moved once.
    if (itemDropTable) {
        itemDropManager.itemDropTables.push_back(std::exchange(itemDropTable, nullptr));
        changed = true;
    }
    changed |= MoveInto(itemDropTables, itemDropManager.itemDropTables);
    changed |= MoveInto(itemRandomByWeightTables, itemDropManager.itemRandomByWeightTables);
    changed |= itemDropManager.TakeOlderMaxDropItems(maxDropItems);
    return changed;
}

bool MonsterCharacter::LowerStepsForDefaultLevel() {
    // Level 1 has no steps below it, and going on would divide by zero in LowerStep. A default
    // level of 10 gives 9 steps.
    if (defaultLevel < 2) {
        return false;
    }
    const auto steps = static_cast<float>(defaultLevel - 1);
    bool changed = LowerSteps(damageAmount.amount, steps);
    changed |= LowerSteps(attributes, steps);
    changed |= LowerSteps(resistances, steps);
    changed |= LowerSteps(armors, steps);
    changed |= LowerSteps(randomExp, steps);
    changed |= LowerSteps(randomGold, steps);
    return changed;
}

void MonsterCharacter::PrepareRelatesData() {
    BaseCharacter::PrepareRelatesData();
    damageInfo.PrepareRelatesData();
    itemDropManager.PrepareRelatesData();
    // Starts the kind without marks; with an empty list the first HP check passes whatever the
    // percentage.
    ClearMonsterSpawns();
}

const SkillLevelMap& MonsterCharacter::CacheSkillLevels() const {
    // Built once and kept, so changes to `skills` after the first call do not reach the map.
    if (!_cacheSkillLevels) {
        GameDataHelpers::CombineSkills(skills, _cacheSkillLevels.emplace(SkillLevelMap{}));
    }
    return *_cacheSkillLevels;
}

int MonsterCharacter::RandomExp(int level) const {
    return randomExp.GetAmount(level).Random();
}

int MonsterCharacter::RandomGold(int level) const {
    return randomGold.GetAmount(level).Random();
}

void MonsterCharacter::RandomItems(const OnDropItemDelegate& onRandomItem, float rate) {
    itemDropManager.RandomItems(onRandomItem, rate);
}

std::vector<CurrencyAmount> MonsterCharacter::RandomCurrencies() const {
    if (!_cacheRandomCurrencies) {
        std::vector<CurrencyRandomAmount>& entries = _cacheRandomCurrencies.emplace(randomCurrencies);
        for (const ItemDropTable* table : itemDropTables) {
            if (table) {
                entries.insert(entries.end(), table->randomCurrencies.begin(), table->randomCurrencies.end());
            }
        }
        // Entries without a currency are dropped while the cache is built, so the amounts below
        // can be rolled without a check.
        std::erase_if(entries, [](const CurrencyRandomAmount& entry) { return !entry.currency; });
    }
    std::vector<CurrencyAmount> amounts;
    // Only the list of entries is cached; the amounts are drawn anew on each call.
    for (const CurrencyRandomAmount& entry : *_cacheRandomCurrencies) {
        amounts.push_back({entry.currency, entry.GetRandomedAmount()});
    }
    return amounts;
}

std::optional<SkillLevel> MonsterCharacter::ChooseSkill(float hpRate) {
    // Fills the working copy on first use and again whenever the number of skills differs.
    // `skills` itself keeps its order.
    if (_skillOrder.size() != skills.size()) {
        _skillOrder = skills;
    }
    for (const MonsterSkill& entry : _skillOrder) {
        if (entry.skill && TrySkill(entry, hpRate)) {
            // Copied out before the shuffle, because `entry` refers into the list being shuffled.
            // The search ends at the first success, so summons further along leave no mark.
            const SkillLevel chosen{entry.skill, entry.level};
            GenericUtils::Shuffle(_skillOrder);
            return chosen;
        }
    }
    return std::nullopt;
}

bool MonsterCharacter::TrySkill(const MonsterSkill& entry, float hpRate) {
    // A threshold of 0 or less means no HP condition; 0.3 allows the skill at 30 percent HP or
    // below.
    const bool isHurtEnough = entry.useWhenHpRate <= 0.0f || hpRate <= entry.useWhenHpRate;
    if (!entry.isSummon) {
        return Engine::Random::Value() < entry.useRate && isHurtEnough;
    }
    if (!entry.onlySummonOnce) {
        return CheckHpRate(Math::ToInt(hpRate * 100.0f)) && isHurtEnough;
    }
    if (monsterSpawn.size() >= kMaxMarks) {
        monsterSpawn.clear();
    }
    // A summon marked by its data id is refused for as long as the mark stays. The marks go when
    // the list is full or ClearMonsterSpawns runs, and then it can fire again.
    if (std::ranges::count(monsterSpawn, entry.skill->DataId()) > 0) {
        return false;
    }
    monsterSpawn.push_back(entry.skill->DataId());
    return true;
}

bool MonsterCharacter::CheckHpRate(int hpPercentage) {
    if (monsterSpawn.size() >= kMaxMarks) {
        monsterSpawn.clear();
    }
    if (!monsterSpawn.empty()) {
        // The last mark may be a skill's data id, anywhere in the 32-bit range.
        const std::int64_t moved = std::abs(std::int64_t{monsterSpawn.back()} - hpPercentage);
        // After a mark at 80, 70 is refused because it moved only 10 points, while 69 passes if it
        // is not marked yet. The distance is absolute, so healing counts as well as damage.
        if (moved < kSummonHpStep || std::ranges::count(monsterSpawn, hpPercentage) > 0) {
            return false;
        }
    }
    monsterSpawn.push_back(hpPercentage);
    return true;
}

} // namespace Fenwyr
