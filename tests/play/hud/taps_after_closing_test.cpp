#include "control/base_player_character_controller.hpp"
#include "engine/base/math/random.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"
#include "ui/items/workshop/ui_refine_item.hpp"

#include <gtest/gtest.h>

#include <string>

// Taps that a player makes on a window that closes by itself, by its own answer, while the game draws few frames a
// second: the finger is on its way to where the window stood before the player can see it go.

namespace Fenwyr {
namespace {

using namespace Testing;

constexpr int kRefineMenu = 2;

/// Borrun's refine window with the cutlass in it, chosen by taps in the bag, and where its Refine button stands.
Vector2 ReadyToRefine(void (*tap)(Spot)) {
    AskAt("Anchorsmith Borrun", kRefineMenu);
    WaitUntil([] { return FindWidget("Workshop/Refine") != nullptr; }, 3);
    if (!FindWidget("Items/Bag")) {
        tap("Gameplay/MenuButton");
        tap("TouchMenu/OpenBag");
        WaitUntil([] { return FindWidget("Items/Bag") != nullptr; }, 3);
    }
    PassTime(0.5f);
    tap(BagCellOf("Deckhand Cutlass"));
    PassTime(0.6f);
    tap("Bag/Details/Buttons/Refine");
    PassTime(0.6f);
    const auto* refine = Engine::Scenes::Find<UIRefineItem>();
    EXPECT_TRUE(refine && refine->IndexOfData() >= 0) << "the cutlass is not in the refine window";
    return MiddleOf("Workshop/Refine/RefineButton");
}

/// Longer than a drop takes to pick up.
constexpr float kPastThePickUp = 6.0f;

/// What the character did in the world since it was made: walked, talked, or took the drop.
struct World {
    const BasePlayerCharacterEntity& hero;
    Vector3 stood = hero.Position();
    int driftwood = Held(hero, "Driftwood");

    bool IsActedOn() const {
        return Math::Distance(hero.Position(), stood) > 0.05f || FindWidget("Talk/NpcDialog") != nullptr ||
               Held(hero, "Driftwood") > driftwood;
    }
    /// Closes the list of what lies on the ground, which a drop in reach opens.
    static void Settle(void (*tap)(Spot)) {
        if (FindWidget("PickUp")) {
            tap("PickUp/TitleBar/Close");
            PassTime(0.5f);
        }
    }
};

/// Server: a drop on the ground where the point is seen, for a tap there that falls through to the world.
void DropSeenAt(Vector2 point, void (*tap)(Spot)) {
    const Engine::Ray ray = Controller().GameplayCamera()->ScreenPointToRay(point);
    DropOnTheGround("Driftwood", ray.PointAt((Me().Position().y - ray.origin.y) / ray.direction.y));
    PassTime(0.3f);
    World::Settle(tap);
}

// A refine that succeeds closes its window. The quick tap that follows at once where its Refine button stood, meant for
// the button, goes nowhere: the character neither walks nor talks to the smith behind, at 5 and 15 frames a second,
// by finger and by a touch laptop's mouse. A tap there a moment later goes to the world, and so does the
// quick tap that follows the player's own tap on the window's close button. What the taps would meet in the world is a
// drop, which a tap takes.
TEST(TapsAfterClosing, ATapWhereTheRefineWindowClosedByItsAnswerGoesNowhere) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior", Options{.usesTouch = true});
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    Give(hero, "Deckhand Cutlass");
    Give(hero, "Bilge Iron", 40);
    hero.SetGold(100000);
    PassTime(0.5f);
    Engine::Random::SetSource([] { return 0.0; });
    struct Hand {
        const char* name;
        void (*tap)(Spot);
    };
    for (const Hand hand : {Hand{"finger", QuickTap}, Hand{"mouse", ClickOnArrival}}) {
        for (const float framesPerSecond : {5.0f, 15.0f}) {
            SCOPED_TRACE(fmt::format("{} at {} frames a second", hand.name, framesPerSecond));
            const SlowFrames slow(framesPerSecond);
            const Vector2 refine = ReadyToRefine(hand.tap);
            DropSeenAt(refine, hand.tap);
            const World afterTheAnswer{hero};
            hand.tap(refine);
            WaitUntil([] { return !FindWidget("Workshop/Refine"); }, 3);
            hand.tap(refine);
            PassTime(kPastThePickUp);
            EXPECT_FALSE(afterTheAnswer.IsActedOn()) << "the tap after the answer went to the world";
            World::Settle(hand.tap);

            DropSeenAt(refine, hand.tap);
            const World aMomentLater{hero};
            hand.tap(refine);
            EXPECT_TRUE(HoldsWithin([&] { return aMomentLater.IsActedOn(); }, kPastThePickUp))
                << "a tap a moment later did not reach the world";
            PassTime(kPastThePickUp);
            World::Settle(hand.tap);

            // Closed by the player's own tap, the window leaves the next tap to the world.
            const Vector2 again = ReadyToRefine(hand.tap);
            DropSeenAt(again, hand.tap);
            const World afterTheClose{hero};
            hand.tap("Workshop/Refine/TitleBar/Close");
            ASSERT_FALSE(FindWidget("Workshop/Refine"));
            hand.tap(again);
            EXPECT_TRUE(HoldsWithin([&] { return afterTheClose.IsActedOn(); }, kPastThePickUp))
                << "the tap after the close button did not reach the world";
            PassTime(kPastThePickUp);
            World::Settle(hand.tap);
        }
    }
    Engine::Random::SetSource({});
}

} // namespace
} // namespace Fenwyr
