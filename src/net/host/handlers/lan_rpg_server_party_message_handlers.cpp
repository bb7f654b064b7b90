/*
 * Serves the party requests of connected players: founding, leading, settings, invitations,
 * kicking and leaving. A rule judges each request, and IfAllowed applies the change to the party
 * that the rule found, after which the members receive the new state. Beyond that state, the
 * handlers send worded messages, chosen so that the person concerned and the rest of the party
 * read different texts. The registry's party and the party id on each character in the game must
 * agree, so joining, leaving and disbanding update both.
 */
#include "net/host/handlers/lan_rpg_server_party_message_handlers.hpp"

#include "characters/player_data.hpp"
#include "engine/base/text/text.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/handlers/game_message_handlers.hpp"
#include "net/server/registries/default_server_party_handlers.hpp"
#include "net/server/serving.hpp"
#include "net/server/social/group_messages.hpp"
#include "net/server/social/party_rules.hpp"
#include "records/social/social_lists.hpp"

namespace Fenwyr {
namespace {

IServerPartyHandlers& Parties() {
    return *GameInstance::ServerPartyHandlers;
}

// Refuses with the rule's own message, or runs the change on check.Party and reports success. The
// change edits the party in place and nothing stores it back, so the rule must return the
// registered party and not a copy.
template <typename Change>
Verdict IfAllowed(const ValidatePartyRequestResult& check, Change change,
                  UITextKeys successMessage = UITextKeys::NONE) {
    if (!check.IsSuccess) {
        return Refused(check.GameMessage);
    }
    change(*check.Party);
    return Done(successMessage);
}

/// A member who is offline learns of it when it returns.
void Release(const PartyData& party, const std::string& memberId) {
    const IServerUserHandlers& users = *GameInstance::ServerUserHandlers;
    if (IPlayerCharacterData* member = users.TryGetPlayerCharacterById(memberId)) {
        ClearParty(*member);
        GameMessages().SendClearPartyData(*users.TryGetConnectionId(memberId), party.id);
    }
}

// Release tells the departing member, and the broadcast tells those who remain. Anything needed
// from the member's entry, such as the name, must be read before this call, as the entry is gone
// afterwards.
void RemoveMember(PartyData& party, const std::string& memberId) {
    Release(party, memberId);
    party.RemoveMember(memberId);
    SendRemovePartyMemberToMembers(party, memberId);
}

/// The leader's leaving ends the party, and the others are told why theirs has gone.
void Disband(const PartyData& party) {
    const std::string leaderName = party.GetLeader().characterName;
    // In a party of three, all three are released and two are told that the leader ended it; the
    // leader gets a text of their own from the leave handler. The members stay on the party's list
    // so that the loop does not alter what it walks.
    for (const std::string& memberId : party.GetMemberIds()) {
        Release(party, memberId);
        if (!party.IsLeader(memberId)) {
            SendFormattedGameMessageByCharacterId(memberId, UIFormatKeys::UI_FORMAT_PARTY_ENDED_BY_LEADER,
                                                  {leaderName});
        }
    }
    // Comes last because the loop reads the party until its end. The caller's reference must not
    // be used after this.
    Parties().RemoveParty(party.id);
}

} // namespace

void LanRpgServerPartyMessageHandlers::HandleRequestCreateParty(const RequestContext& context,
                                                                const RequestCreatePartyMessage& request,
                                                                const Responder<ResponseCreatePartyMessage>& result) {
    ServePlayer(context, result, [&](IPlayerCharacterData& player) {
        // Checked directly and not through IfAllowed, as there is no party yet to pass to a
        // change.
        if (const ValidatePartyRequestResult check = CanCreateParty(player); !check.IsSuccess) {
            return Refused(check.GameMessage);
        }
        // Counting up happens only after the check, so a refused request uses up no id. With 4 as
        // the last id, the new party gets 5.
        const PartyData party(++s_lastId, request.shareExp, request.shareItem, SocialCharacterData::Create(player));
        Parties().SetParty(party.id, party);
        player.SetPartyId(party.id);
        SendSetFullPartyData(context.connectionId, party);
        return Done();
    });
}

void LanRpgServerPartyMessageHandlers::HandleRequestChangePartyLeader(
    const RequestContext& context, const RequestChangePartyLeaderMessage& request,
    const Responder<ResponseChangePartyLeaderMessage>& result) {
    ServePlayer(context, result, [&](IPlayerCharacterData& player) {
        return IfAllowed(CanChangePartyLeader(Parties(), player, request.memberId), [&](PartyData& party) {
            party.SetLeader(request.memberId);
            SendToMembers(party, SendSetPartyLeader);
            // The star alone would move: every member is told who leads now, and that a leader who is away leaves
            // nobody in the game to lead until they return.
            const std::string leaderName = party.GetLeader().characterName;
            // The new leader gets a personal text and is listed as left out of the next one, which
            // names them to the others. In a party of three, one member reads that they lead and
            // two read who does.
            SendGameMessageByCharacterId(request.memberId, UITextKeys::UI_LABEL_YOU_LEAD_THE_PARTY);
            SendFormattedGameMessageToMembers(party, {request.memberId}, UIFormatKeys::UI_FORMAT_PARTY_NEW_LEADER,
                                              {leaderName});
            // Having no connection id means the new leader is not in the game. The empty list
            // leaves nobody out, so this text goes to the whole party on top of the one before.
            if (!GameInstance::ServerUserHandlers->TryGetConnectionId(request.memberId)) {
                SendFormattedGameMessageToMembers(party, {}, UIFormatKeys::UI_FORMAT_PARTY_LEADER_NOT_IN_GAME,
                                                  {leaderName});
            }
        });
    });
}

void LanRpgServerPartyMessageHandlers::HandleRequestChangePartySetting(
    const RequestContext& context, const RequestChangePartySettingMessage& request,
    const Responder<ResponseChangePartySettingMessage>& result) {
    ServePlayer(context, result, [&](IPlayerCharacterData& player) {
        return IfAllowed(CanChangePartySetting(Parties(), player), [&](PartyData& party) {
            // Both settings are written together, so a request that means to change one has to
            // carry the current value of the other.
            party.Setting(request.shareExp, request.shareItem);
            SendToMembers(party, SendSetPartySetting);
        });
    });
}

void LanRpgServerPartyMessageHandlers::HandleRequestSendPartyInvitation(
    const RequestContext& context, const RequestSendPartyInvitationMessage& request,
    const Responder<ResponseSendPartyInvitationMessage>& result) {
    ServePlayer<BasePlayerCharacterEntity>(context, result, [&](BasePlayerCharacterEntity& player) {
        const auto* invitee =
            TryGetPlayerCharacterById<BasePlayerCharacterEntity>(*GameInstance::ServerUserHandlers, request.inviteeId);
        // Only someone in the game can be invited, and the rule below needs a real invitee to look
        // at.
        if (!invitee) {
            return Refused(UITextKeys::UI_ERROR_CHARACTER_NOT_FOUND);
        }
        return IfAllowed(CanSendPartyInvitation(Parties(), player, *invitee), [&](PartyData& party) {
            // Must come before Sent, whose check asks the registry whether this invitation is
            // still open. That check holds copies of the ids, so it does not rely on the request
            // or the party outliving this call.
            Parties().AppendPartyInvitation(party.id, request.inviteeId);
            _unanswered.Sent(*this, DefaultServerPartyHandlers::PartyInvitationDuration / 1000.0f, party.id,
                             player.Id(), request.inviteeId, [partyId = party.id, inviteeId = request.inviteeId] {
                                 return Parties().HasPartyInvitation(partyId, inviteeId);
                             });
            GameMessages().SendNotifyPartyInvitation(
                invitee->GetConnectionId(),
                {player.Id(), player.CharacterName(), player.Level(), party.id, party.shareExp, party.shareItem});
            // The inviter is told how long the invitee has to answer. This divides by 1000 and the
            // wait above by 1000.0f: a duration of 10000 gives 10 in both, but an integer duration
            // of 10500 would wait 10.5 seconds and show 10.
            GameMessages().SendFormattedGameMessage(
                context.connectionId, UIFormatKeys::UI_FORMAT_PARTY_INVITATION_SENT,
                {invitee->CharacterName(),
                 Engine::Text::ToString(DefaultServerPartyHandlers::PartyInvitationDuration / 1000)});
        });
    });
}

void LanRpgServerPartyMessageHandlers::HandleRequestAcceptPartyInvitation(
    const RequestContext& context, const RequestAcceptPartyInvitationMessage& request,
    const Responder<ResponseAcceptPartyInvitationMessage>& result) {
    ServePlayer<BasePlayerCharacterEntity>(context, result, [&](BasePlayerCharacterEntity& player) {
        // The player is added before the messages go out, because GetMember has to find the new
        // entry and the full party sent to the newcomer should include them.
        const auto join = [&](PartyData& party) {
            player.SetPartyId(party.id);
            party.AddMember(player);
            Parties().RemovePartyInvitation(party.id, player.Id());
            SendSetFullPartyData(context.connectionId, party);
            SendAddPartyMemberToMembers(party, party.GetMember(player.Id()));
            // The acceptance's own words name nobody; each side learns who is now with whom, the inviter by name.
            SendGameMessageByCharacterId(request.inviterId, UITextKeys::UI_PARTY_INVITATION_ACCEPTED);
            SendFormattedGameMessageByCharacterId(
                request.inviterId, UIFormatKeys::UI_FORMAT_PARTY_INVITATION_ACCEPTED_BY, {player.CharacterName()});
            GameMessages().SendFormattedGameMessage(context.connectionId, UIFormatKeys::UI_FORMAT_PARTY_JOINED,
                                                    {party.GetLeader().characterName});
            // Leaves out the two who have already been told in their own words. If the leader
            // invites a third person into a party of two, the leader and the newcomer are skipped
            // and only the remaining member reads this.
            SendFormattedGameMessageToMembers(party, {player.Id(), request.inviterId},
                                              UIFormatKeys::UI_FORMAT_PARTY_MEMBER_JOINED, {player.CharacterName()});
        };
        // A refused acceptance has not run out unanswered either.
        return IfAllowed(_unanswered.Answer(CanAcceptPartyInvitation(Parties(), request.partyId, player),
                                            request.partyId, player.Id(), request.inviterId,
                                            UITextKeys::UI_ERROR_PARTY_INVITATION_NOT_FOUND),
                         join, UITextKeys::UI_PARTY_INVITATION_ACCEPTED);
    });
}

void LanRpgServerPartyMessageHandlers::HandleRequestDeclinePartyInvitation(
    const RequestContext& context, const RequestDeclinePartyInvitationMessage& request,
    const Responder<ResponseDeclinePartyInvitationMessage>& result) {
    ServePlayer<BasePlayerCharacterEntity>(context, result, [&](BasePlayerCharacterEntity& player) {
        // The party itself does not change: only the invitation is removed, and then the inviter
        // is told twice, once in general words and once with the name of the player who declined.
        const auto decline = [&](PartyData& party) {
            Parties().RemovePartyInvitation(party.id, player.Id());
            SendGameMessageByCharacterId(request.inviterId, UITextKeys::UI_PARTY_INVITATION_DECLINED);
            SendFormattedGameMessageByCharacterId(
                request.inviterId, UIFormatKeys::UI_FORMAT_PARTY_INVITATION_DECLINED_BY, {player.CharacterName()});
        };
        return IfAllowed(_unanswered.Answer(CanDeclinePartyInvitation(Parties(), request.partyId, player),
                                            request.partyId, player.Id(), request.inviterId,
                                            UITextKeys::UI_ERROR_PARTY_INVITATION_NOT_FOUND),
                         decline, UITextKeys::UI_PARTY_INVITATION_DECLINED);
    });
}

void LanRpgServerPartyMessageHandlers::HandleRequestKickMemberFromParty(
    const RequestContext& context, const RequestKickMemberFromPartyMessage& request,
    const Responder<ResponseKickMemberFromPartyMessage>& result) {
    ServePlayer(context, result, [&](IPlayerCharacterData& player) {
        return IfAllowed(CanKickMemberFromParty(Parties(), player, request.memberId), [&](PartyData& party) {
            // The name is copied first, because the entry it comes from is gone once RemoveMember
            // has run.
            const std::string memberName = party.GetMember(request.memberId).characterName;
            RemoveMember(party, request.memberId);
            // The kicked player is no longer a member and so is not reached by the message to the
            // party, which is why they are addressed by id. The party's text leaves nobody out, so
            // the one who kicked reads it too.
            SendFormattedGameMessageByCharacterId(request.memberId, UIFormatKeys::UI_FORMAT_PARTY_KICKED_YOU,
                                                  {player.CharacterName()});
            SendFormattedGameMessageToMembers(party, {}, UIFormatKeys::UI_FORMAT_PARTY_MEMBER_KICKED,
                                              {player.CharacterName(), memberName});
        });
    });
}

void LanRpgServerPartyMessageHandlers::HandleRequestLeaveParty(const RequestContext& context,
                                                               const EmptyMessage& request,
                                                               const Responder<ResponseLeavePartyMessage>& result) {
    ServePlayer(context, result, [&](IPlayerCharacterData& player) {
        return IfAllowed(CanLeaveParty(Parties(), player), [&](PartyData& party) {
            // A leader's leaving ends the party for everyone; another member's leaving only
            // shortens the list. The party's text comes after the removal, so it goes to those who
            // stay.
            if (party.IsLeader(player.Id())) {
                Disband(party);
            } else {
                RemoveMember(party, player.Id());
                SendFormattedGameMessageToMembers(party, {}, UIFormatKeys::UI_FORMAT_PARTY_MEMBER_LEFT,
                                                  {player.CharacterName()});
            }
            // Runs for both branches and uses only the connection, not the party, which is no
            // longer registered if the leader has just left.
            GameMessages().SendGameMessage(context.connectionId, UITextKeys::UI_LABEL_YOU_LEFT_THE_PARTY);
        });
    });
}

} // namespace Fenwyr
