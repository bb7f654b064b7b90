#pragma once

namespace Fenwyr::Engine {

/// Registers the drawing components and the model importer, and draws at the end of each frame while a window is open.
void InstallRender();

} // namespace Fenwyr::Engine
