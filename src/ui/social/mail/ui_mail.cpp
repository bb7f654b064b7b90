/*
 * Runs the mailbox: the list of mails, the dialog that reads one, the window that writes one and
 * the unread badge. Selecting a row gives its id to the dialog, which asks for the whole mail;
 * claim and delete then act on the mail last read and refresh the list. The dialog, the bulk
 * actions and the writing window each keep a _busy flag, so that a second click does not send a
 * second request while one is out. Answers may come after a window is gone, so the callbacks
 * written out here hold a Ref and test it.
 */
#include "ui/social/mail/ui_mail.hpp"

#include "core/generic_utils.hpp"
#include "core/text/language_manager.hpp"
#include "core/text/shown.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/text/text.hpp"
#include "engine/render/markup.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "game/front/global_dialogs.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/mail_handlers.hpp"
#include "net/client/hubs/client_mail_actions.hpp"
#include "net/client/response_dialogs.hpp"
#include "ui/character/panel/ui_character_currencies.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/items/lists/ui_character_items.hpp"
#include "ui/social/count_badge.hpp"

#include <chrono>

namespace Fenwyr {

namespace {

IClientMailHandlers* MailHandlers() {
    return GameInstance::ClientMailHandlers.Get();
}

void ShowSuccess(UITextKeys message) {
    if (IGlobalDialogs* dialogs = IGlobalDialogs::Instance.Get()) {
        dialogs->ShowMessageDialog(
            {LanguageManager::GetText(UITextKeys::UI_LABEL_SUCCESS), LanguageManager::GetText(message)});
    }
}

/// How long ago a mail was sent, such as "3 days ago".
std::string SentAgo(std::int64_t sentTimestamp) {
    // Both numbers are Unix seconds: a mail stamped 1000000 and seen at 1000600 gives a span of
    // 600 seconds, ten minutes.
    return GenericUtils::GetPrettyDate(std::chrono::seconds(Engine::Clock::UnixSeconds() - sentTimestamp));
}

/// What a player wrote, or the unknown title when it is blank.
std::string WrittenOrUnknown(const std::string& text) {
    return Engine::Markup::Literal(
        Engine::Text::IsBlank(text) ? LanguageManager::GetText(UITextKeys::UI_UNKNOW_GAME_DATA_TITLE) : text);
}

} // namespace

// Reading one mail

void UIMail::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, formatSenderName, formatTitle, formatContent, formatGold, formatCash, formatSentDate,
                  textSenderName, textTitle, textContent, textGoldRoot, textGold, textCashRoot, textCash, uiCurrencies,
                  uiItems, textSentDate, uiMailList, noRewardObjects, hasGoldObjects, hasCashObjects, readObjects,
                  unreadObjects, claimObjects, unclaimObjects, onMailEmpty, onReadMail, onClaimMailItems, onDeleteMail,
                  noSelectedMailSender, noSelectedMailTitle, noSelectedMailContent, waitUI);
    fields.Action("ReadMail", this, &UIMail::ReadMail);
    fields.Action("OnClickClaimItems", this, &UIMail::OnClickClaimItems);
    fields.Action("OnClickDelete", this, &UIMail::OnClickDelete);
}

// The flag and the waiting sign change together here, so that they cannot disagree. The flag is
// what holds back a second read, claim or delete while one is out.
void UIMail::SetBusy(bool busy) {
    _busy = busy;
    UI::SetActive(waitUI, busy);
}

// The id is stored even while a request is out and ReadMail returns at once. The callbacks compare
// it with the id they acted on and read the new mail then, so a quick second choice is not lost.
void UIMail::SetMailId(std::string mailId) {
    _mailId = std::move(mailId);
    ReadMail();
}

void UIMail::ReadMail() {
    IClientMailHandlers* handlers = MailHandlers();
    if (_busy || !handlers) {
        return;
    }
    SetBusy(true);
    // A copy, because SetMailId may change _mailId before the answer comes.
    const std::string askedId = _mailId;
    handlers->RequestReadMail(
        {askedId}, [self = Engine::Ref<UIMail>(this), askedId](const ResponseContext& context, AckResponseCode code,
                                                               const ResponseReadMailMessage& response) {
            ClientMailActions::ResponseReadMail(context, code, response);
            if (!self) {
                return;
            }
            // Must come before the ReadMail below, which returns at once while busy.
            self->SetBusy(false);
            if (!ShowUnhandledResponseMessageDialog(code, response.message)) {
                // Kept as well as shown: claim and delete take their id from _mail, and a language
                // change redraws from it.
                self->_mail = response.mail;
                self->UpdateData(&*self->_mail);
                self->onReadMail.Raise();
            }
            // Another mail was chosen while this one was on its way: show that one, so that claim
            // and delete act on the mail in view.
            if (self->_mailId != askedId) {
                self->ReadMail();
            }
        });
}

void UIMail::OnClickClaimItems() {
    IClientMailHandlers* handlers = MailHandlers();
    if (_busy || !handlers || !_mail) {
        return;
    }
    SetBusy(true);
    handlers->RequestClaimMailItems({_mail->Id}, [self = Engine::Ref<UIMail>(this),
                                                  id = _mail->Id](const ResponseContext& context, AckResponseCode code,
                                                                  const ResponseClaimMailItemsMessage& response) {
        ClientMailActions::ResponseClaimMailItems(context, code, response);
        // On failure EndRequestFor has already shown the error and read any newly chosen mail, so
        // nothing is left to do.
        if (!self || !self->EndRequestFor(id, code, response.message)) {
            return;
        }
        ShowSuccess(UITextKeys::UI_MAIL_CLAIMED);
        // The loaded mail is marked as claimed here, so the view changes without another read from
        // the server.
        if (self->_mail && self->_mail->Id == id) {
            self->_mail->IsClaim = true;
            self->UpdateData(&*self->_mail);
        }
        if (self->uiMailList) {
            self->uiMailList->Refresh();
        }
        self->onClaimMailItems.Raise();
        self->AfterAnswerFor(id, true);
    });
}

void UIMail::OnClickDelete() {
    IClientMailHandlers* handlers = MailHandlers();
    if (_busy || !handlers || !_mail) {
        return;
    }
    SetBusy(true);
    handlers->RequestDeleteMail({_mail->Id}, [self = Engine::Ref<UIMail>(this),
                                              id = _mail->Id](const ResponseContext& context, AckResponseCode code,
                                                              const ResponseDeleteMailMessage& response) {
        ClientMailActions::ResponseDeleteMail(context, code, response);
        if (!self || !self->EndRequestFor(id, code, response.message)) {
            return;
        }
        ShowSuccess(UITextKeys::UI_MAIL_DELETED);
        self->AfterAnswerFor(id, true);
        if (self->uiMailList) {
            self->uiMailList->Refresh();
        }
        self->onDeleteMail.Raise();
    });
    // Closes at once, without waiting for the answer. An error still appears in a dialog of its
    // own, and a mail chosen meanwhile is picked up by AfterAnswerFor.
    Hide();
}

// The shared end of claim and delete. Busy is lifted first, since AfterAnswerFor may start a read
// that a set flag would refuse. False tells the caller to stop.
bool UIMail::EndRequestFor(const std::string& actedOn, AckResponseCode code, UITextKeys message) {
    SetBusy(false);
    if (ShowUnhandledResponseMessageDialog(code, message)) {
        AfterAnswerFor(actedOn, false);
        return false;
    }
    return true;
}

// Suppose mail A is being claimed when the player picks B: _mailId is B and the answer is for A,
// so B is read and the window is not hidden. With A still chosen, success hides the window and
// failure leaves it as it is.
void UIMail::AfterAnswerFor(const std::string& actedOn, bool isDone) {
    // A mail chosen while the request was out could not be read then; it is read now, so that it is the one shown.
    if (_mailId != actedOn) {
        ReadMail();
    } else if (isDone) {
        Hide();
    }
}

// Draws a mail, or the state without one when the pointer is null. Arguments are evaluated before
// SetFormatIf runs, so each read of the mail sits behind hasMail.
void UIMail::UpdateData(const Fenwyr::Mail* mail) {
    const bool hasMail = mail != nullptr;
    UI::SetFormatIf(hasMail, textSenderName, formatSenderName,
                    hasMail ? Engine::Markup::Literal(mail->SenderName) : noSelectedMailSender.Text());
    UI::SetFormatIf(hasMail, textTitle, formatTitle,
                    hasMail ? Engine::Markup::Literal(mail->Title) : noSelectedMailTitle.Text());
    UI::SetFormatIf(hasMail, textContent, formatContent,
                    hasMail ? Engine::Markup::Literal(mail->Content) : noSelectedMailContent.Text());

    // 0 covers both no mail and a mail without gold or cash, so one test hides the amount in
    // either case.
    const int gold = hasMail ? mail->Gold : 0;
    const int cash = hasMail ? mail->Cash : 0;
    UI::SetActive(textGoldRoot, gold != 0);
    UI::SetFormatIf(gold != 0, textGold, formatGold, Shown::N0(gold));
    UI::SetActive(textCashRoot, cash != 0);
    UI::SetFormatIf(cash != 0, textCash, formatCash, Shown::N0(cash));

    IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    if (uiCurrencies) {
        if (hasMail && !mail->Currencies.empty()) {
            uiCurrencies->SetNotForOwningCharacter(true);
            uiCurrencies->UpdateData(player, std::span<const CharacterCurrency>(mail->Currencies));
            uiCurrencies->Show();
        } else {
            uiCurrencies->Hide();
        }
    }
    if (uiItems) {
        if (hasMail && !mail->Items.empty()) {
            uiItems->UpdateData(player, std::span<const CharacterItem>(mail->Items));
            uiItems->Show();
        } else {
            uiItems->Hide();
        }
    }
    UI::SetFormatIf(hasMail, textSentDate, formatSentDate, hasMail ? SentAgo(mail->SentTimestamp) : "");

    // Rewards split three ways. Without any, noRewardObjects is shown and both claim groups are
    // off; with some, IsClaim decides between claimObjects, already taken, and unclaimObjects,
    // still to be taken.
    const bool hasRewards = hasMail && mail->HaveItemsToClaim();
    UI::SetActive(noRewardObjects, !hasRewards);
    UI::SetActive(hasGoldObjects, gold != 0);
    UI::SetActive(hasCashObjects, cash != 0);
    UI::SetActive(readObjects, hasMail && mail->IsRead);
    UI::SetActive(unreadObjects, !hasMail || !mail->IsRead);
    UI::SetActive(claimObjects, hasRewards && mail->IsClaim);
    UI::SetActive(unclaimObjects, hasRewards && !mail->IsClaim);
    // Raised for a null mail and also for one whose id is blank.
    if (!hasMail || Engine::Text::IsBlank(mail->Id)) {
        onMailEmpty.Raise();
    }
    UI::SetActive(waitUI, _busy);
}

// The labels are built from translated formats, so they are built again from the stored mail; no
// request is needed.
void UIMail::OnLanguageChanged() {
    if (_mail) {
        UpdateData(&*_mail);
    }
}

void UIMail::OnDestroy() {
    onMailEmpty.Clear();
    onReadMail.Clear();
    onClaimMailItems.Clear();
    onDeleteMail.Clear();
    uiMailList = nullptr;
}

// One row

void UIMailListEntry::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, formatSenderName, formatTitle, formatSentDate, textSenderName, textTitle, textSentDate,
                  readObjects, unreadObjects);
}

void UIMailListEntry::UpdateData() {
    UI::SetFormat(textSenderName, formatSenderName, WrittenOrUnknown(Data().SenderName));
    UI::SetFormat(textTitle, formatTitle, WrittenOrUnknown(Data().Title));
    UI::SetFormat(textSentDate, formatSentDate, SentAgo(Data().SentTimestamp));
    UI::Switch(Data().IsRead, readObjects, unreadObjects);
}

// The mailbox

void UIMailList::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, listEmptyObject, uiDialog, uiPrefab, uiContainer, onRefresh, onClaimAllMailsItems,
                  onDeleteAllMails, onlyNewMails);
    fields.Action("Refresh", this, &UIMailList::Refresh);
    fields.Action("OnClickClaimAll", this, &UIMailList::OnClickClaimAll);
    fields.Action("OnClickDeleteAll", this, &UIMailList::OnClickDeleteAll);
}

UIList& UIMailList::CacheList() const {
    return UIList::Of(*this, uiPrefab, uiContainer);
}

UIMailListSelectionManager& UIMailList::CacheSelectionManager() const {
    UIMailListSelectionManager& manager = UIMailListSelectionManager::Of(*this);
    manager.selectionMode = UISelectionMode::Toggle;
    return manager;
}

void UIMailList::Refresh() {
    if (IClientMailHandlers* handlers = MailHandlers()) {
        handlers->RequestMailList(
            {onlyNewMails}, AnswerToView(this, &UIMailList::MailListCallback, &ClientMailActions::ResponseMailList));
    }
    // The badges get their count by a request of their own, so a change to the mailbox has to
    // reach them separately. This runs without mail handlers too, and each badge then shows 0.
    for (UIMailNotification* notification : Engine::Scenes::FindAll<UIMailNotification>()) {
        notification->Refresh();
    }
}

void UIMailList::MailListCallback(const ResponseContext& context, AckResponseCode code,
                                  const ResponseMailListMessage& response) {
    ClientMailActions::ResponseMailList(context, code, response);
    UIMailListSelectionManager& manager = CacheSelectionManager();
    const UIMailListEntry* selected = manager.SelectedUI();
    // Copied as a string before the rows are rebuilt, since the selected row may then show another
    // mail. Empty means that nothing was selected.
    const std::string selectedId = selected ? selected->Data().Id : std::string();
    manager.DeselectSelectedUI();
    manager.Clear();
    UI::SetActive(listEmptyObject, true);
    if (code == AckResponseCode::Timeout || code == AckResponseCode::Unimplemented ||
        code == AckResponseCode::Exception) {
        ShowUnhandledResponseMessageDialog(code, UITextKeys::NONE);
        return;
    }
    UIMailListEntry* reselected = nullptr;
    CacheList().GenerateViews<UIMailListEntry>(response.mails,
                                               [&](int, const MailListEntry& entry, UIMailListEntry& ui) {
                                                   ui.SetData(entry);
                                                   manager.Add(&ui);
                                                   if (!selectedId.empty() && entry.Id == selectedId) {
                                                       reselected = &ui;
                                                   }
                                               });
    // Selecting runs OnSelect, which opens the dialog on the mail again. With m2 selected before
    // and m1, m2 and m3 in the answer, the row of m2 is taken; if m2 was deleted, reselected stays
    // null and nothing opens.
    if (reselected && !reselected->IsSelected()) {
        manager.Select(reselected);
    }
    UI::SetActive(listEmptyObject, response.mails.empty());
    onRefresh.Raise();
}

void UIMailList::OnSelect(UIMailListEntry& ui) {
    if (uiDialog) {
        // The dialog needs this list to refresh it after a claim or a delete.
        uiDialog->uiMailList = this;
        uiDialog->SetMailId(ui.Data().Id);
        uiDialog->Show();
    }
    // The row turns to read at once instead of waiting for the next list. The change is made in a
    // copy and given back through SetData, so that the row can redraw.
    MailListEntry read = ui.Data();
    read.IsRead = true;
    ui.SetData(std::move(read));
}

void UIMailList::OnDeselect(UIMailListEntry&) {
    if (!uiDialog) {
        return;
    }
    // Hide raises onHide, and OnDialogHide would ask for another deselection inside this one, so
    // the listener is off for the call and back on after it.
    uiDialog->onHide.Remove(this, &UIMailList::OnDialogHide);
    uiDialog->Hide();
    uiDialog->onHide.Add(this, &UIMailList::OnDialogHide);
}

void UIMailList::OnDialogHide() {
    CacheSelectionManager().DeselectSelectedUI();
}

void UIMailList::OnClickClaimAll() {
    IClientMailHandlers* handlers = MailHandlers();
    if (_busy || !handlers) {
        return;
    }
    // One flag serves both claim all and delete all, so neither starts while the other is out.
    // AfterBulkAction lifts it, as do enabling and disabling the list.
    _busy = true;
    handlers->RequestClaimAllMailsItems(
        AnswerToView(this, &UIMailList::ClaimAllCallback, &ClientMailActions::ResponseClaimAllMailsItems));
}

void UIMailList::OnClickDeleteAll() {
    IClientMailHandlers* handlers = MailHandlers();
    if (_busy || !handlers) {
        return;
    }
    _busy = true;
    handlers->RequestDeleteAllMails(
        AnswerToView(this, &UIMailList::DeleteAllCallback, &ClientMailActions::ResponseDeleteAllMails));
}

void UIMailList::ClaimAllCallback(const ResponseContext& context, AckResponseCode code,
                                  const ResponseClaimAllMailsItemsMessage& response) {
    ClientMailActions::ResponseClaimAllMailsItems(context, code, response);
    AfterBulkAction();
    onClaimAllMailsItems.Raise();
}

void UIMailList::DeleteAllCallback(const ResponseContext& context, AckResponseCode code,
                                   const ResponseDeleteAllMailsMessage& response) {
    ClientMailActions::ResponseDeleteAllMails(context, code, response);
    AfterBulkAction();
    onDeleteAllMails.Raise();
}

// Runs whatever code the answer had, so a failed request frees the buttons as well. The selection
// is dropped before Refresh, so MailListCallback finds none to restore and does not open a mail
// that may be gone.
void UIMailList::AfterBulkAction() {
    _busy = false;
    UIMailListSelectionManager& manager = CacheSelectionManager();
    manager.DeselectSelectedUI();
    manager.Clear();
    Refresh();
}

void UIMailList::OnEnable() {
    // A bulk request whose answer never reached the closed list must not leave the buttons
    // blocked.
    _busy = false;
    UIMailListSelectionManager& manager = CacheSelectionManager();
    manager.eventOnSelect.Add(this, &UIMailList::OnSelect);
    manager.eventOnDeselect.Add(this, &UIMailList::OnDeselect);
    if (uiDialog) {
        uiDialog->onHide.Add(this, &UIMailList::OnDialogHide);
    }
    Refresh();
}

void UIMailList::OnDisable() {
    _busy = false;
    if (uiDialog) {
        uiDialog->onHide.Remove(this, &UIMailList::OnDialogHide);
    }
    CacheSelectionManager().DeselectSelectedUI();
}

void UIMailList::OnDestroy() {
    onRefresh.Clear();
    onClaimAllMailsItems.Clear();
    onDeleteAllMails.Clear();
}

// The unread badge

void UIMailNotification::Refresh() {
    if (IClientMailHandlers* handlers = MailHandlers()) {
        handlers->RequestMailNotification(ShowCountAfter(&ClientMailActions::ResponseMailNotification));
    } else {
        // No answer will come without handlers, so an old count is cleared here.
        SetNotificationCount(0);
    }
}

// Writing a mail

void UISendMail::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, inputReceiverName, inputTitle, inputContent, inputGold);
    fields.Action("OnClickSend", this, &UISendMail::OnClickSend);
}

std::string UISendMail::ReceiverName() const {
    return UI::TextOf(inputReceiverName);
}

std::string UISendMail::Title() const {
    return UI::TextOf(inputTitle);
}

std::string UISendMail::Content() const {
    return UI::TextOf(inputContent);
}

int UISendMail::Gold() const {
    // Text that yields no whole number counts as 0: 25 sends 25, while a blank field sends no
    // gold.
    return UI::WholeNumberIn(inputGold.Get()).value_or(0);
}

void UISendMail::OnEnable() {
    UI::SetInput(inputReceiverName, "");
    UI::SetInput(inputTitle, "");
    UI::SetInput(inputContent, "");
    if (inputGold) {
        inputGold->SetContentType(Engine::InputContentType::IntegerNumber);
    }
    UI::SetInput(inputGold, "0");
}

void UISendMail::SetInteractable(bool isInteractable) const {
    for (InputFieldWrapper* field : {inputReceiverName.Get(), inputTitle.Get(), inputContent.Get(), inputGold.Get()}) {
        UI::SetInteractable(field, isInteractable);
    }
}

void UISendMail::OnClickSend() {
    IClientMailHandlers* handlers = MailHandlers();
    // A second click must not send the gold twice.
    if (_busy || !handlers) {
        return;
    }
    _busy = true;
    SetInteractable(false);
    handlers->RequestSendMail({ReceiverName(), Title(), Content(), Gold()},
                              [self = Engine::Ref<UISendMail>(this)](const ResponseContext& context,
                                                                     AckResponseCode code,
                                                                     const ResponseSendMailMessage& response) {
                                  ClientMailActions::ResponseSendMail(context, code, response);
                                  if (!self) {
                                      return;
                                  }
                                  // Lifted before the answer is judged, so after a failure the
                                  // player can correct the text, which is still there, and send
                                  // again. After success the window hides, and OnEnable clears the
                                  // fields at the next opening.
                                  self->_busy = false;
                                  self->SetInteractable(true);
                                  if (ShowUnhandledResponseMessageDialog(code, response.message)) {
                                      return;
                                  }
                                  ShowSuccess(UITextKeys::UI_MAIL_SENT);
                                  self->Hide();
                              });
}

} // namespace Fenwyr
