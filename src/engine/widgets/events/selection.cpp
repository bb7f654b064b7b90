/*
 * Keeps the one selected node and sends it select, deselect, per-frame, move and submit events.
 * Each dispatch first turns sticks and pad keys into a direction, then into a move that is either
 * new or due to repeat, and sends that move or a submit to the node. The selection, the held
 * direction and the repeat timer are shared state for the whole program, so a second dispatch in
 * one frame would count the timer down twice.
 */
#include "engine/widgets/events/selection.hpp"

#include "engine/base/tasks/clock.hpp"
#include "engine/input/input.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "engine/widgets/events/handlers.hpp"

#include <optional>

namespace Fenwyr::Engine {

Vector2 VectorOf(Direction direction) {
    const float sign = direction == Direction::Right || direction == Direction::Up ? 1.0f : -1.0f;
    return direction == Direction::Left || direction == Direction::Right ? Vector2(sign, 0.0f) : Vector2(0.0f, sign);
}

namespace Selection {

namespace {

constexpr float kStickThreshold = 0.5f;
constexpr float kFirstRepeatSeconds = 0.45f;
constexpr float kRepeatSeconds = 0.1f;

Ref<Node> s_current;
bool s_isNavigationOn = true;
std::optional<Direction> s_heldDirection;
float s_secondsToRepeat = 0.0f;

// Opposite inputs cancel out. The length of both axes is tested, so a diagonal of (0.4, 0.4),
// about 0.57 long, counts although neither axis reaches 0.5. An exact diagonal goes up or down.
std::optional<Direction> HeldDirection() {
    const auto held = [](KeyCode key) { return Input::IsHeld(key) ? 1.0f : 0.0f; };
    const float x = Input::RawAxis("Horizontal") + held(KeyCode::PadRight) - held(KeyCode::PadLeft);
    const float y = Input::RawAxis("Vertical") + held(KeyCode::PadUp) - held(KeyCode::PadDown);
    if (Math::Length(Vector2(x, y)) < kStickThreshold) {
        return std::nullopt;
    }
    if (std::abs(x) > std::abs(y)) {
        return x > 0.0f ? Direction::Right : Direction::Left;
    }
    return y > 0.0f ? Direction::Up : Direction::Down;
}

/// The held direction, when it is new or due to repeat.
std::optional<Direction> DueMove() {
    const std::optional<Direction> direction = HeldDirection();
    // A changed direction moves at once, the next move follows after 0.45 seconds, and later ones
    // come 0.1 seconds apart.
    if (std::exchange(s_heldDirection, direction) != direction) {
        s_secondsToRepeat = kFirstRepeatSeconds;
        return direction;
    }
    s_secondsToRepeat -= Time::UnscaledDeltaTime();
    if (s_secondsToRepeat > 0.0f) {
        return std::nullopt;
    }
    // The timer is set afresh rather than added to, so a frame of 0.3 seconds gives one move, not
    // three.
    s_secondsToRepeat = kRepeatSeconds;
    return direction;
}

Node* ActiveCurrent() {
    return s_current && s_current->IsActive() ? s_current.Get() : nullptr;
}

} // namespace

Node* Current() {
    return s_current;
}

void Set(Node* node) {
    if (node == s_current) {
        return;
    }
    // The selection changes before the old node hears of it, so a handler that asks for the
    // current node already gets the new one.
    Handlers::Send(std::exchange(s_current, node), &ISelectHandler::OnDeselect);
    // The old node's handlers may have selected something else already.
    if (node == s_current) {
        Handlers::Send(node, &ISelectHandler::OnSelect);
    }
}

bool IsNavigationOn() {
    return s_isNavigationOn;
}

void SetNavigationOn(bool isOn) {
    s_isNavigationOn = isOn;
}

bool HasInputFieldFocus() {
    const InputField* field = s_current ? s_current->FindComponent<InputField>() : nullptr;
    return field && field->IsFocused();
}

void Dispatch() {
    // Read first: the key that ends the typing must not also submit.
    const bool wasTyping = HasInputFieldFocus();
    // Runs even while navigation is off or the player is typing, so that a direction held
    // throughout is not taken for a new one afterwards.
    const std::optional<Direction> move = DueMove();
    // The current node is looked up again for each event, as a handler may have changed the
    // selection. An inactive node stays selected but is sent none of these.
    Handlers::Send(ActiveCurrent(), &ISelectHandler::OnSelectedFrame);
    if (s_isNavigationOn && !wasTyping) {
        if (Input::WentDown("Submit")) {
            Handlers::Send(ActiveCurrent(), &ISelectHandler::OnSubmit);
        } else if (move) {
            Handlers::Send(ActiveCurrent(), &ISelectHandler::OnMove, *move);
        }
    }
}

} // namespace Selection
} // namespace Fenwyr::Engine
