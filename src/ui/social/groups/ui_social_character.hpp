#pragma once

#include "ui/framework/selection/ui_selection_manager.hpp"
#include "ui/hud/ui_gage_value.hpp"
#include "ui/social/groups/social_actions.hpp"

#include <optional>
#include <string>

namespace Fenwyr {

class IPlayerCharacterData;
class UICharacterBuffs;
class UICharacterClass;
class UIPlayerActivateMenu;
class UIPlayerFrame;
class UIPlayerIcon;
class UIPlayerTitle;
class UISocialGroup;

/// One character of a social panel: who it is, whether it is online and how it fares, and what can be done to it.
class UISocialCharacter : public UISelectionEntry<SocialCharacterData>, public SocialActionEvents {
public:
    UILocaleKeySetting formatKeyName = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyLevel = UIFormatKeys::UI_FORMAT_LEVEL;
    UILocaleKeySetting formatKeyIndex = UIFormatKeys::UI_FORMAT_SIMPLE;
    /// Set by the panel that lists the row.
    Engine::Ref<UISocialGroup> uiSocialGroup;
    TextRef uiTextName;
    TextRef uiTextLevel;
    TextRef uiTextIndex;
    UIGageValue uiGageHp;
    UIGageValue uiGageMp;
    Engine::Ref<UIPlayerIcon> uiPlayerIcon;
    Engine::Ref<UIPlayerFrame> uiPlayerFrame;
    Engine::Ref<UIPlayerTitle> uiPlayerTitle;
    TextRef uiTextOnlineStatus;
    Engine::Ref<UICharacterBuffs> uiCharacterBuffs;
    NodeList memberIsOnlineObjects;
    NodeList memberIsNotOnlineObjects;
    NodeList memberIsLeaderObjects;
    NodeList memberIsNotLeaderObjects;
    NodeList owningCharacterIsLeaderObjects;
    NodeList owningCharacterIsNotLeaderObjects;
    NodeList owningCharacterCanKickObjects;
    NodeList owningCharacterCannotKickObjects;
    Engine::Ref<UICharacterClass> uiCharacterClass;
    /// Trade, duel and invitations for the row's character.
    Engine::Ref<UIPlayerActivateMenu> uiPlayerActivateMenu;
    /// The row's place in its list, from 0.
    int index = 0;

    /// Lists the actions of the social buttons.
    void Describe(Engine::Fields& fields) override;

    /// Opens the player menu, except on the playing character's own row.
    virtual void OnClickShowPlayerActivateMenu();
    /// "Online", or how long ago the character was last seen.
    virtual std::string GetOnlineStatusText(bool isOnline, int offlineOffsets) const;

    void OnClickAddFriend() { Run(SocialAction::AddFriend); }
    void OnClickRemoveFriend() { Run(SocialAction::RemoveFriend); }
    void OnClickSendFriendRequest() { Run(SocialAction::SendFriendRequest); }
    void OnClickAcceptFriendRequest() { Run(SocialAction::AcceptFriendRequest); }
    void OnClickDeclineFriendRequest() { Run(SocialAction::DeclineFriendRequest); }
    void OnClickAcceptGuildRequest() { Run(SocialAction::AcceptGuildRequest); }
    void OnClickDeclineGuildRequest() { Run(SocialAction::DeclineGuildRequest); }
    void OnClickSendPartyInvitation() { Run(SocialAction::SendPartyInvitation); }
    void OnClickSendGuildInvitation() { Run(SocialAction::SendGuildInvitation); }
    void OnClickKickFromParty() { Run(SocialAction::KickFromParty); }
    void OnClickKickFromGuild() { Run(SocialAction::KickFromGuild); }

protected:
    void OnDisable() override;
    void OnDestroy() override;
    /// Besides the periodic refresh, refreshes as soon as an answer about its character has come.
    void Update() override;
    void UpdateData() override;
    void UpdateUI() override;

private:
    void Run(SocialAction action);

    Engine::Ref<IPlayerCharacterData> _characterEntity;
    /// The id that was last reported online, so that another character in a reused row does not leave it counted.
    std::string _reportedId;
    /// The seconds since its character was seen, as the row last showed them; none before it showed any.
    std::optional<int> _shownOfflineOffsets;
};

using UISocialCharacterSelectionManager = UISelectionManager<SocialCharacterData, UISocialCharacter>;

} // namespace Fenwyr
