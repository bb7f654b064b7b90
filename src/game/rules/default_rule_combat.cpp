/*
 * Supplies the rolls and sums by which a hit is settled: whether it lands, is critical, pierces or
 * is blocked, and how much damage it comes to. RandomAttackHitOccurs draws all the flags together,
 * taking three of its chances from virtual methods that a derived rule can replace. The damage
 * methods only compute from their arguments and the cached stats and change neither side, so their
 * caller decides which apply and in what order.
 */
#include "engine/base/math/random.hpp"
#include "entities/character/base_character_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "game/rules/default_gameplay_rule.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/stats/damage_element.hpp"

namespace Fenwyr {
namespace {

// However high criRate climbs, about one hit in twenty stays uncritical.
constexpr float kMaxCriticalChance = 0.95f;
// Limits blockRate in GetBlockChance only; the evadingArrowRate rolled against missiles doesn't
// pass through it.
constexpr float kMaxBlockChance = 0.6f;
constexpr float kCriticalDamageRate = 2.0f;

bool Roll(float chance) {
    return Engine::Random::Value() <= chance;
}

// An item that is no weapon, or a weapon without a type, counts as shooting no missiles, so the
// ordinary block chance is used for it.
bool ShootsMissiles(const CharacterItem& weapon) {
    const IWeaponItem* item = weapon.GetWeaponItem();
    const WeaponType* type = item ? item->GetWeaponType() : nullptr;
    return type && type->damageInfo.damageType == DamageType::Missile;
}

} // namespace

float DefaultGameplayRule::GetHitChance(const ICharacterData& attacker, const ICharacterData& damageReceiver) const {
    return 1.0f - GetCaches(damageReceiver).Stats.blockRate;
}

float DefaultGameplayRule::GetCriticalChance(const ICharacterData& attacker,
                                             const ICharacterData& damageReceiver) const {
    return std::min(GetCaches(attacker).Stats.criRate, kMaxCriticalChance);
}

float DefaultGameplayRule::GetBlockChance(const ICharacterData& attacker, const ICharacterData& damageReceiver) const {
    return std::min(GetCaches(damageReceiver).Stats.blockRate, kMaxBlockChance);
}

HitRoll DefaultGameplayRule::RandomAttackHitOccurs(const DamageHit& hit, BaseCharacterEntity* attacker,
                                                   BaseCharacterEntity& damageReceiver) const {
    HitRoll roll;
    // Without an attacker there are no stats to roll against, so the roll keeps the values HitRoll
    // starts with.
    if (!attacker) {
        return roll;
    }
    // Rolled before the hit itself, because the test for a hit needs to know whether this one is
    // critical.
    roll.isCritical = Roll(GetCriticalChance(*attacker, damageReceiver));
    roll.isPiercing = Roll(GetCaches(*attacker).Stats.piercingRate);
    // With alwaysHitWhenCriticalOccurs set, as it is by default, a critical roll turns a failed
    // hit roll into a hit.
    roll.isHit = Roll(GetHitChance(*attacker, damageReceiver)) || (roll.isCritical && alwaysHitWhenCriticalOccurs);
    // Missiles are rolled against evadingArrowRate in place of the block chance. The roll doesn't
    // depend on isHit, so isBlocked may be set on a hit that missed.
    roll.isBlocked = Roll(ShootsMissiles(hit.weapon) ? GetCaches(damageReceiver).Stats.evadingArrowRate
                                                     : GetBlockChance(*attacker, damageReceiver));
    return roll;
}

float DefaultGameplayRule::RandomAttackDamage(const DamageHit& hit, BaseCharacterEntity* attacker,
                                              BaseCharacterEntity& damageReceiver, DamageElement* damageElement,
                                              MinMaxFloat damageAmount) const {
    // Drawn with the seed that the hit carries, not from the shared random source used by the
    // rolls above.
    return damageAmount.Random(hit.randomSeed);
}

float DefaultGameplayRule::GetDamageReducedByResistance(BaseCharacterEntity* attacker,
                                                        BaseCharacterEntity& damageReceiver) const {
    // Sums over the game's damage elements, not just the one being dealt, and gives a rate, not an
    // amount of damage. An element with an increase of 0.2 against a resistance of 0.5 adds -0.3,
    // so the sum may be negative. Without an attacker the increase counts as 0.
    float rate = 0.0f;
    for (const auto& [dataId, element] : GameInstance::DamageElements) {
        const float resistance = GetCaches(damageReceiver).Resistances.Get(element);
        if (resistance < 1.0f) {
            rate += (attacker ? GetCaches(*attacker).IncreaseDamagesRate.Get(element).min : 0.0f) - resistance;
        }
    }
    return rate;
}

float DefaultGameplayRule::GetCriticalDamage(BaseCharacterEntity* attacker, BaseCharacterEntity& damageReceiver,
                                             float damage) const {
    return damage * kCriticalDamageRate;
}

float DefaultGameplayRule::GetPiercingDamage(BaseCharacterEntity* attacker, BaseCharacterEntity& damageReceiver,
                                             float damage) const {
    for (const auto& [element, armor] : GetCaches(damageReceiver).Armors) {
        // Each armour loses its fraction before it is added: 10 damage against armours of 3.7 and
        // 2.2 becomes 10 + 3 + 2 = 15.
        damage += std::trunc(armor);
    }
    return damage;
}

float DefaultGameplayRule::GetBlockDamage(BaseCharacterEntity* attacker, BaseCharacterEntity& damageReceiver,
                                          float damage) const {
    return damage;
}

int DefaultGameplayRule::GetTotalDamage(const DamageHit& hit, DamageableEntity& damageReceiver,
                                        float totalDamage) const {
    float rate = 0.0f;
    // When no character is behind the hit, the rate stays 0 and the damage passes through without
    // a bonus.
    if (const auto* attacker = hit.instigator.TryGetEntity<BaseCharacterEntity>()) {
        const CharacterStats& stats = GetCaches(*attacker).Stats;
        // The stat is a share added on top, chosen by whether a skill dealt the hit: 100 damage
        // with a rate of 0.25 comes to 125.
        rate = hit.skill ? stats.skillDamage : stats.avarageDamage;
    }
    return Math::ToInt(totalDamage * rate + totalDamage);
}

} // namespace Fenwyr
