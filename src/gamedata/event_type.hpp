#pragma once

#include "engine/base/objects/enum.hpp"

namespace Fenwyr {

/// The kind of a timed game event; one of each kind can run at a time.
FENWYR_ENUM(EVENT_TYPE, int, NONE, MOONLIGHT, FOOTBALL, OKEY, HEXAGONAL, EASTER, EXP_RING, CHRISTMAS, DOUBLE_EXP,
            DOUBLE_DROP, DOUBLE_YANG, FISHING, VALENTINE_DAY, RAMADAN, HALLOWEEN, MINING, GATHERING, GUILD_WAR, PVP_WAR,
            FACTION_WAR, TREASURE);

} // namespace Fenwyr
