#include "engine/input/device_state.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Fenwyr::Engine {

namespace {

constexpr float kDeadZone = 0.2f;
constexpr float kTriggerPressPoint = 0.5f;

// Key codes come from stored preferences too, so any number may turn up.
bool IsKnown(KeyCode key) {
    return key > KeyCode::None && static_cast<int>(key) < kKeyCodeLimit;
}

std::size_t IndexOf(KeyCode key) {
    return static_cast<std::size_t>(key);
}

} // namespace

void DeviceState::BeginFrame() {
    // A taken key is free again once the frame that reported it going up is over.
    _taken &= _down | _upNextFrame;
    _wentDown.reset();
    _wentUp = std::exchange(_upNextFrame, {});
    mouseDelta = {};
    _mouseSteps.clear();
    wheelDelta = {};
    pointerActions.clear();
    keystrokes.clear();
    wasQuitRequested = false;
    std::erase_if(touches, [](const Touch& touch) { return touch.ended; });
    for (Touch& touch : touches) {
        touch.began = false;
        touch.delta = {};
    }
}

void DeviceState::Apply(const InputEvent& event) {
    std::visit([this](const auto& specific) { On(specific); }, event);
}

void DeviceState::SetTouchAside(int id) {
    Touch* touch = FindLiveTouch(id);
    if (!touch || std::exchange(touch->isAside, true)) {
        return;
    }
    if (_leadingTouchId == id) {
        // Its press was never the mouse's. The pointer stays where it was until another finger takes it.
        SetKey(KeyCode::MouseLeft, false);
        Take(KeyCode::MouseLeft);
        _leadingTouchId.reset();
    }
}

void DeviceState::Take(KeyCode key) {
    if (IsKnown(key)) {
        _taken[IndexOf(key)] = true;
    }
}

bool DeviceState::IsHeld(KeyCode key) const {
    return !IsTaken(key) && (_down[IndexOf(key)] || _upNextFrame[IndexOf(key)]);
}

bool DeviceState::WentDown(KeyCode key) const {
    return !IsTaken(key) && _wentDown[IndexOf(key)];
}

bool DeviceState::WentUp(KeyCode key) const {
    return !IsTaken(key) && _wentUp[IndexOf(key)];
}

bool DeviceState::HasComeUp(KeyCode key) const {
    return !IsTaken(key) && _upNextFrame[IndexOf(key)];
}

Vector2 DeviceState::MouseDeltaWhileDown(std::span<const KeyCode> keys) const {
    std::bitset<kKeyCodeLimit> wanted;
    for (const KeyCode key : keys) {
        if (IsKnown(key)) {
            wanted[IndexOf(key)] = true;
        }
    }
    Vector2 delta;
    for (const MouseStep& step : _mouseSteps) {
        if ((step.down & wanted).any()) {
            delta += step.delta;
        }
    }
    return delta;
}

float DeviceState::PadValue(PadAxis axis) const {
    const float value = _padAxes[static_cast<std::size_t>(axis)];
    const float beyondDeadZone = std::max(std::abs(value) - kDeadZone, 0.0f);
    return std::copysign(beyondDeadZone / (1.0f - kDeadZone), value);
}

void DeviceState::On(const InputEvents::Key& event) {
    // A mouse button that comes up after the pointer moved in this frame is held in it, as a tap is, so that a drag
    // whose last movement comes together with its release, as a quick hand's does at a few frames a second, moves
    // what it drags.
    const bool isMouseButton = event.key >= KeyCode::MouseLeft && event.key < KeyCode::PadSouth;
    const bool isHeldThroughFrame = isMouseButton && !event.isDown && mouseDelta != Vector2();
    const bool changed = SetKey(event.key, event.isDown, isHeldThroughFrame);
    if (event.key >= KeyCode::PadSouth) {
        lastUsedDevice = InputDevice::Gamepad;
        return;
    }
    lastUsedDevice = InputDevice::KeyboardAndMouse;
    if (event.key >= KeyCode::MouseLeft) {
        if (changed) {
            const int button = static_cast<int>(event.key) - static_cast<int>(KeyCode::MouseLeft);
            const PointerPhase phase = event.isDown ? PointerPhase::Down : PointerPhase::Up;
            AddPointerAction({kMousePointerId, phase, button, pointerPosition});
        }
    } else if (event.isDown) {
        // Some systems report AltGr, which types characters, as control plus right alt.
        const bool control = IsDownNow(KeyCode::LeftControl) || IsDownNow(KeyCode::RightControl);
        keystrokes.push_back({.text = {},
                              .key = event.key,
                              .shift = IsDownNow(KeyCode::LeftShift) || IsDownNow(KeyCode::RightShift),
                              .control = control && !IsDownNow(KeyCode::RightAlt)});
    }
}

void DeviceState::On(const InputEvents::Text& event) {
    keystrokes.push_back({.text = event.text});
}

void DeviceState::On(const InputEvents::MouseMove& event) {
    lastUsedDevice = InputDevice::KeyboardAndMouse;
    mouseDelta += event.delta;
    _mouseSteps.push_back({event.delta, _down});
    if (!isPointerLocked) {
        pointerPosition = event.position;
        AddPointerAction({kMousePointerId, PointerPhase::Move, 0, pointerPosition});
    }
}

void DeviceState::On(const InputEvents::Wheel& event) {
    wheelDelta += event.notches;
}

void DeviceState::On(const InputEvents::Finger& event) {
    lastUsedDevice = InputDevice::Touch;
    const bool isKnownFinger = _touchIdsByFinger.contains(event.fingerId);
    if (isKnownFinger == (event.phase == PointerPhase::Down)) {
        return;
    }
    if (!isKnownFinger) {
        BeginTouch(event.fingerId, event.position);
    }
    Touch& touch = *FindLiveTouch(_touchIdsByFinger.at(event.fingerId));
    touch.delta += event.position - touch.position;
    touch.position = event.position;
    touch.ended = event.phase == PointerPhase::Up || event.phase == PointerPhase::Cancel;
    AddPointerAction({touch.id, event.phase, 0, event.position});
    if (_leadingTouchId == touch.id) {
        pointerPosition = event.position;
        SetKey(KeyCode::MouseLeft, !touch.ended);
        if (touch.ended) {
            _leadingTouchId.reset();
        }
    }
    if (touch.ended) {
        _touchIdsByFinger.erase(event.fingerId);
    }
}

void DeviceState::On(const InputEvents::PadMove& event) {
    _padAxes[static_cast<std::size_t>(event.axis)] = std::clamp(event.value, -1.0f, 1.0f);
    if (std::abs(event.value) > kDeadZone) {
        lastUsedDevice = InputDevice::Gamepad;
    }
    if (event.axis == PadAxis::LeftTrigger) {
        SetKey(KeyCode::PadLeftTrigger, event.value > kTriggerPressPoint);
    } else if (event.axis == PadAxis::RightTrigger) {
        SetKey(KeyCode::PadRightTrigger, event.value > kTriggerPressPoint);
    }
}

void DeviceState::On(const InputEvents::PadLost&) {
    _padAxes.fill(0.0f);
    ReleaseKeys(KeyCode::PadSouth, KeyCode::PadRightTrigger);
}

void DeviceState::On(const InputEvents::FocusLost&) {
    while (!_touchIdsByFinger.empty()) {
        const auto [fingerId, touchId] = *_touchIdsByFinger.begin();
        On(InputEvents::Finger{fingerId, PointerPhase::Cancel, FindLiveTouch(touchId)->position});
    }
    for (int button = 0; button < kMouseButtonCount; ++button) {
        if (SetKey(MouseButtonKey(button), false)) {
            AddPointerAction({kMousePointerId, PointerPhase::Cancel, button, pointerPosition});
        }
    }
    ReleaseKeys(KeyCode::A, KeyCode::RightSystem);
    On(InputEvents::PadLost{});
}

void DeviceState::On(const InputEvents::Quit&) {
    wasQuitRequested = true;
}

bool DeviceState::SetKey(KeyCode key, bool isDown, bool isHeldThroughFrame) {
    if (!IsKnown(key) || _down[IndexOf(key)] == isDown) {
        return false;
    }
    const std::size_t index = IndexOf(key);
    _down[index] = isDown;
    if (isDown) {
        // A new press is nobody's yet, but the release of a taken one that is still to be told stays hidden.
        if (_taken[index]) {
            _wentUp[index] = false;
        }
        _taken[index] = false;
        _wentDown[index] = true;
        _upNextFrame[index] = false;
    } else if (_wentDown[index] || isHeldThroughFrame) {
        _upNextFrame[index] = true;
    } else {
        _wentUp[index] = true;
    }
    return true;
}

bool DeviceState::IsDownNow(KeyCode key) const {
    return IsKnown(key) && _down[IndexOf(key)];
}

bool DeviceState::IsTaken(KeyCode key) const {
    return !IsKnown(key) || _taken[IndexOf(key)];
}

void DeviceState::ReleaseKeys(KeyCode first, KeyCode last) {
    for (int key = static_cast<int>(first); key <= static_cast<int>(last); ++key) {
        SetKey(static_cast<KeyCode>(key), false);
    }
}

void DeviceState::BeginTouch(std::int64_t fingerId, Vector2 position) {
    int id = 0;
    while (FindLiveTouch(id) != nullptr) {
        ++id;
    }
    // The pointer does not jump from finger to finger in the middle of a gesture: a finger that comes down leads only
    // while every other one that is down has been set aside.
    if (std::ranges::all_of(touches, [](const Touch& touch) { return touch.ended || touch.isAside; })) {
        _leadingTouchId = id;
        _pointerTouchId = id;
    } else if (_pointerTouchId == id) {
        _pointerTouchId.reset();
    }
    _touchIdsByFinger[fingerId] = id;
    touches.push_back({.id = id, .position = position, .delta = {}, .began = true});
}

Touch* DeviceState::FindLiveTouch(int id) {
    const auto found =
        std::ranges::find_if(touches, [id](const Touch& touch) { return touch.id == id && !touch.ended; });
    return found == touches.end() ? nullptr : &*found;
}

void DeviceState::AddPointerAction(const PointerAction& action) {
    // A fast mouse reports many times a frame; only where it got to between two presses matters.
    if (action.phase == PointerPhase::Move) {
        for (auto earlier = pointerActions.rbegin(); earlier != pointerActions.rend(); ++earlier) {
            if (earlier->phase != PointerPhase::Move) {
                break;
            }
            if (earlier->pointerId == action.pointerId) {
                earlier->position = action.position;
                return;
            }
        }
    }
    pointerActions.push_back(action);
}

} // namespace Fenwyr::Engine
