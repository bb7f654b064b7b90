#pragma once

#include "engine/base/task.hpp"
#include "engine/replication/messaging/request.hpp"

namespace Fenwyr {

class GuildData;
class IPlayerCharacterData;
struct RequestAcceptGuildInvitationMessage;
struct RequestAcceptGuildRequestMessage;
struct RequestChangeGuildAutoAcceptRequestsMessage;
struct RequestChangeGuildLeaderMessage;
struct RequestChangeGuildMessageMessage;
struct RequestChangeGuildOptionsMessage;
struct RequestChangeGuildRoleMessage;
struct RequestChangeMemberGuildRoleMessage;
struct RequestCreateGuildMessage;
struct RequestDeclineGuildInvitationMessage;
struct RequestDeclineGuildRequestMessage;
struct RequestFindGuildsMessage;
struct RequestGetGuildInfoMessage;
struct RequestGetGuildRequestsMessage;
struct RequestIncreaseGuildSkillLevelMessage;
struct RequestKickMemberFromGuildMessage;
struct RequestSendGuildInvitationMessage;
struct RequestSendGuildRequestMessage;
struct ResponseAcceptGuildInvitationMessage;
struct ResponseAcceptGuildRequestMessage;
struct ResponseChangeGuildAutoAcceptRequestsMessage;
struct ResponseChangeGuildLeaderMessage;
struct ResponseChangeGuildMessageMessage;
struct ResponseChangeGuildOptionsMessage;
struct ResponseChangeGuildRoleMessage;
struct ResponseChangeMemberGuildRoleMessage;
struct ResponseCreateGuildMessage;
struct ResponseDeclineGuildInvitationMessage;
struct ResponseDeclineGuildRequestMessage;
struct ResponseFindGuildsMessage;
struct ResponseGetGuildInfoMessage;
struct ResponseGetGuildRequestsMessage;
struct ResponseGuildRequestNotificationMessage;
struct ResponseIncreaseGuildSkillLevelMessage;
struct ResponseKickMemberFromGuildMessage;
struct ResponseLeaveGuildMessage;
struct ResponseSendGuildInvitationMessage;
struct ResponseSendGuildRequestMessage;

/// Sends a client's requests about guilds; each answers whether it was sent.
class IClientGuildHandlers {
public:
    virtual ~IClientGuildHandlers() = default;

    virtual bool RequestCreateGuild(const RequestCreateGuildMessage& data,
                                    ResponseCallback<ResponseCreateGuildMessage> callback) = 0;
    virtual bool RequestChangeGuildLeader(const RequestChangeGuildLeaderMessage& data,
                                          ResponseCallback<ResponseChangeGuildLeaderMessage> callback) = 0;
    virtual bool RequestChangeGuildMessage(const RequestChangeGuildMessageMessage& data,
                                           ResponseCallback<ResponseChangeGuildMessageMessage> callback) = 0;
    virtual bool RequestChangeGuildMessage2(const RequestChangeGuildMessageMessage& data,
                                            ResponseCallback<ResponseChangeGuildMessageMessage> callback) = 0;
    virtual bool RequestChangeGuildOptions(const RequestChangeGuildOptionsMessage& data,
                                           ResponseCallback<ResponseChangeGuildOptionsMessage> callback) = 0;
    virtual bool
    RequestChangeGuildAutoAcceptRequests(const RequestChangeGuildAutoAcceptRequestsMessage& data,
                                         ResponseCallback<ResponseChangeGuildAutoAcceptRequestsMessage> callback) = 0;
    virtual bool RequestChangeGuildRole(const RequestChangeGuildRoleMessage& data,
                                        ResponseCallback<ResponseChangeGuildRoleMessage> callback) = 0;
    virtual bool RequestChangeMemberGuildRole(const RequestChangeMemberGuildRoleMessage& data,
                                              ResponseCallback<ResponseChangeMemberGuildRoleMessage> callback) = 0;
    virtual bool RequestSendGuildInvitation(const RequestSendGuildInvitationMessage& data,
                                            ResponseCallback<ResponseSendGuildInvitationMessage> callback) = 0;
    virtual bool RequestAcceptGuildInvitation(const RequestAcceptGuildInvitationMessage& data,
                                              ResponseCallback<ResponseAcceptGuildInvitationMessage> callback) = 0;
    virtual bool RequestDeclineGuildInvitation(const RequestDeclineGuildInvitationMessage& data,
                                               ResponseCallback<ResponseDeclineGuildInvitationMessage> callback) = 0;
    virtual bool RequestKickMemberFromGuild(const RequestKickMemberFromGuildMessage& data,
                                            ResponseCallback<ResponseKickMemberFromGuildMessage> callback) = 0;
    virtual bool RequestLeaveGuild(ResponseCallback<ResponseLeaveGuildMessage> callback) = 0;
    virtual bool RequestIncreaseGuildSkillLevel(const RequestIncreaseGuildSkillLevelMessage& data,
                                                ResponseCallback<ResponseIncreaseGuildSkillLevelMessage> callback) = 0;
    virtual bool RequestSendGuildRequest(const RequestSendGuildRequestMessage& data,
                                         ResponseCallback<ResponseSendGuildRequestMessage> callback) = 0;
    virtual bool RequestAcceptGuildRequest(const RequestAcceptGuildRequestMessage& data,
                                           ResponseCallback<ResponseAcceptGuildRequestMessage> callback) = 0;
    virtual bool RequestDeclineGuildRequest(const RequestDeclineGuildRequestMessage& data,
                                            ResponseCallback<ResponseDeclineGuildRequestMessage> callback) = 0;
    virtual bool RequestGetGuildRequests(const RequestGetGuildRequestsMessage& data,
                                         ResponseCallback<ResponseGetGuildRequestsMessage> callback) = 0;
    virtual bool RequestFindGuilds(const RequestFindGuildsMessage& data,
                                   ResponseCallback<ResponseFindGuildsMessage> callback) = 0;
    virtual bool RequestGetGuildInfo(const RequestGetGuildInfoMessage& data,
                                     ResponseCallback<ResponseGetGuildInfoMessage> callback) = 0;
    virtual bool
    RequestGuildRequestNotification(ResponseCallback<ResponseGuildRequestNotificationMessage> callback) = 0;
};

/// Answers the requests about guilds.
class IServerGuildMessageHandlers {
public:
    virtual ~IServerGuildMessageHandlers() = default;

    virtual Engine::Task<> HandleRequestCreateGuild(RequestContext context, RequestCreateGuildMessage request,
                                                    Responder<ResponseCreateGuildMessage> result) = 0;
    virtual Engine::Task<> HandleRequestChangeGuildLeader(RequestContext context,
                                                          RequestChangeGuildLeaderMessage request,
                                                          Responder<ResponseChangeGuildLeaderMessage> result) = 0;
    virtual Engine::Task<> HandleRequestChangeGuildMessage(RequestContext context,
                                                           RequestChangeGuildMessageMessage request,
                                                           Responder<ResponseChangeGuildMessageMessage> result) = 0;
    virtual Engine::Task<> HandleRequestChangeGuildMessage2(RequestContext context,
                                                            RequestChangeGuildMessageMessage request,
                                                            Responder<ResponseChangeGuildMessageMessage> result) = 0;
    virtual Engine::Task<> HandleRequestChangeGuildOptions(RequestContext context,
                                                           RequestChangeGuildOptionsMessage request,
                                                           Responder<ResponseChangeGuildOptionsMessage> result) = 0;
    virtual Engine::Task<>
    HandleRequestChangeGuildAutoAcceptRequests(RequestContext context,
                                               RequestChangeGuildAutoAcceptRequestsMessage request,
                                               Responder<ResponseChangeGuildAutoAcceptRequestsMessage> result) = 0;
    virtual Engine::Task<> HandleRequestChangeGuildRole(RequestContext context, RequestChangeGuildRoleMessage request,
                                                        Responder<ResponseChangeGuildRoleMessage> result) = 0;
    virtual Engine::Task<>
    HandleRequestChangeMemberGuildRole(RequestContext context, RequestChangeMemberGuildRoleMessage request,
                                       Responder<ResponseChangeMemberGuildRoleMessage> result) = 0;
    virtual Engine::Task<> HandleRequestSendGuildInvitation(RequestContext context,
                                                            RequestSendGuildInvitationMessage request,
                                                            Responder<ResponseSendGuildInvitationMessage> result) = 0;
    virtual Engine::Task<>
    HandleRequestAcceptGuildInvitation(RequestContext context, RequestAcceptGuildInvitationMessage request,
                                       Responder<ResponseAcceptGuildInvitationMessage> result) = 0;
    virtual Engine::Task<>
    HandleRequestDeclineGuildInvitation(RequestContext context, RequestDeclineGuildInvitationMessage request,
                                        Responder<ResponseDeclineGuildInvitationMessage> result) = 0;
    virtual Engine::Task<> HandleRequestKickMemberFromGuild(RequestContext context,
                                                            RequestKickMemberFromGuildMessage request,
                                                            Responder<ResponseKickMemberFromGuildMessage> result) = 0;
    virtual Engine::Task<> HandleRequestLeaveGuild(RequestContext context, EmptyMessage request,
                                                   Responder<ResponseLeaveGuildMessage> result) = 0;
    virtual Engine::Task<>
    HandleRequestIncreaseGuildSkillLevel(RequestContext context, RequestIncreaseGuildSkillLevelMessage request,
                                         Responder<ResponseIncreaseGuildSkillLevelMessage> result) = 0;
    virtual Engine::Task<> HandleRequestSendGuildRequest(RequestContext context, RequestSendGuildRequestMessage request,
                                                         Responder<ResponseSendGuildRequestMessage> result) = 0;
    virtual Engine::Task<> HandleRequestAcceptGuildRequest(RequestContext context,
                                                           RequestAcceptGuildRequestMessage request,
                                                           Responder<ResponseAcceptGuildRequestMessage> result) = 0;
    virtual Engine::Task<> HandleRequestDeclineGuildRequest(RequestContext context,
                                                            RequestDeclineGuildRequestMessage request,
                                                            Responder<ResponseDeclineGuildRequestMessage> result) = 0;
    virtual Engine::Task<> HandleRequestGetGuildRequests(RequestContext context, RequestGetGuildRequestsMessage request,
                                                         Responder<ResponseGetGuildRequestsMessage> result) = 0;
    virtual Engine::Task<> HandleRequestFindGuilds(RequestContext context, RequestFindGuildsMessage request,
                                                   Responder<ResponseFindGuildsMessage> result) = 0;
    virtual Engine::Task<> HandleRequestGetGuildInfo(RequestContext context, RequestGetGuildInfoMessage request,
                                                     Responder<ResponseGetGuildInfoMessage> result) = 0;
    virtual Engine::Task<>
    HandleRequestGuildRequestNotification(RequestContext context, EmptyMessage request,
                                          Responder<ResponseGuildRequestNotificationMessage> result) = 0;
};

/// The guilds that a server knows, and their open invitations.
class IServerGuildHandlers {
public:
    virtual ~IServerGuildHandlers() = default;

    virtual int GuildsCount() const = 0;
    virtual std::vector<GuildData*> GetGuilds() = 0;
    /// Good until that guild is removed.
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
