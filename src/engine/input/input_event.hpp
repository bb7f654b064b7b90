#pragma once

#include "engine/base/math/math.hpp"
#include "engine/input/key_code.hpp"

#include <cstdint>
#include <string>
#include <variant>

namespace Fenwyr::Engine {

/// An analogue control of a gamepad. Sticks run from -1 to 1 (right and up are positive), triggers from 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger };
inline constexpr int kPadAxisCount = 6;

/// What a finger or the mouse did. A cancelled press ends without counting as a click or a drop.
enum class PointerPhase { Down, Move, Up, Cancel };

/// What devices report. Positions are screen pixels from the bottom left.
namespace InputEvents {

/// A key, mouse button or gamepad button changed. A second "down" without an "up" is the keyboard's auto-repeat.
struct Key {
    KeyCode key = KeyCode::None;
    bool isDown = false;
};

/// Characters were typed, in UTF-8.
struct Text {
    std::string text;
};

struct MouseMove {
    Vector2 position;
    /// Keeps coming while the pointer is locked and its position stands still.
    Vector2 delta;
};

/// The wheel turned, in notches; away from the player is up.
struct Wheel {
    Vector2 notches;
};

struct Finger {
    /// The device's own number for the finger.
    std::int64_t fingerId = 0;
    PointerPhase phase = PointerPhase::Down;
    Vector2 position;
};

struct PadMove {
    PadAxis axis = PadAxis::LeftX;
    float value = 0.0f;
};

/// A gamepad was unplugged: its buttons and sticks let go.
struct PadLost {};

/// The window lost the keyboard: everything held lets go, because its release would never arrive.
struct FocusLost {};

/// The player closed the window.
struct Quit {};

} // namespace InputEvents

using InputEvent =
    std::variant<InputEvents::Key, InputEvents::Text, InputEvents::MouseMove, InputEvents::Wheel, InputEvents::Finger,
                 InputEvents::PadMove, InputEvents::PadLost, InputEvents::FocusLost, InputEvents::Quit>;

} // namespace Fenwyr::Engine
