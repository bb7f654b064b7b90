#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"
#include "ui/framework/ui_base.hpp"
#include "ui/hud/scenes/ui_scene_gameplay.hpp"
#include "world/npcs/npc_entity.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace Fenwyr {
namespace {

using namespace Testing;
using Engine::KeyCode;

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
    const auto* screen = dynamic_cast<const UISceneGameplay*>(BaseUISceneGameplay::Singleton());
    ASSERT_TRUE(screen);
    const auto openPanels = [screen] {
        std::vector<bool> open;
        for (const UISceneGameplay::UIToggleUI& toggle : screen->toggleUis) {
            open.push_back(toggle.ui && toggle.ui->IsVisible());
        }
        return open;
    };
    const std::vector<bool> panels = openPanels();
    const std::string line = "1234567890 the quick brown fox jumps over the lazy dog zfe";
    for (const int lettersPerFrame : {3, 4}) {
        SCOPED_TRACE(lettersPerFrame);
        PressKey(KeyCode::Return);
        TypeOnKeys(line + "\n", lettersPerFrame);
        PassTime(1);
        EXPECT_TRUE(ShowsText("Hero: " + line));
        EXPECT_FALSE(IsTalking());
        EXPECT_EQ(openPanels(), panels);
        EXPECT_LT(Math::Distance(start, hero.Position()), 0.01f);
    }
}

} // namespace
} // namespace Fenwyr
