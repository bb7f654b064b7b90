/*
 * Pins the byte layout of the messages between clients, the central server and the map servers, by
 * comparing them with hexadecimal text. ExpectWireForm covers plain records; BytesOf and ReadFrom
 * serve where only a part is compared, where reading must fail, or where a record is changed after
 * reading. A text is a two-byte little-endian length plus one, then its bytes, with 0000 for an
 * empty one. Numbers are either whole four-byte little-endian values or packed into as few bytes
 * as they need. A layout change shows up here before two programs stop understanding each other.
 */
#include "online/central_protocol.hpp"
#include "support/wire_form.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

TEST(CentralProtocol, RecordsHaveTheirWireForms) {
    // "A" is 0200 41: one byte plus one makes 2. The empty third text is 0000 and still holds its
    // place.
    ExpectWireForm(RequestUserLoginMessage{"A", "B", "", "C"}, "020041 020042 0000 020043");
    // Responses carry every field, also behind an error.
    ExpectWireForm(ResponseUserLoginMessage{UITextKeys::UI_ERROR_INVALID_DATA, "", "", -1}, "26 0000 0000 01 01");
    // The last number travels as two packed parts, high before low, with signs folded in: 0, -1, 1
    // become 0, 1, 2. So 1 is 00 02, and -1 in the error case above is 01 01.
    ExpectWireForm(ResponseUserLoginMessage{UITextKeys::NONE, "u", "t", 1}, "00 020075 020074 00 02");
    ExpectWireForm(RequestSelectCharacterMessage{"", "c"}, "0000 020063");
    // The port is written whole: 7001 is 0x1b59, so 59 1b 00 00.
    ExpectWireForm(ResponseSelectCharacterMessage{UITextKeys::NONE, "M", "H", 7001}, "00 02004d 020048 591b0000");
    ExpectWireForm(ResponseSelectCharacterMessage{UITextKeys::UI_ERROR_INVALID_DATA}, "26 0000 0000 00000000");
    // Creation writes its ids whole, and the channel list its counts packed; negative values come back.
    ExpectWireForm(RequestCreateCharacterMessage{"N", -1, 2, 3, {}, {{5, -2}}, {}},
                   "02004e ffffffff 02000000 03000000 00000000 01000000 0a 03 00000000");
    // 500 doubles to 1000 when its sign is folded in. Packed values from 241 to 2287 take two
    // bytes: 1000 - 240 = 760 = 2 * 256 + 248, giving 241 + 2 = f3 and 248 = f8.
    ExpectWireForm(ResponseChannelsMessage{UITextKeys::NONE, std::vector<ChannelEntry>{{"a", "A", -1, 500}}},
                   "00 01000000 020061 020041 01 f3f8");
    ExpectWireForm(MMOWarpMessage{"A", 7001}, "020041 591b0000");
    ExpectWireForm(MapEntryCredentials{"u", "t", "c"}, "020075 020074 020063");
}

TEST(CentralProtocol, AbsentListsAreSentAsEmptyAndReadAsLists) {
    // The two lists count differently: channels use four bytes, characters one packed byte. After
    // the result key that makes five bytes and two.
    EXPECT_EQ(BytesOf(ResponseChannelsMessage{}), "0000000000");
    EXPECT_EQ(BytesOf(ResponseCharactersMessage{}), "0000");
    EXPECT_TRUE(ReadFrom<ResponseChannelsMessage>("00 00000000").channels.has_value());
    EXPECT_TRUE(ReadFrom<ResponseCharactersMessage>("00 00").characters.has_value());
    // The counts claim 2147483647 channels and 5 characters with a single byte left. Reading must
    // end in MalformedBytes instead of trusting the count.
    EXPECT_THROW(ReadFrom<ResponseChannelsMessage>("00 ffffff7f 00"), Engine::MalformedBytes);
    EXPECT_THROW(ReadFrom<ResponseCharactersMessage>("00 05 00"), Engine::MalformedBytes);
}

TEST(CentralProtocol, CharacterListCarriesTheListedPartsAndSkipsMissingCharacters) {
    auto character = std::make_shared<PlayerCharacterData>();
    character->SetId("c1");
    character->SetCharacterName("Ada");
    character->SetLevel(3);
    ResponseCharactersMessage response{UITextKeys::NONE,
                                       std::vector<std::shared_ptr<PlayerCharacterData>>{character, nullptr}};
    const std::string hex = BytesOf(response);
    // The key, then a count of 1: the null entry is left out of the count as well as the data, or
    // the reader would look for a second character.
    EXPECT_EQ(hex.substr(0, 4), "0001");
    const auto read = ReadFrom<ResponseCharactersMessage>(hex);
    ASSERT_EQ(read.characters->size(), 1U);
    EXPECT_EQ(read.characters->front()->Id(), "c1");
    EXPECT_EQ(read.characters->front()->CharacterName(), "Ada");
    EXPECT_EQ(read.characters->front()->Level(), 3);
}

TEST(CentralProtocol, KickNoticeGivesItsReason) {
    EXPECT_EQ(KickNotice::ReadReason({}), UITextKeys::NONE);
    // Only the leading packed number is read; the extra byte after it does no harm.
    const std::uint8_t block[] = {0x0e, 0xff};
    EXPECT_EQ(KickNotice::ReadReason(block), UITextKeys::UI_ERROR_KICKED_FROM_SERVER);
    // A reason cut short, or too large for a key, still lets the disconnect be reported.
    const std::uint8_t cutShort[] = {0xf5};
    // 0xf5 announces a two-byte number whose second byte is not there.
    EXPECT_EQ(KickNotice::ReadReason(cutShort), UITextKeys::NONE);
    // 0xfb announces four bytes, here 4294967295, which is beyond the range of the keys.
    const std::uint8_t tooLarge[] = {0xfb, 0xff, 0xff, 0xff, 0xff};
    EXPECT_EQ(KickNotice::ReadReason(tooLarge), UITextKeys::NONE);
}

// The hash depends on the time in the request, so moving the time by 1 breaks it, and an empty
// hash fails too. Each case starts from the intact copy, so only one thing is wrong at a time.
TEST(ClusterLink, RegisterHashValidatesOnlyWhatItWasWrittenWith) {
    RequestAppServerRegisterMessage request{{CentralServerPeerType::MapServer, "h", 1, "c", "r"}};
    const auto read = ReadFrom<RequestAppServerRegisterMessage>(BytesOf(request));
    EXPECT_TRUE(read.ValidateHash());
    EXPECT_EQ(read.time, request.time);
    RequestAppServerRegisterMessage tampered = read;
    tampered.time += 1;
    EXPECT_FALSE(tampered.ValidateHash());
    tampered = read;
    tampered.hash.clear();
    EXPECT_FALSE(tampered.ValidateHash());
    // Digest bytes that are no UTF-8 become replacement characters, so the text holds no invalid bytes.
    EXPECT_TRUE(Engine::Text::IsValidUtf8(GetAppServerRegisterHash(CentralServerPeerType::MapSpawnServer, 1)));
}

TEST(ClusterLink, RegisterHashesDecodeEachBrokenPartOnce) {
    using namespace std::string_literals;
    const std::string replacement = "\xEF\xBF\xBD";
    // The literal is split because A is a hexadecimal digit and would be taken into the escape
    // before it. A sequence cut short counts as one broken part and gives one replacement.
    EXPECT_EQ(DecodeUtf8Lossily("\xE2\x82"
                                "A"),
              replacement + "A");
    EXPECT_EQ(DecodeUtf8Lossily("\xFF\xFE"), replacement + replacement);
    // This would encode a surrogate, which UTF-8 forbids. The first byte does not accept the
    // second, so each of the three is replaced alone.
    EXPECT_EQ(DecodeUtf8Lossily("\xED\xA0\x80"), replacement + replacement + replacement);
    // Valid text passes unchanged, including a zero byte. The s suffix makes a string first;
    // adding '\0' to a plain literal would only move a pointer by 0.
    EXPECT_EQ(DecodeUtf8Lossily("\xC3\xA7"s + '\0'), "\xC3\xA7"s + '\0');
}

TEST(ClusterLink, SpawnRecordsCarryTheirOptionalParts) {
    // With an empty instance id the record ends there: no position or rotation follows.
    EXPECT_EQ(BytesOf(RequestSpawnMapMessage{"a", "b", ""}), "020061020062"
                                                             "0000");
    // An instance adds its warp position, the rotation flag and the rotation, and is read back the same.
    ExpectWireForm(RequestSpawnMapMessage{"a", "b", "i", {1, 2, 3}, true, {0, 0, 1}},
                   "020061 020062 020069 0000803f 00000040 00004040 01 00000000 00000000 0000803f");
    // Unlike the login response, an error here ends the record after its key, and the peer's data
    // is left out.
    ExpectWireForm(ResponseSpawnMapMessage{UITextKeys::UI_ERROR_INVALID_DATA, {}}, "26");
    ExpectWireForm(ResponseSpawnMapMessage{UITextKeys::NONE, {CentralServerPeerType::MapServer, "", 1, "", ""}},
                   "00 01 0000 01000000 0000 0000");
}

TEST(ClusterLink, UserCharacterUpdatesCarryWhatTheirTypeNames) {
    SocialCharacterData character{.id = "i", .userId = "u", .currentHp = 5};
    UpdateUserCharacterMessage removal{UpdateUserCharacterMessage::UpdateType::Remove, character};
    // Removal needs only the two ids, so the 5 hit points are not sent.
    ExpectWireForm(removal, "01 020069 020075");
    UpdateUserCharacterMessage added{UpdateUserCharacterMessage::UpdateType::Add, character};
    UpdateUserCharacterMessage online{UpdateUserCharacterMessage::UpdateType::Online, character};
    EXPECT_LT(BytesOf(added).size(), BytesOf(online).size());
    EXPECT_EQ(ReadFrom<UpdateUserCharacterMessage>(BytesOf(online)).character.currentHp, 5);
    // An addition leaves hit points out, so the reader keeps the default 0, while the online
    // update restores the 5.
    EXPECT_EQ(ReadFrom<UpdateUserCharacterMessage>(BytesOf(added)).character.currentHp, 0);
}

TEST(ClusterLink, PeerKeysJoinChannelAndRef) {
    EXPECT_EQ(GetPeerInfoKey("a", "b"), "a_b");
    // An empty channel keeps the separator, so the key is "_m" and not "m".
    EXPECT_EQ(GetPeerInfoKey(RequestAppServerAddressMessage{CentralServerPeerType::MapServer, "", "m"}), "_m");
    // The server that registered is found under the key that the address request makes.
    EXPECT_EQ(GetPeerInfoKey(CentralServerPeerInfo{CentralServerPeerType::MapServer, "127.0.0.1", 7001, "c", "m"}),
              GetPeerInfoKey(RequestAppServerAddressMessage{CentralServerPeerType::MapServer, "c", "m"}));
}

} // namespace
} // namespace Fenwyr::Testing
