#pragma once

namespace Fenwyr::Engine {

/// Shows what has been drawn in the open window, waiting for the display as the quality settings ask.
void PresentWindow();

} // namespace Fenwyr::Engine
