/*
 * Drives a popup on another player, who is either an entity in the world, held as the selection
 * data, or a stored record held in _record. Character() hides that difference, and the faction
 * test, the refresh and the invitation and friend handlers go through it, while dealing and
 * duelling need the entity itself. UpdateData feeds the nested character view, and UpdateUI
 * decides which offers are visible or closes the menu. Clicks send a request; party and guild
 * invitations keep the menu open until the answer arrives, the other actions close it at once.
 */
#include "ui/social/ui_player_activate_menu.hpp"

#include "engine/scene/scenes.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_dealing_component.hpp"
#include "entities/player/components/player_character_dueling_component.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/friend_handlers.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "game/handlers/party_handlers.hpp"
#include "net/client/hubs/client_friend_actions.hpp"
#include "net/client/hubs/client_guild_actions.hpp"
#include "net/client/hubs/client_party_actions.hpp"
#include "net/client/response_dialogs.hpp"
#include "ui/character/panel/ui_character.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

namespace {

/// Duels are for grown characters.
constexpr int kLowestDuelLevel = 30;

} // namespace

void UIPlayerActivateMenu::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, uiAnotherCharacter, partyInviteObjects, guildInviteObjects, dealObjects, duelObjects);
    fields.Action("OnClickSendDealingRequest", this, &UIPlayerActivateMenu::OnClickSendDealingRequest);
    fields.Action("OnClickSendDuelingRequest", this, &UIPlayerActivateMenu::OnClickSendDuelingRequest);
    fields.Action("OnClickSendPartyInvitation", this, &UIPlayerActivateMenu::OnClickSendPartyInvitation);
    fields.Action("OnClickSendGuildInvitation", this, &UIPlayerActivateMenu::OnClickSendGuildInvitation);
    fields.Action("OnClickSendFriendRequest", this, &UIPlayerActivateMenu::OnClickSendFriendRequest);
}

// After the swap the parameter owns the earlier record and releases it only when this method
// returns. _record must hold the new one before SetData, because clearing the entity makes
// Character() fall back to it. A null argument leaves the menu with nobody to show.
void UIPlayerActivateMenu::SetCharacter(std::shared_ptr<PlayerCharacterData> character) {
    // The earlier record stays alive until the new data is set, since the views still point at it.
    std::swap(_record, character);
    SetData(nullptr);
}

// The entity wins when both sources are set. The pointer is borrowed from the entity or from
// _record, so it must not be kept past a change of either.
IPlayerCharacterData* UIPlayerActivateMenu::Character() const {
    if (BasePlayerCharacterEntity* entity = Entity()) {
        return entity;
    }
    return _record.get();
}

bool UIPlayerActivateMenu::IsSameFaction(const IPlayerCharacterData& player) const {
    const IPlayerCharacterData* other = Character();
    return other && other->FactionId() == player.FactionId();
}

void UIPlayerActivateMenu::UpdateData() {
    if (uiAnotherCharacter) {
        uiAnotherCharacter->SetNotForOwningCharacter(true);
        uiAnotherCharacter->SetData(CharacterHandle(Character()));
    }
    // A player in the world replaces a member shown before, so that the member does not come back when the player
    // leaves and the menu closes instead.
    if (Entity()) {
        // This comes after the nested view has been given the entity, because until then that view
        // may still point into the record being freed.
        _record.reset();
    }
}

void UIPlayerActivateMenu::UpdateUI() {
    const IPlayerCharacterData* other = Character();
    if (!other) {
        Hide();
        return;
    }
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    // The null test comes first because IsSameFaction takes a reference. Without a playing
    // character this is false, which withdraws all four offers.
    const bool isSameFaction = player && IsSameFaction(*player);
    // Both branches produce a temporary string, and binding it to a const reference keeps it alive
    // to the end of the method.
    const std::string& playerId = player ? player->Id() : std::string();

    const auto& party = GameInstance::JoinedParty;
    // An id below 1 counts as no party. A same-faction player with PartyId 0 gets the offer if the
    // joined party lets this player invite; one with PartyId 7 does not. The guild test below
    // follows the same pattern.
    UI::SetActive(partyInviteObjects, isSameFaction && other->PartyId() < 1 && party && party->CanInvite(playerId));
    const auto& guild = GameInstance::JoinedGuild;
    UI::SetActive(guildInviteObjects, isSameFaction && other->GuildId() < 1 && guild && guild->CanInvite(playerId));

    // A stored record has no entity to trade with or duel, so both offers are hidden explicitly;
    // the invitations set above stay as they are.
    if (!Entity()) {
        UI::SetActive(dealObjects, false);
        UI::SetActive(duelObjects, false);
        return;
    }
    UI::SetActive(dealObjects, isSameFaction);
    // Below the duelling level the offer is withdrawn, so that a former player's state does not linger.
    const bool areGrown = player && other->Level() >= kLowestDuelLevel && player->Level() >= kLowestDuelLevel;
    // Both players must reach the level: 30 against 30 is offered, 30 against 29 is not.
    UI::SetActive(duelObjects, areGrown && isSameFaction);
}

void UIPlayerActivateMenu::OnClickSendDealingRequest() {
    BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    if (BasePlayerCharacterEntity* other = Entity(); other && player) {
        player->Dealing().CallCmdSendDealingRequest(other->GetObjectId());
    }
    // The menu closes even when either entity was missing and nothing was sent.
    Hide();
}

void UIPlayerActivateMenu::OnClickSendDuelingRequest() {
    BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    if (BasePlayerCharacterEntity* other = Entity(); other && player) {
        player->Dueling().CallCmdSendDuelingRequest(other->GetObjectId());
    }
    Hide();
}

void UIPlayerActivateMenu::OnClickSendPartyInvitation() {
    const IPlayerCharacterData* other = Character();
    IClientPartyHandlers* handlers = GameInstance::ClientPartyHandlers.Get();
    // Returns with the menu still open, since no request went out and no answer will come to close
    // it.
    if (!other || !handlers) {
        return;
    }
    handlers->RequestSendPartyInvitation({other->Id()},
                                         AnswerToView(this, &UIPlayerActivateMenu::SendPartyInvitationCallback,
                                                      &ClientPartyActions::ResponseSendPartyInvitation));
}

void UIPlayerActivateMenu::SendPartyInvitationCallback(const ResponseContext& context, AckResponseCode code,
                                                       const ResponseSendPartyInvitationMessage& response) {
    // The shared party handling sees every answer first, whatever its code. The menu then closes
    // only if no message dialog was needed, so after a reported failure it stays open for another
    // try.
    ClientPartyActions::ResponseSendPartyInvitation(context, code, response);
    if (!ShowUnhandledResponseMessageDialog(code, response.message)) {
        Hide();
    }
}

void UIPlayerActivateMenu::OnClickSendGuildInvitation() {
    const IPlayerCharacterData* other = Character();
    IClientGuildHandlers* handlers = GameInstance::ClientGuildHandlers.Get();
    if (!other || !handlers) {
        return;
    }
    handlers->RequestSendGuildInvitation({other->Id()},
                                         AnswerToView(this, &UIPlayerActivateMenu::SendGuildInvitationCallback,
                                                      &ClientGuildActions::ResponseSendGuildInvitation));
}

void UIPlayerActivateMenu::SendGuildInvitationCallback(const ResponseContext& context, AckResponseCode code,
                                                       const ResponseSendGuildInvitationMessage& response) {
    ClientGuildActions::ResponseSendGuildInvitation(context, code, response);
    if (!ShowUnhandledResponseMessageDialog(code, response.message)) {
        Hide();
    }
}

void UIPlayerActivateMenu::OnClickSendFriendRequest() {
    const IPlayerCharacterData* other = Character();
    IClientFriendHandlers* handlers = GameInstance::ClientFriendHandlers.Get();
    if (other && handlers) {
        // The callback is static and carries no pointer to this menu, so the answer may arrive
        // after the menu is hidden or destroyed.
        handlers->RequestSendFriendRequest({other->Id()}, &UIPlayerActivateMenu::SendFriendRequestCallback);
    }
    Hide();
}

void UIPlayerActivateMenu::SendFriendRequestCallback(const ResponseContext& context, AckResponseCode code,
                                                     const ResponseSendFriendRequestMessage& response) {
    // The menu has closed already; the answer is only reported.
    ClientFriendActions::ResponseSendFriendRequest(context, code, response);
    ShowUnhandledResponseMessageDialog(code, response.message);
}

void UIPlayerActivateMenu::OnEnable() {
    UISelectionEntry::OnEnable();
    // Keeps a single menu open at a time: the one enabled last hides the others and skips itself.
    for (UIPlayerActivateMenu* menu : Engine::Scenes::FindAll<UIPlayerActivateMenu>()) {
        if (menu != this) {
            menu->Hide();
        }
    }
}

void UIPlayerActivateMenu::OnDestroy() {
    uiAnotherCharacter = nullptr;
    partyInviteObjects.clear();
    guildInviteObjects.clear();
    // With the data and the record both dropped, Character() has nothing left to return.
    _data = {};
    _record.reset();
}

} // namespace Fenwyr
