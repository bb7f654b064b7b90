#pragma once

#include "engine/base/math/math.hpp"
#include "engine/base/objects/object.hpp"

#include <vector>

namespace Fenwyr::Engine {

class Node;

/// What a mouse button or a finger is doing. Positions are screen pixels. Copy it to keep it.
struct PointerEvent {
    /// -1 for the mouse; fingers count from 0.
    int pointerId = -1;
    /// 0 is the primary button or a finger, 1 the secondary button and 2 the middle one.
    int button = 0;
    Vector2 position;
    /// Since the last event; at the beginning of a drag, since the press.
    Vector2 delta;
    Vector2 pressPosition;
    /// In notches, for wheel events.
    Vector2 wheel;
    /// The node whose drag handlers have the gesture.
    Ref<Node> dragged;
    /// The front-most node under the pointer, then its ancestors. They may be destroyed by any handler.
    std::vector<Ref<Node>> hovered;

    bool IsPrimary() const { return button == 0; }
};

// A component takes part by implementing these. An event goes to the nearest node, from the hit one upwards, that has
// an enabled handler of its kind, and there to every such handler.

/// The node that got the down also gets the up, wherever the pointer is by then.
class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) {}
    virtual void OnPointerUp(const PointerEvent& event) {}
};

/// A press and release of any button on the same node, with no drag between them.
class IClickHandler {
public:
    virtual ~IClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// Goes to every node that the pointer comes over or leaves, ancestors included.
class IHoverHandler {
public:
    virtual ~IHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) {}
    virtual void OnPointerExit(const PointerEvent& event) {}
};

/// A drag stays with the node that it began on, even if that is reparented or switched off on the way.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEvent& event) {}
    virtual void OnDrag(const PointerEvent& event) {}
    virtual void OnEndDrag(const PointerEvent& event) {}
    /// Otherwise the pointer must first move a few pixels, so that an unsteady click is still a click.
    virtual bool DragsAtOnce() const { return false; }
    /// A press on a clickable control within it stays that control's however far the pointer slides, as on a window's
    /// close button in the title that moves the window. Otherwise, as in a list, the drag takes the press once the
    /// pointer has moved a few pixels.
    virtual bool LeavesPressesToControlsWithin() const { return false; }
};

/// Comes before the dragged node's end of drag.
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(const PointerEvent& event) = 0;
};

class IWheelHandler {
public:
    virtual ~IWheelHandler() = default;
    virtual void OnWheel(const PointerEvent& event) = 0;
};

} // namespace Fenwyr::Engine
