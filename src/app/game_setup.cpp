#include "app/game_setup.hpp"

#include "core/module.hpp"

namespace Fenwyr {

void InstallGame() {
    InstallCore();
}

} // namespace Fenwyr
