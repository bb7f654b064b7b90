/*
 * Carries the requests that create, search, run and join guilds, with their answers. Changes to a
 * guild name a member, a role or a new value but not the guild itself, while invitations and
 * requests to join give its id. Most answers are bare results; those that bring data hold it back
 * on an error, except ResponseGetGuildMessage, which has no result key at all.
 */
#pragma once

#include "net/protocol/message_forms.hpp"
#include "records/social/guild_data.hpp"
#include "records/social/social_lists.hpp"

#include <optional>
#include <string>
#include <vector>

namespace Fenwyr {

struct RequestCreateGuildMessage {
    std::string guildName;

    FENWYR_WIRE_FORM(guildName);
};

struct RequestChangeGuildLeaderMessage {
    std::string memberId;

    FENWYR_WIRE_FORM(memberId);
};

/// Serves both of a guild's notices; the request's id tells which.
struct RequestChangeGuildMessageMessage {
    // This is the text itself, not the result key that responses hold under the same name. It
    // therefore needs the plain form, as the response form would test it with IsError.
    std::string message;

    FENWYR_WIRE_FORM(message);
};

struct RequestChangeGuildOptionsMessage {
    std::string options;

    FENWYR_WIRE_FORM(options);
};

struct RequestChangeGuildAutoAcceptRequestsMessage {
    bool autoAcceptRequests = false;

    FENWYR_WIRE_FORM(autoAcceptRequests);
};

// The role's number goes first and its complete new data after it, so a caller fills in the whole
// GuildRoleData, including what is to stay as it was.
struct RequestChangeGuildRoleMessage {
    std::uint8_t guildRole = 0;
    GuildRoleData guildRoleData;

    FENWYR_WIRE_FORM(guildRole, guildRoleData);
};

struct RequestChangeMemberGuildRoleMessage {
    std::string memberId;
    // One byte, as in RequestChangeGuildRoleMessage, so a role number must fit in 0 to 255.
    std::uint8_t guildRole = 0;

    FENWYR_WIRE_FORM(memberId, guildRole);
};

struct RequestSendGuildInvitationMessage {
    std::string inviteeId;

    FENWYR_WIRE_FORM(inviteeId);
};

// Both ids are sent, so the receiver can match the answer to one invitation even if several are
// open.
struct RequestAcceptGuildInvitationMessage {
    int guildId = 0;
    std::string inviterId;

    FENWYR_WIRE_FORM(guildId, inviterId);
};

struct RequestDeclineGuildInvitationMessage {
    int guildId = 0;
    std::string inviterId;

    FENWYR_WIRE_FORM(guildId, inviterId);
};

struct RequestKickMemberFromGuildMessage {
    std::string memberId;

    FENWYR_WIRE_FORM(memberId);
};

struct RequestIncreaseGuildSkillLevelMessage {
    int dataId = 0;

    FENWYR_WIRE_FORM(dataId);
};

struct RequestSendGuildRequestMessage {
    int guildId = 0;

    FENWYR_WIRE_FORM(guildId);
};

// The guild is not named, unlike in RequestSendGuildRequestMessage: the sender now speaks for the
// guild, and only the character who wants to join has to be told apart.
struct RequestAcceptGuildRequestMessage {
    std::string requesterId;

    FENWYR_WIRE_FORM(requesterId);
};

struct RequestDeclineGuildRequestMessage {
    std::string requesterId;

    FENWYR_WIRE_FORM(requesterId);
};

struct RequestGetGuildRequestsMessage {
    int skip = 0;
    int limit = 0;

    FENWYR_WIRE_FORM(skip, limit);
};

struct ResponseGetGuildRequestsMessage {
    UITextKeys message = UITextKeys::NONE;
    std::vector<SocialCharacterData> guildRequests;

    FENWYR_RESPONSE_FORM(guildRequests);
};

struct RequestFindGuildsMessage {
    std::string guildName;
    int skip = 0;
    int limit = 0;
    // Sent along with the search; RequestGetGuildInfoMessage has no such choice, though both
    // answers are made of GuildListEntry.
    GuildListFieldOptions fieldOptions = GuildListFieldOptions::None;

    FENWYR_WIRE_FORM(guildName, skip, limit, fieldOptions);
};

struct ResponseFindGuildsMessage {
    UITextKeys message = UITextKeys::NONE;
    std::vector<GuildListEntry> guilds;

    FENWYR_RESPONSE_FORM(guilds);
};

struct RequestGetGuildInfoMessage {
    int guildId = 0;

    FENWYR_WIRE_FORM(guildId);
};

struct ResponseGetGuildInfoMessage {
    UITextKeys message = UITextKeys::NONE;
    GuildListEntry guild;

    FENWYR_RESPONSE_FORM(guild);
};

// Just the number is sent; the entries themselves come in ResponseGetGuildRequestsMessage.
struct ResponseGuildRequestNotificationMessage {
    UITextKeys message = UITextKeys::NONE;
    int notificationCount = 0;

    FENWYR_RESPONSE_FORM(notificationCount);
};

struct ResponseGetGuildMessage {
    // With no `message` beside it, an empty value is the only way for this answer to say that
    // there is no guild to give.
    std::optional<GuildData> guild;

    FENWYR_WIRE_FORM(guild);
};

// Each answer is a type of its own although they all hold the same field, so that a request type
// can name exactly one. They use ResultMessage's wire functions, which would pass over any field
// added here.
struct ResponseCreateGuildMessage : ResultMessage {};
struct ResponseChangeGuildLeaderMessage : ResultMessage {};
struct ResponseChangeGuildMessageMessage : ResultMessage {};
struct ResponseChangeGuildOptionsMessage : ResultMessage {};
struct ResponseChangeGuildAutoAcceptRequestsMessage : ResultMessage {};
struct ResponseChangeGuildRoleMessage : ResultMessage {};
struct ResponseChangeMemberGuildRoleMessage : ResultMessage {};
struct ResponseSendGuildInvitationMessage : ResultMessage {};
struct ResponseAcceptGuildInvitationMessage : ResultMessage {};
struct ResponseDeclineGuildInvitationMessage : ResultMessage {};
struct ResponseKickMemberFromGuildMessage : ResultMessage {};
struct ResponseLeaveGuildMessage : ResultMessage {};
struct ResponseIncreaseGuildSkillLevelMessage : ResultMessage {};
struct ResponseSendGuildRequestMessage : ResultMessage {};
struct ResponseAcceptGuildRequestMessage : ResultMessage {};
struct ResponseDeclineGuildRequestMessage : ResultMessage {};

} // namespace Fenwyr
