/*
 * Chooses one of four authored events by two flags, whether the state is the initial one and
 * whether it is on, and lists them under opening names, where on means open.
 */
#include "world/buildings/switch_events.hpp"

#include "engine/base/objects/fields.hpp"

namespace Fenwyr {

void SwitchEvents::Raise(bool isInitial, bool isOn) const {
    if (isInitial) {
        (isOn ? onInitialOn : onInitialOff).Raise();
    } else {
        (isOn ? onOn : onOff).Raise();
    }
}

void SwitchEvents::DescribeAsOpening(Engine::Fields& fields) {
    fields.Add("onInitialOpen", onInitialOn);
    fields.Add("onInitialClose", onInitialOff);
    fields.Add("onOpen", onOn);
    fields.Add("onClose", onOff);
}

} // namespace Fenwyr
