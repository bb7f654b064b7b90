#pragma once

#include "engine/base/objects/enum.hpp"

namespace Fenwyr {

/// What a number over an entity's head stands for.
FENWYR_ENUM(CombatAmountType, std::uint8_t, Miss, NormalDamage, CriticalDamage, BlockedDamage, HpRecovery, MpRecovery,
            HpDecrease, MpDecrease, HpLeech, MpLeech, FallDamage, PiercingDamage, NoDamage, HarvestDamage);

/// Whose effects a hit shows.
FENWYR_ENUM(HitEffectsSourceType, std::uint8_t, None, DamageElement, Skill);

FENWYR_ENUM(HitBoxPosition, int, None, Head, Body);

/// Which kind of animation an action plays.
FENWYR_ENUM(AnimActionType, std::uint8_t, None, Generic, AttackRightHand, AttackLeftHand, SkillRightHand, SkillLeftHand,
            ReloadRightHand, ReloadLeftHand);

FENWYR_ENUM(BuffRemoveReasons, std::uint8_t, Timeout, CharacterDead, FullStack, RemoveByOtherBuffs,
            RemoveByAttackRemoveChance, RemoveByAttackedRemoveChance, RemoveByUseSkillRemoveChance,
            RemoveByUseItemRemoveChance, RemoveByPickupChance);

/// Where a reward came from.
FENWYR_ENUM(RewardGivenType, std::uint8_t, None, KillMonster, PartyShare, Quest, Harvestable, Crafting, Dealing,
            NpcShop, PlayerDrop, PlayerDead, BuildingDrop, BuildingDestroyed, GM);

} // namespace Fenwyr
