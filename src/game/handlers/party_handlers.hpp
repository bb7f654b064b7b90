#pragma once

#include "engine/base/task.hpp"
#include "engine/replication/messaging/request.hpp"

namespace Fenwyr {

class PartyData;
struct RequestAcceptPartyInvitationMessage;
struct RequestChangePartyLeaderMessage;
struct RequestChangePartySettingMessage;
struct RequestCreatePartyMessage;
struct RequestDeclinePartyInvitationMessage;
struct RequestKickMemberFromPartyMessage;
struct RequestSendPartyInvitationMessage;
struct ResponseAcceptPartyInvitationMessage;
struct ResponseChangePartyLeaderMessage;
struct ResponseChangePartySettingMessage;
struct ResponseCreatePartyMessage;
struct ResponseDeclinePartyInvitationMessage;
struct ResponseKickMemberFromPartyMessage;
struct ResponseLeavePartyMessage;
struct ResponseSendPartyInvitationMessage;

/// Sends a client's requests about parties; each answers whether it was sent.
class IClientPartyHandlers {
public:
    virtual ~IClientPartyHandlers() = default;

    virtual bool RequestCreateParty(const RequestCreatePartyMessage& data,
                                    ResponseCallback<ResponseCreatePartyMessage> callback) = 0;
    virtual bool RequestChangePartyLeader(const RequestChangePartyLeaderMessage& data,
                                          ResponseCallback<ResponseChangePartyLeaderMessage> callback) = 0;
    virtual bool RequestChangePartySetting(const RequestChangePartySettingMessage& data,
                                           ResponseCallback<ResponseChangePartySettingMessage> callback) = 0;
    virtual bool RequestSendPartyInvitation(const RequestSendPartyInvitationMessage& data,
                                            ResponseCallback<ResponseSendPartyInvitationMessage> callback) = 0;
    virtual bool RequestAcceptPartyInvitation(const RequestAcceptPartyInvitationMessage& data,
                                              ResponseCallback<ResponseAcceptPartyInvitationMessage> callback) = 0;
    virtual bool RequestDeclinePartyInvitation(const RequestDeclinePartyInvitationMessage& data,
                                               ResponseCallback<ResponseDeclinePartyInvitationMessage> callback) = 0;
    virtual bool RequestKickMemberFromParty(const RequestKickMemberFromPartyMessage& data,
                                            ResponseCallback<ResponseKickMemberFromPartyMessage> callback) = 0;
    virtual bool RequestLeaveParty(ResponseCallback<ResponseLeavePartyMessage> callback) = 0;
};

/// Answers the requests about parties.
class IServerPartyMessageHandlers {
public:
    virtual ~IServerPartyMessageHandlers() = default;

    virtual Engine::Task<> HandleRequestCreateParty(RequestContext context, RequestCreatePartyMessage request,
                                                    Responder<ResponseCreatePartyMessage> result) = 0;
    virtual Engine::Task<> HandleRequestChangePartyLeader(RequestContext context,
                                                          RequestChangePartyLeaderMessage request,
                                                          Responder<ResponseChangePartyLeaderMessage> result) = 0;
    virtual Engine::Task<> HandleRequestChangePartySetting(RequestContext context,
                                                           RequestChangePartySettingMessage request,
                                                           Responder<ResponseChangePartySettingMessage> result) = 0;
    virtual Engine::Task<> HandleRequestSendPartyInvitation(RequestContext context,
                                                            RequestSendPartyInvitationMessage request,
                                                            Responder<ResponseSendPartyInvitationMessage> result) = 0;
    virtual Engine::Task<>
    HandleRequestAcceptPartyInvitation(RequestContext context, RequestAcceptPartyInvitationMessage request,
                                       Responder<ResponseAcceptPartyInvitationMessage> result) = 0;
    virtual Engine::Task<>
    HandleRequestDeclinePartyInvitation(RequestContext context, RequestDeclinePartyInvitationMessage request,
                                        Responder<ResponseDeclinePartyInvitationMessage> result) = 0;
    virtual Engine::Task<> HandleRequestKickMemberFromParty(RequestContext context,
                                                            RequestKickMemberFromPartyMessage request,
                                                            Responder<ResponseKickMemberFromPartyMessage> result) = 0;
    virtual Engine::Task<> HandleRequestLeaveParty(RequestContext context, EmptyMessage request,
                                                   Responder<ResponseLeavePartyMessage> result) = 0;
};

/// The parties that a server knows, and their open invitations.
class IServerPartyHandlers {
public:
    virtual ~IServerPartyHandlers() = default;

    virtual int PartiesCount() const = 0;
    virtual std::vector<PartyData*> GetParties() = 0;
    /// Good until that party is removed.
    virtual PartyData* TryGetParty(int partyId) = 0;
    virtual bool ContainsParty(int partyId) const = 0;
    virtual void SetParty(int partyId, PartyData party) = 0;
    virtual void RemoveParty(int partyId) = 0;
    virtual bool HasPartyInvitation(int partyId, const std::string& characterId) const = 0;
    virtual void AppendPartyInvitation(int partyId, const std::string& characterId) = 0;
    virtual void RemovePartyInvitation(int partyId, const std::string& characterId) = 0;
    virtual void ClearParty() = 0;
};

} // namespace Fenwyr
