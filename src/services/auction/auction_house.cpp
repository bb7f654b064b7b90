/*
 * Lets players list, bid on, buy out and cancel auctions that a separate service keeps, and opens
 * and closes their shop stalls. The client's senders turn calls into requests, and the server's
 * handlers check the character, call the service and answer through the responder. Handlers are
 * coroutines, so a character can leave while a call is under way; StillPlays is asked again before
 * the character is used after a wait. OnStartServer_AuctionHouse has to run before requests are
 * handled, because it gives the server's REST client its address and key.
 */
#include "services/auction/auction_house.hpp"

#include "engine/base/files.hpp"
#include "engine/base/log.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/scene/node.hpp"
#include "entities/character/character_views.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/user_handlers.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/player_log.hpp"
#include "net/base_game_network_manager.hpp"
#include "net/client/client_generic_actions.hpp"
#include "online/server_config.hpp"
#include "records/character/character_item.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "records/extensions/text_forms.hpp"

namespace Fenwyr::Auction {

using Engine::Task;
using Engine::Log::Error;
using Engine::Log::Info;

namespace {

// Ties a numeric id to its request and reply types. The registration and the sender of one id must
// name the same pair.
template <typename Request, typename Reply>
RequestType<Request, Reply> TypeOf(std::uint16_t id) {
    return RequestType<Request, Reply>{id};
}

ResponseAuctionMessage Key(UITextKeys key) {
    return {.message = key};
}

/// Sends an activity line with the gold that the character had before the request moved any.
void SendLog(const IPlayerCharacterData& character, int goldBefore, std::string action, const CharacterItem& item,
             std::string arg1, std::string arg2) {
    // Without item data the line is still sent, with an empty name.
    const BaseItem* data = item.GetItem();
    PlayerLog::Send({.action = std::move(action),
                     .userId = character.UserId(),
                     .cash = character.UserCash(),
                     .characterName = character.CharacterName(),
                     .gold = goldBefore,
                     .name = data ? data->defaultTitle : std::string(),
                     .level = item.level,
                     .amount = item.amount,
                     .bonus = PlayerLog::JoinSockets(item.sockets),
                     .arg1 = std::move(arg1),
                     .arg2 = std::move(arg2)});
}

/// Why the character may not list what the request names, or `NONE` when it may.
UITextKeys RefusalOfListing(const IPlayerCharacterData& character, const CreateAuctionMessage& request,
                            const std::vector<DurationOption>& durations) {
    // Checked first, because the next test uses the option as an index. With three durations, 0 to
    // 2 pass and 3 is refused; with none, every option is refused.
    if (request.durationOption < 0 || request.durationOption >= static_cast<int>(durations.size()) ||
        request.startPrice < 0) {
        return UITextKeys::UI_ERROR_BAD_REQUEST;
    }
    // Only the fee of the chosen duration has to be affordable, and gold equal to the fee is
    // enough.
    if (character.Gold() < durations[static_cast<std::size_t>(request.durationOption)].price) {
        return UITextKeys::UI_ERROR_NOT_ENOUGH_GOLD;
    }
    const IList<CharacterItem>& items = character.NonEquipItems();
    // Has to come before the item is looked up by this index.
    if (!items.HasIndex(request.indexOfItem)) {
        return UITextKeys::UI_ERROR_INVALID_ITEM_INDEX;
    }
    const CharacterItem& held = items[request.indexOfItem];
    // Checks the upper bound only; the handler has already turned away amounts below 1.
    if (held.amount < request.amount) {
        return UITextKeys::UI_ERROR_NOT_ENOUGH_ITEMS;
    }
    const BaseItem* data = held.GetItem();
    // Refusing an item without data here also lets the handler read the item's title afterwards
    // without a null check.
    if (!data || data->restrictDealing || data->restrictSellingOnAuction) {
        return UITextKeys::UI_FAIL;
    }
    return UITextKeys::NONE;
}

// Gives nothing both for text that is not JSON and for JSON of another kind, such as a list.
std::optional<Engine::Json> ParsedObject(const std::string& text) {
    Engine::Result<Engine::Json> json = Engine::Json::Parse(text);
    return json && json->IsObject() ? std::optional<Engine::Json>(std::move(*json)) : std::nullopt;
}

/// Whether the settings name a service of their own, rather than the defaults.
bool NamesService(const AuctionHouse& house) {
    // One setting that differs is enough. A setting that spells out its default value counts as
    // not given.
    return house.auctionHouseServiceUrl != AuctionHouse::kDefaultServiceUrl ||
           house.auctionHouseServiceUrlForClient != AuctionHouse::kDefaultServiceUrl ||
           house.auctionHouseSecretKey != AuctionHouse::kDefaultSecretKey;
}

/// Replaces each setting that the environment gives; whether it gave any.
bool ReadEnvironmentSettings(AuctionHouse& house) {
    // Each setting is read in a statement of its own, because joining the calls with || would stop
    // at the first one found and leave the rest unread.
    const bool url = ConfigReader::ReadEnvironment("auctionHouseServiceUrl", house.auctionHouseServiceUrl);
    const bool clientUrl =
        ConfigReader::ReadEnvironment("auctionHouseServiceUrlForClient", house.auctionHouseServiceUrlForClient);
    const bool key = ConfigReader::ReadEnvironment("auctionHouseSecretKey", house.auctionHouseSecretKey);
    return url || clientUrl || key;
}

} // namespace

AuctionHouse& AuctionHouse::Of(BaseGameNetworkManager& manager) {
    // The component is added on the first call for a manager and found on later ones, so they
    // share one set of settings and stalls.
    if (AuctionHouse* part = manager.GetNode().FindComponent<AuctionHouse>()) {
        return *part;
    }
    return manager.GetNode().AddComponent<AuctionHouse>();
}

void AuctionHouse::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("auctionHouseMessageTypes", auctionHouseMessageTypes);
    fields.Add("auctionHouseServiceUrl", auctionHouseServiceUrl);
    fields.Add("auctionHouseServiceUrlForClient", auctionHouseServiceUrlForClient);
    fields.Add("auctionHouseSecretKey", auctionHouseSecretKey);
}

// Looks on this component's own node, where Of puts it, and can return null, which callers check
// before use.
BaseGameNetworkManager* AuctionHouse::Manager() const {
    return GetNode().FindComponent<BaseGameNetworkManager>();
}

void AuctionHouse::RegisterMessages_AuctionHouse(BaseGameNetworkManager& manager) {
    // The client's senders take their ids from the same field, so both ends need equal values for
    // a request to reach its handler.
    const AuctionHouseMessageTypes& ids = auctionHouseMessageTypes;
    auto& server = manager.Server();
    server.RegisterRequest(TypeOf<CreateAuctionMessage, ResponseCreateAuctionMessage>(ids.createAuctionRequestType),
                           this, &AuctionHouse::HandleCreateAuctionAtServer);
    server.RegisterRequest(TypeOf<BidMessage, ResponseBidMessage>(ids.bidRequestType), this,
                           &AuctionHouse::HandleBidAtServer);
    server.RegisterRequest(TypeOf<BuyoutMessage, ResponseBuyoutMessage>(ids.buyoutRequestType), this,
                           &AuctionHouse::HandleBuyoutAtServer);
    server.RegisterRequest(TypeOf<CancelAuctionMessage, ResponseCancelAuctionMessage>(ids.cancelAuctionRequestType),
                           this, &AuctionHouse::HandleCancelAuctionAtServer);
    server.RegisterRequest(TypeOf<EmptyMessage, ResponseClientConfigMessage>(ids.getClientConfigRequestType), this,
                           &AuctionHouse::HandleGetAuctionClientConfigAtServer);
}

void AuctionHouse::OnStartServer_AuctionHouse(BaseGameNetworkManager&) {
    // Has to run before the two assignments below, since it may replace the address and the key
    // that they copy.
    ReadAuctionHouseConfig();
    AuctionRestClientForServer.apiUrl = auctionHouseServiceUrl;
    AuctionRestClientForServer.secretKey = auctionHouseSecretKey;
}

void AuctionHouse::OnStopClient_AuctionHouse(BaseGameNetworkManager& manager) {
    // While the client is only moving to another server, its address and token are kept. In other
    // cases they are cleared and have to be fetched again with GetAuctionClientConfig.
    if (!manager.IsChangingServer()) {
        AuctionRestClientForClient.apiUrl.clear();
        AuctionRestClientForClient.secretKey.clear();
    }
}

void AuctionHouse::ReadAuctionHouseConfig() {
    // Starting from the component's own settings gives each optional a value, which is what makes
    // the dereferences below valid.
    AuctionHouseConfig values{.auctionHouseServiceUrl = auctionHouseServiceUrl,
                              .auctionHouseServiceUrlForClient = auctionHouseServiceUrlForClient,
                              .auctionHouseSecretKey = auctionHouseSecretKey};
    const bool fileExists = Engine::Files::Exists(configFile);
    if (fileExists) {
        Info(kTag, "Found auction house config file");
        const Engine::Result<std::string> text = Engine::Files::Read(configFile);
        // A file that cannot be read and one that does not hold a JSON object both end as nothing
        // here and lead to the same error line.
        const std::optional<Engine::Json> json = text ? ParsedObject(*text) : std::nullopt;
        if (json) {
            const AuctionHouseConfig file = AuctionHouseConfig::FromJson(*json);
            // A value that the file leaves out falls back to the component's. A file that gives
            // only the service address therefore changes that and keeps the other two settings.
            values.auctionHouseServiceUrl = file.auctionHouseServiceUrl.value_or(*values.auctionHouseServiceUrl);
            values.auctionHouseServiceUrlForClient =
                file.auctionHouseServiceUrlForClient.value_or(*values.auctionHouseServiceUrlForClient);
            values.auctionHouseSecretKey = file.auctionHouseSecretKey.value_or(*values.auctionHouseSecretKey);
        } else {
            // A broken file is the operator's: it is left as it is and changes nothing.
            Error(kTag, "The auction house config file cannot be read; its values are not used");
        }
    }
    // Kept for the file that may be written below, so that it records the settings without what
    // the environment put in their place.
    const AuctionHouseConfig beforeEnvironment = values;
    auctionHouseServiceUrl = *values.auctionHouseServiceUrl;
    auctionHouseServiceUrlForClient = *values.auctionHouseServiceUrlForClient;
    auctionHouseSecretKey = *values.auctionHouseSecretKey;
    // Has to be asked before the environment is read, because that call overwrites the same fields
    // and the answer would then cover both sources.
    const bool isNamedBySettings = NamesService(*this);
    // Comes last, so the environment wins over the file, and the file over the component's own
    // settings.
    const bool isNamedByEnvironment = ReadEnvironmentSettings(*this);
    // An existing file is not written again; the environment's values still apply to this run.
    if (fileExists) {
        return;
    }
    // The defaults name no service, and a game alone or on a local network has no business in the folder that it
    // was started from.
    if (!isNamedBySettings && !isNamedByEnvironment) {
        Info(kTag, "Not found auction house config file, and no auction service is named");
        return;
    }
    Info(kTag, "Not found auction house config file, creating a new one");
    const std::string folder = Engine::Files::Folder(configFile);
    // A failure to create the folder is not handled here, because the write below then fails and
    // is logged.
    if (!folder.empty() && !Engine::Files::FolderExists(folder)) {
        (void)Engine::Files::CreateFolder(folder);
    }
    // Only the owner may read the file, since it holds the key of the service.
    if (!Engine::Files::Write(configFile, beforeEnvironment.ToJson().Dump(Engine::Json::Layout::Indented),
                              Engine::Files::Flush::Yes, Engine::Files::Readers::OwnerOnly)) {
        Error(kTag, "The auction house config file cannot be written");
    }
}

// Stalls

void AuctionHouse::CreatePrivateShop(const Vector3& spawnPosition, const std::string& shopName,
                                     const std::string& userId) {
    BaseGameNetworkManager* manager = Manager();
    const GameInstance* game = GameInstance::Singleton();
    // Stalls are opened on the server only, and only when the game has a stall object set.
    // Returning here leaves a stall that is already open alone.
    if (!manager || !manager->IsServer() || !game || !game->privateShop) {
        return;
    }
    // Closes the user's earlier stall first. The map has room for one id per user, so a second
    // stall would overwrite the first one's id and leave it with no way to be found here.
    RpcClosePrivateShop(userId);
    Engine::NetworkIdentity* stall =
        manager->Objects().Spawn(game->privateShop->HashAssetId(), spawnPosition, Math::kIdentity);
    if (!stall) {
        return;
    }
    if (auto* shop = stall->FindComponent<IPrivateShop>()) {
        // Keeps the object's id rather than a pointer; RpcClosePrivateShop looks the object up
        // again and copes when it is gone.
        auctionHousePlayerId[userId] = stall->GetObjectId();
        shop->Setup(shopName);
    }
}

void AuctionHouse::RpcClosePrivateShop(const std::string& userId) {
    const auto found = auctionHousePlayerId.find(userId);
    // Copied out before the entry is erased, since erasing makes the iterator unusable. An id of 0
    // stands for no stall.
    const Engine::ObjectId objectId = found == auctionHousePlayerId.end() ? 0 : found->second;
    // The entry goes even when there is no manager or the object is no longer found, so the user
    // counts as having no stall from here on.
    if (found != auctionHousePlayerId.end()) {
        auctionHousePlayerId.erase(found);
    }
    BaseGameNetworkManager* manager = Manager();
    if (!manager || objectId == 0) {
        return;
    }
    // The object is destroyed only if it still exists and is a stall.
    if (Engine::NetworkIdentity* stall = manager->Objects().Find(objectId);
        stall && stall->FindComponent<IPrivateShop>()) {
        stall->NetworkDestroy();
    }
}

// The client's senders.

void AuctionHouse::CreateAuction(const CreateAuctionMessage& request,
                                 ResponseCallback<ResponseCreateAuctionMessage> callback) {
    BaseGameNetworkManager* manager = Manager();
    // Without a connection nothing is sent and this code does not call the callback. The three
    // senders below do the same.
    if (manager && manager->IsClientConnected()) {
        manager->Client().SendRequest(TypeOf<CreateAuctionMessage, ResponseCreateAuctionMessage>(
                                          auctionHouseMessageTypes.createAuctionRequestType),
                                      request, std::move(callback));
    }
}

void AuctionHouse::Bid(const BidMessage& request, ResponseCallback<ResponseBidMessage> callback) {
    BaseGameNetworkManager* manager = Manager();
    if (manager && manager->IsClientConnected()) {
        manager->Client().SendRequest(TypeOf<BidMessage, ResponseBidMessage>(auctionHouseMessageTypes.bidRequestType),
                                      request, std::move(callback));
    }
}

void AuctionHouse::Buyout(const BuyoutMessage& request, ResponseCallback<ResponseBuyoutMessage> callback) {
    BaseGameNetworkManager* manager = Manager();
    if (manager && manager->IsClientConnected()) {
        manager->Client().SendRequest(
            TypeOf<BuyoutMessage, ResponseBuyoutMessage>(auctionHouseMessageTypes.buyoutRequestType), request,
            std::move(callback));
    }
}

void AuctionHouse::CancelAuction(const CancelAuctionMessage& request,
                                 ResponseCallback<ResponseCancelAuctionMessage> callback) {
    BaseGameNetworkManager* manager = Manager();
    if (manager && manager->IsClientConnected()) {
        manager->Client().SendRequest(TypeOf<CancelAuctionMessage, ResponseCancelAuctionMessage>(
                                          auctionHouseMessageTypes.cancelAuctionRequestType),
                                      request, std::move(callback));
    }
}

// Fetches the address and the token for the client's own calls to the service and stores them in
// AuctionRestClientForClient. The whole answer is returned too, so a caller can look at its code.
Task<Engine::Response<ResponseClientConfigMessage>> AuctionHouse::GetAuctionClientConfig() {
    BaseGameNetworkManager* manager = Manager();
    if (!manager) {
        // With no manager to ask, the caller gets a default-built response.
        co_return Engine::Response<ResponseClientConfigMessage>{};
    }
    const Engine::Response<ResponseClientConfigMessage> answer = co_await manager->Client().SendRequestAsync(
        TypeOf<EmptyMessage, ResponseClientConfigMessage>(auctionHouseMessageTypes.getClientConfigRequestType),
        EmptyMessage{});
    if (answer.code == AckResponseCode::Success) {
        AuctionRestClientForClient.apiUrl = answer.record.serviceUrl;
        // The client's REST client holds a token where the server's holds the key, so the key is
        // not part of this exchange.
        AuctionRestClientForClient.secretKey = answer.record.accessToken;
    } else if (answer.code == AckResponseCode::Error) {
        // This code means that the server's handler refused and gave a message, which is logged
        // and also shown to the player. Other failures are only logged.
        Error(kTag, "Error occuring when retrieving client connection data from server, code: {}",
              Engine::EnumName(answer.record.message));
        ClientGenericActions::ClientReceiveGameMessage(answer.record.message);
    } else {
        Error(kTag, "Cannot retrieving client connection data from server, response code: {}",
              Engine::EnumName(answer.code));
    }
    co_return answer;
}

// The server's handlers.

IPlayerCharacterData* AuctionHouse::CharacterOf(const RequestContext& context) const {
    BaseGameNetworkManager* manager = Manager();
    // Handlers treat null as a player who is not logged in.
    if (!manager || !manager->ServerUserHandlers) {
        return nullptr;
    }
    return manager->ServerUserHandlers->TryGetPlayerCharacter(context.connectionId);
}

// Compares pointers without following the remembered one, so it can be asked even after that
// character is gone. It is false as well when the connection now plays another character.
bool AuctionHouse::StillPlays(const RequestContext& context, const IPlayerCharacterData* character) const {
    return character && CharacterOf(context) == character;
}

void AuctionHouse::ReturnGold(const RequestContext& context, IPlayerCharacterData* character, int gold,
                              std::string_view what) {
    // A free listing has nothing to return, so it must not log a loss when the character has left.
    if (gold == 0) {
        return;
    }
    if (!StillPlays(context, character)) {
        Error(kTag, "The auction service refused {}, and its {} gold cannot be returned: the character has left", what,
              gold);
        return;
    }
    // Adds to the gold held now instead of restoring an earlier total, because it may have changed
    // during the wait. Someone with 500 who paid 100 and then earned 50 has 450, and ends with
    // 550.
    character->SetGold(character->Gold() + gold);
}

void AuctionHouse::ReturnItem(const RequestContext& context, IPlayerCharacterData* character,
                              const CharacterItem& item) {
    // With no character to give it to, the item is not returned, and the log line records how many
    // of which item that was.
    if (!StillPlays(context, character)) {
        Error(kTag,
              "The auction service refused a listing, and its {} of item {} cannot be returned: the character "
              "has left",
              item.amount, item.dataId);
        return;
    }
    IList<CharacterItem>& items = character->NonEquipItems();
    // Looks for what is left of the same stack, by both ids. If 7 remain there and 3 come back,
    // the slot holds 10 again.
    const int index =
        items.FindIndex([&](const CharacterItem& held) { return held.id == item.id && held.dataId == item.dataId; });
    if (index >= 0) {
        CharacterItem stack = items[index];
        stack.amount += item.amount;
        items.Set(index, std::move(stack));
    } else if (const int empty = items.FindIndex(&IsEmptySlot); empty >= 0) {
        // Reached when the stack is no longer there. An empty slot is filled before the list is
        // made longer.
        items.Set(empty, item);
    } else {
        // Given back whatever the slot and weight limits say: it was the character's a moment ago.
        items.Add(item);
    }
}

// Takes the gold, waits for the service and gives the gold back if the service refuses. The caller
// must have checked the amount and the character with no wait in between. The call may capture the
// caller's locals by reference, because the caller is suspended, with its locals alive, until this
// is done.
Task<bool> AuctionHouse::PayDuring(RequestContext context, IPlayerCharacterData* character, int gold, std::string what,
                                   std::function<Task<RestResult<NoContent>>()> call) {
    // Taken before the wait, so a second request sees what is really left: with 100 gold and a bid
    // of 80 under way, another bid of 80 finds 20 and is refused.
    character->SetGold(character->Gold() - gold);
    const RestResult<NoContent> result = co_await call();
    if (result.IsError()) {
        ReturnGold(context, character, gold, what);
        co_return false;
    }
    co_return true;
}

Task<> AuctionHouse::HandleCreateAuctionAtServer(RequestContext context, CreateAuctionMessage request,
                                                 Responder<ResponseCreateAuctionMessage> respond) {
    IPlayerCharacterData* character = CharacterOf(context);
    if (!character) {
        respond.Error(Key(UITextKeys::UI_ERROR_NOT_LOGGED_IN));
        co_return;
    }
    if (request.amount < 1) {
        co_return;
    }
    const RestResult<DurationOptionsResponse> options = co_await AuctionRestClientForServer.GetDurationOptions();
    // Comes before the service's result is looked at, because the code below reads the character,
    // and the pointer may have become stale during the wait.
    if (!StillPlays(context, character)) {
        respond.Error(Key(UITextKeys::UI_ERROR_NOT_LOGGED_IN));
        co_return;
    }
    if (options.IsError()) {
        respond.Error(Key(UITextKeys::UI_ERROR_CONTENT_NOT_AVAILABLE));
        co_return;
    }
    const std::vector<DurationOption>& durations = options.record->durationOptions;
    // Runs after the wait on purpose of order: no other wait follows until the items and the gold
    // are taken, so what it checked still holds then.
    if (const UITextKeys refusal = RefusalOfListing(*character, request, durations); refusal != UITextKeys::NONE) {
        respond.Error(Key(refusal));
        co_return;
    }
    // The index is within range, since RefusalOfListing has accepted it.
    const int fee = durations[static_cast<std::size_t>(request.durationOption)].price;
    // A reference into the inventory. It has to be read before DecreaseItemsByIndex changes that
    // slot, which is why the copy, the text and the title are made first.
    const CharacterItem& held = character->NonEquipItems()[request.indexOfItem];
    CharacterItem copy = held.Clone();
    // The copy stands for the listed part only: of a stack of 10 with 3 listed, the text says 3,
    // and 3 are returned on a refusal.
    copy.amount = request.amount;
    // Written as a list of one, the form that the buy-out and cancel handlers parse again with
    // ReadItems.
    const std::string itemData = WriteItems(std::span<const CharacterItem>(&copy, 1));
    const std::string metaName = held.GetItem()->defaultTitle;

    // Set aside before the call, so that nothing can be listed twice or moved away meanwhile.
    const int goldBefore = character->Gold();
    DecreaseItemsByIndex(*character, request.indexOfItem, request.amount, true);
    character->SetGold(character->Gold() - fee);
    const std::string userId = character->UserId();
    const RestResult<NoContent> created = co_await AuctionRestClientForServer.CreateAuction(
        itemData, metaName, copy.level, request.startPrice, request.buyoutPrice, userId, character->CharacterName(),
        request.durationOption);
    // Both the item and the fee were taken before the call, so both go back. Each helper checks
    // for itself that the character still plays.
    if (created.IsError()) {
        ReturnItem(context, character, copy);
        ReturnGold(context, character, fee, "a listing");
        respond.Error(Key(UITextKeys::UI_ERROR_INTERNAL_SERVER_ERROR));
        co_return;
    }
    // The log line reads the character, so it is skipped when the player has left. The answer is
    // still a success, because the service has accepted the listing.
    if (StillPlays(context, character)) {
        SendLog(*character, goldBefore, "CREATE_AUCTION_HOUSE", copy, "Price: " + std::to_string(request.buyoutPrice),
                "Mail Id: ");
    }
    respond.Success(Key(UITextKeys::NONE));
}

// The common start of bidding, buying out and cancelling: finds the character and fetches the
// auction. On a failure it has already answered, so the caller just returns; with a claim, the
// answer is still the caller's to give.
Task<std::optional<AuctionHouse::Claim>> AuctionHouse::ClaimAuction(RequestContext context, int auctionId,
                                                                    Responder<ResponseAuctionMessage> respond) {
    IPlayerCharacterData* character = CharacterOf(context);
    if (!character) {
        respond.Error(Key(UITextKeys::UI_ERROR_NOT_LOGGED_IN));
        co_return std::nullopt;
    }
    RestResult<AuctionData> auction = co_await AuctionRestClientForServer.GetAuction(auctionId);
    // After this check the claim's character can be used until the caller waits again.
    if (!StillPlays(context, character)) {
        respond.Error(Key(UITextKeys::UI_ERROR_NOT_LOGGED_IN));
        co_return std::nullopt;
    }
    if (auction.IsError()) {
        respond.Error(Key(UITextKeys::UI_ERROR_CONTENT_NOT_AVAILABLE));
        co_return std::nullopt;
    }
    co_return Claim{character, std::move(*auction.record)};
}

Task<> AuctionHouse::HandleBidAtServer(RequestContext context, BidMessage request,
                                       Responder<ResponseBidMessage> respond) {
    const std::optional<Claim> claim = co_await ClaimAuction(context, request.auctionId, respond);
    if (!claim) {
        co_return;
    }
    IPlayerCharacterData* character = claim->character;
    const AuctionData& data = claim->auction;
    // The seller cannot bid, nor can the user whom the auction already names as its buyer.
    if (character->UserId() == data.sellerId || character->UserId() == data.buyerId) {
        respond.Error(Key(UITextKeys::UI_ERROR_NOT_ALLOWED));
        co_return;
    }
    // A bid has to be higher than the present one: against 100, a bid of 100 is refused and 101
    // passes.
    if (request.price <= data.bidPrice) {
        respond.Error(Key(UITextKeys::UI_ERROR_NOT_ENOUGH_GOLD));
        co_return;
    }
    // With a buy-out price of 500, the highest bid allowed is 499. A buy-out price below 1 means
    // that there is none, and then bids have no upper limit here.
    if (request.price < 1 || (data.buyoutPrice >= 1 && request.price >= data.buyoutPrice)) {
        respond.Error(Key(UITextKeys::UI_ERROR_BAD_REQUEST));
        co_return;
    }
    if (character->Gold() < request.price) {
        respond.Error(Key(UITextKeys::UI_ERROR_NOT_ENOUGH_GOLD));
        co_return;
    }
    // The lambda below refers to these copies, which live in this coroutine until PayDuring has
    // finished, whatever happens to the character.
    const std::string userId = character->UserId();
    const std::string characterName = character->CharacterName();
    const bool accepted = co_await PayDuring(context, character, request.price, "a bid", [&] {
        return AuctionRestClientForServer.Bid(userId, characterName, request.auctionId, request.price);
    });
    // PayDuring has dealt with the gold by now, so only the answer is left to give.
    if (!accepted) {
        respond.Error(Key(UITextKeys::UI_ERROR_INTERNAL_SERVER_ERROR));
        co_return;
    }
    respond.Success(Key(UITextKeys::NONE));
}

Task<> AuctionHouse::HandleBuyoutAtServer(RequestContext context, BuyoutMessage request,
                                          Responder<ResponseBuyoutMessage> respond) {
    const std::optional<Claim> claim = co_await ClaimAuction(context, request.auctionId, respond);
    if (!claim) {
        co_return;
    }
    IPlayerCharacterData* character = claim->character;
    const AuctionData& data = claim->auction;
    // An auction without a buy-out price cannot be bought out. Unlike in bidding, the present
    // buyer is not turned away.
    if (character->UserId() == data.sellerId || data.buyoutPrice < 1) {
        respond.Error(Key(UITextKeys::UI_ERROR_NOT_ALLOWED));
        co_return;
    }
    // Parsed before any gold moves, so an item that may not be sold is refused without a payment.
    const std::vector<CharacterItem> items = ReadItems(data.itemData);
    if (!items.empty()) {
        const BaseItem* item = items.front().GetItem();
        if (!item || item->restrictDealing || item->restrictSellingOnAuction) {
            respond.Error(Key(UITextKeys::UI_ERROR_NOT_ALLOWED));
            co_return;
        }
    }
    // The price comes from the auction that the service returned; the request only names the
    // auction.
    const int price = data.buyoutPrice;
    if (character->Gold() < price) {
        respond.Error(Key(UITextKeys::UI_ERROR_NOT_ENOUGH_GOLD));
        co_return;
    }
    // Has to be read before PayDuring takes the price, since the log line reports the gold from
    // before the purchase.
    const int goldBefore = character->Gold();
    const std::string userId = character->UserId();
    const std::string characterName = character->CharacterName();
    const bool accepted = co_await PayDuring(context, character, price, "a buy-out", [&] {
        return AuctionRestClientForServer.Buyout(userId, characterName, request.auctionId);
    });
    if (!accepted) {
        respond.Error(Key(UITextKeys::UI_ERROR_INTERNAL_SERVER_ERROR));
        co_return;
    }
    // The line needs both an item to name and a character to read. Without either, the purchase
    // still counts as a success.
    if (!items.empty() && StillPlays(context, character)) {
        SendLog(*character, goldBefore, "BUY_AUCTION_HOUSE", items.front(), "Seller Name: " + data.sellerName,
                "Price: " + std::to_string(price));
    }
    respond.Success(Key(UITextKeys::NONE));
}

Task<> AuctionHouse::HandleCancelAuctionAtServer(RequestContext context, CancelAuctionMessage request,
                                                 Responder<ResponseCancelAuctionMessage> respond) {
    const std::optional<Claim> claim = co_await ClaimAuction(context, request.auctionId, respond);
    if (!claim) {
        co_return;
    }
    IPlayerCharacterData* character = claim->character;
    const AuctionData& data = claim->auction;
    // Only the seller may cancel, and only while nobody has bid.
    if (character->UserId() != data.sellerId || data.HasBidder()) {
        respond.Error(Key(UITextKeys::UI_ERROR_NOT_ALLOWED));
        co_return;
    }
    const RestResult<NoContent> cancelled =
        co_await AuctionRestClientForServer.CancelAuction(character->UserId(), request.auctionId);
    // Nothing was taken from the character for this call, so a refusal has nothing to return.
    if (cancelled.IsError()) {
        respond.Error(Key(UITextKeys::UI_ERROR_INTERNAL_SERVER_ERROR));
        co_return;
    }
    const std::vector<CharacterItem> items = ReadItems(data.itemData);
    if (!items.empty() && StillPlays(context, character)) {
        // The present gold can be passed as the gold from before, because cancelling moves none.
        SendLog(*character, character->Gold(), "CANCEL_AUCTION_HOUSE", items.front(),
                "Price: " + std::to_string(data.buyoutPrice), "Id: " + std::to_string(data.id));
    }
    respond.Success(Key(UITextKeys::NONE));
}

Task<> AuctionHouse::HandleGetAuctionClientConfigAtServer(RequestContext context, EmptyMessage,
                                                          Responder<ResponseClientConfigMessage> respond) {
    IPlayerCharacterData* character = CharacterOf(context);
    if (!character) {
        respond.Error({.message = UITextKeys::UI_ERROR_NOT_LOGGED_IN});
        co_return;
    }
    // The token is requested for the character's own user id, so a player has to be in the game
    // with a character to get one.
    const RestResult<std::string> token = co_await AuctionRestClientForServer.GetAccessToken(character->UserId());
    if (token.IsError()) {
        respond.Error({.message = UITextKeys::UI_ERROR_INTERNAL_SERVER_ERROR});
        co_return;
    }
    // Sends the address meant for clients, which is a setting apart from the one that the server
    // itself calls.
    respond.Success(
        {.message = UITextKeys::NONE, .serviceUrl = auctionHouseServiceUrlForClient, .accessToken = *token.record});
}

} // namespace Fenwyr::Auction
