#pragma once

#include "game/handlers/request_table.hpp"

#define FENWYR_FRIEND_REQUESTS(ROW)                                                                                    \
    ROW(190, LeaderBoardCurrency, RequestLeaderBoardCurrencyMessage, ResponseLeaderBoardCurrencyMessage)               \
    ROW(136, FindCharacters, RequestFindCharactersMessage, ResponseSocialCharacterListMessage)                         \
    ROW(137, GetFriends, RequestGetFriendsMessage, ResponseGetFriendsMessage)                                          \
    ROW(138, AddFriend, RequestAddFriendMessage, ResponseAddFriendMessage)                                             \
    ROW(139, RemoveFriend, RequestRemoveFriendMessage, ResponseRemoveFriendMessage)                                    \
    ROW(158, SendFriendRequest, RequestSendFriendRequestMessage, ResponseSendFriendRequestMessage)                     \
    ROW(159, AcceptFriendRequest, RequestAcceptFriendRequestMessage, ResponseAcceptFriendRequestMessage)               \
    ROW(160, DeclineFriendRequest, RequestDeclineFriendRequestMessage, ResponseDeclineFriendRequestMessage)            \
    ROW(166, GetFriendRequests, RequestGetFriendRequestsMessage, ResponseGetFriendRequestsMessage)                     \
    ROW(178, FriendRequestNotification, EmptyMessage, ResponseFriendRequestNotificationMessage)

namespace Fenwyr {

/// Sends a client's requests about friends and rankings; each answers whether it was sent.
class IClientFriendHandlers {
public:
    virtual ~IClientFriendHandlers() = default;

    FENWYR_FRIEND_REQUESTS(FENWYR_DECLARE_SENDER)
};

/// Answers the requests about friends and rankings.
class IServerFriendMessageHandlers {
public:
    virtual ~IServerFriendMessageHandlers() = default;

    FENWYR_FRIEND_REQUESTS(FENWYR_DECLARE_HANDLER)
};

} // namespace Fenwyr
