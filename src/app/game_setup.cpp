#include "app/game_setup.hpp"

#include "core/module.hpp"
#include "gamedata/module.hpp"

namespace Fenwyr {

void InstallGame() {
    InstallCore();
    InstallGameData();
}

} // namespace Fenwyr
