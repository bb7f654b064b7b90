#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "support/game/slow_line.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"
#include "ui/framework/ui_base.hpp"
#include "ui/hud/scenes/ui_scene_gameplay.hpp"
#include "ui/hud/ui_chat.hpp"
#include "world/npcs/npc_entity.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Fenwyr {
namespace {

using namespace Testing;
using Engine::KeyCode;

/// Which panels of the gameplay screen are open.
std::vector<bool> OpenPanels() {
    const auto* screen = dynamic_cast<const UISceneGameplay*>(BaseUISceneGameplay::Singleton());
    std::vector<bool> open;
    for (const UISceneGameplay::UIToggleUI& toggle : screen ? screen->toggleUis : decltype(screen->toggleUis){}) {
        open.push_back(toggle.ui && toggle.ui->IsVisible());
    }
    return open;
}

/// Whether the chat's entry looks open. It may only while its field has the keyboard.
bool ChatLooksOpen() {
    const auto* chat = Engine::Scenes::Find<UIChatHandler>();
    const Engine::InputField* field = chat ? chat->uiMessageField.Get() : nullptr;
    const bool looksOpen = field && field->GetNode().IsActive();
    if (looksOpen && !field->IsFocused()) {
        throw std::runtime_error("The chat looks open, but its field has not got the keyboard");
    }
    return looksOpen;
}

/// Says a line through the keys at a few frames a second, and checks that nothing but the chat took them.
void SayOnKeys(const std::string& line) {
    if (!ChatLooksOpen()) {
        PressKey(KeyCode::Return);
    }
    const std::vector<bool> panels = OpenPanels();
    TypeOnKeys(line + "\n", 3);
    PassTime(1);
    EXPECT_FALSE(ChatLooksOpen());
    EXPECT_TRUE(ShowsText(Me().CharacterName() + ": " + line));
    EXPECT_EQ(OpenPanels(), panels);
    EXPECT_FALSE(IsTalking());
}

// While the game draws few frames a second, a key tapped quickly goes down and up between two of them. The tap still
// counts as one press: F attacks the foe ahead and E talks to the NPC at hand, the first time.
TEST(Keys, AKeyTappedBetweenTwoFramesCountsAsOnePress) {
    EnterTown("Warrior");
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {0, 0, -40});
    PassTime(0.5f);
    BaseMonsterCharacterEntity& foe =
        Spawn("templates/monsters/weir_windlass", hero.Position() + hero.GetNode().Forward() * 1.5f);
    PassTime(0.5f);
    QuickPress(KeyCode::F);
    WaitUntil([&] { return foe.CurrentHp() < foe.MaxHp(); }, 3);

    foe.NetworkDestroy();
    TravelTo("Drykeel");
    StandBy(NpcNamed("Harbourmistress Nuvela"));
    PassTime(0.5f);
    QuickPress(KeyCode::E);
    WaitUntil([] { return FindWidget("NpcDialog") != nullptr; }, 2);
}

// The same on a phone: a tap on the attack button that begins and ends between two frames attacks, and one on the
// button to use talks.
TEST(Keys, AnOnScreenButtonTappedBetweenTwoFramesCountsAsOnePress) {
    EnterTown("Warrior", Options{.usesTouch = true});
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {0, 0, -40});
    PassTime(0.5f);
    BaseMonsterCharacterEntity& foe =
        Spawn("templates/monsters/weir_windlass", hero.Position() + hero.GetNode().Forward() * 1.5f);
    PassTime(0.5f);
    QuickTap("Actions/Attack");
    WaitUntil([&] { return foe.CurrentHp() < foe.MaxHp(); }, 3);

    foe.NetworkDestroy();
    TravelTo("Drykeel");
    StandBy(NpcNamed("Harbourmistress Nuvela"));
    WaitUntil([] { return FindWidget("Actions/Use") != nullptr; }, 2);
    QuickTap("Actions/Use");
    WaitUntil([] { return FindWidget("NpcDialog") != nullptr; }, 2);
}

// Beside an NPC, a line that holds every letter and digit is typed into the chat at a few frames a second, so that
// keys are tapped between two frames, come up in the frame after, and the last of them share their frame with Return.
// None of them works the game: nobody talks, moves or opens a panel, and the chat shows the line.
TEST(Keys, TypingInTheChatBesideAnNpcWorksNoKeyOfTheGame) {
    EnterTown("Warrior");
    const BasePlayerCharacterEntity& hero = TravelTo("Drykeel");
    StandBy(NpcNamed("Anchorsmith Borrun"));
    PassTime(1);
    const Vector3 start = hero.Position();
    const std::vector<bool> panels = OpenPanels();
    ASSERT_FALSE(panels.empty());
    const std::string line = "1234567890 the quick brown fox jumps over the lazy dog zfe";
    for (const int lettersPerFrame : {3, 4}) {
        SCOPED_TRACE(lettersPerFrame);
        PressKey(KeyCode::Return);
        TypeOnKeys(line + "\n", lettersPerFrame);
        PassTime(1);
        EXPECT_TRUE(ShowsText("Hero: " + line));
        EXPECT_FALSE(IsTalking());
        EXPECT_EQ(OpenPanels(), panels);
        EXPECT_LT(Math::Distance(start, hero.Position()), 0.01f);
    }
}

// A quick typist starts on a command while Return, which opens the chat, is still coming up or held, or when Return
// went down and up in the same moment as the first letters, between two frames: those letters share its frame and the
// rest follow in the frames after. Every letter goes into the line, in order, and none works the game: M opens no map,
// O no equipment, and nobody talks or moves. A key pressed just before the Enter, in the same frame, is still the
// game's.
TEST(Keys, LettersTypedAsTheEnterThatOpensTheChatComesUpGoIntoTheChat) {
    EnterTown("Warrior");
    const BasePlayerCharacterEntity& hero = TravelTo("Drykeel");
    StandBy(NpcNamed("Anchorsmith Borrun"));
    PassTime(1);
    const Vector3 start = hero.Position();
    const std::vector<bool> panels = OpenPanels();
    const auto& chat = *Engine::Scenes::Find<UIChatHandler>();
    for (const bool isTapped : {false, true}) {
        for (const int lettersPerFrame : {1, 3}) {
            SCOPED_TRACE(fmt::format("{}, {} a frame", isTapped ? "tapped" : "held a frame", lettersPerFrame));
            const std::string line = "/monster templates " + std::to_string(lettersPerFrame);
            if (isTapped) {
                Engine::Input::Post(Engine::InputEvents::Key{KeyCode::Return, true});
            } else {
                HoldKey(KeyCode::Return);
            }
            Engine::Input::Post(Engine::InputEvents::Key{KeyCode::Return, false});
            TypeOnKeys(line, lettersPerFrame);
            EXPECT_TRUE(ChatLooksOpen());
            EXPECT_EQ(chat.EnterChatMessage(), line);
            EXPECT_EQ(OpenPanels(), panels);
            TypeOnKeys("\n", 1);
            PassTime(1);
            EXPECT_FALSE(ChatLooksOpen());
            EXPECT_EQ(chat.EnterChatMessage(), "") << "the line was not sent";
            EXPECT_EQ(OpenPanels(), panels);
            EXPECT_FALSE(IsTalking());
            EXPECT_LT(Math::Distance(start, hero.Position()), 0.01f);
        }
    }

    // Return held down over the first letters, and let go while the rest are typed.
    {
        SCOPED_TRACE("held over the first letters");
        const std::string line = "/monster templates held";
        Engine::Input::Post(Engine::InputEvents::Key{KeyCode::Return, true});
        TypeOnKeys(line.substr(0, 5), 3);
        Engine::Input::Post(Engine::InputEvents::Key{KeyCode::Return, false});
        TypeOnKeys(line.substr(5), 3);
        EXPECT_EQ(chat.EnterChatMessage(), line);
        TypeOnKeys("\n", 1);
        PassTime(1);
        EXPECT_FALSE(ChatLooksOpen());
        EXPECT_EQ(OpenPanels(), panels);
        EXPECT_FALSE(IsTalking());
        EXPECT_LT(Math::Distance(start, hero.Position()), 0.01f);
    }

    // The same with the Enters on the keys: each comes up only after the next letter went down, and the one that
    // sends shares its frame with the last letters, or with the whole line and the Enter that opened the chat. The line
    // is sent whole, once, and the chat stays closed.
    for (const int lettersPerFrame : {3, 8, 16}) {
        SCOPED_TRACE(fmt::format("on the keys, {} a frame", lettersPerFrame));
        const std::string line = "mop quick " + std::to_string(lettersPerFrame);
        TypeOnKeys("\n" + line + "\n", lettersPerFrame);
        PassTime(1);
        EXPECT_FALSE(ChatLooksOpen());
        EXPECT_TRUE(ShowsText("Hero: " + line));
        EXPECT_EQ(OpenPanels(), panels);
    }

    for (const KeyCode key : {KeyCode::M, KeyCode::Return}) {
        Engine::Input::Post(Engine::InputEvents::Key{key, true});
        Engine::Input::Post(Engine::InputEvents::Key{key, false});
    }
    PassTime(0.5f);
    EXPECT_TRUE(ChatLooksOpen());
    EXPECT_EQ(chat.EnterChatMessage(), "");
    EXPECT_NE(OpenPanels(), panels) << "M, pressed before the Enter, opened no map";
}

// The chat's entry is open only while its field has the keyboard. Escape, or a click on the world, ends the typing and
// closes it, keeping what was typed for the next Enter; a line held back by the wait between two lines for everybody
// stays open to type on.
TEST(Keys, TheChatIsOpenOnlyWhileItHasTheKeyboard) {
    EnterTown("Warrior");
    PassTime(1);
    const std::vector<bool> panels = OpenPanels();
    struct Row {
        const char* name;
        void (*endTyping)();
        const char* line;
    };
    // The click lands on the open ground before the hero, clear of the NPCs and of the marks over them.
    for (const Row& row :
         {Row{"Escape", [] { PressKey(KeyCode::Escape); }, "half a line"},
          Row{"click", [] { Click(Vector2(0.7f, 0.2f) * Engine::Screen::Size()); }, "a second line"}}) {
        SCOPED_TRACE(row.name);
        const std::string line = row.line;
        PressKey(KeyCode::Return);
        TypeOnKeys(line.substr(0, line.size() - 2), 3);
        row.endTyping();
        PassTime(0.5f);
        EXPECT_FALSE(ChatLooksOpen());
        PressKey(KeyCode::Return);
        TypeOnKeys("ne\n", 3);
        PassTime(1);
        EXPECT_TRUE(ShowsText("Hero: " + line));
        EXPECT_EQ(OpenPanels(), panels);
    }

    auto& chat = *Engine::Scenes::Find<UIChatHandler>();
    chat.chatChannel = ChatChannel::Global;
    SayOnKeys("to all");
    PressKey(KeyCode::Return);
    TypeOnKeys("too soon\n", 3);
    PassTime(0.5f);
    EXPECT_TRUE(ChatLooksOpen());
    EXPECT_EQ(chat.EnterChatMessage(), "too soon");
    TypeOnKeys(" again", 3);
    PassTime(0.5f);
    EXPECT_EQ(chat.EnterChatMessage(), "too soon again");
    EXPECT_EQ(OpenPanels(), panels);
}

// The host's change of map takes a guest along over a slow line. Whether the guest presses Enter just before it, while
// the new map loads or just after, its chat then either types or shows itself closed, and a line typed at a few frames
// a second goes to the chat alone.
TEST(Keys, AGuestWhoPressesEnterAroundAChangeOfMapTypesIntoTheChat) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    SlowLine line(guest);
    guest.Do([] { PassTime(1); });
    const char* maps[] = {"Wrackweed Shoals", "Drykeel"};
    int turn = 0;
    for (const int frames : {0, 4, 12, 30, 45, 60}) {
        SCOPED_TRACE(frames);
        const std::string map = maps[turn++ % 2];
        Network().WarpCharacter(Me(), map, {}, false, {});
        guest.Do(
            [](const std::string& framesAndMap) {
                const std::size_t blank = framesAndMap.find(' ');
                StepFrames(std::stoi(framesAndMap.substr(0, blank)));
                QuickPress(KeyCode::Return);
                ArriveIn(framesAndMap.substr(blank + 1));
                PassTime(1);
                SayOnKeys("guest line one");
            },
            std::to_string(frames) + " " + map);
    }
}

} // namespace
} // namespace Fenwyr
