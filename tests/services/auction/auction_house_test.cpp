#include "engine/assets/content.hpp"
#include "engine/base/files.hpp"
#include "engine/http/http.hpp"
#include "engine/scene/node.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/user_handlers.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/player_log.hpp"
#include "net/client/client_generic_actions.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "records/character/player_character_data.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "records/extensions/text_forms.hpp"
#include "services/auction/auction_house.hpp"
#include "standins/auction_stand_in.hpp"
#include "support/game/proving_ground.hpp"
#include "support/logged_errors.hpp"
#include "support/temporary_folder.hpp"
#include "ui/guides/world_displays.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

namespace Fenwyr::Testing {
namespace {

using namespace Auction;

// The code stays empty until a reply arrives, so it also serves as the sign that waiting can end.
template <typename Record>
struct Answer {
    std::optional<AckResponseCode> code;
    Record record;
};

// Writes the reply to bytes and reads it back, so a test sees what survives the wire form and not
// the handler's own object. The lambda shares ownership of the answer, which keeps it alive if the
// reply comes after the caller has let go.
template <typename Record>
Responder<Record> Into(const std::shared_ptr<Answer<Record>>& answer) {
    return Responder<Record>(Engine::ResponderBase([answer](AckResponseCode code, Engine::Payload payload) {
        ByteWriter writer;
        payload.WriteTo(writer);
        ByteReader reader(writer.Data());
        answer->record.Deserialize(reader);
        // Set last, so whoever sees a code finds the record already filled.
        answer->code = code;
    }));
}

// Keeps the activity lines in the order they were written. The other calls do nothing, so they
// cannot disturb what a test counts.
class RecordingDatabase final : public IPlayerDatabase {
public:
    void AddPlayerLog(const PlayerLogEntry& entry) override { logs.push_back(entry); }
    void ChangeCash(const std::string&, int) override {}
    void RequestCurrencyLeaderboard(int, int, int) override {}
    std::vector<PlayerLogEntry> logs;
};

/// Starts the game before the stand-ins are made, since a start begins afresh.
struct StartedGame {
    StartedGame() { StartProvingGround(); }
};

/// A host whose server keeps three extra traders on made-up connections, with an auction service beside it.
class AuctionHouseTest : public testing::Test, protected StartedGame {
protected:
    void SetUp() override {
        // The host must be running before Network() is used to find the auction house.
        PlayAlone();
        house = &AuctionHouse::Of(Network());
        house->AuctionRestClientForServer.apiUrl = web.Url();
        house->AuctionRestClientForServer.secretKey = "vandix";
        house->auctionHouseServiceUrlForClient = web.Url();
        AddTrader(kSeller, "seller", "Sella", 1000);
        AddTrader(kBidder, "bidder", "Bidda", 1000);
        AddTrader(kBuyer, "buyer", "Buya", 1000);
        // The ten pebbles are the seller's first item, which is why the tests list index 0.
        Traders()[0]->NonEquipItems().Add(CharacterItem::Create(IdOf("Pebble"), 1, 10));
        IPlayerDatabase::Instance = &database;
    }
    void TearDown() override {
        // The database is a member of the fixture, so the global pointer must be cleared before it
        // is destroyed.
        IPlayerDatabase::Instance = nullptr;
        for (const Engine::ConnectionId connection : {kSeller, kBidder, kBuyer}) {
            // The handlers were given references to traders that the fixture owns, so they must
            // let go before those are destroyed.
            Network().ServerUserHandlers->RemovePlayerCharacter(connection);
        }
    }

    static constexpr Engine::ConnectionId kSeller = 9001;
    static constexpr Engine::ConnectionId kBidder = 9002;
    static constexpr Engine::ConnectionId kBuyer = 9003;

    void AddTrader(Engine::ConnectionId connection, std::string userId, std::string name, int gold) {
        // Each trader lives on the heap, so its address stays the same when the vector grows and
        // the registered reference remains valid.
        auto trader = std::make_unique<PlayerCharacterData>();
        trader->SetUserId(userId);
        trader->SetId(userId + "-character");
        trader->SetCharacterName(name);
        trader->SetGold(gold);
        Network().ServerUserHandlers->AddPlayerCharacter(connection, *trader);
        traders.push_back(std::move(trader));
    }
    std::vector<PlayerCharacterData*> Traders() {
        std::vector<PlayerCharacterData*> all;
        for (auto& trader : traders) {
            all.push_back(trader.get());
        }
        return all;
    }
    // The three accessors rely on the order of the AddTrader calls in SetUp: seller, bidder,
    // buyer.
    PlayerCharacterData& Seller() { return *traders[0]; }
    PlayerCharacterData& Bidder() { return *traders[1]; }
    PlayerCharacterData& Buyer() { return *traders[2]; }
    int Pebbles(const PlayerCharacterData& trader) { return CountNonEquipItems(trader, IdOf("Pebble")); }

    static RequestContext From(Engine::ConnectionId connection) { return {.connectionId = connection}; }

    // Skips the network and calls the server handler as if the message had come from the given
    // connection, then waits for the reply. NONE means success. It suits only requests that are
    // answered, so the test of a silent refusal calls the handler itself.
    UITextKeys Create(CreateAuctionMessage request, Engine::ConnectionId from = kSeller) {
        auto answer = std::make_shared<Answer<ResponseAuctionMessage>>();
        (void)house->HandleCreateAuctionAtServer(From(from), request, Into(answer));
        StepUntil([&] { return answer->code.has_value(); });
        return answer->record.message;
    }
    UITextKeys Bid(int id, int price, Engine::ConnectionId from) {
        auto answer = std::make_shared<Answer<ResponseAuctionMessage>>();
        (void)house->HandleBidAtServer(From(from), {.auctionId = id, .price = price}, Into(answer));
        StepUntil([&] { return answer->code.has_value(); });
        return answer->record.message;
    }
    UITextKeys Buyout(int id, Engine::ConnectionId from) {
        auto answer = std::make_shared<Answer<ResponseAuctionMessage>>();
        (void)house->HandleBuyoutAtServer(From(from), {.auctionId = id}, Into(answer));
        StepUntil([&] { return answer->code.has_value(); });
        return answer->record.message;
    }
    UITextKeys Cancel(int id, Engine::ConnectionId from) {
        auto answer = std::make_shared<Answer<ResponseAuctionMessage>>();
        (void)house->HandleCancelAuctionAtServer(From(from), {.auctionId = id}, Into(answer));
        StepUntil([&] { return answer->code.has_value(); });
        return answer->record.message;
    }

    // Must stay above the service, which is built on it: members are constructed in order of
    // declaration and destroyed in reverse.
    WebStandIn web;
    AuctionStandIn service{web};
    AuctionHouse* house = nullptr;
    RecordingDatabase database;
    std::vector<std::unique_ptr<PlayerCharacterData>> traders;
};

TEST_F(AuctionHouseTest, HalfAStackIsListedBidOnAndBoughtOutWithGoldAndItemsAddingUp) {
    // Listing takes 5 of the 10 pebbles and the fee of duration option 1, which is 400, from the
    // seller at once.
    ASSERT_EQ(Create({.indexOfItem = 0, .amount = 5, .startPrice = 50, .buyoutPrice = 300, .durationOption = 1}),
              UITextKeys::NONE);
    EXPECT_EQ(Pebbles(Seller()), 5);
    EXPECT_EQ(Seller().Gold(), 1000 - 400);
    ASSERT_EQ(service.auctions.size(), 1u);
    const AuctionStandIn::Auction& listed = service.auctions[0];
    EXPECT_EQ(listed.metaLevel, 1);
    EXPECT_EQ(listed.sellerId, "seller");
    ASSERT_EQ(ReadItems(listed.itemData).size(), 1u);
    EXPECT_EQ(ReadItems(listed.itemData)[0].amount, 5);

    // A bid must beat the bid price and stay below the buy-out price.
    EXPECT_EQ(Bid(listed.id, 50, kBidder), UITextKeys::UI_ERROR_NOT_ENOUGH_GOLD);
    // The buy-out price itself is already too high for a bid. The seller may not bid on the
    // listing either, even with a fitting price.
    EXPECT_EQ(Bid(listed.id, 300, kBidder), UITextKeys::UI_ERROR_BAD_REQUEST);
    EXPECT_EQ(Bid(listed.id, 120, kSeller), UITextKeys::UI_ERROR_NOT_ALLOWED);
    EXPECT_EQ(Bid(listed.id, 120, kBidder), UITextKeys::NONE);
    EXPECT_EQ(Bidder().Gold(), 1000 - 120);
    // The highest bidder cannot raise the bid of 120, even though 150 would beat it.
    EXPECT_EQ(Bid(listed.id, 150, kBidder), UITextKeys::UI_ERROR_NOT_ALLOWED);
    // With a bid placed, the seller can no longer cancel.
    EXPECT_EQ(Cancel(listed.id, kSeller), UITextKeys::UI_ERROR_NOT_ALLOWED);

    EXPECT_EQ(Buyout(listed.id, kSeller), UITextKeys::UI_ERROR_NOT_ALLOWED);
    EXPECT_EQ(Buyout(listed.id, kBuyer), UITextKeys::NONE);
    EXPECT_EQ(Buyer().Gold(), 1000 - 300);
    // The service settles the rest: the outbid bidder's refund, the buyer's pebbles and the seller's pay.
    ASSERT_EQ(service.settlements.size(), 3u);
    // The bidder gets back the full 120 that the bid took. This is recorded at the service and
    // leaves the gold of the character here unchanged.
    EXPECT_EQ(service.settlements[0].kind, "refund");
    EXPECT_EQ(service.settlements[0].gold, 120);
    EXPECT_EQ(service.settlements[1].userId, "buyer");
    // The seller's pay is the full buy-out price. The listing fee is neither returned nor taken
    // off again.
    EXPECT_EQ(service.settlements[2].gold, 300);
    // The activity lines carry the gold from before each move.
    ASSERT_EQ(database.logs.size(), 2u);
    // Two lines for three successful calls: the listing and the buy-out are logged, the bid is
    // not, and neither are the refusals.
    EXPECT_EQ(database.logs[0].action, "CREATE_AUCTION_HOUSE");
    EXPECT_EQ(database.logs[0].gold, 1000);
    EXPECT_EQ(database.logs[0].amount, 5);
    // The logged price is the buy-out price of 300, not the start price of 50.
    EXPECT_EQ(database.logs[0].arg1, "Price: 300");
    EXPECT_EQ(database.logs[1].action, "BUY_AUCTION_HOUSE");
    EXPECT_EQ(database.logs[1].gold, 1000);
    EXPECT_EQ(database.logs[1].arg1, "Seller Name: Sella");
    EXPECT_EQ(database.logs[1].arg2, "Price: 300");
    // An ended auction takes nothing more.
    EXPECT_EQ(Buyout(listed.id, kBidder), UITextKeys::UI_ERROR_INTERNAL_SERVER_ERROR);
    // Still 880: the failed buy-out took nothing.
    EXPECT_EQ(Bidder().Gold(), 1000 - 120);
}

TEST_F(AuctionHouseTest, AStalledThenFailedCallReturnsWhatItSetAsideOnce) {
    // Requests under this path stay unanswered until Release, which leaves the listing half done
    // for as long as the test needs.
    web.Hold("/internal/*");
    auto first = std::make_shared<Answer<ResponseAuctionMessage>>();
    auto second = std::make_shared<Answer<ResponseAuctionMessage>>();
    const CreateAuctionMessage all{.indexOfItem = 0, .amount = 10, .startPrice = 10, .durationOption = 0};
    (void)house->HandleCreateAuctionAtServer(From(kSeller), all, Into(first));
    // Waits for the request to arrive and not for an answer, since none can come while the service
    // holds it.
    StepUntil([&] { return web.CountRequests("/internal/auction") == 1; });
    // The stack and the fee are set aside while the service is silent, so a second listing finds nothing to sell.
    EXPECT_EQ(Pebbles(Seller()), 0);
    // Duration option 0 costs 100, so 900 of the 1000 remain.
    EXPECT_EQ(Seller().Gold(), 900);
    (void)house->HandleCreateAuctionAtServer(From(kSeller), all, Into(second));
    // This reply comes while the service is still held, so the refusal does not depend on it.
    StepUntil([&] { return second->code.has_value(); });
    EXPECT_EQ(second->record.message, UITextKeys::UI_ERROR_NOT_ENOUGH_ITEMS);

    ExpectedErrors refused("503");
    // The fault has to be in place before the release, so that the held call is refused and not
    // carried out.
    web.SetFault(WebFault::Refuse, "/internal/*");
    web.Release();
    StepUntil([&] { return first->code.has_value(); });
    EXPECT_EQ(first->record.message, UITextKeys::UI_ERROR_INTERNAL_SERVER_ERROR);
    EXPECT_EQ(Pebbles(Seller()), 10);
    // The count above would also hold for split stacks; this shows that the first one is whole
    // again, with 10 pebbles.
    EXPECT_EQ(Seller().NonEquipItems()[0].amount, 10);
    EXPECT_EQ(Seller().Gold(), 1000);

    // The same for a bid's gold.
    web.SetFault(WebFault::None);
    ASSERT_EQ(Create({.indexOfItem = 0, .amount = 4, .startPrice = 10, .durationOption = 0}), UITextKeys::NONE);
    web.SetFault(WebFault::Drop, "/internal/bid");
    EXPECT_EQ(Bid(service.auctions[0].id, 900, kBidder), UITextKeys::UI_ERROR_INTERNAL_SERVER_ERROR);
    // The 900 set aside for the bid are back after the connection was dropped, and the auction has
    // no buyer.
    EXPECT_EQ(Bidder().Gold(), 1000);
    EXPECT_TRUE(service.auctions[0].buyerId.empty());
}

TEST_F(AuctionHouseTest, RefusesWhatTheSellerCannotListOrTheServiceCannotRead) {
    // The options used here are 0 and 1, so 2 and -1 fall just outside at either end. Likewise 11
    // pebbles is one more than the seller owns, and index 3 is past the single item.
    const std::pair<CreateAuctionMessage, UITextKeys> refusals[] = {
        {{.indexOfItem = 0, .amount = 5, .durationOption = 2}, UITextKeys::UI_ERROR_BAD_REQUEST},
        {{.indexOfItem = 0, .amount = 5, .durationOption = -1}, UITextKeys::UI_ERROR_BAD_REQUEST},
        {{.indexOfItem = 0, .amount = 5, .startPrice = -5}, UITextKeys::UI_ERROR_BAD_REQUEST},
        {{.indexOfItem = 3, .amount = 5}, UITextKeys::UI_ERROR_INVALID_ITEM_INDEX},
        {{.indexOfItem = 0, .amount = 11}, UITextKeys::UI_ERROR_NOT_ENOUGH_ITEMS},
    };
    for (const auto& [request, key] : refusals) {
        EXPECT_EQ(Create(request), key) << request.indexOfItem << " " << request.amount;
    }
    // Option 1 costs 400, so 399 is one gold short.
    Seller().SetGold(399);
    EXPECT_EQ(Create({.indexOfItem = 0, .amount = 5, .durationOption = 1}), UITextKeys::UI_ERROR_NOT_ENOUGH_GOLD);
    // 9003 + 7 is a connection without a trader.
    EXPECT_EQ(Create({.indexOfItem = 0, .amount = 5, .durationOption = 0}, kBuyer + 7),
              UITextKeys::UI_ERROR_NOT_LOGGED_IN);
    // Checked once for all refusals above: none of them may have moved an item, gold or a listing.
    EXPECT_EQ(Pebbles(Seller()), 10);
    EXPECT_EQ(Seller().Gold(), 399);
    EXPECT_TRUE(service.auctions.empty());

    // A garbled answer under a good status is no answer.
    service.auctions.push_back({.id = 7, .buyoutPrice = 100, .sellerId = "seller"});
    {
        // The inner block limits the expected error to this one buy-out.
        ExpectedErrors garbled("deserialize");
        // Garbles the answer about auction 7 itself, so the buy-out stops before any gold is
        // taken.
        web.SetFault(WebFault::Garble, "/7");
        EXPECT_EQ(Buyout(7, kBuyer), UITextKeys::UI_ERROR_CONTENT_NOT_AVAILABLE);
    }
    web.SetFault(WebFault::None);
    // The auction's bid price is 0 and an equal bid does not beat it, so 0 is refused although the
    // buyer has gold.
    EXPECT_EQ(Bid(7, 0, kBuyer), UITextKeys::UI_ERROR_NOT_ENOUGH_GOLD);
    // Lowered so that -5 would beat the current bid. What refuses it is then the negative price
    // and not the comparison.
    service.auctions[0].bidPrice = -10;
    EXPECT_EQ(Bid(7, -5, kBuyer), UITextKeys::UI_ERROR_BAD_REQUEST);
    EXPECT_EQ(Buyer().Gold(), 1000);

    // An amount of nothing gets no answer at all.
    auto silent = std::make_shared<Answer<ResponseAuctionMessage>>();
    (void)house->HandleCreateAuctionAtServer(From(kSeller), {.amount = 0}, Into(silent));
    // A helper that waits for the reply would not fit here, so a second of game time passes and
    // the code must still be empty.
    PassTime(1.0f);
    EXPECT_FALSE(silent->code.has_value());
}

TEST_F(AuctionHouseTest, AnItemThatMayNotBeDealtOrAuctionedIsNeitherListedNorBoughtOut) {
    BaseItem* pebble = GameInstance::Items.ValueOr(IdOf("Pebble"));
    ASSERT_NE(pebble, nullptr);
    const CharacterItem listed = CharacterItem::Create(*pebble, 1, 2);
    // Put straight into the service, because the auction house would not list the item once a flag
    // is set.
    service.auctions.push_back(
        {.id = 7, .itemData = WriteItems(std::span(&listed, 1)), .buyoutPrice = 100, .sellerId = "bidder"});
    // Goes through the two flags by pointer to member, one at a time, so either alone must be
    // enough to refuse both the listing and the buy-out.
    for (bool BaseItem::* restriction : {&BaseItem::restrictDealing, &BaseItem::restrictSellingOnAuction}) {
        pebble->*restriction = true;
        EXPECT_EQ(Create({.indexOfItem = 0, .amount = 5, .durationOption = 0}), UITextKeys::UI_FAIL);
        EXPECT_EQ(Buyout(7, kBuyer), UITextKeys::UI_ERROR_NOT_ALLOWED);
        // The item is shared game data, so the flag must be cleared before the next round and for
        // later tests.
        pebble->*restriction = false;
    }
    // An item that the game does not know has no flags to read, so it is not listed either.
    CharacterItem unknown = listed;
    // Moves the id away from the one known for pebbles, to a number that the game has no item for.
    unknown.dataId = IdOf("Pebble") + 100000;
    // Lands behind the pebbles, hence index 1 in the next call.
    Seller().NonEquipItems().Add(unknown);
    EXPECT_EQ(Create({.indexOfItem = 1, .amount = 1, .durationOption = 0}), UITextKeys::UI_FAIL);

    EXPECT_EQ(Pebbles(Seller()), 10);
    EXPECT_EQ(Seller().Gold(), 1000);
    EXPECT_EQ(Buyer().Gold(), 1000);
    // The one auction is the one placed by hand above.
    EXPECT_EQ(service.auctions.size(), 1u);
    EXPECT_TRUE(service.auctions[0].buyerId.empty());
}

TEST_F(AuctionHouseTest, TheClientGetsItsAddressAndTokenThroughTheServer) {
    // Emptied first, so that an address and a token found afterwards must have come from the
    // reply.
    house->AuctionRestClientForClient = {};
    const Engine::Response<ResponseClientConfigMessage> answer = Finish(house->GetAuctionClientConfig());
    ASSERT_EQ(answer.code, AckResponseCode::Success);
    EXPECT_EQ(house->AuctionRestClientForClient.apiUrl, web.Url());
    EXPECT_FALSE(house->AuctionRestClientForClient.secretKey.empty());
    // The token opens the public reads; no token does not.
    EXPECT_FALSE(Finish(house->AuctionRestClientForClient.GetAuctionList(20, 1)).IsError());
    EXPECT_TRUE(Finish(AuctionRestClient{.apiUrl = web.Url()}.GetAuctionList(20, 1)).IsError());
    EXPECT_FALSE(Finish(AuctionRestClient{.apiUrl = web.Url()}.GetDurationOptions()).IsError());
    // Looks at the latest request, so it must directly follow the call for the duration options.
    // Those are readable without a token.
    EXPECT_FALSE(web.Requests().back().Header("Authorization").has_value());

    // A refusal is shown to the player and leaves the address and token as they were.
    const AuctionRestClient before = house->AuctionRestClientForClient;
    std::vector<UITextKeys> shown;
    ClientGenericActions::onClientReceiveGameMessage.Add(house, [&](UITextKeys key) { shown.push_back(key); });
    web.SetFault(WebFault::Refuse, "/internal/access-token");
    ExpectedErrors logged("Error occuring when retrieving client connection data from server");
    const Engine::Response<ResponseClientConfigMessage> refused = Finish(house->GetAuctionClientConfig());
    EXPECT_EQ(refused.code, AckResponseCode::Error);
    // The error reply carries no address, and the client keeps the old one instead of taking over
    // the empty text.
    EXPECT_TRUE(refused.record.serviceUrl.empty());
    EXPECT_EQ(shown, std::vector{UITextKeys::UI_ERROR_INTERNAL_SERVER_ERROR});
    EXPECT_EQ(house->AuctionRestClientForClient.apiUrl, before.apiUrl);
    EXPECT_EQ(house->AuctionRestClientForClient.secretKey, before.secretKey);
    EXPECT_EQ(logged.Messages().size(), 1u);
}

TEST(AuctionHouseSettings, TheFileAndThenTheEnvironmentOverrideTheDefaults) {
    TemporaryFolder folder;
    // Where nothing names a service, no file is made.
    AuctionHouse unnamed;
    unnamed.configFile = Engine::Files::Join(folder.Path(), "Config/auctionHouseConfig.json");
    unnamed.ReadAuctionHouseConfig();
    EXPECT_FALSE(Engine::Files::FolderExists(Engine::Files::Folder(unnamed.configFile)));

    AuctionHouse house;
    house.configFile = unnamed.configFile;
    // Set before the read and removed right after it, since the environment belongs to the whole
    // process and would reach the other tests.
    setenv("auctionHouseSecretKey", "from-the-environment", 1);
    house.ReadAuctionHouseConfig();
    unsetenv("auctionHouseSecretKey");
    EXPECT_EQ(house.auctionHouseSecretKey, "from-the-environment");
    // The new file holds the values from before the environment, and only its owner may read the key in it.
    const Engine::Json written = *Engine::Json::Parse(*Engine::Files::Read(house.configFile));
    EXPECT_EQ(written["auctionHouseSecretKey"].String(), "vandix");
    EXPECT_EQ(written["auctionHouseServiceUrl"].String(), "http://127.0.0.1:9800");
    // Compares the complete permissions, so any right for the group or others fails the test as
    // well.
    EXPECT_EQ(std::filesystem::status(house.configFile).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    AuctionHouse next;
    next.configFile = house.configFile;
    // One value is given, one is null and the rest are absent. Null counts like absent: the
    // default stays.
    ASSERT_TRUE(Engine::Files::Write(next.configFile, R"({"auctionHouseServiceUrl": "http://10.0.0.5:9800",
        "auctionHouseSecretKey": null})"));
    next.ReadAuctionHouseConfig();
    EXPECT_EQ(next.auctionHouseServiceUrl, "http://10.0.0.5:9800");
    // The address for clients is a setting of its own and does not follow the server's address.
    EXPECT_EQ(next.auctionHouseServiceUrlForClient, "http://127.0.0.1:9800");
    EXPECT_EQ(next.auctionHouseSecretKey, "vandix");

    // A broken file is left alone and changes nothing.
    AuctionHouse broken;
    broken.configFile = house.configFile;
    ASSERT_TRUE(Engine::Files::Write(broken.configFile, "{ not json"));
    {
        ExpectedErrors refused;
        broken.ReadAuctionHouseConfig();
    }
    EXPECT_EQ(broken.auctionHouseServiceUrl, "http://127.0.0.1:9800");
    // The file keeps its text, so a typing mistake in it does not cost its owner the other
    // settings.
    EXPECT_EQ(*Engine::Files::Read(broken.configFile), "{ not json");
}

// An author gives the request ids as one record, by the names that the ids have there.
TEST(AuctionHouseSettings, TheRequestIdsAreAuthoredAsOneRecord) {
    AuctionHouse& house = Engine::Node::Create("Manager").AddComponent<AuctionHouse>();
    const Engine::Result<Engine::Json> authored = Engine::Json::Parse(
        R"({"auctionHouseMessageTypes": {"bidRequestType": 1401, "cancelAuctionRequestType": 1404}})");
    ASSERT_TRUE(Engine::Content::Apply(house, *authored));
    EXPECT_EQ(house.auctionHouseMessageTypes.bidRequestType, 1401);
    EXPECT_EQ(house.auctionHouseMessageTypes.cancelAuctionRequestType, 1404);
    // Not named in the text, so it keeps its default: applying a partial record leaves the other
    // ids alone.
    EXPECT_EQ(house.auctionHouseMessageTypes.createAuctionRequestType, 1300);
}

TEST(AuctionMessages, TravelAsPackedNumbersAndCountedTexts) {
    ByteWriter request;
    CreateAuctionMessage{.indexOfItem = 2, .amount = 5, .startPrice = -1, .buyoutPrice = 300, .durationOption = 1}
        .Serialize(request);
    // Zigzag and packing give 2 as 04, 5 as 0A, -1 as 01 and 1 as 02. 300 becomes 600, which is
    // 240 + 256 + 104 and so F2 68.
    const std::vector<std::uint8_t> create{0x04, 0x0A, 0x01, 0xF2, 0x68, 0x02};
    EXPECT_EQ(std::vector<std::uint8_t>(request.Data().begin(), request.Data().end()), create);

    // An error key still carries both texts, empty.
    ByteWriter answer;
    ResponseClientConfigMessage{.message = UITextKeys::UI_ERROR_INTERNAL_SERVER_ERROR}.Serialize(answer);
    // 21 is the number of the error key, and each empty text is a two-byte zero.
    const std::vector<std::uint8_t> config{21, 0x00, 0x00, 0x00, 0x00};
    EXPECT_EQ(std::vector<std::uint8_t>(answer.Data().begin(), answer.Data().end()), config);
}

TEST(AuctionRestClient, JoinsPathsAndEncodesEachValue) {
    // The base ends in a slash and the paths start with one. The joined address must have just one
    // between them.
    const AuctionRestClient client{.apiUrl = "http://127.0.0.1:9800/"};
    EXPECT_EQ(client.Address("/internal/bid"), "http://127.0.0.1:9800/internal/bid");
    EXPECT_EQ(client.Address("/42"), "http://127.0.0.1:9800/42");
    EXPECT_EQ(client.Address("/seller-name", {{"limit", "20"}, {"page", "1"}, {"sellerName", "A & B"}}),
              "http://127.0.0.1:9800/seller-name?limit=20&page=1&sellerName=A%20%26%20B");
    // A value that is not set drops its name too, and the question mark goes to the next pair.
    EXPECT_EQ(client.Address("/x", {{"a", std::nullopt}, {"b", "1"}}), "http://127.0.0.1:9800/x?b=1");
}

TEST_F(AuctionHouseTest, AnUntrustedCertificateIsANetworkErrorAndMovesNothing) {
    WebStandIn secure(WebStandIn::Security::UntrustedTls);
    AuctionStandIn untrusted(secure);
    house->AuctionRestClientForServer.apiUrl = secure.Url();
    ExpectedErrors refused;
    const RestResult<DurationOptionsResponse> answer =
        Finish(AuctionRestClient{.apiUrl = secure.Url()}.GetDurationOptions());
    EXPECT_TRUE(answer.isNetworkError);
    // The listing ends as unavailable content, and the pebbles are still there.
    EXPECT_EQ(Create({.indexOfItem = 0, .amount = 5, .durationOption = 0}), UITextKeys::UI_ERROR_CONTENT_NOT_AVAILABLE);
    EXPECT_EQ(Pebbles(Seller()), 10);
    EXPECT_EQ(secure.CountRequests("/duration-options"), 0);
}

TEST(AuctionStalls, EachUserHasOneStallThatShowsItsNameAndCanBeClosed) {
    // The template has to exist before the game starts, because the settings given to the start
    // refer to it.
    Engine::Content::AddFile("templates/stall.json",
                             R"({"name": "Stall", "components": {"NetworkIdentity": {}, "PrivateShop": {}}})");
    StartProvingGround(R"({"privateShop": "templates/stall"})");
    PlayAlone();
    AuctionHouse& house = AuctionHouse::Of(Network());
    // Searches the spawned objects anew on each call, since closing or replacing a stall removes
    // its object and would leave an older list pointing at nothing.
    const auto stalls = [] {
        std::vector<const PrivateShop*> found;
        for (const Engine::NetworkIdentity* object : Network().Objects().Spawned()) {
            if (const auto* stall = object->FindComponent<PrivateShop>()) {
                found.push_back(stall);
            }
        }
        return found;
    };

    house.CreatePrivateShop({1, 0, 2}, "Sella's wares", "seller");
    house.CreatePrivateShop({3, 0, 2}, "Bidda's wares", "bidder");
    // One frame runs before the objects are looked at, here and after each later change.
    StepFrames(1);
    ASSERT_EQ(stalls().size(), 2u);
    EXPECT_EQ(stalls()[0]->GetSellerName(), "Sella's wares");
    EXPECT_EQ(house.auctionHousePlayerId.size(), 2u);

    // A second stall of one user takes the place of the first.
    house.CreatePrivateShop({5, 0, 2}, "Sella's new wares", "seller");
    StepFrames(1);
    ASSERT_EQ(stalls().size(), 2u);
    // With Sella's first stall gone, Bidda's moves to index 0 and the new one follows at index 1.
    EXPECT_EQ(stalls()[1]->GetSellerName(), "Sella's new wares");

    house.RpcClosePrivateShop("seller");
    // A user without a stall is no error, and Bidda's stall stays open.
    house.RpcClosePrivateShop("nobody");
    StepFrames(1);
    ASSERT_EQ(stalls().size(), 1u);
    EXPECT_EQ(stalls()[0]->GetSellerName(), "Bidda's wares");
    // The user's entry must go together with the stall, or it would refer to an object that no
    // longer exists.
    EXPECT_FALSE(house.auctionHousePlayerId.contains("seller"));
}

} // namespace
} // namespace Fenwyr::Testing
