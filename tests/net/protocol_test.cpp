/*
 * Pins the bytes that messages take on the wire, so that a changed field order, width or id shows
 * up here instead of between two peers. Expected forms are written in hex, grouped by field. The
 * later tests feed in counts that are too large, walk the request lists for clashing ids, and take
 * a discovery answer to JSON and back.
 */
#include "engine/assets/content.hpp"
#include "gamedata/maps/map_info.hpp"
#include "net/host/discovery_data.hpp"
#include "net/protocol/character_messages.hpp"
#include "net/protocol/map_messages.hpp"
#include "net/protocol/notice_messages.hpp"
#include "net/protocol/online_character_messages.hpp"
#include "net/protocol/request_types.hpp"
#include "support/wire_form.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

// Signed numbers of variable length are doubled and negative ones made odd: 5 becomes 0a, 3
// becomes 06 and -1 becomes 01. A string starts with a two-byte number one above its length, so
// "7" is 0200 37 and an empty string is 0000.
TEST(Protocol, RequestsHaveTheirWireForms) {
    ExpectWireForm(RequestEquipWeaponMessage{5, 1, true}, "0a 01 01");
    ExpectWireForm(RequestUnEquipWeaponMessage{1, true, -1}, "01 01 01");
    ExpectWireForm(RequestSellItemsMessage{{1, 2}}, "0200 01000000 02000000");
    ExpectWireForm(RequestRefineItemMessage{InventoryType::EquipItems, 3, {2}}, "01 06 0100 02000000");
    ExpectWireForm(RequestMoveItemFromStorageMessage{StorageType::Guild, "7", 1, 2, 3, InventoryType::EquipItems, 4},
                   "02 020037 02 04 06 01 04");
    ExpectWireForm(
        RequestMoveItemToStorageMessage{.inventoryItemIndex = 3, .inventoryItemAmount = 2, .storageItemIndex = 1},
        "00 0000 06 04 02 00 00");
    ExpectWireForm(RequestSendMailMessage{"A", "", "", 100}, "020041 0000 0000 64000000");
    ExpectWireForm(RequestFindGuildsMessage{"", 0, 1, GuildListFieldOptions::All}, "0000 00 02 f20e");
    ExpectWireForm(RequestCashShopBuyMessage{1, CashShopItemCurrencyType::GOLD, 3}, "02 01 06");
}

TEST(Protocol, AnErrorEndsAResponseUnlessItAlwaysCarriesItsFields) {
    ExpectWireForm(ResponseCashShopInfoMessage{UITextKeys::NONE, 1, {1, 2, 3}}, "00 02 03000000 020406");
    // The fields after the message are dropped although they are set; the responses below that
    // show more bytes after an error keep theirs, and a reader must know which kind it has.
    ExpectWireForm(ResponseCashShopInfoMessage{UITextKeys::UI_ERROR_NOT_LOGGED_IN, 1, {1}}, "21");
    ExpectWireForm(ResponseOpenGachaMessage{UITextKeys::UI_REQUIRED_PREMIUM}, "f152 00 00000000");
    ExpectWireForm(ResponseSetIconMessage{UITextKeys::UI_ERROR_INVALID_DATA}, "26 00");
    ExpectWireForm(ResponseUnlockContentMessage{UITextKeys::UI_ERROR_INVALID_DATA, UnlockableContentType::Title, 1},
                   "26 02 02");
    ExpectWireForm(ResponseGetOnlineCharacterDataMessage{UITextKeys::UI_ERROR_CHARACTER_NOT_FOUND}, "18");
    ExpectWireForm(ResponseMailListMessage{true}, "01 00000000");
    ExpectWireForm(ResponseGetPartyMessage{}, "00");
    // This list has a two-byte count and four-byte ids, unlike the cash shop's, whose count takes
    // four bytes and whose ids vary in length.
    ExpectWireForm(ResponseAvailableIconsMessage{UITextKeys::UI_ERROR_INVALID_DATA, {1, 2}},
                   "26 0200 01000000 02000000");
    ExpectWireForm(ResponseAvailableFramesMessage{UITextKeys::UI_ERROR_INVALID_DATA, {7}}, "26 0100 07000000");
    ExpectWireForm(ResponseAvailableTitlesMessage{UITextKeys::NONE, {}}, "00 0000");
}

TEST(Protocol, NoticesHaveTheirWireForms) {
    ExpectWireForm(RewardDataNotice{RewardGivenType::Quest, -1, 2}, "03 01 04");
    // The 9 stays 09 because that field is not doubled, while 1 and 10 go out as 02 and 14.
    ExpectWireForm(StorageOpenedNotice{StorageType::Building, "A", 9, 1, 10}, "03 020041 09 02 14");
    ExpectWireForm(StorageItemsNotice{StorageType::Player, "A"}, "01 020041 00000000");
    ExpectWireForm(UpdateMapInfoMessage{"A", "B"}, "020041 020042");
    // A peer compares it with its own map's class, letter for letter.
    EXPECT_EQ(Engine::Content::Create<MapInfo>().TypeName(), "Fenwyr.MapInfo");
    ExpectWireForm(UpdateTimeOfDayMessage{1.0f}, "0000803f");
}

TEST(Protocol, CountsThatTheBytesCannotHoldFailTheRead) {
    // The count claims 65535 items, but only the four bytes of one follow.
    EXPECT_THROW(ReadFrom<RequestSellItemsMessage>("ffff 01000000"), Engine::MalformedBytes);
    EXPECT_THROW(ReadFrom<ResponseGachaInfoMessage>("00 00 ffffff7f 00"), Engine::MalformedBytes);
    EXPECT_THROW(ReadFrom<StorageItemsNotice>("01 0000 ffffffff"), Engine::MalformedBytes);
}

// Keeps the id and a comma from each entry, so the lists join into one initializer.
#define FENWYR_ID_OF(id, Name, Asked, Answer) id,

// A multiset, so that an id used twice counts as 2 and fails.
TEST(Protocol, EveryRequestHasAnIdOfItsOwn) {
    // clang-format off
    std::multiset<int> ids{
        FENWYR_BANK_REQUESTS(FENWYR_ID_OF) FENWYR_CASH_SHOP_REQUESTS(FENWYR_ID_OF)
        FENWYR_CHARACTER_REQUESTS(FENWYR_ID_OF) FENWYR_FRIEND_REQUESTS(FENWYR_ID_OF)
        FENWYR_GACHA_REQUESTS(FENWYR_ID_OF) FENWYR_GUILD_REQUESTS(FENWYR_ID_OF)
        FENWYR_INVENTORY_REQUESTS(FENWYR_ID_OF) FENWYR_MAIL_REQUESTS(FENWYR_ID_OF)
        FENWYR_PARTY_REQUESTS(FENWYR_ID_OF) FENWYR_STORAGE_REQUESTS(FENWYR_ID_OF)
        FENWYR_USER_CONTENT_REQUESTS(FENWYR_ID_OF)};
    // clang-format on
    ids.insert(GameNetworkingConsts::SafeDisconnect.id);
    // Giving one of these to a new request means removing it here.
    const std::set<int> unused{102, 103, 177, 180, 181, 182};
    for (int id = 100; id <= 190; ++id) {
        EXPECT_EQ(ids.count(id), 1 - unused.count(id)) << id;
    }
}

TEST(Protocol, DiscoveryAnswersAreJsonAndBadOnesAreIgnored) {
    // The quotation mark in the name must be escaped on the way out and restored on the way in.
    const DiscoveryData host{"a1", "Nu\"vela", 12};
    EXPECT_EQ(host.ToJson(), R"({"id":"a1","characterName":"Nu\"vela","level":12})");
    EXPECT_EQ(DiscoveryData::FromJson(host.ToJson())->characterName, host.characterName);
    EXPECT_FALSE(DiscoveryData::FromJson("[1"));
}

} // namespace
} // namespace Fenwyr::Testing
