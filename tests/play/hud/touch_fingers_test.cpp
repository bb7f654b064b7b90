#include "control/base_player_character_controller.hpp"
#include "control/camera/follow_camera_controls.hpp"
#include "core/gameplay/gameplay_utils.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/widgets/canvas.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

// A phone's fingers at once: one holds a control while another works the world.

namespace Fenwyr {
namespace {

using namespace Testing;

/// As a loaded phone draws.
constexpr float kFramesPerSecond = 8.0f;

BaseMonsterCharacterEntity& SpawnAhead(const BasePlayerCharacterEntity& hero, float aside, float distance) {
    const Vector3 ahead = GameplayUtils::GetDirectionByAxes(Engine::Camera::Main()->GetNode(), aside, 1);
    return Spawn("templates/monsters/silt_nipper", hero.Position() + ahead * distance);
}

/// Where a finger taps an entity: on the world, clear of every control.
Vector2 OnTheWorld(const BaseGameEntity& entity) {
    const Vector2 point = OnScreen(entity);
    const std::vector<Engine::WidgetHit> widgets = Engine::Canvas::Raycast(point);
    EXPECT_TRUE(!widgets.empty() && widgets.front().node->name == "CameraArea") << "it is under a control";
    return point;
}

/// A phone's player on the shoals, where foes may be fought.
BasePlayerCharacterEntity& OnTheShoals() {
    Engine::Screen::SetResolution(1600, 720, Engine::FullScreenMode::Windowed);
    EnterTown("Warrior", Options{.usesTouch = true});
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {0, 0, -40});
    PassTime(1);
    return hero;
}

// The thumb holds the attack button, or rests on the stick, while another finger taps a foe: that foe becomes the
// target in place of the nearer one that the attack found by itself, and the character goes and strikes it, a tap that
// lands and lifts between two frames included.
TEST(TouchFingers, ATapOnAFoeWhileAnotherFingerHoldsAControlChoosesAndStrikesIt) {
    BasePlayerCharacterEntity& hero = OnTheShoals();
    SlowFrames slow(kFramesPerSecond);
    struct Hand {
        const char* name;
        void (*tap)(Spot);
    };
    for (const char* held : {"Actions/Attack", "Gameplay/MoveJoystick/Base"}) {
        for (const Hand hand : {Hand{"tap", Tap}, Hand{"quick tap", QuickTap}}) {
            SCOPED_TRACE(fmt::format("a {} while a finger holds {}", hand.name, held));
            BaseMonsterCharacterEntity& nearer = SpawnAhead(hero, -0.3f, 2.0f);
            BaseMonsterCharacterEntity& foe = SpawnAhead(hero, 0.3f, 7.0f);
            const int fullHp = foe.CurrentHp();
            PassTime(0.3f);
            PutFinger(MiddleOf(held), 0);
            PassTime(0.5f);
            hand.tap(OnTheWorld(foe));
            PassTime(0.3f);
            EXPECT_EQ(hero.GetTargetEntity(), &foe) << "the tap chose nothing";
            WaitUntil([&] { return foe.CurrentHp() < fullHp; }, 8);
            LiftFinger(0);
            for (BaseMonsterCharacterEntity* spawned : {&nearer, &foe}) {
                spawned->SetCurrentHp(0);
                spawned->Killed(EntityInfo::Empty);
            }
            PassTime(1);
        }
    }
}

// With a finger on the stick, a tap on a button of the screen works the button and reaches nothing behind it: the
// chosen foe stays chosen.
TEST(TouchFingers, ATapOnAButtonWhileAFingerRestsOnTheStickKeepsTheFoe) {
    BasePlayerCharacterEntity& hero = OnTheShoals();
    SlowFrames slow(kFramesPerSecond);
    BaseMonsterCharacterEntity& foe = SpawnAhead(hero, 0, 7.0f);
    PassTime(0.3f);
    Tap(OnTheWorld(foe));
    PassTime(0.3f);
    ASSERT_EQ(hero.GetTargetEntity(), &foe);
    PutFinger(MiddleOf("Gameplay/MoveJoystick/Base"), 0);
    PassTime(0.3f);
    for (void (*tap)(Spot) : {Tap, QuickTap}) {
        tap("Gameplay/MenuButton");
        PassTime(0.3f);
        EXPECT_TRUE(FindWidget("Gameplay/TouchMenu"));
        EXPECT_EQ(hero.GetTargetEntity(), &foe) << "the tap went through the button";
        tap("Gameplay/MenuButton");
        PassTime(0.3f);
    }
    LiftFinger(0);
}

// Two fingers on the world that spread apart zoom the view in; a finger that holds the attack button and one that
// slides over the world zoom nothing.
TEST(TouchFingers, OnlyTwoFingersOnTheWorldZoomTheView) {
    Engine::Screen::SetResolution(1600, 720, Engine::FullScreenMode::Windowed);
    EnterTown("Warrior", Options{.usesTouch = true});
    PassTime(1);
    SlowFrames slow(kFramesPerSecond);
    const FollowCameraControls& rig = CameraRig();
    const float zoom = rig.zoomDistance;
    SlideTwoFingers(Vector2(750, 500), Vector2(600, 500), Vector2(850, 500), Vector2(1000, 500), 0.3f);
    PassTime(0.3f);
    EXPECT_LT(rig.zoomDistance, zoom - 1) << "fingers spreading did not zoom in";

    const float zoomed = rig.zoomDistance;
    const Vector2 attack = MiddleOf("Actions/Attack");
    SlideTwoFingers(attack, attack, Vector2(850, 500), Vector2(1000, 500), 0.3f);
    PassTime(0.3f);
    EXPECT_NEAR(rig.zoomDistance, zoomed, 0.01f) << "a finger on the attack button made a pinch";
}

} // namespace
} // namespace Fenwyr
