#pragma once

#include "online/database/database_record_form.hpp"
#include "records/character/character_buff.hpp"
#include "records/character/character_item.hpp"
#include "records/character/player_character_data.hpp"
#include "records/social/social_character_data.hpp"

// The database records of accounts, currencies and characters.

namespace Fenwyr {

struct ValidateUserLoginReq {
    DbText Username;
    DbText Password;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, Username) FENWYR_DB_FIELD(String, Password));
};

struct ValidateUserLoginResp {
    DbText UserId;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, UserId));
};

struct ValidateAccessTokenReq {
    DbText UserId;
    DbText AccessToken;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, UserId) FENWYR_DB_FIELD(String, AccessToken));
};

struct ValidateAccessTokenResp {
    bool IsPass = false;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Bool, IsPass));
};

struct UpdateAccessTokenReq {
    DbText UserId;
    DbText AccessToken;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, UserId) FENWYR_DB_FIELD(String, AccessToken));
};

struct CreateUserLoginReq {
    DbText Username;
    DbText Password;
    DbText Email;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, Username) FENWYR_DB_FIELD(String, Password)
                               FENWYR_DB_FIELD(String, Email));
};

struct FindUsernameReq {
    DbText Username;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, Username));
};

struct FindUsernameResp {
    std::int64_t FoundAmount = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int64, FoundAmount));
};

struct FindEmailReq {
    DbText Email;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, Email));
};

struct FindEmailResp {
    std::int64_t FoundAmount = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int64, FoundAmount));
};

struct ValidateEmailVerificationReq {
    DbText UserId;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, UserId));
};

struct ValidateEmailVerificationResp {
    bool IsPass = false;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Bool, IsPass));
};

struct GetUserLevelReq {
    DbText UserId;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, UserId));
};

struct GetUserLevelResp {
    std::uint8_t UserLevel = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Byte, UserLevel));
};

struct GetUserUnbanTimeReq {
    DbText UserId;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, UserId));
};

struct GetUserUnbanTimeResp {
    std::int64_t UnbanTime = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(PackedLong, UnbanTime));
};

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

struct GetGoldReq {
    DbText UserId;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, UserId));
};

struct ChangeGoldReq {
    DbText UserId;
    int ChangeAmount = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, UserId) FENWYR_DB_FIELD(Int32, ChangeAmount));
};

struct GoldResp {
    int Gold = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int32, Gold));
};

struct GetCashReq {
    DbText UserId;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, UserId));
};

struct ChangeCashReq {
    DbText UserId;
    int ChangeAmount = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, UserId) FENWYR_DB_FIELD(Int32, ChangeAmount));
};

struct CashResp {
    int Cash = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int32, Cash));
};

struct CreateCharacterReq {
    DbText UserId;
    DbRecord<PlayerCharacterData> CharacterData;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, UserId) FENWYR_DB_FIELD(Record, CharacterData));
};

struct GetCharacterReq {
    DbText UserId;
    DbText CharacterId;
    bool ForceClearCache = false;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, UserId) FENWYR_DB_FIELD(String, CharacterId)
                               FENWYR_DB_FIELD(Bool, ForceClearCache));
};

struct GetCharactersReq {
    DbText UserId;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, UserId));
};

struct UpdateCharacterReq {
    DbRecord<PlayerCharacterData> CharacterData;
    DbList<CharacterBuff> SummonBuffs;
    DbList<CharacterItem> StorageItems;
    bool DeleteStorageReservation = false;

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

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(IsNullRecord, CharacterData));
};

struct CharactersResp {
    DbList<DbRecord<PlayerCharacterData>> List;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(List, List));
};

struct FindCharacterNameReq {
    DbText FinderId;
    DbText CharacterName;
    int Skip = 0;
    int Limit = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, FinderId) FENWYR_DB_FIELD(String, CharacterName)
                               FENWYR_DB_FIELD(PackedInt, Skip) FENWYR_DB_FIELD(PackedInt, Limit));
};

struct FindCharacterNameResp {
    std::int64_t FoundAmount = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int64, FoundAmount));
};

struct GetSocialCharacterReq {
    DbText CharacterId;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, CharacterId));
};

struct SocialCharacterResp {
    ::Fenwyr::SocialCharacterData SocialCharacterData;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Record, SocialCharacterData));
};

struct SocialCharactersResp {
    DbList<SocialCharacterData> List;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(List, List));
};

struct GetSummonBuffsReq {
    DbText CharacterId;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, CharacterId));
};

struct GetSummonBuffsResp {
    DbList<CharacterBuff> SummonBuffs;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(List, SummonBuffs));
};

struct GetIdByCharacterNameReq {
    DbText CharacterName;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, CharacterName));
};

struct GetIdByCharacterNameResp {
    DbText Id;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, Id));
};

struct GetUserIdByCharacterNameReq {
    DbText CharacterName;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, CharacterName));
};

struct GetUserIdByCharacterNameResp {
    DbText UserId;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(String, UserId));
};

struct LeaderBoardCurrencyReq {
    int DataId = 0;
    int Skip = 0;
    int Limit = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(PackedInt, DataId) FENWYR_DB_FIELD(PackedInt, Skip)
                               FENWYR_DB_FIELD(PackedInt, Limit));
};

struct LeaderBoardCurrencyResp {
    std::int64_t Amount = 0;

    FENWYR_DATABASE_RECORD(FENWYR_DB_FIELD(Int64, Amount));
};

} // namespace Fenwyr
