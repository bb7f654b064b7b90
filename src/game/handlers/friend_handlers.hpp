#pragma once

#include "engine/base/task.hpp"
#include "engine/replication/messaging/request.hpp"

namespace Fenwyr {

struct RequestAcceptFriendRequestMessage;
struct RequestAddFriendMessage;
struct RequestDeclineFriendRequestMessage;
struct RequestFindCharactersMessage;
struct RequestGetFriendRequestsMessage;
struct RequestGetFriendsMessage;
struct RequestLeaderBoardCurrencyMessage;
struct RequestRemoveFriendMessage;
struct RequestSendFriendRequestMessage;
struct ResponseAcceptFriendRequestMessage;
struct ResponseAddFriendMessage;
struct ResponseDeclineFriendRequestMessage;
struct ResponseFriendRequestNotificationMessage;
struct ResponseGetFriendRequestsMessage;
struct ResponseGetFriendsMessage;
struct ResponseLeaderBoardCurrencyMessage;
struct ResponseRemoveFriendMessage;
struct ResponseSendFriendRequestMessage;
struct ResponseSocialCharacterListMessage;

/// Sends a client's requests about friends and rankings; each answers whether it was sent.
class IClientFriendHandlers {
public:
    virtual ~IClientFriendHandlers() = default;

    virtual bool RequestLeaderBoardCurrency(const RequestLeaderBoardCurrencyMessage& data,
                                            ResponseCallback<ResponseLeaderBoardCurrencyMessage> callback) = 0;
    virtual bool RequestFindCharacters(const RequestFindCharactersMessage& data,
                                       ResponseCallback<ResponseSocialCharacterListMessage> callback) = 0;
    virtual bool RequestGetFriends(const RequestGetFriendsMessage& data,
                                   ResponseCallback<ResponseGetFriendsMessage> callback) = 0;
    virtual bool RequestAddFriend(const RequestAddFriendMessage& data,
                                  ResponseCallback<ResponseAddFriendMessage> callback) = 0;
    virtual bool RequestRemoveFriend(const RequestRemoveFriendMessage& data,
                                     ResponseCallback<ResponseRemoveFriendMessage> callback) = 0;
    virtual bool RequestSendFriendRequest(const RequestSendFriendRequestMessage& data,
                                          ResponseCallback<ResponseSendFriendRequestMessage> callback) = 0;
    virtual bool RequestAcceptFriendRequest(const RequestAcceptFriendRequestMessage& data,
                                            ResponseCallback<ResponseAcceptFriendRequestMessage> callback) = 0;
    virtual bool RequestDeclineFriendRequest(const RequestDeclineFriendRequestMessage& data,
                                             ResponseCallback<ResponseDeclineFriendRequestMessage> callback) = 0;
    virtual bool RequestGetFriendRequests(const RequestGetFriendRequestsMessage& data,
                                          ResponseCallback<ResponseGetFriendRequestsMessage> callback) = 0;
    virtual bool
    RequestFriendRequestNotification(ResponseCallback<ResponseFriendRequestNotificationMessage> callback) = 0;
};

/// Answers the requests about friends and rankings.
class IServerFriendMessageHandlers {
public:
    virtual ~IServerFriendMessageHandlers() = default;

    virtual Engine::Task<> HandleRequestLeaderBoardCurrency(RequestContext context,
                                                            RequestLeaderBoardCurrencyMessage request,
                                                            Responder<ResponseLeaderBoardCurrencyMessage> result) = 0;
    virtual Engine::Task<> HandleRequestFindCharacters(RequestContext context, RequestFindCharactersMessage request,
                                                       Responder<ResponseSocialCharacterListMessage> result) = 0;
    virtual Engine::Task<> HandleRequestGetFriends(RequestContext context, RequestGetFriendsMessage request,
                                                   Responder<ResponseGetFriendsMessage> result) = 0;
    virtual Engine::Task<> HandleRequestAddFriend(RequestContext context, RequestAddFriendMessage request,
                                                  Responder<ResponseAddFriendMessage> result) = 0;
    virtual Engine::Task<> HandleRequestRemoveFriend(RequestContext context, RequestRemoveFriendMessage request,
                                                     Responder<ResponseRemoveFriendMessage> result) = 0;
    virtual Engine::Task<> HandleRequestSendFriendRequest(RequestContext context,
                                                          RequestSendFriendRequestMessage request,
                                                          Responder<ResponseSendFriendRequestMessage> result) = 0;
    virtual Engine::Task<> HandleRequestAcceptFriendRequest(RequestContext context,
                                                            RequestAcceptFriendRequestMessage request,
                                                            Responder<ResponseAcceptFriendRequestMessage> result) = 0;
    virtual Engine::Task<> HandleRequestDeclineFriendRequest(RequestContext context,
                                                             RequestDeclineFriendRequestMessage request,
                                                             Responder<ResponseDeclineFriendRequestMessage> result) = 0;
    virtual Engine::Task<> HandleRequestGetFriendRequests(RequestContext context,
                                                          RequestGetFriendRequestsMessage request,
                                                          Responder<ResponseGetFriendRequestsMessage> result) = 0;
    virtual Engine::Task<>
    HandleRequestFriendRequestNotification(RequestContext context, EmptyMessage request,
                                           Responder<ResponseFriendRequestNotificationMessage> result) = 0;
};

} // namespace Fenwyr
