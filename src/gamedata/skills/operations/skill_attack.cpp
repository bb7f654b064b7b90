/*
 * Holds the attack settings of a skill, lists them as fields, and combines the effectiveness
 * attributes into one map on first use.
 */
#include "gamedata/skills/skill_attack.hpp"

#include "core/amount_map.hpp"
#include "engine/base/objects/fields.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "models/effects/game_effect.hpp"

namespace Fenwyr {

const AttributeMap& SkillAttackSettings::CacheEffectivenessAttributes() const {
    // The optional records that the work has been done, so even an empty result is combined just
    // once. Nothing here resets it: a change to effectivenessAttributes after the first call does
    // not show in the returned map.
    if (!_cacheEffectivenessAttributes) {
        GameDataHelpers::CombineDamageEffectivenessAttributes(effectivenessAttributes,
                                                              _cacheEffectivenessAttributes.emplace(AttributeMap{}));
    }
    return *_cacheEffectivenessAttributes;
}

// Skill::Describe calls this between its own fields, so the attack settings are listed right after
// damageInfo.
void SkillAttackSettings::DescribeAttack(Engine::Fields& fields) {
    fields.Add("effectivenessAttributes", effectivenessAttributes);
    fields.Add("weaponDamageInflictions", weaponDamageInflictions);
    fields.Add("weaponDamageMultiplicator", weaponDamageMultiplicator);
    fields.Add("additionalDamageAmounts", additionalDamageAmounts);
    fields.Add("increaseDamageAmountsWithBuffs", increaseDamageAmountsWithBuffs);
    fields.Add("isDebuff", isDebuff);
    fields.Add("debuff", debuff);
    fields.Add("attackStatusEffects", attackStatusEffects);
    fields.Add("harvestType", harvestType);
    fields.Add("harvestDamageAmount", harvestDamageAmount);
    fields.Add("damageHitEffects", damageHitEffects);
    fields.Add("addressableDamageHitEffects", addressableDamageHitEffects);
}

} // namespace Fenwyr
