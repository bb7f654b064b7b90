#pragma once

#include "engine/base/math/math.hpp"
#include "engine/base/objects/object.hpp"
#include "engine/input/key_code.hpp"

#include <string_view>
#include <unordered_map>

namespace Fenwyr {

namespace Engine {
class Node;
}

using Engine::KeyCode;

/// Where the game reads input: the devices, the player's key bindings and the on-screen controls, merged.
class InputManager {
public:
    /// Makes the on-screen controls count on a device that is not mobile, in place of its own input.
    static inline bool UseMobileInputOnNonMobile = false;
    /// Keeps that device's own input as well.
    static inline bool UseNonMobileInput = false;
    /// The on-screen control that holds each touch, by pointer id.
    static std::unordered_map<int, Engine::Ref<Engine::Node>> touchedPointerIds;

    /// Lets the rules read their buttons and axes from here.
    static void Install();

    static bool IsUseMobileInput();
    static bool IsUseNonMobileInput();
    /// Whether an on-screen control was dragged in this frame or the last.
    static bool IsDraggingMobileInput();
    static void UpdateMobileInputDragging();

    /// A raw on-screen axis is -1, 0 or 1.
    static float GetAxis(std::string_view name, bool raw);
    /// The smoothed axis, in which the mouse's movement counts only as far as it was made while the named input was
    /// held: in the frame in which it goes down or comes up, the pointer's arrival before the press and its moving on
    /// after the release are left out.
    static float GetAxisWhileHeld(std::string_view name, std::string_view heldName);
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// An unknown or empty name reads as not pressed.
    static bool GetButton(std::string_view name);
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    static bool HasInputSetting(std::string_view keyName);
    /// Whether the test holds for any key that is bound to the name.
    static bool IsKeyFromSettingActivated(std::string_view name, bool (*test)(KeyCode));

    /// Screen pixels. The first finger counts as the mouse and its primary button; while an on-screen control holds it,
    /// the next finger to come down does.
    static Vector2 MousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    // For the on-screen controls. A press is held at once, but "down" and "up" show in the next frame.
    static void SetButtonDown(std::string_view name);
    static void SetButtonUp(std::string_view name);
    static void SetKeyDown(KeyCode key);
    static void SetKeyUp(KeyCode key);
    static void SetAxis(std::string_view name, float value);
    static void SetAxisPositive(std::string_view name) { SetAxis(name, 1.0f); }
    static void SetAxisNegative(std::string_view name) { SetAxis(name, -1.0f); }
    static void SetAxisZero(std::string_view name) { SetAxis(name, 0.0f); }
};

} // namespace Fenwyr
