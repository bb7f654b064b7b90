#include "ui/module.hpp"

#include "ui/character/module.hpp"
#include "ui/framework/module.hpp"

namespace Fenwyr {

void InstallUi() {
    InstallUiFramework();
    InstallUiCharacter();
}

} // namespace Fenwyr
