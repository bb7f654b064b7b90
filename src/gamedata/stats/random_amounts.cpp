/*
 * Rolls randomized stat amounts from authored bounds. Whether an entry applies and how much it
 * gives are separate steps: GetRandomedAmount never looks at the rate, so a caller that wants the
 * chance honoured has to ask Apply itself. Both take from the SeededRandom passed in, so the order
 * of calls decides what a seed yields.
 */
#include "gamedata/stats/random_amounts.hpp"

#include "core/generic_utils.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/objects/fields.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/stats/amounts.hpp"
#include "gamedata/stats/attribute.hpp"
#include "gamedata/stats/damage_element.hpp"

namespace Fenwyr {

bool RandomAmountChance::Apply(Engine::SeededRandom& random) const {
    // Inclusive: a draw of exactly 0.25 passes a rate of 0.25.
    return random.NextDouble() <= applyRate;
}

AttributeAmount AttributeRandomAmount::GetRandomedAmount(Engine::SeededRandom& random) const {
    return {attribute, GenericUtils::RandomFloat(random, minAmount, maxAmount)};
}

ElementAmount ElementRandomAmount::GetRandomedAmount(Engine::SeededRandom& random) const {
    return {damageElement, GenericUtils::RandomFloat(random, minAmount, maxAmount)};
}

DamageAmount DamageRandomAmount::GetRandomedAmount(Engine::SeededRandom& random) const {
    // Bounds of {2, 4} and {6, 9} may give 3 to 7. The ends are drawn independently and not
    // sorted, so minAmount.max must not exceed maxAmount.min if they are to stay in order.
    const float min = GenericUtils::RandomFloat(random, minAmount.min, minAmount.max);
    const float max = GenericUtils::RandomFloat(random, maxAmount.min, maxAmount.max);
    return {damageElement, {min, max}};
}

SkillLevel SkillRandomLevel::GetRandomedAmount(Engine::SeededRandom& random) const {
    // Bounds of 1 and 4 give level 1, 2 or 3.
    return {skill, GenericUtils::RandomInt(random, minLevel, maxLevel)};
}

void RandomAmountChance::Describe(Engine::Fields& fields) {
    fields.Add("applyRate", applyRate);
}

void AttributeRandomAmount::Describe(Engine::Fields& fields) {
    fields.Add("attribute", attribute);
    fields.Add("minAmount", minAmount);
    fields.Add("maxAmount", maxAmount);
    // Describe is not virtual, so applyRate is described only through this explicit call.
    RandomAmountChance::Describe(fields);
}

void ElementRandomAmount::Describe(Engine::Fields& fields) {
    fields.Add("damageElement", damageElement);
    fields.Add("minAmount", minAmount);
    fields.Add("maxAmount", maxAmount);
    RandomAmountChance::Describe(fields);
}

void DamageRandomAmount::Describe(Engine::Fields& fields) {
    fields.Add("damageElement", damageElement);
    fields.Add("minAmount", minAmount);
    fields.Add("maxAmount", maxAmount);
    RandomAmountChance::Describe(fields);
}

void SkillRandomLevel::Describe(Engine::Fields& fields) {
    fields.Add("skill", skill);
    fields.Add("minLevel", minLevel);
    fields.Add("maxLevel", maxLevel);
    RandomAmountChance::Describe(fields);
}

} // namespace Fenwyr
