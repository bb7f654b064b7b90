/*
 * Stores guilds and their open invitations in memory, and raises a guild's exp or gold on behalf
 * of a character. The increases follow one path: a rule check finds the guild, the stored guild is
 * changed, and its members are told.
 */
#include "net/server/registries/default_server_guild_handlers.hpp"

#include "game/definitions/social_system_setting.hpp"
#include "game/game_instance.hpp"
#include "gamedata/stats/exp_table.hpp"
#include "net/server/social/group_messages.hpp"
#include "net/server/social/guild_rules.hpp"

namespace Fenwyr {

int DefaultServerGuildHandlers::GuildsCount() const {
    return static_cast<int>(_guilds.size());
}

// The pointers lead to the stored guilds in ascending id order. They hold until that guild is
// removed or all are cleared.
std::vector<GuildData*> DefaultServerGuildHandlers::GetGuilds() {
    std::vector<GuildData*> all;
    all.reserve(_guilds.size());
    for (auto& [id, guild] : _guilds) {
        all.push_back(&guild);
    }
    return all;
}

GuildData* DefaultServerGuildHandlers::TryGetGuild(int guildId) {
    const auto found = _guilds.find(guildId);
    return found == _guilds.end() ? nullptr : &found->second;
}

bool DefaultServerGuildHandlers::ContainsGuild(int guildId) const {
    return _guilds.contains(guildId);
}

// Replaces a guild that already has this id, and pointers to it then show the new data.
void DefaultServerGuildHandlers::SetGuild(int guildId, GuildData guild) {
    _guilds[guildId] = std::move(guild);
}

void DefaultServerGuildHandlers::RemoveGuild(int guildId) {
    _guilds.erase(guildId);
}

bool DefaultServerGuildHandlers::HasGuildInvitation(int guildId, const std::string& characterId) const {
    return _guildInvitations.Has(guildId, characterId);
}

// Sent at 3000 ms and again at 8000 ms, an invitation lasts until 18000 ms.
void DefaultServerGuildHandlers::AppendGuildInvitation(int guildId, const std::string& characterId) {
    _guildInvitations.Open(guildId, characterId);
}

void DefaultServerGuildHandlers::RemoveGuildInvitation(int guildId, const std::string& characterId) {
    _guildInvitations.Close(guildId, characterId);
}

void DefaultServerGuildHandlers::ClearGuild() {
    _guilds.clear();
    _guildInvitations.Clear();
}

Engine::Task<> DefaultServerGuildHandlers::IncreaseGuildExp(IPlayerCharacterData& character, int exp) {
    // Guild is null when the rules refuse, and then nothing changes and nobody is told.
    if (GuildData* guild = CanIncreaseGuildExp(*this, character).Guild) {
        const ExpTable* table = GameInstance::Singleton()->socialSystemSetting->guildExpTable;
        // Without an exp table the guild gets an empty span instead of a null access.
        guild->IncreaseGuildExp(table ? table->expTree : std::span<const int>(), exp);
        SendToMembers(*guild, SendSetGuildLevelExpSkillPoint);
    }
    return {};
}

Engine::Task<> DefaultServerGuildHandlers::IncreaseGuildGold(IPlayerCharacterData& character, int gold) {
    if (GuildData* guild = CanIncreaseGuildGold(*this, character, gold).Guild) {
        guild->IncreaseGuildGold(gold);
        // Sent after the change, so that members receive the new total.
        SendToMembers(*guild, SendSetGuildGold);
    }
    return {};
}

} // namespace Fenwyr
