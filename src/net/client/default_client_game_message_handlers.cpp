/*
 * Turns messages pushed by the server into changes of the joined party and guild, and into events
 * on the client hubs. Each handler reads its payload first, applies it where there is state to
 * change, and announces it last, so that listeners find the new state in place. The joined groups
 * are optionals in GameInstance, shared with the rest of the client; an empty one means that the
 * player has no such group. Rewards, invitations and storage notices are only passed on.
 */
#include "net/client/default_client_game_message_handlers.hpp"

#include "entities/player/base_player_character_entity.hpp"
#include "game/definitions/social_system_setting.hpp"
#include "game/game_instance.hpp"
#include "net/client/hubs/client_guild_actions.hpp"
#include "net/client/hubs/client_party_actions.hpp"
#include "net/client/hubs/client_storage_actions.hpp"
#include "net/protocol/notice_messages.hpp"
#include "records/social/chat_message.hpp"

namespace Fenwyr {
namespace {

using PartyUpdate = UpdatePartyMessage::UpdateType;
using GuildUpdate = UpdateGuildMessage::UpdateType;

// The pointer leads into the optional itself and not to a copy, so it holds only until the group
// is reset or replaced. An empty optional gives null.
template <typename Group>
const Group* OrNull(const std::optional<Group>& group) {
    return group ? &*group : nullptr;
}

// Creation replaces whatever party is held, whatever its id. Other kinds need a held party with
// the same id: with party 7 joined, a Terminate for party 9 changes nothing. A kind not named here
// changes nothing either.
void Apply(const UpdatePartyMessage& update, std::optional<PartyData>& party) {
    if (update.type == PartyUpdate::Create) {
        party.emplace(update.id, update.shareExp, update.shareItem, update.characterId);
    } else if (!party || party->id != update.id) {
        return;
    } else if (update.type == PartyUpdate::ChangeLeader) {
        party->SetLeader(update.characterId);
    } else if (update.type == PartyUpdate::Setting) {
        party->Setting(update.shareExp, update.shareItem);
    } else if (update.type == PartyUpdate::Terminate) {
        party.reset();
    }
}

// The caller has already dealt with Create and Terminate and matched the ids, so this is the guild
// that the update means. Each case reads only the fields for its own kind.
void ChangeGuild(const UpdateGuildMessage& update, GuildData& guild) {
    switch (update.type) {
    case GuildUpdate::ChangeLeader:
        guild.SetLeader(update.characterId);
        break;
    case GuildUpdate::SetGuildMessage:
        guild.guildMessage = update.guildMessage;
        break;
    // The second message arrives in the same guildMessage field as the first; only the type tells
    // them apart.
    case GuildUpdate::SetGuildMessage2:
        guild.guildMessage2 = update.guildMessage;
        break;
    case GuildUpdate::SetGuildRole:
        guild.SetRole(update.guildRole, update.guildRoleData);
        break;
    case GuildUpdate::SetGuildMemberRole:
        guild.SetMemberRole(update.characterId, update.guildRole);
        break;
    case GuildUpdate::SetSkillLevel:
        guild.SetSkillLevel(update.dataId, update.level);
        break;
    case GuildUpdate::LevelExpSkillPoint:
        guild.level = update.level;
        guild.exp = update.exp;
        guild.skillPoint = update.skillPoint;
        break;
    case GuildUpdate::SetGold:
        guild.gold = update.gold;
        break;
    case GuildUpdate::SetScore:
        guild.score = update.score;
        break;
    case GuildUpdate::SetOptions:
        guild.options = update.options;
        break;
    case GuildUpdate::SetAutoAcceptRequests:
        guild.autoAcceptRequests = update.autoAcceptRequests;
        break;
    case GuildUpdate::SetRank:
        guild.rank = update.rank;
        break;
    // A kind without a case changes no field, yet the handler still announces it.
    default:
        break;
    }
}

void Apply(const UpdateGuildMessage& update, std::optional<GuildData>& guild) {
    if (update.type == GuildUpdate::Create) {
        // The roles come from the client's own social settings and not from the update, so those
        // settings must be loaded before a guild can be created here.
        guild.emplace(update.id, update.guildName, update.characterId,
                      GameInstance::Singleton()->socialSystemSetting->guildMemberRoles);
        return;
    }
    if (!guild || guild->id != update.id) {
        return;
    }
    if (update.type == GuildUpdate::Terminate) {
        guild.reset();
    } else {
        ChangeGuild(update, *guild);
    }
    // The guild's skills feed its members' stats.
    BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    // Runs after the change above, so that the caches are rebuilt with the new skill level, or
    // without the guild once it has ended. Other kinds skip the rebuild.
    if (player && (update.type == GuildUpdate::SetSkillLevel || update.type == GuildUpdate::Terminate)) {
        player->ForceMakeCaches();
    }
}

} // namespace

void DefaultClientGameMessageHandlers::HandleGameMessage(Engine::Message& message) {
    const auto notice = message.reader.Read<GameMessage>();
    // There may be no character in play; the message then still goes to the hub.
    if (BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity()) {
        player->HearNoticeAfterPickup(notice.message);
    }
    ClientGenericActions::ClientReceiveGameMessage(notice.message);
}

void DefaultClientGameMessageHandlers::HandleFormattedGameMessage(Engine::Message& message) {
    const auto notice = message.reader.Read<FormattedGameMessage>();
    if (BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity()) {
        // The character gets the bare format, without the arguments; only the hub receives both.
        player->HearNoticeAfterPickup(notice.format);
    }
    ClientGenericActions::ClientReceiveGameMessage(notice.format, notice.args);
}

void DefaultClientGameMessageHandlers::HandleUpdatePartyMember(Engine::Message& message) {
    const auto update = message.reader.Read<UpdateSocialMemberMessage>();
    // The member list is changed before either event, so listeners to both see the new list. The
    // detailed event goes first, then the general one with the kind Member.
    if (GameInstance::JoinedParty) {
        GameInstance::JoinedParty->UpdateSocialGroupMember(update);
    }
    ClientPartyActions::NotifyPartyMemberUpdated(update.type, update.socialId, update.character);
    ClientPartyActions::NotifyPartyUpdated(PartyUpdate::Member, OrNull(GameInstance::JoinedParty));
}

void DefaultClientGameMessageHandlers::HandleUpdateParty(Engine::Message& message) {
    const auto update = message.reader.Read<UpdatePartyMessage>();
    Apply(update, GameInstance::JoinedParty);
    // Passes null after a Terminate. It is raised even for an update that Apply ignored, then with
    // the party as it stands.
    ClientPartyActions::NotifyPartyUpdated(update.type, OrNull(GameInstance::JoinedParty));
}

void DefaultClientGameMessageHandlers::HandleNotifyPartyInvitation(Engine::Message& message) {
    ClientPartyActions::NotifyPartyInvitation(message.reader.Read<PartyInvitationData>());
}

void DefaultClientGameMessageHandlers::HandleUpdateGuildMember(Engine::Message& message) {
    const auto update = message.reader.Read<UpdateSocialMemberMessage>();
    if (GameInstance::JoinedGuild) {
        GameInstance::JoinedGuild->UpdateSocialGroupMember(update);
    }
    ClientGuildActions::NotifyGuildMemberUpdated(update.type, update.socialId, update.character);
    // Besides telling listeners, this refreshes the cached guild summary, so its member count
    // follows the change.
    ClientGuildActions::NotifyGuildUpdated(GuildUpdate::Member, OrNull(GameInstance::JoinedGuild));
}

void DefaultClientGameMessageHandlers::HandleUpdateGuild(Engine::Message& message) {
    const auto update = message.reader.Read<UpdateGuildMessage>();
    Apply(update, GameInstance::JoinedGuild);
    ClientGuildActions::NotifyGuildUpdated(update.type, OrNull(GameInstance::JoinedGuild));
}

void DefaultClientGameMessageHandlers::HandleNotifyGuildInvitation(Engine::Message& message) {
    ClientGuildActions::NotifyGuildInvitation(message.reader.Read<GuildInvitationData>());
}

// Experience and gold share one notice type, so the handler that runs decides which event is
// raised.
void DefaultClientGameMessageHandlers::HandleNotifyRewardExp(Engine::Message& message) {
    const auto notice = message.reader.Read<RewardAmountNotice>();
    ClientGenericActions::NotifyRewardExp(notice.givenType, notice.amount);
}

void DefaultClientGameMessageHandlers::HandleNotifyRewardGold(Engine::Message& message) {
    const auto notice = message.reader.Read<RewardAmountNotice>();
    ClientGenericActions::NotifyRewardGold(notice.givenType, notice.amount);
}

void DefaultClientGameMessageHandlers::HandleNotifyRewardItem(Engine::Message& message) {
    const auto notice = message.reader.Read<RewardDataNotice>();
    ClientGenericActions::NotifyRewardItem(notice.givenType, notice.dataId, notice.amount);
}

void DefaultClientGameMessageHandlers::HandleNotifyRewardCurrency(Engine::Message& message) {
    const auto notice = message.reader.Read<RewardDataNotice>();
    ClientGenericActions::NotifyRewardCurrency(notice.givenType, notice.dataId, notice.amount);
}

// No storage contents are kept here. The type and owner id go with all three storage events, so
// that listeners can tell storages apart.
void DefaultClientGameMessageHandlers::HandleNotifyStorageOpened(Engine::Message& message) {
    const auto notice = message.reader.Read<StorageOpenedNotice>();
    ClientStorageActions::NotifyStorageOpened(notice.storageType, notice.storageOwnerId, notice.objectId,
                                              notice.weightLimit, notice.slotLimit);
}

void DefaultClientGameMessageHandlers::HandleNotifyStorageClosed(Engine::Message& message) {
    const auto notice = message.reader.Read<StorageClosedNotice>();
    ClientStorageActions::NotifyStorageClosed(notice.storageType, notice.storageOwnerId);
}

void DefaultClientGameMessageHandlers::HandleNotifyStorageItems(Engine::Message& message) {
    const auto notice = message.reader.Read<StorageItemsNotice>();
    ClientStorageActions::NotifyStorageItemsUpdated(notice.storageType, notice.storageOwnerId, notice.items);
}

} // namespace Fenwyr
