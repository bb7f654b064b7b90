#pragma once

#include "standins/web_stand_in.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Fenwyr::Testing {

/// The auction web service, in memory on a `WebStandIn`. The internal calls need the server's key; the public reads
/// need a user token from "/internal/access-token", which expires. It keeps the item text as it was sent, refuses
/// ended auctions and settles them itself: what it would hand out, refund or pay is recorded, not sent.
class AuctionStandIn {
public:
    struct Auction {
        int id = 0;
        std::string itemData;
        std::string metaName;
        int metaLevel = 0;
        int startPrice = 0;
        int buyoutPrice = 0;
        int bidPrice = 0;
        std::string sellerId;
        std::string sellerName;
        std::string buyerId;
        std::string buyerName;
        bool isEnd = false;
        bool isBuyout = false;
        int durationOption = 0;
    };
    /// What the service settles: items to a user, gold back to an outbid bidder, gold to a seller.
    struct Settlement {
        std::string kind;
        std::string userId;
        int gold = 0;
        std::string itemData;
    };

    AuctionStandIn(WebStandIn& web, std::string serverKey = "vandix");

    std::string Url() const { return _web.Url(); }
    const Auction* Find(int id) const;
    /// Every token given out so far stops counting at once.
    void ExpireTokens() { _tokens.clear(); }

    /// How long a user token counts after it was given out, on the engine's steady clock.
    std::int64_t tokenLifetimeMilliseconds = 10 * 60 * 1000;

    std::vector<std::pair<int, int>> durations{{1, 100}, {24, 400}};
    std::vector<Auction> auctions;
    std::vector<Settlement> settlements;

private:
    WebAnswer Refuse(int status, std::string why) const;
    /// The user that a public read's token names; empty when it names none.
    std::string UserOf(const WebRequest& request) const;
    bool IsServer(const WebRequest& request) const;
    Auction* FindOpen(int id);
    WebAnswer List(const WebRequest& request, std::vector<const Auction*> picked) const;
    void Install();

    WebStandIn& _web;
    std::string _serverKey;
    struct Token {
        std::string userId;
        std::int64_t expiresAt = 0;
    };
    std::map<std::string, Token> _tokens;
    int _nextId = 1;
    int _nextToken = 1;
};

/// The guild-war web service: the occupier by map name, three paged histories, and occupations that the server reports
/// with its key.
class GuildWarStandIn {
public:
    struct Occupation {
        std::string mapName;
        int guildId = 0;
        std::string guildName;
        std::string guildOptions;
        bool attackerWin = false;
    };

    GuildWarStandIn(WebStandIn& web, std::string serverKey = "vandix");

    std::string Url() const { return _web.Url(); }
    /// Oldest first. The last of a map is its occupier.
    std::vector<Occupation> occupations;

private:
    void Install();

    WebStandIn& _web;
    std::string _serverKey;
};

} // namespace Fenwyr::Testing
