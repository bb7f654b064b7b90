#pragma once

#include "core/text/language.hpp"
#include "core/text/text_keys.hpp"
#include "engine/base/objects/event.hpp"
#include "engine/replication/messaging/request.hpp"
#include "records/social/mail.hpp"
#include "ui/framework/selection/ui_selection_manager.hpp"
#include "ui/social/count_badge.hpp"

#include <optional>
#include <string>

namespace Fenwyr {

class UICharacterCurrencies;
class UICharacterItems;
class UIMailList;

/// Reads one mail, and claims what it carries or deletes it.
class UIMail final : public UIBase {
public:
    UILocaleKeySetting formatSenderName = UIFormatKeys::UI_FORMAT_MAIL_SENDER_NAME;
    UILocaleKeySetting formatTitle = UIFormatKeys::UI_FORMAT_MAIL_TITLE;
    UILocaleKeySetting formatContent = UIFormatKeys::UI_FORMAT_MAIL_CONTENT;
    UILocaleKeySetting formatGold = UIFormatKeys::UI_FORMAT_GOLD;
    UILocaleKeySetting formatCash = UIFormatKeys::UI_FORMAT_CASH;
    UILocaleKeySetting formatSentDate = UIFormatKeys::UI_FORMAT_MAIL_SENT_DATE;
    TextRef textSenderName;
    TextRef textTitle;
    TextRef textContent;
    NodeRef textGoldRoot;
    TextRef textGold;
    NodeRef textCashRoot;
    TextRef textCash;
    Engine::Ref<UICharacterCurrencies> uiCurrencies;
    Engine::Ref<UICharacterItems> uiItems;
    TextRef textSentDate;
    Engine::Ref<UIMailList> uiMailList;
    NodeList noRewardObjects;
    NodeList hasGoldObjects;
    NodeList hasCashObjects;
    NodeList readObjects;
    NodeList unreadObjects;
    NodeList claimObjects;
    NodeList unclaimObjects;
    Engine::Event<> onMailEmpty;
    Engine::Event<> onReadMail;
    Engine::Event<> onClaimMailItems;
    Engine::Event<> onDeleteMail;
    LanguageTextSetting noSelectedMailSender{"N/A"};
    LanguageTextSetting noSelectedMailTitle{"NO SELECTED MAIL"};
    LanguageTextSetting noSelectedMailContent{"Please select a mail to read"};
    NodeRef waitUI;

    /// Lists the actions `OnClickClaimItems`, `OnClickDelete` and `ReadMail`.
    void Describe(Engine::Fields& fields) override;

    const std::string& MailId() const { return _mailId; }
    /// Reads that mail; during another request, once that one has been answered.
    void SetMailId(std::string mailId);
    /// The mail shown, if any.
    const std::optional<Fenwyr::Mail>& Mail() const { return _mail; }
    bool IsBusy() const { return _busy; }

    void ReadMail();
    /// Both act on the mail shown.
    void OnClickClaimItems();
    void OnClickDelete();

    void UpdateData(const Fenwyr::Mail* mail);

protected:
    void OnDestroy() override;
    /// Writes the letter in view anew, in the new language.
    void OnLanguageChanged() override;

private:
    void SetBusy(bool busy);
    /// Ends the wait for a claim or a delete of that mail; false when it failed, which the error dialog has told.
    bool EndRequestFor(const std::string& actedOn, AckResponseCode code, UITextKeys message);
    /// After a claim or a delete of that mail: reads the mail chosen meanwhile, if another was, or else closes once the
    /// request is done.
    void AfterAnswerFor(const std::string& actedOn, bool isDone);

    std::string _mailId;
    std::optional<Fenwyr::Mail> _mail;
    bool _busy = false;
};

/// One row of the mailbox.
class UIMailListEntry final : public UISelectionEntry<MailListEntry> {
public:
    UILocaleKeySetting formatSenderName = UIFormatKeys::UI_FORMAT_MAIL_SENDER_NAME;
    UILocaleKeySetting formatTitle = UIFormatKeys::UI_FORMAT_MAIL_TITLE;
    UILocaleKeySetting formatSentDate = UIFormatKeys::UI_FORMAT_MAIL_SENT_DATE;
    TextRef textSenderName;
    TextRef textTitle;
    TextRef textSentDate;
    NodeList readObjects;
    NodeList unreadObjects;

    void Describe(Engine::Fields& fields) override;

private:
    void UpdateData() override;
};

using UIMailListSelectionManager = UISelectionManager<MailListEntry, UIMailListEntry>;

/// The mailbox, with claim-all and delete-all.
class UIMailList : public UIBase {
public:
    NodeRef listEmptyObject;
    Engine::Ref<UIMail> uiDialog;
    Engine::Ref<UIMailListEntry> uiPrefab;
    NodeRef uiContainer;
    Engine::Event<> onRefresh;
    Engine::Event<> onClaimAllMailsItems;
    Engine::Event<> onDeleteAllMails;
    bool onlyNewMails = false;

    /// Lists the actions `Refresh`, `OnClickClaimAll` and `OnClickDeleteAll`.
    void Describe(Engine::Fields& fields) override;

    UIList& CacheList() const;
    UIMailListSelectionManager& CacheSelectionManager() const;
    bool IsBusy() const { return _busy; }

    /// Asks for the list, and refreshes the unread badges.
    void Refresh();
    void OnClickClaimAll();
    void OnClickDeleteAll();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    virtual void OnDialogHide();
    virtual void OnSelect(UIMailListEntry& ui);
    virtual void OnDeselect(UIMailListEntry& ui);
    virtual void MailListCallback(const ResponseContext& context, AckResponseCode code,
                                  const struct ResponseMailListMessage& response);
    virtual void ClaimAllCallback(const ResponseContext& context, AckResponseCode code,
                                  const struct ResponseClaimAllMailsItemsMessage& response);
    virtual void DeleteAllCallback(const ResponseContext& context, AckResponseCode code,
                                   const struct ResponseDeleteAllMailsMessage& response);

private:
    void AfterBulkAction();

    bool _busy = false;
};

/// The badge of unread mail.
class UIMailNotification final : public UINotificationBadge {
public:
    void Refresh() override;
};

/// The form that sends a mail with gold.
class UISendMail final : public UIBase {
public:
    InputFieldRef inputReceiverName;
    InputFieldRef inputTitle;
    InputFieldRef inputContent;
    InputFieldRef inputGold;

    /// Lists the action `OnClickSend`.
    void Describe(Engine::Fields& fields) override;

    std::string ReceiverName() const;
    std::string Title() const;
    std::string Content() const;
    /// 0 when the field is missing or holds no whole number.
    int Gold() const;
    bool IsBusy() const { return _busy; }

    /// Does nothing while an earlier mail is on its way.
    void OnClickSend();

protected:
    void OnEnable() override;

private:
    void SetInteractable(bool isInteractable) const;

    bool _busy = false;
};

} // namespace Fenwyr
