#include "engine/base/math/random.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"
#include "world/drops/item_drop_entity.hpp"
#include "world/npcs/npc_entity.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>

// A window that does not hold the controls leaves the attack key and the touch Attack button to the fight: with the
// list of what lies on the ground, the bag or a talk open, the first press strikes the foe beside the player.

namespace Fenwyr {
namespace {

using namespace Testing;
using Engine::KeyCode;

/// Out on the Shoals, away from the safe area and from every foe of the place.
constexpr Vector3 kOutOnTheShoals(0, 0, -40);

enum class Window { Ground, Bag, Talk };

struct Hand {
    const char* name;
    bool usesTouch;
    /// Works the attack once, as a player does.
    void (*attack)();
};

const Hand kHands[] = {
    {"AOneFramePressOfF", false, [] { QuickPress(KeyCode::F); }},
    {"AHeldF", false,
     [] {
         HoldKey(KeyCode::F);
         PassTime(0.6f);
         ReleaseKey(KeyCode::F);
     }},
    {"AQuickTapOnAttack", true, [] { QuickTap("Actions/Attack"); }},
    {"AFingerHeldOnAttack", true,
     [] {
         PutFinger("Actions/Attack");
         PassTime(0.6f);
         LiftFinger();
     }},
};

const char* NameOf(Window window) {
    switch (window) {
    case Window::Ground:
        return "TheGroundList";
    case Window::Bag:
        return "TheBag";
    case Window::Talk:
        return "TheTalk";
    }
    return "";
}

/// A widget that is there while the window is open.
const char* SignOf(Window window) {
    switch (window) {
    case Window::Ground:
        return "PickUp/Buttons/Take";
    case Window::Bag:
        return "Items/Bag";
    case Window::Talk:
        return "NpcDialog";
    }
    return "";
}

bool Shows(std::string_view path) {
    const Engine::Node* node = FindWidget(path);
    return node && node->IsActive();
}

class AttackBesideAWindow : public testing::TestWithParam<std::tuple<float, Window, Hand>> {
protected:
    float FramesASecond() const { return std::get<0>(GetParam()); }
    Window Opened() const { return std::get<1>(GetParam()); }
    const Hand& Hands() const { return std::get<2>(GetParam()); }

    /// Opens the window as a player does: the talk by the use key or button beside Mudguide Oshka, and then out onto
    /// the Shoals; the ground list beside a drop, where it opens by itself, and Pick up as well, so that a foe that
    /// turns on the player does not take it away; the bag by its key or from the menu.
    void OpenTheWindow(BasePlayerCharacterEntity& hero) {
        const bool touch = Hands().usesTouch;
        switch (Opened()) {
        case Window::Talk:
            StandBy(NpcNamed("Mudguide Oshka"));
            touch ? QuickTap("Actions/Use") : QuickPress(KeyCode::E);
            WaitUntil([] { return Shows(SignOf(Window::Talk)); }, 3);
            hero.Teleport(kOutOnTheShoals, hero.GetNode().Rotation(), false);
            break;
        case Window::Ground: {
            DropOnTheGround("Driftwood", hero.Position() - hero.GetNode().Forward() * 0.5f, {hero.Id()}, 2);
            WaitUntil([touch] { return Shows("Actions/PickUpButton") || !touch; }, 3);
            PassTime(0.3f);
            touch ? QuickTap("Actions/PickUpButton") : QuickPress(KeyCode::Z);
            WaitUntil([] { return Shows(SignOf(Window::Ground)); }, 3);
            break;
        }
        case Window::Bag:
            if (touch) {
                QuickTap("Gameplay/MenuButton");
                WaitUntil([] { return Shows("Gameplay/TouchMenu"); }, 2);
                QuickTap("TouchMenu/OpenBag");
            } else {
                QuickPress(KeyCode::I);
            }
            WaitUntil([] { return Shows(SignOf(Window::Bag)); }, 2);
            break;
        }
    }
};

TEST_P(AttackBesideAWindow, TheFirstPressStrikesTheFoeInReach) {
    EnterTown("Warrior", Options{.usesTouch = Hands().usesTouch}).SetLevel(8);
    BasePlayerCharacterEntity& hero =
        TravelTo("Wrackweed Shoals", Opened() == Window::Talk ? Vector3(0, 0, 6) : kOutOnTheShoals);
    PassTime(1);
    SlowFrames slow(FramesASecond());
    OpenTheWindow(hero);
    PassTime(0.5f);

    auto& foe = Spawn<BaseMonsterCharacterEntity>("templates/monsters/wrack_snipper",
                                                  hero.Position() + hero.GetNode().Forward() * 1.5f);
    PassTime(0.5f);
    ASSERT_TRUE(Shows(SignOf(Opened()))) << "the window went before the press";
    const int hp = foe.CurrentHp();
    // Every blow lands.
    Engine::Random::SetSource([] { return 0.1; });
    Hands().attack();
    const bool struck = HoldsWithin([&] { return foe.CurrentHp() < hp; }, 3);
    Engine::Random::SetSource({});
    EXPECT_TRUE(struck) << "the press did nothing";
}

INSTANTIATE_TEST_SUITE_P(AtFewFramesASecond, AttackBesideAWindow,
                         testing::Combine(testing::Values(8.0f, 15.0f),
                                          testing::Values(Window::Ground, Window::Bag, Window::Talk),
                                          testing::ValuesIn(kHands)),
                         [](const auto& info) {
                             return fmt::format("{}Beside{}At{}", std::get<2>(info.param).name,
                                                NameOf(std::get<1>(info.param)),
                                                static_cast<int>(std::get<0>(info.param)));
                         });

} // namespace
} // namespace Fenwyr
