/*
 * Plays a guest as a bare network client inside the host's process, without a second game.
 * Construction registers the handlers, connects, asks to enter and waits for the scene's serial.
 * Ready then sends a character along with that serial, and Entity finds the host's copy through
 * the connection id.
 */
#include "support/game/puppet_guest.hpp"

#include "engine/scene/frame.hpp"
#include "game/game_instance.hpp"
#include "net/base_game_network_manager.hpp"
#include "net/protocol/game_networking_consts.hpp"
#include "net/server/server_lookups.hpp"

#include <stdexcept>

namespace Fenwyr::Testing {

namespace Protocol = Engine::Protocol;

PuppetGuest::PuppetGuest() {
    for (Engine::MessageId id = Protocol::kRemoteCall; id <= GameNetworkingConsts::FormattedGameMessage; ++id) {
        client.RegisterMessage(id, [this](Engine::Message& message) {
            // Counted before a branch below reads from the message, because reading shrinks what
            // remains.
            receivedBytes += message.reader.Remaining();
            if (message.id == Protocol::kSceneChange) {
                message.reader.Read(_sceneSerial);
            } else if (message.id == GameNetworkingConsts::Chat) {
                // Chat is tested before the range check, so that chat lines do not land among the
                // heard ids too.
                heardLines.push_back(message.reader.Read<ChatMessage>());
            } else if (message.id >= GameNetworkingConsts::GameMessage) {
                heardIds.push_back(message.id);
            }
        });
    }
    client.EnableRequests(Protocol::kRequest, Protocol::kResponse);
    // The client moves only when updated, so this hook has to be in place before the waits below.
    Engine::Frame::On(Engine::Phase::Input).Add(this, [this] { client.Update(); });

    const BaseGameNetworkManager& host = *BaseGameNetworkManager::Singleton();
    client.Start("127.0.0.1", host.Server().Port());
    StepUntil([this] { return client.IsConnected(); });
    _connectionId = Ask(Protocol::kEnterGame, {host.packetVersion}).record.connectionId;
    // Zero means that no scene change has arrived yet; Ready needs the real serial.
    StepUntil([this] { return _sceneSerial != 0; });
}

PuppetGuest::PuppetGuest(const PlayerCharacterData& character) : PuppetGuest() {
    if (Ready(character) != AckResponseCode::Success) {
        throw std::runtime_error("The host has refused " + character.CharacterName());
    }
    StepFrames(10);
}

AckResponseCode PuppetGuest::Ready(const PlayerCharacterData& character) {
    // The character is followed by two empty lists, for buffs and items.
    const auto write = [&](ByteWriter& writer) {
        writer.Write(character, std::vector<CharacterBuff>(), std::vector<CharacterItem>());
    };
    return Finish(client.SendRequestAsync(Protocol::kClientReady, {_sceneSerial},
                                          Engine::kDefaultRequestTimeoutMilliseconds, write))
        .code;
}

BasePlayerCharacterEntity* PuppetGuest::Entity() const {
    return TryGetPlayerCharacter<BasePlayerCharacterEntity>(*GameInstance::ServerUserHandlers, _connectionId);
}

} // namespace Fenwyr::Testing
