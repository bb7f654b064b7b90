/*
 * Keeps a panel's counts, switched objects and detail dialog in step with the playing character's
 * group, and runs the social buttons on the selected row. Update polls the group id: a change is
 * stored, the objects are switched again and the list is hidden if there is no group; the texts
 * are written only while there is one. Selecting a row fills and shows the dialog, and hiding the
 * dialog deselects the row, so the handlers have to avoid calling each other in a circle. A
 * derived panel supplies the group's id, limit and standing, fills the member list and sets the
 * member count.
 */
#pragma once

#include "core/text/language.hpp"
#include "core/text/shown.hpp"
#include "engine/base/text/text.hpp"
#include "net/client/client_generic_actions.hpp"
#include "ui/framework/ui_list.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/social/groups/social_actions.hpp"
#include "ui/social/groups/ui_social_character.hpp"

#include <algorithm>
#include <optional>
#include <set>
#include <string>

namespace Fenwyr {

/// What a member row asks of the panel that lists it: who leads, who may kick, and who is online.
class UISocialGroup : public UIBase {
public:
    /// Below 1 while the playing character is in no group.
    virtual int GetSocialId() const = 0;
    /// Below 1 for no limit.
    virtual int GetMaxMemberAmount() const = 0;
    // Asked by character id, so that a row can ask about its own character; the two
    // OwningCharacter questions below concern the playing character alone.
    virtual bool IsLeader(const std::string& characterId) const = 0;
    virtual bool CanKick(const std::string& characterId) const = 0;
    virtual bool OwningCharacterIsLeader() const = 0;
    virtual bool OwningCharacterCanKick() const = 0;
    virtual void UpdateOnlineMember(const std::string& id, bool isOnline) = 0;
};

/// The shared body of the panels that list social characters, whose rows are `T`.
///
/// It shows the group's id and counts, switches objects by the playing character's standing, opens the selected
/// member's detail view, and offers the social actions on that member.
template <typename T>
class UISocialGroupView : public UISocialGroup, public SocialActionEvents {
public:
    // The dialog's data, selection manager and hide event are all reached through `T`, and the
    // selection manager hands out `UISocialCharacter` rows, so `T` has to derive from it.
    static_assert(std::is_base_of_v<UISocialCharacter, T>);
    using SelectionManager = UISocialCharacterSelectionManager;

    UILocaleKeySetting formatKeySocialId = UIFormatKeys::UI_FORMAT_SIMPLE;
    UILocaleKeySetting formatKeyMemberAmount = UIFormatKeys::UI_FORMAT_SOCIAL_MEMBER_AMOUNT;
    UILocaleKeySetting formatKeyMemberAmountNoLimit = UIFormatKeys::UI_FORMAT_SOCIAL_MEMBER_AMOUNT_NO_LIMIT;
    UILocaleKeySetting formatKeyOnlineMemberAmount = UIFormatKeys::UI_FORMAT_SOCIAL_MEMBER_AMOUNT;
    TextRef textSocialId;
    TextRef textMemberAmount;
    TextRef textOnlineMemberAmount;
    Engine::Ref<T> uiMemberDialog;
    Engine::Ref<T> uiMemberPrefab;
    NodeRef uiMemberContainer;
    NodeList owningCharacterIsInGroupObjects;
    NodeList owningCharacterIsNotInGroupObjects;
    NodeList owningCharacterIsLeaderObjects;
    NodeList owningCharacterIsNotLeaderObjects;
    NodeList owningCharacterCanKickObjects;
    NodeList owningCharacterCannotKickObjects;
    // The group id as of the last Update, which may trail GetSocialId until the next one. It
    // starts at 0, no group, so the first id above 0 counts as a change.
    int currentSocialId = 0;
    // Stays 0 until the derived panel sets it; it is also the total beside the online count.
    int memberAmount = 0;
    // Ids rather than a counter, so that a member reported online twice still counts once and a
    // second offline report takes nothing away.
    std::set<std::string> onlineMembers;

    /// Lists the actions of the social buttons.
    void Describe(Engine::Fields& fields) override {
        UIBase::Describe(fields);
        FENWYR_FIELDS(
            fields, formatKeySocialId, formatKeyMemberAmount, formatKeyMemberAmountNoLimit, formatKeyOnlineMemberAmount,
            textSocialId, textMemberAmount, textOnlineMemberAmount, uiMemberDialog, uiMemberPrefab, uiMemberContainer,
            owningCharacterIsInGroupObjects, owningCharacterIsNotInGroupObjects, owningCharacterIsLeaderObjects,
            owningCharacterIsNotLeaderObjects, owningCharacterCanKickObjects, owningCharacterCannotKickObjects);
        DescribeEvents(fields);
        fields.Action("OnClickAddFriend", this, &UISocialGroupView::OnClickAddFriend);
        fields.Action("OnClickRemoveFriend", this, &UISocialGroupView::OnClickRemoveFriend);
        fields.Action("OnClickSendFriendRequest", this, &UISocialGroupView::OnClickSendFriendRequest);
        fields.Action("OnClickAcceptFriendRequest", this, &UISocialGroupView::OnClickAcceptFriendRequest);
        fields.Action("OnClickDeclineFriendRequest", this, &UISocialGroupView::OnClickDeclineFriendRequest);
        fields.Action("OnClickAcceptGuildRequest", this, &UISocialGroupView::OnClickAcceptGuildRequest);
        fields.Action("OnClickDeclineGuildRequest", this, &UISocialGroupView::OnClickDeclineGuildRequest);
        fields.Action("OnClickSendPartyInvitation", this, &UISocialGroupView::OnClickSendPartyInvitation);
        fields.Action("OnClickSendGuildInvitation", this, &UISocialGroupView::OnClickSendGuildInvitation);
        fields.Action("OnClickKickFromParty", this, &UISocialGroupView::OnClickKickFromParty);
        fields.Action("OnClickKickFromGuild", this, &UISocialGroupView::OnClickKickFromGuild);
    }

    void UpdateOnlineMember(const std::string& id, bool isOnline) override {
        if (isOnline) {
            onlineMembers.insert(id);
        } else {
            onlineMembers.erase(id);
        }
    }

    // The prefab is passed on as it is, so callers check `uiMemberPrefab` before they ask for the
    // list.
    UIList& MemberList() { return UIList::Of(_memberList, *this, uiMemberPrefab.Get(), uiMemberContainer.Get()); }
    // The manager is looked up on the first call and kept, so this can be called before OnEnable
    // has run.
    SelectionManager& MemberSelectionManager() {
        if (!_memberSelectionManager) {
            _memberSelectionManager = &SelectionManager::Of(*this);
        }
        // Set again on each call, because the dialog and the social actions work with one selected
        // member at a time.
        _memberSelectionManager->selectionMode = UISelectionMode::SelectSingle;
        return *_memberSelectionManager;
    }

    // Switches by the stored `currentSocialId`, so Update has to store a new id before calling
    // this. An override has to call this version too, or these objects no longer follow the group.
    virtual void UpdateUIs() {
        UI::Switch(currentSocialId > 0, owningCharacterIsInGroupObjects, owningCharacterIsNotInGroupObjects);
        UI::Switch(OwningCharacterIsLeader(), owningCharacterIsLeaderObjects, owningCharacterIsNotLeaderObjects);
        UI::Switch(OwningCharacterCanKick(), owningCharacterCanKickObjects, owningCharacterCannotKickObjects);
    }

    // The click handlers differ only in the action they name; RunOnSelected finds the member and
    // deals with an empty selection.
    void OnClickAddFriend() { RunOnSelected(SocialAction::AddFriend); }
    void OnClickRemoveFriend() { RunOnSelected(SocialAction::RemoveFriend); }
    void OnClickSendFriendRequest() { RunOnSelected(SocialAction::SendFriendRequest); }
    void OnClickAcceptFriendRequest() { RunOnSelected(SocialAction::AcceptFriendRequest); }
    void OnClickDeclineFriendRequest() { RunOnSelected(SocialAction::DeclineFriendRequest); }
    void OnClickAcceptGuildRequest() { RunOnSelected(SocialAction::AcceptGuildRequest); }
    void OnClickDeclineGuildRequest() { RunOnSelected(SocialAction::DeclineGuildRequest); }
    void OnClickSendPartyInvitation() { RunOnSelected(SocialAction::SendPartyInvitation); }
    void OnClickSendGuildInvitation() { RunOnSelected(SocialAction::SendGuildInvitation); }
    void OnClickKickFromParty() { RunOnSelected(SocialAction::KickFromParty); }
    void OnClickKickFromGuild() { RunOnSelected(SocialAction::KickFromGuild); }

protected:
    void Update() override {
        const int socialId = GetSocialId();
        // Going from 0 to 7 switches the objects to "in group"; from 7 to 0 switches them back and
        // hides the rows. From 7 to 9 the rows stay until the derived panel fills them anew.
        if (socialId != currentSocialId) {
            currentSocialId = socialId;
            UpdateUIs();
            if (currentSocialId <= 0 && uiMemberPrefab) {
                MemberList().HideAll();
            }
        }
        // Without a group there is nothing to count, so the texts are left as they are.
        if (currentSocialId < 1) {
            return;
        }
        UI::SetFormat(textSocialId, formatKeySocialId, Shown::N0(socialId));
        if (textMemberAmount) {
            const int max = GetMaxMemberAmount();
            // With 12 members and a limit of 50 the format gets 12 and 50; with a limit of 0 the
            // other format gets 12 alone.
            if (max < 1) {
                UI::SetFormat(textMemberAmount, formatKeyMemberAmountNoLimit, Count(memberAmount));
            } else {
                UI::SetFormat(textMemberAmount, formatKeyMemberAmount, Count(memberAmount), Count(max));
            }
        }
        // The second number is the member count and not the limit: 3 online out of 12 members
        // gives 3 and 12, even where the limit is 50.
        UI::SetFormat(textOnlineMemberAmount, formatKeyOnlineMemberAmount,
                      Count(static_cast<int>(onlineMembers.size())), Count(memberAmount));
    }

    void OnEnable() override {
        SelectionManager& manager = MemberSelectionManager();
        manager.eventOnSelect.Add(this, &UISocialGroupView::OnSelectMember);
        manager.eventOnDeselect.Add(this, &UISocialGroupView::OnDeselectMember);
        if (uiMemberDialog) {
            uiMemberDialog->onHide.Add(this, &UISocialGroupView::OnMemberDialogHide);
        }
        UpdateUIs();
    }

    void OnDisable() override {
        if (uiMemberDialog) {
            uiMemberDialog->onHide.Remove(this, &UISocialGroupView::OnMemberDialogHide);
        }
        MemberSelectionManager().DeselectSelectedUI();
    }

    void OnDestroy() override {
        UIBase::OnDestroy();
        textSocialId = nullptr;
        textMemberAmount = nullptr;
        textOnlineMemberAmount = nullptr;
        uiMemberDialog = nullptr;
        uiMemberPrefab = nullptr;
        uiMemberContainer = nullptr;
        // The loop goes over pointers so that the members themselves change and not copies. The
        // lists keep their lengths and only their entries become null.
        for (NodeList* objects :
             {&owningCharacterIsInGroupObjects, &owningCharacterIsNotInGroupObjects, &owningCharacterIsLeaderObjects,
              &owningCharacterIsNotLeaderObjects, &owningCharacterCanKickObjects, &owningCharacterCannotKickObjects}) {
            std::ranges::fill(*objects, nullptr);
        }
        ClearEvents();
        onlineMembers.clear();
        _memberList = nullptr;
        _memberSelectionManager = nullptr;
    }

    // Also runs when a refreshed list selects its former row again, which is how the dialog gets
    // that member's new data.
    void OnSelectMember(UISocialCharacter& ui) {
        if (uiMemberDialog) {
            uiMemberDialog->selectionManager = &MemberSelectionManager();
            uiMemberDialog->SetData(ui.Data());
            uiMemberDialog->Show();
        }
    }

    void OnDeselectMember(UISocialCharacter&) {
        if (uiMemberDialog) {
            // This hiding must not deselect a second time.
            uiMemberDialog->onHide.Remove(this, &UISocialGroupView::OnMemberDialogHide);
            uiMemberDialog->Hide();
            // Listened to again, so that a later closing by the player still deselects the row.
            uiMemberDialog->onHide.Add(this, &UISocialGroupView::OnMemberDialogHide);
        }
    }

    // The way back from the dialog to the list: the deselecting reaches OnDeselectMember, which
    // stops listening before it hides the dialog again.
    void OnMemberDialogHide() { MemberSelectionManager().DeselectSelectedUI(); }

    /// The selected member's data, copied now; nothing while none is selected.
    std::optional<SocialCharacterData> SelectedMember() {
        const UISocialCharacter* selected = MemberSelectionManager().SelectedUI();
        // The optional is spelled out because a plain data value and `std::nullopt` have no common
        // type for the two branches.
        return selected ? std::optional<SocialCharacterData>(selected->Data()) : std::nullopt;
    }

    /// As `SelectedMember`; with none selected, the player is told why the button did nothing.
    std::optional<SocialCharacterData> ChosenMember() {
        std::optional<SocialCharacterData> member = SelectedMember();
        if (!member) {
            // The reason comes from a virtual method, so a derived panel can give its own wording
            // without replacing this check.
            ClientGenericActions::ClientReceiveGameMessage(NoneChosenReason());
        }
        return member;
    }

    /// Why an action on the selected member does nothing while none is selected.
    virtual UITextKeys NoneChosenReason() const { return UITextKeys::UI_ERROR_CHOOSE_SOMEONE_FIRST; }

private:
    static std::string Count(int amount) { return Shown::N0(amount); }

    void RunOnSelected(SocialAction action) {
        // With none selected, ChosenMember has already told the player, so nothing more is done
        // here.
        if (const std::optional<SocialCharacterData> member = ChosenMember()) {
            SocialActions::Run(action, *member, *this);
        }
    }

    Engine::Ref<UIList> _memberList;
    // Null until MemberSelectionManager is first called, and again after OnDestroy.
    Engine::Ref<SelectionManager> _memberSelectionManager;
};

} // namespace Fenwyr
