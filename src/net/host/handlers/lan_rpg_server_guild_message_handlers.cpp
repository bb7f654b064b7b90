/*
 * Serves the guild requests of connected players, from founding a guild to disbanding it. Handlers
 * that change an existing guild share one path: ServePlayer finds the character, a Can... rule
 * judges the request, and IfAllowed either refuses or applies the change to the guild the rule
 * found. The change edits that guild first and then broadcasts it to the members. Guild facts live
 * in two places, the registry's record and the copies of guild id and role on characters in the
 * game, so a change to one has to be carried to the other.
 */
#include "net/host/handlers/lan_rpg_server_guild_message_handlers.hpp"

#include "characters/player_data.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/definitions/social_system_setting.hpp"
#include "game/handlers/game_message_handlers.hpp"
#include "net/server/registries/default_server_guild_handlers.hpp"
#include "net/server/serving.hpp"
#include "net/server/social/group_messages.hpp"
#include "net/server/social/guild_rules.hpp"

#include <algorithm>

namespace Fenwyr {
namespace {

// Looks the registry up on every call instead of keeping a reference, so ServerGuildHandlers must
// be set before a handler or a delayed invitation check runs.
IServerGuildHandlers& Guilds() {
    return *GameInstance::ServerGuildHandlers;
}

// Turns a rule's result into a verdict and runs the change only on success, so check.Guild is
// dereferenced only then. The change receives that guild by reference and nothing stores it back
// afterwards, so the rule has to hand out the registered guild and not a copy. The default NONE
// suits changes whose broadcast already tells the player enough.
template <typename Change>
Verdict IfAllowed(const ValidateGuildRequestResult& check, Change change,
                  UITextKeys successMessage = UITextKeys::NONE) {
    if (!check.IsSuccess) {
        return Refused(check.GameMessage);
    }
    change(*check.Guild);
    return Done(successMessage);
}

/// A member who is offline learns of it when it returns.
void Release(const GuildData& guild, const std::string& memberId) {
    const IServerUserHandlers& users = *GameInstance::ServerUserHandlers;
    if (IPlayerCharacterData* member = users.TryGetPlayerCharacterById(memberId)) {
        ClearGuild(*member);
        GameMessages().SendClearGuildData(*users.TryGetConnectionId(memberId), guild.id);
    }
}

// The one who goes is told by Release, the others by the broadcast. The broadcast comes after the
// removal, so it works from a member list that no longer holds the departed.
void RemoveMember(GuildData& guild, const std::string& memberId) {
    Release(guild, memberId);
    guild.RemoveMember(memberId);
    SendRemoveGuildMemberToMembers(guild, memberId);
}

// Releases members without taking them off the guild's list, because the loop is walking that
// list. With three members, three are released and then the guild is dropped as a whole.
void Disband(const GuildData& guild) {
    for (const std::string& memberId : guild.GetMemberIds()) {
        Release(guild, memberId);
    }
    // Removal from the registry comes last, since the loop above still needs the guild. Callers
    // must not use their reference to it after this.
    Guilds().RemoveGuild(guild.id);
}

/// A character carries its own role, by which the right to kick is judged.
void RefreshRoles(const GuildData& guild) {
    for (const std::string& memberId : guild.GetMemberIds()) {
        // Members who are not in the game have no character here to update and are skipped; their
        // role remains on the guild's record.
        if (IPlayerCharacterData* member = GameInstance::ServerUserHandlers->TryGetPlayerCharacterById(memberId)) {
            member->SetGuildRole(guild.GetMemberRole(memberId));
        }
    }
}

} // namespace

// Founding does not go through IfAllowed, because there is no existing guild for the rule to
// return.
void LanRpgServerGuildMessageHandlers::HandleRequestCreateGuild(const RequestContext& context,
                                                                const RequestCreateGuildMessage& request,
                                                                const Responder<ResponseCreateGuildMessage>& result) {
    ServePlayer(context, result, [&](IPlayerCharacterData& player) {
        if (const ValidateGuildRequestResult check = CanCreateGuild(player, request.guildName); !check.IsSuccess) {
            return Refused(check.GameMessage);
        }
        const SocialSystemSetting& setting = *GameInstance::Singleton()->socialSystemSetting;
        // The id is drawn only after the check has passed, so a refused request uses up none.
        // Counting goes up before use: after ContinueFrom(7) the next guild gets 8, and in a fresh
        // world the first gets 1.
        const GuildData guild(++s_lastId, request.guildName, SocialCharacterData::Create(player),
                              setting.guildMemberRoles);
        // The cost is taken only here, past the last refusal, so a founder who is turned down pays
        // nothing.
        setting.DecreaseCreateGuildResource(player);
        // The guild is registered before the character is given its id, so the id on the character
        // does not point at a guild that the registry lacks.
        Guilds().SetGuild(guild.id, guild);
        player.SetGuildId(guild.id);
        player.SetGuildRole(guild.GetMemberRole(player.Id()));
        // Whatever the character had shared before does not count towards the new guild.
        player.SetSharedGuildExp(0);
        SendSetFullGuildData(context.connectionId, guild);
        return Done();
    });
}

void LanRpgServerGuildMessageHandlers::HandleRequestChangeGuildLeader(
    const RequestContext& context, const RequestChangeGuildLeaderMessage& request,
    const Responder<ResponseChangeGuildLeaderMessage>& result) {
    ServePlayer(context, result, [&](IPlayerCharacterData& player) {
        return IfAllowed(CanChangeGuildLeader(Guilds(), player, request.memberId), [&](GuildData& guild) {
            guild.SetLeader(request.memberId);
            // The whole guild is refreshed and not just the new leader, since a handover concerns
            // the former leader's role as well. It must follow SetLeader, because the roles are
            // read back from the guild.
            RefreshRoles(guild);
            SendToMembers(guild, SendSetGuildLeader);
            SendSetGuildMemberRoleToMembers(guild, request.memberId);
        });
    });
}

void LanRpgServerGuildMessageHandlers::HandleRequestChangeGuildMessage(
    const RequestContext& context, const RequestChangeGuildMessageMessage& request,
    const Responder<ResponseChangeGuildMessageMessage>& result) {
    ServePlayer(context, result, [&](IPlayerCharacterData& player) {
        return IfAllowed(CanChangeGuildMessage(Guilds(), player, request.message), [&](GuildData& guild) {
            // SendToMembers is given the guild and no text, so the message has to be stored before
            // the broadcast for members to receive the new one.
            guild.guildMessage = request.message;
            SendToMembers(guild, SendSetGuildMessage);
        });
    });
}

// Takes the same request type as the handler above but has its own rule and writes guildMessage2,
// so the two texts change independently.
void LanRpgServerGuildMessageHandlers::HandleRequestChangeGuildMessage2(
    const RequestContext& context, const RequestChangeGuildMessageMessage& request,
    const Responder<ResponseChangeGuildMessageMessage>& result) {
    ServePlayer(context, result, [&](IPlayerCharacterData& player) {
        return IfAllowed(CanChangeGuildMessage2(Guilds(), player, request.message), [&](GuildData& guild) {
            guild.guildMessage2 = request.message;
            SendToMembers(guild, SendSetGuildMessage2);
        });
    });
}

void LanRpgServerGuildMessageHandlers::HandleRequestChangeGuildOptions(
    const RequestContext& context, const RequestChangeGuildOptionsMessage& request,
    const Responder<ResponseChangeGuildOptionsMessage>& result) {
    ServePlayer(context, result, [&](IPlayerCharacterData& player) {
        return IfAllowed(CanChangeGuildOptions(Guilds(), player), [&](GuildData& guild) {
            // The options are replaced as a whole, not merged; a client that changes one part has
            // to send the rest along.
            guild.options = request.options;
            SendToMembers(guild, SendSetGuildOptions);
        });
    });
}

void LanRpgServerGuildMessageHandlers::HandleRequestChangeGuildAutoAcceptRequests(
    const RequestContext& context, const RequestChangeGuildAutoAcceptRequestsMessage& request,
    const Responder<ResponseChangeGuildAutoAcceptRequestsMessage>& result) {
    ServePlayer(context, result, [&](IPlayerCharacterData& player) {
        // Judged by the same rule as the guild's options, so whoever may change those may also
        // change this setting.
        return IfAllowed(CanChangeGuildOptions(Guilds(), player), [&](GuildData& guild) {
            guild.autoAcceptRequests = request.autoAcceptRequests;
            SendToMembers(guild, SendSetGuildAutoAcceptRequests);
        });
    });
}

void LanRpgServerGuildMessageHandlers::HandleRequestChangeGuildRole(
    const RequestContext& context, const RequestChangeGuildRoleMessage& request,
    const Responder<ResponseChangeGuildRoleMessage>& result) {
    ServePlayer(context, result, [&](IPlayerCharacterData& player) {
        return IfAllowed(CanChangeGuildRole(Guilds(), player, request.guildRole, request.guildRoleData.roleName),
                         [&](GuildData& guild) {
                             // The explicit std::uint8_t matters: std::min deduces a single type
                             // from both arguments, so the cap must have the same type as
                             // shareExpPercentage.
                             const std::uint8_t maxShare =
                                 GameInstance::Singleton()->socialSystemSetting->maxShareExpPercentage;
                             // Works on a copy because the request is const. With a cap of 20, a
                             // requested share of 50 becomes 20 and a share of 10 stays. The
                             // capped copy is both stored and broadcast, so clients see what the
                             // guild really uses and not what was asked for.
                             GuildRoleData role = request.guildRoleData;
                             role.shareExpPercentage = std::min(role.shareExpPercentage, maxShare);
                             guild.SetRole(request.guildRole, role);
                             // Characters in the game hold their own copy of their role, so those
                             // with the edited role would keep its old rights without this.
                             RefreshRoles(guild);
                             SendSetGuildRoleToMembers(guild, request.guildRole, role);
                         });
    });
}

void LanRpgServerGuildMessageHandlers::HandleRequestChangeMemberGuildRole(
    const RequestContext& context, const RequestChangeMemberGuildRoleMessage& request,
    const Responder<ResponseChangeMemberGuildRoleMessage>& result) {
    ServePlayer(context, result, [&](IPlayerCharacterData& player) {
        return IfAllowed(CanChangeGuildMemberRole(Guilds(), player, request.memberId), [&](GuildData& guild) {
            // The assignment is kept on the guild, so it also holds for a member who is away.
            // RefreshRoles then brings characters in the game into line.
            guild.SetMemberRole(request.memberId, request.guildRole);
            RefreshRoles(guild);
            SendSetGuildMemberRoleToMembers(guild, request.memberId);
        });
    });
}

void LanRpgServerGuildMessageHandlers::HandleRequestSendGuildInvitation(
    const RequestContext& context, const RequestSendGuildInvitationMessage& request,
    const Responder<ResponseSendGuildInvitationMessage>& result) {
    // Asks ServePlayer for the entity type and not the plain data interface, as the invitation
    // needs entities on both sides, among other things for the invitee's connection.
    ServePlayer<BasePlayerCharacterEntity>(context, result, [&](BasePlayerCharacterEntity& player) {
        const auto* invitee =
            TryGetPlayerCharacterById<BasePlayerCharacterEntity>(*GameInstance::ServerUserHandlers, request.inviteeId);
        // Only a character who is in the game can be invited. This has to be settled before the
        // rule runs, since the rule takes the invitee by reference.
        if (!invitee) {
            return Refused(UITextKeys::UI_ERROR_CHARACTER_NOT_FOUND);
        }
        return IfAllowed(CanSendGuildInvitation(Guilds(), player, *invitee), [&](GuildData& guild) {
            // The invitation is registered before the wait begins, because the check handed to
            // Sent asks the registry whether it is still there.
            Guilds().AppendGuildInvitation(guild.id, request.inviteeId);
            // The duration is in milliseconds and the wait in seconds, so 10000 becomes 10. The
            // check captures copies of both ids, not references to the guild or the request, so
            // that it does not depend on either still existing when it is called.
            _unanswered.Sent(*this, DefaultServerGuildHandlers::GuildInvitationDuration / 1000.0f, guild.id,
                             player.Id(), request.inviteeId, [guildId = guild.id, inviteeId = request.inviteeId] {
                                 return Guilds().HasGuildInvitation(guildId, inviteeId);
                             });
            GameMessages().SendNotifyGuildInvitation(
                invitee->GetConnectionId(),
                {player.Id(), player.CharacterName(), player.Level(), guild.id, guild.guildName, guild.level});
        });
    });
}

void LanRpgServerGuildMessageHandlers::HandleRequestAcceptGuildInvitation(
    const RequestContext& context, const RequestAcceptGuildInvitationMessage& request,
    const Responder<ResponseAcceptGuildInvitationMessage>& result) {
    ServePlayer<BasePlayerCharacterEntity>(context, result, [&](BasePlayerCharacterEntity& player) {
        // The order inside matters: the player must be a member before the role can be read from
        // the guild and before GetMember can supply the entry that is broadcast. The newcomer gets
        // the full guild, while the members get only the added entry.
        const auto join = [&](GuildData& guild) {
            player.SetGuildId(guild.id);
            guild.AddMember(player);
            player.SetGuildRole(guild.GetMemberRole(player.Id()));
            Guilds().RemoveGuildInvitation(guild.id, player.Id());
            SendSetFullGuildData(context.connectionId, guild);
            SendAddGuildMemberToMembers(guild, guild.GetMember(player.Id()));
            SendGameMessageByCharacterId(request.inviterId, UITextKeys::UI_GUILD_INVITATION_ACCEPTED);
        };
        // A refused acceptance has not run out unanswered either.
        return IfAllowed(_unanswered.Answer(CanAcceptGuildInvitation(Guilds(), request.guildId, player),
                                            request.guildId, player.Id(), request.inviterId,
                                            UITextKeys::UI_ERROR_GUILD_INVITATION_NOT_FOUND),
                         join, UITextKeys::UI_GUILD_INVITATION_ACCEPTED);
    });
}

void LanRpgServerGuildMessageHandlers::HandleRequestDeclineGuildInvitation(
    const RequestContext& context, const RequestDeclineGuildInvitationMessage& request,
    const Responder<ResponseDeclineGuildInvitationMessage>& result) {
    ServePlayer<BasePlayerCharacterEntity>(context, result, [&](BasePlayerCharacterEntity& player) {
        const auto decline = [&](GuildData& guild) {
            Guilds().RemoveGuildInvitation(guild.id, player.Id());
            SendGameMessageByCharacterId(request.inviterId, UITextKeys::UI_GUILD_INVITATION_DECLINED);
        };
        // Here the player is the invitee, and the inviter is known only from the request. As with
        // an acceptance, the rule's result passes through Answer before IfAllowed sees it, so a
        // refused decline also counts as an answer.
        return IfAllowed(_unanswered.Answer(CanDeclineGuildInvitation(Guilds(), request.guildId, player),
                                            request.guildId, player.Id(), request.inviterId,
                                            UITextKeys::UI_ERROR_GUILD_INVITATION_NOT_FOUND),
                         decline, UITextKeys::UI_GUILD_INVITATION_DECLINED);
    });
}

void LanRpgServerGuildMessageHandlers::HandleRequestKickMemberFromGuild(
    const RequestContext& context, const RequestKickMemberFromGuildMessage& request,
    const Responder<ResponseKickMemberFromGuildMessage>& result) {
    ServePlayer(context, result, [&](IPlayerCharacterData& player) {
        // The rule decides who may be kicked; the removal itself is the same as when a member
        // leaves by choice.
        return IfAllowed(CanKickMemberFromGuild(Guilds(), player, request.memberId),
                         [&](GuildData& guild) { RemoveMember(guild, request.memberId); });
    });
}

void LanRpgServerGuildMessageHandlers::HandleRequestLeaveGuild(const RequestContext& context,
                                                               const EmptyMessage& request,
                                                               const Responder<ResponseLeaveGuildMessage>& result) {
    ServePlayer(context, result, [&](IPlayerCharacterData& player) {
        return IfAllowed(CanLeaveGuild(Guilds(), player), [&](GuildData& guild) {
            // In a guild of three, a leader who leaves releases all three and ends the guild,
            // while another member who leaves keeps it going with two. Handing over the lead first
            // is how a leader can go without ending it.
            if (guild.IsLeader(player.Id())) {
                Disband(guild);
            } else {
                RemoveMember(guild, player.Id());
            }
        });
    });
}

void LanRpgServerGuildMessageHandlers::HandleRequestIncreaseGuildSkillLevel(
    const RequestContext& context, const RequestIncreaseGuildSkillLevelMessage& request,
    const Responder<ResponseIncreaseGuildSkillLevelMessage>& result) {
    ServePlayer(context, result, [&](IPlayerCharacterData& player) {
        return IfAllowed(CanIncreaseGuildSkillLevel(Guilds(), player, request.dataId), [&](GuildData& guild) {
            // The level is raised before the two broadcasts, one for this skill and one for the
            // guild's level, experience and skill points, so that both report the result.
            guild.AddSkillLevel(request.dataId);
            SendSetGuildSkillLevelToMembers(guild, request.dataId);
            SendToMembers(guild, SendSetGuildLevelExpSkillPoint);
        });
    });
}

void LanRpgServerGuildMessageHandlers::HandleRequestGetGuildInfo(const RequestContext& context,
                                                                 const RequestGetGuildInfoMessage& request,
                                                                 const Responder<ResponseGetGuildInfoMessage>& result) {
    // The player is left unnamed because the answer does not depend on who asks: no membership is
    // required to look up a guild by its id.
    ServePlayer(context, result, [&](IPlayerCharacterData&, ResponseGetGuildInfoMessage& response) {
        const GuildData* guild = Guilds().TryGetGuild(request.guildId);
        if (!guild) {
            return Refused(UITextKeys::UI_ERROR_GUILD_NOT_FOUND);
        }
        // FieldOptions marks which optional part of the entry is filled in, so it has to be
        // extended together with any further field set here.
        response.guild = {.Id = guild->id,
                          .GuildName = guild->guildName,
                          .Level = guild->level,
                          .FieldOptions = GuildListFieldOptions::Options,
                          .Options = guild->options};
        return Done();
    });
}

// Guilds are joined by invitation only, so this handler and the ones after it answer at once with
// Unimplemented, without looking up the player or a guild.
void LanRpgServerGuildMessageHandlers::HandleRequestSendGuildRequest(
    const RequestContext& context, const RequestSendGuildRequestMessage& request,
    const Responder<ResponseSendGuildRequestMessage>& result) {
    result(AckResponseCode::Unimplemented);
}

void LanRpgServerGuildMessageHandlers::HandleRequestAcceptGuildRequest(
    const RequestContext& context, const RequestAcceptGuildRequestMessage& request,
    const Responder<ResponseAcceptGuildRequestMessage>& result) {
    result(AckResponseCode::Unimplemented);
}

void LanRpgServerGuildMessageHandlers::HandleRequestDeclineGuildRequest(
    const RequestContext& context, const RequestDeclineGuildRequestMessage& request,
    const Responder<ResponseDeclineGuildRequestMessage>& result) {
    result(AckResponseCode::Unimplemented);
}

void LanRpgServerGuildMessageHandlers::HandleRequestGetGuildRequests(
    const RequestContext& context, const RequestGetGuildRequestsMessage& request,
    const Responder<ResponseGetGuildRequestsMessage>& result) {
    result(AckResponseCode::Unimplemented);
}

void LanRpgServerGuildMessageHandlers::HandleRequestFindGuilds(const RequestContext& context,
                                                               const RequestFindGuildsMessage& request,
                                                               const Responder<ResponseFindGuildsMessage>& result) {
    result(AckResponseCode::Unimplemented);
}

void LanRpgServerGuildMessageHandlers::HandleRequestGuildRequestNotification(
    const RequestContext& context, const EmptyMessage& request,
    const Responder<ResponseGuildRequestNotificationMessage>& result) {
    result(AckResponseCode::Unimplemented);
}

} // namespace Fenwyr
