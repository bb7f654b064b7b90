/*
 * Registers the saving of preferences to run in the shutdown phase.
 */
#include "engine/platform/module.hpp"

#include "engine/platform/preferences.hpp"
#include "engine/scene/frame.hpp"

namespace Fenwyr::Engine {

void InstallPlatform() {
    Frame::On(Phase::Shutdown).Add(&Preferences::Save);
}

} // namespace Fenwyr::Engine
