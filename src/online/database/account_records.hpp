/*
 * Declares requests and answers as plain structs whose members are listed a second time in
 * FENWYR_DATABASE_RECORD, each with the kind it is handled as. A new member therefore needs both a
 * declaration and an entry in that list, with a kind that fits its C++ type. Messages of the same
 * shape are aliases of shared records, so GetGoldReq and GetCashReq are one C++ type and cannot be
 * told apart by overloading; the operation has to be known from elsewhere.
 */
#pragma once

#include "online/database/database_record_form.hpp"
#include "online/database/shared_records.hpp"
#include "records/character/character_buff.hpp"
#include "records/character/character_item.hpp"
#include "records/character/player_character_data.hpp"
#include "records/social/social_character_data.hpp"

// The database records of accounts, currencies and characters.

namespace Fenwyr {

// A login is answered with a user id record and not with a yes or no, so the caller has to judge
// success from the id.
struct ValidateUserLoginReq {
    DbText Username;
    DbText Password;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, Username) FENWYR_DB_FIELD(String, Password));
};

using ValidateUserLoginResp = UserIdRecord;

using ValidateAccessTokenReq = UserTokenRecord;

using ValidateAccessTokenResp = PassRecord;

using UpdateAccessTokenReq = UserTokenRecord;

struct CreateUserLoginReq {
    DbText Username;
    DbText Password;
    DbText Email;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, Username) FENWYR_DB_FIELD(String, Password)
                               FENWYR_DB_FIELD(String, Email));
};

// The answer is a found amount, so a caller that wants to know whether the name is taken compares
// a number instead of reading a flag.
struct FindUsernameReq {
    DbText Username;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, Username));
};

using FindUsernameResp = FoundAmountRecord;

struct FindEmailReq {
    DbText Email;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, Email));
};

using FindEmailResp = FoundAmountRecord;

using ValidateEmailVerificationReq = UserIdRecord;

using ValidateEmailVerificationResp = PassRecord;

using GetUserLevelReq = UserIdRecord;

struct GetUserLevelResp {
    // One byte, so levels run from 0 to 255; a larger value would wrap when stored, 256 becoming
    // 0.
    std::uint8_t UserLevel = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Byte, UserLevel));
};

using GetUserUnbanTimeReq = UserIdRecord;

struct GetUserUnbanTimeResp {
    std::int64_t UnbanTime = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(PackedLong, UnbanTime));
};

// Names a character, although GetUserUnbanTimeReq asks by user id, so whoever handles this has to
// find the character's user first.
struct SetUserUnbanTimeByCharacterNameReq {
    DbText CharacterName;
    std::int64_t UnbanTime = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, CharacterName) FENWYR_DB_FIELD(PackedLong, UnbanTime));
};

struct SetCharacterUnmuteTimeByNameReq {
    DbText CharacterName;
    std::int64_t UnmuteTime = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, CharacterName) FENWYR_DB_FIELD(PackedLong, UnmuteTime));
};

struct UpdateUserCountReq {
    int UserCount = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int32, UserCount));
};

using GetGoldReq = UserIdRecord;

using ChangeGoldReq = UserAmountChangeRecord;

// The balance is a 32-bit int, so 2147483647 is the most that it can carry.
struct GoldResp {
    int Gold = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int32, Gold));
};

using GetCashReq = UserIdRecord;

using ChangeCashReq = UserAmountChangeRecord;

struct CashResp {
    int Cash = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int32, Cash));
};

// The owner's id travels beside the character record, so the two have to be kept in agreement by
// the sender.
struct CreateCharacterReq {
    DbText UserId;
    DbRecord<PlayerCharacterData> CharacterData;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, UserId) FENWYR_DB_FIELD(Record, CharacterData));
};

struct GetCharacterReq {
    DbText UserId;
    DbText CharacterId;
    // Stays false unless the sender asks otherwise, so an ordinary read leaves this request unset.
    bool ForceClearCache = false;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, UserId) FENWYR_DB_FIELD(String, CharacterId)
                               FENWYR_DB_FIELD(Bool, ForceClearCache));
};

using GetCharactersReq = UserIdRecord;

struct UpdateCharacterReq {
    DbRecord<PlayerCharacterData> CharacterData;
    DbList<CharacterBuff> SummonBuffs;
    DbList<CharacterItem> StorageItems;
    bool DeleteStorageReservation = false;

    // SummonBuffs and StorageItems are both DbList members but use different kinds, List and
    // IsNullList. The kinds are not interchangeable, so keep each with its member when editing
    // this list.
    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Record, CharacterData) FENWYR_DB_FIELD(List, SummonBuffs)
                               FENWYR_DB_FIELD(IsNullList, StorageItems)
                                   FENWYR_DB_FIELD(Bool, DeleteStorageReservation));
};

struct DeleteCharacterReq {
    DbText UserId;
    DbText CharacterId;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, UserId) FENWYR_DB_FIELD(String, CharacterId));
};

struct CharacterResp {
    DbRecord<PlayerCharacterData> CharacterData;

    // IsNullRecord, where CreateCharacterReq lists the same member type as Record: this answer has
    // a kind of its own for a character that may be absent.
    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(IsNullRecord, CharacterData));
};

struct CharactersResp {
    DbList<DbRecord<PlayerCharacterData>> List;

    // The first List is the kind and the second is the member's name.
    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(List, List));
};

struct FindCharacterNameReq {
    DbText FinderId;
    DbText CharacterName;
    // Skip and Limit both start at 0, so a sender that wants a page has to set Limit itself.
    int Skip = 0;
    int Limit = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, FinderId) FENWYR_DB_FIELD(String, CharacterName)
                               FENWYR_DB_FIELD(PackedInt, Skip) FENWYR_DB_FIELD(PackedInt, Limit));
};

using FindCharacterNameResp = FoundAmountRecord;

using GetSocialCharacterReq = CharacterIdRecord;

// The member has the same name as its type. The type is written with its full namespace because an
// unqualified name would change its meaning inside the struct, which compilers may reject.
struct SocialCharacterResp {
    ::Fenwyr::SocialCharacterData SocialCharacterData;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Record, SocialCharacterData));
};

struct SocialCharactersResp {
    DbList<SocialCharacterData> List;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(List, List));
};

using GetSummonBuffsReq = CharacterIdRecord;

struct GetSummonBuffsResp {
    DbList<CharacterBuff> SummonBuffs;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(List, SummonBuffs));
};

using GetIdByCharacterNameReq = CharacterNameRecord;

struct GetIdByCharacterNameResp {
    DbText Id;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, Id));
};

using GetUserIdByCharacterNameReq = CharacterNameRecord;

using GetUserIdByCharacterNameResp = UserIdRecord;

struct LeaderBoardCurrencyReq {
    int DataId = 0;
    int Skip = 0;
    int Limit = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(PackedInt, DataId) FENWYR_DB_FIELD(PackedInt, Skip)
                               FENWYR_DB_FIELD(PackedInt, Limit));
};

struct LeaderBoardCurrencyResp {
    // 64 bits wide, unlike the int in GoldResp and CashResp, so narrowing it to int could lose
    // high amounts.
    std::int64_t Amount = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int64, Amount));
};

} // namespace Fenwyr
