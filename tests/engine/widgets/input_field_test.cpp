/*
 * Checks text entry from the filter up to whole fields. The first test feeds strings to a bare
 * TextEditor, and the others drive fields on a screen with simulated keys, mouse and clipboard.
 * Keys go to whichever field has the focus, so each of those tests focuses one before it types.
 */
#include "engine/input/input.hpp"
#include "engine/platform/device.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "support/widget_screen.hpp"

#include <gmock/gmock.h>

namespace Fenwyr::Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;

TEST(TextEditor, ContentTypesAndLimitsFilterWhatIsTyped) {
    // The rules are a content type, a character limit where 0 means none, and whether line breaks
    // are kept. In the third case the fish needs more than the one place left, and the x after it
    // is dropped too instead of slipping into the gap. Numbers take a minus only in front, and a
    // decimal comma turns into a point: "1,5.2" becomes "1.52".
    const struct {
        TypingRules rules;
        const char* typed;
        const char* kept;
    } cases[] = {
        {{InputContentType::Standard}, "a\n\tğ", "ağ"},
        {{InputContentType::Standard, 0, true}, "a\r\nb", "a\nb"},
        {{InputContentType::Standard, 3}, "ış🐟x", "ış"},
        {{InputContentType::IntegerNumber}, "--1-2.x3", "-123"},
        {{InputContentType::DecimalNumber}, "1,5.2", "1.52"},
        {{InputContentType::Alphanumeric}, "a_ç 9", "a9"},
        {{InputContentType::Name}, " Çağ  O'Da7", "Çağ O'Da"},
        {{InputContentType::EmailAddress}, "a b@@c.d", "ab@c.d"},
        {{InputContentType::Pin}, "-12a", "12"},
    };
    for (const auto& [rules, typed, kept] : cases) {
        TextEditor editor;
        editor.Type(typed, rules);
        EXPECT_EQ(editor.Value(), kept) << typed;
    }
}

/// A name field above a password field.
class WidgetInputField : public testing::Test {
protected:
    Node& screen = ShowScreen(R"({"components": {"RectTransform": {"size": [200, 0]}, "ColumnLayout": {}}, "children": [
        {"name": "Name", "components": {"InputField": {"placeholder": "Who?"}}},
        {"name": "Secret", "components": {"InputField": {"contentType": "Password", "characterLimit": 4}}}]})");
    // Members are initialised in the order they are declared, so the screen above has to exist
    // before the fields are looked up.
    InputField& name = WidgetAs<InputField>("Name");
    InputField& secret = WidgetAs<InputField>("Secret");
};

TEST_F(WidgetInputField, EditsWithSelectionAndClipboard) {
    TypeInto("Who?", "tuz şişe");
    EXPECT_FALSE(FindText("Who?"));
    // The caret jumps to the start of "şişe", which is then selected and cut. Backspace removes
    // the space left after "tuz", and pasting at the start gives "şişetuz".
    PressKey(KeyCode::Left, KeyCode::LeftControl);
    PressKey(KeyCode::End, KeyCode::LeftShift);
    PressKey(KeyCode::X, KeyCode::LeftControl);
    PressKey(KeyCode::Backspace);
    PressKey(KeyCode::Home);
    PressKey(KeyCode::V, KeyCode::LeftControl);
    EXPECT_EQ(name.GetText(), "şişetuz");

    const Rect box = name.Rectangle().WorldRect();
    // Dragging from the right end to the left edge selects the whole text, so typing replaces it.
    // The tag must then show as plain letters.
    Drag(Vector2(box.Max().x - 5, box.Center().y), Vector2(box.x + 1, box.Center().y));
    Type("<color=red>a");
    EXPECT_TRUE(FindText("<color=red>a"));
}

TEST_F(WidgetInputField, APasswordIsNeitherShownNorCopied) {
    Click("Name");
    PressKey(KeyCode::Tab);
    Type("şifre");
    // A known value on the clipboard makes it visible that the copy below changed nothing.
    Device::SetClipboard("before");
    PressKey(KeyCode::A, KeyCode::LeftControl);
    PressKey(KeyCode::C, KeyCode::LeftControl);
    EXPECT_EQ(secret.GetText(), "şifr");
    EXPECT_TRUE(FindText("****"));
    EXPECT_EQ(Device::Clipboard(), "before");
}

TEST_F(WidgetInputField, EventsAndFocus) {
    std::vector<std::string> heard;
    name.onValueChanged.Add([&](const std::string& text) {
        heard.push_back("changed " + text);
        // Setting the text from inside its own event must not recurse without end. Setting an
        // equal text raises nothing, while "79" becomes "10" and raises one nested event, which
        // then sets "10" again and stops.
        name.SetText(text == "79" ? "10" : text);
    });
    name.onSubmit.Add([&](const std::string& text) { heard.push_back("submit " + text); });
    name.onEndEdit.Add([&](const std::string& text) { heard.push_back("end " + text); });
    name.SetTextSilently("old");
    name.Focus();
    // Focusing selected the silently set "old", so the first key replaces it and "changed 7" is
    // heard, not "changed old7".
    Type("79");
    // A key that types into the field works nothing else.
    HoldKey(KeyCode::S);
    EXPECT_FALSE(Input::IsHeld(KeyCode::S));
    EXPECT_TRUE(Selection::HasInputFieldFocus());
    ReleaseKey(KeyCode::S);
    PressKey(KeyCode::Return);
    EXPECT_FALSE(Selection::HasInputFieldFocus());
    // The field has lost the focus, so this letter goes nowhere and leaves no event in the list.
    Type("x");
    name.Focus();
    // Hiding the screen ends the edit of a focused field, which accounts for the second "end 10",
    // this time without a submit.
    screen.SetActive(false);
    EXPECT_THAT(heard, ElementsAre("changed 7", "changed 79", "changed 10", "submit 10", "end 10", "end 10"));
}

TEST_F(WidgetInputField, ReturnOnTheFieldThatItLeftTakesUpTheTypingAgain) {
    TypeInto("Who?", "ann");
    PressKey(KeyCode::Return);
    EXPECT_FALSE(name.IsFocused());
    PressKey(KeyCode::Return);
    EXPECT_TRUE(name.IsFocused());
    // Coming back by Return selects the old text as well, so "bo" replaces "ann" and is not added
    // to it.
    Type("bo");
    EXPECT_EQ(name.GetText(), "bo");
}

TEST(WidgetInputFieldLines, UpAndDownMoveTheCaretToTheLineAboveAndBelow) {
    ShowScreen(R"({"name": "Letter", "components": {"RectTransform": {"size": [300, 140]},
                   "InputField": {"lineType": "MultiLineNewline"}}})");
    InputField& letter = WidgetAs<InputField>("Letter");
    letter.Focus();
    Type("aaa");
    PressKey(KeyCode::Return);
    Type("aa");
    // The caret goes from column 2 of the second line to column 2 of the first, where X makes
    // "aaXa". Going down from column 3 it stops at the end of the shorter "aa", and Down on the
    // last line leaves it at the end, so Z follows Y.
    PressKey(KeyCode::Up);
    Type("X");
    PressKey(KeyCode::Down);
    Type("Y");
    PressKey(KeyCode::Down);
    Type("Z");
    EXPECT_EQ(letter.GetText(), "aaXa\naaYZ");
}

} // namespace
} // namespace Fenwyr::Engine
