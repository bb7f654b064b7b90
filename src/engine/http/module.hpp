#pragma once

namespace Fenwyr::Engine {

/// Polls the web requests in every frame.
void InstallHttp();

} // namespace Fenwyr::Engine
