#pragma once

#include "engine/base/tasks/task.hpp"
#include "services/guild_war/guild_war_records.hpp"

#include <optional>
#include <string>

namespace Fenwyr::GuildWar {

/// How a call to the guild-war service ended; a failure is never thrown.
template <typename Record>
struct GuildWarResult {
    int status = 0;
    bool isHttpError = false;
    bool isNetworkError = false;
    std::string error;
    /// Present when a good answer's body reads as the record.
    std::optional<Record> record;

    bool IsError() const { return isHttpError || isNetworkError || !record; }
};

struct Posted {};

/// The guild-war web service. Reads carry no key; the server's report of an occupation carries `appSecret` as
/// "x-api-key". Map names and ids go into paths as they are.
class GuildWarRestClient {
public:
    std::string apiUrl;
    std::string appSecret;

    Engine::Task<GuildWarResult<OccupyData>> GetOccupy(std::string mapName) const;
    Engine::Task<GuildWarResult<OccupyListResponse>> GetOccupyHistoryList(int guildId, int limit, int page) const;
    Engine::Task<GuildWarResult<OccupyListResponse>> GetOccupyHistoryList(int guildId, const std::string& mapName,
                                                                          int limit, int page) const;
    Engine::Task<GuildWarResult<OccupyListResponse>> GetOccupyHistoryList(const std::string& mapName, int limit,
                                                                          int page) const;
    Engine::Task<GuildWarResult<Posted>> CreateOccupy(std::string mapName, int guildId, std::string guildName,
                                                      std::string guildOptions, bool attackerWin) const;

private:
    Engine::Task<GuildWarResult<OccupyListResponse>> GetHistory(std::string path, int limit, int page) const;
};

} // namespace Fenwyr::GuildWar
