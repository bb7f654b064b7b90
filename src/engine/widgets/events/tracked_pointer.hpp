#pragma once

#include "engine/widgets/events/pointer_event.hpp"

#include <cstdint>
#include <map>
#include <optional>

namespace Fenwyr::Engine {

/// Follows the mouse or one finger over the widgets, and sends the events of its hovering, presses and drags.
class TrackedPointer {
public:
    explicit TrackedPointer(int id) : _id(id) {}

    Vector2 Position() const { return _position; }
    bool IsPressed() const { return !_gestures.empty(); }
    bool IsOverWidget() const { return !_hovered.empty(); }
    /// The widget in front when a button that is held, or that lets go in this frame, went down; also in the next
    /// frame when it went down in the frame in which it let go, as a tap between two frames is seen to let go only
    /// then. Nothing when there is no such press or it went down over no widget; an empty handle when that widget is
    /// gone since.
    std::optional<Ref<Node>> PressedWidget() const;

    /// A pointer that is not present, such as a locked mouse, is over nothing.
    void MoveTo(Vector2 position, bool isPresent);
    /// A press that is held off goes down on nothing, as though on a widget gone since.
    void Press(int button, bool isHeldOff = false);
    /// A cancelled press gives neither a click nor a drop.
    void Release(int button, bool isCancelled);
    void TurnWheel(Vector2 notches);

private:
    /// One button's way from down to up.
    struct Gesture {
        Vector2 pressPosition;
        Ref<Node> pressed;
        Ref<Node> clicked;
        Ref<Node> dragged;
        bool isDragging = false;
    };

    Node* Front() const;
    PointerEvent MakeEvent() const;
    PointerEvent MakeEvent(int button, const Gesture& gesture) const;
    void Hover(Node* front);
    void Drag(int button, Gesture& gesture, Vector2 delta);

    /// Where a button went down, kept until the frame after it lets go.
    struct PressOrigin {
        Ref<Node> front;
        bool isOverWidget = false;
        std::int64_t pressFrame = 0;
        std::optional<std::int64_t> releaseFrame;
    };

    int _id;
    Vector2 _position;
    std::vector<Ref<Node>> _hovered;
    std::map<int, Gesture> _gestures;
    std::map<int, PressOrigin> _pressOrigins;
};

} // namespace Fenwyr::Engine
