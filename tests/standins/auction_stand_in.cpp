/*
 * Answers the auction and guild-war web calls out of plain vectors, by registering a lambda for
 * each route on a WebStandIn. The lambdas hold `this` and read the vectors when a request comes,
 * so a test that edits auctions or occupations sees the change in the next answer. Auction reads
 * pass through publicRead, which wants a live user token or the server key; the internal calls
 * want the server key, and only duration-options is open to anyone. Internal calls change auctions
 * and append to settlements, while the reads filter the same vector and page it with List. A
 * reported occupation is appended, and the newest one of a map decides who holds it.
 */
#include "standins/auction_stand_in.hpp"

#include "engine/base/tasks/clock.hpp"
#include "engine/base/text/text.hpp"

#include <algorithm>

namespace Fenwyr::Testing {

using Engine::Json;

namespace {

constexpr int kBadRequest = 400;
constexpr int kUnauthorized = 401;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kConflict = 409;

// A missing parameter and one that is not a number both give the fallback, so a malformed query
// never fails a request here.
int IntParameter(const WebRequest& request, std::string_view key, int fallback) {
    const std::optional<std::string> value = request.Query(key);
    return value ? Engine::Text::ParseInt(*value).value_or(fallback) : fallback;
}

// The public view of an auction. Nothing here counts down, so timeLeft is the same figure for as
// long as the auction is open and 0 once isEnd is set. metaName, metaLevel, startPrice and
// durationOption stay internal and are not sent.
Json AuctionJson(const AuctionStandIn::Auction& auction) {
    return Json::Object({{"id", auction.id},
                         {"buyoutPrice", auction.buyoutPrice},
                         {"bidPrice", auction.bidPrice},
                         {"sellerId", auction.sellerId},
                         {"sellerName", auction.sellerName},
                         {"timeLeft", auction.isEnd ? 0 : 3'600'000},
                         {"isEnd", auction.isEnd},
                         {"isBuyout", auction.isBuyout},
                         {"buyerId", auction.buyerId},
                         {"buyerName", auction.buyerName},
                         {"itemData", auction.itemData}});
}

} // namespace

// The routes registered by Install keep `this`, so the object must stay at its address, and alive,
// for as long as web may still call them.
AuctionStandIn::AuctionStandIn(WebStandIn& web, std::string serverKey) : _web(web), _serverKey(std::move(serverKey)) {
    Install();
}

// Finds ended auctions too. The pointer leads into the auctions vector, so creating an auction or
// removing a history can invalidate it; look the id up again after such a call.
const AuctionStandIn::Auction* AuctionStandIn::Find(int id) const {
    const auto found = std::ranges::find(auctions, id, &Auction::id);
    return found == auctions.end() ? nullptr : &*found;
}

// The lookup for calls that change an auction. An ended auction gives null just as an unknown id
// does, so the callers answer both with the same conflict.
AuctionStandIn::Auction* AuctionStandIn::FindOpen(int id) {
    const auto found = std::ranges::find(auctions, id, &Auction::id);
    return found == auctions.end() || found->isEnd ? nullptr : &*found;
}

WebAnswer AuctionStandIn::Refuse(int status, std::string why) const {
    return WebAnswer::OfJson(Json::Object({{"error", std::move(why)}}), status);
}

// A request without the header holds an empty optional, which equals no string, so it is not taken
// for the server.
bool AuctionStandIn::IsServer(const WebRequest& request) const {
    return request.Header("Authorization") == "Bearer " + _serverKey;
}

// "Bearer " is seven characters long, so "Bearer token-3" is looked up as "token-3". A missing
// header, another scheme, an unknown token and an expired one all give the empty string, which
// callers read as no user. A token already counts as expired in the very millisecond of expiresAt.
std::string AuctionStandIn::UserOf(const WebRequest& request) const {
    const std::optional<std::string> header = request.Header("Authorization");
    if (!header || !header->starts_with("Bearer ")) {
        return {};
    }
    const auto found = _tokens.find(header->substr(7));
    if (found == _tokens.end() || Engine::Clock::SteadyMilliseconds() >= found->second.expiresAt) {
        return {};
    }
    return found->second.userId;
}

// Cuts one page out of an already filtered and ordered list. Pages count from 1: with 45 auctions,
// limit 20 and page 2, the loop covers indexes 20 to 39, and totalPage is (45 + 19) / 20 = 3. A
// page past the end gives an empty list rather than an error, and an empty result still reports
// one page.
WebAnswer AuctionStandIn::List(const WebRequest& request, std::vector<const Auction*> picked) const {
    // Raising both values to at least 1 keeps the division below from dividing by zero and the
    // first index from being negative.
    const int limit = std::max(1, IntParameter(request, "limit", 20));
    const int page = std::max(1, IntParameter(request, "page", 1));
    const int total = static_cast<int>(picked.size());
    Json list = Json::Array();
    for (int index = (page - 1) * limit; index < std::min(total, page * limit); ++index) {
        list.Push(AuctionJson(*picked[static_cast<std::size_t>(index)]));
    }
    return WebAnswer::OfJson(Json::Object(
        {{"list", list}, {"limit", limit}, {"page", page}, {"totalPage", std::max(1, (total + limit - 1) / limit)}}));
}

// Builds the shared wrappers first and then the routes. The wrappers are locals that are gone once
// this returns, so the lambdas that outlive it capture them by value; a capture by reference would
// dangle at the first request.
void AuctionStandIn::Install() {
    // Collects pointers into auctions afresh for each request, in the order of the vector. They
    // hold only until the vector next changes, so they must not be kept between requests.
    const auto open = [this] {
        std::vector<const Auction*> picked;
        for (const Auction& auction : auctions) {
            if (!auction.isEnd) {
                picked.push_back(&auction);
            }
        }
        return picked;
    };
    // Wraps a read so that it runs only for a known user or for the server. With the server key
    // alone, `user` reaches the read as an empty string. The read has to return a WebAnswer, since
    // both branches of the conditional share one type.
    const auto publicRead = [this](auto read) {
        return [this, read](const WebRequest& request) {
            const std::string user = UserOf(request);
            return user.empty() && !IsServer(request) ? Refuse(kUnauthorized, "invalid token") : read(request, user);
        };
    };

    _web.On("GET", "/*", publicRead([this](const WebRequest& request, const std::string&) {
                // Drops the leading slash, so "/12" asks for id 12. Text that is not a number gets
                // the same 404 as an unknown id. Ended auctions are still found here, unlike in
                // the lists of open ones.
                const std::optional<int> id = Engine::Text::ParseInt(request.path.substr(1));
                const Auction* auction = id ? Find(*id) : nullptr;
                return auction ? WebAnswer::OfJson(AuctionJson(*auction)) : Refuse(kNotFound, "no such auction");
            }));
    _web.On("GET", "/",
            publicRead([this, open](const WebRequest& request, const std::string&) { return List(request, open()); }));
    // Makes a list route from a test on one auction and the value of one query parameter. A
    // missing parameter arrives as the empty string, so each test decides what that means: the
    // seller filter then matches only an empty seller name, while the title search matches
    // everything.
    const auto filtered = [this, open, publicRead](std::string key, auto matches) {
        return publicRead([this, open, key, matches](const WebRequest& request, const std::string&) {
            const std::string wanted = request.Query(key).value_or("");
            std::vector<const Auction*> picked;
            for (const Auction* auction : open()) {
                if (matches(*auction, wanted)) {
                    picked.push_back(auction);
                }
            }
            return List(request, picked);
        });
    };
    _web.On("GET", "/seller-name", filtered("sellerName", [](const Auction& auction, const std::string& name) {
                return auction.sellerName == name;
            }));
    // A title, or the data ids of the items wanted, separated by commas.
    _web.On("GET", "/item-name", filtered("itemName", [](const Auction& auction, const std::string& name) {
                const std::vector<std::string> ids = Engine::Text::Split(name, ',');
                // The name counts as a list of data ids only if each part is a number: "12,15"
                // does, while "12,sword" is searched as one title. The empty name is ruled out
                // first because all_of also holds for an empty list.
                if (!name.empty() && std::ranges::all_of(ids, [](const std::string& id) {
                        return Engine::Text::ParseInt(id).has_value();
                    })) {
                    // The data id is the text in front of the first colon, so "12:5" gives "12".
                    // Without a colon, find returns npos and substr takes the whole text. Ids are
                    // compared as text, not as numbers.
                    const std::string dataId = auction.itemData.substr(0, auction.itemData.find(':'));
                    return std::ranges::find(ids, dataId) != ids.end();
                }
                // Matches any part of the title, ignoring case. An empty search text is found in
                // every title, so leaving out itemName lists all open auctions.
                return Engine::Text::ToLower(auction.metaName).find(Engine::Text::ToLower(name)) != std::string::npos;
            }));
    // Unlike the title search above, this wants a whole title in the same case, and one match
    // among the listed names is enough.
    _web.On("GET", "/item-by-names", filtered("itemNames", [](const Auction& auction, const std::string& names) {
                for (const std::string& name : Engine::Text::Split(names, ',')) {
                    if (auction.metaName == name) {
                        return true;
                    }
                }
                return false;
            }));
    const auto ordered = [this, open, publicRead](bool ascending) {
        return publicRead([this, open, ascending](const WebRequest& request, const std::string&) {
            std::vector<const Auction*> picked = open();
            // Sorts the pointers by current bid and leaves auctions in its own order. The stable
            // sort keeps equal bids in that order, so repeated requests for successive pages don't
            // shuffle them.
            std::ranges::stable_sort(picked, [ascending](const Auction* a, const Auction* b) {
                return ascending ? a->bidPrice < b->bidPrice : a->bidPrice > b->bidPrice;
            });
            return List(request, picked);
        });
    };
    _web.On("GET", "/order-price-asc", ordered(true));
    _web.On("GET", "/order-price-desc", ordered(false));
    // One builder for four routes: `sold` picks whether the user is compared with the seller or
    // the buyer, and `remove` deletes the matches instead of listing them. Only ended auctions
    // count. A cancelled one has no buyer, so it turns up in its seller's history.
    const auto history = [this, publicRead](bool sold, bool remove) {
        return publicRead([this, sold, remove](const WebRequest& request, const std::string& user) {
            std::vector<const Auction*> picked;
            for (const Auction& auction : auctions) {
                if (auction.isEnd && (sold ? auction.sellerId : auction.buyerId) == user) {
                    picked.push_back(&auction);
                }
            }
            if (remove) {
                // Erasing moves the remaining auctions within the vector, so the pointers in
                // picked are no longer usable and the answer is an empty page. The whole record
                // goes, which means Find and the other party's history lose it as well.
                std::erase_if(auctions, [&](const Auction& auction) {
                    return auction.isEnd && (sold ? auction.sellerId : auction.buyerId) == user;
                });
                return List(request, {});
            }
            return List(request, picked);
        });
    };
    _web.On("GET", "/sell-history", history(true, false));
    _web.On("GET", "/buy-history", history(false, false));
    _web.On("GET", "/remove-sell-history", history(true, true));
    _web.On("GET", "/remove-buy-history", history(false, true));
    _web.On("GET", "/auction-count", publicRead([open](const WebRequest&, const std::string&) {
                return WebAnswer::OfJson(static_cast<int>(open().size()));
            }));
    // The seller comes from the userId parameter, not from the token, so one user may ask for
    // another's count.
    _web.On("GET", "/auction-count-by-user-id", publicRead([open](const WebRequest& request, const std::string&) {
                const std::string user = request.Query("userId").value_or("");
                return WebAnswer::OfJson(static_cast<int>(
                    std::ranges::count_if(open(), [&](const Auction* auction) { return auction->sellerId == user; })));
            }));
    _web.On("GET", "/duration-options", [this](const WebRequest&) {
        Json options = Json::Array();
        // The position in this list is the durationOption that "/internal/auction" expects: with
        // the default durations, option 1 is 24 hours for 400.
        for (const auto& [hours, price] : durations) {
            options.Push(Json::Object({{"hours", hours}, {"price", price}}));
        }
        return WebAnswer::OfJson(Json::Object({{"durationOptions", options}}));
    });

    // The game server's calls.
    const auto internal = [this](auto call) {
        return [this, call](const WebRequest& request) {
            // A wrong or missing key is answered with 403, where the public reads answer 401. A
            // user token doesn't help here.
            if (!IsServer(request)) {
                return Refuse(kForbidden, "wrong server key");
            }
            return call(request);
        };
    };
    _web.On("GET", "/internal/access-token", internal([this](const WebRequest& request) {
                const std::string user = request.Query("userId").value_or("");
                if (user.empty()) {
                    return Refuse(kBadRequest, "no user");
                }
                const std::string token = "token-" + std::to_string(_nextToken++);
                // Clears out expired tokens whenever a new one is given, which keeps the map
                // small. It changes no answer, because UserOf checks the expiry itself. A user's
                // earlier tokens stay valid until their own time is up.
                std::erase_if(_tokens, [](const auto& entry) {
                    return Engine::Clock::SteadyMilliseconds() >= entry.second.expiresAt;
                });
                // The lifetime is read at this moment, so changing tokenLifetimeMilliseconds
                // affects later tokens only.
                _tokens[token] = {.userId = user,
                                  .expiresAt = Engine::Clock::SteadyMilliseconds() + tokenLifetimeMilliseconds};
                return WebAnswer::OfJson(Json::Object({{"accessToken", token}}));
            }));
    _web.On("POST", "/internal/auction", internal([this](const WebRequest& request) {
                const Json body = request.JsonBody();
                // A missing option becomes -1 and is refused below, so it can't pass for option 0.
                // With two durations only 0 and 1 are accepted.
                const int option = body["durationOption"].AsInt().value_or(-1);
                if (body["itemData"].String().empty() || option < 0 || option >= static_cast<int>(durations.size())) {
                    return Refuse(kBadRequest, "bad auction");
                }
                // The id is taken after the checks, so a refused request uses none up.
                Auction auction{.id = _nextId++,
                                .itemData = body["itemData"].String(),
                                .metaName = body["metaName"].String(),
                                .metaLevel = body["metaLevel"].AsInt().value_or(0),
                                .startPrice = body["startPrice"].AsInt().value_or(0),
                                .buyoutPrice = body["buyoutPrice"].AsInt().value_or(0),
                                .sellerId = body["sellerId"].String(),
                                .sellerName = body["sellerName"].String(),
                                .durationOption = option};
                // The start price stands in as the current bid while nobody has bid. As a bid must
                // be higher, a start price of 100 refuses 100 and accepts 101.
                auction.bidPrice = auction.startPrice;
                auctions.push_back(auction);
                return WebAnswer{.status = 200, .body = "", .contentType = "application/json"};
            }));
    _web.On("POST", "/internal/bid", internal([this](const WebRequest& request) {
                const Json body = request.JsonBody();
                Auction* auction = FindOpen(body["id"].AsInt().value_or(0));
                const int price = body["price"].AsInt().value_or(0);
                if (!auction) {
                    return Refuse(kConflict, "auction ended");
                }
                // An equal bid is refused too, so the first of two bidders at one price keeps the
                // auction.
                if (price <= auction->bidPrice) {
                    return Refuse(kBadRequest, "bid too low");
                }
                // The refund must be recorded before buyerId and bidPrice are overwritten. If A
                // has bid 150 and B bids 200, A gets 150 back. A buyerId of nothing but blanks
                // counts as no bidder. A bidder who raises their own bid gets the earlier amount
                // back in the same way.
                if (!Engine::Text::Trim(auction->buyerId).empty()) {
                    settlements.push_back({.kind = "refund", .userId = auction->buyerId, .gold = auction->bidPrice});
                }
                auction->bidPrice = price;
                auction->buyerId = body["userId"].String();
                auction->buyerName = body["characterName"].String();
                return WebAnswer{.status = 200, .body = "", .contentType = "application/json"};
            }));
    _web.On("POST", "/internal/buyout", internal([this](const WebRequest& request) {
                const Json body = request.JsonBody();
                Auction* auction = FindOpen(body["id"].AsInt().value_or(0));
                // A buyout price below 1 means that the auction can't be bought out, and it gets
                // the same conflict as an ended one.
                if (!auction || auction->buyoutPrice < 1) {
                    return Refuse(kConflict, "auction ended");
                }
                // The standing bidder is repaid before the buyer replaces them. With a bid of 150
                // and a buyout price of 500, the settlements are a refund of 150, the delivery to
                // the buyer and a payment of 500 to the seller, in that order.
                if (!Engine::Text::Trim(auction->buyerId).empty()) {
                    settlements.push_back({.kind = "refund", .userId = auction->buyerId, .gold = auction->bidPrice});
                }
                auction->buyerId = body["userId"].String();
                auction->buyerName = body["characterName"].String();
                auction->isEnd = true;
                auction->isBuyout = true;
                settlements.push_back({.kind = "delivery", .userId = auction->buyerId, .itemData = auction->itemData});
                settlements.push_back({.kind = "payment", .userId = auction->sellerId, .gold = auction->buyoutPrice});
                return WebAnswer{.status = 200, .body = "", .contentType = "application/json"};
            }));
    _web.On("POST", "/internal/cancel-auction", internal([this](const WebRequest& request) {
                const Json body = request.JsonBody();
                Auction* auction = FindOpen(body["id"].AsInt().value_or(0));
                // Only the seller may cancel, and only while nobody has bid, so a cancellation
                // never owes a refund.
                if (!auction || auction->sellerId != body["userId"].String() ||
                    !Engine::Text::Trim(auction->buyerId).empty()) {
                    return Refuse(kConflict, "cannot cancel");
                }
                // isBuyout stays false, which tells a cancelled auction from one that was bought
                // out. The item goes back to the seller and no gold moves.
                auction->isEnd = true;
                settlements.push_back({.kind = "return", .userId = auction->sellerId, .itemData = auction->itemData});
                return WebAnswer{.status = 200, .body = "", .contentType = "application/json"};
            }));
}

// As with the auctions, the routes keep `this`, so the object has to stay in place while web may
// call them.
GuildWarStandIn::GuildWarStandIn(WebStandIn& web, std::string serverKey) : _web(web), _serverKey(std::move(serverKey)) {
    Install();
}

void GuildWarStandIn::Install() {
    // The id is passed in because an occupation stores none: it is its position in occupations,
    // counted from 1. attackerWin is kept for the test and not sent.
    const auto occupationJson = [](int id, const Occupation& occupation) {
        return Json::Object({{"id", id},
                             {"mapName", occupation.mapName},
                             {"guildId", occupation.guildId},
                             {"guildName", occupation.guildName},
                             {"guildOptions", occupation.guildOptions}});
    };
    // Filters first and pages afterwards, by the same arithmetic as the auction list. It gathers
    // indexes rather than pointers because the id comes from the index: matches at indexes 0 and 3
    // are sent with ids 1 and 4.
    const auto page = [this, occupationJson](const WebRequest& request, auto matches) {
        const int limit = std::max(1, IntParameter(request, "limit", 20));
        const int number = std::max(1, IntParameter(request, "page", 1));
        std::vector<int> picked;
        for (int index = 0; index < static_cast<int>(occupations.size()); ++index) {
            if (matches(occupations[static_cast<std::size_t>(index)])) {
                picked.push_back(index);
            }
        }
        Json list = Json::Array();
        const int total = static_cast<int>(picked.size());
        for (int at = (number - 1) * limit; at < std::min(total, number * limit); ++at) {
            const int index = picked[static_cast<std::size_t>(at)];
            list.Push(occupationJson(index + 1, occupations[static_cast<std::size_t>(index)]));
        }
        return WebAnswer::OfJson(Json::Object({{"list", list},
                                               {"limit", limit},
                                               {"page", number},
                                               {"totalPage", std::max(1, (total + limit - 1) / limit)}}));
    };
    // The occupier of a map, guild 0 when nobody holds it.
    _web.On("GET", "/*", [this, occupationJson](const WebRequest& request) {
        const std::string mapName = request.path.substr(1);
        // Walks from the newest entry back, so the first hit is the current holder.
        for (auto it = occupations.rbegin(); it != occupations.rend(); ++it) {
            if (it->mapName == mapName) {
                // The distance to rend is the position counted from 1: for the last of three
                // entries it is 3, the same id that the histories give it.
                return WebAnswer::OfJson(occupationJson(static_cast<int>(occupations.rend() - it), *it));
            }
        }
        return WebAnswer::OfJson(occupationJson(0, {.mapName = mapName}));
    });
    _web.On("GET", "/occupy-history/*", [page](const WebRequest& request) {
        // The prefix "/occupy-history/" is 16 characters long, so "/occupy-history/7/Harbor"
        // leaves "7/Harbor": guild 7 and a map. Without the second step the history covers all
        // maps, and a guild that is not a number is read as 0.
        const std::vector<std::string> steps = Engine::Text::Split(request.path.substr(16), '/');
        const int guildId = steps.empty() ? 0 : Engine::Text::ParseInt(steps[0]).value_or(0);
        const std::string mapName = steps.size() > 1 ? steps[1] : std::string();
        return page(request, [&](const Occupation& occupation) {
            return occupation.guildId == guildId && (mapName.empty() || occupation.mapName == mapName);
        });
    });
    _web.On("GET", "/occupy-history-by-map/*", [page](const WebRequest& request) {
        // Skips the 23 characters of "/occupy-history-by-map/".
        const std::string mapName = request.path.substr(23);
        return page(request, [&](const Occupation& occupation) { return occupation.mapName == mapName; });
    });
    _web.On("POST", "/internal/occupy", [this](const WebRequest& request) {
        // This service takes its key bare in x-api-key, not as a bearer token. A missing header is
        // unequal to the key and is refused as well.
        if (request.Header("x-api-key") != _serverKey) {
            return WebAnswer::OfJson(Json::Object({{"error", "wrong key"}}), kForbidden);
        }
        const Json body = request.JsonBody();
        // Appending is what makes the guild the holder, and earlier entries remain as history.
        // Inserting anywhere else would shift the ids of the entries behind it.
        occupations.push_back({.mapName = body["mapName"].String(),
                               .guildId = body["guildId"].AsInt().value_or(0),
                               .guildName = body["guildName"].String(),
                               .guildOptions = body["guildOptions"].String(),
                               .attackerWin = body["attackerWin"].AsBool().value_or(false)});
        return WebAnswer{.status = 200, .body = "", .contentType = "application/json"};
    });
}

} // namespace Fenwyr::Testing
