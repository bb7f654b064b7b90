/*
 * Gives a buff that can be resisted its resistance arithmetic and a hook for subclasses. Each
 * resistance question builds a temporary LevelChance from the effect's overall and per-level caps,
 * so a resistance behaves just as a removal chance does.
 */
#include "gamedata/buffs/status_effect.hpp"

#include "engine/base/objects/fields.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/buffs/level_chance.hpp"
#include "gamedata/combat/entity_info.hpp"
#include "records/character/character_item.hpp"

namespace Fenwyr {

void StatusEffect::Describe(Engine::Fields& fields) {
    // The base fields come first, so they stay ahead of those of the effect.
    BaseGameData::Describe(fields);
    fields.Add("buff", buff);
    fields.Add("maxResistanceAmount", maxResistanceAmount);
    fields.Add("maxResistanceAmountEachLevels", maxResistanceAmountEachLevels);
}

// With the default cap of 1 and no per-level caps, a total of 0.9 gives 0.3 against level 3, and a
// total of 1.5 is first cut to 1 and gives 0.33.
float StatusEffect::GetResistanceByLevel(float totalResistance, int level) const {
    return LevelChance{maxResistanceAmount, maxResistanceAmountEachLevels}.ByLevel(totalResistance, level);
}

bool StatusEffect::RandomResistOccurs(float totalResistance, int level) const {
    return LevelChance{maxResistanceAmount, maxResistanceAmountEachLevels}.Roll(totalResistance, level);
}

std::string StatusEffect::GetResistanceEntriesText(float totalResistance, std::string_view format,
                                                   std::string_view separator) const {
    return LevelChance{maxResistanceAmount, maxResistanceAmountEachLevels}.EntriesText(totalResistance, format,
                                                                                       separator);
}

// Does nothing by default, so an override has no need to call it.
void StatusEffect::OnApply(BaseCharacterEntity&, const EntityInfo&, const CharacterItem&, int, int) {}

} // namespace Fenwyr
