#pragma once

#include "engine/base/saving/save_object.hpp"
#include "records/social/guild_data.hpp"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr {

/// The guilds founded in one host character's world, and the latest id given out there, so that a guild founded later
/// never takes the id, and with it the storage, of one that was kept or has ended.
struct GuildSaveData {
    static constexpr std::string_view kRootType = "GuildSaveData";

    int lastGuildId = 0;
    std::vector<GuildData> guilds;

    static std::string FileName(std::string_view hostId);
    /// Throws `Engine::SaveError` for a missing required entry.
    static GuildSaveData FromSaveObject(const Engine::SaveObject& root);
    static Engine::SaveObject ToSaveObject(int lastGuildId, std::span<GuildData* const> guilds);
};

} // namespace Fenwyr
