#include "support/environment.hpp"

#include "engine/assets/content.hpp"
#include "engine/base/files.hpp"
#include "engine/base/math/random.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/drawing.hpp"
#include "engine/scene/frame.hpp"

#include <cstdlib>
#include <ctime>

// The graphics driver leaks a little, and is unloaded before the leak check could name it.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:<unknown module>\n";
}

namespace Fenwyr::Testing {

using namespace Engine;

Environment::Environment() {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    setenv("no_proxy", "*", 1);
    // Keeps tests away from the keyring of whoever runs them; `PrivateKeyring` gives them one of their own.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null", 1);
    setenv("TZ", "UTC", 1);
    tzset();

    Random::Seed(1);
    Drawing::SetDrawsEveryFrame(false);
    Application::MutableSetup().dataFolder = _dataFolder.Path();
    Content::Mount(Files::Join(Application::ProgramFolder(), "generated"));
}

Environment::~Environment() {
    Frame::Shutdown();
}

} // namespace Fenwyr::Testing
