/*
 * Shows the joined party and sends the requests to hand it over or leave it, while two dialogs
 * handle forming and setting up. The data is read from GameInstance::JoinedParty or handed in with
 * a notification; the view keeps no party of its own. OnEnable fills the member list and then
 * listens to onNotifyPartyUpdated, whose calls rebuild the list through UpdatePartyUIs until
 * OnDisable. The click methods send requests or open dialogs and leave the rows alone.
 */
#include "ui/social/groups/ui_party.hpp"

#include "core/text/language_manager.hpp"
#include "engine/base/text/text.hpp"
#include "engine/render/markup.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/online_character_handlers.hpp"
#include "game/handlers/party_handlers.hpp"
#include "net/client/hubs/client_party_actions.hpp"
#include "net/client/response_dialogs.hpp"
#include "records/character/i_player_character_data.hpp"

namespace Fenwyr {

namespace {

std::string PlayingCharacterId() {
    const IPlayerCharacterData* character = GameInstance::PlayingCharacter();
    return character ? character->Id() : std::string();
}

IClientPartyHandlers* PartyHandlers() {
    return GameInstance::ClientPartyHandlers.Get();
}

} // namespace

void UIParty::Describe(Engine::Fields& fields) {
    UISocialGroupView::Describe(fields);
    FENWYR_FIELDS(fields, toggleShareExp, toggleShareItem, uiPartyCreate, uiPartySetting);
    fields.Action("OnClickCreateParty", this, &UIParty::OnClickCreateParty);
    fields.Action("OnClickChangeLeader", this, &UIParty::OnClickChangeLeader);
    fields.Action("OnClickSettingParty", this, &UIParty::OnClickSettingParty);
    fields.Action("OnClickLeaveParty", this, &UIParty::OnClickLeaveParty);
}

// The pointer leads into JoinedParty itself, so fetch it anew where it is needed and do not store
// it.
const PartyData* UIParty::Party() {
    return GameInstance::JoinedParty ? &*GameInstance::JoinedParty : nullptr;
}

// Comes from the character, not from JoinedParty; 0 stands for no party, and OnClickCreateParty
// treats ids below 1 that way.
int UIParty::GetSocialId() const {
    const IPlayerCharacterData* character = GameInstance::PlayingCharacter();
    return character ? character->PartyId() : 0;
}

int UIParty::GetMaxMemberAmount() const {
    const PartyData* party = Party();
    return party ? party->MaxMember() : 0;
}

bool UIParty::IsLeader(const std::string& characterId) const {
    const PartyData* party = Party();
    return party && party->IsLeader(characterId);
}

bool UIParty::CanKick(const std::string& characterId) const {
    const PartyData* party = Party();
    return party && party->CanKick(characterId);
}

bool UIParty::OwningCharacterIsLeader() const {
    return IsLeader(PlayingCharacterId());
}

bool UIParty::OwningCharacterCanKick() const {
    return CanKick(PlayingCharacterId());
}

void UIParty::UpdateUIs() {
    const PartyData* party = Party();
    // Without a party both switches are shown off.
    for (auto [toggle, isOn] : {std::pair{toggleShareExp.Get(), party && party->shareExp},
                                std::pair{toggleShareItem.Get(), party && party->shareItem}}) {
        if (toggle) {
            toggle->SetInteractable(false);
            toggle->SetOn(isOn);
        }
    }
    UISocialGroupView::UpdateUIs();
}

// Rebuilds the whole list whatever the kind of update, which is why the first parameter has no
// name. A null party returns before anything is touched.
void UIParty::UpdatePartyUIs(UpdatePartyMessage::UpdateType, const PartyData* party) {
    if (!party) {
        return;
    }
    memberAmount = party->CountMember();
    UpdateUIs();

    SelectionManager& manager = MemberSelectionManager();
    const UISocialCharacter* selected = manager.SelectedUI();
    // The selection is kept by id, copied before the rows are cleared and refilled, since
    // positions shift. If C is selected among A, B and C and B leaves, C moves from position 2 to
    // 1 and is selected again; if C itself leaves, nothing is.
    const std::string selectedId = selected ? selected->Data().id : std::string();
    manager.DeselectSelectedUI();
    manager.Clear();

    const std::vector<SocialCharacterData> members = party->GetSortedMembers();
    MemberList().Generate(members, [&](int position, const SocialCharacterData& member, Engine::Node* entry) {
        UISocialCharacter* ui = entry ? entry->FindComponent<UISocialCharacter>() : nullptr;
        if (!ui) {
            return;
        }
        // Group and index go in before SetData, because the row's UpdateData reads both for the
        // leader and kick marks and for the shown number.
        ui->uiSocialGroup = this;
        ui->index = position;
        ui->SetData(member);
        ui->Show();
        manager.Add(ui);
        if (!selectedId.empty() && member.id == selectedId) {
            manager.Select(ui);
        }
    });
}

void UIParty::OnClickCreateParty() {
    if (currentSocialId < 1 && uiPartyCreate) {
        uiPartyCreate->Show(false, false);
    }
}

void UIParty::OnClickChangeLeader() {
    if (!OwningCharacterIsLeader()) {
        return;
    }
    const std::optional<SocialCharacterData> member = ChosenMember();
    if (!member) {
        return;
    }
    // The name goes into formatted text, and Literal keeps signs in it from being read as markup.
    const std::string name = Engine::Markup::Literal(member->characterName);
    std::string description =
        Engine::Text::Format(LanguageManager::GetText(UITextKeys::UI_PARTY_CHANGE_LEADER_DESCRIPTION), name);
    // One who is away may lead, but then nobody in the game does until they return: say so before it is done.
    const IClientOnlineCharacterHandlers* online = GameInstance::ClientOnlineCharacterHandlers.Get();
    if (online && !online->IsCharacterOnline(member->id)) {
        description += "\n\n" + Engine::Text::Format(
                                    LanguageManager::GetText(UIFormatKeys::UI_FORMAT_PARTY_LEADER_NOT_IN_GAME), name);
    }
    // The callback holds a copy of the id and nothing of the view, so the request names the member
    // the dialog asked about even if the selection has changed or the view has gone by then.
    SocialActions::Confirm(
        LanguageManager::GetText(UITextKeys::UI_PARTY_CHANGE_LEADER), description, [id = member->id] {
            if (IClientPartyHandlers* parties = PartyHandlers()) {
                parties->RequestChangePartyLeader({id}, AnswerThen(&ClientPartyActions::ResponseChangePartyLeader));
            }
        });
}

// A count of 1 is the player alone; with no party at all the group's general reason applies.
UITextKeys UIParty::NoneChosenReason() const {
    const PartyData* party = Party();
    return party && party->CountMember() <= 1 ? UITextKeys::UI_ERROR_ALONE_IN_PARTY
                                              : UISocialGroupView::NoneChosenReason();
}

void UIParty::OnClickSettingParty() {
    const PartyData* party = Party();
    if (party && OwningCharacterIsLeader() && uiPartySetting) {
        // Opens with the party's present settings, so that changing one switch sends the other as
        // it was.
        uiPartySetting->Show(party->shareExp, party->shareItem);
    }
}

void UIParty::OnClickLeaveParty() {
    SocialActions::Confirm(LanguageManager::GetText(UITextKeys::UI_PARTY_LEAVE),
                           LanguageManager::GetText(UITextKeys::UI_PARTY_LEAVE_DESCRIPTION), [] {
                               if (IClientPartyHandlers* parties = PartyHandlers()) {
                                   parties->RequestLeaveParty(AnswerThen(&ClientPartyActions::ResponseLeaveParty));
                               }
                           });
}

void UIParty::OnEnable() {
    UISocialGroupView::OnEnable();
    // Catches up on what changed while the view was disabled and not listening. UpdatePartyUIs
    // ignores the Create passed here.
    UpdatePartyUIs(UpdatePartyMessage::UpdateType::Create, Party());
    ClientPartyActions::onNotifyPartyUpdated.Add(this, &UIParty::UpdatePartyUIs);
}

void UIParty::OnDisable() {
    UISocialGroupView::OnDisable();
    UI::SetVisible(uiPartyCreate.Get(), false);
    UI::SetVisible(uiPartySetting.Get(), false);
    // Must name the same object and method as Add, or the disabled view would go on being called.
    ClientPartyActions::onNotifyPartyUpdated.Remove(this, &UIParty::UpdatePartyUIs);
}

void UIParty::OnDestroy() {
    UISocialGroupView::OnDestroy();
    toggleShareExp = nullptr;
    toggleShareItem = nullptr;
    uiPartyCreate = nullptr;
    uiPartySetting = nullptr;
}

} // namespace Fenwyr
