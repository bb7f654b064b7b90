#pragma once

#include "engine/base/math/geometry.hpp"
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

/// For what leaves the screen by itself, such as a window closed by the host's answer, while a hand may be on its way
/// to it and cannot yet see it go: a press that goes down within the box, in screen pixels, in this frame or the next,
/// or within `kHeldOffSeconds` of now, goes to nothing, unless the node that left is back by then, or gone with its
/// screen, or the press lands on what a canvas of a higher sorting order draws over it, such as a question asked over a
/// window. No widget under it gets it, and `PressedWidget` gives an empty handle for it, so that it is no press on the
/// world either.
void HoldOffPressesIn(const Rect& box, const Node& leaving);
/// Ends the holds of `HoldOffPressesIn` whose boxes overlap this one: what opens there since, such as a window that
/// takes the place of one that closed, is what a press there is for.
void LetPressesIn(const Rect& box);
/// Long enough for a hand that set off before the box emptied; short enough that a press that a player aims at what is
/// seen there since is taken.
inline constexpr float kHeldOffSeconds = 0.25f;

/// Whether the pointers' or the selection's events are being sent: what a widget does meanwhile, the player's hand did.
bool IsSendingEvents();

/// For the frame loop: the pointers' events, then the selection's.
void Dispatch();

} // namespace Fenwyr::Engine::Pointer
