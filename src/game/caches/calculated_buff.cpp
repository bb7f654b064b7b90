/*
 * Works out what a buff or a piece of equipment gives at one level and keeps it for later reads.
 * Both Build methods store their inputs, clear the old values, fill in the new ones through the
 * shared AddIncreases and then raise a hook that can still change the increases. The level has to
 * be stored before AddIncreases runs, because it is read from the member and not passed in.
 */
#include "game/caches/calculated_buff.hpp"

#include "gamedata/buffs/buff.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/game_extension_instance.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/items/item_interfaces.hpp"

namespace Fenwyr {

void CalculatedIncreases::ClearIncreases() {
    _increases.stats = {};
    _increases.statsRate = {};
    _increases.attributes.clear();
    _increases.attributesRate.clear();
    _increases.resistances.clear();
    _increases.armors.clear();
    _increases.armorsRate.clear();
    _increases.damages.clear();
    _increases.damagesRate.clear();
    _increases.statusEffectResistances.clear();
}

// The two stat blocks are overwritten, but the maps are combined into, so ClearIncreases has to
// come first: the maps would otherwise still hold the entries of the previous level.
void CalculatedIncreases::AddIncreases(const StatIncrements& increments) {
    using namespace GameDataHelpers;
    _increases.stats = increments.increaseStats.GetCharacterStats(_level);
    _increases.statsRate = increments.increaseStatsRate.GetCharacterStats(_level);
    CombineAttributes(increments.increaseAttributes, _increases.attributes, _level);
    CombineAttributes(increments.increaseAttributesRate, _increases.attributesRate, _level);
    CombineResistances(increments.increaseResistances, _increases.resistances, _level);
    CombineArmors(increments.increaseArmors, _increases.armors, _level);
    CombineArmors(increments.increaseArmorsRate, _increases.armorsRate, _level);
    CombineDamages(increments.increaseDamages, _increases.damages, _level);
    CombineDamages(increments.increaseDamagesRate, _increases.damagesRate, _level);
    CombineStatusEffectResistances(increments.increaseStatusEffectResistances, _increases.statusEffectResistances,
                                   _level);
}

void CalculatedBuff::Build(const Buff* buff, int level) {
    _buff = buff;
    _level = level;
    Clear();
    if (buff) {
        AddIncreases(*buff);
        _cache = {
            .cacheDuration = buff->GetDuration(level),
            .cacheRecoveryHp = buff->GetRecoveryHp(level),
            .cacheRecoveryMp = buff->GetRecoveryMp(level),
            .cacheRemoveBuffWhenAttackChance = buff->GetRemoveBuffWhenAttackChance(level),
            .cacheRemoveBuffWhenAttackedChance = buff->GetRemoveBuffWhenAttackedChance(level),
            .cacheRemoveBuffWhenUseSkillChance = buff->GetRemoveBuffWhenUseSkillChance(level),
            .cacheRemoveBuffWhenUseItemChance = buff->GetRemoveBuffWhenUseItemChance(level),
            .cacheRemoveBuffWhenPickupItemChance = buff->GetRemoveBuffWhenPickupItemChance(level),
            .cacheMaxStack = buff->GetMaxStack(level),
        };
        // The map, already emptied by Clear, is moved into the call and the result assigned back,
        // which lets its storage be used again. Nothing may read the member during the call.
        _cacheBuffRemovals = buff->GetBuffRemovals(level, std::move(_cacheBuffRemovals));
        _cacheDamageOverTimes = buff->GetDamageOverTimes(level, std::move(_cacheDamageOverTimes));
    }
    // Raised without a buff as well, so a handler has to expect a null GetBuff. The item hook
    // below is raised for equipment only.
    GameExtensionInstance::onBuildCalculatedBuff.Raise(*this);
}

void CalculatedBuff::Clear() {
    ClearIncreases();
    // A build without a buff must not keep the numbers of the last one.
    _cache = {};
    _cacheBuffRemovals.clear();
    _cacheDamageOverTimes.clear();
}

void CalculatedItemBuff::Build(const IEquipmentItem* item, int level, int randomSeed, std::uint8_t version) {
    // Sameness goes by data id, so another object with the same id causes no rebuild and the
    // pointer already held stays. When either item is null the build runs in full.
    const bool isSameItem = _item && item && _item->DataId() == item->DataId();
    if (isSameItem && level == _level && randomSeed == _randomSeed && version == _version) {
        return;
    }
    _item = item;
    _level = level;
    _randomSeed = randomSeed;
    _version = version;
    Clear();
    // Anything else ends with cleared values, though its arguments have been stored.
    if (IsEquipment(item)) {
        AddIncreases(item->Increments());
        GameDataHelpers::CombineSkills(item->IncreaseSkills(), _cacheIncreaseSkills, level);
        GameExtensionInstance::onBuildCalculatedItemBuff.Raise(*this);
    }
}

void CalculatedItemBuff::Clear() {
    ClearIncreases();
    _cacheIncreaseSkills.clear();
}

} // namespace Fenwyr
