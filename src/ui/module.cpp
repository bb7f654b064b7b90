#include "ui/module.hpp"

#include "ui/character/module.hpp"
#include "ui/framework/module.hpp"
#include "ui/hud/module.hpp"
#include "ui/items/module.hpp"

namespace Fenwyr {

void InstallUi() {
    InstallUiFramework();
    InstallUiItems();
    InstallUiCharacter();
    InstallUiHud();
}

} // namespace Fenwyr
