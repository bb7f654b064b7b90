#pragma once

namespace Fenwyr::Engine {

/// Registers the widget types, and hooks their events, layout and drawing into the frame.
void InstallWidgets();

} // namespace Fenwyr::Engine
