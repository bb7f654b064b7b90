#include "app/engine_setup.hpp"

namespace Fenwyr {

void InstallEngine() {}

} // namespace Fenwyr
