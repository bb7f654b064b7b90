/*
 * Carries account, character and channel requests between a client and the central server, and
 * lets the server kick a client with a reason. Request methods send through the client handler
 * with one shared timeout, and RegisterMessages ties each request type to its handler on the
 * server side. A kick sends its reason first and closes the connection after a delay, so the
 * client can hold the reason before the link ends. The channel table is built once from the
 * configured list and then reused.
 */
#include "online/central_network_manager.hpp"

#include "core/dev_ext_utils.hpp"
#include "engine/base/log.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/wait.hpp"
#include "records/character/i_player_character_data.hpp"

namespace Fenwyr {
namespace {

constexpr std::string_view kTag = "CentralNetworkManager";
// The pause between sending a kick reason and closing the connection, which gives the message time
// to arrive.
constexpr int kKickDelayMilliseconds = 500;

// Copies the elements into a vector, so the request message has its own list and does not refer to
// the character's.
template <typename T>
std::vector<T> ListOf(const IList<T>& list) {
    return {list.begin(), list.end()};
}

} // namespace

void ChannelData::Describe(Engine::Fields& fields) {
    fields.Add("id", id);
    fields.Add("title", title);
    fields.Add("maxConnections", maxConnections);
}

void CentralNetworkManager::Describe(Engine::Fields& fields) {
    NetworkManager::Describe(fields);
    fields.Add("clusterServerPort", clusterServerPort, Engine::Effect::None);
    fields.Add("mapSpawnMillisecondsTimeout", mapSpawnMillisecondsTimeout, Engine::Effect::None);
    fields.Add("defaultChannelMaxConnections", defaultChannelMaxConnections);
    fields.Add("channels", channels);
    fields.Add("disableDefaultLogin", disableDefaultLogin, Engine::Effect::None);
    fields.Add("minUsernameLength", minUsernameLength, Engine::Effect::None);
    fields.Add("maxUsernameLength", maxUsernameLength, Engine::Effect::None);
    fields.Add("minPasswordLength", minPasswordLength, Engine::Effect::None);
    fields.Add("minCharacterNameLength", minCharacterNameLength, Engine::Effect::None);
    fields.Add("maxCharacterNameLength", maxCharacterNameLength, Engine::Effect::None);
    fields.Add("requireEmail", requireEmail, Engine::Effect::None);
    fields.Add("requireEmailVerification", requireEmailVerification, Engine::Effect::None);
    fields.Add("updateUserCountInterval", updateUserCountInterval, Engine::Effect::None);
    fields.Add("onClientConnected", onClientConnected);
    fields.Add("onClientDisconnected", onClientDisconnected);
    fields.Add("onClientStopped", onClientStopped);
}

void CentralNetworkManager::OnCreate() {
    // The base class is set up before this class adjusts its own settings.
    NetworkManager::OnCreate();
    Initialize();
}

void CentralNetworkManager::Initialize() {
    // Zero and negative limits are replaced by the constant. Channels() copies this value into its
    // fallback channel and caches the result, so the correction has to come before the first call
    // there.
    if (defaultChannelMaxConnections <= 0) {
        defaultChannelMaxConnections = kDefaultChannelMaxConnections;
    }
}

void CentralNetworkManager::Clean() {
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "Clean");
}

// Builds the table on the first call and returns the cached one afterwards, so later edits to the
// channel list do not show up while the cache is set. Ids in the table are unique and not empty,
// and there is at least one entry. For the ids "", "a", "a" it logs two warnings and keeps the
// first "a".
const Engine::OrderedMap<std::string, ChannelData>& CentralNetworkManager::Channels() {
    if (_channels) {
        return *_channels;
    }
    // The optional must hold a map before the loop can look up and insert ids.
    _channels.emplace();
    for (const ChannelData& channel : channels) {
        if (channel.id.empty()) {
            Engine::Log::Warning(kTag, "Cannot add channel with empty ID.");
            continue;
        }
        if (_channels->contains(channel.id)) {
            Engine::Log::Warning(kTag, "Already has a channel with ID: {}, it won't being added again.", channel.id);
            continue;
        }
        _channels->insert({channel.id, channel});
    }
    // Reached when no channels are configured or when each of them has an empty id. The fallback
    // takes its limit from defaultChannelMaxConnections.
    if (_channels->empty()) {
        _channels->insert({std::string(DEFAULT_CHANNEL_ID),
                           ChannelData{std::string(DEFAULT_CHANNEL_ID), "Default", defaultChannelMaxConnections}});
    }
    return *_channels;
}

void CentralNetworkManager::RegisterMessages() {
    NetworkManager::RegisterMessages();
    // Both handlers get the same pair of message ids, one for requests and one for responses; with
    // different pairs, the two ends would not recognise each other's messages.
    for (Engine::TransportHandler* handler : std::initializer_list<Engine::TransportHandler*>{&Server(), &Client()}) {
        handler->EnableRequests(static_cast<Engine::MessageId>(MMOMessageTypes::Request),
                                static_cast<Engine::MessageId>(MMOMessageTypes::Response));
    }
    // Requests are registered with the server handler only. The disconnect notice further down
    // goes the other way, from server to client, and so belongs to the client handler.
    Server().RegisterRequest(CentralRequests::UserLogin, this, &CentralNetworkManager::HandleRequestUserLogin);
    Server().RegisterRequest(CentralRequests::UserRegister, this, &CentralNetworkManager::HandleRequestUserRegister);
    Server().RegisterRequest(CentralRequests::UserLogout, this, &CentralNetworkManager::HandleRequestUserLogout);
    Server().RegisterRequest(CentralRequests::Characters, this, &CentralNetworkManager::HandleRequestCharacters);
    Server().RegisterRequest(CentralRequests::CreateCharacter, this,
                             &CentralNetworkManager::HandleRequestCreateCharacter);
    Server().RegisterRequest(CentralRequests::DeleteCharacter, this,
                             &CentralNetworkManager::HandleRequestDeleteCharacter);
    Server().RegisterRequest(CentralRequests::SelectCharacter, this,
                             &CentralNetworkManager::HandleRequestSelectCharacter);
    Server().RegisterRequest(CentralRequests::ValidateAccessToken, this,
                             &CentralNetworkManager::HandleRequestValidateAccessToken);
    Server().RegisterRequest(CentralRequests::Channels, this, &CentralNetworkManager::HandleRequestChannels);
    Client().RegisterMessage(static_cast<Engine::MessageId>(MMOMessageTypes::Disconnect), this,
                             &CentralNetworkManager::HandleDisconnectAtClient);
    // Extension methods run last, once the built-in requests and messages are registered, and the
    // general one follows the client and server ones.
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "RegisterClientMessages");
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "RegisterServerMessages");
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "RegisterMessages");
}

// The returned bool is that of SendRequest and says nothing about whether the login was accepted;
// that outcome comes to the callback in the response message. The other request methods work the
// same way.
bool CentralNetworkManager::RequestUserLogin(const std::string& username, const std::string& password,
                                             const std::string& ipAdress, const std::string& macAddress,
                                             ResponseCallback<ResponseUserLoginMessage> callback) {
    // The message is filled by position and all four values are strings, so swapping two of them
    // would still compile.
    return Client().SendRequest(CentralRequests::UserLogin,
                                RequestUserLoginMessage{username, password, ipAdress, macAddress}, std::move(callback),
                                kRequestTimeoutMilliseconds);
}

bool CentralNetworkManager::RequestUserRegister(const std::string& username, const std::string& password,
                                                const std::string& email,
                                                ResponseCallback<ResponseUserRegisterMessage> callback) {
    return Client().SendRequest(CentralRequests::UserRegister, RequestUserRegisterMessage{username, password, email},
                                std::move(callback), kRequestTimeoutMilliseconds);
}

bool CentralNetworkManager::RequestUserLogout(ResponseCallback<EmptyMessage> callback) {
    // The message is empty and names no user, so the handler has only the request context to tell
    // who is asking. The same goes for the character list.
    return Client().SendRequest(CentralRequests::UserLogout, EmptyMessage{}, std::move(callback),
                                kRequestTimeoutMilliseconds);
}

bool CentralNetworkManager::RequestCharacters(ResponseCallback<ResponseCharactersMessage> callback) {
    return Client().SendRequest(CentralRequests::Characters, EmptyMessage{}, std::move(callback),
                                kRequestTimeoutMilliseconds);
}

bool CentralNetworkManager::RequestCreateCharacter(const IPlayerCharacterData& characterData,
                                                   ResponseCallback<ResponseCreateCharacterMessage> callback) {
    // Only these values of the character go into the message. Anything else about a new character
    // has to travel through SerializeCreateCharacterExtra.
    const RequestCreateCharacterMessage request{
        .characterName = characterData.CharacterName(),
        .entityId = characterData.EntityId(),
        .dataId = characterData.DataId(),
        .factionId = characterData.FactionId(),
        .publicBools = ListOf(characterData.PublicBools()),
        .publicInts = ListOf(characterData.PublicInts()),
        .publicFloats = ListOf(characterData.PublicFloats()),
    };
    // Captures the character by reference, so this function is valid only while the call is
    // running.
    const auto extra = [&](ByteWriter& writer) { SerializeCreateCharacterExtra(characterData, writer); };
    return Client().SendRequest(CentralRequests::CreateCharacter, request, std::move(callback),
                                kRequestTimeoutMilliseconds, extra);
}

bool CentralNetworkManager::RequestDeleteCharacter(const std::string& characterId,
                                                   ResponseCallback<ResponseDeleteCharacterMessage> callback) {
    return Client().SendRequest(CentralRequests::DeleteCharacter, RequestDeleteCharacterMessage{characterId},
                                std::move(callback), kRequestTimeoutMilliseconds);
}

bool CentralNetworkManager::RequestSelectCharacter(const std::string& channelId, const std::string& characterId,
                                                   ResponseCallback<ResponseSelectCharacterMessage> callback) {
    // Both ids are strings and filled by position: the channel comes first, then the character.
    return Client().SendRequest(CentralRequests::SelectCharacter, RequestSelectCharacterMessage{channelId, characterId},
                                std::move(callback), kRequestTimeoutMilliseconds);
}

bool CentralNetworkManager::RequestValidateAccessToken(const std::string& userId, const std::string& accessToken,
                                                       ResponseCallback<ResponseValidateAccessTokenMessage> callback) {
    return Client().SendRequest(CentralRequests::ValidateAccessToken,
                                RequestValidateAccessTokenMessage{userId, accessToken}, std::move(callback),
                                kRequestTimeoutMilliseconds);
}

bool CentralNetworkManager::RequestChannels(ResponseCallback<ResponseChannelsMessage> callback) {
    return Client().SendRequest(CentralRequests::Channels, EmptyMessage{}, std::move(callback),
                                kRequestTimeoutMilliseconds);
}

// Extension methods of this name write additional data for a new character. A reader has to take
// the values in the order in which they were written.
void CentralNetworkManager::SerializeCreateCharacterExtra(const IPlayerCharacterData& characterData,
                                                          ByteWriter& writer) {
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "SerializeCreateCharacterExtra", characterData, writer);
}

void CentralNetworkManager::DeserializeCreateCharacterExtra(IPlayerCharacterData& /*characterData*/,
                                                            ByteReader& /*reader*/) {}

// Packs the message key into bytes and hands them to the other overload, which does the sending.
// Does nothing unless this manager is running as a server.
void CentralNetworkManager::KickClient(ConnectionId connectionId, UITextKeys message) {
    if (!IsServer()) {
        return;
    }
    // The writer is reused between calls, so bytes left from earlier use must be cleared before
    // the key is written. The span passed on refers to the writer's buffer and is good only until
    // the writer changes.
    s_Writer.Clear();
    s_Writer.Write(message);
    KickClient(connectionId, s_Writer.Data());
}

void CentralNetworkManager::KickClient(ConnectionId connectionId, Engine::ByteSpan data) {
    if (!IsServer()) {
        return;
    }
    // The data goes out as one block because HandleDisconnectAtClient takes it back with
    // ReadBlock; the two must keep the same form.
    Server().Send(connectionId, static_cast<Engine::MessageId>(MMOMessageTypes::Disconnect),
                  [data](ByteWriter& writer) { writer.WriteBlock(data); },
                  {.channel = 0, .delivery = Engine::Delivery::ReliableOrdered});
    // The task is not awaited, so the client is still connected when this method returns.
    DisconnectLater(connectionId);
}

Engine::Task<> CentralNetworkManager::DisconnectLater(ConnectionId connectionId) {
    co_await Engine::Milliseconds(kKickDelayMilliseconds);
    // The server may have stopped during the wait, so its role is tested again before the
    // connection is touched.
    if (IsServer()) {
        Server().Disconnect(connectionId);
    }
}

// No users are tracked at this level. The output is reset, so the caller does not keep older peer
// data, and false reports that nothing was removed.
bool CentralNetworkManager::RemoveUserPeerByConnectionId(ConnectionId /*connectionId*/,
                                                         CentralUserPeerInfo& userPeerInfo) {
    userPeerInfo = {};
    return false;
}

bool CentralNetworkManager::RemoveUserPeerByUserId(const std::string& /*userId*/, CentralUserPeerInfo& userPeerInfo) {
    userPeerInfo = {};
    return false;
}

// Answers false for any id, in line with the two removal methods above, which find no user either.
bool CentralNetworkManager::MapContainsUser(const std::string& /*userId*/) const {
    return false;
}

void CentralNetworkManager::OnStartClient() {
    // Extension methods run before the base class starts the client, the reverse of the order in
    // RegisterMessages.
    DevExtUtils::InvokeInstanceDevExtMethods(*this, "OnStartClient", Client());
    NetworkManager::OnStartClient();
}

void CentralNetworkManager::OnClientConnected() {
    // Listeners are told only after the base class has handled the connection.
    NetworkManager::OnClientConnected();
    onClientConnected.Raise();
}

// Stores the block that KickClient sent as the client's disconnect data. It does not close
// anything itself; the server does that after its delay.
void CentralNetworkManager::HandleDisconnectAtClient(Engine::Message& message) {
    Client().SetDisconnectData(message.reader.ReadBlock());
}

void CentralNetworkManager::OnClientDisconnected(const Engine::DisconnectInfo& info) {
    NetworkManager::OnClientDisconnected(info);
    // Listeners get three values: the general reason, the socket error and the kick reason read
    // from the attached data.
    onClientDisconnected.Raise(info.reason, info.socketError, KickNotice::ReadReason(info.data));
}

void CentralNetworkManager::OnStopClient() {
    // When this manager is also running as a server, stopping the client part must not trigger the
    // clean-up, so Clean is skipped.
    if (!IsServer()) {
        Clean();
    }
    NetworkManager::OnStopClient();
    // Raised last, so listeners run after the clean-up and the base class's own stop handling.
    onClientStopped.Raise();
}

// This handler and the ones after it have empty bodies. They do not use the responder, so a
// request that ends in one of them gets no reply from it, and the sender is left with the timeout
// it passed to SendRequest.
void CentralNetworkManager::HandleRequestUserLogin(const RequestContext&, const RequestUserLoginMessage&,
                                                   const Responder<ResponseUserLoginMessage>&) {}

void CentralNetworkManager::HandleRequestUserRegister(const RequestContext&, const RequestUserRegisterMessage&,
                                                      const Responder<ResponseUserRegisterMessage>&) {}

void CentralNetworkManager::HandleRequestUserLogout(const RequestContext&, const EmptyMessage&,
                                                    const Responder<EmptyMessage>&) {}

void CentralNetworkManager::HandleRequestCharacters(const RequestContext&, const EmptyMessage&,
                                                    const Responder<ResponseCharactersMessage>&) {}

void CentralNetworkManager::HandleRequestCreateCharacter(const RequestContext&, const RequestCreateCharacterMessage&,
                                                         const Responder<ResponseCreateCharacterMessage>&) {}

void CentralNetworkManager::HandleRequestDeleteCharacter(const RequestContext&, const RequestDeleteCharacterMessage&,
                                                         const Responder<ResponseDeleteCharacterMessage>&) {}

void CentralNetworkManager::HandleRequestSelectCharacter(const RequestContext&, const RequestSelectCharacterMessage&,
                                                         const Responder<ResponseSelectCharacterMessage>&) {}

// The request and response types must match those in RequestValidateAccessToken, since both ends
// read and write the same messages. This holds for each pair of request method and handler.
void CentralNetworkManager::HandleRequestValidateAccessToken(const RequestContext&,
                                                             const RequestValidateAccessTokenMessage&,
                                                             const Responder<ResponseValidateAccessTokenMessage>&) {}

void CentralNetworkManager::HandleRequestChannels(const RequestContext&, const EmptyMessage&,
                                                  const Responder<ResponseChannelsMessage>&) {}

} // namespace Fenwyr
