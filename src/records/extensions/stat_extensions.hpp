#pragma once

#include "core/amount_map.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/base/ordered_map.hpp"
#include "records/character/i_character_data.hpp"

#include <functional>
#include <span>
#include <vector>

namespace Fenwyr {

struct CharacterStats;
struct StatusEffectApplying;

/// The results that `GetAllStats` is asked for; it works out only what the given ones need.
///
///     GetAllStats(character, true, false, true, {.onGetSkills = [&](SkillLevelMap levels) { ... }});
struct StatReceivers {
    std::function<void(const CharacterStats&)> onGetStats;
    std::function<void(AttributeMap)> onGetAttributes;
    std::function<void(ElementMap)> onGetResistances;
    std::function<void(ElementMap)> onGetArmors;
    // A hand's receivers run only when it is armed. Without any weapon the right hand counts as armed.
    std::function<void(DamageMap)> onGetRightHandDamages;
    std::function<void(DamagePair)> onGetRightHandWeaponDamage;
    std::function<void(DamageMap)> onGetLeftHandDamages;
    std::function<void(DamagePair)> onGetLeftHandWeaponDamage;
    std::function<void(SkillLevelMap)> onGetSkills;
    std::function<void(StatusEffectMap)> onGetStatusEffectResistances;
    /// The worn pieces of each set, less one.
    std::function<void(EquipmentSetMap)> onGetEquipmentSets;
    // The plain sums of what all sources add.
    std::function<void(const CharacterStats&)> onGetIncreasingStats;
    std::function<void(const CharacterStats&)> onGetIncreasingStatsRate;
    std::function<void(AttributeMap)> onGetIncreasingAttributes;
    std::function<void(AttributeMap)> onGetIncreasingAttributesRate;
    std::function<void(ElementMap)> onGetIncreasingResistances;
    std::function<void(ElementMap)> onGetIncreasingArmors;
    std::function<void(ElementMap)> onGetIncreasingArmorsRate;
    std::function<void(DamageMap)> onGetIncreasingDamages;
    std::function<void(DamageMap)> onGetIncreasingDamagesRate;
    std::function<void(SkillLevelMap)> onGetIncreasingSkills;
    std::function<void(StatusEffectMap)> onGetIncreasingStatusEffectResistances;
};

inline namespace CharacterDataExtensions {

/// Sums a character's class, spent points and the chosen sources; a total is (base + increases) x (1 + summed rates).
/// Equipment includes sockets, sets, title and faction; buffs include guild skills, summons and the ridden vehicle.
void GetAllStats(const ICharacterData& data, bool sumWithEquipments, bool sumWithBuffs, bool sumWithSkills,
                 const StatReceivers& receivers);

// The class's values at the character's level, with spent attribute points and learnt skills.
CharacterStats GetCharacterStats(const ICharacterData& data);
AttributeMap GetCharacterAttributes(const ICharacterData& data);
SkillLevelMap GetCharacterSkills(const ICharacterData& data);
ElementMap GetCharacterResistances(const ICharacterData& data);
ElementMap GetCharacterArmors(const ICharacterData& data);
StatusEffectMap GetCharacterStatusEffectResistances(const ICharacterData& data);

// Buffs never count towards a requirement, and a key that the character lacks fails even when nothing is required.
bool HasEnoughAttributeAmounts(const ICharacterData& data, const AttributeMap& requiredAttributeAmounts,
                               bool sumWithEquipments, UITextKeys& gameMessage,
                               AttributeMap* currentAttributeAmounts = nullptr, float multiplier = 1.0f);
bool HasEnoughSkillLevels(const ICharacterData& data, const SkillLevelMap& requiredSkillLevels, bool sumWithEquipments,
                          UITextKeys& gameMessage, SkillLevelMap* currentSkillLevels = nullptr,
                          float multiplier = 1.0f);

/// Applies each effect that the target does not resist; `level` is that of the source.
void ApplyStatusEffect(std::span<const StatusEffectApplying> statusEffects, int level, const EntityInfo& applier,
                       const CharacterItem& weapon, BaseCharacterEntity* target);

/// One damage map for each trigger, with the ammunition's damage added; none when the weapon cannot fire. Spends
/// nothing.
std::vector<DamageMap> PrepareDamageAmounts(ICharacterData& data, const CharacterItem& weapon, bool isLeftHand,
                                            const DamageMap& baseDamageAmounts, int triggerCount,
                                            int ammoAmountEachTrigger, bool validIfNoRequireAmmoType = true);

// Between records and maps by data id; of two records with one id the later counts.
Engine::OrderedMap<int, int> ToAttributeAmountDictionary(std::span<const CharacterAttribute> attributes);
std::vector<CharacterAttribute> ToCharacterAttributes(const Engine::OrderedMap<int, int>& amounts);
Engine::OrderedMap<int, int> ToSkillLevelDictionary(std::span<const CharacterSkill> skills);
std::vector<CharacterSkill> ToCharacterSkills(const Engine::OrderedMap<int, int>& levels);

} // namespace CharacterDataExtensions
} // namespace Fenwyr
