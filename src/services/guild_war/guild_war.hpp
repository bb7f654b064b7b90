#pragma once

#include "core/text/ui_format_keys.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/base/tasks/task.hpp"
#include "engine/replication/messaging/message.hpp"
#include "engine/scene/component.hpp"
#include "services/guild_war/guild_war_rest_client.hpp"

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Fenwyr {
class BaseGameNetworkManager;
class BasePlayerCharacterEntity;
struct EntityInfo;
} // namespace Fenwyr

namespace Fenwyr::GuildWar {

class GuildWarMapInfo;

/// The guild war's part of the network manager: its settings, the state of the siege on this server's map, its two
/// service clients and the status that tells every client who holds the castle. It sits on the manager's node, and
/// the manager's hooks reach it (see `InstallGuildWar`). The siege itself runs only on the server, by a tick once a
/// second, and only while the current map is a `GuildWarMapInfo`.
class GuildWarPart final : public Engine::Component {
public:
    using Clock = std::chrono::system_clock;
    static constexpr std::string_view kTag = "BaseGameNetworkManager";
    /// How long the war's start waits for the occupier before it counts as unknown.
    static constexpr int kOccupierReadTimeoutMilliseconds = 30'000;

    GuildWarMessageTypes guildWarMessageTypes;
    bool recoverMonstersWhenGuildWarRoundEnd = true;
    std::string guildWarMailSenderId = "GUILDWAR";
    std::string guildWarMailSenderName = "Guild War Manager";
    std::string guildWarServiceUrl = "http://127.0.0.1:9801";
    std::string guildWarServiceUrlForClient = "http://127.0.0.1:9801";
    /// The key of the server's reports. Replace it in every deployment, by the file or the environment.
    std::string guildWarSecretKey = "vandix";

    bool GuildWarRunning = false;
    /// The last occupation or end of a round; none before the first.
    std::optional<Clock::time_point> LastOccupyTime;
    int DefenderGuildId = 0;
    std::string DefenderGuildName;
    std::string DefenderGuildOptions;

    GuildWarRestClient GuildWarRestClientForClient;
    GuildWarRestClient GuildWarRestClientForServer;

    /// "Now" on the engine's wall clock, which a test may simulate, or turn here.
    static std::function<Clock::time_point()> Now;

    static GuildWarPart& Of(BaseGameNetworkManager& manager);
    /// The part of the running manager, or null.
    static GuildWarPart* Current();

    void Describe(Engine::Fields& fields) override;

    /// Seconds until the running round ends, never below 0; nothing while no war runs, or where a client was not told.
    std::optional<float> RoundSecondsLeft() const;

    void RegisterMessages_GuildWar(BaseGameNetworkManager& manager);
    void OnStartServer_GuildWar(BaseGameNetworkManager& manager);
    void OnStartClient_GuildWar(BaseGameNetworkManager& manager);
    void OnPeerConnected_GuildWar(BaseGameNetworkManager& manager, Engine::ConnectionId connectionId);
    void OnServerOnlineSceneLoaded_GuildWar(BaseGameNetworkManager& manager);
    void Clean_GuildWar(BaseGameNetworkManager& manager);

    void ReadGuildWarServerConfig();
    void ReadGuildWarClientConfig();

    void SendGuildWarStatus(Engine::ConnectionId connectionId);
    void SendGuildWarStatus();
    void HandleGuildWarStatusAtClient(Engine::Message& message);

    Engine::Task<> Update_GuildWar();
    Engine::Task<> CastleOccupied(int attackerGuildId);
    void ExpelLoserGuilds(int winnerGuildId);
    void RegenerateMonsters();
    void GiveGuildBattleRewardTo(int winnerGuildId);

private:
    BaseGameNetworkManager* Manager() const;
    GuildWarMapInfo* WarMap() const;
    GuildWarStatus Status() const;
    /// Announces, rewards, expels, tells, restores and reports a win of the present defender, who held the castle
    /// through the round or has just taken it.
    Engine::Task<> DefenderWins(GuildWarMapInfo& map, bool hasTakenIt);
    Engine::Task<> Report(std::string mapName, bool attackerWin);
    /// The players on this server.
    std::vector<BasePlayerCharacterEntity*> Players() const;
    /// Tells every player on this server.
    void TellEveryone(UITextKeys message) const;
    /// Tells those who were on this server when a guild won who won, each where he stands once the win has sent the
    /// losers off: the format names the holders.
    void TellWin(std::span<BasePlayerCharacterEntity* const> present, UIFormatKeys outcome) const;

    Engine::Timer _tick;
    /// Whether a start is waiting for the occupier; a tick meanwhile starts nothing.
    bool _isStarting = false;
    /// Raised by each clean-up, so that an answer from before it is ignored.
    int _generation = 0;
    std::vector<Engine::Task<>> _runs;
    /// A client's clock when the running round ends, as the last status told it.
    std::optional<double> _roundEndsAt;
};

} // namespace Fenwyr::GuildWar
