#pragma once

#include "engine/input/input_event.hpp"

#include <vector>

/// The real keyboard, mouse, touch screen and gamepads. They are silent while there is no window.
namespace Fenwyr::Engine::SystemDevices {

/// How the game wants the devices to behave.
struct Modes {
    bool isPointerLocked = false;
    bool isPointerHidden = false;
    bool isTextEntryOn = false;

    bool operator==(const Modes&) const = default;
};

/// Applies the modes and appends what has happened since the last call.
void Poll(const Modes& modes, std::vector<InputEvent>& events);

} // namespace Fenwyr::Engine::SystemDevices
