#include "ui/module.hpp"

#include "ui/framework/module.hpp"

namespace Fenwyr {

void InstallUi() {
    InstallUiFramework();
}

} // namespace Fenwyr
