#include "engine/http/module.hpp"

#include "engine/http/http.hpp"
#include "engine/scene/frame.hpp"

namespace Fenwyr::Engine {

void InstallHttp() {
    Frame::On(Phase::Completions).Add(&Http::Poll);
    // A transfer left open would go on sending, or hold a connection, after the program that wanted it has gone.
    Frame::On(Phase::Shutdown).Add(&Http::CancelAll);
}

} // namespace Fenwyr::Engine
