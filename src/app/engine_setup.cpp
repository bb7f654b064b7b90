#include "app/engine_setup.hpp"

#include "engine/replication/module.hpp"

namespace Fenwyr {

void InstallEngine() {
    Engine::InstallReplication();
}

} // namespace Fenwyr
