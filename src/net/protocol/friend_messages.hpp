/*
 * Carries character searches, friend lists, friend requests and a currency leader board. Lists are
 * asked for with `skip` and `limit` and come back as SocialCharacterData, which is left out when
 * the answer is an error. The requests that change a friendship name just the other character, so
 * the receiver has to learn who is asking from somewhere other than the record.
 */
#pragma once

#include "net/protocol/message_forms.hpp"
#include "records/social/social_character_data.hpp"

#include <string>
#include <vector>

namespace Fenwyr {

struct RequestFindCharactersMessage {
    std::string characterName;
    int skip = 0;
    // Zero is merely the default and is sent like any other number; what it means is for the
    // receiver to settle.
    int limit = 0;

    FENWYR_WIRE_FORM(characterName, skip, limit);
};

// An empty result and a failure differ on the wire: the first still sends a list of no entries,
// the second ends after `message`.
struct ResponseSocialCharacterListMessage {
    UITextKeys message = UITextKeys::NONE;
    std::vector<SocialCharacterData> characters;

    FENWYR_RESPONSE_FORM(characters);
};

struct RequestGetFriendsMessage {
    int skip = 0;
    int limit = 0;

    FENWYR_WIRE_FORM(skip, limit);
};

struct ResponseGetFriendsMessage {
    UITextKeys message = UITextKeys::NONE;
    std::vector<SocialCharacterData> friends;

    FENWYR_RESPONSE_FORM(friends);
};

struct RequestAddFriendMessage {
    std::string friendId;

    FENWYR_WIRE_FORM(friendId);
};

struct RequestRemoveFriendMessage {
    std::string friendId;

    FENWYR_WIRE_FORM(friendId);
};

struct RequestSendFriendRequestMessage {
    std::string requesteeId;

    FENWYR_WIRE_FORM(requesteeId);
};

// Here the sender is the one who was asked, so the id is that of the character who made the
// request, the reverse of RequestSendFriendRequestMessage.
struct RequestAcceptFriendRequestMessage {
    std::string requesterId;

    FENWYR_WIRE_FORM(requesterId);
};

struct RequestDeclineFriendRequestMessage {
    std::string requesterId;

    FENWYR_WIRE_FORM(requesterId);
};

struct RequestGetFriendRequestsMessage {
    int skip = 0;
    int limit = 0;

    FENWYR_WIRE_FORM(skip, limit);
};

struct ResponseGetFriendRequestsMessage {
    UITextKeys message = UITextKeys::NONE;
    std::vector<SocialCharacterData> friendRequests;

    FENWYR_RESPONSE_FORM(friendRequests);
};

struct ResponseFriendRequestNotificationMessage {
    UITextKeys message = UITextKeys::NONE;
    int notificationCount = 0;

    FENWYR_RESPONSE_FORM(notificationCount);
};

struct RequestLeaderBoardCurrencyMessage {
    int dataId = 0;
    int skip = 0;
    int limit = 0;

    FENWYR_WIRE_FORM(dataId, skip, limit);
};

struct ResponseLeaderBoardCurrencyMessage {
    UITextKeys message = UITextKeys::NONE;
    // A list of characters, not of numbers, in spite of the name.
    std::vector<SocialCharacterData> score;

    FENWYR_RESPONSE_FORM(score);
};

struct ResponseAddFriendMessage : ResultMessage {};
struct ResponseRemoveFriendMessage : ResultMessage {};
struct ResponseSendFriendRequestMessage : ResultMessage {};
struct ResponseAcceptFriendRequestMessage : ResultMessage {};
struct ResponseDeclineFriendRequestMessage : ResultMessage {};

} // namespace Fenwyr
