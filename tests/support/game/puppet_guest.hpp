#pragma once

#include "engine/replication/messaging/client_transport_handler.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "records/character/player_character_data.hpp"
#include "records/social/chat_message.hpp"
#include "support/frames.hpp"

#include <vector>

namespace Fenwyr::Testing {

/// A guest of this process's host that is only a socket: it loads no map, and sends whatever the test wants.
class PuppetGuest final : public Engine::Object {
public:
    Engine::ClientTransportHandler client;
    std::vector<ChatMessage> heardLines;
    /// The ids of all the game's plain messages that have come.
    std::vector<Engine::MessageId> heardIds;
    /// The bodies of all messages, without what the transport adds.
    std::size_t receivedBytes = 0;

    /// Connects and enters the game, still without a character.
    PuppetGuest();
    /// The same, and then `Ready`, which must succeed.
    explicit PuppetGuest(const PlayerCharacterData& character);

    AckResponseCode Ready(const PlayerCharacterData& character);
    ConnectionId GetConnectionId() const { return _connectionId; }
    std::uint32_t SceneSerial() const { return _sceneSerial; }
    /// The host's entity for this guest; null without one.
    BasePlayerCharacterEntity* Entity() const;

    template <typename Request, typename Reply>
    Engine::Response<Reply> Ask(RequestType<Request, Reply> type, const std::type_identity_t<Request>& request = {}) {
        return Finish(client.SendRequestAsync(type, request));
    }

private:
    ConnectionId _connectionId = kNoConnection;
    std::uint32_t _sceneSerial = 0;
};

} // namespace Fenwyr::Testing
