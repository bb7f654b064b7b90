/*
 * Pins down how database records look as bytes and as JSON, so that a change in field order, width
 * or coding makes a test fail. The byte tests turn a record into hex text with BytesOf, compare
 * all of it or a chosen end, and read it back through ReadFrom. The JSON tests go through JsonOf
 * and FromJson. No test leaves state behind for another, so their order does not matter.
 */
#include "online/database/account_records.hpp"
#include "online/database/social_records.hpp"
#include "online/database/storage_records.hpp"
#include "support/wire_form.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

template <typename Record>
std::string JsonOf(const Record& record) {
    return DbRecordToJson(record).Dump();
}

template <typename Record>
Record FromJson(std::string_view text) {
    Record record;
    EXPECT_TRUE(DbRecordFromJson(*Engine::Json::Parse(text), record)) << text;
    return record;
}

TEST(DatabaseRecords, FieldsHaveTheirWireForms) {
    // A string starts with its length plus one in two bytes, low byte first, so "A" is 0200 then
    // 41, and an absent string is 0000.
    ExpectWireForm(ValidateUserLoginReq{"A", std::nullopt}, "020041 0000");
    ExpectWireForm(FindUsernameResp{1}, "0100000000000000");
    ExpectWireForm(GoldResp{-1}, "ffffffff");
    ExpectWireForm(FindCharacterNameReq{std::nullopt, "N", 0, 0}, "0000 02004e 00 00");
    ExpectWireForm(GetUserUnbanTimeResp{0}, "00 00");
    ExpectWireForm(GetUserUnbanTimeResp{1}, "00 02");
    // The number goes out as an upper and a lower half, each zigzag coded: 1 gives 00 and 02, -1
    // gives 01 and 01.
    ExpectWireForm(GetUserUnbanTimeResp{-1}, "01 01");
    ExpectWireForm(GetUserLevelResp{200}, "c8");
    // The guild id 5 is zigzag coded here, as 5 * 2 = 0a, but takes four plain bytes in the delete
    // request.
    ExpectWireForm(GetGuildReq{5}, "0a");
    ExpectWireForm(DeleteGuildReq{5}, "05000000");
    ExpectWireForm(GetFriendsReq{"c", false, 0, 0, 0}, "020063 00 00 00 00");
    ExpectWireForm(SendMailResp{UITextKeys::NONE}, "00");
    ExpectWireForm(GetStorageItemsReq{StorageType::Guild, "7", std::nullopt}, "02 020037 0000");
    EXPECT_EQ(BytesOf(PlayerLogReq{}).size() / 2, 30U);
}

TEST(DatabaseRecords, ResultKeysAbove255TakeTwoBytes) {
    const std::string wide = BytesOf(SendMailResp{static_cast<UITextKeys>(277)});
    EXPECT_EQ(wide.size(), 4U);
    EXPECT_EQ(ReadFrom<SendMailResp>(wide).Error, static_cast<UITextKeys>(277));
    EXPECT_EQ(BytesOf(SendMailResp{static_cast<UITextKeys>(162)}).size(), 2U);
}

TEST(DatabaseRecords, PresenceFlagsRunTheirOwnWay) {
    // The first byte means absent for a character but present for a party or guild, so an empty
    // answer is 01 in one and 00 in the others.
    EXPECT_EQ(BytesOf(CharacterResp{}), "01");
    EXPECT_EQ(BytesOf(PartyResp{}), "00");
    EXPECT_EQ(BytesOf(GuildResp{}), "00");
    EXPECT_EQ(ReadFrom<CharacterResp>("01").CharacterData, nullptr);

    CharacterResp withCharacter{std::make_shared<PlayerCharacterData>()};
    withCharacter.CharacterData->SetId("x");
    const std::string hex = BytesOf(withCharacter);
    EXPECT_EQ(hex.substr(0, 2), "00");
    EXPECT_EQ(ReadFrom<CharacterResp>(hex).CharacterData->Id(), "x");

    PartyResp withParty{std::make_shared<PartyData>()};
    EXPECT_EQ(BytesOf(withParty).substr(0, 2), "01");
    EXPECT_NE(ReadFrom<PartyResp>(BytesOf(withParty)).PartyData, nullptr);
}

TEST(DatabaseRecords, AbsentStorageDiffersFromAnEmptyOne) {
    UpdateCharacterReq absent{std::make_shared<PlayerCharacterData>(), {}, std::nullopt, true};
    UpdateCharacterReq empty{std::make_shared<PlayerCharacterData>(), {}, std::vector<CharacterItem>{}, true};
    const std::string absentHex = BytesOf(absent);
    const std::string emptyHex = BytesOf(empty);
    // The tail is the storage's absent flag, 01, then the last bool. An empty list instead writes
    // 00, a four-byte count of zero and the bool, which is six bytes or twelve digits.
    EXPECT_EQ(absentHex.substr(absentHex.size() - 4), "0101");
    EXPECT_EQ(emptyHex.substr(emptyHex.size() - 12), "000000000001");
    EXPECT_FALSE(ReadFrom<UpdateCharacterReq>(absentHex).StorageItems.has_value());
    EXPECT_TRUE(ReadFrom<UpdateCharacterReq>(emptyHex).StorageItems->empty());
    EXPECT_TRUE(ReadFrom<UpdateCharacterReq>(emptyHex).DeleteStorageReservation);

    UpdateBuildingReq building{"1", "m", std::make_shared<BuildingSaveData>(), std::nullopt};
    EXPECT_EQ(BytesOf(building).substr(BytesOf(building).size() - 2), "01");
}

TEST(DatabaseRecords, ListCountsAreNeverTrusted) {
    EXPECT_TRUE(ReadFrom<SocialCharactersResp>("00000000").List->empty());
    EXPECT_TRUE(ReadFrom<GuildsResp>("ffffffff").List->empty());
    // A count of ffffffff is -1 and reads as an empty list, while ffffff7f claims 2147483647
    // entries with one byte left and must throw.
    EXPECT_THROW(ReadFrom<CharactersResp>("ffffff7f 00"), Engine::MalformedBytes);
    EXPECT_THROW(ReadFrom<GoldResp>("ff"), Engine::MalformedBytes);
    // A bool is true only as 1.
    EXPECT_FALSE(ReadFrom<ValidateAccessTokenResp>("02").IsPass);
}

TEST(DatabaseRecords, WritingWithoutARequiredRecordFails) {
    ByteWriter writer;
    EXPECT_THROW(writer.Write(CreateCharacterReq{"u", nullptr}), std::invalid_argument);
}

TEST(DatabaseRecords, JsonNamesTheFieldsAndLeavesOutWhatIsAbsent) {
    EXPECT_EQ(JsonOf(CreateUserLoginReq{"a", "b", std::nullopt}), R"({"Username":"a","Password":"b"})");
    EXPECT_EQ(JsonOf(CreateUserLoginReq{"a", "", ""}), R"({"Username":"a","Password":"","Email":""})");
    EXPECT_EQ(JsonOf(ChangeCashReq{"u", 0}), R"({"UserId":"u","ChangeAmount":0})");
    // This is 2^53 + 1, the first whole number a double cannot hold, so a detour through one would
    // change the last digit.
    EXPECT_EQ(JsonOf(FindUsernameResp{9007199254740993}), R"({"FoundAmount":9007199254740993})");
    EXPECT_EQ(JsonOf(GetFriendsReq{"c", true, 2, 0, 10}),
              R"({"CharacterId":"c","ReadById2":true,"State":2,"Skip":0,"Limit":10})");
    EXPECT_EQ(JsonOf(GetStorageItemsReq{StorageType::Building, "o"}), R"({"StorageType":3,"StorageOwnerId":"o"})");
    EXPECT_EQ(JsonOf(PlayerLogReq{.Action = "SELL_ITEM", .Level = 1}),
              R"({"Action":"SELL_ITEM","Cash":0,"Gold":0,"Level":1,"Amount":0})");
}

TEST(DatabaseRecords, JsonReadsBackAndRefusesWrongTypes) {
    // Null counts as absent, an unknown name is skipped, and the missing Password does not make
    // the read fail.
    const auto login = FromJson<CreateUserLoginReq>(R"({"Email":null,"Username":"a","Other":1})");
    EXPECT_EQ(login.Username, "a");
    EXPECT_FALSE(login.Email.has_value());
    EXPECT_EQ(FromJson<GetUserUnbanTimeResp>(R"({"UnbanTime":-5})").UnbanTime, -5);
    EXPECT_EQ(FromJson<SendMailResp>(R"({"Error":277})").Error, static_cast<UITextKeys>(277));

    GoldResp gold;
    EXPECT_FALSE(DbRecordFromJson(*Engine::Json::Parse(R"({"Gold":"ten"})"), gold));
    EXPECT_FALSE(DbRecordFromJson(*Engine::Json::Parse("[]"), gold));
}

} // namespace
} // namespace Fenwyr::Testing
