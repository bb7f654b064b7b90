/*
 * Lays out the requests and answers for friends, parties and guilds as plain structs, whose
 * FENWYR_DATABASE_RECORD line pairs each field with the form it takes in the record. A shape that
 * shared_records.hpp already has is reused through an alias, so two aliases of one shape are the
 * same C++ type and cannot be told apart by overloading. The form belongs to the layout as much as
 * the order does: an id may be Int32 in one record and PackedInt in another, so writer and reader
 * must use the same record for an operation.
 */
#pragma once

#include "online/database/database_record_form.hpp"
#include "online/database/shared_records.hpp"
#include "records/social/guild_data.hpp"
#include "records/social/social_character_data.hpp"
#include "records/social/social_group_data.hpp"
#include "records/social/social_lists.hpp"

// The database records of friends, parties and guilds.

namespace Fenwyr {

// The two ids have fixed places, so swapping them makes a different record. State is a bare byte
// with room for 0 to 255, and the struct does not check what it is given.
struct CreateFriendReq {
    DbText Character1Id;
    DbText Character2Id;
    std::uint8_t State = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, Character1Id) FENWYR_DB_FIELD(String, Character2Id)
                               FENWYR_DB_FIELD(Byte, State));
};

struct DeleteFriendReq {
    DbText Character1Id;
    DbText Character2Id;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, Character1Id) FENWYR_DB_FIELD(String, Character2Id));
};

// Skip and Limit go out as they stand, so a caller that leaves Limit alone sends 0; the record
// puts no page size in its place.
struct GetFriendsReq {
    DbText CharacterId;
    bool ReadById2 = false;
    std::uint8_t State = 0;
    int Skip = 0;
    int Limit = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, CharacterId) FENWYR_DB_FIELD(Bool, ReadById2)
                               FENWYR_DB_FIELD(Byte, State) FENWYR_DB_FIELD(PackedInt, Skip)
                                   FENWYR_DB_FIELD(PackedInt, Limit));
};

using GetFriendRequestNotificationReq = CharacterIdRecord;

using GetFriendRequestNotificationResp = NotificationCountRecord;

struct CreatePartyReq {
    bool ShareExp = false;
    bool ShareItem = false;
    DbText LeaderCharacterId;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Bool, ShareExp) FENWYR_DB_FIELD(Bool, ShareItem)
                               FENWYR_DB_FIELD(String, LeaderCharacterId));
};

// Both flags travel with each update. To change ShareExp alone, the sender must also fill
// ShareItem with its present value, or false goes out for it.
struct UpdatePartyReq {
    int PartyId = 0;
    bool ShareExp = false;
    bool ShareItem = false;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int32, PartyId) FENWYR_DB_FIELD(Bool, ShareExp)
                               FENWYR_DB_FIELD(Bool, ShareItem));
};

struct UpdatePartyLeaderReq {
    int PartyId = 0;
    DbText LeaderCharacterId;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int32, PartyId) FENWYR_DB_FIELD(String, LeaderCharacterId));
};

struct DeletePartyReq {
    int PartyId = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int32, PartyId));
};

// The nested data's type is written from the global scope because the field has the same name;
// inside the struct the short name means the field.
struct UpdateCharacterPartyReq {
    int PartyId = 0;
    ::Fenwyr::SocialCharacterData SocialCharacterData;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int32, PartyId) FENWYR_DB_FIELD(Record, SocialCharacterData));
};

// The character comes before the party here, the reverse of UpdateCharacterPartyReq.
struct ClearCharacterPartyReq {
    DbText CharacterId;
    int PartyId = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, CharacterId) FENWYR_DB_FIELD(Int32, PartyId));
};

// PartyId is packed here but Int32 in DeletePartyReq, so the two records are not interchangeable
// although their members match.
struct GetPartyReq {
    int PartyId = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(PackedInt, PartyId));
};

// Uses the HasDataRecord form, as GuildResp does, while the nested data in UpdateCharacterPartyReq
// uses Record. Changing the form on one side alone would break the match between writer and
// reader.
struct PartyResp {
    DbRecord<PartyData> PartyData;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(HasDataRecord, PartyData));
};

struct CreateGuildReq {
    DbText GuildName;
    DbText LeaderCharacterId;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, GuildName) FENWYR_DB_FIELD(String, LeaderCharacterId));
};

struct UpdateGuildLeaderReq {
    int GuildId = 0;
    DbText LeaderCharacterId;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int32, GuildId) FENWYR_DB_FIELD(String, LeaderCharacterId));
};

struct UpdateGuildMessageReq {
    int GuildId = 0;
    DbText GuildMessage;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int32, GuildId) FENWYR_DB_FIELD(String, GuildMessage));
};

// Options is plain text to this record, which neither parses nor checks it.
struct UpdateGuildOptionsReq {
    int GuildId = 0;
    DbText Options;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int32, GuildId) FENWYR_DB_FIELD(String, Options));
};

struct UpdateGuildAutoAcceptRequestsReq {
    int GuildId = 0;
    bool AutoAcceptRequests = false;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int32, GuildId) FENWYR_DB_FIELD(Bool, AutoAcceptRequests));
};

struct UpdateGuildScoreReq {
    int GuildId = 0;
    int Score = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int32, GuildId) FENWYR_DB_FIELD(Int32, Score));
};

struct UpdateGuildRankReq {
    int GuildId = 0;
    int Rank = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int32, GuildId) FENWYR_DB_FIELD(Int32, Rank));
};

// GuildRole is one byte that starts at 0, so a role left unset cannot be told from role 0.
struct UpdateGuildRoleReq {
    int GuildId = 0;
    std::uint8_t GuildRole = 0;
    ::Fenwyr::GuildRoleData GuildRoleData;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int32, GuildId) FENWYR_DB_FIELD(Byte, GuildRole)
                               FENWYR_DB_FIELD(Record, GuildRoleData));
};

// Starts with the same two fields as UpdateGuildRoleReq, but ends with a member's id in place of
// the role's data.
struct UpdateGuildMemberRoleReq {
    int GuildId = 0;
    std::uint8_t GuildRole = 0;
    DbText MemberCharacterId;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int32, GuildId) FENWYR_DB_FIELD(Byte, GuildRole)
                               FENWYR_DB_FIELD(String, MemberCharacterId));
};

using DeleteGuildReq = GuildIdRecord;

// Like UpdateCharacterPartyReq, with the role byte between the id and the character's data.
struct UpdateCharacterGuildReq {
    int GuildId = 0;
    std::uint8_t GuildRole = 0;
    ::Fenwyr::SocialCharacterData SocialCharacterData;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int32, GuildId) FENWYR_DB_FIELD(Byte, GuildRole)
                               FENWYR_DB_FIELD(Record, SocialCharacterData));
};

using ClearCharacterGuildReq = CharacterIdRecord;

// Its namesake answer, FindGuildNameResp, is a 64-bit count; a list of guilds needs GuildsResp.
struct FindGuildNameReq {
    DbText FinderId;
    DbText GuildName;
    int Skip = 0;
    int Limit = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, FinderId) FENWYR_DB_FIELD(String, GuildName)
                               FENWYR_DB_FIELD(PackedInt, Skip) FENWYR_DB_FIELD(PackedInt, Limit));
};

using FindGuildNameResp = FoundAmountRecord;

struct GuildsResp {
    DbList<GuildListEntry> List;

    // The first List is the form and the second is the field that happens to share its name.
    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(List, List));
};

using GetGuildReq = PackedGuildIdRecord;

struct IncreaseGuildExpReq {
    int GuildId = 0;
    int Exp = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int32, GuildId) FENWYR_DB_FIELD(Int32, Exp));
};

struct AddGuildSkillReq {
    int GuildId = 0;
    int SkillId = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int32, GuildId) FENWYR_DB_FIELD(Int32, SkillId));
};

using GetGuildGoldReq = GuildIdRecord;

// ChangeAmount is signed, so the one record can hold 500 as well as -500.
struct ChangeGuildGoldReq {
    int GuildId = 0;
    int ChangeAmount = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int32, GuildId) FENWYR_DB_FIELD(Int32, ChangeAmount));
};

struct GuildGoldResp {
    int GuildGold = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int32, GuildGold));
};

using CreateGuildRequestReq = GuildRequestRecord;

using DeleteGuildRequestReq = GuildRequestRecord;

// The guild id is packed here, unlike the Int32 id of the guild update records.
struct GetGuildRequestsReq {
    int GuildId = 0;
    int Skip = 0;
    int Limit = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(PackedInt, GuildId) FENWYR_DB_FIELD(PackedInt, Skip)
                               FENWYR_DB_FIELD(PackedInt, Limit));
};

using GetGuildRequestNotificationReq = PackedGuildIdRecord;

using GetGuildRequestNotificationResp = NotificationCountRecord;

struct UpdateGuildMemberCountReq {
    int GuildId = 0;
    int MaxGuildMember = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int32, GuildId) FENWYR_DB_FIELD(Int32, MaxGuildMember));
};

// The guild counterpart of PartyResp, with the same HasDataRecord form for its data.
struct GuildResp {
    DbRecord<GuildData> GuildData;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(HasDataRecord, GuildData));
};

} // namespace Fenwyr
