/*
 * Computes what a kind of character has at a given level and registers the game data it refers to.
 * The getters read the increment lists and keep no state. Registration also walks the skills that
 * the subclass supplies through CacheSkillLevels.
 */
#include "gamedata/characters/base_character.hpp"

#include "core/amount_map.hpp"
#include "engine/base/objects/fields.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/related_data.hpp"
#include "gamedata/stats/character_stats.hpp"
#include "gamedata/stats/exp_table.hpp"

namespace Fenwyr {

void BaseCharacter::Describe(Engine::Fields& fields) {
    BaseGameData::Describe(fields);
    fields.Add("expTable", expTable);
    fields.Add("stats", stats);
    fields.Add("attributes", attributes);
    fields.Add("resistances", resistances);
    fields.Add("armors", armors);
    fields.Add("statusEffectResistances", statusEffectResistances);
}

void BaseCharacter::PrepareRelatesData() {
    BaseGameData::PrepareRelatesData();
    RelatedData::Register(attributes, resistances, armors, statusEffectResistances);
    // CacheSkillLevels is virtual, so a subclass must be able to answer it by the time this runs;
    // for monsters this call also fills their skill cache. Only the skill is registered, and its
    // level is ignored.
    for (const auto& [skill, level] : CacheSkillLevels()) {
        RelatedData::Register(skill);
    }
}

CharacterStats BaseCharacter::GetCharacterStats(int level) const {
    return stats.GetCharacterStats(level);
}

// Starts from an empty map, unlike the getters of Buff that add to a total passed in, so the
// result holds this character's own share alone.
AttributeMap BaseCharacter::GetCharacterAttributes(int level) const {
    AttributeMap result;
    GameDataHelpers::CombineAttributes(attributes, result, level);
    return result;
}

ElementMap BaseCharacter::GetCharacterResistances(int level) const {
    ElementMap result;
    GameDataHelpers::CombineResistances(resistances, result, level);
    return result;
}

ElementMap BaseCharacter::GetCharacterArmors(int level) const {
    ElementMap result;
    GameDataHelpers::CombineArmors(armors, result, level);
    return result;
}

StatusEffectMap BaseCharacter::GetCharacterStatusEffectResistances(int level) const {
    StatusEffectMap result;
    GameDataHelpers::CombineStatusEffectResistances(statusEffectResistances, result, level);
    return result;
}

} // namespace Fenwyr
