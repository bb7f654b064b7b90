#pragma once

#include "engine/base/objects/event.hpp"

namespace Fenwyr {

/// The authored events of a synced switch, such as a door: one pair for the state that it spawns in, one for changes.
struct SwitchEvents {
    Engine::Event<> onInitialOn;
    Engine::Event<> onInitialOff;
    Engine::Event<> onOn;
    Engine::Event<> onOff;

    void Raise(bool isInitial, bool isOn) const;
    /// Lists them as `onInitialOpen`, `onInitialClose`, `onOpen` and `onClose`.
    void DescribeAsOpening(Engine::Fields& fields);
};

} // namespace Fenwyr
