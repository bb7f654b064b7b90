#include "ui/module.hpp"

#include "ui/framework/module.hpp"
#include "ui/items/module.hpp"

namespace Fenwyr {

void InstallUi() {
    InstallUiFramework();
    InstallUiItems();
}

} // namespace Fenwyr
