#pragma once

#include "engine/input/input.hpp"

#include <array>
#include <bitset>
#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace Fenwyr::Engine {

/// Folds the devices' events into what is held and what changed in the current frame.
class DeviceState {
public:
    Vector2 pointerPosition;
    Vector2 mouseDelta;
    Vector2 wheelDelta;
    std::vector<Touch> touches;
    std::vector<PointerAction> pointerActions;
    std::vector<Keystroke> keystrokes;
    InputDevice lastUsedDevice = InputDevice::KeyboardAndMouse;
    bool isPointerLocked = false;
    bool wasQuitRequested = false;

    void BeginFrame();
    void Apply(const InputEvent& event);

    /// Until it has come up.
    void Take(KeyCode key);
    /// See `Input::SetTouchAside`.
    void SetTouchAside(int id);
    /// See `Input::PointerTouchId`.
    std::optional<int> PointerTouchId() const { return _pointerTouchId; }
    bool IsHeld(KeyCode key) const;
    bool WentDown(KeyCode key) const;
    bool WentUp(KeyCode key) const;
    bool HasComeUp(KeyCode key) const;
    /// What of this frame's `mouseDelta` was made while any of the keys was down.
    Vector2 MouseDeltaWhileDown(std::span<const KeyCode> keys) const;
    float PadValue(PadAxis axis) const;

private:
    /// A movement of the mouse, with the keys that were down as it was made.
    struct MouseStep {
        Vector2 delta;
        std::bitset<kKeyCodeLimit> down;
    };

    void On(const InputEvents::Key& event);
    void On(const InputEvents::Text& event);
    void On(const InputEvents::MouseMove& event);
    void On(const InputEvents::Wheel& event);
    void On(const InputEvents::Finger& event);
    void On(const InputEvents::PadMove& event);
    void On(const InputEvents::PadLost& event);
    void On(const InputEvents::FocusLost& event);
    void On(const InputEvents::Quit& event);

    /// Returns whether the key changed. A key that goes up in the frame in which it went down, or that is held through
    /// the frame, is held for that frame and goes up in the next, so that a reader who asks only whether it is held
    /// sees the tap too.
    bool SetKey(KeyCode key, bool isDown, bool isHeldThroughFrame = false);
    bool IsDownNow(KeyCode key) const;
    bool IsTaken(KeyCode key) const;
    void ReleaseKeys(KeyCode first, KeyCode last);
    void BeginTouch(std::int64_t fingerId, Vector2 position);
    Touch* FindLiveTouch(int id);
    void AddPointerAction(const PointerAction& action);

    /// As the devices last said.
    std::bitset<kKeyCodeLimit> _down;
    std::bitset<kKeyCodeLimit> _wentDown;
    std::bitset<kKeyCodeLimit> _wentUp;
    /// Keys that went up in the frame in which they went down, and so are still held in it.
    std::bitset<kKeyCodeLimit> _upNextFrame;
    std::bitset<kKeyCodeLimit> _taken;
    std::array<float, kPadAxisCount> _padAxes{};
    /// This frame's, in order.
    std::vector<MouseStep> _mouseSteps;
    std::map<std::int64_t, int> _touchIdsByFinger;
    /// The touch that stands in for the mouse.
    std::optional<int> _leadingTouchId;
    /// The touch that stood in for it last, until its id goes to another.
    std::optional<int> _pointerTouchId;
};

} // namespace Fenwyr::Engine
