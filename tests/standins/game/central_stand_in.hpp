#pragma once

#include "engine/replication/messaging/server_transport_handler.hpp"
#include "net/protocol/friend_messages.hpp"
#include "net/protocol/guild_messages.hpp"
#include "net/protocol/mail_messages.hpp"
#include "online/central_protocol.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Fenwyr::Testing {

/// How the stand-ins answer a request.
enum class ServerFault {
    None,
    /// Takes the request and never answers.
    Hold,
    /// Answers with the acknowledgement code Error and `UI_ERROR_SERVICE_NOT_AVAILABLE`.
    Refuse,
    /// Answers success with bytes that are no record.
    Garble,
};

/// A central server on a free loopback port. It keeps its accounts in memory, issues tokens and sends every selected
/// character to the map stand-in that it is told of. It runs from the frame pump and records what it was asked.
class CentralStandIn {
public:
    struct Account {
        std::string userId;
        std::string username;
        std::string password;
        std::string accessToken;
        std::vector<std::shared_ptr<PlayerCharacterData>> characters;
        ConnectionId connection = kNoConnection;
    };

    std::vector<ChannelEntry> channels{{"ch1", "Harbour", 12, 500}, {"ch2", "Marsh", 480, 500}};
    /// Where a selected character is sent, and on which map it stands.
    std::string mapName;
    std::string mapAddress = "127.0.0.1";
    int mapPort = 0;
    std::map<MMORequestTypes, ServerFault> faults;
    /// In the order of arrival.
    std::vector<MMORequestTypes> received;
    /// What the last creation request carried behind its record.
    Engine::Bytes lastCreateExtra;

    CentralStandIn();
    ~CentralStandIn();
    CentralStandIn(const CentralStandIn&) = delete;
    CentralStandIn& operator=(const CentralStandIn&) = delete;

    int Port() const { return _server.Port(); }
    const Account* FindAccount(std::string_view username) const;
    Account& AddAccount(const std::string& username, const std::string& password);
    /// Sends the kick notice with its reason and closes the connection of that user.
    void Kick(const std::string& username, UITextKeys reason);
    /// Whether the user id and token are those it issued, and the character is that user's.
    bool Admits(const MapEntryCredentials& credentials) const;
    bool IsConnected() const { return !_server.ConnectionIds().empty(); }
    /// Every password that it keeps and every token that it has issued.
    std::vector<std::string> Secrets() const;

private:
    template <typename Record>
    bool Faulted(MMORequestTypes type, const Responder<Record>& result);
    Account* AccountOf(ConnectionId connection);

    Engine::ServerTransportHandler _server;
    std::vector<std::unique_ptr<Account>> _accounts;
    std::vector<std::string> _issuedTokens;
    Engine::ListenerId _pump{};
    int _nextUserNumber = 1;
};

/// The entry protocol of a map server on a free loopback port, in the test's own process: it admits a client whose
/// user id, token and character the central stand-in issued, answers the social requests from scripts, and can send
/// the client on to another map server. It plays no map, so nothing is spawned; `MapServer` plays one.
class MapStandIn {
public:
    /// Each admitted or refused entry, as it was presented.
    std::vector<MapEntryCredentials> entries;
    /// The same, presented again once the client had loaded the map.
    std::vector<MapEntryCredentials> readyEntries;
    /// The map that an admitted client is told to load; none when it is no map of the game.
    std::string mapName;
    // Scripted answers of the social requests.
    ResponseGetFriendsMessage friends;
    ResponseMailListMessage mails;
    ResponseFindGuildsMessage guilds;
    ResponseLeaderBoardCurrencyMessage leaderboard;

    explicit MapStandIn(const CentralStandIn& central);
    ~MapStandIn();
    MapStandIn(const MapStandIn&) = delete;
    MapStandIn& operator=(const MapStandIn&) = delete;

    int Port() const { return _server.Port(); }
    int AdmittedCount() const { return _admitted; }
    int ReadyCount() const { return _ready; }
    bool HasClient() const { return !_server.ConnectionIds().empty(); }
    /// Tells every client to go on to another map server.
    void Warp(const std::string& address, int port);
    /// Closes every client's connection, as a map server that goes away.
    void Drop();

private:
    const CentralStandIn& _central;
    Engine::ServerTransportHandler _server;
    Engine::ListenerId _pump{};
    int _admitted = 0;
    int _ready = 0;
};

} // namespace Fenwyr::Testing
