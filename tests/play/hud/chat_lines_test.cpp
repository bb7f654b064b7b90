#include "core/text/language_manager.hpp"
#include "engine/input/input.hpp"
#include "engine/input/key_code.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "support/frames.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "support/player.hpp"
#include "ui/hud/ui_chat.hpp"

#include <gtest/gtest.h>

#include <string>

// Lines typed into the chat at the low frame rates of a loaded machine, by a phone's player who taps the chat open and
// by a desktop player who opens it with Enter; each sends with the Enter of the keyboard at hand, or on a phone with
// the chat's own send button.

namespace Fenwyr {
namespace {

using namespace Testing;
using Engine::KeyCode;

std::string TypedLine() {
    const UIChatHandler* chat = Engine::Scenes::Find<UIChatHandler>();
    return chat ? chat->EnterChatMessage() : "<no chat>";
}

/// Opens the chat, types each line on the keys as a quick typist does at 5 and then at 15 frames a second, and sends it
/// with the Enter at hand, the main one and the keypad's by turns. Each line is sent and leaves the field empty for the
/// next: a game master's command is carried out, a plain line shows in the chat as typed.
void ExpectEachLineSent(BasePlayerCharacterEntity& hero, void (*openChat)()) {
    int level = 20;
    for (const float framesPerSecond : {5.0f, 15.0f}) {
        const SlowFrames slow(framesPerSecond);
        for (const KeyCode enter : {KeyCode::Return, KeyCode::KeypadEnter}) {
            const std::string plain = "Fair winds " + std::to_string(level);
            for (const std::string& line : {"/level " + std::to_string(level), plain}) {
                SCOPED_TRACE(::testing::Message() << line << " at " << framesPerSecond << " frames a second");
                openChat();
                PassTime(0.3f);
                TypeOnKeys(line, 3);
                QuickPress(enter);
                PassTime(1);
                EXPECT_EQ(TypedLine(), "");
                if (line == plain) {
                    EXPECT_TRUE(FindText(line));
                } else {
                    EXPECT_EQ(hero.Level(), level);
                }
            }
            ++level;
        }
    }
}

// On a phone the chat opens by a tap, since there is no key to open it, and the keyboard's Enter sends the line.
TEST(ChatLines, APhonesPlayerTapsTheChatOpenAndSendsEachLineWithEnter) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = true});
    PassTime(1);
    ExpectEachLineSent(hero, [] { QuickTap("Tap to chat"); });
}

// On a phone a line is sent by taps alone, the keyboard's Enter aside: the chat's send button, tapped quickly or held a
// moment, at 5 and 15 frames a second. A tap elsewhere first closes the field and keeps the line for the next tap on
// the chat. A game master's command is carried out by the host, and a plain line comes back from it into the chat.
TEST(ChatLines, APhonesPlayerSendsEachLineByTapsAlone) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = true});
    PassTime(1);
    struct Hand {
        const char* name;
        void (*tap)(Spot);
    };
    int level = 20;
    for (const float framesPerSecond : {5.0f, 15.0f}) {
        const SlowFrames slow(framesPerSecond);
        for (const Hand& hand : {Hand{"a quick tap", &QuickTap}, Hand{"a tap", &Tap}}) {
            const std::string plain = "Fair winds " + std::to_string(level);
            for (const std::string& line : {"/level " + std::to_string(level), plain}) {
                SCOPED_TRACE(::testing::Message()
                             << line << " by " << hand.name << " at " << framesPerSecond << " frames a second");
                QuickTap("Tap to chat");
                PassTime(0.3f);
                Type(line);
                Tap(Vector2(Engine::Screen::Width() * 0.6f, Engine::Screen::Height() * 0.7f));
                PassTime(0.3f);
                EXPECT_FALSE(FindWidget("Chat/Send")) << "the field stayed open after a tap elsewhere";
                QuickTap("Tap to chat");
                PassTime(0.3f);
                EXPECT_EQ(TypedLine(), line) << "the tap elsewhere lost the line";
                hand.tap("Chat/Send");
                PassTime(1);
                EXPECT_EQ(TypedLine(), "");
                EXPECT_FALSE(FindWidget("Chat/Send"));
                if (line == plain) {
                    EXPECT_TRUE(FindText(line));
                } else {
                    EXPECT_EQ(hero.Level(), level);
                }
            }
            ++level;
        }
    }
}

// On a phone a tap anywhere on the chat's lines opens the field, as a tap on its hint does: on the host's line that the
// town shows on arrival, which names nobody to whisper to, and on the empty room above it, at 5 and 15 frames a
// second. A line begun before stays in the field for the tap that opens it again.
TEST(ChatLines, APhonesPlayerTapsTheChatsLinesOpen) {
    EnterTown("Warrior", Options{.usesTouch = true});
    PassTime(1);
    const Engine::Rect lines = ScreenRectOf("Chat/Lines");
    const Engine::Rect notice = ScreenRectOf("The Rich Veins event has begun!");
    struct Place {
        const char* name;
        Vector2 point;
    };
    const Vector2 elsewhere(Engine::Screen::Width() * 0.6f, Engine::Screen::Height() * 0.7f);
    QuickTap("Tap to chat");
    PassTime(0.3f);
    Type("Ahoy");
    Tap(elsewhere);
    PassTime(0.3f);
    for (const float framesPerSecond : {5.0f, 15.0f}) {
        const SlowFrames slow(framesPerSecond);
        for (const Place& place : {Place{"the host's line", notice.Center()},
                                   Place{"the room above it", {lines.Center().x, notice.Min().y - 30.0f}}}) {
            SCOPED_TRACE(::testing::Message() << place.name << " at " << framesPerSecond << " frames a second");
            ASSERT_FALSE(FindWidget("Chat/Send"));
            QuickTap(place.point);
            PassTime(0.3f);
            EXPECT_TRUE(FindWidget("Chat/Send")) << "the tap opened nothing";
            EXPECT_EQ(TypedLine(), "Ahoy") << "the tap lost the line begun before";
            Tap(elsewhere);
            PassTime(0.3f);
        }
    }
}

// The field that a tap opens on a phone shows its whole hint of the channels, in either language, at the narrowest of
// the touch screen's shapes, where the send button takes a part of the field's row.
TEST(ChatLines, AnOpenedFieldOnAPhoneShowsItsWholeHint) {
    constexpr float kCaretRoom = 4.0f;
    EnterTown("Warrior", Options{.usesTouch = true});
    Engine::Screen::SetResolution(1024, 768, Engine::FullScreenMode::Windowed);
    PassTime(1);
    const SlowFrames slow(5);
    QuickTap("Tap to chat");
    PassTime(0.3f);
    const auto* field = WidgetNamed("Chat/Entry").FindComponent<Engine::InputField>();
    ASSERT_TRUE(field);
    for (const char* language : {"ENG", "TR"}) {
        LanguageManager::ChangeLanguage(language);
        PassTime(0.3f);
        Engine::Label& hint = const_cast<Engine::InputField*>(field)->Placeholder();
        const float room = hint.GetNode().FindComponent<Engine::RectTransform>()->LocalRect().width;
        // The caret stands at the start of the empty field, before the hint.
        EXPECT_LE(hint.ContentWidth() + kCaretRoom, room) << language << ": " << hint.PlainText();
    }
}

TEST(ChatLines, ADesktopPlayerOpensTheChatWithEnterAndSendsEachLineWithEnter) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    PassTime(1);
    ExpectEachLineSent(hero, [] { QuickPress(KeyCode::Return); });
}

// Turkish letters come through the chat as typed, dotless ı and dotted İ among them: each letter in a text event of its
// own, as the system gives them when a player types slowly, and a whole line in one event, as it gives a burst or an
// on-screen keyboard's word. The field holds them, the line sent shows them in the chat, and the field is left empty.
TEST(ChatLines, TurkishLettersArriveAsTheyWereTyped) {
    EnterTown("Warrior", Options{.usesTouch = true});
    LanguageManager::ChangeLanguage("TR");
    PassTime(1);
    struct Typing {
        const char* name;
        const char* line;
        void (*type)(std::string_view);
    };
    for (const Typing& typing :
         {Typing{"a letter at a time", "öşğıüİ ok", &Type},
          Typing{"in one event", "Merhaba, ıspanak çiğ şeker öğün İzmir'de",
                 [](std::string_view line) { Engine::Input::Post(Engine::InputEvents::Text{std::string(line)}); }}}) {
        SCOPED_TRACE(typing.name);
        const SlowFrames slow(5);
        QuickTap("Sohbet etmek için dokun");
        PassTime(0.3f);
        typing.type(typing.line);
        PassTime(0.3f);
        EXPECT_EQ(TypedLine(), typing.line);
        EXPECT_EQ(WidgetNamed("Chat/Entry").FindComponent<Engine::InputField>()->GetText(), typing.line);
        QuickTap("Chat/Send");
        PassTime(1);
        EXPECT_EQ(TypedLine(), "");
        EXPECT_TRUE(ShowsText(typing.line)) << "the chat does not show the line as typed";
    }
}

struct Told {
    const char* language;
    const char* words;
};

class GuestCommands : public testing::TestWithParam<Told> {};

// A guest, who is no game master, types a game master's command: the line goes to the local chat as its rules have it,
// and the guest is told why nothing else came of it.
TEST_P(GuestCommands, ACommandFromOneWhoMayNotUseItSaysSo) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    const BasePlayerCharacterEntity& other = AdmitDeckhand(guest);
    const int level = other.Level();
    guest.Do([](const std::string& language) { LanguageManager::ChangeLanguage(language); }, GetParam().language);
    guest.Do(
        [](const std::string& words) {
            const SlowFrames slow(5);
            PressKey(KeyCode::Return);
            PassTime(0.3f);
            TypeOnKeys("/level 30", 3);
            QuickPress(KeyCode::Return);
            WaitUntil([&] { return ShowsText(words); }, 5);
        },
        GetParam().words);
    PassTime(1);
    EXPECT_EQ(other.Level(), level);
}

INSTANTIATE_TEST_SUITE_P(
    Languages, GuestCommands,
    testing::Values(Told{"ENG", "Only a game master may use /level; your line went to the local chat as it was typed."},
                    Told{"TR",
                         "/level yalnızca oyun yöneticilerine açık; satırın yazıldığı gibi yerel sohbete gitti."}),
    [](const testing::TestParamInfo<Told>& info) { return std::string(info.param.language); });

} // namespace
} // namespace Fenwyr
