/*
 * Answers guild lookups from a short-lived store shared by the whole client, and otherwise asks
 * the server. A good answer is stored, raised as an event and given to the caller; a failed one
 * only frees the id for another try.
 */
#include "net/client/guild_info_cache_manager.hpp"

#include "engine/base/tasks/clock.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "net/protocol/guild_messages.hpp"

#include <unordered_map>
#include <unordered_set>

namespace Fenwyr {
namespace {

constexpr double kFreshSeconds = 5.0;

struct CachedGuild {
    GuildListEntry guild;
    double storedTime = 0;
};

std::unordered_map<int, CachedGuild> s_caches;
std::unordered_set<int> s_loadingIds;

} // namespace

void GuildInfoCacheManager::LoadOrGetGuildInfoFromCache(int guildId,
                                                        std::function<void(const GuildListEntry&)> callback) {
    if (s_loadingIds.contains(guildId)) {
        return;
    }
    const auto cached = s_caches.find(guildId);
    // Stored at 100.0, an entry serves until just before 105.0.
    if (cached != s_caches.end() && Engine::Time::PreciseUnscaledTime() - cached->second.storedTime < kFreshSeconds) {
        callback(cached->second.guild);
        return;
    }

    const auto onAnswer = [guildId, callback = std::move(callback)](const ResponseContext&, AckResponseCode code,
                                                                    const ResponseGetGuildInfoMessage& response) {
        // Freed first, whatever the result, so that the callback may ask again.
        s_loadingIds.erase(guildId);
        if (code == AckResponseCode::Success) {
            SetCache(response.guild);
            callback(response.guild);
        }
    };
    // Marked before sending, so that an answer given during the call still finds the mark and
    // clears it.
    s_loadingIds.insert(guildId);
    IClientGuildHandlers* guilds = GameInstance::ClientGuildHandlers;
    if (!guilds || !guilds->RequestGetGuildInfo({guildId}, onAnswer)) {
        s_loadingIds.erase(guildId);
    }
}

void GuildInfoCacheManager::SetCache(const GuildListEntry& guild) {
    s_caches[guild.Id] = {guild, Engine::Time::PreciseUnscaledTime()};
    onSetGuildInfo.Raise(guild);
}

void GuildInfoCacheManager::ClearCache(int guildId) {
    // A request under way is untouched, and its answer can fill the entry again.
    s_caches.erase(guildId);
}

} // namespace Fenwyr
