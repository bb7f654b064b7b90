#include "engine/http/module.hpp"

#include "engine/http/http.hpp"
#include "engine/scene/frame.hpp"

namespace Fenwyr::Engine {

void InstallHttp() {
    Frame::On(Phase::Completions).Add(&Http::Poll);
}

} // namespace Fenwyr::Engine
