#pragma once

#include "engine/base/math/math.hpp"

#include <cstdint>

namespace Fenwyr::Engine {

class Node;

enum class Direction : std::uint8_t { Left, Right, Up, Down };

/// Of unit length; up is +Y.
Vector2 VectorOf(Direction direction);

/// Implemented by components that want to know when their node is the selected one.
class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    /// Once a frame while selected, before the updates.
    virtual void OnSelectedFrame() {}
    /// These two come only while navigation is on.
    virtual void OnMove(Direction direction) {}
    virtual void OnSubmit() {}
};

/// The one node that keyboard and gamepad act on. A press on anything else clears it.
namespace Selection {

/// Null when nothing is selected.
Node* Current();
/// The old node is told first, then the new one. Selecting the selected node does nothing.
void Set(Node* node);

/// Whether direction keys and sticks move the selection and "Submit" acts on it. On until switched.
bool IsNavigationOn();
void SetNavigationOn(bool isOn);

/// Whether the player is typing into an input field.
bool HasInputFieldFocus();

/// For the frame loop, after the pointers' events.
void Dispatch();

} // namespace Selection
} // namespace Fenwyr::Engine
