/*
 * Installs the game's modules in a fixed order, from the core to the admin tools, at most once per
 * process. Prepare calls it after InstallEngine.
 */
#include "app/game_setup.hpp"

#include "admin/module.hpp"
#include "characters/module.hpp"
#include "client/module.hpp"
#include "control/module.hpp"
#include "core/module.hpp"
#include "entities/module.hpp"
#include "game/module.hpp"
#include "gamedata/module.hpp"
#include "models/module.hpp"
#include "net/module.hpp"
#include "online/module.hpp"
#include "services/auction/module.hpp"
#include "services/guild_war/module.hpp"
#include "services/module.hpp"
#include "ui/module.hpp"
#include "world/module.hpp"

#include <utility>

namespace Fenwyr {

void InstallGame() {
    // Each module adds hooks as it installs, which a second install would run twice.
    static bool s_isInstalled = false;
    // The exchange sets the flag and returns its old value: false on the first call, which goes
    // on, and true on later ones, which return at once.
    if (std::exchange(s_isInstalled, true)) {
        return;
    }
    InstallCore();
    InstallGameData();
    InstallGameRules();
    InstallCharacters();
    InstallEntities();
    InstallWorld();
    InstallNet();
    InstallModels();
    InstallControl();
    InstallUi();
    InstallOnline();
    InstallServices();
    InstallAuctionHouse();
    InstallGuildWar();
    InstallClient();
    InstallAdmin();
}

} // namespace Fenwyr
