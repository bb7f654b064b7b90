#pragma once

#include "engine/base/math/math.hpp"
#include "engine/base/objects/event.hpp"
#include "engine/input/input_event.hpp"
#include "engine/input/key_code.hpp"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr::Engine {

/// The pointer id of the mouse. Fingers count from 0.
inline constexpr int kMousePointerId = -1;

/// A finger on the screen. It is still listed in the frame in which it lifts.
struct Touch {
    /// The lowest number that was free when the finger came down; also its pointer id.
    int id = 0;
    Vector2 position;
    /// Movement in this frame.
    Vector2 delta;
    bool began = false;
    bool ended = false;
    /// Moves no pointer any more: see `Input::SetTouchAside`.
    bool isAside = false;
};

/// One step of the mouse or of a finger.
struct PointerAction {
    int pointerId = kMousePointerId;
    PointerPhase phase = PointerPhase::Move;
    /// The mouse button that went down or up; 0 for fingers.
    int button = 0;
    Vector2 position;
};

/// One step of typing: either characters, or a key press (auto-repeats included) with the modifiers held then.
struct Keystroke {
    std::string text;
    KeyCode key = KeyCode::None;
    bool shift = false;
    bool control = false;
};

enum class InputDevice { KeyboardAndMouse, Touch, Gamepad };

/// The sources of a named axis. Mouse movement wins when there is any, else the stronger of keys and stick.
struct AxisDefinition {
    enum class Mouse { None, X, Y, Wheel };

    std::vector<KeyCode> negativeKeys = {};
    std::vector<KeyCode> positiveKeys = {};
    std::optional<PadAxis> padAxis = {};
    Mouse mouse = Mouse::None;
};

/// The state of keyboard, mouse, fingers and gamepads in this frame. It stands still for the whole frame.
///
/// Built-in axes: "Horizontal" and "Vertical" (WASD, arrows, left stick), "Mouse X" and "Mouse Y" (0.1 a pixel, or the
/// right stick) and "Mouse ScrollWheel" (0.1 a notch). Built-in buttons: "Submit" and "Cancel".
/// An undefined name or an unknown key code reads as nothing.
namespace Input {

bool IsHeld(KeyCode key);
/// True for one frame. A key tapped between two frames is held in the next frame and goes up in the one after; so does
/// a mouse button that comes up in a frame in which the pointer moved, so that the movement counts as made with it
/// held.
bool WentDown(KeyCode key);
bool WentUp(KeyCode key);
/// Whether a key that reads as held in this frame has in fact come up already, as a tapped one has; it reads as going
/// up in the next frame.
bool HasComeUp(KeyCode key);

/// A named button is held while any of its keys is.
bool IsHeld(std::string_view button);
bool WentDown(std::string_view button);
bool WentUp(std::string_view button);
void DefineButton(std::string name, std::vector<KeyCode> keys);
/// Empty for a name that is not defined.
std::span<const KeyCode> KeysOf(std::string_view button);

/// Keys ease in and out over a third of a second.
float Axis(std::string_view name);
/// Keys give exactly -1, 0 or 1.
float RawAxis(std::string_view name);
/// As `Axis`, but the mouse's movement counts only as far as it was made while one of the keys was down: in a frame in
/// which they go down or come up, what the mouse did before the press or after the release is left out.
float AxisWhileHeld(std::string_view name, std::span<const KeyCode> keys);

/// Screen pixels from the bottom left. The first finger also moves the pointer and holds `KeyCode::MouseLeft`.
Vector2 PointerPosition();
/// Notches turned in this frame.
Vector2 WheelDelta();
std::span<const Touch> Touches();
/// Lets a live finger go on without the pointer, as an on-screen control that keeps a finger to itself does, so that
/// another finger can point meanwhile: when it held `KeyCode::MouseLeft`, that lets go unseen, as a taken key does,
/// and the next finger to come down takes the pointer. A finger that comes down while another that is not set aside
/// is down never takes it.
void SetTouchAside(int touchId);
/// The id of the finger that moves the pointer, or did so last: it keeps the role after it lifts, as the button's
/// release may show only in the next frame, until its id goes to another finger. Nothing when no finger has.
std::optional<int> PointerTouchId();
/// What the mouse and the fingers did in this frame, in order.
std::span<const PointerAction> PointerActions();

/// A locked pointer is hidden and stays where it is, while "Mouse X" and "Mouse Y" go on reporting.
void SetPointerLocked(bool isLocked);
bool IsPointerLocked();
void SetPointerHidden(bool isHidden);
bool IsPointerHidden();
/// With the dead zone taken out.
float PadValue(PadAxis axis);
InputDevice LastUsedDevice();

/// What was typed in this frame, in order.
std::span<const Keystroke> Keystrokes();
/// What was typed in this frame after the first press of a key, later presses of it included; all of it when that key
/// was not pressed in it.
std::span<const Keystroke> KeystrokesAfter(KeyCode key);
/// Hides a key from every reader, as neither held nor going down or up, until it has come up: a text field takes the
/// keys that it types with, so that they work nothing else, even when they come up after the typing ended.
void TakeKey(KeyCode key);
/// Turns the system's text entry (input methods, the on-screen keyboard) on or off; on a desktop it stays on, so that
/// keys typed just before a field gets the keyboard bring their characters too. Keys stay readable either way.
void SetTextEntry(bool isOn);

/// Raised when the player closes the window.
Event<>& OnQuitRequested();

/// Queues an event for the next frame, exactly as a device does.
void Post(InputEvent event);
/// Starts a frame: forgets the last frame's edges, polls the devices and applies what is queued.
void BeginFrame(float unscaledDeltaTime);

} // namespace Input

} // namespace Fenwyr::Engine
