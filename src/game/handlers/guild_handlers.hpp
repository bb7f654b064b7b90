#pragma once

#include "engine/base/tasks/task.hpp"
#include "game/handlers/request_table.hpp"

#define FENWYR_GUILD_REQUESTS(ROW)                                                                                     \
    ROW(125, CreateGuild, RequestCreateGuildMessage, ResponseCreateGuildMessage)                                       \
    ROW(126, ChangeGuildLeader, RequestChangeGuildLeaderMessage, ResponseChangeGuildLeaderMessage)                     \
    ROW(127, ChangeGuildMessage, RequestChangeGuildMessageMessage, ResponseChangeGuildMessageMessage)                  \
    ROW(169, ChangeGuildMessage2, RequestChangeGuildMessageMessage, ResponseChangeGuildMessageMessage)                 \
    ROW(170, ChangeGuildOptions, RequestChangeGuildOptionsMessage, ResponseChangeGuildOptionsMessage)                  \
    ROW(171, ChangeGuildAutoAcceptRequests, RequestChangeGuildAutoAcceptRequestsMessage,                               \
        ResponseChangeGuildAutoAcceptRequestsMessage)                                                                  \
    ROW(128, ChangeGuildRole, RequestChangeGuildRoleMessage, ResponseChangeGuildRoleMessage)                           \
    ROW(129, ChangeMemberGuildRole, RequestChangeMemberGuildRoleMessage, ResponseChangeMemberGuildRoleMessage)         \
    ROW(130, SendGuildInvitation, RequestSendGuildInvitationMessage, ResponseSendGuildInvitationMessage)               \
    ROW(131, AcceptGuildInvitation, RequestAcceptGuildInvitationMessage, ResponseAcceptGuildInvitationMessage)         \
    ROW(132, DeclineGuildInvitation, RequestDeclineGuildInvitationMessage, ResponseDeclineGuildInvitationMessage)      \
    ROW(133, KickMemberFromGuild, RequestKickMemberFromGuildMessage, ResponseKickMemberFromGuildMessage)               \
    ROW(134, LeaveGuild, EmptyMessage, ResponseLeaveGuildMessage)                                                      \
    ROW(135, IncreaseGuildSkillLevel, RequestIncreaseGuildSkillLevelMessage, ResponseIncreaseGuildSkillLevelMessage)   \
    ROW(161, SendGuildRequest, RequestSendGuildRequestMessage, ResponseSendGuildRequestMessage)                        \
    ROW(162, AcceptGuildRequest, RequestAcceptGuildRequestMessage, ResponseAcceptGuildRequestMessage)                  \
    ROW(163, DeclineGuildRequest, RequestDeclineGuildRequestMessage, ResponseDeclineGuildRequestMessage)               \
    ROW(167, GetGuildRequests, RequestGetGuildRequestsMessage, ResponseGetGuildRequestsMessage)                        \
    ROW(168, FindGuilds, RequestFindGuildsMessage, ResponseFindGuildsMessage)                                          \
    ROW(176, GetGuildInfo, RequestGetGuildInfoMessage, ResponseGetGuildInfoMessage)                                    \
    ROW(179, GuildRequestNotification, EmptyMessage, ResponseGuildRequestNotificationMessage)

namespace Fenwyr {

class GuildData;
class IPlayerCharacterData;

/// Sends a client's requests about guilds; each answers whether it was sent.
class IClientGuildHandlers {
public:
    virtual ~IClientGuildHandlers() = default;

    FENWYR_GUILD_REQUESTS(FENWYR_DECLARE_SENDER)
};

/// Answers the requests about guilds.
class IServerGuildMessageHandlers {
public:
    virtual ~IServerGuildMessageHandlers() = default;

    FENWYR_GUILD_REQUESTS(FENWYR_DECLARE_HANDLER)
};

/// The guilds that a server knows, and their open invitations.
class IServerGuildHandlers {
public:
    virtual ~IServerGuildHandlers() = default;

    virtual int GuildsCount() const = 0;
    virtual std::vector<GuildData*> GetGuilds() = 0;
    /// The registry's own record, so a change to it needs no `SetGuild`. Good until that guild is removed.
    virtual GuildData* TryGetGuild(int guildId) = 0;
    virtual bool ContainsGuild(int guildId) const = 0;
    virtual void SetGuild(int guildId, GuildData guild) = 0;
    virtual void RemoveGuild(int guildId) = 0;
    virtual bool HasGuildInvitation(int guildId, const std::string& characterId) const = 0;
    virtual void AppendGuildInvitation(int guildId, const std::string& characterId) = 0;
    virtual void RemoveGuildInvitation(int guildId, const std::string& characterId) = 0;
    virtual void ClearGuild() = 0;

    // An implementation that waits must hold the character by `Engine::Ref` across the wait.
    virtual Engine::Task<> IncreaseGuildExp(IPlayerCharacterData& character, int exp) = 0;
    virtual Engine::Task<> IncreaseGuildGold(IPlayerCharacterData& character, int gold) = 0;
};

} // namespace Fenwyr
