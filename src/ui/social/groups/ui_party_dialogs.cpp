/*
 * Sends the party requests made from small views: a new party, changed sharing, and the answer to
 * an invitation. The create and setting dialogs follow one path: Show puts the given values on the
 * switches, a click sends what the switches then hold, and a callback handed over with the request
 * closes the dialog. The invitation sends back the party and inviter ids it was given and hands
 * over a closing callback too, but declining closes it without waiting.
 */
#include "core/text/shown.hpp"
#include "engine/base/text/text.hpp"
#include "engine/render/markup.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/party_handlers.hpp"
#include "net/client/hubs/client_party_actions.hpp"
#include "net/client/response_dialogs.hpp"
#include "net/server/registries/default_server_party_handlers.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/social/groups/ui_party.hpp"

namespace Fenwyr {

namespace {

// Holds a Ref, not a plain reference, and tests it when called: the answer may come after the view
// has been destroyed.
template <typename View>
std::function<void()> HideLater(View& view) {
    return [view = Engine::Ref<View>(&view)] {
        if (view) {
            view->Hide();
        }
    };
}

IClientPartyHandlers* PartyHandlers() {
    return GameInstance::ClientPartyHandlers.Get();
}

} // namespace

void UIPartyCreate::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, toggleShareExp, toggleShareItem);
    fields.Action("OnClickCreate", this, &UIPartyCreate::OnClickCreate);
}

void UIPartyCreate::Show(bool shareExp, bool shareItem) {
    UIBase::Show();
    // Overwrites whatever the switches held when the dialog was last open.
    UI::SetOn(toggleShareExp, shareExp);
    UI::SetOn(toggleShareItem, shareItem);
}

void UIPartyCreate::OnClickCreate() {
    if (IClientPartyHandlers* parties = PartyHandlers()) {
        parties->RequestCreateParty({UI::IsOn(toggleShareExp), UI::IsOn(toggleShareItem)},
                                    AnswerThen(&ClientPartyActions::ResponseCreateParty, HideLater(*this)));
    }
}

void UIPartySetting::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, toggleShareExp, toggleShareItem);
    fields.Action("OnClickSetting", this, &UIPartySetting::OnClickSetting);
}

void UIPartySetting::Show(bool shareExp, bool shareItem) {
    UIBase::Show();
    UI::SetOn(toggleShareExp, shareExp);
    UI::SetOn(toggleShareItem, shareItem);
}

void UIPartySetting::OnClickSetting() {
    if (IClientPartyHandlers* parties = PartyHandlers()) {
        parties->RequestChangePartySetting(
            {UI::IsOn(toggleShareExp), UI::IsOn(toggleShareItem)},
            AnswerThen(&ClientPartyActions::ResponseChangePartySetting, HideLater(*this)));
    }
}

void UIPartyInvitation::Describe(Engine::Fields& fields) {
    UISelectionEntryBase::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyName, formatKeyLevel, formatKeyTimeLeft, uiTextName, uiTextLevel, uiTextTimeLeft);
    fields.Action("OnClickAccept", this, &UIPartyInvitation::OnClickAccept);
    fields.Action("OnClickDecline", this, &UIPartyInvitation::OnClickDecline);
}

void UIPartyInvitation::UpdateData() {
    UI::SetFormat(uiTextName, formatKeyName, Engine::Markup::Literal(_data.InviterName));
    UI::SetFormat(uiTextLevel, formatKeyLevel, Shown::N0(_data.InviterLevel));
}

// Uses the same constant as the server's handlers, so the two cannot drift apart when it changes.
int UIPartyInvitation::OpenMilliseconds() const {
    return DefaultServerPartyHandlers::PartyInvitationDuration;
}

void UIPartyInvitation::OnClickAccept() {
    if (IClientPartyHandlers* parties = PartyHandlers()) {
        // The entry may show another invitation by the time the answer comes; comparing PartyId
        // keeps a late answer from closing one for a different party.
        parties->RequestAcceptPartyInvitation({_data.PartyId, _data.InviterId},
                                              AnswerThen(&ClientPartyActions::ResponseAcceptPartyInvitation, this,
                                                         HideIfStillShowing(_data, &PartyInvitationData::PartyId)));
    }
}

void UIPartyInvitation::OnClickDecline() {
    if (IClientPartyHandlers* parties = PartyHandlers()) {
        parties->RequestDeclinePartyInvitation({_data.PartyId, _data.InviterId},
                                               AnswerThen(&ClientPartyActions::ResponseDeclinePartyInvitation, this,
                                                          HideIfStillShowing(_data, &PartyInvitationData::PartyId)));
    }
    // Stands outside the test, so the view closes even with no handlers. It comes after the
    // request, which still reads _data.
    Hide();
}

} // namespace Fenwyr
