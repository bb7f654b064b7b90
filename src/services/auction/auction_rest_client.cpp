#include "services/auction/auction_rest_client.hpp"

#include "engine/http/url.hpp"

namespace Fenwyr::Auction {

using Engine::HttpHeader;
using Engine::HttpResult;
using Engine::Json;
using Engine::Task;

namespace {

template <typename Record>
RestResult<Record> Outcome(const HttpResult& http) {
    return {.status = http.status,
            .isHttpError = http.isHttpError,
            .isNetworkError = http.isNetworkError,
            .body = http.body,
            .error = http.error};
}

template <typename Record, typename Read>
RestResult<Record> ReadAnswer(const HttpResult& http, Read read) {
    RestResult<Record> result = Outcome<Record>(http);
    if (!http.IsError()) {
        result.record = read(http.ParseBody());
    }
    return result;
}

RestResult<NoContent> ReadNoContent(const HttpResult& http) {
    RestResult<NoContent> result = Outcome<NoContent>(http);
    if (!http.IsError()) {
        result.record = NoContent{};
    }
    return result;
}

} // namespace

std::string
AuctionRestClient::Address(std::string_view path,
                           const std::vector<std::pair<std::string, std::optional<std::string>>>& query) const {
    std::string url = Engine::Url::Join(apiUrl, path);
    Engine::Url::Query present;
    for (const auto& [key, value] : query) {
        if (value) {
            present.emplace_back(key, *value);
        }
    }
    return Engine::Url::WithQuery(std::move(url), present);
}

Task<RestResult<AuctionListResponse>>
AuctionRestClient::GetList(std::string path, int limit, int page,
                           std::optional<std::pair<std::string, std::string>> extra) const {
    std::vector<std::pair<std::string, std::optional<std::string>>> query{{"limit", std::to_string(limit)},
                                                                          {"page", std::to_string(page)}};
    if (extra) {
        query.emplace_back(extra->first, extra->second);
    }
    const HttpResult http = co_await Engine::Http::Get(Address(path, query), HttpHeader::Bearer(secretKey));
    co_return ReadAnswer<AuctionListResponse>(http, &AuctionListResponse::FromJson);
}

Task<RestResult<AuctionListResponse>> AuctionRestClient::GetAuctionList(int limit, int page) const {
    return GetList("/", limit, page, std::nullopt);
}

Task<RestResult<AuctionListResponse>> AuctionRestClient::GetAuctionListBySellerName(std::string sellerName, int limit,
                                                                                    int page) const {
    return GetList("/seller-name", limit, page, std::pair{std::string("sellerName"), std::move(sellerName)});
}

Task<RestResult<AuctionListResponse>> AuctionRestClient::GetAuctionListByItemName(std::string itemName, int limit,
                                                                                  int page) const {
    return GetList("/item-name", limit, page, std::pair{std::string("itemName"), std::move(itemName)});
}

Task<RestResult<AuctionListResponse>> AuctionRestClient::GetAuctionListByItemList(std::string itemNames, int limit,
                                                                                  int page) const {
    return GetList("/item-by-names", limit, page, std::pair{std::string("itemNames"), std::move(itemNames)});
}

Task<RestResult<AuctionListResponse>> AuctionRestClient::OrderListByPriceASC(int limit, int page) const {
    return GetList("/order-price-asc", limit, page, std::nullopt);
}

Task<RestResult<AuctionListResponse>> AuctionRestClient::OrderListByPriceDESC(int limit, int page) const {
    return GetList("/order-price-desc", limit, page, std::nullopt);
}

Task<RestResult<AuctionListResponse>> AuctionRestClient::GetSellHistoryList(int limit, int page) const {
    return GetList("/sell-history", limit, page, std::nullopt);
}

Task<RestResult<AuctionListResponse>> AuctionRestClient::GetBuyHistoryList(int limit, int page) const {
    return GetList("/buy-history", limit, page, std::nullopt);
}

Task<RestResult<AuctionListResponse>> AuctionRestClient::RemoveSellHistoryList() const {
    const HttpResult http = co_await Engine::Http::Get(Address("/remove-sell-history"), HttpHeader::Bearer(secretKey));
    co_return ReadAnswer<AuctionListResponse>(http, &AuctionListResponse::FromJson);
}

Task<RestResult<AuctionListResponse>> AuctionRestClient::RemoveBuyHistoryList() const {
    const HttpResult http = co_await Engine::Http::Get(Address("/remove-buy-history"), HttpHeader::Bearer(secretKey));
    co_return ReadAnswer<AuctionListResponse>(http, &AuctionListResponse::FromJson);
}

Task<RestResult<int>> AuctionRestClient::GetAuctionCount() const {
    const HttpResult http = co_await Engine::Http::Get(Address("/auction-count"), HttpHeader::Bearer(secretKey));
    co_return ReadAnswer<int>(http, [](const Json& json) { return json.AsInt(); });
}

Task<RestResult<int>> AuctionRestClient::GetAuctionCountByUserId(std::string userId) const {
    const HttpResult http = co_await Engine::Http::Get(Address("/auction-count-by-user-id", {{"userId", userId}}),
                                                       HttpHeader::Bearer(secretKey));
    co_return ReadAnswer<int>(http, [](const Json& json) { return json.AsInt(); });
}

Task<RestResult<AuctionData>> AuctionRestClient::GetAuction(int id) const {
    const HttpResult http =
        co_await Engine::Http::Get(Address("/" + std::to_string(id)), HttpHeader::Bearer(secretKey));
    co_return ReadAnswer<AuctionData>(http, &AuctionData::FromJson);
}

Task<RestResult<DurationOptionsResponse>> AuctionRestClient::GetDurationOptions() const {
    const HttpResult http = co_await Engine::Http::Get(Address("/duration-options"));
    co_return ReadAnswer<DurationOptionsResponse>(http, &DurationOptionsResponse::FromJson);
}

Task<RestResult<std::string>> AuctionRestClient::GetAccessToken(std::string userId) const {
    const HttpResult http = co_await Engine::Http::Get(Address("/internal/access-token", {{"userId", userId}}),
                                                       HttpHeader::Bearer(secretKey));
    co_return ReadAnswer<std::string>(http, [](const Json& json) -> std::optional<std::string> {
        const Json& token = json["accessToken"];
        return token.IsString() && !token.String().empty() ? std::optional(token.String()) : std::nullopt;
    });
}

Task<RestResult<NoContent>> AuctionRestClient::CreateAuction(std::string itemData, std::string metaName, int metaLevel,
                                                             int startPrice, int buyoutPrice, std::string sellerId,
                                                             std::string sellerName, int durationOption) const {
    const Json body = Json::Object({{"itemData", itemData},
                                    {"metaName", metaName},
                                    {"metaLevel", metaLevel},
                                    {"startPrice", startPrice},
                                    {"buyoutPrice", buyoutPrice},
                                    {"sellerId", sellerId},
                                    {"sellerName", sellerName},
                                    {"durationOption", durationOption}});
    const HttpResult http =
        co_await Engine::Http::Post(Address("/internal/auction"), body, HttpHeader::Bearer(secretKey));
    co_return ReadNoContent(http);
}

Task<RestResult<NoContent>> AuctionRestClient::Bid(std::string userId, std::string characterName, int id,
                                                   int price) const {
    const Json body =
        Json::Object({{"userId", userId}, {"characterName", characterName}, {"id", id}, {"price", price}});
    const HttpResult http = co_await Engine::Http::Post(Address("/internal/bid"), body, HttpHeader::Bearer(secretKey));
    co_return ReadNoContent(http);
}

Task<RestResult<NoContent>> AuctionRestClient::Buyout(std::string userId, std::string characterName, int id) const {
    const Json body = Json::Object({{"userId", userId}, {"characterName", characterName}, {"id", id}});
    const HttpResult http =
        co_await Engine::Http::Post(Address("/internal/buyout"), body, HttpHeader::Bearer(secretKey));
    co_return ReadNoContent(http);
}

Task<RestResult<NoContent>> AuctionRestClient::CancelAuction(std::string userId, int id) const {
    const Json body = Json::Object({{"userId", userId}, {"id", id}});
    const HttpResult http =
        co_await Engine::Http::Post(Address("/internal/cancel-auction"), body, HttpHeader::Bearer(secretKey));
    co_return ReadNoContent(http);
}

} // namespace Fenwyr::Auction
