#include "control/base_player_character_controller.hpp"
#include "control/camera/follow_camera_controls.hpp"
#include "engine/physics/collider.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/renderers/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "support/game/controls.hpp"
#include "support/game/starter_game.hpp"
#include "support/player.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace Fenwyr {
namespace {

using namespace Testing;

const Engine::Node& NodeWithColliderNamed(std::string_view name) {
    for (const Engine::Collider* collider : Engine::Scenes::FindAll<Engine::Collider>()) {
        if (collider->GetNode().name == name) {
            return collider->GetNode();
        }
    }
    throw std::runtime_error("The map has no collider named " + std::string(name));
}

// Turning the view with the right button, along the side of a warehouse, turns only the heading: the view does not
// tip over the character where the wall comes behind him, and the pitch kept for the next start is the one chosen.
TEST(Camera, ARightDragAlongAWallTurnsOnlyTheHeading) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    const Engine::Node& warehouse = NodeWithColliderNamed("Warehouse");
    const Vector3 front = warehouse.Rotation() * Math::kForward;
    hero.Teleport(warehouse.Position() + front * 3.0f, Math::LookRotation(front), false);
    PassTime(1);
    const FollowCameraControls& rig = CameraRig();
    const Engine::Node& camera = rig.GetNode();
    const float pitch = rig.xRotation;
    const Vector2 middle = Engine::Screen::Size() / 2.0f;
    for (int turn = 0; turn < 12; ++turn) {
        const float heading = rig.yRotation;
        Drag(middle, middle + Vector2(120, 0), 1);
        SCOPED_TRACE(testing::Message() << "turned from " << heading << " to " << rig.yRotation);
        EXPECT_GT(std::abs(Math::DeltaAngle(heading, rig.yRotation)), 10.0f);
        EXPECT_EQ(rig.xRotation, pitch);
        EXPECT_NEAR(Math::DeltaAngle(camera.EulerAngles().x, pitch), 0.0f, 0.01f);
        if (turn == 3) {
            SavePicture("camera_turned_by_the_warehouse");
        }
    }
    EXPECT_EQ(Engine::Preferences::GetFloat("GAMEPLAY_XRotation", 0.0f), pitch);
}

// A lantern post blocks nothing, so it does not pull the camera in; where it stands between the camera and the
// character it is not drawn, or a camera that came to rest behind it would see little else.
TEST(Camera, ALanternBetweenTheCameraAndTheCharacterIsNotDrawn) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    const Engine::Node& lantern = LanternPost();
    const std::vector<Engine::Renderer*> parts = lantern.FindAllInChildren<Engine::Renderer>();
    ASSERT_FALSE(parts.empty());
    const auto isDrawn = [&] {
        return std::ranges::none_of(parts, [](const Engine::Renderer* part) { return part->forceRenderingOff; });
    };
    FollowCameraControls& rig = CameraRig();
    rig.xRotation = 8;
    rig.zoomDistance = 5;
    const Vector3 ahead = Math::FromEuler(0, rig.yRotation, 0) * Math::kForward;
    hero.Teleport(lantern.Position() + ahead * 2.0f, Math::LookRotation(ahead), false);
    PassTime(0.5f);
    SavePicture("camera_behind_a_lantern");
    EXPECT_NEAR(rig.ArmLength(), 5.0f, 0.01f) << "the post pulled the camera in";
    EXPECT_FALSE(isDrawn());

    hero.Teleport(lantern.Position() + ahead * 2.0f + Vector3(3, 0, 0), Math::LookRotation(ahead), false);
    PassTime(0.5f);
    EXPECT_TRUE(isDrawn());
}

} // namespace
} // namespace Fenwyr
