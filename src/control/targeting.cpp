/*
 * Resolves targets to their game entities, tells which monsters can't be harmed and builds the
 * characters' layer mask.
 */
#include "control/targeting.hpp"

#include "entities/monster/base_monster_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/characters/monster_character.hpp"

namespace Fenwyr::Targeting {

BaseGameEntity* GameEntityOf(const ITargetableEntity* target) {
    // A dynamic_cast of null gives null, so a null target ends the same way as one without
    // IGameEntity.
    const auto* gameEntity = dynamic_cast<const IGameEntity*>(target);
    return gameEntity ? gameEntity->Entity() : nullptr;
}

bool IsUnharmableMonster(const ITargetableEntity* target) {
    const auto* monster = dynamic_cast<const BaseMonsterCharacterEntity*>(GameEntityOf(target));
    // A monster without a characterDatabase counts as harmable.
    return monster && monster->characterDatabase && monster->characterDatabase->cannotReceiveDamage;
}

int CharacterLayerMask() {
    const GameInstance& settings = *GameInstance::Singleton();
    return settings.playerLayer.Mask() | settings.monsterLayer.Mask();
}

} // namespace Fenwyr::Targeting
