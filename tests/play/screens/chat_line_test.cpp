#include "engine/input/key_code.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "support/game/starter_game.hpp"
#include "ui/hud/ui_chat.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;

void Say(std::string_view line) {
    PressKey(Engine::KeyCode::Return);
    Type(line);
    PressKey(Engine::KeyCode::Return);
}

UIChatMessage* LineReading(std::string_view text) {
    for (UIChatMessage* line : Engine::Scenes::FindAll<UIChatMessage>()) {
        if (line->IsVisible() && line->Data().message == text) {
            return line;
        }
    }
    return nullptr;
}

/// What the bubble over a character says, or nothing while it has none.
std::string BubbleOf(const BasePlayerCharacterEntity& character) {
    const UIChatMessage* bubble = character.GetNode().FindInChildren<UIChatMessage>();
    return bubble ? bubble->Data().message : std::string();
}

// A player's line is also shown as a bubble over the player for those nearby, for a while.
TEST(ChatLine, ALineShowsOverItsSpeakerForAWhile) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    const BasePlayerCharacterEntity& hero = HostOnLan(NewDeckhand("Warrior"));
    const Engine::Ref<BasePlayerCharacterEntity> deckhand = &AdmitDeckhandBeside(guest, hero);
    guest.Do([] { Say("ahoy there"); });
    WaitUntil([&] { return deckhand && BubbleOf(*deckhand) == "ahoy there"; }, 10);
    PassTime(4.5f);
    ASSERT_TRUE(deckhand);
    EXPECT_EQ(BubbleOf(*deckhand), "");
}

// Clicking another player's line in the chat starts a whisper to that player.
TEST(ChatLine, ClickedStartsAWhisperToItsSender) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    AdmitDeckhand(guest);
    guest.Do([] { Say("ahoy there"); });
    WaitUntil([] { return LineReading("ahoy there") != nullptr; }, 10);

    Click(LineReading("ahoy there")->GetNode());
    PassTime(0.2f);
    SavePicture("chat_line_whisper");
    Type(" ahoy back");
    PressKey(Engine::KeyCode::Return);
    // A whisper keeps its command word in the line it carries.
    guest.Do([] {
        WaitUntil(
            [] {
                const UIChatMessage* line = LineReading("/w Guest ahoy back");
                return line && line->Data().channel == ChatChannel::Whisper && line->Data().senderName == "Hero";
            },
            10);
    });
}

// In a chat window set to the channel for everybody, a line waits ten seconds after the last one: meanwhile it stays
// typed in the open field.
TEST(ChatLine, AGlobalLineWaitsTenSecondsAfterTheLastOne) {
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    UIChatHandler& chat = *Engine::Scenes::Find<UIChatHandler>();
    chat.chatChannel = ChatChannel::Global;
    Say("first");
    WaitUntil([] { return LineReading("first") != nullptr; }, 10);
    EXPECT_EQ(LineReading("first")->Data().channel, ChatChannel::Global);
    PassTime(2);
    Say("second");
    PassTime(2);
    EXPECT_EQ(LineReading("second"), nullptr);
    EXPECT_TRUE(chat.EnterChatFieldVisible());
    EXPECT_EQ(chat.EnterChatMessage(), "second");

    PassTime(6.5f);
    PressKey(Engine::KeyCode::Return);
    WaitUntil([] { return LineReading("second") != nullptr; }, 10);
}

} // namespace
} // namespace Fenwyr
