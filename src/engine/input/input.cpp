#include "engine/input/input.hpp"

#include "engine/input/device_state.hpp"
#include "engine/input/system_devices.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

namespace Fenwyr::Engine::Input {

namespace {

constexpr float kKeyEasePerSecond = 3.0f;
constexpr float kAxisPerPixel = 0.1f;
constexpr float kAxisPerNotch = 0.1f;
/// A stick that stands in for the mouse moves it this fast, whatever the frame rate.
constexpr float kStickPixelsPerSecond = 600.0f;

struct NamedAxis {
    AxisDefinition definition;
    float easedKeys = 0.0f;
};

struct State {
    State() {
        using enum KeyCode;
        using Mouse = AxisDefinition::Mouse;
        axes["Horizontal"].definition = {{A, Left}, {D, Right}, PadAxis::LeftX};
        axes["Vertical"].definition = {{S, Down}, {W, Up}, PadAxis::LeftY};
        axes["Mouse X"].definition = {.padAxis = PadAxis::RightX, .mouse = Mouse::X};
        axes["Mouse Y"].definition = {.padAxis = PadAxis::RightY, .mouse = Mouse::Y};
        axes["Mouse ScrollWheel"].definition = {.mouse = Mouse::Wheel};
        buttons["Submit"] = {Return, KeypadEnter, PadSouth};
        buttons["Cancel"] = {Escape, PadEast};
    }

    DeviceState devices;
    std::vector<InputEvent> queue;
    std::map<std::string, NamedAxis, std::less<>> axes;
    std::map<std::string, std::vector<KeyCode>, std::less<>> buttons;
    Event<> onQuitRequested;
    float deltaTime = 0.0f;
    bool isPointerHidden = false;
    bool isTextEntryOn = false;
};

State& TheState() {
    static State state;
    return state;
}

bool AnyKey(std::span<const KeyCode> keys, bool (*test)(KeyCode)) {
    return std::ranges::any_of(keys, test);
}

bool AnyKeyOf(std::string_view button, bool (*test)(KeyCode)) {
    return AnyKey(KeysOf(button), test);
}

float KeyDirection(const AxisDefinition& axis) {
    return (AnyKey(axis.positiveKeys, IsHeld) ? 1.0f : 0.0f) - (AnyKey(axis.negativeKeys, IsHeld) ? 1.0f : 0.0f);
}

/// With keys, only the movement made while one of them was down.
float MouseValue(AxisDefinition::Mouse source, std::optional<std::span<const KeyCode>> keys) {
    const DeviceState& devices = TheState().devices;
    const Vector2 delta = keys ? devices.MouseDeltaWhileDown(*keys) : devices.mouseDelta;
    switch (source) {
    case AxisDefinition::Mouse::X:
        return delta.x * kAxisPerPixel;
    case AxisDefinition::Mouse::Y:
        return delta.y * kAxisPerPixel;
    case AxisDefinition::Mouse::Wheel:
        return devices.wheelDelta.y * kAxisPerNotch;
    case AxisDefinition::Mouse::None:
        break;
    }
    return 0.0f;
}

float ReadAxis(std::string_view name, bool isRaw, std::optional<std::span<const KeyCode>> heldKeys = std::nullopt) {
    const auto found = TheState().axes.find(name);
    if (found == TheState().axes.end()) {
        return 0.0f;
    }
    const AxisDefinition& axis = found->second.definition;
    if (const float mouse = MouseValue(axis.mouse, heldKeys); mouse != 0.0f) {
        return mouse;
    }
    float stick = axis.padAxis ? PadValue(*axis.padAxis) : 0.0f;
    if (axis.mouse != AxisDefinition::Mouse::None) {
        stick *= kStickPixelsPerSecond * kAxisPerPixel * TheState().deltaTime;
    }
    const float keys = isRaw ? KeyDirection(axis) : found->second.easedKeys;
    return std::abs(stick) > std::abs(keys) ? stick : keys;
}

void EaseKeys(NamedAxis& axis, float deltaTime) {
    const float target = KeyDirection(axis.definition);
    if (target * axis.easedKeys < 0.0f) {
        // Reversing starts from rest, or turning round would feel twice as slow as setting off.
        axis.easedKeys = 0.0f;
    }
    const float step = kKeyEasePerSecond * deltaTime;
    axis.easedKeys = std::clamp(target, axis.easedKeys - step, axis.easedKeys + step);
}

} // namespace

bool IsHeld(KeyCode key) {
    return TheState().devices.IsHeld(key);
}

bool WentDown(KeyCode key) {
    return TheState().devices.WentDown(key);
}

bool WentUp(KeyCode key) {
    return TheState().devices.WentUp(key);
}

bool HasComeUp(KeyCode key) {
    return TheState().devices.HasComeUp(key);
}

bool IsHeld(std::string_view button) {
    return AnyKeyOf(button, IsHeld);
}

bool WentDown(std::string_view button) {
    return AnyKeyOf(button, WentDown);
}

bool WentUp(std::string_view button) {
    return AnyKeyOf(button, WentUp);
}

void DefineButton(std::string name, std::vector<KeyCode> keys) {
    TheState().buttons[std::move(name)] = std::move(keys);
}

std::span<const KeyCode> KeysOf(std::string_view button) {
    const auto found = TheState().buttons.find(button);
    return found == TheState().buttons.end() ? std::span<const KeyCode>() : found->second;
}

float Axis(std::string_view name) {
    return ReadAxis(name, false);
}

float RawAxis(std::string_view name) {
    return ReadAxis(name, true);
}

float AxisWhileHeld(std::string_view name, std::span<const KeyCode> keys) {
    return ReadAxis(name, false, keys);
}

Vector2 PointerPosition() {
    return TheState().devices.pointerPosition;
}

Vector2 WheelDelta() {
    return TheState().devices.wheelDelta;
}

std::span<const Touch> Touches() {
    return TheState().devices.touches;
}

void SetTouchAside(int touchId) {
    TheState().devices.SetTouchAside(touchId);
}

std::optional<int> PointerTouchId() {
    return TheState().devices.PointerTouchId();
}

std::span<const PointerAction> PointerActions() {
    return TheState().devices.pointerActions;
}

void SetPointerLocked(bool isLocked) {
    TheState().devices.isPointerLocked = isLocked;
}

bool IsPointerLocked() {
    return TheState().devices.isPointerLocked;
}

void SetPointerHidden(bool isHidden) {
    TheState().isPointerHidden = isHidden;
}

bool IsPointerHidden() {
    return TheState().isPointerHidden;
}

float PadValue(PadAxis axis) {
    return TheState().devices.PadValue(axis);
}

InputDevice LastUsedDevice() {
    return TheState().devices.lastUsedDevice;
}

std::span<const Keystroke> Keystrokes() {
    return TheState().devices.keystrokes;
}

std::span<const Keystroke> KeystrokesAfter(KeyCode key) {
    const std::span<const Keystroke> strokes = Keystrokes();
    if (key == KeyCode::None) {
        return strokes;
    }
    const auto first = std::ranges::find(strokes, key, &Keystroke::key);
    return first == strokes.end() ? strokes : strokes.subspan(static_cast<std::size_t>(first - strokes.begin()) + 1);
}

void TakeKey(KeyCode key) {
    TheState().devices.Take(key);
}

void SetTextEntry(bool isOn) {
    TheState().isTextEntryOn = isOn;
}

Event<>& OnQuitRequested() {
    return TheState().onQuitRequested;
}

void Post(InputEvent event) {
    TheState().queue.push_back(std::move(event));
}

void BeginFrame(float unscaledDeltaTime) {
    State& state = TheState();
    state.deltaTime = unscaledDeltaTime;
    SystemDevices::Poll({IsPointerLocked(), state.isPointerHidden, state.isTextEntryOn}, state.queue);
    state.devices.BeginFrame();
    for (const InputEvent& event : state.queue) {
        state.devices.Apply(event);
    }
    state.queue.clear();
    for (auto& [name, axis] : state.axes) {
        EaseKeys(axis, unscaledDeltaTime);
    }
    if (state.devices.wasQuitRequested) {
        state.onQuitRequested.Raise();
    }
}

} // namespace Fenwyr::Engine::Input
