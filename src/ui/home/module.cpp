/*
 * Registers the component types of the home screens with the engine's type registry. The two
 * selection managers are registered under names spelled out as strings. The registry can serve
 * these types only after `InstallHome` has run.
 */
#include "ui/home/module.hpp"

#include "engine/base/objects/type_registry.hpp"
#include "ui/home/ui_character_create.hpp"
#include "ui/home/ui_character_list.hpp"
#include "ui/home/ui_lan_connection.hpp"
#include "ui/home/ui_scene_home.hpp"
#include "ui/social/faction/ui_faction.hpp"

namespace Fenwyr {

void InstallHome() {
    Engine::RegisterTypes<UISceneHome, LanGameEnableDisableEvents, UILanConnection, UIDiscoveryEntry, UICharacterList,
                          UICharacterCreate, UIJoiningGame>();
    Engine::RegisterType<UIDiscoveryEntrySelectionManager>("UIDiscoveryEntrySelectionManager");
    Engine::RegisterType<UIFaction>();
    Engine::RegisterType<UIFactionSelectionManager>("UIFactionSelectionManager");
}

} // namespace Fenwyr
