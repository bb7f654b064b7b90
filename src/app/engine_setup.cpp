#include "app/engine_setup.hpp"

#include "engine/navigation/module.hpp"
#include "engine/physics/module.hpp"
#include "engine/replication/module.hpp"

namespace Fenwyr {

void InstallEngine() {
    Engine::InstallPhysics();
    Engine::InstallNavigation();
    Engine::InstallReplication();
}

} // namespace Fenwyr
