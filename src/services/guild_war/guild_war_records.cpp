/*
 * Turns the war's data into and out of its outside forms: JSON from the service, and bytes for the
 * status sent to clients. Reading JSON fills in defaults for single fields but gives nothing for a
 * value that is no object.
 */
#include "services/guild_war/guild_war_records.hpp"

#include "engine/base/objects/fields.hpp"

namespace Fenwyr::GuildWar {

using Engine::Json;

std::optional<OccupyData> OccupyData::FromJson(const Json& json) {
    if (!json.IsObject()) {
        return std::nullopt;
    }
    return OccupyData{.id = json["id"].AsInt64().value_or(0),
                      .mapName = json["mapName"].String(),
                      .guildId = json["guildId"].AsInt().value_or(0),
                      .guildName = json["guildName"].String(),
                      .guildOptions = json["guildOptions"].String()};
}

std::optional<OccupyListResponse> OccupyListResponse::FromJson(const Json& json) {
    if (!json.IsObject()) {
        return std::nullopt;
    }
    OccupyListResponse response;
    // Entries that are no objects are dropped, so the list can be shorter than the one received.
    for (const Json& item : json["list"].Items()) {
        if (std::optional<OccupyData> data = OccupyData::FromJson(item)) {
            response.list.push_back(std::move(*data));
        }
    }
    response.limit = json["limit"].AsInt().value_or(20);
    response.page = json["page"].AsInt().value_or(1);
    response.totalPage = json["totalPage"].AsInt().value_or(1);
    return response;
}

void GuildWarStatus::Serialize(ByteWriter& writer) const {
    writer.Write(guildWarRunning, defenderGuildId, defenderGuildName, defenderGuildOptions);
    // The reader tells this value's presence from leftover bytes, so it must stay last: a field
    // written after it would be taken for the seconds.
    if (roundSecondsLeft) {
        writer.Write(*roundSecondsLeft);
    }
}

void GuildWarStatus::Deserialize(ByteReader& reader) {
    reader.Read(guildWarRunning, defenderGuildId, defenderGuildName, defenderGuildOptions);
    // Clears a value left from an earlier read into the same object.
    roundSecondsLeft.reset();
    if (reader.Remaining() > 0) {
        int seconds = 0;
        reader.Read(seconds);
        roundSecondsLeft = seconds;
    }
}

void GuildWarMessageTypes::Describe(Engine::Fields& fields) {
    fields.Add("statusMsgType", statusMsgType);
}

} // namespace Fenwyr::GuildWar
