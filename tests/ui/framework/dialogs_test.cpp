/*
 * Checks the message and input dialogs by opening them, clicking and typing, and reading what
 * their callbacks received. SetUp puts both on one screen, and a test may show the same dialog
 * more than once, so the settings of an earlier Show must not reach a later one. Callbacks write
 * into locals of the test, and a frame usually passes between Show and the first look at the
 * dialog.
 */
#include "engine/platform/application.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "framework_fixture.hpp"
#include "support/frames.hpp"
#include "ui/framework/dialogs/ui_input_dialog.hpp"
#include "ui/framework/dialogs/ui_message_dialog.hpp"

namespace Fenwyr::Testing {
namespace {

class Dialogs : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        Show(R"({"template": "screens/common/message_dialog"}, {"template": "screens/common/input_dialog"})");
    }

    UIMessageDialog& Message() const { return Get<UIMessageDialog>("MessageDialog"); }
    UIInputDialog& Input() const { return Get<UIInputDialog>("InputDialog"); }
};

TEST_F(Dialogs, AMessageOffersItsButtonsAndStaysOpenForAFollowUp) {
    std::string answers;
    // Runs while the click on Yes is still being handled and shows the same dialog again; hiding
    // it after the callback would close this second message too.
    const auto followUp = [&] {
        answers += "yes";
        Message().Show({.title = "Success", .description = "Done", .onClickOkay = [&] { answers += " okay"; }});
    };
    Message().Show({.title = "Destroy Item",
                    .description = "Do you want to destroy this item?",
                    .showButtonOkay = false,
                    .showButtonYes = true,
                    .showButtonNo = true,
                    .onClickYes = followUp});
    StepFrames(1);
    SavePicture("message_dialog");
    EXPECT_EQ(FindWidget("Okay"), nullptr);
    Click("Yes");
    EXPECT_TRUE(ShowsText("Done"));
    Click("OK");
    EXPECT_EQ(answers, "yes okay");
    EXPECT_FALSE(Message().IsVisible());
}

TEST_F(Dialogs, NumbersAreKeptInBoundsWhileTyped) {
    std::optional<int> amount;
    Input().Show(IntegerInputDialog{
        .onConfirm = [&](int value) { amount = value; }, .minAmount = 1, .maxAmount = 100, .defaultAmount = 500});
    StepFrames(1);
    EXPECT_EQ(Input().InputFieldText(), "500");
    // The default of 500 was shown as given although the largest is 100; the bounds act on what is
    // typed: 150 becomes 100 and 0 becomes 1. A lone minus stays, as the start of a number, but
    // cannot be confirmed.
    for (const auto& [typed, shown] : {std::pair("150", "100"), {"0", "1"}, {"-", "-"}}) {
        TypeInto("Input", typed);
        EXPECT_EQ(Input().InputFieldText(), shown);
    }
    Click("Confirm");
    EXPECT_TRUE(Input().IsVisible() && !amount);
    TypeInto("Input", "42");
    PressKey(Engine::KeyCode::Return);
    EXPECT_EQ(amount, 42);
    EXPECT_FALSE(Input().IsVisible());

    // The smallest lies above the largest here, and only the largest acts: 1 stays although it is
    // under 10, and 3 is cut to 2.5.
    Input().Show(DecimalInputDialog{.minAmount = 10.0f, .maxAmount = 2.5f});
    StepFrames(1);
    for (const auto& [typed, shown] : {std::pair("1", "1"), {"3", "2.5"}}) {
        TypeInto("Input", typed);
        EXPECT_EQ(Input().InputFieldText(), shown);
    }
}

TEST_F(Dialogs, APasswordOfDigitsOwesNothingToAnEarlierAmount) {
    Input().Show(IntegerInputDialog{.onConfirm = [](int) { ADD_FAILURE(); }, .maxAmount = 5, .placeholder = "Amount"});
    std::string password;
    Input().Show(TextInputDialog{.title = "Enter password",
                                 .description = "Enter 6 digits",
                                 .onConfirm = [&](const std::string& text) { password = text; },
                                 .contentType = Engine::InputContentType::IntegerNumber,
                                 .characterLimit = 6});
    StepFrames(1);
    EXPECT_EQ(Input().PlaceHolderText(), "");
    // Seven digits meet a limit of six, so the last is dropped. The leading zero stays since this
    // is text, and a left over maximum of 5 would have cut the value.
    Type("0123456");
    SavePicture("input_dialog");
    Click("Confirm");
    EXPECT_EQ(password, "012345");
}

// Without keys an amount is stepped, taken whole or written with the pad of digits, within the same bounds as typing.
TEST_F(Dialogs, AnAmountIsChosenByTapsAlone) {
    Engine::Application::MutableSetup().kind = Engine::PlatformKind::Mobile;
    std::optional<int> amount;
    Input().Show(IntegerInputDialog{
        .onConfirm = [&](int value) { amount = value; }, .minAmount = 1, .maxAmount = 500, .defaultAmount = 1});
    StepFrames(1);
    SavePicture("input_dialog_taps");
    // Steps stop at the bounds, and the first digit after a step or Most replaces the number: Key2
    // after 1 gives 2, not 12. Further digits are appended and then cut, so 200 with another 0 is
    // 2000 and becomes 500. Erase may leave the field empty, from where Less gives the smallest,
    // 1.
    const std::vector<std::pair<const char*, const char*>> taps{
        {"More", "2"},   {"More", "3"},   {"Less", "2"},  {"Less", "1"},   {"Less", "1"},   {"Key2", "2"},
        {"Key5", "25"},  {"Erase", "2"},  {"Key0", "20"}, {"Key0", "200"}, {"Key0", "500"}, {"Erase", "50"},
        {"Most", "500"}, {"More", "500"}, {"Key7", "7"},  {"Erase", ""},   {"Less", "1"},   {"Key9", "9"}};
    for (const auto& [tap, shown] : taps) {
        Click(std::string("InputDialog/") + tap);
        EXPECT_EQ(Input().InputFieldText(), shown) << "after " << tap;
    }
    Click("Confirm");
    EXPECT_EQ(amount, 9);

    // A bank's amount has no largest, and a password of digits is no amount at all.
    Input().Show(IntegerInputDialog{.minAmount = 0});
    StepFrames(1);
    // Without a largest amount there is nothing for Most to take, so it is hidden.
    EXPECT_EQ(FindWidget("InputDialog/Most"), nullptr);
    Click("InputDialog/Less");
    EXPECT_EQ(Input().InputFieldText(), "0");
    Input().Show(TextInputDialog{.contentType = Engine::InputContentType::IntegerNumber});
    StepFrames(1);
    for (const char* control : {"InputDialog/Less", "InputDialog/More", "InputDialog/Most", "InputDialog/NumberPad"}) {
        EXPECT_EQ(FindWidget(control), nullptr) << control;
    }

    // On a desktop the keys write the number, and the pad stays away.
    Engine::Application::MutableSetup().kind = Engine::PlatformKind::Desktop;
    Input().Show(IntegerInputDialog{.maxAmount = 10});
    StepFrames(1);
    EXPECT_EQ(FindWidget("InputDialog/NumberPad"), nullptr);
    EXPECT_NE(FindWidget("InputDialog/More"), nullptr);
}

} // namespace
} // namespace Fenwyr::Testing
