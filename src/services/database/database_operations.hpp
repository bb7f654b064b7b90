#pragma once

#include "engine/replication/messaging/message.hpp"
#include "online/database/account_records.hpp"
#include "online/database/social_records.hpp"
#include "online/database/storage_records.hpp"
#include "services/database/character_json_form.hpp"
#include "services/database/database_api_result.hpp"
#include "services/database/database_json_forms.hpp"

#include <cstdint>
#include <string_view>
#include <type_traits>

// Every operation of the database, in the order of `IDatabaseClient`: its method, the name of its request code (which
// is also the name of the service's handler), the code, the request record, the answer record (`EmptyMessage` for
// none) and the path below the web service's base address. Both clients and the service's handlers are made from it.
#define FENWYR_DATABASE_OPERATIONS(OP)                                                                                 \
    OP(ValidateUserLoginAsync, ValidateUserLogin, 1, ValidateUserLoginReq, ValidateUserLoginResp,                      \
       "validate-user-login")                                                                                          \
    OP(ValidateAccessTokenAsync, ValidateAccessToken, 2, ValidateAccessTokenReq, ValidateAccessTokenResp,              \
       "validate-access-token")                                                                                        \
    OP(GetUserLevelAsync, GetUserLevel, 3, GetUserLevelReq, GetUserLevelResp, "get-user-level")                        \
    OP(GetGoldAsync, GetGold, 4, GetGoldReq, GoldResp, "get-gold")                                                     \
    OP(ChangeGoldAsync, ChangeGold, 5, ChangeGoldReq, GoldResp, "change-gold")                                         \
    OP(GetCashAsync, GetCash, 6, GetCashReq, CashResp, "get-cash")                                                     \
    OP(ChangeCashAsync, ChangeCash, 7, ChangeCashReq, CashResp, "change-cash")                                         \
    OP(UpdateAccessTokenAsync, UpdateAccessToken, 8, UpdateAccessTokenReq, EmptyMessage, "update-access-token")        \
    OP(CreateUserLoginAsync, CreateUserLogin, 9, CreateUserLoginReq, EmptyMessage, "create-user-login")                \
    OP(FindUsernameAsync, FindUsername, 10, FindUsernameReq, FindUsernameResp, "find-username")                        \
    OP(CreateCharacterAsync, CreateCharacter, 11, CreateCharacterReq, CharacterResp, "create-character")               \
    OP(GetCharacterAsync, GetCharacter, 12, GetCharacterReq, CharacterResp, "get-character")                           \
    OP(GetCharactersAsync, GetCharacters, 13, GetCharactersReq, CharactersResp, "get-characters")                      \
    OP(UpdateCharacterAsync, UpdateCharacter, 14, UpdateCharacterReq, CharacterResp, "update-character")               \
    OP(DeleteCharacterAsync, DeleteCharacter, 15, DeleteCharacterReq, EmptyMessage, "delete-character")                \
    OP(FindCharacterNameAsync, FindCharacterName, 16, FindCharacterNameReq, FindCharacterNameResp,                     \
       "find-character-name")                                                                                          \
    OP(GetSocialCharacterAsync, GetSocialCharacter, 79, GetSocialCharacterReq, SocialCharacterResp,                    \
       "get-social-character")                                                                                         \
    OP(FindCharactersAsync, FindCharacters, 17, FindCharacterNameReq, SocialCharactersResp, "find-characters")         \
    OP(CreateFriendAsync, CreateFriend, 18, CreateFriendReq, EmptyMessage, "create-friend")                            \
    OP(DeleteFriendAsync, DeleteFriend, 19, DeleteFriendReq, EmptyMessage, "delete-friend")                            \
    OP(GetFriendsAsync, GetFriends, 20, GetFriendsReq, SocialCharactersResp, "get-friends")                            \
    OP(CreateBuildingAsync, CreateBuilding, 21, CreateBuildingReq, BuildingResp, "create-building")                    \
    OP(UpdateBuildingAsync, UpdateBuilding, 22, UpdateBuildingReq, BuildingResp, "update-building")                    \
    OP(DeleteBuildingAsync, DeleteBuilding, 23, DeleteBuildingReq, EmptyMessage, "delete-building")                    \
    OP(GetBuildingsAsync, GetBuildings, 24, GetBuildingsReq, BuildingsResp, "get-buildings")                           \
    OP(CreatePartyAsync, CreateParty, 25, CreatePartyReq, PartyResp, "create-party")                                   \
    OP(UpdatePartyAsync, UpdateParty, 26, UpdatePartyReq, PartyResp, "update-party")                                   \
    OP(UpdatePartyLeaderAsync, UpdatePartyLeader, 27, UpdatePartyLeaderReq, PartyResp, "update-party-leader")          \
    OP(DeletePartyAsync, DeleteParty, 28, DeletePartyReq, EmptyMessage, "delete-party")                                \
    OP(UpdateCharacterPartyAsync, UpdateCharacterParty, 29, UpdateCharacterPartyReq, PartyResp,                        \
       "update-character-party")                                                                                       \
    OP(ClearCharacterPartyAsync, ClearCharacterParty, 30, ClearCharacterPartyReq, EmptyMessage,                        \
       "clear-character-party")                                                                                        \
    OP(GetPartyAsync, GetParty, 31, GetPartyReq, PartyResp, "get-party")                                               \
    OP(CreateGuildAsync, CreateGuild, 32, CreateGuildReq, GuildResp, "create-guild")                                   \
    OP(UpdateGuildLeaderAsync, UpdateGuildLeader, 33, UpdateGuildLeaderReq, GuildResp, "update-guild-leader")          \
    OP(UpdateGuildMessageAsync, UpdateGuildMessage, 34, UpdateGuildMessageReq, GuildResp, "update-guild-message")      \
    OP(UpdateGuildMessage2Async, UpdateGuildMessage2, 60, UpdateGuildMessageReq, GuildResp, "update-guild-message-2")  \
    OP(UpdateGuildOptionsAsync, UpdateGuildOptions, 62, UpdateGuildOptionsReq, GuildResp, "update-guild-options")      \
    OP(UpdateGuildAutoAcceptRequestsAsync, UpdateGuildAutoAcceptRequests, 67, UpdateGuildAutoAcceptRequestsReq,        \
       GuildResp, "update-guild-auto-accept-requests")                                                                 \
    OP(UpdateGuildRoleAsync, UpdateGuildRole, 35, UpdateGuildRoleReq, GuildResp, "update-guild-role")                  \
    OP(UpdateGuildMemberRoleAsync, UpdateGuildMemberRole, 36, UpdateGuildMemberRoleReq, GuildResp,                     \
       "update-guild-member-role")                                                                                     \
    OP(DeleteGuildAsync, DeleteGuild, 37, DeleteGuildReq, EmptyMessage, "delete-guild")                                \
    OP(UpdateCharacterGuildAsync, UpdateCharacterGuild, 38, UpdateCharacterGuildReq, GuildResp,                        \
       "update-character-guild")                                                                                       \
    OP(ClearCharacterGuildAsync, ClearCharacterGuild, 39, ClearCharacterGuildReq, EmptyMessage,                        \
       "clear-character-guild")                                                                                        \
    OP(FindGuildNameAsync, FindGuildName, 40, FindGuildNameReq, FindGuildNameResp, "find-guild-name")                  \
    OP(FindGuildsAsync, FindGuilds, 80, FindGuildNameReq, GuildsResp, "find-guilds")                                   \
    OP(GetGuildAsync, GetGuild, 41, GetGuildReq, GuildResp, "get-guild")                                               \
    OP(IncreaseGuildExpAsync, IncreaseGuildExp, 42, IncreaseGuildExpReq, GuildResp, "increase-guild-exp")              \
    OP(AddGuildSkillAsync, AddGuildSkill, 43, AddGuildSkillReq, GuildResp, "add-guild-skill")                          \
    OP(GetGuildGoldAsync, GetGuildGold, 44, GetGuildGoldReq, GuildGoldResp, "get-guild-gold")                          \
    OP(ChangeGuildGoldAsync, ChangeGuildGold, 45, ChangeGuildGoldReq, GuildGoldResp, "change-guild-gold")              \
    OP(CreateGuildRequestAsync, CreateGuildRequest, 81, CreateGuildRequestReq, EmptyMessage, "create-guild-request")   \
    OP(DeleteGuildRequestAsync, DeleteGuildRequest, 82, DeleteGuildRequestReq, EmptyMessage, "delete-guild-request")   \
    OP(GetGuildRequestsAsync, GetGuildRequests, 83, GetGuildRequestsReq, SocialCharactersResp, "get-guild-requests")   \
    OP(GetGuildRequestNotificationAsync, GetGuildRequestNotification, 84, GetGuildRequestNotificationReq,              \
       GetGuildRequestNotificationResp, "get-guild-request-notification")                                              \
    OP(GetStorageItemsAsync, GetStorageItems, 46, GetStorageItemsReq, GetStorageItemsResp, "get-storage-items")        \
    OP(UpdateStorageItemsAsync, UpdateStorageItems, 47, UpdateStorageItemsReq, EmptyMessage, "update-storage-items")   \
    OP(DeleteAllReservedStorageAsync, DeleteAllReservedStorage, 48, EmptyMessage, EmptyMessage,                        \
       "delete-all-reserved-storage")                                                                                  \
    OP(MailListAsync, MailList, 52, MailListReq, MailListResp, "mail-list")                                            \
    OP(UpdateReadMailStateAsync, UpdateReadMailState, 53, UpdateReadMailStateReq, UpdateReadMailStateResp,             \
       "update-get-mail-state")                                                                                        \
    OP(UpdateClaimMailItemsStateAsync, UpdateClaimMailItemsState, 54, UpdateClaimMailItemsStateReq,                    \
       UpdateClaimMailItemsStateResp, "update-claim-mail-items-state")                                                 \
    OP(UpdateDeleteMailStateAsync, UpdateDeleteMailState, 55, UpdateDeleteMailStateReq, UpdateDeleteMailStateResp,     \
       "update-delete-mail-state")                                                                                     \
    OP(SendMailAsync, SendMail, 56, SendMailReq, SendMailResp, "send-mail")                                            \
    OP(GetMailAsync, GetMail, 57, GetMailReq, GetMailResp, "get-mail")                                                 \
    OP(GetIdByCharacterNameAsync, GetIdByCharacterName, 58, GetIdByCharacterNameReq, GetIdByCharacterNameResp,         \
       "get-id-by-character-name")                                                                                     \
    OP(GetUserIdByCharacterNameAsync, GetUserIdByCharacterName, 59, GetUserIdByCharacterNameReq,                       \
       GetUserIdByCharacterNameResp, "get-user-id-by-character-name")                                                  \
    OP(GetMailNotificationAsync, GetMailNotification, 69, GetMailNotificationReq, GetMailNotificationResp,             \
       "get-mail-notification")                                                                                        \
    OP(GetUserUnbanTimeAsync, GetUserUnbanTime, 70, GetUserUnbanTimeReq, GetUserUnbanTimeResp, "get-user-unban-time")  \
    OP(SetUserUnbanTimeByCharacterNameAsync, SetUserUnbanTimeByCharacterName, 71, SetUserUnbanTimeByCharacterNameReq,  \
       EmptyMessage, "set-user-unban-time-by-character-name")                                                          \
    OP(SetCharacterUnmuteTimeByNameAsync, SetCharacterUnmuteTimeByName, 72, SetCharacterUnmuteTimeByNameReq,           \
       EmptyMessage, "set-character-unmute-time-by-name")                                                              \
    OP(GetSummonBuffsAsync, GetSummonBuffs, 73, GetSummonBuffsReq, GetSummonBuffsResp, "get-summon-buffs")             \
    OP(ValidateEmailVerificationAsync, ValidateEmailVerification, 75, ValidateEmailVerificationReq,                    \
       ValidateEmailVerificationResp, "validate-email-verification")                                                   \
    OP(FindEmailAsync, FindEmail, 76, FindEmailReq, FindEmailResp, "find-email")                                       \
    OP(GetFriendRequestNotificationAsync, GetFriendRequestNotification, 77, GetFriendRequestNotificationReq,           \
       GetFriendRequestNotificationResp, "get-friend-request-notification")                                            \
    OP(UpdateUserCount, UpdateUserCount, 78, UpdateUserCountReq, EmptyMessage, "update-user-count")                    \
    OP(UpdateGuildMemberCountAsync, UpdateGuildMemberCount, 85, UpdateGuildMemberCountReq, EmptyMessage,               \
       "update-guild-member-count")                                                                                    \
    OP(LeaderBoardCurrencyAsync, LeaderBoardCurrency, 86, LeaderBoardCurrencyReq, SocialCharactersResp,                \
       "leader-board-currency")                                                                                        \
    OP(AddPlayerLogAsync, AddPlayerLog, 89, PlayerLogReq, EmptyMessage, "add-player-log")

// The two request codes that the service serves but no client operation sends, in the same form with no method.
#define FENWYR_DATABASE_SERVICE_ONLY_CODES(OP)                                                                         \
    OP(, UpdateGuildScore, 61, UpdateGuildScoreReq, GuildResp, "update-guild-score")                                   \
    OP(, UpdateGuildRank, 68, UpdateGuildRankReq, GuildResp, "update-guild-rank")

// Every request that the service serves: the operations, then the service's own.
#define FENWYR_DATABASE_REQUESTS(OP) FENWYR_DATABASE_OPERATIONS(OP) FENWYR_DATABASE_SERVICE_ONLY_CODES(OP)

namespace Fenwyr {

/// The request codes of the database service.
enum class DatabaseRequestTypes : std::uint16_t {
#define FENWYR_DATABASE_CODE(function, name, code, Request, Answer, path) name = (code),
    FENWYR_DATABASE_REQUESTS(FENWYR_DATABASE_CODE)
#undef FENWYR_DATABASE_CODE
};

/// The path of each request below the web service's base address.
namespace DatabaseApiPath {
#define FENWYR_DATABASE_PATH(function, name, code, Request, Answer, path) inline constexpr std::string_view name = path;
FENWYR_DATABASE_REQUESTS(FENWYR_DATABASE_PATH)
#undef FENWYR_DATABASE_PATH
} // namespace DatabaseApiPath

/// What an operation with that answer record yields.
template <typename Answer>
using DatabaseResultFor =
    std::conditional_t<std::is_same_v<Answer, EmptyMessage>, DatabaseApiResult, DatabaseApiResultOf<Answer>>;
template <typename Answer>
using DatabaseTask = Engine::Task<DatabaseResultFor<Answer>>;

} // namespace Fenwyr
