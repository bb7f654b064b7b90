#pragma once

#include "core/amount_map.hpp"
#include "records/character/character_buff.hpp"
#include "records/character/character_summon.hpp"

#include <functional>

namespace Fenwyr {

class Faction;
class IVehicleEntity;
class PlayerTitle;
struct CharacterStats;

/// Takes what a source adds to a character, kind by kind. A kind without a receiver is not worked out.
struct IncreaseReceivers {
    std::function<void(const CharacterStats&)> onIncreasingStats;
    std::function<void(const CharacterStats&)> onIncreasingStatsRate;
    std::function<void(const AttributeMap&)> onIncreasingAttributes;
    std::function<void(const AttributeMap&)> onIncreasingAttributesRate;
    std::function<void(const ElementMap&)> onIncreasingResistances;
    std::function<void(const ElementMap&)> onIncreasingArmors;
    std::function<void(const ElementMap&)> onIncreasingArmorsRate;
    std::function<void(const DamageMap&)> onIncreasingDamages;
    std::function<void(const DamageMap&)> onIncreasingDamagesRate;
    /// Only items, their enhancers and their sets grant skill levels.
    std::function<void(const SkillLevelMap&)> onIncreasingSkills;
    std::function<void(const StatusEffectMap&)> onIncreasingStatusEffectResistances;
};

inline namespace CharacterDataExtensions {

// A missing, empty or unsuitable source reports nothing.
void GetBuffs(const ISocketEnhancerItem* socketEnhancerItem, const IncreaseReceivers& receivers);
/// The equipment itself, then each enhancer in its sockets.
void GetBuffs(const CharacterItem& item, const IncreaseReceivers& receivers);
/// The set's first `setAmount` effects.
void GetBuffs(const EquipmentSet* equipmentSet, int setAmount, const IncreaseReceivers& receivers);
void GetBuffs(const CharacterBuff& buff, const IncreaseReceivers& receivers);
void GetBuffs(const CharacterSummon& summon, const IncreaseReceivers& receivers);
void GetBuffs(IVehicleEntity* vehicleEntity, const IncreaseReceivers& receivers);
void GetBuffs(PlayerTitle* title, const IncreaseReceivers& receivers);
void GetBuffs(Faction* faction, const IncreaseReceivers& receivers);
/// Only passive skills report anything, here and in `GetGuildBuffs`.
void GetBuffs(BaseSkill* skill, int level, const IncreaseReceivers& receivers);
void GetGuildBuffs(const GuildSkill* skill, int level, const IncreaseReceivers& receivers);

} // namespace CharacterDataExtensions
} // namespace Fenwyr
