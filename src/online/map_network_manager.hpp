#pragma once

#include "net/base_game_network_manager.hpp"
#include "online/central_protocol.hpp"

#include <string>

namespace Fenwyr {

/// A server process as the cluster link knows it.
class IAppServer {
public:
    virtual ~IAppServer() = default;

    virtual std::string ClusterServerAddress() const = 0;
    virtual int ClusterServerPort() const = 0;
    /// Where clients connect to.
    virtual std::string AppAddress() const = 0;
    virtual int AppPort() const = 0;
    virtual std::string ChannelId() const = 0;
    /// What the server runs: a map id or an instance id.
    virtual std::string RefId() const = 0;
    virtual CentralServerPeerType PeerType() const = 0;
};

/// The game network manager of online play. On the player's device it enters the map server that the central server
/// named, with the login that the central server gave, and follows warps to other map servers. On a map server it
/// installs the online handler sets and describes the server to the cluster.
class MapNetworkManager : public BaseGameNetworkManager, public IAppServer {
public:
    /// Seconds.
    static constexpr int TERMINATE_INSTANCE_DELAY = 30;
    static constexpr int WEEKLY_LEADERBOARD_REWARD_CHECK = 60;

    std::string clusterServerAddress = "127.0.0.1";
    int clusterServerPort = 6010;
    std::string publicAddress = "127.0.0.1";
    /// Seconds.
    float autoSaveDuration = 60.0f;
    int mapSpawnMillisecondsTimeout = 100;
    int playerCharacterDespawnMillisecondsDelay = 1000;

    // Set by a map server's start.
    std::string MapInstanceId;
    Vector3 MapInstanceWarpToPosition{};
    bool MapInstanceWarpOverrideRotation = false;
    Vector3 MapInstanceWarpToRotation{};
    bool IsAllocate = false;
    std::string channelId;
    bool ProceedingBeforeQuit = false;
    bool ReadyToQuit = false;

    void Describe(Engine::Fields& fields) override;

    std::string ClusterServerAddress() const override { return clusterServerAddress; }
    int ClusterServerPort() const override { return clusterServerPort; }
    std::string AppAddress() const override { return publicAddress; }
    int AppPort() const override { return networkPort; }
    std::string ChannelId() const override { return channelId; }
    std::string RefId() const override;
    CentralServerPeerType PeerType() const override;

    bool IsInstanceMap() const override { return !IsAllocate && !MapInstanceId.empty(); }
    /// While the client leaves one map server for the next.
    bool IsWarping() const { return _isChangingServer; }

    using BaseGameNetworkManager::WarpCharacter;
    void WarpCharacter(BasePlayerCharacterEntity& player, const std::string& mapName, const Vector3& position,
                       bool overrideRotation, const Vector3& rotation) override;
    void WarpCharacterToInstance(BasePlayerCharacterEntity& player, const std::string& mapName, const Vector3& position,
                                 bool overrideRotation, const Vector3& rotation) override;
    std::string GetCurrentMapId(const BasePlayerCharacterEntity& player) const override;
    Vector3 GetCurrentPosition(const BasePlayerCharacterEntity& player) const override;

    /// Waits a frame, then quits the application; a second call meanwhile does nothing.
    Engine::Task<> ProceedBeforeQuit();
    Engine::Task<> LeaderboardReward();

    // The cluster's messages reach no code in this program.
    void HandleRequestForceDespawnCharacter(const RequestContext& context,
                                            const RequestForceDespawnCharacterMessage& request,
                                            const Responder<EmptyMessage>& result);
    void HandleRequestRunMap(const RequestContext& context, const RequestSpawnMapMessage& request,
                             const Responder<ResponseSpawnMapMessage>& result);
    void HandleChat(Engine::Message& message);
    void HandleUpdateMapUser(Engine::Message& message);
    void HandleUpdatePartyMember(Engine::Message& message);
    void HandleUpdateParty(Engine::Message& message);
    void HandleUpdateGuildMember(Engine::Message& message);
    void HandleUpdateGuild(Engine::Message& message);
    void UpdateMapUsers(Engine::TransportHandler& transportHandler, UpdateUserCharacterMessage::UpdateType type);
    void UpdateMapUser(Engine::TransportHandler& transportHandler, UpdateUserCharacterMessage::UpdateType type,
                       const SocialCharacterData& character);
    void KickUser(const std::string& userId, UITextKeys message);

protected:
    void OnCreate() override;
    void PrepareMapHandlers();

    void SerializeEnterGameData(ByteWriter& writer) override;
    void SerializeClientReadyData(ByteWriter& writer) override;
    void HandleEnterGameResponse(AckResponseCode code, const Engine::Protocol::EnterGameResponse& response) override;
    void HandleRequestSafeDisconnect(const RequestContext& context, EmptyMessage request,
                                     const Responder<EmptyMessage>& result) override;
    void HandleWarpAtClient(Engine::Message& message) override;
};

} // namespace Fenwyr
