#pragma once

namespace Fenwyr::Engine {

/// Before the components' overlay pass.
void BeginOverlay();
/// After it, so that the overlay is drawn with the rest of the frame.
void DrawAndPresent();

} // namespace Fenwyr::Engine
