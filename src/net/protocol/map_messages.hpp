#pragma once

#include "net/protocol/message_forms.hpp"

#include <string>

namespace Fenwyr {

/// Names the server's map. The map's rules and the add-ons' data follow it in the same message.
struct UpdateMapInfoMessage {
    std::string mapName;
    std::string className;

    FENWYR_WIRE_FORM(mapName, className);
};

struct UpdateTimeOfDayMessage {
    float timeOfDay = 0.0f;

    FENWYR_WIRE_FORM(timeOfDay);
};

} // namespace Fenwyr
