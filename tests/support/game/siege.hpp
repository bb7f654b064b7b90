#pragma once

namespace Fenwyr::GuildWar {
class GuildWarMapInfo;
struct EventTime;
} // namespace Fenwyr::GuildWar

namespace Fenwyr::Testing {

/// Gives every day of the map's week these siege hours; `{}` keeps the siege shut all week.
void SetSiegeHours(GuildWar::GuildWarMapInfo& map, const GuildWar::EventTime& hours);

} // namespace Fenwyr::Testing
