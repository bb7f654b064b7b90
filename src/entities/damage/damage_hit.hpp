#pragma once

#include "core/amount_map.hpp"
#include "core/combat_types.hpp"
#include "gamedata/combat/entity_info.hpp"
#include "records/character/character_buff.hpp"
#include "records/character/character_item.hpp"

namespace Fenwyr {

/// One hit on its way to an entity.
struct DamageHit {
    /// Where the attacker or the missile was.
    Vector3 fromPosition;
    EntityInfo instigator;
    DamageMap damageAmounts;
    CharacterItem weapon;
    /// Null for a plain attack.
    BaseSkill* skill = nullptr;
    int skillLevel = 0;
    int randomSeed = 0;
    /// Set by the hit box.
    HitBoxPosition position = HitBoxPosition::None;
    /// Empty unless a buff deals the damage.
    CharacterBuff buff;
    bool isDamageOverTime = false;
};

/// What a hit did.
struct DamageResult {
    CombatAmountType combatAmountType = CombatAmountType::Miss;
    int totalDamage = 0;
};

} // namespace Fenwyr
