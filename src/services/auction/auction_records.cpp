/*
 * Turns JSON into auction records and service settings, and writes the settings back to JSON. A
 * record is refused only when its JSON is not an object; inside an object, a number or flag that
 * cannot be read takes a default, so a reader of the record cannot tell a missing price from a
 * price of 0. Lists of auctions go through the same reader as a single auction. The settings work
 * differently and keep "not given" apart from any value.
 */
#include "services/auction/auction_records.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/base/text/text.hpp"

namespace Fenwyr::Auction {

using Engine::Json;

namespace {

int IntOf(const Json& json, std::string_view key, int fallback = 0) {
    // The fallback stands in only when no integer can be read, so a 0 that was sent stays 0 even
    // where the fallback is 20.
    return json[key].AsInt().value_or(fallback);
}

std::string TextOf(const Json& json, std::string_view key) {
    return json[key].String();
}

bool FlagOf(const Json& json, std::string_view key) {
    return json[key].AsBool().value_or(false);
}

} // namespace

std::optional<AuctionData> AuctionData::FromJson(const Json& json) {
    if (!json.IsObject()) {
        return std::nullopt;
    }
    AuctionData data;
    data.id = IntOf(json, "id");
    data.buyoutPrice = IntOf(json, "buyoutPrice");
    data.bidPrice = IntOf(json, "bidPrice");
    data.sellerId = TextOf(json, "sellerId");
    data.sellerName = TextOf(json, "sellerName");
    data.timeLeft = json["timeLeft"].AsInt64().value_or(0);
    data.isEnd = FlagOf(json, "isEnd");
    data.isBuyout = FlagOf(json, "isBuyout");
    data.buyerId = TextOf(json, "buyerId");
    data.buyerName = TextOf(json, "buyerName");
    data.itemData = TextOf(json, "itemData");
    return data;
}

bool AuctionData::HasBidder() const {
    // A buyer id of blanks alone counts as no bidder.
    return !Engine::Text::Trim(buyerId).empty();
}

std::optional<AuctionListResponse> AuctionListResponse::FromJson(const Json& json) {
    if (!json.IsObject()) {
        return std::nullopt;
    }
    AuctionListResponse response;
    // Entries that are not objects are skipped and the rest keep their order: `[{"id": 7}, 3]`
    // gives one auction, with id 7.
    for (const Json& item : json["list"].Items()) {
        if (std::optional<AuctionData> data = AuctionData::FromJson(item)) {
            response.list.push_back(std::move(*data));
        }
    }
    // Without paging numbers the answer reads as page 1 of 1. Numbers that are present are taken
    // unchecked, even 0 or negative ones.
    response.limit = IntOf(json, "limit", 20);
    response.page = IntOf(json, "page", 1);
    response.totalPage = IntOf(json, "totalPage", 1);
    return response;
}

std::optional<DurationOptionsResponse> DurationOptionsResponse::FromJson(const Json& json) {
    if (!json.IsObject()) {
        return std::nullopt;
    }
    DurationOptionsResponse response;
    for (const Json& item : json["durationOptions"].Items()) {
        response.durationOptions.push_back({.hours = IntOf(item, "hours"), .price = IntOf(item, "price")});
    }
    return response;
}

AuctionHouseConfig AuctionHouseConfig::FromJson(const Json& json) {
    // A string counts as given even when empty; a value of another kind stays unset.
    const auto read = [&](std::string_view key) -> std::optional<std::string> {
        const Json& value = json[key];
        return value.IsString() ? std::optional(value.String()) : std::nullopt;
    };
    return {.auctionHouseServiceUrl = read("auctionHouseServiceUrl"),
            .auctionHouseServiceUrlForClient = read("auctionHouseServiceUrlForClient"),
            .auctionHouseSecretKey = read("auctionHouseSecretKey")};
}

Json AuctionHouseConfig::ToJson() const {
    // An unset setting is written as an empty string, so reading it back gives a set, empty value.
    return Json::Object({{"auctionHouseServiceUrl", auctionHouseServiceUrl.value_or("")},
                         {"auctionHouseServiceUrlForClient", auctionHouseServiceUrlForClient.value_or("")},
                         {"auctionHouseSecretKey", auctionHouseSecretKey.value_or("")}});
}

void AuctionHouseMessageTypes::Describe(Engine::Fields& fields) {
    fields.Add("createAuctionRequestType", createAuctionRequestType);
    fields.Add("bidRequestType", bidRequestType);
    fields.Add("buyoutRequestType", buyoutRequestType);
    fields.Add("cancelAuctionRequestType", cancelAuctionRequestType);
    fields.Add("getClientConfigRequestType", getClientConfigRequestType);
}

} // namespace Fenwyr::Auction
