/*
 * Reduces one button, mouse button or key to a single signal per frame, and a long hold to one
 * `Hold` followed by silence. `OnUpdate` judges by the time gathered so far and `OnLateUpdate`
 * then adds to it or resets it, so both have to run each frame, in that order.
 */
#include "control/input/input_state_manager.hpp"

#include "control/input/input_manager.hpp"

namespace Fenwyr {

void InputStateManager::OnUpdate(float deltaTime) {
    _lastDeltaTime = deltaTime;
    _signal = ReadSource();
    // Taken before `Hold` or `Nothing` replaces the raw signal; afterwards a key still down would
    // look let go, and its time would be reset.
    _isHolding = IsPress() || IsPressed();
    if (_holdTime >= _holdDuration) {
        // With frames of 0.25 and a duration of 1, frames 1 to 4 gather 1.0, frame 5 gives `Hold`,
        // and later ones give `Nothing`, the release included.
        _signal = std::exchange(_isHolded, true) ? Signal::Nothing : Signal::Hold;
    }
}

void InputStateManager::OnLateUpdate() {
    if (_isHolding) {
        _holdTime += _lastDeltaTime;
    } else {
        _holdTime = 0.0f;
        _isHolded = false;
    }
}

InputStateManager::Signal InputStateManager::ReadSource() const {
    const auto read = [](const auto& source, auto wentDown, auto wentUp, auto isHeld) {
        if (wentDown(source)) {
            return Signal::Press;
        }
        if (wentUp(source)) {
            return Signal::Release;
        }
        return isHeld(source) ? Signal::Pressed : Signal::Nothing;
    };
    if (const auto* name = std::get_if<std::string>(&_source)) {
        return read(*name, InputManager::GetButtonDown, InputManager::GetButtonUp, InputManager::GetButton);
    }
    if (const int* button = std::get_if<int>(&_source)) {
        return read(*button, InputManager::GetMouseButtonDown, InputManager::GetMouseButtonUp,
                    InputManager::GetMouseButton);
    }
    return read(std::get<KeyCode>(_source), InputManager::GetKeyDown, InputManager::GetKeyUp, InputManager::GetKey);
}

} // namespace Fenwyr
