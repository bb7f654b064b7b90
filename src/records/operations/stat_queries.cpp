/*
 * Gathers a character's stats from its class and its own records, and uses them to check
 * requirements, apply status effects and prepare the damage of an attack. The single-value queries
 * go through the class definition, and two of them then add the points spent or the skills learnt.
 * The requirement checks instead ask GetAllStats for the combined result and compare it with what
 * is required. ApplyStatusEffect rolls against the target's cached resistances, and
 * PrepareDamageAmounts takes ammunition before it builds one damage map per trigger.
 */
#include "entities/character/base_character_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "gamedata/buffs/status_effect.hpp"
#include "gamedata/characters/base_character.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "records/character_data_extensions.hpp"
#include "records/operations/amounts.hpp"

namespace Fenwyr {
inline namespace CharacterDataExtensions {
namespace {

/// What the class gives at the character's level; nothing without a class.
template <typename Value>
Value ClassValue(const ICharacterData& data, Value (BaseCharacter::*valueAtLevel)(int) const) {
    const BaseCharacter* database = GetDatabase(data);
    return database ? (database->*valueAtLevel)(data.Level()) : Value();
}

} // namespace

CharacterStats GetCharacterStats(const ICharacterData& data) {
    return ClassValue(data, &BaseCharacter::GetCharacterStats);
}

AttributeMap GetCharacterAttributes(const ICharacterData& data) {
    // ClassValue returns by value, so the points merged in below change this local map and not
    // what the class holds.
    AttributeMap attributes = ClassValue(data, &BaseCharacter::GetCharacterAttributes);
    for (const CharacterAttribute& spent : data.Attributes()) {
        GameDataHelpers::CombineAttributes(attributes, spent.GetAttribute(), static_cast<float>(spent.amount));
    }
    return attributes;
}

SkillLevelMap GetCharacterSkills(const ICharacterData& data) {
    const BaseCharacter* database = GetDatabase(data);
    // Without a class the map starts empty, and the result is then the learnt skills alone. It is
    // a local value, so merging does not alter the levels held by the class.
    SkillLevelMap skills = database ? database->CacheSkillLevels() : SkillLevelMap();
    for (const CharacterSkill& learnt : data.Skills()) {
        GameDataHelpers::CombineSkills(skills, learnt.GetSkill(), learnt.level);
    }
    return skills;
}

ElementMap GetCharacterResistances(const ICharacterData& data) {
    return ClassValue(data, &BaseCharacter::GetCharacterResistances);
}

ElementMap GetCharacterArmors(const ICharacterData& data) {
    return ClassValue(data, &BaseCharacter::GetCharacterArmors);
}

StatusEffectMap GetCharacterStatusEffectResistances(const ICharacterData& data) {
    return ClassValue(data, &BaseCharacter::GetCharacterStatusEffectResistances);
}

// Writes gameMessage in both outcomes, with NONE on success, so an earlier message in it does not
// survive. A caller that passes currentAttributeAmounts gets the amounts found even when they are
// too low.
bool HasEnoughAttributeAmounts(const ICharacterData& data, const AttributeMap& requiredAttributeAmounts,
                               bool sumWithEquipments, UITextKeys& gameMessage, AttributeMap* currentAttributeAmounts,
                               float multiplier) {
    AttributeMap own;
    // The result goes straight into the caller's map when there is one. Cover reads it right after
    // GetAllStats, so the callback has to have run by the time that call returns.
    AttributeMap& current = currentAttributeAmounts ? *currentAttributeAmounts : own;
    GetAllStats(data, sumWithEquipments, false, true,
                {.onGetAttributes = [&current](AttributeMap amounts) { current = std::move(amounts); }});
    const bool isEnough = Amounts::Cover(current, requiredAttributeAmounts, multiplier);
    gameMessage = isEnough ? UITextKeys::NONE : UITextKeys::UI_ERROR_NOT_ENOUGH_ATTRIBUTE_AMOUNTS;
    return isEnough;
}

// Works as HasEnoughAttributeAmounts does, but collects skill levels through onGetSkills and
// reports its own error key.
bool HasEnoughSkillLevels(const ICharacterData& data, const SkillLevelMap& requiredSkillLevels, bool sumWithEquipments,
                          UITextKeys& gameMessage, SkillLevelMap* currentSkillLevels, float multiplier) {
    SkillLevelMap own;
    SkillLevelMap& current = currentSkillLevels ? *currentSkillLevels : own;
    GetAllStats(data, sumWithEquipments, false, true,
                {.onGetSkills = [&current](SkillLevelMap levels) { current = std::move(levels); }});
    const bool isEnough = Amounts::Cover(current, requiredSkillLevels, multiplier);
    gameMessage = isEnough ? UITextKeys::NONE : UITextKeys::UI_ERROR_NOT_ENOUGH_SKILL_LEVELS;
    return isEnough;
}

void ApplyStatusEffect(std::span<const StatusEffectApplying> statusEffects, int level, const EntityInfo& applier,
                       const CharacterItem& weapon, BaseCharacterEntity* target) {
    if (level < 1 || !target) {
        return;
    }
    for (const StatusEffectApplying& applying : statusEffects) {
        StatusEffect* effect = applying.statusEffect;
        // An entry without an effect is passed over, and the rest of the list still applies.
        if (!effect) {
            continue;
        }
        const float resistance = GetCaches(*target).GetStatusEffectResistance(effect->DataId());
        // The roll uses the level of the source, while the buff gets its own level, worked out
        // from that same level by the entry. A resisted effect skips both ApplyBuff and OnApply.
        if (!effect->RandomResistOccurs(resistance, level)) {
            const int buffLevel = applying.buffLevel.GetAmount(level);
            target->ApplyBuff(effect->DataId(), BuffType::StatusEffect, buffLevel, applier, weapon);
            effect->OnApply(*target, applier, weapon, level, buffLevel);
        }
    }
}

std::vector<DamageMap> PrepareDamageAmounts(ICharacterData& data, const CharacterItem& weapon, bool isLeftHand,
                                            const DamageMap& baseDamageAmounts, int triggerCount,
                                            int ammoAmountEachTrigger, bool validIfNoRequireAmmoType) {
    DamageMap ammoDamages;
    const bool isSupplied =
        DecreaseAmmos(data, weapon, isLeftHand, ammoAmountEachTrigger, ammoDamages, validIfNoRequireAmmoType, false);
    // A skill that fires nothing works with a bow in hand too, although no ammunition can be taken for it.
    if (triggerCount < 1 || (!isSupplied && ammoAmountEachTrigger > 0)) {
        return {};
    }
    // The base amounts belong to the caller and are const, so the ammunition's damage is merged
    // into a copy. Each trigger then gets its own copy of the combined map.
    DamageMap damages = baseDamageAmounts;
    return std::vector<DamageMap>(triggerCount, GameDataHelpers::CombineDamages(damages, ammoDamages));
}

} // namespace CharacterDataExtensions
} // namespace Fenwyr
