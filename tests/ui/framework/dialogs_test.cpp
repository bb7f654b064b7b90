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
    Type("0123456");
    SavePicture("input_dialog");
    Click("Confirm");
    EXPECT_EQ(password, "012345");
}

} // namespace
} // namespace Fenwyr::Testing
