/*
 * Brings chat lines into the server, and shows clients what comes back. A client's line is signed
 * with the identity that the server holds for its connection, while the server's own lines are
 * injected under the same message id and keep the sender they name. When a sender is found, party,
 * guild and faction are filled in from its character before the chat handlers get the line.
 */
#include "characters/player_data.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "game/handlers/user_handlers.hpp"
#include "net/base_game_network_manager.hpp"
#include "net/client/client_generic_actions.hpp"
#include "net/protocol/game_networking_consts.hpp"
#include "net/server/social/default_server_chat_handlers.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/social/chat_message.hpp"
#include "records/social/guild_data.hpp"

namespace Fenwyr {
namespace {

/// A client says only what it writes and to whom; who it is, the server knows.
void SignLine(ChatMessage& line, const IPlayerCharacterData& sender) {
    line.senderName = sender.CharacterName();
    line.senderId = sender.Id();
    line.senderUserId = sender.UserId();
    // The line was read whole from the client, so whatever value it brought is replaced.
    line.sendByServer = false;
}

// A member of party 7 who writes to the party channel with channelId 3 is heard in 7. Channels
// other than party and guild keep the id they came with.
void FillChannelId(ChatMessage& line, const IPlayerCharacterData& sender) {
    if (line.channel == ChatChannel::Party) {
        line.channelId = sender.PartyId();
    } else if (line.channel == ChatChannel::Guild) {
        line.channelId = sender.GuildId();
    }
}

void FillAffiliations(ChatMessage& line, const IPlayerCharacterData& sender, IServerGuildHandlers& guilds) {
    // Null when no such guild is registered: the line then carries guild id 0, even if the
    // sender's own id is not 0.
    const GuildData* guild = guilds.TryGetGuild(sender.GuildId());
    line.guildId = guild ? guild->id : 0;
    line.guildName = guild ? guild->guildName : "";
    line.factionId = sender.FactionId();
}

} // namespace

void BaseGameNetworkManager::HandleChatAtServer(Engine::Message& message) {
    auto line = message.reader.Read<ChatMessage>();
    const bool isFromClient = message.connectionId != kNoConnection;
    const IPlayerCharacterData* sender =
        isFromClient ? ServerUserHandlers->TryGetPlayerCharacter(message.connectionId) : FindChatSender(line);
    if (isFromClient) {
        if (!sender) {
            return;
        }
        if (IsMuting(*sender)) {
            const ChatMessage notice{.channel = ChatChannel::System, .message = "You have been muted."};
            Server().Send(message.connectionId, GameNetworkingConsts::Chat, notice);
            return;
        }
        SignLine(line, *sender);
    }
    // An injected line may have no sender; it goes on as it was written.
    if (sender) {
        FillChannelId(line, *sender);
        FillAffiliations(line, *sender, *ServerGuildHandlers);
    }
    // Asked only after signing, so that the permission is judged by the server's idea of the
    // sender.
    if (line.channel != ChatChannel::System || ServerChatHandlers->CanSendSystemAnnounce(line)) {
        ServerChatHandlers->OnChatMessage(line);
    }
}

void BaseGameNetworkManager::HandleChatAtClient(Engine::Message& message) {
    ClientGenericActions::ClientReceiveChatMessage(message.reader.Read<ChatMessage>());
}

void BaseGameNetworkManager::ServerSendSystemAnnounce(const std::string& message) {
    if (IsServer()) {
        const ChatMessage line{.channel = ChatChannel::System,
                               .message = message,
                               .senderName = std::string(CHAT_SYSTEM_ANNOUNCER_SENDER),
                               .sendByServer = true};
        Server().Inject(GameNetworkingConsts::Chat, line);
    }
}

void BaseGameNetworkManager::ServerSendLocalMessage(const std::string& sender, const std::string& message) {
    if (IsServer()) {
        // Without a sender id, the name is all that identifies the speaker.
        const ChatMessage line{
            .channel = ChatChannel::Local, .message = message, .senderName = sender, .sendByServer = true};
        Server().Inject(GameNetworkingConsts::Chat, line);
    }
}

} // namespace Fenwyr
