#include "ui/module.hpp"

#include "ui/character/abilities_module.hpp"
#include "ui/character/module.hpp"
#include "ui/framework/module.hpp"
#include "ui/hud/module.hpp"

namespace Fenwyr {

void InstallUi() {
    InstallUiFramework();
    InstallUiCharacter();
    InstallUiHud();
    InstallUiCharacterAbilities();
}

} // namespace Fenwyr
