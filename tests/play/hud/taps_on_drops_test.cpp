#include "control/point_click/player_character_controller.hpp"
#include "core/text/language_manager.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers/world_text.hpp"
#include "engine/widgets/keep_apart_on_screen.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"
#include "world/drops/item_drop_entity.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

// Taps and clicks on one of two drops that lie side by side, each seen as a bag with its name over it.

namespace Fenwyr {
namespace {

using namespace Testing;

Engine::Rect LabelOnScreen(const ItemDropEntity& drop) {
    const auto* label = drop.itemOwnerNameText->GetNode().FindComponent<Engine::KeepApartOnScreen>();
    return label->ScreenBox().value_or(Engine::Rect{});
}

/// The player on open shoals, with the camera's heading along the ground and its right. With `inMetres` they are a
/// metre long; else as long as the camera's downward look leaves them.
struct OnTheShoals {
    BasePlayerCharacterEntity& hero;
    Vector3 ahead;
    Vector3 right;
};

OnTheShoals ToTheShoals(bool usesTouch, bool inMetres) {
    EnterTown("Warrior", Options{.usesTouch = usesTouch});
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {0, 0, -40});
    // The map's name, shown over the middle of the screen on arrival, has gone.
    PassTime(5);
    const Vector3 look = Math::Flattened(Controller().GameplayCamera()->GetNode().Forward());
    const Vector3 ahead = inMetres ? Math::Normalized(look) : look;
    return {hero, ahead, Math::Cross(Math::kUp, ahead)};
}

/// What a tap aims at on the broth, and where the broth lies from the driftwood for it: metres farther from the camera
/// and to the right.
struct Aim {
    Vector2 (*at)(const ItemDropEntity& broth);
    float behind;
    float across;
};

/// So close behind that the broth's name is lifted over the driftwood's, away from its bag.
const Aim kTheName{[](const ItemDropEntity& broth) { return LabelOnScreen(broth).Center(); }, 0.5f, 0.15f};
/// So far behind that its bag is seen above the driftwood's, with the driftwood's solid before it on the ray.
const Aim kTheBag{[](const ItemDropEntity& broth) { return OnScreen(broth); }, 1.2f, 0.1f};

struct Try {
    const char* name;
    bool usesTouch;
    void (*press)(Spot);
    float framesPerSecond;
    const Aim* aim;
};

class TapsOnDrops : public testing::TestWithParam<Try> {};

// A Driftwood and a Kelp Broth lie close together some steps ahead, the broth the farther, so that its bag is seen just
// above the driftwood's, or its name lifted over the driftwood's name. A quick tap or click on the broth's name or on
// its bag, at 5 and at 15 frames a second, walks the character there and takes the broth, and leaves the driftwood.
TEST_P(TapsOnDrops, ATapOnADropsNameOrBagTakesThatDropAndNotTheOneBeforeIt) {
    const Try& attempt = GetParam();
    const auto [hero, ahead, right] = ToTheShoals(attempt.usesTouch, false);
    const Engine::Camera& camera = *Controller().GameplayCamera();
    const ItemDropEntity& driftwood = DropOnTheGround("Driftwood", hero.Position() + ahead * 5.0f + right * 2.0f);
    const Aim& aim = *attempt.aim;
    const ItemDropEntity& broth =
        DropOnTheGround("Kelp Broth", driftwood.Position() + ahead * aim.behind + right * aim.across);
    PassTime(1);
    SavePicture("taps_on_drops");
    // Along the ray to the broth's bag the driftwood's solid lies nearer.
    const Ray ray = camera.ScreenPointToRay(OnScreen(broth));
    ASSERT_LT(driftwood.FindComponent<Engine::Collider>()->GetBounds().Raycast(ray).value_or(1e9f),
              DrawnBox(broth).Raycast(ray).value_or(0.0f));
    if (attempt.aim == &kTheName) {
        ASSERT_GT(broth.itemOwnerNameText->GetNode().FindComponent<Engine::KeepApartOnScreen>()->Lift(), 0.0f);
    }
    const int broths = Held(hero, "Kelp Broth");
    const int driftwoods = Held(hero, "Driftwood");
    {
        SlowFrames slow(attempt.framesPerSecond);
        attempt.press(aim.at(broth));
        EXPECT_TRUE(HoldsWithin([&] { return Held(hero, "Kelp Broth") > broths; }, 12));
    }
    EXPECT_EQ(Held(hero, "Driftwood"), driftwoods);
}

INSTANTIATE_TEST_SUITE_P(Hands, TapsOnDrops,
                         testing::Values(Try{"QuickTapOnTheNameAt5", true, QuickTap, 5, &kTheName},
                                         Try{"QuickTapOnTheBagAt5", true, QuickTap, 5, &kTheBag},
                                         Try{"QuickTapOnTheNameAt15", true, QuickTap, 15, &kTheName},
                                         Try{"QuickTapOnTheBagAt15", true, QuickTap, 15, &kTheBag},
                                         Try{"ClickOnArrivalOnTheNameAt5", false, ClickOnArrival, 5, &kTheName},
                                         Try{"ClickOnArrivalOnTheBagAt5", false, ClickOnArrival, 5, &kTheBag},
                                         Try{"ClickOnArrivalOnTheNameAt15", false, ClickOnArrival, 15, &kTheName},
                                         Try{"ClickOnArrivalOnTheBagAt15", false, ClickOnArrival, 15, &kTheBag}),
                         [](const auto& info) { return std::string(info.param.name); });

/// The same hands, on a foe with a bag before it.
class TapsOnDropsBeforeAFoe : public testing::TestWithParam<Try> {};

/// A Cockle Hopper standing some steps ahead, and the bag that a fallen neighbour let fall lying just before it, so
/// that the bag is seen against the Hopper's body.
struct BagBeforeAFoe {
    BasePlayerCharacterEntity* hero = nullptr;
    BaseMonsterCharacterEntity* hopper = nullptr;
    const ItemDropEntity* bag = nullptr;
};

BagBeforeAFoe LayABagBeforeAFoe(bool usesTouch) {
    const OnTheShoals shoals = ToTheShoals(usesTouch, true);
    BasePlayerCharacterEntity& hero = shoals.hero;
    const Engine::Camera& camera = *Controller().GameplayCamera();
    auto& hopper =
        Spawn<BaseMonsterCharacterEntity>("templates/monsters/cockle_hopper", hero.Position() + shoals.ahead * 6.0f);
    PassTime(0.5f);
    hopper.StopMove();
    const Vector3 toward = Math::Normalized(Math::Flattened(camera.ScreenPointToRay(OnScreen(hopper)).direction));
    const ItemDropEntity& bag = DropOnTheGround("Driftwood", hopper.Position() - toward * 0.8f);
    PassTime(1);
    return {&hero, &hopper, &bag};
}

/// Whether the ray to the point on the screen passes the bag's solid before it enters the Hopper's body.
bool MeetsTheBagBeforeTheFoe(const BagBeforeAFoe& scene, Vector2 point) {
    const Ray ray = Controller().GameplayCamera()->ScreenPointToRay(point);
    const std::optional<float> onTheBag = scene.bag->FindComponent<Engine::Collider>()->GetBounds().Raycast(ray);
    const std::optional<float> onTheHopper = scene.hopper->FindComponent<Engine::Collider>()->GetBounds().Raycast(ray);
    return onTheBag && onTheHopper && *onTheBag < *onTheHopper;
}

// A quick tap or click on the bag and the Hopper both, at 5 and at 15 frames a second, chooses the Hopper and strikes
// it, and starts no pick-up of the bag: in a fight a foe is what the hand means.
TEST_P(TapsOnDropsBeforeAFoe, ATapOnALivingFoeBehindABagStrikesTheFoe) {
    const Try& attempt = GetParam();
    const BagBeforeAFoe scene = LayABagBeforeAFoe(attempt.usesTouch);
    BasePlayerCharacterEntity& hero = *scene.hero;
    BaseMonsterCharacterEntity& hopper = *scene.hopper;
    SavePicture("taps_on_drops_before_a_foe");
    ASSERT_TRUE(MeetsTheBagBeforeTheFoe(scene, OnScreen(*scene.bag)));
    const int driftwoods = Held(hero, "Driftwood");
    {
        SlowFrames slow(attempt.framesPerSecond);
        attempt.press(OnScreen(*scene.bag));
        EXPECT_TRUE(HoldsWithin([&] { return hero.GetTargetEntity() == &hopper; }, 1));
        EXPECT_FALSE(HoldsWithin([] { return ShowsText("from the ground"); }, 1));
        EXPECT_TRUE(HoldsWithin([&] { return hopper.IsDead() || hopper.CurrentHp() < hopper.MaxHp(); }, 10));
    }
    EXPECT_EQ(Held(hero, "Driftwood"), driftwoods);
}

// A tap or click on the bag's name, which the ray meets with the bag's solid before the Hopper's body, is meant for the
// bag: the character goes to take it, and the Hopper is left unharmed.
TEST_P(TapsOnDropsBeforeAFoe, ATapOnTheNameOfABagBeforeAFoeTakesTheBag) {
    const Try& attempt = GetParam();
    const BagBeforeAFoe scene = LayABagBeforeAFoe(attempt.usesTouch);
    BasePlayerCharacterEntity& hero = *scene.hero;
    BaseMonsterCharacterEntity& hopper = *scene.hopper;
    const Vector2 name = LabelOnScreen(*scene.bag).Center();
    SavePicture("taps_on_the_name_before_a_foe");
    ASSERT_TRUE(MeetsTheBagBeforeTheFoe(scene, name));
    {
        SlowFrames slow(attempt.framesPerSecond);
        attempt.press(name);
        EXPECT_TRUE(HoldsWithin([] { return ShowsText("from the ground"); }, 3));
    }
    EXPECT_NE(hero.GetTargetEntity(), &hopper);
    EXPECT_EQ(hopper.CurrentHp(), hopper.MaxHp());
}

// A Wrack Snipper stands a step nearer the camera than a Tailwind Tea and a little aside, so that the ray to the bag
// passes through the box that the crab's legs and claws are drawn in, though not through the crab, before it meets the
// bag: the bag is seen above the crab, not against it. A quick tap or click on the bag walks there and takes the tea,
// and leaves the Snipper unharmed.
TEST_P(TapsOnDropsBeforeAFoe, ATapOnABagSeenAboveAFoeNearerTakesTheBag) {
    const Try& attempt = GetParam();
    const auto [hero, ahead, right] = ToTheShoals(attempt.usesTouch, true);
    const Engine::Camera& camera = *Controller().GameplayCamera();
    const ItemDropEntity& tea = DropOnTheGround("Tailwind Tea", hero.Position() + ahead * 6.0f);
    auto& snipper = Spawn<BaseMonsterCharacterEntity>("templates/monsters/wrack_snipper", hero.Position());
    PassTime(0.5f);
    // Where the ray to the bag's middle enters the crab's drawn box before the bag, and misses the crab itself.
    const auto isSeenAboveTheCrab = [&] {
        const Ray ray = camera.ScreenPointToRay(OnScreen(tea));
        const std::optional<float> onTheCrab = DrawnBox(snipper).Raycast(ray);
        const std::optional<float> onTheBag = DrawnBox(tea).Raycast(ray);
        return onTheCrab && onTheBag && *onTheCrab < *onTheBag &&
               !snipper.FindComponent<Engine::Collider>()->GetBounds().Raycast(ray);
    };
    bool isPlaced = false;
    for (const float before : {0.8f, 1.2f, 1.6f}) {
        for (const float aside : {0.6f, 0.8f, 1.0f, 1.2f}) {
            snipper.Teleport(tea.Position() - ahead * before + right * aside, Math::kIdentity, false);
            snipper.StopMove();
            PassTime(0.1f);
            if ((isPlaced = isSeenAboveTheCrab())) {
                break;
            }
        }
        if (isPlaced) {
            break;
        }
    }
    SavePicture("taps_on_a_bag_above_a_foe");
    ASSERT_TRUE(isPlaced) << "no place found where the bag is seen above the crab";
    {
        SlowFrames slow(attempt.framesPerSecond);
        attempt.press(OnScreen(tea));
        EXPECT_TRUE(HoldsWithin([] { return ShowsText("from the ground"); }, 4));
        EXPECT_TRUE(HoldsWithin([&] { return Held(hero, "Tailwind Tea") == 1; }, 8));
    }
    EXPECT_NE(hero.GetTargetEntity(), &snipper);
    EXPECT_EQ(snipper.CurrentHp(), snipper.MaxHp());
}

// A Flotsam Crate lies a little before a Wrack Snipper, so that its name, drawn over the world, stands against the
// crab's body, and the ray to the name meets the crab's solid and not the crate's. A quick tap or click on the name,
// at 5 and at 15 frames a second and in either language, goes to take the crate, and leaves the Snipper unharmed.
TEST_P(TapsOnDropsBeforeAFoe, ATapOnTheNameOfADropDrawnOverAFoesBodyTakesTheDrop) {
    const Try& attempt = GetParam();
    BasePlayerCharacterEntity& hero = ToTheShoals(attempt.usesTouch, true).hero;
    const Engine::Camera& camera = *Controller().GameplayCamera();
    for (const char* language : {"ENG", "TR"}) {
        SCOPED_TRACE(language);
        LanguageManager::ChangeLanguage(language);
        const Vector3 ahead = Math::Normalized(Math::Flattened(camera.GetNode().Forward()));
        auto& snipper =
            Spawn<BaseMonsterCharacterEntity>("templates/monsters/wrack_snipper", hero.Position() + ahead * 7.0f);
        PassTime(0.5f);
        snipper.StopMove();
        // Where the ray to the middle of the crate's name meets the crab's solid and misses the crate's.
        const auto isOverTheCrab = [&](const ItemDropEntity& crate) {
            const Ray ray = camera.ScreenPointToRay(LabelOnScreen(crate).Center());
            return snipper.FindComponent<Engine::Collider>()->GetBounds().Raycast(ray) &&
                   !crate.FindComponent<Engine::Collider>()->GetBounds().Raycast(ray);
        };
        // What the crab's fallen neighbour let fall lies in a pile before it, the crate the farthest, so that its name
        // stands above the others'.
        std::vector<ItemDropEntity*> pile;
        ItemDropEntity* crate = nullptr;
        for (const float before : {1.0f, 1.4f, 1.8f, 2.2f}) {
            const Vector3 place = snipper.Position() - ahead * before;
            pile = {&DropOnTheGround("Driftwood", place), &DropOnTheGround("Kelp Broth", place + ahead * 0.05f),
                    &DropOnTheGround("Flotsam Crate", place + ahead * 0.1f)};
            PassTime(0.3f);
            if (isOverTheCrab(*pile.back())) {
                crate = pile.back();
                break;
            }
            for (ItemDropEntity* drop : pile) {
                drop->NetworkDestroy();
            }
            PassTime(0.1f);
        }
        SavePicture("taps_on_a_name_over_a_foe");
        ASSERT_TRUE(crate) << "no place found where the crate's name is drawn over the crab";
        const int crates = Held(hero, "Flotsam Crate");
        {
            SlowFrames slow(attempt.framesPerSecond);
            attempt.press(LabelOnScreen(*crate).Center());
            EXPECT_TRUE(HoldsWithin([&] { return Held(hero, "Flotsam Crate") > crates; }, 12));
        }
        EXPECT_NE(hero.GetTargetEntity(), &snipper);
        EXPECT_EQ(snipper.CurrentHp(), snipper.MaxHp());
        snipper.NetworkDestroy();
        const bool isTaken = Held(hero, "Flotsam Crate") > crates;
        for (ItemDropEntity* drop : pile) {
            if (drop != crate || !isTaken) {
                drop->NetworkDestroy();
            }
        }
        PassTime(1);
    }
}

INSTANTIATE_TEST_SUITE_P(Hands, TapsOnDropsBeforeAFoe,
                         testing::Values(Try{"QuickTapAt5", true, QuickTap, 5, nullptr},
                                         Try{"QuickTapAt15", true, QuickTap, 15, nullptr},
                                         Try{"ClickOnArrivalAt5", false, ClickOnArrival, 5, nullptr},
                                         Try{"ClickOnArrivalAt15", false, ClickOnArrival, 15, nullptr}),
                         [](const auto& info) { return std::string(info.param.name); });

// A drop's name stands just above its bag, near the camera and far from it, with one line or with the looter's name
// over it: it neither covers the bag nor floats apart from it.
TEST(TapsOnDrops, ANameStandsJustAboveItsBagNearAndFar) {
    const auto [hero, ahead, right] = ToTheShoals(false, false);
    const Engine::Camera& camera = *Controller().GameplayCamera();
    std::vector<const ItemDropEntity*> drops;
    // Those with one line to the left, those with two to the right, far enough apart that none is lifted over another.
    const std::vector<std::pair<float, bool>> places{{6, false}, {20, false}, {3, true}, {12, true}, {30, true}};
    for (const auto& [away, isOwned] : places) {
        const Vector3 place = hero.Position() + ahead * away + right * (isOwned ? 2.5f : -2.5f);
        drops.push_back(
            &DropOnTheGround("Driftwood", place, isOwned ? std::vector{hero.Id()} : std::vector<std::string>{}));
    }
    PassTime(1);
    SavePicture("taps_on_drops_names");
    for (const ItemDropEntity* dropped : drops) {
        const Bounds bag = DrawnBox(*dropped);
        const float top = camera.WorldToScreenPoint(bag.center + Vector3(0, bag.extents.y, 0)).y;
        const Engine::Rect name = LabelOnScreen(*dropped);
        SCOPED_TRACE(fmt::format("{:.0f} m from the camera, {} lines",
                                 Math::Distance(camera.GetNode().Position(), bag.center),
                                 dropped->ItemOwnerName().empty() ? 1 : 2));
        ASSERT_EQ(dropped->itemOwnerNameText->GetNode().FindComponent<Engine::KeepApartOnScreen>()->Lift(), 0.0f);
        EXPECT_GE(name.y, top);
        EXPECT_LE(name.y, top + 6.0f);
    }
}

} // namespace
} // namespace Fenwyr
