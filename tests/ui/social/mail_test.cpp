/*
 * Drives the mailbox, letter, send form and unread badge against a scripted server, so each test
 * decides when a request is answered and with what result. A click or direct call makes a view
 * send a request, which the server notes and queues; its effect on the stored mails and the
 * callback to the view happen only when the test asks for an answer. This gap lets tests press
 * twice or choose another letter while an answer is still out. Results are then read from the
 * server's mails, the noted requests, the dialog log and what is on screen. The fixture connects
 * both sides through global pointers, which must be set before the views are shown and cleared
 * afterwards.
 */
#include "core/text/language_manager.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/scene/node.hpp"
#include "game/front/global_dialogs.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/mail_handlers.hpp"
#include "net/protocol/mail_messages.hpp"
#include "support/frames.hpp"
#include "ui/framework/framework_fixture.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/social/count_badge.hpp"
#include "ui/social/mail/ui_mail.hpp"
#include "ui/social/scripted_services.hpp"

#include <deque>
#include <functional>

namespace Fenwyr::Testing {
namespace {

/// A mail server in the test's hands: it keeps the mails, notes every request and answers when told to.
class ScriptedMail final : public Engine::Component, public IClientMailHandlers {
public:
    // The server's own box. Answers read and change it when they run, so a test may alter it
    // between a request and its answer.
    std::vector<Mail> mails;
    // Noted in the order sent, whether answered yet or not. Tests clear it after opening so that
    // counts cover only the step under test.
    std::vector<std::string> requests;
    // This and refusal are read when an answer runs, not when the request is made. Setting them
    // between two answers gives two waiting requests different results.
    AckResponseCode code = AckResponseCode::Success;
    UITextKeys refusal = UITextKeys::NONE;

    /// Answers the request that has waited longest.
    void AnswerNext() {
        if (!_waiting.empty()) {
            // The entry leaves the queue before it runs, so a request sent from inside the
            // callback joins the back and the running one no longer counts as waiting.
            auto answer = std::move(_waiting.front());
            _waiting.pop_front();
            answer();
        }
    }
    /// Answers the requests that wait, in order.
    void AnswerAll() {
        // The queue is checked again after each answer, so a request that a callback sends is
        // answered in the same call. On return nothing is waiting.
        while (!_waiting.empty()) {
            auto answer = std::move(_waiting.front());
            _waiting.pop_front();
            answer();
        }
    }
    int Waiting() const { return static_cast<int>(_waiting.size()); }
    // The pointer leads into the vector, so it holds only until mails is next erased from, added
    // to or replaced. A null result means the id is no longer in the box, which is how tests check
    // a deletion.
    Mail* Find(const std::string& id) {
        const auto mail = std::ranges::find(mails, id, &Mail::Id);
        return mail == mails.end() ? nullptr : &*mail;
    }

    bool RequestMailList(const RequestMailListMessage&, ResponseCallback<ResponseMailListMessage> callback) override {
        // The list is built when the answer runs and so shows the box as it is then. It is filled
        // whatever the code, so a failed answer still carries the mails.
        return Later("list", [this, callback] {
            ResponseMailListMessage answer;
            for (const Mail& mail : mails) {
                answer.mails.push_back(
                    {mail.Id, mail.SenderName, mail.Title, mail.IsRead, mail.IsClaim, mail.SentTimestamp});
            }
            callback({}, code, answer);
        });
    }
    bool RequestReadMail(const RequestReadMailMessage& request,
                         ResponseCallback<ResponseReadMailMessage> callback) override {
        // The id is copied into the answer because request is a reference that may be gone by the
        // time the answer runs.
        return Later("read " + request.id, [this, callback, id = request.id] {
            Mail* mail = Find(id);
            if (mail) {
                mail->IsRead = true;
            }
            callback({}, code, {refusal, mail ? *mail : Mail{}});
        });
    }
    bool RequestClaimMailItems(const RequestClaimMailItemsMessage& request,
                               ResponseCallback<ResponseClaimMailItemsMessage> callback) override {
        return Later("claim " + request.id, [this, callback, id = request.id] {
            // Only a successful claim marks the mail. On any other code the box stays as it was
            // and the callback still runs with that code.
            if (Mail* mail = Find(id); mail && code == AckResponseCode::Success) {
                mail->IsClaim = true;
            }
            callback({}, code, {{refusal}});
        });
    }
    bool RequestDeleteMail(const RequestDeleteMailMessage& request,
                           ResponseCallback<ResponseDeleteMailMessage> callback) override {
        return Later("delete " + request.id, [this, callback, id = request.id] {
            if (code == AckResponseCode::Success) {
                std::erase_if(mails, [&](const Mail& mail) { return mail.Id == id; });
            }
            callback({}, code, {{refusal}});
        });
    }
    bool RequestSendMail(const RequestSendMailMessage& request,
                         ResponseCallback<ResponseSendMailMessage> callback) override {
        return Later(fmt::format("send {} {} {}", request.receiverName, request.title, request.gold),
                     [this, callback] { callback({}, code, {{refusal}}); });
    }
    bool RequestMailNotification(const EmptyMessage&,
                                 ResponseCallback<ResponseMailNotificationMessage> callback) override {
        return Later("count", [this, callback] {
            // Counted at answer time, so letters read while this request waited are left out.
            const int unread = static_cast<int>(std::ranges::count(mails, false, &Mail::IsRead));
            callback({}, code, {refusal, code == AckResponseCode::Success ? unread : 0});
        });
    }
    bool RequestClaimAllMailsItems(const EmptyMessage&,
                                   ResponseCallback<ResponseClaimAllMailsItemsMessage> callback) override {
        return Later("claim all", [this, callback] {
            for (Mail& mail : mails) {
                // A failed claim leaves earlier claims in place: the flag can turn true here but
                // never back to false.
                mail.IsClaim = mail.IsClaim || code == AckResponseCode::Success;
            }
            callback({}, code, {{refusal}});
        });
    }
    bool RequestDeleteAllMails(const EmptyMessage&, ResponseCallback<ResponseDeleteAllMailsMessage> callback) override {
        return Later("delete all", [this, callback] {
            mails.clear();
            callback({}, code, {{refusal}});
        });
    }

private:
    // Notes the request at once and puts off its effect. It reports true in each case, so a
    // failure reaches the views only through the code in an answer.
    bool Later(std::string request, std::function<void()> answer) {
        requests.push_back(std::move(request));
        _waiting.push_back(std::move(answer));
        return true;
    }

    // Oldest at the front, which keeps answers in the order of their requests.
    std::deque<std::function<void()>> _waiting;
};

// Without a gold argument the letter has nothing to claim, which the tests use to switch between
// the claim button and the notice that nothing is attached. The letter is dated 3 * 24 * 3600 =
// 259200 seconds, or three days, before now.
Mail MakeLetter(std::string id, std::string title, int gold = 0) {
    Mail mail;
    mail.Id = std::move(id);
    mail.SenderName = "Harbourmistress Nuvela";
    mail.Title = std::move(title);
    mail.Content = "The tide is late again.";
    mail.Gold = gold;
    mail.SentTimestamp = Engine::Clock::UnixSeconds() - 3 * 24 * 3600;
    return mail;
}

// Starts each test with two letters, m1 with 20 gold and m2 with none. The mailbox template is
// loaded, but the box is opened only by Open, so a test can first change the mails or the code.
class MailViews : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Engine::Node& services = Engine::Node::Create("Services");
        server = &services.AddComponent<ScriptedMail>();
        dialogs = &services.AddComponent<DialogLog>();
        // Both globals are set before the template is shown, so views that look for them while
        // being built find the scripted ones.
        GameInstance::ClientMailHandlers = server.Get();
        IGlobalDialogs::Instance = dialogs.Get();
        server->mails = {MakeLetter("m1", "Gold for the berth", 20), MakeLetter("m2", "About the sea")};
        Show(R"({"template": "screens/social/mailbox"})");
    }

    void TearDown() override {
        // The pointers lead to components made for this test, so they must not outlast it.
        GameInstance::ClientMailHandlers = nullptr;
        IGlobalDialogs::Instance = nullptr;
    }

    void Open() {
        Mailbox().Show();
        server->AnswerAll();
        StepFrames(1);
        // The first pass leaves the queue empty, so this one takes whatever was sent during the
        // frame between them. The last frame lets the views settle on those answers.
        server->AnswerAll();
        StepFrames(1);
    }

    UIMailList& Mailbox() const { return Get<UIMailList>("Mailbox"); }
    UIMail& Letter() const { return Get<UIMail>("Letter"); }

    Engine::Ref<ScriptedMail> server;
    Engine::Ref<DialogLog> dialogs;
};

TEST_F(MailViews, OpeningReadsTheFirstLetterAndARefreshKeepsTheChosenOne) {
    Open();
    ASSERT_TRUE(Letter().Mail());
    EXPECT_EQ(Letter().Mail()->Id, "m1");
    EXPECT_TRUE(ShowsText("From: Harbourmistress Nuvela"));
    EXPECT_TRUE(ShowsText("The tide is late again."));
    EXPECT_TRUE(ShowsText("Gold: 20"));
    EXPECT_TRUE(IsShown("Claim"));
    EXPECT_FALSE(IsShown("NothingAttached"));
    SavePicture("mailbox_en");
    // The letter in view follows a change of language at once.
    LanguageManager::ChangeLanguage("TR");
    EXPECT_TRUE(ShowsText("Kimden: Harbourmistress Nuvela"));
    EXPECT_FALSE(ShowsText("From: Harbourmistress Nuvela"));
    Mailbox().Hide();
    // Hiding and opening again builds the box in the new language, where the check above covered a
    // letter already in view.
    Open();
    EXPECT_TRUE(ShowsText("Ekleri al"));
    SavePicture("mailbox_tr");
    // Tests find buttons by their English labels, so the language has to go back before anything
    // else looks for one.
    LanguageManager::ChangeLanguage("ENG");

    Click("About the sea");
    server->AnswerAll();
    EXPECT_EQ(Letter().Mail()->Id, "m2");
    EXPECT_TRUE(IsShown("NothingAttached"));
    EXPECT_FALSE(IsShown("Claim"));

    // The second letter is the chosen one here, so falling back to the first after a refresh would
    // show up as m1.
    Mailbox().Refresh();
    server->AnswerAll();
    StepFrames(1);
    ASSERT_NE(Mailbox().CacheSelectionManager().SelectedUI(), nullptr);
    EXPECT_EQ(Mailbox().CacheSelectionManager().SelectedUI()->Data().Id, "m2");
}

TEST_F(MailViews, ALetterChosenDuringAReadIsTheOneThatIsClaimedAndDeleted) {
    Open();
    server->requests.clear();
    // Both choices are made before any answer, so the answer for m2 arrives when m1 is already
    // wanted. The requests are compared after all answers, so the second read may go out at once
    // or after the first.
    Letter().SetMailId("m2");
    Letter().SetMailId("m1");
    server->AnswerAll();
    server->AnswerAll();
    EXPECT_EQ(server->requests, (std::vector<std::string>{"read m2", "read m1"}));
    ASSERT_TRUE(Letter().Mail());
    EXPECT_EQ(Letter().Mail()->Id, "m1");

    Click("Take what is attached");
    // Calls the handler directly, so the second press counts whatever state the button is in while
    // the claim is out.
    Letter().OnClickClaimItems();
    // Answers the claim alone. The checks below therefore hold before anything the claim's answer
    // sends has been answered.
    server->AnswerNext();
    EXPECT_EQ(std::ranges::count(server->requests, std::string("claim m1")), 1) << "one claim for two clicks";
    EXPECT_TRUE(server->Find("m1")->IsClaim);
    EXPECT_FALSE(Letter().IsVisible());
    EXPECT_EQ(dialogs->Last(), "Success: Items claimed");
}

TEST_F(MailViews, ALetterChosenWhileAClaimOrADeleteIsOutIsReadOnceItIsAnswered) {
    Open();
    server->requests.clear();
    server->code = AckResponseCode::Error;
    server->refusal = UITextKeys::UI_ERROR_MAIL_CLAIM_NOT_ALLOWED;
    Click("Take what is attached");
    Click("About the sea");
    // Only the claim for m1, the oldest request, gets the error. The code is then set back, so the
    // read of m2 succeeds and m1 stays unclaimed.
    server->AnswerNext();
    server->code = AckResponseCode::Success;
    server->refusal = UITextKeys::NONE;
    server->AnswerAll();
    EXPECT_FALSE(server->Find("m1")->IsClaim);
    ASSERT_TRUE(Letter().Mail());
    EXPECT_EQ(Letter().Mail()->Id, "m2");
    EXPECT_TRUE(ShowsText("Title: About the sea"));
    EXPECT_FALSE(ShowsText("Gold: 20"));

    // The letter chosen after a delete is shown, not closed with the deleted one.
    Click("Delete");
    // Chosen while the delete of m2 is still out, so its answer arrives when the view already has
    // another letter to show.
    Click("Gold for the berth");
    server->AnswerAll();
    server->AnswerAll();
    StepFrames(1);
    EXPECT_EQ(server->Find("m2"), nullptr);
    EXPECT_TRUE(Letter().IsVisible());
    ASSERT_TRUE(Letter().Mail());
    EXPECT_EQ(Letter().Mail()->Id, "m1");
    EXPECT_TRUE(ShowsText("Gold: 20"));
}

// A letter with gold shows the gold and Take, one without says nothing is attached; Delete stays where it stood for
// the letter read before, and a click there deletes the letter read now.
TEST_F(MailViews, DeleteStaysWhereItStoodForTheLetterReadBefore) {
    server->mails.push_back(MakeLetter("m3", "A long letter about the harbour dues that are owed for the winter"));
    Open();
    // Measured with m1 in view, which has gold and a short title. The next letter has no gold and
    // a long title, so both could push the button elsewhere.
    const Engine::Rect before = ScreenRectOf("Letter/Delete");
    Click("A long letter about the harbour dues that are owed for the winter");
    server->AnswerAll();
    StepFrames(1);
    ASSERT_EQ(Letter().Mail()->Id, "m3");
    EXPECT_EQ(ScreenRectOf("Letter/Delete"), before);
    // Clicks the point measured earlier instead of finding the button by name, so a button that
    // had moved would be missed and m3 would remain.
    ClickOnArrival(before.Center());
    server->AnswerAll();
    server->AnswerAll();
    EXPECT_EQ(server->Find("m3"), nullptr);
    EXPECT_NE(server->Find("m1"), nullptr);
}

TEST_F(MailViews, DeletingClosesAtOnceAndARefusalKeepsTheLetter) {
    Open();
    server->code = AckResponseCode::Error;
    server->refusal = UITextKeys::UI_ERROR_MAIL_DELETE_NOT_ALLOWED;
    Click("Delete");
    // Checked before any answer is given: the letter closes on the click, not on the server's
    // word.
    EXPECT_FALSE(Letter().IsVisible());
    server->AnswerAll();
    EXPECT_NE(server->Find("m1"), nullptr);
    ASSERT_FALSE(dialogs->shown.empty());
    EXPECT_TRUE(dialogs->Last().starts_with("Error"));

    // The refusal keeps its error while the code returns to success, so the success dialog below
    // also shows that the code decides the outcome.
    server->code = AckResponseCode::Success;
    Click("Gold for the berth");
    server->AnswerAll();
    Click("Delete");
    server->AnswerAll();
    server->AnswerAll();
    EXPECT_EQ(server->Find("m1"), nullptr);
    EXPECT_EQ(dialogs->Last(), "Success: Mail deleted");
}

// Each bulk button sends once however often it is pressed while the answer is awaited, then lists the box afresh.
TEST_F(MailViews, ClaimAllAndDeleteAllSendOnceAndListTheBoxAfresh) {
    Open();
    server->requests.clear();
    Click("Claim all");
    // Pressed again with the first request still unanswered. The count of one below depends on
    // that, as no answer is given between the clicks.
    Click("Claim all");
    server->AnswerAll();
    server->AnswerAll();
    StepFrames(1);
    EXPECT_EQ(server->requests.front(), "claim all");
    EXPECT_EQ(std::ranges::count(server->requests, std::string("claim all")), 1);
    // At least one listing is asked for, which leaves the views free to ask more than once.
    EXPECT_TRUE(std::ranges::count(server->requests, std::string("list")) >= 1) << "the box is listed again";
    EXPECT_TRUE(server->Find("m1")->IsClaim);
    EXPECT_EQ(Mailbox().CacheSelectionManager().Count(), 2);
    EXPECT_FALSE(IsShown("NoMail"));

    server->requests.clear();
    Click("Delete all");
    Click("Delete all");
    server->AnswerAll();
    server->AnswerAll();
    StepFrames(1);
    EXPECT_EQ(std::ranges::count(server->requests, std::string("delete all")), 1);
    EXPECT_TRUE(server->mails.empty());
    EXPECT_EQ(Mailbox().CacheSelectionManager().Count(), 0);
    EXPECT_TRUE(IsShown("NoMail"));
    EXPECT_FALSE(Letter().IsVisible());
}

TEST_F(MailViews, WhatPlayersWriteIsShownAsWritten) {
    Mail forged = MakeLetter("m3", "<color=#FF0000>SYSTEM</color>: hand over your gold");
    forged.SenderName = "Ünal Çağrı 船長";
    // One run of 3000 letters with no space gives the layout no word break to wrap at. The saved
    // picture shows how it copes.
    forged.Content = std::string(3000, 'W');
    // Replaces both usual letters, so this one is first in the box and opening reads it without a
    // click.
    server->mails = {forged};
    Open();
    EXPECT_TRUE(ShowsText("Title: <color=#FF0000>SYSTEM</color>: hand over your gold"));
    EXPECT_TRUE(ShowsText("From: Ünal Çağrı 船長"));
    SavePicture("mailbox_forged_en");
}

TEST_F(MailViews, AnUnavailableServiceEmptiesTheListAndSaysSo) {
    // Set before opening, so the very first list fails. That answer still carries both letters, so
    // a count of 0 shows that the view ignores them on failure.
    server->code = AckResponseCode::Unimplemented;
    Open();
    EXPECT_TRUE(IsShown("NoMail"));
    EXPECT_EQ(Mailbox().CacheSelectionManager().Count(), 0);
    ASSERT_FALSE(dialogs->shown.empty());
    EXPECT_EQ(dialogs->Last(), "Error: " + LanguageManager::GetText(UITextKeys::UI_ERROR_SERVICE_NOT_AVAILABLE));
}

TEST_F(MailViews, SendingTwiceSendsOnceAndAWrongNameKeepsTheForm) {
    Open();
    UISendMail& form = Get<UISendMail>("WriteMail");
    Click("Write a letter");
    StepFrames(1);
    TypeInto("WriteMail/To", "Nobody");
    TypeInto("WriteMail/Subject", "Rent");
    TypeInto("WriteMail/Gold", "250");
    server->code = AckResponseCode::Error;
    server->refusal = UITextKeys::UI_ERROR_MAIL_SEND_NO_RECEIVER;
    Click("Send");
    // A second send while the first waits, again past the button. One noted request proves that
    // the form holds it back.
    form.OnClickSend();
    server->AnswerAll();
    EXPECT_EQ(std::ranges::count(server->requests, std::string("send Nobody Rent 250")), 1);
    EXPECT_TRUE(form.IsVisible());
    EXPECT_EQ(form.ReceiverName(), "Nobody");

    // The first element fixes the pair type and the braced ones convert to it. Text that holds no
    // number, such as a lone minus sign, counts as 0 gold.
    for (const auto& [typed, gold] : {std::pair("12", 12), {"", 0}, {"-", 0}}) {
        UI::SetInput(form.inputGold, typed);
        EXPECT_EQ(form.Gold(), gold) << typed;
    }
}

TEST_F(MailViews, TheBadgeCountsUnreadLetters) {
    // The mailbox is not opened here: that would read m1 and lower the count from 2 to 1.
    Show(R"({"template": "screens/social/mail_badge"})");
    server->AnswerAll();
    EXPECT_TRUE(IsShown("Dot"));
    EXPECT_TRUE(ShowsText("2"));
    // Below ten the number is exact, then it is rounded down to the ten, so 57 gives 50+. From 99
    // the text stays at 99+, where rounding would have given 90+.
    for (const auto& [count, text] : {std::pair(9, "9"), {10, "10+"}, {57, "50+"}, {99, "99+"}, {150, "99+"}}) {
        EXPECT_EQ(UI::CountBadgeText(count), text);
    }
}

} // namespace
} // namespace Fenwyr::Testing
