#pragma once

#include "core/text/ui_text_keys.hpp"
#include "engine/base/text/json.hpp"
#include "net/protocol/message_forms.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Fenwyr::Engine {
class Fields;
} // namespace Fenwyr::Engine

namespace Fenwyr::Auction {

// The auction service's records. Each reads from the JSON object of its answer and gives nothing when the answer is no
// such object, so that a garbled body under a good status is no answer at all.

struct AuctionData {
    int id = 0;
    /// Below 1: no buy-out price.
    int buyoutPrice = 0;
    /// A new bid must exceed it.
    int bidPrice = 0;
    std::string sellerId;
    std::string sellerName;
    /// Milliseconds until the end.
    std::int64_t timeLeft = 0;
    bool isEnd = false;
    bool isBuyout = false;
    /// The highest bidder's user id; empty or blank while nobody has bid.
    std::string buyerId;
    std::string buyerName;
    /// The items text of a mail; the auctioned item is its first entry.
    std::string itemData;

    static std::optional<AuctionData> FromJson(const Engine::Json& json);
    bool HasBidder() const;
};

struct AuctionListResponse {
    std::vector<AuctionData> list;
    int limit = 20;
    int page = 1;
    int totalPage = 1;

    static std::optional<AuctionListResponse> FromJson(const Engine::Json& json);
};

struct DurationOption {
    int hours = 0;
    /// The gold fee of an auction of this length.
    int price = 0;
};

struct DurationOptionsResponse {
    std::vector<DurationOption> durationOptions;

    static std::optional<DurationOptionsResponse> FromJson(const Engine::Json& json);
};

/// "./Config/auctionHouseConfig.json". A member that is missing or null leaves its setting alone.
struct AuctionHouseConfig {
    std::optional<std::string> auctionHouseServiceUrl;
    std::optional<std::string> auctionHouseServiceUrlForClient;
    std::optional<std::string> auctionHouseSecretKey;

    static AuctionHouseConfig FromJson(const Engine::Json& json);
    Engine::Json ToJson() const;
};

// The game requests.

struct CreateAuctionMessage {
    /// In the seller's non-equipment items.
    int indexOfItem = 0;
    int amount = 0;
    int startPrice = 0;
    int buyoutPrice = 0;
    /// In the service's duration options.
    int durationOption = 0;
    FENWYR_WIRE_FORM(indexOfItem, amount, startPrice, buyoutPrice, durationOption);
};

struct BidMessage {
    int auctionId = 0;
    int price = 0;
    FENWYR_WIRE_FORM(auctionId, price);
};

struct BuyoutMessage {
    int auctionId = 0;
    FENWYR_WIRE_FORM(auctionId);
};

struct CancelAuctionMessage {
    int auctionId = 0;
    FENWYR_WIRE_FORM(auctionId);
};

/// The answer of create, bid, buy out and cancel.
struct ResponseAuctionMessage {
    UITextKeys message = UITextKeys::NONE;
    FENWYR_WIRE_FORM(message);
};
using ResponseCreateAuctionMessage = ResponseAuctionMessage;
using ResponseBidMessage = ResponseAuctionMessage;
using ResponseBuyoutMessage = ResponseAuctionMessage;
using ResponseCancelAuctionMessage = ResponseAuctionMessage;

/// Always all three fields, also after an error key.
struct ResponseClientConfigMessage {
    UITextKeys message = UITextKeys::NONE;
    std::string serviceUrl;
    std::string accessToken;
    FENWYR_WIRE_FORM(message, serviceUrl, accessToken);
};

/// The ids of the five requests, in the game's request space.
struct AuctionHouseMessageTypes {
    std::uint16_t createAuctionRequestType = 1300;
    std::uint16_t bidRequestType = 1301;
    std::uint16_t buyoutRequestType = 1302;
    std::uint16_t cancelAuctionRequestType = 1304;
    std::uint16_t getClientConfigRequestType = 1303;

    void Describe(Engine::Fields& fields);
};

} // namespace Fenwyr::Auction
