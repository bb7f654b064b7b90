#pragma once

namespace Fenwyr::Engine {

/// Saves the preferences at shutdown.
void InstallPlatform();

} // namespace Fenwyr::Engine
