/*
 * Turns SDL's event queue into the engine's input events. `Poll` first brings SDL in line with the
 * wanted modes, then drains the queue through `Translate`, whose helpers convert numbers and
 * coordinates and append to the caller's list. Two things last between calls: the modes last
 * applied, whose absence also means that gamepads have not been started, and the open gamepads,
 * held from their added event to their removed one.
 */
#include "engine/input/system_devices.hpp"

#include "engine/base/log.hpp"
#include "engine/platform/application.hpp"

#include <SDL.h>

#include <array>
#include <optional>

namespace Fenwyr::Engine::SystemDevices {

namespace {

std::optional<Modes> s_appliedModes;
std::vector<SDL_GameController*> s_gamepads;

/// SDL measures a window in points from the top left; the engine in pixels from the bottom left.
struct WindowSpace {
    Vector2 pixelSize{1.0f, 1.0f};
    Vector2 pixelsPerPoint{1.0f, 1.0f};

    explicit WindowSpace(Uint32 windowId) {
        SDL_Window* window = SDL_GetWindowFromID(windowId);
        if (window == nullptr) {
            return;
        }
        Vector2Int points;
        Vector2Int pixels;
        SDL_GetWindowSize(window, &points.x, &points.y);
        SDL_GL_GetDrawableSize(window, &pixels.x, &pixels.y);
        // A missing window or one without size keeps the defaults of one, so nothing is divided by
        // zero.
        if (points.x > 0 && points.y > 0) {
            pixelSize = Vector2(pixels);
            pixelsPerPoint = pixelSize / Vector2(points);
        }
    }

    Vector2 Delta(int x, int y) const { return Vector2(x, -y) * pixelsPerPoint; }
    // Rows count from zero, hence the minus one: at 600 points and pixels high, y 0 becomes 599
    // and y 599 becomes 0.
    Vector2 Position(int x, int y) const { return Delta(x, y) + Vector2(0.0f, pixelSize.y - 1.0f); }
};

KeyCode KeyOf(SDL_Scancode scancode) {
    // A phone's back key does what Escape does on a desktop.
    if (scancode == SDL_SCANCODE_AC_BACK) {
        return KeyCode::Escape;
    }
    // SDL's scancodes are USB numbers too, so 4 is A in both. Codes past the right system key,
    // 231, are dropped before they could run into the mouse and gamepad numbers.
    return scancode <= SDL_SCANCODE_RGUI ? static_cast<KeyCode>(scancode) : KeyCode::None;
}

KeyCode KeyOfMouseButton(Uint8 button) {
    // SDL counts from 1 and puts the middle button before the right one, unlike `KeyCode`, so an
    // offset would not do; entry 0 only fills the gap.
    constexpr std::array kKeys{KeyCode::None,       KeyCode::MouseLeft, KeyCode::MouseMiddle,
                               KeyCode::MouseRight, KeyCode::MouseBack, KeyCode::MouseForward};
    return button < kKeys.size() ? kKeys[button] : KeyCode::None;
}

// Up to the directional pad SDL's order is that of `KeyCode`: 14 gives 334, `PadRight`. Button 15
// would land on `PadLeftTrigger`, so it is refused.
KeyCode KeyOfPadButton(Uint8 button) {
    if (button > SDL_CONTROLLER_BUTTON_DPAD_RIGHT) {
        return KeyCode::None;
    }
    return static_cast<KeyCode>(static_cast<int>(KeyCode::PadSouth) + button);
}

void AddKey(KeyCode key, bool isDown, std::vector<InputEvent>& events) {
    if (key != KeyCode::None) {
        events.emplace_back(InputEvents::Key{key, isDown});
    }
}

void AddFinger(const SDL_TouchFingerEvent& finger, PointerPhase phase, std::vector<InputEvent>& events) {
    // Laptop touch pads report fingers too, but they already move the mouse.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
    const bool isTouchPad =
        device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
    // The second test drops fingers that SDL makes up from the mouse, as `Translate` drops mouse
    // events made up from fingers; otherwise one press would count as both.
    if (isTouchPad || finger.touchId == SDL_MOUSE_TOUCHID) {
        return;
    }
    // SDL gives fractions of the window from the top left: y 0.25 at 1200 pixels high becomes 900.
    const Vector2 position = Vector2(finger.x, 1.0f - finger.y) * WindowSpace(finger.windowID).pixelSize;
    events.emplace_back(InputEvents::Finger{finger.fingerId, phase, position});
}

void AddPadMove(const SDL_ControllerAxisEvent& motion, std::vector<InputEvent>& events) {
    if (motion.axis >= kPadAxisCount) {
        return;
    }
    const auto axis = static_cast<PadAxis>(motion.axis);
    const float value = static_cast<float>(motion.value) / SDL_JOYSTICK_AXIS_MAX;
    // SDL's sticks are positive downwards, so a raw 32767 on `LeftY` becomes -1.
    const bool pointsDown = axis == PadAxis::LeftY || axis == PadAxis::RightY;
    events.emplace_back(InputEvents::PadMove{axis, pointsDown ? -value : value});
}

void OpenGamepad(int deviceIndex) {
    if (SDL_GameController* gamepad = SDL_GameControllerOpen(deviceIndex)) {
        s_gamepads.push_back(gamepad);
    } else {
        Log::Warning("Input", "A gamepad cannot be opened: {}", SDL_GetError());
    }
}

// Takes the instance id, not the device index that `OpenGamepad` takes. An unknown id gives null,
// which is never in the list, so nothing is closed.
void CloseGamepad(SDL_JoystickID id) {
    SDL_GameController* gamepad = SDL_GameControllerFromInstanceID(id);
    if (std::erase(s_gamepads, gamepad) > 0) {
        SDL_GameControllerClose(gamepad);
    }
}

void Translate(const SDL_Event& event, std::vector<InputEvent>& events) {
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        AddKey(KeyOf(event.key.keysym.scancode), event.type == SDL_KEYDOWN, events);
        break;
    case SDL_TEXTINPUT:
        events.emplace_back(InputEvents::Text{event.text.text});
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            const WindowSpace space(event.motion.windowID);
            events.emplace_back(InputEvents::MouseMove{space.Position(event.motion.x, event.motion.y),
                                                       space.Delta(event.motion.xrel, event.motion.yrel)});
        }
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID) {
            // The click that brings the window to the front may come without a movement before it.
            const Vector2 position = WindowSpace(event.button.windowID).Position(event.button.x, event.button.y);
            // The zero delta sets the position without adding travel, and comes ahead of the
            // button so that the click belongs to the right place.
            events.emplace_back(InputEvents::MouseMove{position, {}});
            AddKey(KeyOfMouseButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN, events);
        }
        break;
    case SDL_MOUSEWHEEL:
        events.emplace_back(InputEvents::Wheel{{event.wheel.preciseX, event.wheel.preciseY}});
        break;
    case SDL_FINGERDOWN:
        AddFinger(event.tfinger, PointerPhase::Down, events);
        break;
    case SDL_FINGERMOTION:
        AddFinger(event.tfinger, PointerPhase::Move, events);
        break;
    case SDL_FINGERUP:
        AddFinger(event.tfinger, PointerPhase::Up, events);
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        AddKey(KeyOfPadButton(event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN, events);
        break;
    case SDL_CONTROLLERAXISMOTION:
        AddPadMove(event.caxis, events);
        break;
    case SDL_CONTROLLERDEVICEADDED:
        OpenGamepad(event.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        CloseGamepad(event.cdevice.which);
        events.emplace_back(InputEvents::PadLost{});
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            events.emplace_back(InputEvents::FocusLost{});
        }
        break;
    case SDL_QUIT:
        events.emplace_back(InputEvents::Quit{});
        break;
    default:
        break;
    }
}

void StartGamepads() {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning("Input", "Gamepads are not available: {}", SDL_GetError());
    }
}

void ApplyModes(const Modes& modes) {
    SDL_SetRelativeMouseMode(modes.isPointerLocked ? SDL_TRUE : SDL_FALSE);
    SDL_ShowCursor(modes.isPointerHidden ? SDL_DISABLE : SDL_ENABLE);
    // On a desktop the system's text entry stays on, so that keys typed before a field has the keyboard, such as the
    // letters that come in one moment with the Enter that opens a chat, still bring their characters. On a phone it
    // brings up the on-screen keyboard, so there only a field turns it on.
    if (modes.isTextEntryOn || !Application::IsMobile()) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
    s_appliedModes = modes;
}

} // namespace

void Poll(const Modes& modes, std::vector<InputEvent>& events) {
    // Leaves `s_appliedModes` empty, so that the first poll with video still does the starting
    // steps below.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return;
    }
    // Happens once, since `ApplyModes` fills the optional and nothing empties it; it must
    // therefore come first. Gamepads already plugged in arrive as added events in the loop below.
    if (!s_appliedModes) {
        StartGamepads();
    }
    // An empty optional differs from any modes, so the first poll applies even the defaults.
    if (s_appliedModes != modes) {
        ApplyModes(modes);
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Translate(event, events);
    }
}

} // namespace Fenwyr::Engine::SystemDevices
