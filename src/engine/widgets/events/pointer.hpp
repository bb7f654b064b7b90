#pragma once

#include "engine/base/objects/object.hpp"

#include <optional>

namespace Fenwyr::Engine {
class Node;
}

/// Turns what the mouse and the fingers do into the events of `pointer_event.hpp`. For all that lies under a point,
/// see `Canvas::Raycast`.
namespace Fenwyr::Engine::Pointer {

/// Whether the mouse or any finger is over a pointer target. A finger still counts in the frame in which it lifts.
bool IsOverWidget();
bool IsOverWidget(int pointerId);

/// The widget that a press of the mouse or of a finger went down on, while the press lasts and in the frame in which it
/// ends, or for a tap between two frames in the frame after, when its button is seen to come up: what a widget took is
/// no click on whatever lies behind it. Nothing when that pointer has no such press or it went down over no widget; an
/// empty handle when that widget is gone since.
std::optional<Ref<Node>> PressedWidget(int pointerId);

/// For the frame loop.
void Dispatch();

} // namespace Fenwyr::Engine::Pointer
