/*
 * Gives each chat line the server's time and routes it by channel. Party and guild lines go to the
 * online members of the group, global and system lines to everyone, local lines to players near
 * the sender, and whispers to the two people concerned. Local lines are also where game-master
 * commands are recognised and run. The path starts in OnChatMessage, and the handlers and lookups
 * come from GameInstance, which must be set up before a line arrives.
 */
#include "net/server/social/default_server_chat_handlers.hpp"

#include "entities/player/base_player_character_entity.hpp"
#include "game/front/base_gm_commands.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/game_message_handlers.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "game/handlers/party_handlers.hpp"
#include "net/base_game_network_manager.hpp"
#include "net/protocol/game_networking_consts.hpp"
#include "net/server/server_lookups.hpp"
#include "net/server/social/group_messages.hpp"
#include "records/social/chat_message.hpp"

namespace Fenwyr {
namespace {

/// The command word of a player's line, if it names a game-master command.
std::optional<std::string> CommandOf(const ChatMessage& line, const BasePlayerCharacterEntity* sender) {
    // A value comes back only when both the command table and the sender exist, so a caller
    // holding a command may use either without testing it again.
    const BaseGMCommands* commands = GameInstance::Singleton()->gmCommands;
    return commands && sender && !line.sendByServer ? commands->IsGMCommand(line.message) : std::nullopt;
}

bool IsCommand(const ChatMessage& line, const BasePlayerCharacterEntity* sender) {
    const std::optional<std::string> command = CommandOf(line, sender);
    // A server line counts as a command whatever its text says and needs no user level. The first
    // test also keeps such a line away from the sender, which may be null.
    return line.sendByServer ||
           (command && GameInstance::Singleton()->gmCommands->CanUseGMCommand(sender->userLevel, *command));
}

} // namespace

IPlayerCharacterData* FindChatSender(const ChatMessage& message) {
    const IServerUserHandlers& users = *GameInstance::ServerUserHandlers;
    return message.sendByServer ? users.TryGetPlayerCharacterByName(message.senderName)
                                : users.TryGetPlayerCharacterById(message.senderId);
}

void DefaultServerChatHandlers::OnChatMessage(const ChatMessage& message) {
    ChatMessage line = message;
    // The line is copied so that the server's clock can replace the timestamp it came with. This
    // happens before the switch, so all channels carry the server's time.
    line.timestamp = BaseGameNetworkManager::Singleton()->ServerTimestamp();
    const auto deliverTo = [&](const SocialGroupData* group) {
        // An id that matches no party or guild gives null here, and the line is dropped without a
        // reply.
        if (group) {
            Server().SendToEach(OnlineMembers(*group), GameNetworkingConsts::Chat, line);
        }
    };

    switch (line.channel) {
    case ChatChannel::Local:
        return DeliverLocally(line);
    case ChatChannel::Whisper:
        return DeliverWhisper(line);
    case ChatChannel::Party:
        return deliverTo(GameInstance::ServerPartyHandlers->TryGetParty(line.channelId));
    case ChatChannel::Guild:
        return deliverTo(GameInstance::ServerGuildHandlers->TryGetGuild(line.channelId));
    case ChatChannel::Global:
        // A global line without a sender name reaches nobody.
        if (!line.senderName.empty()) {
            Server().SendToAll(GameNetworkingConsts::Chat, line);
        }
        return;
    case ChatChannel::System:
        return Server().SendToAll(GameNetworkingConsts::Chat, line);
    }
}

bool DefaultServerChatHandlers::CanSendSystemAnnounce(const ChatMessage& message) const {
    if (message.sendByServer && message.senderName == BaseGameNetworkManager::CHAT_SYSTEM_ANNOUNCER_SENDER) {
        return true;
    }
    // The cast gives null both for an unknown sender and for character data that is not a player
    // entity, and either way the announcement is refused.
    const auto* sender = dynamic_cast<const BasePlayerCharacterEntity*>(FindChatSender(message));
    return sender && sender->userLevel > 0;
}

void DefaultServerChatHandlers::DeliverLocally(const ChatMessage& line) {
    const GameInstance& game = *GameInstance::Singleton();
    auto* sender = dynamic_cast<BasePlayerCharacterEntity*>(FindChatSender(line));
    // Read now, because a command may take the sender out of the world.
    const ConnectionId senderConnection = sender ? sender->GetConnectionId() : kNoConnection;

    // Commands end in this branch, so bystanders never see them. Server lines end here too, even
    // when no sender was found.
    if (IsCommand(line, sender)) {
        const std::string reply =
            game.gmCommands ? game.gmCommands->HandleGMCommand(line.senderName, sender, line.message) : "";
        if (!reply.empty()) {
            // The answer uses the system channel but goes to the sender's connection alone.
            const ChatMessage answer{.channel = ChatChannel::System, .message = reply, .timestamp = line.timestamp};
            Server().Send(senderConnection, GameNetworkingConsts::Chat, answer);
        }
        return;
    }
    if (!sender) {
        return;
    }
    // A command found at this point is one the sender's user level does not permit, since
    // permitted ones have already returned.
    if (const std::optional<std::string> command = CommandOf(line, sender)) {
        // It goes on as a chat line; without a word the player would wait for the command to work.
        if (IServerGameMessageHandlers* messages = GameInstance::ServerGameMessageHandlers) {
            messages->SendFormattedGameMessage(senderConnection, UIFormatKeys::UI_FORMAT_GM_COMMAND_NOT_ALLOWED,
                                               {*command});
        }
    }
    const int layers = game.playerLayer.Mask() | game.playingLayer.Mask();
    for (const auto* listener :
         sender->FindGameEntitiesInDistance<BasePlayerCharacterEntity>(game.localChatDistance, layers)) {
        // The sender is skipped here and served once after the loop, so one copy arrives whether
        // or not the search also finds the sender.
        if (listener != sender) {
            Server().Send(listener->GetConnectionId(), GameNetworkingConsts::Chat, line);
        }
    }
    Server().Send(senderConnection, GameNetworkingConsts::Chat, line);
}

void DefaultServerChatHandlers::DeliverWhisper(const ChatMessage& line) {
    const IServerUserHandlers& users = *GameInstance::ServerUserHandlers;
    if (const IPlayerCharacterData* sender = FindChatSender(line)) {
        Server().Send(users.TryGetConnectionId(sender->Id()).value_or(kNoConnection), GameNetworkingConsts::Chat, line);
    }
    const std::optional<ConnectionId> receiver = TryGetConnectionIdByName(users, line.receiverName);
    // Someone who whispers to their own name has already had the sender's copy, so a second is
    // held back. If the receiver is not found, only the sender's copy goes out.
    if (receiver && line.receiverName != line.senderName) {
        Server().Send(*receiver, GameNetworkingConsts::Chat, line);
    }
}

} // namespace Fenwyr
