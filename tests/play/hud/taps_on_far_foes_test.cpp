#include "control/camera/follow_camera_controls.hpp"
#include "control/point_click/player_character_controller.hpp"
#include "core/text/language_manager.hpp"
#include "engine/physics/colliders_3d.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/keep_apart_on_screen.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/slow_guest.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "support/player.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <span>
#include <sstream>
#include <tuple>

// Taps and clicks on a foe some way off that hops about: on its body or on the name plate over it, as the last frame
// drew them.

namespace Fenwyr {
namespace {

using namespace Testing;

/// Open ground on the shoals, away from their folk and their foes.
const Vector3 kOpenShoals{0, 0, -40};

PlayerCharacterController& PointClick() {
    return dynamic_cast<PlayerCharacterController&>(Controller());
}

/// Where the last frame drew the name plate over a character: its title, above its bar.
std::optional<Vector2> PlateOnScreen(const BaseCharacterEntity& character) {
    const Engine::Node* anchor = character.characterUiTransform.Get();
    if (!anchor) {
        return std::nullopt;
    }
    for (const Engine::KeepApartOnScreen* plate : anchor->FindAllInChildren<Engine::KeepApartOnScreen>()) {
        if (const std::optional<Rect> box = plate->ScreenBox(); box && plate->GetNode().IsActive()) {
            return Vector2(box->Center().x, box->Min().y + box->Size().y * 0.8f);
        }
    }
    return std::nullopt;
}

/// Where the last frame drew a foe's body.
std::optional<Vector2> BodyOnScreen(const BaseCharacterEntity& foe) {
    return OnScreen(foe);
}

/// A Cockle Hopper that stands still here.
BaseMonsterCharacterEntity& StillHopperAt(const Vector3& place) {
    auto& hopper = Spawn<BaseMonsterCharacterEntity>("templates/monsters/cockle_hopper", place);
    PassTime(1);
    hopper.StopMove();
    return hopper;
}

struct Hand {
    const char* name;
    bool usesTouch;
    void (*press)(Spot);
};

struct Aim {
    const char* name;
    std::optional<Vector2> (*at)(const BaseCharacterEntity& foe);
};

class TapsOnFarFoes : public testing::TestWithParam<Hand> {};

// A Cockle Hopper 13 m off, within the sight of its plate, or a Brine Gargler 18 m off, beyond the reach of a blade,
// moves across the view. A quick tap or a click that comes, presses and lets go between two frames, on its body or on
// its name plate where the last frame drew them, at 5 and at 15 frames a second, chooses it, and the character goes to
// it and strikes it.
TEST_P(TapsOnFarFoes, ATapOnAHoppingFoesBodyOrPlateChoosesAndStrikesIt) {
    const Hand& hand = GetParam();
    EnterTown("Warrior", Options{.usesTouch = hand.usesTouch}).SetLevel(20);
    TravelTo("Wrackweed Shoals", kOpenShoals);
    PassTime(5);
    const Aim aims[] = {{"its body", BodyOnScreen}, {"its plate", PlateOnScreen}};
    // A foe's plate is seen within 15 m, so the farther foe has only its body to tap.
    const std::tuple<const char*, float, int> foes[] = {{"cockle_hopper", 13.0f, 2}, {"brine_gargler", 18.0f, 1}};
    for (const auto& [foe, away, aimsSeen] : foes) {
        for (const Aim& aim : std::span(aims).first(aimsSeen)) {
            for (const float framesPerSecond : {5.0f, 15.0f}) {
                SCOPED_TRACE(
                    fmt::format("{} on {} of a {} at {} frames a second", hand.name, aim.name, foe, framesPerSecond));
                PointClick().ClearTarget();
                Me().StopMove();
                Me().SetCurrentHp(Me().MaxHp());
                Me().Teleport(kOpenShoals, Math::LookRotation(Vector3(0, 0, -1)), false);
                CameraRig().yRotation = 180.0f;
                PassTime(1);
                const Engine::Node& eye = Controller().GameplayCamera()->GetNode();
                const Vector3 ahead = Math::Normalized(Math::Flattened(eye.Forward()));
                const Vector3 side = Math::Cross(Math::kUp, ahead);
                auto& hopper = Spawn<BaseMonsterCharacterEntity>(std::string("templates/monsters/") + foe,
                                                                 kOpenShoals + ahead * away - side * 3.0f);
                PassTime(0.5f);
                SlowFrames slow(framesPerSecond);
                hopper.PointClickMovement(hopper.Position() + side * 8.0f);
                PassTime(0.6f);
                const std::optional<Vector2> point = aim.at(hopper);
                ASSERT_TRUE(point) << "no plate is drawn over the Hopper";
                const Ray ray = Controller().GameplayCamera()->ScreenPointToRay(*point);
                ASSERT_EQ(aim.at == PlateOnScreen, !DrawnBox(hopper).Raycast(ray))
                    << "the plate is drawn over the body";
                hand.press(*point);
                if (HoldsWithin([&] { return Me().GetTargetEntity() == &hopper; }, 1)) {
                    hopper.StopMove();
                    EXPECT_TRUE(HoldsWithin([&] { return hopper.CurrentHp() < hopper.MaxHp(); }, 10))
                        << "the chosen Hopper was not struck";
                } else {
                    ADD_FAILURE() << "the tap chose nothing";
                    SavePicture(fmt::format("tap_on_a_far_foe_{}_{}", aim.name, framesPerSecond));
                }
                hopper.SetCurrentHp(0);
                PassTime(1);
            }
        }
    }
}

// From inside the safe area round the shoals' camp, 16 m round its middle: a tap or click on the body or the plate of a
// Hopper beyond its edge, 13 m off, takes the character out to strike it; one on a Hopper inside the camp says why
// nothing is done, in the player's language, at 5 and at 15 frames a second.
TEST_P(TapsOnFarFoes, ATapFromTheCampsSafeAreaStrikesAFoeBeyondItOrSaysWhyNot) {
    const Hand& hand = GetParam();
    EnterTown("Warrior", Options{.usesTouch = hand.usesTouch}).SetLevel(20);
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {0, 0, 13});
    PassTime(5);
    const Aim aims[] = {{"its body", BodyOnScreen}, {"its plate", PlateOnScreen}};
    const auto standInTheCamp = [&] {
        PointClick().ClearTarget();
        hero.StopMove();
        hero.Teleport({0, 0, 13}, Math::LookRotation(Vector3(0, 0, 1)), false);
        CameraRig().yRotation = 0.0f;
        PassTime(1);
        ASSERT_TRUE(hero.IsInSafeArea());
    };
    for (const Aim& aim : aims) {
        for (const float framesPerSecond : {5.0f, 15.0f}) {
            SCOPED_TRACE(
                fmt::format("{} on {} beyond the edge at {} frames a second", hand.name, aim.name, framesPerSecond));
            standInTheCamp();
            auto& hopper = Spawn<BaseMonsterCharacterEntity>("templates/monsters/cockle_hopper", {1.5f, 0, 26});
            PassTime(0.5f);
            ASSERT_FALSE(hopper.IsInSafeArea());
            SlowFrames slow(framesPerSecond);
            const std::optional<Vector2> point = aim.at(hopper);
            ASSERT_TRUE(point) << "no plate is drawn over the Hopper";
            hand.press(*point);
            EXPECT_TRUE(HoldsWithin([&] { return hopper.CurrentHp() < hopper.MaxHp(); }, 10))
                << "still in the safe area: " << hero.IsInSafeArea() << ", "
                << Math::Distance(hero.Position(), hopper.Position()) << " m from the Hopper";
            hopper.SetCurrentHp(0);
            PassTime(1);
        }
    }
    for (const auto& [language, words] :
         {std::pair{"ENG", "Cockle Hopper is in a safe area, where nothing can be attacked."},
          std::pair{"TR", "güvenli bölgede; orada hiçbir şeye saldırılamaz."}}) {
        LanguageManager::ChangeLanguage(language);
        for (const float framesPerSecond : {5.0f, 15.0f}) {
            SCOPED_TRACE(
                fmt::format("{} inside the camp in {} at {} frames a second", hand.name, language, framesPerSecond));
            standInTheCamp();
            auto& hopper = Spawn<BaseMonsterCharacterEntity>("templates/monsters/cockle_hopper", {1.5f, 0, 15});
            hopper.Teleport({1.5f, 0, 15}, Math::kIdentity, false);
            PassTime(0.5f);
            hopper.StopMove();
            ASSERT_TRUE(hopper.IsInSafeArea());
            SlowFrames slow(framesPerSecond);
            hand.press(OnScreen(hopper));
            EXPECT_TRUE(HoldsWithin([&] { return ShowsText(words); }, 2));
            EXPECT_EQ(hopper.CurrentHp(), hopper.MaxHp());
            hopper.SetCurrentHp(0);
            PassTime(2);
        }
    }
}

// A Cockle Hopper standing a few steps off or far ahead, seen at the camera's nearer, usual and farther zooms: the
// first quick tap or click on arrival on its name plate, where the last frame drew it, at 5 and at 15 frames a second,
// chooses it.
TEST_P(TapsOnFarFoes, TheFirstTapOnANearOrFarFoesPlateChoosesIt) {
    const Hand& hand = GetParam();
    EnterTown("Warrior", Options{.usesTouch = hand.usesTouch}).SetLevel(20);
    TravelTo("Wrackweed Shoals", kOpenShoals);
    PassTime(5);
    for (const float away : {3.0f, 5.0f, 13.0f}) {
        for (const float zoom : {5.0f, 9.0f, 14.0f}) {
            for (const float framesPerSecond : {5.0f, 15.0f}) {
                SCOPED_TRACE(fmt::format("{} on the plate of a Hopper {} m off, zoom {}, at {} frames a second",
                                         hand.name, away, zoom, framesPerSecond));
                PointClick().ClearTarget();
                Me().StopMove();
                Me().Teleport(kOpenShoals, Math::LookRotation(Vector3(0, 0, -1)), false);
                CameraRig().yRotation = 180.0f;
                CameraRig().zoomDistance = zoom;
                PassTime(1);
                const Engine::Node& eye = Controller().GameplayCamera()->GetNode();
                const Vector3 ahead = Math::Normalized(Math::Flattened(eye.Forward()));
                BaseMonsterCharacterEntity& hopper = StillHopperAt(kOpenShoals + ahead * away);
                const SlowFrames slow(framesPerSecond);
                PassTime(0.5f);
                const std::optional<Vector2> point = PlateOnScreen(hopper);
                ASSERT_TRUE(point) << "no plate is drawn over the Hopper";
                hand.press(*point);
                if (!HoldsWithin([&] { return Me().GetTargetEntity() == &hopper; }, 1)) {
                    ADD_FAILURE() << "the first tap chose nothing";
                    SavePicture(fmt::format("first_tap_on_a_plate_{}_{}_{}", away, zoom, framesPerSecond));
                } else {
                    EXPECT_TRUE(HoldsWithin([&] { return hopper.CurrentHp() < hopper.MaxHp(); }, 6))
                        << "the chosen Hopper was not struck";
                }
                PointClick().ClearTarget();
                hopper.NetworkDestroy();
                PassTime(1);
            }
        }
    }
}

// A Cockle Hopper 5 m beyond a rock that would hide its body, ahead of the character (only the rock's solid stands
// here): its name plate is drawn over the rock, and the first quick tap or click on arrival there, at 5 and at 15
// frames a second, chooses it as one on a plate in the open does.
TEST_P(TapsOnFarFoes, TheFirstTapOnThePlateOfAFoeBehindARockChoosesIt) {
    const Hand& hand = GetParam();
    EnterTown("Warrior", Options{.usesTouch = hand.usesTouch}).SetLevel(20);
    TravelTo("Wrackweed Shoals", kOpenShoals);
    PassTime(5);
    Me().Teleport(kOpenShoals, Math::LookRotation(Vector3(0, 0, -1)), false);
    CameraRig().yRotation = 180.0f;
    PassTime(1);
    const Engine::Node& eye = Controller().GameplayCamera()->GetNode();
    const Vector3 ahead = Math::Normalized(Math::Flattened(eye.Forward()));
    Engine::Node& rock = Engine::Node::Create("Rock");
    rock.SetPosition(kOpenShoals + ahead * 9.0f + Vector3(0, 2.5f, 0));
    rock.SetRotation(Math::LookRotation(ahead));
    rock.AddComponent<Engine::BoxCollider>().SetSize({6.0f, 5.0f, 1.0f});
    for (const float framesPerSecond : {5.0f, 15.0f}) {
        SCOPED_TRACE(fmt::format("{} at {} frames a second", hand.name, framesPerSecond));
        PointClick().ClearTarget();
        Me().StopMove();
        Me().Teleport(kOpenShoals, Math::LookRotation(ahead), false);
        PassTime(1);
        BaseMonsterCharacterEntity& hopper = StillHopperAt(kOpenShoals + ahead * 14.0f);
        const SlowFrames slow(framesPerSecond);
        PassTime(0.5f);
        const std::optional<Vector2> point = PlateOnScreen(hopper);
        ASSERT_TRUE(point) << "no plate is drawn over the Hopper";
        const Ray ray = Controller().GameplayCamera()->ScreenPointToRay(*point);
        const std::optional<Engine::RaycastHit> hit = Engine::Physics::Raycast(ray, 100.0f);
        ASSERT_TRUE(hit) << "the tap meets nothing";
        ASSERT_EQ(hit->node, &rock) << "the rock does not stand before the plate: " << hit->node->Path() << " at "
                                    << hit->distance;
        hand.press(*point);
        if (!HoldsWithin([&] { return Me().GetTargetEntity() == &hopper; }, 1)) {
            ADD_FAILURE() << "the first tap chose nothing";
            SavePicture(fmt::format("first_tap_on_a_plate_behind_a_rock_{}", framesPerSecond));
        }
        PointClick().ClearTarget();
        hopper.NetworkDestroy();
        PassTime(1);
    }
    Engine::Destroy(rock);
}

INSTANTIATE_TEST_SUITE_P(Hands, TapsOnFarFoes,
                         testing::Values(Hand{"a quick tap", true, QuickTap},
                                         Hand{"a click on arrival", false, ClickOnArrival}),
                         [](const auto& info) { return info.param.usesTouch ? "Touch" : "Mouse"; });

// The same by a guest's mouse over a line of 150 ms each way, whose Hopper is drawn where the host's news of it last
// put it: a click on arrival on its body or its plate, at 5 and at 15 frames a second, chooses it, and the host's
// Hopper is struck.
TEST(TapsOnFarFoes, AGuestsClickOnAHoppingFoesBodyOrPlateChoosesAndStrikesIt) {
    SlowGuest slow;
    auto& [guest, line, inTown] = slow;
    line.relay.quality.delayMilliseconds = 150;
    TravelTo("Wrackweed Shoals", kOpenShoals + Vector3(25, 0, 0));
    guest.Do([] { ArriveIn("Wrackweed Shoals"); });
    BasePlayerCharacterEntity& visitor = GuestHere(guest);
    visitor.SetLevel(20);
    for (const char* aim : {"body", "plate"}) {
        for (const char* framesPerSecond : {"5", "15"}) {
            SCOPED_TRACE(fmt::format("on its {} at {} frames a second", aim, framesPerSecond));
            visitor.StopMove();
            visitor.SetCurrentHp(visitor.MaxHp());
            visitor.Teleport(kOpenShoals, Math::LookRotation(Vector3(0, 0, -1)), false);
            guest.Do([] {
                PointClick().ClearTarget();
                CameraRig().yRotation = 180.0f;
            });
            PassTime(1);
            // Ahead of the guest's view and a little aside, going across it.
            auto& hopper =
                Spawn<BaseMonsterCharacterEntity>("templates/monsters/cockle_hopper", kOpenShoals + Vector3(3, 0, -13));
            PassTime(1);
            hopper.PointClickMovement(hopper.Position() + Vector3(-8, 0, 0));
            guest.Do(
                [](const std::string& how) {
                    std::istringstream words(how);
                    std::string aim;
                    float rate = 0;
                    words >> aim >> rate;
                    const SlowFrames slow(rate);
                    PassTime(0.6f);
                    BaseMonsterCharacterEntity* hopper = nullptr;
                    for (BaseMonsterCharacterEntity* monster : Engine::Scenes::FindAll<BaseMonsterCharacterEntity>()) {
                        if (monster->Title() == "Cockle Hopper" && !monster->IsDead() &&
                            Math::Distance(monster->Position(), Me().Position()) < 20) {
                            hopper = monster;
                        }
                    }
                    ASSERT_TRUE(hopper) << "the guest sees no Hopper";
                    const std::optional<Vector2> point =
                        aim == "plate" ? PlateOnScreen(*hopper) : BodyOnScreen(*hopper);
                    ASSERT_TRUE(point) << "no plate is drawn over the Hopper";
                    ClickOnArrival(*point);
                    EXPECT_TRUE(HoldsWithin([&] { return Me().GetTargetEntity() == hopper; }, 1))
                        << "the click chose nothing";
                },
                fmt::format("{} {}", aim, framesPerSecond));
            hopper.StopMove();
            EXPECT_TRUE(HoldsWithin([&] { return hopper.CurrentHp() < hopper.MaxHp(); }, 10))
                << "the host's Hopper was not struck";
            hopper.NetworkDestroy();
            PassTime(1);
        }
    }
}

} // namespace
} // namespace Fenwyr
