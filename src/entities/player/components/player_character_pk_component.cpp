/*
 * Handles one toggle command, taking the direction from the player's current flag and leaving the
 * decision to the gameplay rule; a refusal changes nothing.
 */
#include "entities/player/components/player_character_pk_component.hpp"

#include "engine/base/tasks/clock.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"

namespace Fenwyr {

void PlayerCharacterPkComponent::CmdTogglePkMode() {
    BasePlayerCharacterEntity& player = Entity();
    if (player.IsPkOn()) {
        if (GameAccess::Rule().CanTurnPkOff(player)) {
            player.SetIsPkOn(false);
            // Switching off also clears the points and the run of kills, but keeps the last
            // switch-on time.
            player.SetPkPoint(0);
            player.SetConsecutivePkKills(0);
        }
    } else if (GameAccess::Rule().CanTurnPkOn(player)) {
        player.SetIsPkOn(true);
        player.SetLastPkOnTime(Engine::Clock::UnixSeconds());
    }
}

} // namespace Fenwyr
