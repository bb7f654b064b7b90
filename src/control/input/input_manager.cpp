/*
 * Answers questions about keys, buttons and axes by asking the device, the player's bindings and
 * the on-screen controls in turn. IsUseNonMobileInput and IsUseMobileInput decide which of these
 * sources count. The on-screen controls write through the Set methods into maps shared by the
 * whole program, and the reads compare stored frame numbers with the current one, so no update per
 * frame is needed. The mouse methods bypass all this and read the engine's input directly.
 */
#include "control/input/input_manager.hpp"

#include "control/input/input_setting_manager.hpp"
#include "core/behaviours/input_behaviours.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/application.hpp"

#include <algorithm>
#include <map>
#include <vector>

namespace Fenwyr {

namespace {

namespace Input = Engine::Input;
using Engine::Time::FrameNumber;

// A device reading no larger than this counts as nothing, which leaves the axis to the on-screen
// controls.
constexpr float kLeastAxisValue = 0.00001f;
// Far enough below zero that a button never touched reads as neither down nor up: -5 + 1 = -4
// matches no frame counted from 0.
constexpr std::int64_t kLongAgo = -5;

/// A button or key of the on-screen controls.
class SimulateButton {
public:
    void Press() {
        // Pressing a button that is already held changes nothing, so "down" is reported once for
        // each press.
        if (!std::exchange(_isPressed, true)) {
            _lastPressedFrame = FrameNumber();
        }
    }

    // A tap that ends in the frame in which it began is still down in the frame that reports the press, and up only
    // in the frame after, as a key tapped between two frames is.
    void Release() {
        _isPressed = false;
        // Pressed and released in frame 10, this gives max(10, 11) = 11: down shows in frame 11
        // and up in frame 12. Released in frame 20 instead, it gives 20, and up shows in frame 21.
        _releasedFrame = std::max(FrameNumber(), _lastPressedFrame + 1);
    }

    /// A tap is held in the frame in which it began too, as a press that lasts is, so that what a quick finger did
    /// in that frame, such as a swipe that turns the view while the button is held, counts.
    bool Pressed() const { return _isPressed || FrameNumber() == _lastPressedFrame || ButtonDown(); }
    // Reporting one frame late lets every reader see the press for one whole frame, whether it
    // runs before or after the on-screen control.
    bool ButtonDown() const { return FrameNumber() == _lastPressedFrame + 1; }
    bool ButtonUp() const { return FrameNumber() == _releasedFrame + 1; }

private:
    bool _isPressed = false;
    std::int64_t _lastPressedFrame = kLongAgo;
    std::int64_t _releasedFrame = kLongAgo;
};

/// One question, in the form that each source takes it.
struct Query {
    bool (*deviceKey)(KeyCode);
    bool (*deviceButton)(std::string_view);
    bool (SimulateButton::*simulated)() const;
    // Put to each key bound to a button's name. It points back to InputManager's own key methods,
    // so a bound key may also be an on-screen one.
    bool (*anyKey)(KeyCode);
};

// In each row the same engine function is named twice; the field's type picks the overload for a
// key or for a button name.
constexpr Query kHeld{Input::IsHeld, Input::IsHeld, &SimulateButton::Pressed, InputManager::GetKey};
constexpr Query kDown{Input::WentDown, Input::WentDown, &SimulateButton::ButtonDown, InputManager::GetKeyDown};
constexpr Query kUp{Input::WentUp, Input::WentUp, &SimulateButton::ButtonUp, InputManager::GetKeyUp};

// The transparent std::less<> lets a string_view be looked up without building a string for each
// read.
std::map<std::string, SimulateButton, std::less<>> s_simulateInputs;
std::map<KeyCode, SimulateButton> s_simulateKeys;
std::map<std::string, float, std::less<>> s_simulateAxis;
std::int64_t s_mobileInputLastDragFrame = kLongAgo;

template <typename Buttons, typename Key>
bool AskSimulated(const Query& query, const Buttons& buttons, Key key) {
    // Looking up with find keeps a read from adding an entry, and a name that no control has used
    // reads as not pressed.
    const auto found = buttons.find(key);
    return InputManager::IsUseMobileInput() && found != buttons.end() && (found->second.*query.simulated)();
}

bool AskKey(const Query& query, KeyCode key) {
    return (InputManager::IsUseNonMobileInput() && query.deviceKey(key)) || AskSimulated(query, s_simulateKeys, key);
}

bool AskButton(const Query& query, std::string_view name) {
    if (name.empty()) {
        return false;
    }
    // The bindings need no mode check of their own, because the key method they call applies it to
    // each key.
    return (InputManager::IsUseNonMobileInput() && query.deviceButton(name)) ||
           InputManager::IsKeyFromSettingActivated(name, query.anyKey) || AskSimulated(query, s_simulateInputs, name);
}

/// The device's reading first, when it counts and is not nothing; else the on-screen controls' axis.
template <typename ReadDevice>
float ReadAxis(std::string_view name, bool raw, ReadDevice readDevice) {
    if (InputManager::IsUseNonMobileInput()) {
        const float value = readDevice();
        if (std::abs(value) > kLeastAxisValue) {
            return value;
        }
    }
    const auto simulated = s_simulateAxis.find(name);
    // Zero is answered here, so a raw axis at rest is 0 whatever Math::Sign would make of it. Past
    // this point -0.4 reads as -1 when raw and as -0.4 otherwise.
    if (!InputManager::IsUseMobileInput() || simulated == s_simulateAxis.end() || simulated->second == 0.0f) {
        return 0.0f;
    }
    return raw ? Math::Sign(simulated->second) : simulated->second;
}

/// The rules' view of the input manager.
class GameAxes final : public IGameAxes {
public:
    float GetSmoothedAxis(std::string_view name) override { return InputManager::GetAxis(name, false); }
    bool IsButtonHeld(std::string_view name) override { return InputManager::GetButton(name); }
    bool ButtonWentDown(std::string_view name) override { return InputManager::GetButtonDown(name); }
    void UseMobileInputOnNonMobile() override { InputManager::UseMobileInputOnNonMobile = true; }
};

} // namespace

std::unordered_map<int, Engine::Ref<Engine::Node>> InputManager::touchedPointerIds;

void InputManager::Install() {
    // A static local outlives this call, so the pointer stays valid, and installing twice sets the
    // same object.
    static GameAxes s_gameAxes;
    IGameAxes::Instance = &s_gameAxes;
}

bool InputManager::IsUseMobileInput() {
    return Engine::Application::IsMobile() || UseMobileInputOnNonMobile;
}

bool InputManager::IsUseNonMobileInput() {
    // Off mobile, the device counts alone with both flags off, not at all with only
    // UseMobileInputOnNonMobile on, and beside the on-screen controls with both on. On mobile this
    // is always false.
    return !Engine::Application::IsMobile() && (!UseMobileInputOnNonMobile || UseNonMobileInput);
}

bool InputManager::IsDraggingMobileInput() {
    // After a drag in frame 10 the difference is 0 in frame 10 and 1 in frame 11, both true, and 2
    // in frame 12, which is false.
    return FrameNumber() - s_mobileInputLastDragFrame < 2;
}

void InputManager::UpdateMobileInputDragging() {
    s_mobileInputLastDragFrame = FrameNumber();
}

float InputManager::GetAxis(std::string_view name, bool raw) {
    return ReadAxis(name, raw, [name, raw] { return raw ? Input::RawAxis(name) : Input::Axis(name); });
}

float InputManager::GetAxisWhileHeld(std::string_view name, std::string_view heldName) {
    return ReadAxis(name, false, [name, heldName] {
        // The name may have keys from the engine's definitions and from the player's bindings.
        // Both are gathered into one list, as holding a rebound key must count too.
        const std::span<const KeyCode> defined = Input::KeysOf(heldName);
        std::vector<KeyCode> keys(defined.begin(), defined.end());
        if (const InputSettingManager* bindings = InputSettingManager::Singleton()) {
            const std::span<const KeyCode> bound = bindings->KeysOf(heldName);
            keys.insert(keys.end(), bound.begin(), bound.end());
        }
        return Input::AxisWhileHeld(name, keys);
    });
}

bool InputManager::GetKey(KeyCode key) {
    return AskKey(kHeld, key);
}

bool InputManager::GetKeyDown(KeyCode key) {
    return AskKey(kDown, key);
}

bool InputManager::GetKeyUp(KeyCode key) {
    return AskKey(kUp, key);
}

bool InputManager::GetButton(std::string_view name) {
    return AskButton(kHeld, name);
}

bool InputManager::GetButtonDown(std::string_view name) {
    return AskButton(kDown, name);
}

bool InputManager::GetButtonUp(std::string_view name) {
    return AskButton(kUp, name);
}

bool InputManager::HasInputSetting(std::string_view keyName) {
    const InputSettingManager* bindings = InputSettingManager::Singleton();
    return !keyName.empty() && bindings && !bindings->KeysOf(keyName).empty();
}

bool InputManager::IsKeyFromSettingActivated(std::string_view name, bool (*test)(KeyCode)) {
    const InputSettingManager* bindings = InputSettingManager::Singleton();
    return bindings && std::ranges::any_of(bindings->KeysOf(name), test);
}

Vector2 InputManager::MousePosition() {
    return Input::PointerPosition();
}

bool InputManager::GetMouseButton(int button) {
    return Input::IsHeld(Engine::MouseButtonKey(button));
}

bool InputManager::GetMouseButtonDown(int button) {
    return Input::WentDown(Engine::MouseButtonKey(button));
}

bool InputManager::GetMouseButtonUp(int button) {
    return Input::WentUp(Engine::MouseButtonKey(button));
}

void InputManager::SetButtonDown(std::string_view name) {
    // The first use of a name creates its button, so on-screen controls need not register
    // beforehand.
    s_simulateInputs[std::string(name)].Press();
}

void InputManager::SetButtonUp(std::string_view name) {
    s_simulateInputs[std::string(name)].Release();
}

void InputManager::SetKeyDown(KeyCode key) {
    s_simulateKeys[key].Press();
}

void InputManager::SetKeyUp(KeyCode key) {
    s_simulateKeys[key].Release();
}

void InputManager::SetAxis(std::string_view name, float value) {
    // The value stays until it is set again, so a control must set 0 when it is let go, or the
    // axis keeps its last reading.
    s_simulateAxis[std::string(name)] = value;
}

} // namespace Fenwyr
