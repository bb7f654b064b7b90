#include "ui/module.hpp"

#include "ui/framework/module.hpp"
#include "ui/items/workshop/module.hpp"

namespace Fenwyr {

void InstallUi() {
    InstallUiFramework();
    InstallUiWorkshopAndShops();
}

} // namespace Fenwyr
