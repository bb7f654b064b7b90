/*
 * Registers the combat types in one call, grouped by role.
 */
#include "entities/combat/module.hpp"

#include "engine/base/objects/type_registry.hpp"
#include "entities/character/character_sounds.hpp"
#include "entities/combat/actions/attack_component.hpp"
#include "entities/combat/actions/charge_component.hpp"
#include "entities/combat/actions/reload_component.hpp"
#include "entities/combat/actions/use_skill_component.hpp"
#include "entities/combat/buffs/buff_entities.hpp"
#include "entities/combat/buffs/skill_and_buff_component.hpp"
#include "entities/combat/carriers/area_damage_entity.hpp"
#include "entities/combat/carriers/projectile_damage_entity.hpp"
#include "entities/combat/carriers/throwable_damage_entity.hpp"
#include "entities/combat/delivery/damage_infos.hpp"
#include "entities/combat/delivery/impact_effects.hpp"
#include "entities/combat/hits/hit_registration.hpp"
#include "entities/combat/hits/lag_compensation.hpp"
#include "entities/monster/monster_activity_component.hpp"

namespace Fenwyr {

void InstallCombat() {
    using Engine::RegisterTypes;
    RegisterTypes<CharacterActionComponentManager, DefaultCharacterAttackComponent, DefaultCharacterChargeComponent,
                  DefaultCharacterReloadComponent, DefaultCharacterUseSkillComponent>();
    RegisterTypes<CharacterRecoveryComponent, CharacterSkillAndBuffComponent, AreaBuffEntity>();
    // Hit registration tells the damage infos apart by dynamic cast: a missile's hit may come
    // later by its flight, distance over speed, so 30 at 15 adds two seconds; a throwable's
    // reported hits are refused; the others are held to their own distance.
    RegisterTypes<MeleeDamageInfo, MissileDamageInfo, RaycastDamageInfo, ThrowableDamageInfo, ImpactEffects>();
    RegisterTypes<MissileDamageEntity, HomingMissileDamageEntity, ProjectileDamageEntity, ThrowableDamageEntity,
                  AreaDamageEntity>();
    // These two work together: hit registration samples player speeds only in frames that lag
    // compensation marks for storing, and takes its time window from the history size times the
    // interval, 16 × 0.06 = 0.96 seconds by default.
    RegisterTypes<DefaultHitRegistrationManager, DefaultLagCompensationManager>();
    RegisterTypes<MonsterActivityComponent, MonsterActivityComponent2D>();
    RegisterTypes<CharacterFootstepSoundComponent, CharacterDeathSoundComponent>();
}

} // namespace Fenwyr
