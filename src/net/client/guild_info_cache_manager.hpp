#pragma once

#include "engine/base/objects/event.hpp"
#include "records/social/social_lists.hpp"

#include <functional>

namespace Fenwyr {

/// Remembers guild summaries for a few seconds, so that name plates need not ask the server again and again.
class GuildInfoCacheManager {
public:
    /// Raised for every entry that is stored.
    static inline Engine::Event<const GuildListEntry&> onSetGuildInfo;

    GuildInfoCacheManager() = delete;

    /// Calls back at once with a fresh entry, or when the server has answered. It never does for a request that fails,
    /// or for a guild that is being asked for already.
    static void LoadOrGetGuildInfoFromCache(int guildId, std::function<void(const GuildListEntry&)> callback);
    static void SetCache(const GuildListEntry& guild);
    static void ClearCache(int guildId);
};

} // namespace Fenwyr
