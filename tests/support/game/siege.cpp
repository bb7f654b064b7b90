/*
 * Overwrites all seven day fields of a map with the same hours, so whatever a day held before is
 * lost.
 */
#include "support/game/siege.hpp"

#include "services/guild_war/guild_war_map_info.hpp"

namespace Fenwyr::Testing {

void SetSiegeHours(GuildWar::GuildWarMapInfo& map, const GuildWar::EventTime& hours) {
    for (GuildWar::EventTime* day :
         {&map.sunday, &map.monday, &map.tuesday, &map.wednesday, &map.thursday, &map.friday, &map.saturday}) {
        *day = hours;
    }
}

} // namespace Fenwyr::Testing
