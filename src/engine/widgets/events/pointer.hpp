#pragma once

/// Turns what the mouse and the fingers do into the events of `pointer_event.hpp`. For all that lies under a point,
/// see `Canvas::Raycast`.
namespace Fenwyr::Engine::Pointer {

/// Whether the mouse or any finger is over a pointer target. A finger still counts in the frame in which it lifts.
bool IsOverWidget();
bool IsOverWidget(int pointerId);

/// For the frame loop.
void Dispatch();

} // namespace Fenwyr::Engine::Pointer
