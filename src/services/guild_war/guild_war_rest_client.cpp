/*
 * Talks to the guild-war service over HTTP. Each call awaits one request, copies its status and
 * errors into a result, and adds a record only after an answer without error. As a result counts
 * as failed while it has no record, a caller needs to test only IsError.
 */
#include "services/guild_war/guild_war_rest_client.hpp"

#include "engine/http/http.hpp"
#include "engine/http/url.hpp"

namespace Fenwyr::GuildWar {

using Engine::HttpResult;
using Engine::Json;
using Engine::Task;

namespace {

template <typename Record>
GuildWarResult<Record> Outcome(const HttpResult& http) {
    return {.status = http.status,
            .isHttpError = http.isHttpError,
            .isNetworkError = http.isNetworkError,
            .error = http.error};
}

} // namespace

Task<GuildWarResult<OccupyData>> GuildWarRestClient::GetOccupy(std::string mapName) const {
    const HttpResult http = co_await Engine::Http::Get(Engine::Url::Join(apiUrl, "/" + mapName));
    GuildWarResult<OccupyData> result = Outcome<OccupyData>(http);
    if (!http.IsError()) {
        // A body that does not read as an occupation leaves the record empty, so even a 200 answer
        // can end as an error.
        result.record = OccupyData::FromJson(http.ParseBody());
    }
    co_return result;
}

// The path is taken by value so that the coroutine keeps its own copy while it waits; a reference
// to a caller's temporary could dangle.
Task<GuildWarResult<OccupyListResponse>> GuildWarRestClient::GetHistory(std::string path, int limit, int page) const {
    // For the path "/occupy-history/7", limit 20 and page 2, the address ends in
    // "/occupy-history/7?limit=20&page=2".
    const std::string url =
        Engine::Url::Join(apiUrl, path) + "?limit=" + std::to_string(limit) + "&page=" + std::to_string(page);
    const HttpResult http = co_await Engine::Http::Get(url);
    GuildWarResult<OccupyListResponse> result = Outcome<OccupyListResponse>(http);
    if (!http.IsError()) {
        result.record = OccupyListResponse::FromJson(http.ParseBody());
    }
    co_return result;
}

Task<GuildWarResult<OccupyListResponse>> GuildWarRestClient::GetOccupyHistoryList(int guildId, int limit,
                                                                                  int page) const {
    return GetHistory("/occupy-history/" + std::to_string(guildId), limit, page);
}

Task<GuildWarResult<OccupyListResponse>>
GuildWarRestClient::GetOccupyHistoryList(int guildId, const std::string& mapName, int limit, int page) const {
    // This overload is no coroutine: it builds the path before it returns, so mapName may be a
    // reference.
    return GetHistory("/occupy-history/" + std::to_string(guildId) + "/" + mapName, limit, page);
}

Task<GuildWarResult<OccupyListResponse>> GuildWarRestClient::GetOccupyHistoryList(const std::string& mapName, int limit,
                                                                                  int page) const {
    return GetHistory("/occupy-history-by-map/" + mapName, limit, page);
}

Task<GuildWarResult<Posted>> GuildWarRestClient::CreateOccupy(std::string mapName, int guildId, std::string guildName,
                                                              std::string guildOptions, bool attackerWin) const {
    Engine::HttpRequest request{.url = Engine::Url::Join(apiUrl, "/internal/occupy")};
    request.body = Json::Object({{"mapName", mapName},
                                 {"guildId", guildId},
                                 {"guildName", guildName},
                                 {"guildOptions", guildOptions},
                                 {"attackerWin", attackerWin}})
                       .Dump();
    // An empty key sends the report without the header rather than with an empty one.
    if (!appSecret.empty()) {
        request.headers.push_back({.name = "x-api-key", .value = appSecret});
    }
    const HttpResult http = co_await Engine::Http::Send(request);
    GuildWarResult<Posted> result = Outcome<Posted>(http);
    if (!http.IsError()) {
        // The answer's body is not read; the empty record only marks success, as IsError would
        // otherwise report a failure.
        result.record = Posted{};
    }
    co_return result;
}

} // namespace Fenwyr::GuildWar
