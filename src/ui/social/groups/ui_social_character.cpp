/*
 * Shows one member of a social group and keeps the row current. UpdateData writes the parts that
 * come with the data, while UpdateUI writes the live ones: online state, gauges, pictures and
 * buffs. UpdateUI ends by asking for the member's online state again, and Update looks for an
 * offline offset that differs from the one shown and then calls UpdateUI. The row also reports to
 * its group whether its member is online, and remembers in _reportedId whom it reported, so that a
 * row given to another member can take the old report back.
 */
#include "ui/social/groups/ui_social_character.hpp"

#include "characters/player_character.hpp"
#include "core/generic_utils.hpp"
#include "core/text/language_manager.hpp"
#include "core/text/shown.hpp"
#include "engine/base/text/text.hpp"
#include "engine/render/markup.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/character_handlers.hpp"
#include "game/handlers/online_character_handlers.hpp"
#include "records/character/i_player_character_data.hpp"
#include "ui/character/buffs/ui_character_buffs.hpp"
#include "ui/character/looks/ui_insignia.hpp"
#include "ui/character/panel/ui_character_class.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/social/groups/ui_social_group.hpp"
#include "ui/social/ui_player_activate_menu.hpp"

#include <chrono>

namespace Fenwyr {

void UISocialCharacter::Describe(Engine::Fields& fields) {
    UISelectionEntryBase::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyName, formatKeyLevel, formatKeyIndex, uiSocialGroup, uiTextName, uiTextLevel,
                  uiTextIndex, uiGageHp, uiGageMp, uiPlayerIcon, uiPlayerFrame, uiPlayerTitle, uiTextOnlineStatus,
                  uiCharacterBuffs, memberIsOnlineObjects, memberIsNotOnlineObjects, memberIsLeaderObjects,
                  memberIsNotLeaderObjects, owningCharacterIsLeaderObjects, owningCharacterIsNotLeaderObjects,
                  owningCharacterCanKickObjects, owningCharacterCannotKickObjects, uiCharacterClass,
                  uiPlayerActivateMenu, index);
    DescribeEvents(fields);
    fields.Action("OnClickShowPlayerActivateMenu", this, &UISocialCharacter::OnClickShowPlayerActivateMenu);
    fields.Action("OnClickAddFriend", this, &UISocialCharacter::OnClickAddFriend);
    fields.Action("OnClickRemoveFriend", this, &UISocialCharacter::OnClickRemoveFriend);
    fields.Action("OnClickSendFriendRequest", this, &UISocialCharacter::OnClickSendFriendRequest);
    fields.Action("OnClickAcceptFriendRequest", this, &UISocialCharacter::OnClickAcceptFriendRequest);
    fields.Action("OnClickDeclineFriendRequest", this, &UISocialCharacter::OnClickDeclineFriendRequest);
    fields.Action("OnClickAcceptGuildRequest", this, &UISocialCharacter::OnClickAcceptGuildRequest);
    fields.Action("OnClickDeclineGuildRequest", this, &UISocialCharacter::OnClickDeclineGuildRequest);
    fields.Action("OnClickSendPartyInvitation", this, &UISocialCharacter::OnClickSendPartyInvitation);
    fields.Action("OnClickSendGuildInvitation", this, &UISocialCharacter::OnClickSendGuildInvitation);
    fields.Action("OnClickKickFromParty", this, &UISocialCharacter::OnClickKickFromParty);
    fields.Action("OnClickKickFromGuild", this, &UISocialCharacter::OnClickKickFromGuild);
}

std::string UISocialCharacter::GetOnlineStatusText(bool isOnline, int offlineOffsets) const {
    if (isOnline) {
        return LanguageManager::GetText("UI_LABEL_ONLINE", "Online");
    }
    // The offset is in seconds, and 0 is also what UpdateUI passes when there is no handler to
    // ask.
    return GenericUtils::GetPrettyDate(std::chrono::seconds(offlineOffsets));
}

void UISocialCharacter::OnClickShowPlayerActivateMenu() {
    const IPlayerCharacterData* playing = GameInstance::PlayingCharacter();
    // The player's own row opens no menu. With no playing character there is nobody to compare
    // with, and the menu opens.
    if (uiPlayerActivateMenu && (!playing || playing->Id() != _data.id)) {
        uiPlayerActivateMenu->Show();
    }
}

void UISocialCharacter::Run(SocialAction action) {
    SocialActions::Run(action, _data, *this);
}

void UISocialCharacter::UpdateData() {
    const std::string name =
        _data.characterName.empty() ? LanguageManager::GetUnknowTitle() : Engine::Markup::Literal(_data.characterName);
    UI::SetFormat(uiTextName, formatKeyName, name);
    UI::SetFormat(uiTextLevel, formatKeyLevel, Shown::N0(_data.level));
    // The index counts from 0 and the shown number from 1. Whoever fills the list must set index
    // before SetData, as UIParty does.
    UI::SetFormat(uiTextIndex, formatKeyIndex, Shown::N0(index + 1));

    // A row without a group leaves these marks as they are. The test for an empty id keeps a row
    // without a member from being taken for the leader.
    if (const UISocialGroup* group = uiSocialGroup.Get()) {
        UI::Switch(!_data.id.empty() && group->IsLeader(_data.id), memberIsLeaderObjects, memberIsNotLeaderObjects);
        UI::Switch(group->OwningCharacterIsLeader(), owningCharacterIsLeaderObjects, owningCharacterIsNotLeaderObjects);
        UI::Switch(group->OwningCharacterCanKick(), owningCharacterCanKickObjects, owningCharacterCannotKickObjects);
    }
    if (uiCharacterClass) {
        uiCharacterClass->SetData(GameInstance::PlayerCharacters.ValueOr(_data.dataId));
    }
    if (uiPlayerActivateMenu) {
        // The menu takes a character, but the row has just a record, so one is built from it. It
        // is a copy: later changes to _data reach the menu through another UpdateData. Fields not
        // set here keep their defaults, so a menu action that comes to need another one needs it
        // set here too.
        auto character = std::make_shared<PlayerCharacterData>();
        character->SetId(_data.id);
        character->SetUserId(_data.userId);
        character->SetCharacterName(_data.characterName);
        character->SetDataId(_data.dataId);
        character->SetLevel(_data.level);
        character->SetFactionId(_data.factionId);
        character->SetPartyId(_data.partyId);
        character->SetGuildId(_data.guildId);
        character->SetGuildRole(_data.guildRole);
        character->SetIconDataId(_data.iconDataId);
        character->SetFrameDataId(_data.frameDataId);
        character->SetTitleDataId(_data.titleDataId);
        uiPlayerActivateMenu->SetCharacter(std::move(character));
    }
}

void UISocialCharacter::Update() {
    UISelectionEntryBase::Update();
    // The first answer comes a round trip after the row asked; waiting for the next refresh would leave a member who
    // plays reading as never seen.
    const IClientOnlineCharacterHandlers* online = GameInstance::ClientOnlineCharacterHandlers.Get();
    // UpdateUI stores the offset it shows, so this fires once for a changed value and not again on
    // the next frame.
    if (online && !_data.id.empty() && online->GetCharacterOfflineOffsets(_data.id) != _shownOfflineOffsets) {
        UpdateUI();
    }
}

void UISocialCharacter::UpdateUI() {
    IClientOnlineCharacterHandlers* online = GameInstance::ClientOnlineCharacterHandlers.Get();
    const bool isOnline = online && online->IsCharacterOnline(_data.id);
    if (UISocialGroup* group = uiSocialGroup.Get()) {
        // A row that reported A and now holds B first reports A as offline, then B with its
        // present state. Without the first step the group would be left with this row's old report
        // of A.
        if (!_reportedId.empty() && _reportedId != _data.id) {
            group->UpdateOnlineMember(_reportedId, false);
        }
        group->UpdateOnlineMember(_data.id, isOnline);
        _reportedId = _data.id;
    }
    const int offlineOffsets = online ? online->GetCharacterOfflineOffsets(_data.id) : 0;
    _shownOfflineOffsets = offlineOffsets;
    UI::SetText(uiTextOnlineStatus, GetOnlineStatusText(isOnline, offlineOffsets));
    UI::Switch(isOnline, memberIsOnlineObjects, memberIsNotOnlineObjects);

    // Offline, both numbers become 0, so that an old 80 of 100 is not shown as current; a maximum
    // of 0 also hides the value text.
    const auto gauge = [isOnline](UIGageValue& gage, int current, int max) {
        const int shownMax = isOnline ? max : 0;
        gage.Update(isOnline ? static_cast<float>(current) : 0.0f, static_cast<float>(shownMax));
        UI::SetActive(gage.textValue, shownMax > 0);
    };
    gauge(uiGageHp, _data.currentHp, _data.maxHp);
    gauge(uiGageMp, _data.currentMp, _data.maxMp);

    if (uiPlayerIcon) {
        uiPlayerIcon->SetDataByDataId(_data.iconDataId);
    }
    if (uiPlayerFrame) {
        uiPlayerFrame->SetDataByDataId(_data.frameDataId);
    }
    if (uiPlayerTitle) {
        uiPlayerTitle->SetDataByDataId(_data.titleDataId);
    }

    // The entity is looked up when none is held or it belongs to another member. It is cleared
    // first so that a missing handler does not leave the former member's buffs showing. One that
    // is not found is tried again at the next refresh.
    if (!_data.id.empty() && (!_characterEntity || _characterEntity->Id() != _data.id)) {
        _characterEntity = nullptr;
        if (IClientCharacterHandlers* characters = GameInstance::ClientCharacterHandlers.Get()) {
            _characterEntity = characters->TryGetSubscribedPlayerCharacterById(_data.id);
        }
    }
    // Buffs are read from the entity, not from the record, so a member the client is not
    // subscribed to shows none.
    if (uiCharacterBuffs) {
        if (IPlayerCharacterData* character = _characterEntity.Get()) {
            uiCharacterBuffs->UpdateData(character);
            uiCharacterBuffs->Show();
        } else {
            uiCharacterBuffs->Hide();
        }
    }
    // Asked last, after the present state has been drawn; a reply that changes the offset is
    // picked up by Update.
    if (online && !_data.id.empty()) {
        online->RequestOnlineCharacter(_data.id);
    }
}

void UISocialCharacter::OnDisable() {
    UISelectionEntryBase::OnDisable();
    if (UISocialGroup* group = uiSocialGroup.Get()) {
        // Both ids are withdrawn, since _data may have been replaced after the last UpdateUI and
        // then differs from _reportedId.
        group->UpdateOnlineMember(_data.id, false);
        if (!_reportedId.empty()) {
            group->UpdateOnlineMember(_reportedId, false);
        }
    }
}

void UISocialCharacter::OnDestroy() {
    UISelectionEntryBase::OnDestroy();
    uiSocialGroup = nullptr;
    uiTextName = nullptr;
    uiTextLevel = nullptr;
    uiTextIndex = nullptr;
    uiGageHp = {};
    uiGageMp = {};
    uiPlayerIcon = nullptr;
    uiPlayerFrame = nullptr;
    uiPlayerTitle = nullptr;
    uiTextOnlineStatus = nullptr;
    uiCharacterBuffs = nullptr;
    for (NodeList* objects :
         {&memberIsOnlineObjects, &memberIsNotOnlineObjects, &memberIsLeaderObjects, &memberIsNotLeaderObjects,
          &owningCharacterIsLeaderObjects, &owningCharacterIsNotLeaderObjects, &owningCharacterCanKickObjects,
          &owningCharacterCannotKickObjects}) {
        // Nulls the entries and keeps the lists' lengths.
        std::ranges::fill(*objects, nullptr);
    }
    uiCharacterClass = nullptr;
    uiPlayerActivateMenu = nullptr;
    ClearEvents();
    _characterEntity = nullptr;
}

} // namespace Fenwyr
