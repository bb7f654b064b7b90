#include "characters/module.hpp"

#include "characters/inventory/inventory_manager.hpp"
#include "characters/player_character.hpp"
#include "characters/player_entity_meta_data.hpp"
#include "engine/base/objects/type_registry.hpp"

namespace Fenwyr {

void InstallCharacters() {
    Engine::RegisterTypes<DefaultInventoryManager, PlayerCharacter, PlayerCharacterEntityMetaData>();
}

} // namespace Fenwyr
