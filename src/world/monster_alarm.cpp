/*
 * Searches for hostile and neutral monsters on the monster layer around the character's position,
 * and hands the target to each match, whose group then takes up the attack.
 */
#include "world/monster_alarm.hpp"

#include "entities/monster/base_monster_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_access.hpp"

namespace Fenwyr {

void RaiseMonsterAlarm(const BaseCharacterEntity& character, float distance, const DamageableEntity& target) {
    const EntityFilter filter{.findForEnemy = true, .findForNeutral = true};
    const int layerMask = GameAccess::Settings().monsterLayer.Mask();
    for (auto* monster :
         character.FindEntities<BaseMonsterCharacterEntity>(character.Position(), distance, layerMask, filter)) {
        // A monster without character data is passed over before its type is read.
        if (monster->characterDatabase && monster->characterDatabase->monsterType == MonsterType::Normal) {
            monster->AttakGroup(&target);
        }
    }
}

} // namespace Fenwyr
