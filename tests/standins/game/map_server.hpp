#pragma once

#include "net/protocol/friend_messages.hpp"
#include "net/protocol/guild_messages.hpp"
#include "net/protocol/mail_messages.hpp"
#include "online/central_protocol.hpp"
#include "support/peer.hpp"

#include <string>

namespace Fenwyr::Testing {

/// A map server in a process of its own: the real server rules of the game, behind the online entry checks. It lets
/// in only the user, token and character that it is told of, at enter-game and again at client-ready, and then spawns
/// that character on its map. The friends, friend requests, mails, guild search and leaderboard, which the services
/// behind a map server keep, it answers from a script.
///
/// Like any `Peer` it is made before the test's own game starts.
class MapServer {
public:
    MapServer();

    /// Serves the map on a free loopback port, which it gives.
    int Serve(const std::string& mapName);
    /// Lets in a user with the token that central issued, playing this stored character with the user's level (above 0
    /// for a game master).
    void Expect(const MapEntryCredentials& credentials, const PlayerCharacterData& character,
                std::uint8_t userLevel = 0);
    /// The user level of the character that it plays for this character id; -1 for none.
    int UserLevelOf(const std::string& characterId);
    /// What it answers from now on to every request for friends, friend requests, mails, guilds and ranks.
    struct Social {
        /// Friends and friend requests go from these lists once removed or declined.
        ResponseGetFriendsMessage friends;
        ResponseGetFriendRequestsMessage friendRequests;
        ResponseMailListMessage mails;
        /// The answer to reading any mail.
        ResponseReadMailMessage mail;
        ResponseFindGuildsMessage guilds;
        ResponseLeaderBoardCurrencyMessage leaderboard;
    };
    void Script(const Social& answers);
    /// Tells every client to go on to another map server.
    void Warp(const std::string& address, int port);
    /// The entries that it refused, and the characters that it has spawned.
    int RefusedCount();
    int SpawnedCount();

    Peer peer;
};

} // namespace Fenwyr::Testing
