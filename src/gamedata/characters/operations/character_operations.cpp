/*
 * Looks up a character's experience table and picks a monster's skill from its HP rate, or none
 * while it cannot use skills.
 */
#include "entities/monster/base_monster_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/characters/base_character.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/stats/amounts.hpp"
#include "gamedata/stats/exp_table.hpp"

#include <optional>

namespace Fenwyr {

ExpTable* BaseCharacter::GetExpTable() const {
    // With neither an own table nor a game instance, this gives null.
    return expTable || !GameInstance::Singleton() ? expTable : GameAccess::Settings().expTable;
}

std::optional<SkillLevel> MonsterCharacter::RandomSkill(BaseMonsterCharacterEntity& entity) {
    return entity.CanUseSkill() ? ChooseSkill(entity.HpRate()) : std::nullopt;
}

} // namespace Fenwyr
