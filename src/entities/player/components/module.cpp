/*
 * Hands the player component classes to the engine's type registry in a single call.
 */
#include "entities/player/components/module.hpp"

#include "engine/base/objects/type_registry.hpp"
#include "entities/player/components/player_character_blendshape_component.hpp"
#include "entities/player/components/player_character_body_part_component.hpp"
#include "entities/player/components/player_character_building_component.hpp"
#include "entities/player/components/player_character_crafting_component.hpp"
#include "entities/player/components/player_character_dealing_component.hpp"
#include "entities/player/components/player_character_dueling_component.hpp"
#include "entities/player/components/player_character_item_lock_and_expire_component.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "entities/player/components/player_character_pk_component.hpp"

namespace Fenwyr {

// The types are passed as template arguments, so each needs its full header included above. A new
// component in this folder has to be added in both places, the includes and this list; an include
// alone registers nothing here.
void InstallPlayerComponents() {
    Engine::RegisterTypes<
        PlayerCharacterBlendshapeComponent, PlayerCharacterBodyPartComponent, PlayerCharacterBuildingComponent,
        PlayerCharacterCraftingComponent, PlayerCharacterDealingComponent, PlayerCharacterDuelingComponent,
        PlayerCharacterItemLockAndExpireComponent, PlayerCharacterNpcActionComponent, PlayerCharacterPkComponent>();
}

} // namespace Fenwyr
