#include "app/engine_setup.hpp"

#include "engine/audio/module.hpp"
#include "engine/http/module.hpp"
#include "engine/navigation/module.hpp"
#include "engine/physics/module.hpp"
#include "engine/platform/module.hpp"
#include "engine/render/module.hpp"
#include "engine/replication/module.hpp"

namespace Fenwyr {

void InstallEngine() {
    Engine::InstallPlatform();
    Engine::InstallHttp();
    Engine::InstallPhysics();
    Engine::InstallNavigation();
    Engine::InstallAudio();
    Engine::InstallRender();
    Engine::InstallReplication();
}

} // namespace Fenwyr
