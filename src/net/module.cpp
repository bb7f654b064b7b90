/*
 * Makes the network components known to the engine's type registry and attaches a small logging
 * demo to the hooks of LanRpgNetworkManager.
 */
#include "net/module.hpp"

#include "engine/base/log.hpp"
#include "engine/base/objects/type_registry.hpp"
#include "net/host/handlers/lan_rpg_client_user_content_handlers.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "net/saves/default_game_save_system.hpp"
#include "net/server_side_cleaner.hpp"

namespace Fenwyr {
namespace {

/// Shows how an add-on joins the manager: it logs each of these hooks while `writeAddonLog` is set.
void InstallDevExtDemo() {
    for (const std::string_view hook : {"RegisterClientMessages", "RegisterServerMessages", "Init",
                                        "OnClientOnlineSceneLoaded", "OnServerOnlineSceneLoaded"}) {
        // The name is captured by value because the loop variable is gone when the hook runs; the
        // text it points to is a literal and lasts. The flag is read at each call, so switching it
        // takes effect without installing again.
        DevExtUtils::AddInstanceMethod<LanRpgNetworkManager>(hook, [hook](LanRpgNetworkManager& manager) {
            if (manager.writeAddonLog) {
                Engine::Log::Info("DevExtDemo", "[{}] LanRpgNetworkManager.{}()", manager.GetNode().name, hook);
            }
        });
    }
}

} // namespace

void InstallNet() {
    Engine::RegisterTypes<LanRpgNetworkManager, LanRpgClientUserContentHandlers, DefaultGameSaveSystem,
                          ServerSideCleaner>();
    InstallDevExtDemo();
}

} // namespace Fenwyr
