#pragma once

#include "engine/scene/component.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "net/server/registries/open_invitations.hpp"
#include "records/social/guild_data.hpp"

#include <map>

namespace Fenwyr {

/// Holds the guilds in memory, for as long as the server runs.
class DefaultServerGuildHandlers : public Engine::Component, public IServerGuildHandlers {
public:
    /// Milliseconds of game time that an invitation stays open, from its latest sending.
    static constexpr int GuildInvitationDuration = 10000;

    int GuildsCount() const override;
    std::vector<GuildData*> GetGuilds() override;
    GuildData* TryGetGuild(int guildId) override;
    bool ContainsGuild(int guildId) const override;
    void SetGuild(int guildId, GuildData guild) override;
    void RemoveGuild(int guildId) override;
    bool HasGuildInvitation(int guildId, const std::string& characterId) const override;
    void AppendGuildInvitation(int guildId, const std::string& characterId) override;
    void RemoveGuildInvitation(int guildId, const std::string& characterId) override;
    void ClearGuild() override;
    Engine::Task<> IncreaseGuildExp(IPlayerCharacterData& character, int exp) override;
    Engine::Task<> IncreaseGuildGold(IPlayerCharacterData& character, int gold) override;

private:
    std::map<int, GuildData> _guilds;
    OpenInvitations _guildInvitations{GuildInvitationDuration};
};

} // namespace Fenwyr
