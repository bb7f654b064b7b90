#include "app/game_setup.hpp"

namespace Fenwyr {

void InstallGame() {}

} // namespace Fenwyr
