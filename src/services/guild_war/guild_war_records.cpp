#include "services/guild_war/guild_war_records.hpp"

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

Json OccupyData::ToJson() const {
    return Json::Object({{"id", id},
                         {"mapName", mapName},
                         {"guildId", guildId},
                         {"guildName", guildName},
                         {"guildOptions", guildOptions}});
}

std::optional<OccupyListResponse> OccupyListResponse::FromJson(const Json& json) {
    if (!json.IsObject()) {
        return std::nullopt;
    }
    OccupyListResponse response;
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

Json OccupyListResponse::ToJson() const {
    Json items = Json::Array();
    for (const OccupyData& data : list) {
        items.Push(data.ToJson());
    }
    return Json::Object({{"list", items}, {"limit", limit}, {"page", page}, {"totalPage", totalPage}});
}

} // namespace Fenwyr::GuildWar
