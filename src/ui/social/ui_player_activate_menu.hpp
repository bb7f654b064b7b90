#pragma once

#include "engine/replication/messaging/request.hpp"
#include "records/character/player_character_data.hpp"
#include "ui/character/ui_data_for_character.hpp"
#include "ui/framework/selection/ui_selection_entry.hpp"

#include <memory>

namespace Fenwyr {

class BasePlayerCharacterEntity;
class UICharacter;

/// The menu on another player: trade, duel, party and guild invitations and a friend request, each where it applies.
class UIPlayerActivateMenu final : public UISelectionEntry<Engine::Ref<BasePlayerCharacterEntity>> {
public:
    Engine::Ref<UICharacter> uiAnotherCharacter;
    NodeList partyInviteObjects;
    NodeList guildInviteObjects;
    NodeList dealObjects;
    NodeList duelObjects;

    /// Lists the actions `OnClickSendDealingRequest`, `OnClickSendDuelingRequest`, `OnClickSendPartyInvitation`,
    /// `OnClickSendGuildInvitation` and `OnClickSendFriendRequest`.
    void Describe(Engine::Fields& fields) override;

    /// A member of a social list, which the menu keeps. A player in the world is given as the menu's data.
    void SetCharacter(std::shared_ptr<PlayerCharacterData> character);
    /// The player in the world, or else the member's record; null without either.
    IPlayerCharacterData* Character() const;

    void OnClickSendDealingRequest();
    void OnClickSendDuelingRequest();
    void OnClickSendPartyInvitation();
    void OnClickSendGuildInvitation();
    void OnClickSendFriendRequest();

    void SendPartyInvitationCallback(const ResponseContext& context, AckResponseCode code,
                                     const struct ResponseSendPartyInvitationMessage& response);
    void SendGuildInvitationCallback(const ResponseContext& context, AckResponseCode code,
                                     const struct ResponseSendGuildInvitationMessage& response);
    static void SendFriendRequestCallback(const ResponseContext& context, AckResponseCode code,
                                          const struct ResponseSendFriendRequestMessage& response);

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void UpdateData() override;
    void UpdateUI() override;
    BasePlayerCharacterEntity* Entity() const { return Data().Get(); }
    bool IsSameFaction(const IPlayerCharacterData& player) const;

    std::shared_ptr<PlayerCharacterData> _record;
};

} // namespace Fenwyr
