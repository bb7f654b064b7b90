#pragma once

#include "engine/base/math/math.hpp"
#include "engine/replication/messaging/request.hpp"
#include "engine/scene/component.hpp"
#include "services/auction/auction_rest_client.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Fenwyr {
class BaseGameNetworkManager;
class IPlayerCharacterData;
struct CharacterItem;
} // namespace Fenwyr

namespace Fenwyr::Auction {

/// The auction house's part of the network manager: its settings, its two service clients, the four requests that move
/// gold and items and the one that hands a client its service address. It sits on the manager's node, and the
/// manager's hooks "RegisterMessages", "OnStartServer" and "OnStopClient" reach it (see `InstallAuctionHouse`).
///
/// Only the server moves gold and items, and it does so around each moving call: what the call would take is set aside
/// before the call goes out, and returned when the service refuses, so that nothing pays twice or is listed twice.
class AuctionHouse final : public Engine::Component {
public:
    static constexpr std::string_view kTag = "BaseGameNetworkManager";

    static constexpr std::string_view kDefaultServiceUrl = "http://127.0.0.1:9800";
    static constexpr std::string_view kDefaultSecretKey = "vandix";

    AuctionHouseMessageTypes auctionHouseMessageTypes;
    std::string auctionHouseServiceUrl{kDefaultServiceUrl};
    std::string auctionHouseServiceUrlForClient{kDefaultServiceUrl};
    /// The game server's key. Replace it in every deployment, by the file or the environment.
    std::string auctionHouseSecretKey{kDefaultSecretKey};
    /// Read where it lies. It is written only when missing and an auction service is named, readable by its owner
    /// alone, since it holds the key.
    std::string configFile = "./Config/auctionHouseConfig.json";

    AuctionRestClient AuctionRestClientForServer;
    AuctionRestClient AuctionRestClientForClient;
    /// The stall of each user, by the stall's object id.
    std::map<std::string, Engine::ObjectId> auctionHousePlayerId;

    /// The manager's part, made on first use.
    static AuctionHouse& Of(BaseGameNetworkManager& manager);

    void Describe(Engine::Fields& fields) override;

    void RegisterMessages_AuctionHouse(BaseGameNetworkManager& manager);
    void OnStartServer_AuctionHouse(BaseGameNetworkManager& manager);
    /// Forgets the clients' service address and token, which name the player who leaves, unless the client only goes
    /// on to another server.
    void OnStopClient_AuctionHouse(BaseGameNetworkManager& manager);
    /// Takes the settings from the file and then the environment. A missing file is made from the settings as they
    /// were before the environment, but only where the settings or the environment name a service: a game alone or
    /// on a local network that names none leaves the folder it was started from as it was.
    void ReadAuctionHouseConfig();

    /// Server: spawns the game's stall for a user, with the name that it shows. A user's second stall replaces the
    /// first.
    void CreatePrivateShop(const Vector3& spawnPosition, const std::string& shopName, const std::string& userId);
    /// Server: takes the user's stall away, if it has one.
    void RpcClosePrivateShop(const std::string& userId);

    // What a client sends. Each sends only while connected; otherwise nothing is sent and no answer comes.

    void CreateAuction(const CreateAuctionMessage& request, ResponseCallback<ResponseCreateAuctionMessage> callback);
    void Bid(const BidMessage& request, ResponseCallback<ResponseBidMessage> callback);
    void Buyout(const BuyoutMessage& request, ResponseCallback<ResponseBuyoutMessage> callback);
    void CancelAuction(const CancelAuctionMessage& request, ResponseCallback<ResponseCancelAuctionMessage> callback);
    /// On success the clients' service client takes the address and the token.
    Engine::Task<Engine::Response<ResponseClientConfigMessage>> GetAuctionClientConfig();

    // What the server answers.

    Engine::Task<> HandleCreateAuctionAtServer(RequestContext context, CreateAuctionMessage request,
                                               Responder<ResponseCreateAuctionMessage> respond);
    Engine::Task<> HandleBidAtServer(RequestContext context, BidMessage request, Responder<ResponseBidMessage> respond);
    Engine::Task<> HandleBuyoutAtServer(RequestContext context, BuyoutMessage request,
                                        Responder<ResponseBuyoutMessage> respond);
    Engine::Task<> HandleCancelAuctionAtServer(RequestContext context, CancelAuctionMessage request,
                                               Responder<ResponseCancelAuctionMessage> respond);
    Engine::Task<> HandleGetAuctionClientConfigAtServer(RequestContext context, EmptyMessage request,
                                                        Responder<ResponseClientConfigMessage> respond);

private:
    /// The asking player's character and the auction that a bid, a buy-out or a cancellation names.
    struct Claim {
        IPlayerCharacterData* character = nullptr;
        AuctionData auction;
    };

    BaseGameNetworkManager* Manager() const;
    IPlayerCharacterData* CharacterOf(const RequestContext& context) const;
    /// Whether the character that a handler began with still plays on that connection.
    bool StillPlays(const RequestContext& context, const IPlayerCharacterData* character) const;
    void ReturnGold(const RequestContext& context, IPlayerCharacterData* character, int gold, std::string_view what);
    void ReturnItem(const RequestContext& context, IPlayerCharacterData* character, const CharacterItem& item);
    /// Empty when the player is not logged in, leaves during the fetch, or the auction cannot be had: that refusal has
    /// then been answered. Also empty, with nothing answered, when this house is gone by the end of the fetch.
    Engine::Task<std::optional<Claim>> ClaimAuction(RequestContext context, int auctionId,
                                                    Responder<ResponseAuctionMessage> respond);
    /// Sets `gold` aside while the moving call runs, so that the same gold cannot pay twice meanwhile, and gives it
    /// back when the service refuses. Answers whether the service accepted.
    Engine::Task<bool> PayDuring(RequestContext context, IPlayerCharacterData* character, int gold, std::string what,
                                 std::function<Engine::Task<RestResult<NoContent>>()> call);
};

} // namespace Fenwyr::Auction
