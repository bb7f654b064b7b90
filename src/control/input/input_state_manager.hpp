#pragma once

#include "engine/input/key_code.hpp"

#include <string>
#include <variant>

namespace Fenwyr {

/// Tells a tap of one input from a long hold. Its owner updates it twice a frame.
class InputStateManager {
public:
    /// A named button, the index of a mouse button, or a key.
    using Source = std::variant<std::string, int, Engine::KeyCode>;

    explicit InputStateManager(Source source, float holdDuration = 1.0f)
        : _source(std::move(source)), _holdDuration(holdDuration) {}

    /// Before the signals are read.
    void OnUpdate(float deltaTime);
    /// After they have been read.
    void OnLateUpdate();

    /// It went down in this frame.
    bool IsPress() const { return _signal == Signal::Press; }
    /// It is still down.
    bool IsPressed() const { return _signal == Signal::Pressed; }
    /// It went up in this frame, before it became a hold.
    bool IsRelease() const { return _signal == Signal::Release; }
    /// It became a hold in this frame. No signal follows until the next press.
    bool IsHold() const { return _signal == Signal::Hold; }

private:
    enum class Signal : std::uint8_t { Nothing, Press, Pressed, Release, Hold };

    Signal ReadSource() const;

    Source _source;
    float _holdDuration;
    float _holdTime = 0.0f;
    float _lastDeltaTime = 0.0f;
    Signal _signal = Signal::Nothing;
    bool _isHolding = false;
    bool _isHolded = false;
};

} // namespace Fenwyr
