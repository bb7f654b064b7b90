/*
 * Plays the central server and a map server for a client under test, both on real message servers
 * that are pumped from the frame's Input phase. A client registers and logs in at CentralStandIn,
 * picks a character and is given the map's address; it then shows the same user id, token and
 * character to MapStandIn, which asks the central one through Admits. The accounts are the state
 * they share, so a logout there also closes the map to that client. Requests and credentials are
 * recorded as they arrive, and faults can make a central request fail on purpose.
 */
#include "standins/game/central_stand_in.hpp"

#include "engine/replication/protocol.hpp"
#include "engine/scene/frame.hpp"
#include "game/game_instance.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/protocol/game_networking_consts.hpp"
#include "net/protocol/map_messages.hpp"
#include "net/protocol/request_types.hpp"
#include "online/central_server_data_manager.hpp"

#include <algorithm>

namespace Fenwyr::Testing {
namespace {

// The central server carries its requests under the game's own pair of message ids, while
// MapStandIn uses the engine's pair.
constexpr Engine::MessageId kRequest = static_cast<Engine::MessageId>(MMOMessageTypes::Request);
constexpr Engine::MessageId kResponse = static_cast<Engine::MessageId>(MMOMessageTypes::Response);

DefaultCentralServerDataManager& DataManager() {
    static DefaultCentralServerDataManager manager;
    return manager;
}

} // namespace

// The first step of the central handlers. True means that the request has been dealt with and the
// handler must return without answering; false means that it should go on. The type is recorded
// before the fault is looked up, so received also lists requests that were held, refused or
// garbled.
template <typename Record>
bool CentralStandIn::Faulted(MMORequestTypes type, const Responder<Record>& result) {
    received.push_back(type);
    const auto fault = faults.find(type);
    // A type without an entry has no fault. The entry is not used up, so a fault applies to each
    // later request of its type until the test changes it.
    switch (fault == faults.end() ? ServerFault::None : fault->second) {
    case ServerFault::None:
        return false;
    case ServerFault::Hold:
        // Sends nothing, but still returns true, so the handler doesn't answer either and the
        // client is left waiting.
        return true;
    case ServerFault::Refuse: {
        Record refusal{};
        // Not every response record has a message field; the check is made at compile time, so
        // those without one are refused with a default record.
        if constexpr (requires { refusal.message; }) {
            refusal.message = UITextKeys::UI_ERROR_SERVICE_NOT_AVAILABLE;
        }
        result.Error(refusal);
        return true;
    }
    case ServerFault::Garble: {
        // The answer claims success but carries three bytes in place of the record, so trouble can
        // only show when the client reads the contents, not in the response code.
        const Engine::Bytes garbage{0xff, 0xff, 0xff};
        result.Answer(AckResponseCode::Success, garbage);
        return true;
    }
    }
    return false;
}

// Registers the handlers before the server starts, so no request can arrive without one. The
// handlers and the frame callback keep `this`; the object must not move.
CentralStandIn::CentralStandIn() {
    _server.EnableRequests(kRequest, kResponse);
    _server.RegisterRequest(CentralRequests::UserRegister, [this](RequestContext, RequestUserRegisterMessage request,
                                                                  Responder<ResponseUserRegisterMessage> result) {
        if (Faulted(MMORequestTypes::UserRegister, result)) {
            return;
        }
        // An empty name gets the same refusal as a taken one. Registering doesn't log in: the new
        // account has no token until UserLogin.
        if (request.username.empty() || FindAccount(request.username)) {
            result.Error({UITextKeys::UI_ERROR_USERNAME_EXISTED});
            return;
        }
        AddAccount(request.username, request.password);
        result.Success({});
    });
    _server.RegisterRequest(CentralRequests::UserLogin, [this](RequestContext context, RequestUserLoginMessage request,
                                                               Responder<ResponseUserLoginMessage> result) {
        if (Faulted(MMORequestTypes::UserLogin, result)) {
            return;
        }
        // The cast is sound because the accounts themselves are not const; only FindAccount's view
        // of them is.
        Account* account = const_cast<Account*>(FindAccount(request.username));
        // An unknown name and a wrong password give the same answer.
        if (!account || account->password != request.password) {
            result.Error({UITextKeys::UI_ERROR_INVALID_USERNAME_OR_PASSWORD, "", "", 0});
            return;
        }
        // A new login replaces the token and the connection, so the previous token no longer
        // validates and the previous connection no longer leads to this account. _issuedTokens
        // keeps the old token for Secrets.
        account->accessToken = DataManager().GenerateAccessToken(account->userId);
        _issuedTokens.push_back(account->accessToken);
        account->connection = context.connectionId;
        result.Success({UITextKeys::NONE, account->userId, account->accessToken, 0});
    });
    _server.RegisterRequest(CentralRequests::ValidateAccessToken,
                            [this](RequestContext context, RequestValidateAccessTokenMessage request,
                                   Responder<ResponseValidateAccessTokenMessage> result) {
                                if (Faulted(MMORequestTypes::ValidateAccessToken, result)) {
                                    return;
                                }
                                // Lets a client that comes back on a new connection resume its
                                // login: the token stays the same and the account is tied to the
                                // new connection. The test for an empty token matters, because a
                                // logged-out account has an empty one and a request with an empty
                                // token would otherwise match it.
                                for (const auto& account : _accounts) {
                                    if (account->userId == request.userId && !account->accessToken.empty() &&
                                        account->accessToken == request.accessToken) {
                                        account->connection = context.connectionId;
                                        result.Success({UITextKeys::NONE, account->userId, account->accessToken, 0});
                                        return;
                                    }
                                }
                                result.Error({UITextKeys::UI_ERROR_INVALID_USER_TOKEN, "", "", 0});
                            });
    _server.RegisterRequest(CentralRequests::UserLogout,
                            [this](RequestContext context, EmptyMessage, Responder<EmptyMessage> result) {
                                if (Faulted(MMORequestTypes::UserLogout, result)) {
                                    return;
                                }
                                // Clearing the token also makes Admits refuse the account on the
                                // map server. A connection that was not logged in is still
                                // answered with success.
                                if (Account* account = AccountOf(context.connectionId)) {
                                    account->accessToken.clear();
                                    account->connection = kNoConnection;
                                }
                                result.Success({});
                            });
    _server.RegisterRequest(CentralRequests::Channels,
                            [this](RequestContext, EmptyMessage, Responder<ResponseChannelsMessage> result) {
                                if (!Faulted(MMORequestTypes::Channels, result)) {
                                    result.Success({UITextKeys::NONE, channels});
                                }
                            });
    _server.RegisterRequest(CentralRequests::Characters,
                            [this](RequestContext context, EmptyMessage, Responder<ResponseCharactersMessage> result) {
                                if (Faulted(MMORequestTypes::Characters, result)) {
                                    return;
                                }
                                const Account* account = AccountOf(context.connectionId);
                                if (!account) {
                                    result.Error({UITextKeys::UI_ERROR_NOT_LOGGED_IN});
                                    return;
                                }
                                result.Success({UITextKeys::NONE, account->characters});
                            });
    _server.RegisterRequest(CentralRequests::CreateCharacter, [this](RequestContext context,
                                                                     RequestCreateCharacterMessage request,
                                                                     Responder<ResponseCreateCharacterMessage> result) {
        // Stored ahead of the fault check, so the extra data can be examined even when the request
        // is held or refused.
        lastCreateExtra = context.extra;
        if (Faulted(MMORequestTypes::CreateCharacter, result)) {
            return;
        }
        Account* account = AccountOf(context.connectionId);
        if (!account) {
            result.Error({UITextKeys::UI_ERROR_NOT_LOGGED_IN});
            return;
        }
        int dataId = request.dataId;
        int entityId = request.entityId;
        int factionId = request.factionId;
        // CanCreateCharacter puts its reason in here, and the client gets that reason unchanged.
        UITextKeys refusal = UITextKeys::NONE;
        if (!DataManager().CanCreateCharacter(dataId, entityId, factionId, request.publicBools, request.publicInts,
                                              request.publicFloats, refusal)) {
            result.Error({refusal});
            return;
        }
        auto character = std::make_shared<PlayerCharacterData>();
        // The data manager fills in the starting character; the id and the owner are set
        // afterwards, and only then does the character join the account.
        DataManager().SetNewPlayerCharacterData(*character, request.characterName, dataId, entityId, factionId,
                                                request.publicBools, request.publicInts, request.publicFloats);
        character->SetId(DataManager().GenerateCharacterId());
        character->SetUserId(account->userId);
        account->characters.push_back(character);
        result.Success({});
    });
    _server.RegisterRequest(CentralRequests::DeleteCharacter, [this](RequestContext context,
                                                                     RequestDeleteCharacterMessage request,
                                                                     Responder<ResponseDeleteCharacterMessage> result) {
        if (Faulted(MMORequestTypes::DeleteCharacter, result)) {
            return;
        }
        // Only the logged-in account's own characters are searched. An unknown id, or no login at
        // all, deletes nothing and still reports success.
        if (Account* account = AccountOf(context.connectionId)) {
            std::erase_if(account->characters,
                          [&](const auto& character) { return character->Id() == request.characterId; });
        }
        result.Success({});
    });
    _server.RegisterRequest(CentralRequests::SelectCharacter, [this](RequestContext context,
                                                                     RequestSelectCharacterMessage request,
                                                                     Responder<ResponseSelectCharacterMessage> result) {
        if (Faulted(MMORequestTypes::SelectCharacter, result)) {
            return;
        }
        const Account* account = AccountOf(context.connectionId);
        // No login and somebody else's character both make this false, and both are answered as a
        // character that was not found.
        const bool owns = account && std::ranges::any_of(account->characters, [&](const auto& character) {
                              return character->Id() == request.characterId;
                          });
        if (!owns) {
            result.Error({UITextKeys::UI_ERROR_CHARACTER_NOT_FOUND});
            return;
        }
        // Each character is sent to the same map, taken from the fields as they stand when the
        // request comes, so a test may change them between selections.
        result.Success({UITextKeys::NONE, mapName, mapAddress, mapPort});
    });
    _server.Start(0, 16);
    // The server does its work only when a frame reaches the Input phase, so a test has to run
    // frames before it can see an answer.
    _pump = Engine::Frame::On(Engine::Phase::Input).Add([this] { _server.Update(); });
}

// The callback goes first: a frame that still held it would update a server that is stopped or
// already destroyed.
CentralStandIn::~CentralStandIn() {
    Engine::Frame::On(Engine::Phase::Input).Remove(_pump);
    _server.Stop();
}

const CentralStandIn::Account* CentralStandIn::FindAccount(std::string_view username) const {
    for (const auto& account : _accounts) {
        if (account->username == username) {
            return account.get();
        }
    }
    return nullptr;
}

// Holds each token that a login has handed out, including those since replaced or cleared by a
// logout, and the password of each account.
std::vector<std::string> CentralStandIn::Secrets() const {
    std::vector<std::string> secrets = _issuedTokens;
    for (const auto& account : _accounts) {
        secrets.push_back(account->password);
    }
    return secrets;
}

// Number 3 gives the id "user_3". Names are not checked for duplicates here; the register handler
// does that before it calls. Each account sits behind its own pointer, so the returned reference
// stays good while the list grows.
CentralStandIn::Account& CentralStandIn::AddAccount(const std::string& username, const std::string& password) {
    auto account = std::make_unique<Account>();
    account->userId = "user_" + std::to_string(_nextUserNumber++);
    account->username = username;
    account->password = password;
    return *_accounts.emplace_back(std::move(account));
}

// Finds who is logged in on a connection. Both the connection and a token are needed, so an
// account that has never logged in can't be found by its default connection.
CentralStandIn::Account* CentralStandIn::AccountOf(ConnectionId connection) {
    for (const auto& account : _accounts) {
        if (account->connection == connection && !account->accessToken.empty()) {
            return account.get();
        }
    }
    return nullptr;
}

// The map server's check: the token must be the account's current one and the character must
// belong to that account. Nothing is used up, so the same credentials pass on entering and again
// on ready.
bool CentralStandIn::Admits(const MapEntryCredentials& credentials) const {
    for (const auto& account : _accounts) {
        if (account->userId == credentials.userId && !account->accessToken.empty() &&
            account->accessToken == credentials.accessToken) {
            return std::ranges::any_of(account->characters, [&](const auto& character) {
                return character->Id() == credentials.selectedCharacterId;
            });
        }
    }
    return false;
}

// Tells the client why before closing its connection; an unknown name does nothing. The account
// keeps its token, so the client could still validate it on a new connection.
void CentralStandIn::Kick(const std::string& username, UITextKeys reason) {
    const Account* account = FindAccount(username);
    if (!account) {
        return;
    }
    ByteWriter block;
    block.Write(reason);
    const Engine::Bytes bytes = block.Take();
    _server.Send(account->connection, static_cast<Engine::MessageId>(MMOMessageTypes::Disconnect),
                 [&](ByteWriter& writer) { writer.WriteBlock(bytes); });
    // Pushes the message out before the connection is closed; otherwise the reason could be lost
    // with it.
    _server.Flush();
    _server.Disconnect(account->connection);
}

// Keeps only a reference to central, which must therefore outlive this object. It is asked anew
// for each entry, so logins and logouts count at once.
MapStandIn::MapStandIn(const CentralStandIn& central) : _central(central) {
    using namespace Engine::Protocol;
    // Written with the full name because a plain kRequest would mean the central server's constant
    // at the top, not the engine's.
    _server.EnableRequests(Engine::Protocol::kRequest, Engine::Protocol::kResponse);
    _server.RegisterRequest(
        kEnterGame, [this](RequestContext context, EnterGameRequest, Responder<EnterGameResponse> result) {
            // The credentials travel in the request's extra data, not in EnterGameRequest itself.
            ByteReader reader(context.extra);
            MapEntryCredentials credentials;
            credentials.Deserialize(reader);
            // Recorded before the check, so entries also holds the attempts that are refused.
            entries.push_back(credentials);
            const bool isKnown = _central.Admits(credentials);
            if (!isKnown) {
                result.Error({});
                return;
            }
            ++_admitted;
            result.Success({context.connectionId, 0});
            // The client is answered first, then told to change scene and which map it is on. If
            // mapName is not among the loaded maps, the client is admitted but gets neither
            // message.
            if (const BaseMapInfo* map = GameInstance::MapInfos.ValueOr(mapName)) {
                _server.Send(context.connectionId, kSceneChange,
                             [](ByteWriter& writer) { writer.Write(std::uint32_t{1}, false, std::string()); });
                _server.Send(context.connectionId, GameNetworkingConsts::UpdateMapInfo,
                             UpdateMapInfoMessage{map->Id(), map->TypeName()});
            }
        });
    _server.RegisterRequest(kClientReady,
                            [this](RequestContext context, ClientReadyRequest, Responder<EmptyMessage> result) {
                                ByteReader reader(context.extra);
                                MapEntryCredentials credentials;
                                credentials.Deserialize(reader);
                                readyEntries.push_back(credentials);
                                // Checked a second time, so a client that logged out between
                                // entering and getting ready is refused. These credentials have
                                // their own list, which lets a test compare the two steps.
                                if (!_central.Admits(credentials)) {
                                    result.Error({});
                                    return;
                                }
                                ++_ready;
                                result.Success({});
                            });
    // This and the next three requests are answered with whatever record the test has set, without
    // looking at the request or asking whether the client was admitted.
    _server.RegisterRequest(GameNetworkingConsts::GetFriends,
                            [this](RequestContext, RequestGetFriendsMessage,
                                   Responder<ResponseGetFriendsMessage> result) { result.Success(friends); });
    _server.RegisterRequest(GameNetworkingConsts::MailList,
                            [this](RequestContext, RequestMailListMessage, Responder<ResponseMailListMessage> result) {
                                result.Success(mails);
                            });
    _server.RegisterRequest(GameNetworkingConsts::FindGuilds,
                            [this](RequestContext, RequestFindGuildsMessage,
                                   Responder<ResponseFindGuildsMessage> result) { result.Success(guilds); });
    _server.RegisterRequest(
        GameNetworkingConsts::LeaderBoardCurrency,
        [this](RequestContext, RequestLeaderBoardCurrencyMessage,
               Responder<ResponseLeaderBoardCurrencyMessage> result) { result.Success(leaderboard); });
    // The client measures its round trip; the stand-in keeps no clock to answer with.
    _server.RegisterMessage(kPing, [](Engine::Message&) {});
    _server.Start(0, 16);
    // As on the central server, nothing is handled until a frame reaches Input.
    _pump = Engine::Frame::On(Engine::Phase::Input).Add([this] { _server.Update(); });
}

// Takes the callback out before stopping the server, since it refers to this object.
MapStandIn::~MapStandIn() {
    Engine::Frame::On(Engine::Phase::Input).Remove(_pump);
    _server.Stop();
}

// Addresses all connections at once and leaves them open; moving to the new address is up to the
// client.
void MapStandIn::Warp(const std::string& address, int port) {
    const MMOWarpMessage warp{address, port};
    _server.SendToAll(kMMOWarpMessageId, warp);
}

// Closes the connections without a reason, unlike Kick. The server keeps running, so clients may
// connect again, and the recorded entries and counts stay.
void MapStandIn::Drop() {
    for (const Engine::ConnectionId connection : _server.ConnectionIds()) {
        _server.Disconnect(connection);
    }
}

} // namespace Fenwyr::Testing
