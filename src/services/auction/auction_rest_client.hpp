#pragma once

#include "engine/base/tasks/task.hpp"
#include "engine/http/http.hpp"
#include "services/auction/auction_records.hpp"

#include <optional>
#include <string>

namespace Fenwyr::Auction {

/// How a call to the auction service ended. A call that failed is never thrown.
template <typename Record>
struct RestResult {
    int status = 0;
    bool isHttpError = false;
    bool isNetworkError = false;
    std::string body;
    std::string error;
    /// Present when a good answer's body reads as the record. A good status without it counts as no answer.
    std::optional<Record> record;

    bool IsError() const { return isHttpError || isNetworkError || !record; }
};

/// Only success or failure counts.
struct NoContent {};

/// The auction web service. The game server's instance carries its secret key; a client's carries its access token.
/// Every call but the duration options sends the key as a bearer header.
class AuctionRestClient {
public:
    std::string apiUrl;
    std::string secretKey;

    /// The base address joined with the path, and the query with each value encoded; a missing value is left out.
    std::string Address(std::string_view path,
                        const std::vector<std::pair<std::string, std::optional<std::string>>>& query = {}) const;

    Engine::Task<RestResult<AuctionListResponse>> GetAuctionList(int limit, int page) const;
    Engine::Task<RestResult<AuctionListResponse>> GetAuctionListBySellerName(std::string sellerName, int limit,
                                                                             int page) const;
    Engine::Task<RestResult<AuctionListResponse>> GetAuctionListByItemName(std::string itemName, int limit,
                                                                           int page) const;
    Engine::Task<RestResult<AuctionListResponse>> GetAuctionListByItemList(std::string itemNames, int limit,
                                                                           int page) const;
    Engine::Task<RestResult<AuctionListResponse>> OrderListByPriceASC(int limit, int page) const;
    Engine::Task<RestResult<AuctionListResponse>> OrderListByPriceDESC(int limit, int page) const;
    Engine::Task<RestResult<AuctionListResponse>> GetSellHistoryList(int limit, int page) const;
    Engine::Task<RestResult<AuctionListResponse>> GetBuyHistoryList(int limit, int page) const;
    Engine::Task<RestResult<AuctionListResponse>> RemoveSellHistoryList() const;
    Engine::Task<RestResult<AuctionListResponse>> RemoveBuyHistoryList() const;
    Engine::Task<RestResult<int>> GetAuctionCount() const;
    Engine::Task<RestResult<int>> GetAuctionCountByUserId(std::string userId) const;
    Engine::Task<RestResult<AuctionData>> GetAuction(int id) const;
    Engine::Task<RestResult<DurationOptionsResponse>> GetDurationOptions() const;
    /// The record is the token, present only when the answer holds a non-empty "accessToken".
    Engine::Task<RestResult<std::string>> GetAccessToken(std::string userId) const;

    Engine::Task<RestResult<NoContent>> CreateAuction(std::string itemData, std::string metaName, int metaLevel,
                                                      int startPrice, int buyoutPrice, std::string sellerId,
                                                      std::string sellerName, int durationOption) const;
    Engine::Task<RestResult<NoContent>> Bid(std::string userId, std::string characterName, int id, int price) const;
    Engine::Task<RestResult<NoContent>> Buyout(std::string userId, std::string characterName, int id) const;
    Engine::Task<RestResult<NoContent>> CancelAuction(std::string userId, int id) const;

private:
    Engine::Task<RestResult<AuctionListResponse>>
    GetList(std::string path, int limit, int page, std::optional<std::pair<std::string, std::string>> extra) const;
};

} // namespace Fenwyr::Auction
