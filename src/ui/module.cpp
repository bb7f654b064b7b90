#include "ui/module.hpp"

namespace Fenwyr {

void InstallUi() {}

} // namespace Fenwyr
