/*
 * Resolves a hit on a character, from the first checks to its aftermath. ApplyReceiveDamage rolls
 * the hit, subtracts armor, scales the rest by both sides' stats, may reflect a share and lowers
 * the HP. ReceivedDamage then takes the result and handles what follows: interrupted casting,
 * death through ValidateRecovery, or the skill's own effect. The attacker may be gone by the time
 * a hit lands, so its pointer is tested wherever its stats or body are needed.
 */
#include "core/generic_utils.hpp"
#include "engine/base/math/random.hpp"
#include "entities/combat/actions/action_interfaces.hpp"
#include "entities/combat/buffs/skill_and_buff_component.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/items/item_requirement.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "records/character_data_extensions.hpp"

namespace Fenwyr {
namespace {

constexpr float kHitKnockDownForce = 3.0f;
constexpr float kReflectChance = 0.1f;
// Multiplied by the level squared: a level 50 weapon adds 0.25 to the damage rate, a level 100
// weapon adds 1.
constexpr float kRatePerSquaredWeaponLevel = 0.0001f;

bool IsPlayer(const BaseCharacterEntity& character) {
    return dynamic_cast<const BasePlayerCharacterEntity*>(&character) != nullptr;
}

// Sums the armor against every element, whichever element the hit rolls. Each value is turned into
// an integer before it is added.
std::int64_t TotalArmor(const CharacterDataCache& receiver) {
    std::int64_t total = 0;
    for (const auto& [element, armor] : receiver.Armors) {
        total += Math::ToInt(armor);
    }
    return total;
}

/// The share by which both sides' stats and the weapon raise or lower a hit. An attacker that is gone adds nothing.
float DamageRate(const CharacterDataCache* attacker, const CharacterDataCache& receiver, const IWeaponItem& weapon,
                 bool isSkill) {
    // A negative stat counts as zero, so a negative reduction cannot raise the damage, nor a
    // negative bonus lower it.
    const auto positive = [](float rate) { return std::max(rate, 0.0f); };
    float rate = -positive(isSkill ? receiver.Stats.skillDamageReduction : receiver.Stats.physicalDamageReduction);
    if (attacker) {
        rate += positive(isSkill ? attacker->Stats.skillDamage : attacker->Stats.avarageDamage);
    }
    // Each registered element counts, not just the one rolled: an increase of 0.3 against a
    // resistance of 0.2 adds 0.1, and a negative resistance raises the rate.
    for (const auto& [dataId, element] : GameInstance::DamageElements) {
        if (const float resistance = receiver.Resistances.Get(element); resistance < 1) {
            rate += (attacker ? attacker->IncreaseDamagesRate.Get(element).min : 0.0f) - resistance;
        }
    }
    const auto weaponLevel = static_cast<float>(weapon.Requirement().level);
    rate += kRatePerSquaredWeaponLevel * weaponLevel * weaponLevel;
    rate += isSkill ? positive(weapon.IncreaseMagicalDamageRate()) : 0;
    return rate + (attacker ? positive(attacker->Stats.increaseDamageRate) : 0.0f);
}

/// Only the first element that can harm is rolled.
int RollDamage(BaseCharacterEntity* attacker, BaseCharacterEntity& receiver, const DamageHit& hit) {
    for (const auto& [element, amount] : hit.damageAmounts) {
        if (amount.max > 0) {
            return Math::ToInt(
                BaseGameEntity::CurrentGameplayRule().RandomAttackDamage(hit, attacker, receiver, element, amount));
        }
    }
    return 0;
}

/// Reflection never kills.
void Reflect(BaseCharacterEntity& attacker, float rate, int damage) {
    const int reflected = Math::ToInt(rate * static_cast<float>(damage));
    // Without this test the floor of 1 would give a dead attacker a hit point back. For a living
    // one, a rate of 0.2 on 50 damage takes 10, and 7 HP become 1.
    if (!attacker.IsDead()) {
        attacker.SetCurrentHp(std::max(attacker.CurrentHp() - reflected, 1));
    }
}

} // namespace

// Returns nothing when the hit is to be ignored, and otherwise a result whose type says how it
// ended. Only a hit that passes the miss and block checks reaches the HP.
std::optional<DamageResult> BaseCharacterEntity::ApplyReceiveDamage(const DamageHit& hit) {
    if (CachedData().DoNotReceiveDamage) {
        return DamageResult{CombatAmountType::NoDamage};
    }
    const IWeaponItem* weapon = hit.weapon.GetWeaponItem();
    if (!weapon) {
        return std::nullopt;
    }
    // An arrow or an area still lands when whoever sent it has logged out or despawned; only what needs them is left
    // out. A hit that no character sent does nothing.
    auto* attacker = hit.instigator.TryGetEntity<BaseCharacterEntity>();
    if (!attacker && hit.instigator.Type.empty()) {
        return std::nullopt;
    }
    // This comes before the hit roll, so even a hit that then misses makes both sides notice each
    // other and can topple the target.
    if (attacker) {
        NotifyEnemySpotted(*attacker);
        attacker->NotifyEnemySpotted(*this);
        if (IsPlayer(*attacker) && weapon->HarvestDamageAmount().GetAmount(1).min > 0) {
            return DamageResult{CombatAmountType::NoDamage};
        }
        if (IsKnockedDownBy(*attacker, hit)) {
            KnockDown(*attacker, kHitKnockDownForce);
        }
    }

    const HitRoll roll = CurrentGameplayRule().RandomAttackHitOccurs(hit, attacker, *this);
    if (!roll.isHit) {
        return DamageResult{CombatAmountType::Miss};
    }
    const std::int64_t armor = roll.isPiercing ? 0 : TotalArmor(CachedData());
    // Armor can use up the whole roll but never turns it into healing.
    std::int64_t damage = std::max<std::int64_t>(RollDamage(attacker, *this, hit) - armor, 0);
    const float rate =
        DamageRate(attacker ? &attacker->CachedData() : nullptr, CachedData(), *weapon, hit.skill != nullptr);
    // A roll of 100 against 30 armor leaves 70; a rate of 0.5 adds 35 for 105, or 210 when
    // critical. A rate below -1 makes the sum negative, which the floor of 1 catches later.
    damage += Math::ToInt(rate * static_cast<float>(damage));
    if (roll.isBlocked) {
        return DamageResult{CombatAmountType::Miss};
    }
    // Doubled while still 64 bits wide and only then saturated, so a huge critical hit cannot wrap
    // around.
    DamageResult result{CombatAmountType::NormalDamage, Math::SaturateToInt(roll.isCritical ? 2 * damage : damage)};
    // Piercing takes precedence in the label: a hit that is both piercing and critical is doubled
    // but reported as piercing.
    if (roll.isPiercing) {
        result.combatAmountType = CombatAmountType::PiercingDamage;
    } else if (roll.isCritical) {
        result.combatAmountType = CombatAmountType::CriticalDamage;
    }

    const bool isMelee = weapon->GetWeaponType()->damageInfo.damageType == DamageType::Melee;
    const float reflectRate = CachedData().Stats.reflectDamageRate;
    // Tested before the damage is raised to at least 1, so a hit that armor absorbed completely
    // reflects nothing.
    if (Engine::Random::Value() < kReflectChance && reflectRate > 0 && !hit.skill && result.totalDamage > 0 &&
        isMelee && attacker) {
        Reflect(*attacker, reflectRate, result.totalDamage);
    }
    result.totalDamage = std::max(result.totalDamage, 1);
    SetCurrentHp(GenericUtils::Increase(CurrentHp(), -result.totalDamage));
    return result;
}

// Monsters and other characters follow different rules. A monster must allow falling over and
// cannot be toppled by a skill hit. Others fall only to players and may resist: a fallResistance
// of 0.3 lets random draws below 0.7 through. Both need a melee attacker whose attack has
// GetFallOver set.
bool BaseCharacterEntity::IsKnockedDownBy(const BaseCharacterEntity& attacker, const DamageHit& hit) const {
    bool isLeftHand = false;
    const auto strikesToTopple = [&] {
        return attacker.AttackComponent().GetFallOver() &&
               GetWeaponDamageInfo(attacker, isLeftHand).damageType == DamageType::Melee;
    };
    if (const auto* monster = dynamic_cast<const BaseMonsterCharacterEntity*>(this)) {
        return !hit.skill && monster->CanFallOver() && strikesToTopple();
    }
    return !CachedData().DisallowDash && Engine::Random::Value() < 1 - CachedData().Stats.fallResistance &&
           IsPlayer(attacker) && strikesToTopple();
}

void BaseCharacterEntity::KnockDown(const BaseCharacterEntity& attacker, float force) {
    // Points from the target to the attacker: the push uses its negative, while the target is
    // turned to face the attacker.
    const Vector3 toAttacker = Math::Normalized(attacker.Position() - Position());
    ApplyForce(-toAttacker, ApplyMovementForceMode::Dash, force, 1, 1);
    SetLookRotation(Math::LookRotation(toAttacker));
}

void BaseCharacterEntity::ReceivedDamage(const DamageHit& hit, DamageResult result) {
    DamageableEntity::ReceivedDamage(hit, result);
    CurrentGameplayRule().OnCharacterReceivedDamage(hit, result, hit.instigator.TryGetEntity<BaseCharacterEntity>(),
                                                    *this);
    if (result.combatAmountType == CombatAmountType::Miss) {
        return;
    }
    InterruptCastingSkill();
    if (IsDead()) {
        CancelActions();
        // Clamps the HP that the hit may have driven below zero and, on the server, starts the
        // death handling with the instigator as the killer.
        ValidateRecovery(hit.instigator);
        return;
    }
    _skillAndBuffComponent->OnAttacked();
    // A skill hit that carries a buff does not trigger the skill's own hit effect.
    if (hit.skill && IsEmpty(hit.buff)) {
        hit.skill->OnSkillAttackHit(hit.skillLevel, hit.instigator, hit.weapon, *this);
    }
}

} // namespace Fenwyr
