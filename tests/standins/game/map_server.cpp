/*
 * Runs a host in the process behind peer and steers it from the test. Arguments are packed into
 * one string, which plain functions handed to peer.Do unpack on the other side, and results come
 * back through peer.Ask as text. There MapServerManager replaces the game's own manager, admits
 * only expected visitors and answers social requests from the script. Serve has to come first:
 * Expect, Script, Warp and the two counts reach the manager through a cast that throws
 * std::bad_cast while the game's own is in place.
 */
#include "standins/game/map_server.hpp"

#include "characters/character_transfer.hpp"
#include "engine/scene/node.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "net/protocol/request_types.hpp"
#include "records/character/player_character_data.hpp"
#include "support/game/play.hpp"

#include <memory>

namespace Fenwyr::Testing {
namespace {

/// The host's rules, entered with the credentials of the online road instead of a character that the client brings.
class MapServerManager final : public LanRpgNetworkManager {
public:
    struct Visitor {
        MapEntryCredentials credentials;
        std::shared_ptr<PlayerCharacterData> character;
        std::uint8_t userLevel = 0;
    };

    // Entries are added and never taken out, so the same visitor can be matched at entering, again
    // when ready, and on a later return.
    std::vector<Visitor> expected;
    MapServer::Social social;
    // Counts failed matches, not clients: a failure at entering and one at being ready each add 1.
    int refused = 0;
    int spawned = 0;

    /// In place of the host's own answers, which are that it serves none of these.
    void AnswerFromTheScript() {
        using namespace GameNetworkingConsts;
        Server().RegisterRequest(
            GetFriends, [this](RequestContext, RequestGetFriendsMessage, Responder<ResponseGetFriendsMessage> result) {
                result.Success(social.friends);
            });
        // With friends A and B, removing A makes the next GetFriends answer B alone, as the
        // handlers read social when they are called. An id that is not in the list changes nothing
        // and still gets success.
        Server().RegisterRequest(RemoveFriend, [this](RequestContext, RequestRemoveFriendMessage request,
                                                      Responder<ResponseRemoveFriendMessage> result) {
            std::erase_if(social.friends.friends,
                          [&](const SocialCharacterData& known) { return known.id == request.friendId; });
            result.Success({});
        });
        Server().RegisterRequest(GetFriendRequests, [this](RequestContext, RequestGetFriendRequestsMessage,
                                                           Responder<ResponseGetFriendRequestsMessage> result) {
            result.Success(social.friendRequests);
        });
        Server().RegisterRequest(DeclineFriendRequest, [this](RequestContext,
                                                              RequestDeclineFriendRequestMessage request,
                                                              Responder<ResponseDeclineFriendRequestMessage> result) {
            std::erase_if(social.friendRequests.friendRequests,
                          [&](const SocialCharacterData& asking) { return asking.id == request.requesterId; });
            result.Success({});
        });
        Server().RegisterRequest(MailList,
                                 [this](RequestContext, RequestMailListMessage,
                                        Responder<ResponseMailListMessage> result) { result.Success(social.mails); });
        Server().RegisterRequest(ReadMail,
                                 [this](RequestContext, RequestReadMailMessage,
                                        Responder<ResponseReadMailMessage> result) { result.Success(social.mail); });
        // Counts all scripted mails, so 3 in the list give 3, and reading one does not lower the
        // number.
        Server().RegisterRequest(
            MailNotification, [this](RequestContext, EmptyMessage, Responder<ResponseMailNotificationMessage> result) {
                result.Success({.notificationCount = static_cast<int>(social.mails.mails.size())});
            });
        Server().RegisterRequest(
            FriendRequestNotification,
            [this](RequestContext, EmptyMessage, Responder<ResponseFriendRequestNotificationMessage> result) {
                result.Success({.notificationCount = static_cast<int>(social.friendRequests.friendRequests.size())});
            });
        Server().RegisterRequest(
            FindGuilds, [this](RequestContext, RequestFindGuildsMessage, Responder<ResponseFindGuildsMessage> result) {
                result.Success(social.guilds);
            });
        Server().RegisterRequest(LeaderBoardCurrency, [this](RequestContext, RequestLeaderBoardCurrencyMessage,
                                                             Responder<ResponseLeaderBoardCurrencyMessage> result) {
            result.Success(social.leaderboard);
        });
    }

protected:
    // Only checks the credentials. The character is spawned in DeserializeClientReadyData, which
    // reads and matches them anew.
    bool DeserializeEnterGameData(ConnectionId, ByteReader& reader) override { return Find(reader) != nullptr; }

    bool DeserializeClientReadyData(ConnectionId connectionId, ByteReader& reader) override {
        const Visitor* visitor = Find(reader);
        if (!visitor) {
            return false;
        }
        // The stored record stays as it is; the entity plays a copy.
        PlayerCharacterData character;
        CloneTo(*visitor->character, character);
        BasePlayerCharacterEntity* player = SpawnPlayerCharacter(connectionId, character, {});
        if (!player) {
            return false;
        }
        player->userLevel = visitor->userLevel;
        // Reached only with a live entity, so a failed spawn raises neither this count nor
        // refused.
        ++spawned;
        return true;
    }

private:
    // All three values must match: the right user and token with another character id are refused.
    // The pointer leads into expected and holds only until that vector grows, so the callers use
    // it within their own call.
    const Visitor* Find(ByteReader& reader) {
        MapEntryCredentials credentials;
        credentials.Deserialize(reader);
        for (const Visitor& visitor : expected) {
            const MapEntryCredentials& known = visitor.credentials;
            if (known.userId == credentials.userId && known.accessToken == credentials.accessToken &&
                known.selectedCharacterId == credentials.selectedCharacterId) {
                return &visitor;
            }
        }
        ++refused;
        return nullptr;
    }
};

/// What `UserLevelOf` found over there.
int s_askedUserLevel = -1;

// Inside MapServerManager the name Server means the inherited member. Out here Server().Server()
// goes through this function to the manager and then to its transport.
MapServerManager& Server() {
    return dynamic_cast<MapServerManager&>(*BaseGameNetworkManager::Singleton());
}

void StartServing(const std::string& mapName) {
    // The game's own manager would be a second one, and a manager of a network game is one to a process.
    Engine::Destroy(BaseGameNetworkManager::Singleton()->GetNode());
    PassTime(0.1f);
    MapServerManager& server = Engine::Node::Create("MapServer").AddComponent<MapServerManager>();
    server.SetMapInfo(mapName);
    server.onlineScene = GetSceneInfo(server.CurrentMapInfo());
    // Port 0 leaves the choice to the system, which is why Serve asks for the real port
    // afterwards.
    server.networkPort = 0;
    server.StartServer();
    WaitUntil([] { return Server().IsServerReadyToInstantiatePlayers(); });
}

// Reads in the order in which Expect writes: credentials, character, level. A change to one side
// needs the same change to the other.
void TakeVisitor(const std::string& bytes) {
    ByteReader reader(Engine::ByteSpan(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    MapServerManager::Visitor visitor{{}, std::make_shared<PlayerCharacterData>()};
    visitor.credentials.Deserialize(reader);
    reader.Read(*visitor.character, visitor.userLevel);
    Server().expected.push_back(std::move(visitor));
}

void TakeScript(const std::string& bytes) {
    ByteReader reader(Engine::ByteSpan(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    MapServer::Social& social = Server().social;
    reader.Read(social.friends, social.friendRequests, social.mails, social.mail, social.guilds, social.leaderboard);
    Server().AnswerFromTheScript();
}

void SendWarp(const std::string& addressAndPort) {
    // "localhost 7777" has its blank at 9, which gives the address "localhost" and the port 7777.
    // The split is at the first blank, so the address itself must hold none.
    const std::size_t blank = addressAndPort.find(' ');
    const MMOWarpMessage warp{addressAndPort.substr(0, blank), std::stoi(addressAndPort.substr(blank + 1))};
    Server().Server().SendToAll(kMMOWarpMessageId, warp);
}

} // namespace

MapServer::MapServer() : peer([] { StartGame(); }) {}

int MapServer::Serve(const std::string& mapName) {
    peer.Do(&StartServing, mapName);
    return std::stoi(peer.Ask([] { return std::to_string(Server().Server().Port()); }));
}

// Must reach the server before the client enters, or the client is refused. For equal credentials
// the entry added first wins, so a second call changes neither the character nor the level.
void MapServer::Expect(const MapEntryCredentials& credentials, const PlayerCharacterData& character,
                       std::uint8_t userLevel) {
    ByteWriter writer;
    credentials.Serialize(writer);
    writer.Write(character, userLevel);
    peer.Do(&TakeVisitor, std::string(writer.Data().begin(), writer.Data().end()));
}

// Takes two steps, since the id goes in with Do and the number comes back with Ask;
// s_askedUserLevel holds it in between. The result is -1 when no such player is online, which
// cannot be mistaken for a level given to Expect, as that is a std::uint8_t.
int MapServer::UserLevelOf(const std::string& characterId) {
    peer.Do(
        [](const std::string& id) {
            const BasePlayerCharacterEntity* player = BasePlayerCharacterEntity::FindOnline(id);
            s_askedUserLevel = player ? player->userLevel : -1;
        },
        characterId);
    return std::stoi(peer.Ask([] { return std::to_string(s_askedUserLevel); }));
}

// Writes the six answers in the order in which TakeScript reads them, so both lists have to change
// together.
void MapServer::Script(const Social& answers) {
    ByteWriter writer;
    writer.Write(answers.friends, answers.friendRequests, answers.mails, answers.mail, answers.guilds,
                 answers.leaderboard);
    peer.Do(&TakeScript, std::string(writer.Data().begin(), writer.Data().end()));
}

void MapServer::Warp(const std::string& address, int port) {
    peer.Do(&SendWarp, address + " " + std::to_string(port));
}

int MapServer::RefusedCount() {
    return std::stoi(peer.Ask([] { return std::to_string(Server().refused); }));
}

// A client that was let in but has not yet reported ready is not in this number.
int MapServer::SpawnedCount() {
    return std::stoi(peer.Ask([] { return std::to_string(Server().spawned); }));
}

} // namespace Fenwyr::Testing
