/*
 * Keeps the damage settings apart from the skill classes and plugs them into a skill base through
 * a template. `SkillAttackSettings` holds the data, and `AttackingSkill` overrides the virtual
 * questions of `Base` with answers read from it. Some answers depend on `IsAttack`, which the
 * final skill class decides, so the same settings can be present but inactive.
 */
#pragma once

#include "core/amount_map.hpp"
#include "core/assets/asset_references.hpp"
#include "gamedata/buffs/buff.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/stats/amounts.hpp"
#include "gamedata/stats/incremental.hpp"

#include <optional>
#include <span>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

class GameEffect;
class ICharacterData;

/// The damage settings that both kinds of attacking skill have.
class SkillAttackSettings {
public:
    std::vector<DamageEffectivenessAttribute> effectivenessAttributes;
    /// Shares of the weapon's damage that are dealt as other elements.
    std::vector<DamageInflictionIncremental> weaponDamageInflictions;
    // No override in `AttackingSkill` reads this; a derived class has to use it in its own answer.
    IncrementalFloat weaponDamageMultiplicator;
    std::vector<DamageIncremental> additionalDamageAmounts;
    /// Adds the user's damage increases from buffs and equipment.
    bool increaseDamageAmountsWithBuffs = false;
    bool isDebuff = false;
    Buff debuff;
    std::vector<StatusEffectApplying> attackStatusEffects;
    HarvestType harvestType = HarvestType::None;
    IncrementalMinMaxFloat harvestDamageAmount;
    std::vector<GameEffect*> damageHitEffects;
    std::vector<AssetReferenceGameEffect> addressableDamageHitEffects;

    const AttributeMap& CacheEffectivenessAttributes() const;

protected:
    // To be called from the `Describe` of the skill class. If it were called `Describe` too, the
    // name would be ambiguous in `AttackingSkill`, which inherits from both `Base` and these
    // settings.
    void DescribeAttack(Engine::Fields& fields);

private:
    // Empty until worked out, which differs from a map that came out empty. `mutable` lets the
    // const accessor store it.
    mutable std::optional<AttributeMap> _cacheEffectivenessAttributes;
};

/// Answers a skill's damage questions from its `SkillAttackSettings`, as long as it `IsAttack`.
template <class Base>
class AttackingSkill : public Base, public SkillAttackSettings {
public:
    // This and the next three answers come straight from the settings, without asking `IsAttack`.
    HarvestType GetHarvestType() const override { return harvestType; }
    IncrementalMinMaxFloat HarvestDamageAmount() const override { return harvestDamageAmount; }
    std::span<GameEffect* const> DamageHitEffects() const override { return damageHitEffects; }
    std::span<const AssetReferenceGameEffect> AddressableDamageHitEffects() const override {
        return addressableDamageHitEffects;
    }
    // `&&` binds tighter than `?:`, so both conditions must hold. A filled-in `debuff` has no
    // effect while `isDebuff` is false.
    const Buff* TryGetDebuff() const override { return this->IsAttack() && isDebuff ? &debuff : nullptr; }
    bool IsIncreaseAttackDamageAmountsWithBuffs(ICharacterData&, int) const override {
        return increaseDamageAmountsWithBuffs;
    }

    const std::vector<StatusEffectApplying>* TryGetAttackStatusEffectApplyings() const override {
        return this->IsAttack() ? &attackStatusEffects : nullptr;
    }

    // The character is unnamed because only the skill level counts. `nullopt` means that the skill
    // does not attack, while an attack without inflictions still gets a map.
    std::optional<ElementMap> TryGetAttackWeaponDamageInflictions(ICharacterData&, int skillLevel) const override {
        if (!this->IsAttack()) {
            return std::nullopt;
        }
        ElementMap inflictions;
        return GameDataHelpers::CombineDamageInflictions(weaponDamageInflictions, inflictions, skillLevel);
    }

    std::optional<DamageMap> TryGetAttackAdditionalDamageAmounts(ICharacterData&, int skillLevel) const override {
        if (!this->IsAttack()) {
            return std::nullopt;
        }
        DamageMap damages;
        return GameDataHelpers::CombineDamages(additionalDamageAmounts, damages, skillLevel);
    }
};

} // namespace Fenwyr
