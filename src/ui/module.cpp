#include "ui/module.hpp"

#include "ui/character/module.hpp"
#include "ui/framework/module.hpp"
#include "ui/items/workshop/module.hpp"
#include "ui/hud/module.hpp"

namespace Fenwyr {

void InstallUi() {
    InstallUiFramework();
    InstallUiWorkshopAndShops();
    InstallUiCharacter();
    InstallUiHud();
}

} // namespace Fenwyr
