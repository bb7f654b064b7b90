#include "ui/module.hpp"

#include "ui/character/module.hpp"
#include "ui/framework/module.hpp"
#include "ui/home/module.hpp"
#include "ui/hud/module.hpp"

namespace Fenwyr {

void InstallUi() {
    InstallUiFramework();
    InstallUiCharacter();
    InstallUiHud();
    InstallHome();
}

} // namespace Fenwyr
