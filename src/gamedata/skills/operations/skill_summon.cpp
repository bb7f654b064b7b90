/*
 * Hands the summon and mount settings to `Engine::Fields` under their member names. The direct
 * entity pointer and the addressable reference are separate fields in both structs, and neither is
 * filled from the other here.
 */
#include "gamedata/skills/skill_summon.hpp"

#include "engine/base/objects/fields.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "world/vehicles/vehicle_entity.hpp"

namespace Fenwyr {

void SkillSummon::Describe(Engine::Fields& fields) {
    fields.Add("monsterCharacterEntity", monsterCharacterEntity);
    fields.Add("addressableMonsterCharacterEntity", addressableMonsterCharacterEntity);
    fields.Add("duration", duration);
    fields.Add("amountEachTime", amountEachTime);
    fields.Add("maxStack", maxStack);
    fields.Add("level", level);
}

void SkillMount::Describe(Engine::Fields& fields) {
    fields.Add("mountEntity", mountEntity);
    fields.Add("addressableMountEntity", addressableMountEntity);
}

} // namespace Fenwyr
