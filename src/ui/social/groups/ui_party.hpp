#pragma once

#include "net/protocol/party_messages.hpp"
#include "records/social/social_group_data.hpp"
#include "records/social/social_lists.hpp"
#include "records/social/social_messages.hpp"
#include "ui/social/groups/ui_social_group.hpp"
#include "ui/social/invitation_countdown.hpp"

namespace Fenwyr {

/// Asks for a new party, with its two sharing switches.
class UIPartyCreate final : public UIBase {
public:
    ToggleRef toggleShareExp;
    ToggleRef toggleShareItem;

    /// Lists the action `OnClickCreate`.
    void Describe(Engine::Fields& fields) override;

    using UIBase::Show;
    void Show(bool shareExp, bool shareItem);
    void OnClickCreate();
};

/// Changes the sharing of the joined party; only its leader gets it.
class UIPartySetting final : public UIBase {
public:
    ToggleRef toggleShareExp;
    ToggleRef toggleShareItem;

    /// Lists the action `OnClickSetting`.
    void Describe(Engine::Fields& fields) override;

    using UIBase::Show;
    void Show(bool shareExp, bool shareItem);
    void OnClickSetting();
};

/// The joined party: its members, leader first, and the ways to make, change and leave one.
class UIParty final : public UISocialGroupView<UISocialCharacter> {
public:
    /// These only show the party's settings.
    ToggleRef toggleShareExp;
    ToggleRef toggleShareItem;
    Engine::Ref<UIPartyCreate> uiPartyCreate;
    Engine::Ref<UIPartySetting> uiPartySetting;

    /// Lists the actions `OnClickCreateParty`, `OnClickChangeLeader`, `OnClickSettingParty` and `OnClickLeaveParty`.
    void Describe(Engine::Fields& fields) override;

    /// Null while the playing character is in no party.
    static const PartyData* Party();

    int GetSocialId() const override;
    int GetMaxMemberAmount() const override;
    bool IsLeader(const std::string& characterId) const override;
    bool CanKick(const std::string& characterId) const override;
    bool OwningCharacterIsLeader() const override;
    bool OwningCharacterCanKick() const override;
    void UpdateUIs() override;

    void UpdatePartyUIs(UpdatePartyMessage::UpdateType updateType, const PartyData* party);
    void OnClickCreateParty();
    void OnClickChangeLeader();
    void OnClickSettingParty();
    void OnClickLeaveParty();

private:
    /// Alone in the party, there is nobody to choose.
    UITextKeys NoneChosenReason() const override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

/// An invitation to a party, to accept or decline.
class UIPartyInvitation final : public UIInvitationEntry<PartyInvitationData> {
public:
    UILocaleKeySetting formatKeyName = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyLevel = UIFormatKeys::UI_FORMAT_LEVEL;
    TextRef uiTextName;
    TextRef uiTextLevel;

    /// Lists the actions `OnClickAccept` and `OnClickDecline`.
    void Describe(Engine::Fields& fields) override;

    void OnClickAccept();
    /// Closes the view at once, whatever the answer.
    void OnClickDecline();

private:
    void UpdateData() override;
    int OpenMilliseconds() const override;
};

} // namespace Fenwyr
