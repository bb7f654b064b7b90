#pragma once

#include "engine/base/objects/enum.hpp"

namespace Fenwyr::Engine {

// clang-format off
/// A key, mouse button or gamepad button. Players' bindings store these numbers, so they never change.
/// Keys are places on the keyboard, named as on a US layout and numbered as USB numbers them.
FENWYR_ENUM(KeyCode, int,
    None = 0,
    A = 4, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit1 = 30, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9, Digit0,
    Return = 40, Escape, Backspace, Tab, Space, Minus, Equals, LeftBracket, RightBracket, Backslash,
    Semicolon = 51, Apostrophe, Grave, Comma, Period, Slash, CapsLock,
    F1 = 58, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    PrintScreen = 70, ScrollLock, Pause, Insert, Home, PageUp, Delete, End, PageDown, Right, Left, Down, Up,
    NumLock = 83, KeypadDivide, KeypadMultiply, KeypadMinus, KeypadPlus, KeypadEnter,
    Keypad1 = 89, Keypad2, Keypad3, Keypad4, Keypad5, Keypad6, Keypad7, Keypad8, Keypad9, Keypad0, KeypadPeriod,
    LeftControl = 224, LeftShift, LeftAlt, LeftSystem, RightControl, RightShift, RightAlt, RightSystem,
    MouseLeft = 300, MouseRight, MouseMiddle, MouseBack, MouseForward,
    PadSouth = 320, PadEast, PadWest, PadNorth, PadBack, PadGuide, PadStart, PadLeftStick, PadRightStick,
    PadLeftShoulder = 329, PadRightShoulder, PadUp, PadDown, PadLeft, PadRight, PadLeftTrigger, PadRightTrigger);
// clang-format on

/// One more than the highest key code.
inline constexpr int kKeyCodeLimit = static_cast<int>(KeyCode::PadRightTrigger) + 1;
inline constexpr int kMouseButtonCount = 5;

/// The key code of a mouse button (0 primary, 1 secondary, 2 middle), or `None` when there is no such button.
constexpr KeyCode MouseButtonKey(int button) {
    if (button < 0 || button >= kMouseButtonCount) {
        return KeyCode::None;
    }
    return static_cast<KeyCode>(static_cast<int>(KeyCode::MouseLeft) + button);
}

} // namespace Fenwyr::Engine
