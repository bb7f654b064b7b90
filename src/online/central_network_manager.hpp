#pragma once

#include "engine/base/ordered_map.hpp"
#include "engine/replication/network_manager.hpp"
#include "online/central_protocol.hpp"

#include <string>
#include <vector>

namespace Fenwyr {

class IPlayerCharacterData;

/// A channel as the central server is configured with it.
struct ChannelData {
    std::string id;
    std::string title;
    int maxConnections = 0;

    void Describe(Engine::Fields& fields);
};

/// The connection to the central server: its senders, the kick notice and the channel table.
///
/// The server's side of the requests is registered, but its handlers answer nothing: the central server's decisions
/// are not made in this program. Its account limits are kept as settings for whoever makes them.
class CentralNetworkManager : public Engine::NetworkManager {
public:
    static constexpr std::string_view DEFAULT_CHANNEL_ID = "default";
    static constexpr int kRequestTimeoutMilliseconds = 30'000;
    static constexpr int kDefaultChannelMaxConnections = 500;

    int clusterServerPort = 6010;
    int mapSpawnMillisecondsTimeout = 0;
    int defaultChannelMaxConnections = kDefaultChannelMaxConnections;
    std::vector<ChannelData> channels;
    bool disableDefaultLogin = false;
    int minUsernameLength = 2;
    int maxUsernameLength = 24;
    int minPasswordLength = 2;
    int minCharacterNameLength = 2;
    int maxCharacterNameLength = 16;
    bool requireEmail = false;
    bool requireEmailVerification = false;
    /// Seconds.
    float updateUserCountInterval = 5.0f;

    Engine::Event<> onClientConnected;
    /// Reason, socket error, and the key of the server's kick notice (`NONE` without one).
    Engine::Event<Engine::DisconnectReason, int, UITextKeys> onClientDisconnected;
    Engine::Event<> onClientStopped;

    void Describe(Engine::Fields& fields) override;

    /// Built on first use, and kept.
    const Engine::OrderedMap<std::string, ChannelData>& Channels();

    /// Each sends its request and says whether it could; the callback comes in any case.
    bool RequestUserLogin(const std::string& username, const std::string& password, const std::string& ipAdress,
                          const std::string& macAddress, ResponseCallback<ResponseUserLoginMessage> callback);
    bool RequestUserRegister(const std::string& username, const std::string& password, const std::string& email,
                             ResponseCallback<ResponseUserRegisterMessage> callback);
    bool RequestUserLogout(ResponseCallback<EmptyMessage> callback);
    bool RequestCharacters(ResponseCallback<ResponseCharactersMessage> callback);
    bool RequestCreateCharacter(const IPlayerCharacterData& characterData,
                                ResponseCallback<ResponseCreateCharacterMessage> callback);
    bool RequestDeleteCharacter(const std::string& characterId,
                                ResponseCallback<ResponseDeleteCharacterMessage> callback);
    bool RequestSelectCharacter(const std::string& channelId, const std::string& characterId,
                                ResponseCallback<ResponseSelectCharacterMessage> callback);
    bool RequestValidateAccessToken(const std::string& userId, const std::string& accessToken,
                                    ResponseCallback<ResponseValidateAccessTokenMessage> callback);
    bool RequestChannels(ResponseCallback<ResponseChannelsMessage> callback);

    /// Runs the hook "SerializeCreateCharacterExtra", whose bytes follow the creation request.
    void SerializeCreateCharacterExtra(const IPlayerCharacterData& characterData, ByteWriter& writer);
    /// The server's twin, which reads nothing.
    void DeserializeCreateCharacterExtra(IPlayerCharacterData& characterData, ByteReader& reader);

    /// Server only: tells the client why, and closes its connection half a second later.
    void KickClient(ConnectionId connectionId, UITextKeys message);
    void KickClient(ConnectionId connectionId, Engine::ByteSpan data);

    /// The central server keeps no users in this program.
    bool RemoveUserPeerByConnectionId(ConnectionId connectionId, CentralUserPeerInfo& userPeerInfo);
    bool RemoveUserPeerByUserId(const std::string& userId, CentralUserPeerInfo& userPeerInfo);
    bool MapContainsUser(const std::string& userId) const;

protected:
    void OnCreate() override;
    virtual void Initialize();
    virtual void Clean();

    void RegisterMessages() override;
    void OnStartClient() override;
    void OnClientConnected() override;
    void OnClientDisconnected(const Engine::DisconnectInfo& info) override;
    void OnStopClient() override;

    // The central server's handlers; in this program none of them answers.
    void HandleRequestUserLogin(const RequestContext& context, const RequestUserLoginMessage& request,
                                const Responder<ResponseUserLoginMessage>& result);
    void HandleRequestUserRegister(const RequestContext& context, const RequestUserRegisterMessage& request,
                                   const Responder<ResponseUserRegisterMessage>& result);
    void HandleRequestUserLogout(const RequestContext& context, const EmptyMessage& request,
                                 const Responder<EmptyMessage>& result);
    void HandleRequestCharacters(const RequestContext& context, const EmptyMessage& request,
                                 const Responder<ResponseCharactersMessage>& result);
    void HandleRequestCreateCharacter(const RequestContext& context, const RequestCreateCharacterMessage& request,
                                      const Responder<ResponseCreateCharacterMessage>& result);
    void HandleRequestDeleteCharacter(const RequestContext& context, const RequestDeleteCharacterMessage& request,
                                      const Responder<ResponseDeleteCharacterMessage>& result);
    void HandleRequestSelectCharacter(const RequestContext& context, const RequestSelectCharacterMessage& request,
                                      const Responder<ResponseSelectCharacterMessage>& result);
    void HandleRequestValidateAccessToken(const RequestContext& context,
                                          const RequestValidateAccessTokenMessage& request,
                                          const Responder<ResponseValidateAccessTokenMessage>& result);
    void HandleRequestChannels(const RequestContext& context, const EmptyMessage& request,
                               const Responder<ResponseChannelsMessage>& result);

private:
    void HandleDisconnectAtClient(Engine::Message& message);
    Engine::Task<> DisconnectLater(ConnectionId connectionId);

    std::optional<Engine::OrderedMap<std::string, ChannelData>> _channels;
    static inline ByteWriter s_Writer;
};

} // namespace Fenwyr
