/*
 * Runs the install functions of the ten engine modules in a fixed order, from the platform to
 * replication. Prepare calls this once the content is mounted and before InstallGame, so the
 * engine's modules are in place before the game's.
 */
#include "app/engine_setup.hpp"

#include "engine/animation/module.hpp"
#include "engine/audio/module.hpp"
#include "engine/http/module.hpp"
#include "engine/input/module.hpp"
#include "engine/navigation/module.hpp"
#include "engine/physics/module.hpp"
#include "engine/platform/module.hpp"
#include "engine/render/module.hpp"
#include "engine/replication/module.hpp"
#include "engine/widgets/module.hpp"

namespace Fenwyr {

void InstallEngine() {
    Engine::InstallPlatform();
    Engine::InstallHttp();
    Engine::InstallPhysics();
    Engine::InstallNavigation();
    Engine::InstallAnimation();
    Engine::InstallAudio();
    Engine::InstallInput();
    Engine::InstallRender();
    Engine::InstallWidgets();
    Engine::InstallReplication();
}

} // namespace Fenwyr
