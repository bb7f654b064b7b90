/*
 * Describes a damage element's fields, passes the question of resistance on to the gameplay rule
 * and can fill in an element as the default one. GetDamageReducedByResistance holds no formula of
 * its own, so its answer follows the rule that GameAccess returns at the time of the call.
 */
#include "gamedata/stats/damage_element.hpp"

#include "core/assets/asset_references.hpp"
#include "engine/base/objects/fields.hpp"
#include "entities/character/base_character_entity.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/game_data_const.hpp"
#include "models/effects/game_effect.hpp"

#include <utility>

namespace Fenwyr {

void DamageElement::Describe(Engine::Fields& fields) {
    BaseGameData::Describe(fields);
    fields.Add("IsFishing", IsFishing);
    fields.Add("resistanceBattlePointScore", resistanceBattlePointScore);
    fields.Add("armorBattlePointScore", armorBattlePointScore);
    fields.Add("damageBattlePointScore", damageBattlePointScore);
    fields.Add("maxResistanceAmount", maxResistanceAmount);
    fields.Add("damageHitEffects", damageHitEffects);
    fields.Add("addressableDamageHitEffects", addressableDamageHitEffects);
}

float DamageElement::GetDamageReducedByResistance(BaseCharacterEntity* attacker, BaseCharacterEntity& damageReceiver,
                                                  float) const {
    return GameAccess::Rule().GetDamageReducedByResistance(attacker, damageReceiver);
}

// Fills in this object and returns it, so the result is the same element and not a new one. Both
// lists are taken by value and moved in, replacing what was there, while IsFishing and the battle
// point scores stay as they were.
DamageElement* DamageElement::GenerateDefaultDamageElement(std::vector<GameEffect*> hitEffects,
                                                           std::vector<AssetReferenceGameEffect> keyedHitEffects) {
    name = GameDataConst::DEFAULT_DAMAGE_ID;
    defaultTitle = GameDataConst::DEFAULT_DAMAGE_TITLE;
    maxResistanceAmount = 1.0f;
    damageHitEffects = std::move(hitEffects);
    addressableDamageHitEffects = std::move(keyedHitEffects);
    return this;
}

} // namespace Fenwyr
