#pragma once

namespace Fenwyr::Engine {

/// Registers the navigation components, and makes agents walk after every frame's updates.
void InstallNavigation();

} // namespace Fenwyr::Engine
