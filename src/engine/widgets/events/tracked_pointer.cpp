/*
 * Turns one pointer's positions, buttons and wheel into events for the nodes under it. Moving
 * refreshes the hovered path, which runs from the foremost widget up through its parents, and
 * presses, drops, clicks and wheel turns look for their handlers from the front of that path. A
 * press fixes its handlers in a gesture for its button, which later moves may turn into a drag and
 * the release ends. Press origins are kept apart from gestures, because they must still answer
 * after the gesture has gone.
 */
#include "engine/widgets/events/tracked_pointer.hpp"

#include "engine/base/tasks/clock.hpp"
#include "engine/render/screen.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/events/handlers.hpp"
#include "engine/widgets/events/selection.hpp"

#include <algorithm>

namespace Fenwyr::Engine {

namespace {

constexpr float kDragThresholdInches = 0.08f;
constexpr float kLeastDragThresholdPixels = 8.0f;

bool StartsDrag(const Node& node, Vector2 travel) {
    const auto dragsAtOnce = [](const IDragHandler* handler) { return handler->DragsAtOnce(); };
    // At 300 dots per inch a drag starts after 24 pixels; at 96 the product is 7.68, so the least
    // distance of 8 holds. One handler on the node that drags at once is enough to skip the
    // distance.
    return Math::Length(travel) >= std::max(kDragThresholdInches * Screen::Dpi(), kLeastDragThresholdPixels) ||
           std::ranges::any_of(Handlers::On<IDragHandler>(&node), dragsAtOnce);
}

bool Holds(const std::vector<Ref<Node>>& nodes, const Node* node) {
    return std::ranges::find(nodes, node, &Ref<Node>::Get) != nodes.end();
}

} // namespace

void TrackedPointer::MoveTo(Vector2 position, bool isPresent) {
    const Vector2 delta = position - std::exchange(_position, position);
    const std::vector<WidgetHit> hits = isPresent ? Canvas::Raycast(position) : std::vector<WidgetHit>();
    // Hovering is brought up to date before the drags, so that their events carry the path at the
    // new position. Only the foremost hit counts.
    Hover(hits.empty() ? nullptr : hits.front().node);
    if (delta != Vector2()) {
        for (auto& [button, gesture] : _gestures) {
            Drag(button, gesture, delta);
        }
    }
}

std::optional<Ref<Node>> TrackedPointer::PressedWidget() const {
    const std::int64_t now = Time::FrameNumber();
    for (const auto& [button, origin] : _pressOrigins) {
        const bool isTap = origin.releaseFrame == origin.pressFrame;
        // A press in frame 10 that lets go in frame 12 is reported in frames 10 to 12. One that
        // also lets go in frame 10 is reported in frames 10 and 11.
        const bool isCurrent =
            !origin.releaseFrame || *origin.releaseFrame == now || (isTap && *origin.releaseFrame + 1 == now);
        if (isCurrent && origin.isOverWidget) {
            return origin.front;
        }
    }
    return std::nullopt;
}

void TrackedPointer::Press(int button, bool isHeldOff) {
    Node* front = Front();
    // Replaces the button's earlier origin whole, which also clears its release frame, so the new
    // press counts as held.
    _pressOrigins[button] = {.front = isHeldOff ? nullptr : front,
                             .isOverWidget = isHeldOff || front != nullptr,
                             .pressFrame = Time::FrameNumber()};
    Gesture& gesture = _gestures[button];
    if (isHeldOff) {
        // The gesture is stored without handlers, so the pointer counts as pressed until the
        // release, yet no node gets a press, drag or click from it.
        gesture = {.pressPosition = _position};
        return;
    }
    gesture = {_position, Handlers::Nearest<IPressHandler>(front), Handlers::Nearest<IClickHandler>(front),
               Handlers::Nearest<IDragHandler>(front)};
    // When the click handler lies inside the node that would drag, that node can give up the drag,
    // and the press then stays with the inner control however far the pointer travels.
    if (gesture.clicked && gesture.dragged && gesture.clicked != gesture.dragged &&
        gesture.clicked->IsChildOf(*gesture.dragged) &&
        std::ranges::any_of(Handlers::On<IDragHandler>(gesture.dragged.Get()),
                            &IDragHandler::LeavesPressesToControlsWithin)) {
        gesture.dragged = nullptr;
    }
    // Comes before the press event, so that a node which selects itself in its press handler is
    // not cleared again. Only button 0 clears the selection.
    if (button == 0 && Handlers::Nearest<ISelectHandler>(front) != Selection::Current()) {
        Selection::Set(nullptr);
    }
    Handlers::Send(gesture.pressed, &IPressHandler::OnPointerDown, MakeEvent(button, gesture));
}

void TrackedPointer::Release(int button, bool isCancelled) {
    // The gesture leaves the map before any event goes out, so handlers already see this button as
    // up. A release without a press ends here.
    const auto ended = _gestures.extract(button);
    if (!ended) {
        return;
    }
    _pressOrigins[button].releaseFrame = Time::FrameNumber();
    const Gesture& gesture = ended.mapped();
    const PointerEvent event = MakeEvent(button, gesture);
    Handlers::Send(gesture.pressed, &IPressHandler::OnPointerUp, event);
    if (gesture.isDragging) {
        if (!isCancelled && gesture.dragged) {
            Handlers::Send(Handlers::Nearest<IDropHandler>(Front()), &IDropHandler::OnDrop, event);
        }
        // Sent for a cancelled drag too, so that whatever the drag began can be put back. The drop
        // comes first, while the drag has not yet ended.
        Handlers::Send(gesture.dragged, &IDragHandler::OnEndDrag, event);
    } else if (!isCancelled && gesture.clicked == Handlers::Nearest<IClickHandler>(Front())) {
        Handlers::Send(gesture.clicked, &IClickHandler::OnPointerClick, event);
    }
}

void TrackedPointer::TurnWheel(Vector2 notches) {
    if (notches != Vector2()) {
        PointerEvent event = MakeEvent();
        event.wheel = notches;
        Handlers::Send(Handlers::Nearest<IWheelHandler>(Front()), &IWheelHandler::OnWheel, event);
    }
}

Node* TrackedPointer::Front() const {
    return _hovered.empty() ? nullptr : _hovered.front().Get();
}

PointerEvent TrackedPointer::MakeEvent() const {
    return {.pointerId = _id, .position = _position, .hovered = _hovered};
}

PointerEvent TrackedPointer::MakeEvent(int button, const Gesture& gesture) const {
    PointerEvent event = MakeEvent();
    event.button = button;
    event.pressPosition = gesture.pressPosition;
    // The dragged node is named only once the drag has begun, so a plain press or click carries
    // none.
    event.dragged = gesture.isDragging ? gesture.dragged : nullptr;
    return event;
}

void TrackedPointer::Hover(Node* front) {
    const std::vector<Ref<Node>> before = std::exchange(_hovered, {});
    for (Node* node = front; node; node = node->Parent()) {
        _hovered.emplace_back(node);
    }
    // Exits go out before enters, and a node on both paths gets neither. Moving from one button to
    // another in the same panel leaves the panel entered.
    for (const Node* node : before) {
        if (!Holds(_hovered, node)) {
            Handlers::Send(node, &IHoverHandler::OnPointerExit, MakeEvent());
        }
    }
    for (const Node* node : _hovered) {
        if (!Holds(before, node)) {
            Handlers::Send(node, &IHoverHandler::OnPointerEnter, MakeEvent());
        }
    }
}

void TrackedPointer::Drag(int button, Gesture& gesture, Vector2 delta) {
    const Vector2 travel = _position - gesture.pressPosition;
    if (!gesture.dragged || (!gesture.isDragging && !StartsDrag(*gesture.dragged, travel))) {
        return;
    }
    // Set before the event is made, as the event names the dragged node only while this flag is
    // on.
    const bool begins = !std::exchange(gesture.isDragging, true);
    PointerEvent event = MakeEvent(button, gesture);
    // The first drag event makes up for the distance spent on reaching the threshold: with a
    // threshold of 8 pixels, moves of 5 and then 4 in one line give a first delta of 9.
    event.delta = begins ? travel : delta;
    if (begins) {
        // A button in a list lets go once the list is what moves.
        if (gesture.pressed != gesture.dragged) {
            // The handle is emptied as the event goes out, so the release does not send a second
            // one.
            Handlers::Send(std::exchange(gesture.pressed, nullptr), &IPressHandler::OnPointerUp, event);
        }
        Handlers::Send(gesture.dragged, &IDragHandler::OnBeginDrag, event);
    }
    Handlers::Send(gesture.dragged, &IDragHandler::OnDrag, event);
}

} // namespace Fenwyr::Engine
