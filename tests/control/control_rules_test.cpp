#include "control/camera/follow_camera.hpp"
#include "control/camera/follow_camera_controls.hpp"
#include "control/input/input_manager.hpp"
#include "control/input/input_setting_manager.hpp"
#include "control/nearby_entity_detector.hpp"
#include "control/point_click/player_character_controller.hpp"
#include "control/shooter/shooter_gameplay_camera_controller.hpp"
#include "control/shooter/shooter_player_character_controller.hpp"
#include "engine/assets/content.hpp"
#include "engine/base/files.hpp"
#include "engine/base/objects/binding.hpp"
#include "engine/base/text/text.hpp"
#include "engine/physics/colliders_3d.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "entities/combat/carriers/area_damage_entity.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_building_component.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/usable_items.hpp"
#include "gamedata/maps/map_info.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "models/playable/animation_playable_behaviour.hpp"
#include "models/playable/playable_character_model.hpp"
#include "net/client/hubs/client_inventory_actions.hpp"
#include "net/client/item_answer_wait.hpp"
#include "records/character/small_records.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/shooting_range.hpp"
#include "support/game/two_players.hpp"
#include "support/peer.hpp"
#include "support/player.hpp"
#include "support/widget_screen.hpp"
#include "ui/character/heads_up/heads_up_parts.hpp"
#include "ui/character/heads_up/state_activators.hpp"
#include "ui/hud/scenes/ui_scene_gameplay.hpp"
#include "world/buildings/building_entity.hpp"
#include "world/drops/item_drop_entity.hpp"
#include "world/npcs/npc_entity.hpp"
#include "world/vehicles/vehicle_entity.hpp"
#include "world/warp_portal_entity.hpp"

#include <gmock/gmock.h>

namespace Fenwyr {
namespace {

using namespace Testing;
using Engine::KeyCode;
using testing::ElementsAre;

// A player's rebinding stays in its own slot, even onto a later slot's default, and a stored number that is no key
// gives that slot's default back.
TEST(KeyBindings, StoredKeysKeepTheirSlotsAndNonsenseFallsBack) {
    PrepareGame();
    namespace Preferences = Engine::Preferences;
    Preferences::SetInt("SETTING_KEY_BIND_Jump_0", Engine::ToNumber(KeyCode::PadNorth));
    Preferences::SetInt("SETTING_KEY_BIND_Attack_0", 123456);
    InputSettingManager& bindings = BindKeys({{"Jump", KeyCode::Space},
                                              {"Jump", KeyCode::PadNorth},
                                              {"Jump", KeyCode::Space},
                                              {"Attack", KeyCode::F},
                                              {"Dash", KeyCode::Q}});

    // The repeated default is the only entry left out.
    EXPECT_THAT(bindings.KeysOf("Jump"), ElementsAre(KeyCode::PadNorth, KeyCode::PadNorth));
    EXPECT_THAT(bindings.KeysOf("Attack"), ElementsAre(KeyCode::F));
    EXPECT_THAT(bindings.KeysOf("Dash"), ElementsAre(KeyCode::Q));
    EXPECT_EQ(bindings.GetKeySetting("Jump", 2), KeyCode::None);
    EXPECT_EQ(bindings.GetKeySetting("Jump", -1), KeyCode::None);

    bindings.SetKeySetting("Dash", 0, KeyCode::E);
    EXPECT_EQ(Preferences::GetInt("SETTING_KEY_BIND_Dash_0"), Engine::ToNumber(KeyCode::E));
    bindings.ResetSettings();
    EXPECT_THAT(bindings.KeysOf("Jump"), ElementsAre(KeyCode::Space, KeyCode::PadNorth));
    EXPECT_EQ(Preferences::GetInt("SETTING_KEY_BIND_Jump_0"), Engine::ToNumber(KeyCode::Space));
}

/// A camera ten metres behind the target that walls pull in front of them.
FollowCamera& WallSpringCamera(Engine::Node& target) {
    Engine::Node& rig = Engine::Node::Create("Rig");
    rig.AddComponent<Engine::Camera>();
    auto& camera = rig.AddComponent<FollowCamera>();
    camera.target = target;
    camera.zoomDistance = 10.0f;
    camera.enableWallHitSpring = true;
    return camera;
}

// The camera stops short of a wall between it and what it follows, by the probe's half width, and backs out again.
TEST(FollowCameraWalls, TheCameraStaysInFrontOfAWallBehindTheTarget) {
    PrepareGame();
    Engine::Node& target = Engine::Node::Create("Target");
    FollowCamera& camera = WallSpringCamera(target);
    Engine::Node& rig = camera.GetNode();
    Engine::Node& wall = Engine::Node::Create("Wall");
    wall.SetPosition({0.0f, 0.0f, -4.1f});
    wall.AddComponent<Engine::BoxCollider>().SetSize({20.0f, 20.0f, 0.2f});
    StepFrames(2);
    EXPECT_NEAR(rig.Position().z, -3.0f, 1e-3f);
    EXPECT_NEAR(rig.Position().x, 0.0f, 1e-4f);

    wall.SetActive(false);
    StepFrames(2);
    EXPECT_NEAR(rig.Position().z, -10.0f, 1e-3f);

    // Two metres off the wall, the camera rises over him instead of coming into his body, stays off the wall and
    // looks down on him, in the middle of the view.
    wall.SetPosition({0.0f, 0.0f, -2.1f});
    wall.SetActive(true);
    StepFrames(30);
    EXPECT_GT(rig.Position().z, -2.1f + 0.1f + 0.3f);
    EXPECT_GT(Math::Length(rig.Position() - target.Position()), 1.5f);
    EXPECT_LT(rig.Forward().y, -0.5f) << "the camera does not look down on him";
    const Vector3 sight = Math::Normalized(target.Position() - rig.Position());
    EXPECT_GT(Math::Dot(sight, rig.Forward()), std::cos(Math::kDegreesToRadians * 10.0f)) << "the view looks past him";
    EXPECT_EQ(camera.xRotation, 0.0f) << "the chosen pitch changed";

    // With his back to the wall, no view from behind has room to have him ahead of it, and a view from in front of him
    // would look past him at the floor: the view is his own, the way that was chosen.
    wall.SetPosition({0.0f, 0.0f, -0.8f});
    StepFrames(30);
    EXPECT_LT(camera.ArmLength(), 0.01f);
    EXPECT_NEAR(rig.Forward().z, 1.0f, 1e-3f);
    EXPECT_EQ(camera.xRotation, 0.0f) << "the chosen pitch changed";
}

// The ground that the target stands on is no wall: on a level floor as on one that slopes as steeply as a character
// walks, the camera orbits the point that it looks at, at the chosen pitch and distance.
TEST(FollowCameraWalls, TheGroundUnderTheTargetLeavesTheOrbitAlone) {
    PrepareGame();
    Engine::Node& target = Engine::Node::Create("Target");
    FollowCamera& camera = WallSpringCamera(target);
    Engine::Node& rig = camera.GetNode();
    camera.xRotation = 30.0f;
    Engine::Node& ground = Engine::Node::Create("Ground");
    ground.AddComponent<Engine::BoxCollider>().SetSize({40.0f, 1.0f, 40.0f});
    for (const float slope : {0.0f, 30.0f, -45.0f}) {
        SCOPED_TRACE(testing::Message() << "a floor sloping by " << slope << " degrees");
        // Its top lies half a metre under the point looked at, as under a character's middle.
        const Quaternion tilt = Math::FromEuler(0.0f, 0.0f, slope);
        ground.SetPositionAndRotation(tilt * Vector3(0.0f, -1.0f, 0.0f), tilt);
        StepFrames(2);
        EXPECT_NEAR(rig.Position().x, 0.0f, 1e-3f);
        EXPECT_NEAR(rig.Position().y, 5.0f, 1e-3f);
        EXPECT_NEAR(rig.Position().z, -8.660f, 1e-3f);
    }
}

// A smoothed turn goes on after its push and dies away; an unsmoothed one ends with the frame it was given in.
TEST(FollowCameraControls, ASmoothedTurnDiesAwayAndAnUnsmoothedOneStopsAtOnce) {
    PrepareGame();
    Engine::Node& target = Engine::Node::Create("Target");
    for (const bool isSmoothed : {false, true}) {
        Engine::Node& rig = Engine::Node::Create("Rig");
        rig.AddComponent<Engine::Camera>();
        auto& controls = rig.AddComponent<FollowCameraControls>();
        controls.target = target;
        controls.updateRotation = false;
        controls.smoothRotateY = isSmoothed;
        StepFrames(1);
        controls.YRotationVelocity = 6.0f;
        StepFrames(1);
        EXPECT_FLOAT_EQ(controls.yRotation, 6.0f) << isSmoothed;
        StepFrames(10);
        if (isSmoothed) {
            EXPECT_GT(controls.yRotation, 12.0f);
            EXPECT_GT(controls.YRotationVelocity, 0.0f);
            EXPECT_LT(controls.YRotationVelocity, 1.0f);
        } else {
            EXPECT_FLOAT_EQ(controls.yRotation, 6.0f);
            EXPECT_EQ(controls.YRotationVelocity, 0.0f);
        }
    }
}

// A kick tilts the placed camera up and it comes back level by itself, while the orbit that the player set stays.
TEST(FollowCameraControls, ARecoilTiltsTheViewAndLeavesTheOrbitAlone) {
    PrepareGame();
    Engine::Node& rig = Engine::Node::Create("Rig");
    rig.AddComponent<Engine::Camera>();
    auto& controls = rig.AddComponent<FollowCameraControls>();
    controls.target = Engine::Node::Create("Target");
    controls.startXRotation = 30.0f;
    controls.startZoomDistance = 10.0f;
    StepFrames(2);
    EXPECT_NEAR(Math::Distance(rig.Position(), Vector3(0.0f, 5.0f, -8.660f)), 0.0f, 1e-3f);
    EXPECT_NEAR(rig.EulerAngles().x, 30.0f, 1e-3f);

    controls.Recoil(-2.0f, 0.0f, 0.0f);
    StepFrames(5);
    EXPECT_LT(rig.EulerAngles().x, 29.5f);
    EXPECT_NEAR(Math::Distance(rig.Position(), Vector3(0.0f, 5.0f, -8.660f)), 0.0f, 1e-3f);
    PassTime(5.0f);
    EXPECT_NEAR(rig.EulerAngles().x, 30.0f, 0.01f);
    EXPECT_FLOAT_EQ(controls.xRotation, 30.0f);
}

// With zoom by aspect ratio, the distance is that of the screen's shape in its table, and one that the table lacks
// keeps the distance that it had.
TEST(FollowCameraZoom, TheScreensShapePicksTheDistanceFromTheTable) {
    PrepareGame();
    Engine::Node& rig = Engine::Node::Create("Rig");
    auto& lens = rig.AddComponent<Engine::Camera>();
    auto& camera = rig.AddComponent<FollowCamera>();
    camera.target = Engine::Node::Create("Target");
    camera.zoomByAspectRatio = true;
    camera.zoomByAspectRatioSettings = {{5, 4, 7.0f}, {16, 9, 2.0f}, {3, 2, 3.0f}, {4, 3, 5.5f}};
    const float screenAspect = Engine::Screen::Size().x / Engine::Screen::Size().y;
    struct Case {
        float aspect;
        float zoom;
    };
    for (const Case& test : {Case{2.0f, 10.0f}, Case{16.0f / 9.0f, 2.0f}, Case{1.5f, 3.0f}, Case{1.51f, 3.0f},
                             Case{2.2f, 3.0f}, Case{1.25f, 7.0f}}) {
        SCOPED_TRACE(test.aspect);
        // The viewport is narrowed or lowered to that shape.
        lens.viewport.width = std::min(1.0f, test.aspect / screenAspect);
        lens.viewport.height = std::min(1.0f, screenAspect / test.aspect);
        StepFrames(1);
        EXPECT_FLOAT_EQ(camera.zoomDistance, test.zoom);
        EXPECT_NEAR(Math::Length(rig.Position()), test.zoom, 1e-3f);
    }
}

// A monster that was refused as it came into range is listed when it comes again alive, and one whose body leaves
// the sensor while its hit box is still inside stays listed.
TEST(NearbyEntities, AMonsterIsTestedAgainAtEachEntryAndLeavesWithItsLastCollider) {
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    // The proving ground has no controller to make it so.
    GameInstance::SetPlayingCharacter(&hero);
    auto& dummy = Spawn("templates/dummy", hero.Position() + Vector3(30, 0, 0));
    PassTime(0.2f);
    NearbyEntityDetector& detector = NearbyEntityDetector::Create("Sensor", 5);
    detector.findMonster = true;
    detector.findOnlyAliveMonsters = true;
    PassTime(0.2f);
    const auto listed = [&] { return detector.monsters.size() == 1 && detector.monsters.front() == &dummy; };

    dummy.SetCurrentHp(0);
    dummy.Teleport(hero.Position() + Vector3(2, 0, 0), dummy.GetNode().Rotation(), false);
    PassTime(0.2f);
    ASSERT_TRUE(dummy.IsDead());
    EXPECT_TRUE(detector.monsters.empty());

    dummy.SetCurrentHp(dummy.MaxHp());
    dummy.Teleport(hero.Position() + Vector3(30, 0, 0), dummy.GetNode().Rotation(), false);
    PassTime(0.2f);
    dummy.Teleport(hero.Position() + Vector3(2, 0, 0), dummy.GetNode().Rotation(), false);
    PassTime(0.2f);
    EXPECT_TRUE(listed());

    // Its body's collider is switched off, which the sensor counts as leaving; the hit box is still there.
    dummy.FindComponent<Engine::CapsuleCollider>()->SetEnabled(false);
    PassTime(0.2f);
    EXPECT_TRUE(listed());
    dummy.Teleport(hero.Position() + Vector3(30, 0, 0), dummy.GetNode().Rotation(), false);
    PassTime(0.2f);
    EXPECT_TRUE(detector.monsters.empty());
    Engine::Destroy(detector.GetNode());
}

// A foe left off as it came near, here because it had fallen, takes its place by distance in the frame in which it
// may be listed, so that the nearest is first at once.
TEST(NearbyEntities, AFoeListedOnceItMayBeStandsInItsPlaceByDistance) {
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    GameInstance::SetPlayingCharacter(&hero);
    auto& far = Spawn("templates/dummy", hero.Position() + Vector3(30, 0, 0));
    auto& near = Spawn("templates/dummy", hero.Position() + Vector3(0, 0, 30));
    PassTime(0.2f);
    NearbyEntityDetector& detector = NearbyEntityDetector::Create("Sensor", 5);
    detector.findMonster = true;
    detector.findOnlyAliveMonsters = true;
    PassTime(0.2f);

    near.SetCurrentHp(0);
    far.Teleport(hero.Position() + Vector3(4, 0, 0), far.GetNode().Rotation(), false);
    near.Teleport(hero.Position() + Vector3(0, 0, 2), near.GetNode().Rotation(), false);
    PassTime(0.2f);
    ASSERT_THAT(detector.monsters, ElementsAre(&far));

    near.SetCurrentHp(near.MaxHp());
    StepFrames(1);
    EXPECT_THAT(detector.monsters, ElementsAre(&near, &far));
    Engine::Destroy(detector.GetNode());
}

} // namespace
} // namespace Fenwyr

namespace Fenwyr {
namespace {

using namespace Testing;

/// The proving ground's players play under a point-and-click controller of that mode.
void AddPilot(std::string_view mode) {
    Engine::Content::AddFile("templates/pilot_camera.json", R"({
        "tag": "MainCamera",
        "components": { "Camera": {}, "FollowCameraControls": { "startXRotation": 40, "startZoomDistance": 12 } } })");
    Engine::Content::AddFile("templates/pilot.json", Engine::Text::Format(R"({{
        "components": {{ "PlayerCharacterController": {{
            "gameplayCameraTemplate": "templates/pilot_camera", "controllerMode": "{0}" }} }} }})",
                                                                          mode));
}

constexpr std::string_view kPiloted = R"({"defaultControllerPrefab": "templates/pilot"})";

/// Plays alone in the proving ground's yard under a point-and-click controller of that mode.
BasePlayerCharacterEntity& PlayUnder(std::string_view mode, const std::string& name = "Hero") {
    AddPilot(mode);
    StartProvingGround(kPiloted);
    BasePlayerCharacterEntity& hero = PlayAlone(NewFighter(name));
    PassTime(0.5f);
    return hero;
}

float Walked(const BasePlayerCharacterEntity& hero, const Vector3& from) {
    return Math::Length(Math::Flattened(hero.Position() - from));
}

void HoldFor(KeyCode key, float seconds) {
    HoldKey(key);
    PassTime(seconds);
    ReleaseKey(key);
    PassTime(0.2f);
}

// A controller template may wire its set-up and its take-down; taking the first character runs both, the take-down
// of no character first: the flag goes up and the banner comes down.
TEST(ControllerModes, TheAuthoredSetupAndDesetupEventsFire) {
    AddPilot("WASD");
    Engine::Content::AddFile("templates/pilot.json", R"({
        "components": {"PlayerCharacterController": {"gameplayCameraTemplate": "templates/pilot_camera",
            "onSetup": {"target": "Flag", "action": "SetActive", "argument": true},
            "onDesetup": {"target": "Banner", "action": "SetActive", "argument": false}}},
        "children": [{"name": "Flag", "active": false}, {"name": "Banner"}]})");
    StartProvingGround(kPiloted);
    PlayAlone(NewFighter("Hero"));
    const BasePlayerCharacterController* controller = BasePlayerCharacterController::Singleton();
    ASSERT_NE(controller, nullptr);
    EXPECT_TRUE(controller->GetNode().FindChild("Flag")->IsActiveSelf());
    EXPECT_FALSE(controller->GetNode().FindChild("Banner")->IsActiveSelf());
}

// Pointing only: a click on the ground walks there, and the movement keys do nothing.
TEST(ControllerModes, PointingWalksByClicksAlone) {
    BasePlayerCharacterEntity& hero = PlayUnder("PointClick");
    const Vector3 start = hero.Position();
    HoldFor(KeyCode::W, 0.6f);
    EXPECT_LT(Walked(hero, start), 0.05f);
    const Vector3 destination = start + Vector3(3, 0, 3);
    Click(OnScreen(destination));
    WaitUntil([&] { return Walked(hero, destination) < 0.6f; }, 5);
}

// Keys only: the movement keys walk, and a click on the ground does not.
TEST(ControllerModes, KeysWalkAndClicksDoNot) {
    BasePlayerCharacterEntity& hero = PlayUnder("WASD");
    const Vector3 start = hero.Position();
    Click(OnScreen(start + Vector3(3, 0, 3)));
    PassTime(1.0f);
    EXPECT_LT(Walked(hero, start), 0.05f);
    HoldFor(KeyCode::W, 0.6f);
    EXPECT_GT(Walked(hero, start), 1.0f);
}

// On a touch screen the stick walks and the attack button fights; a gamepad does the same with its own stick and
// button, side by side with the touches.
TEST(ControllerModes, TouchAndGamepadBothWalkAndAttack) {
    BasePlayerCharacterEntity& hero = PlayUnder("WASD");
    BindKeys({{"Attack", KeyCode::F}, {"Attack", KeyCode::PadWest}});
    InputManager::UseMobileInputOnNonMobile = true;
    InputManager::UseNonMobileInput = true;
    Engine::Content::Mount(Engine::Files::Join(Engine::Application::ProgramFolder(), "samplers/controls"));
    ShowScreen(R"({"template": "screens/touch"})");

    const Vector3 start = hero.Position();
    const Vector2 stick = ReachablePoint(WidgetNamed("Stick")).value();
    PutFinger(stick);
    SlideFinger(stick + Vector2(0, 200));
    PassTime(0.6f);
    LiftFinger();
    PassTime(0.2f);
    EXPECT_GT(Walked(hero, start), 1.0f);

    const Vector3 halfway = hero.Position();
    PushStick({0.0f, 1.0f});
    PassTime(0.6f);
    PushStick({});
    PassTime(0.2f);
    EXPECT_GT(Walked(hero, halfway), 1.0f);

    auto& dummy = Spawn("templates/dummy", hero.Position() + Math::Normalized(hero.Position() - start) * 1.2f);
    PassTime(0.3f);
    PutFinger("Attack");
    WaitUntil([&] { return dummy.CurrentHp() < dummy.MaxHp(); }, 4);
    LiftFinger();
    PassTime(1.5f);
    const int afterTouch = dummy.CurrentHp();
    HoldKey(KeyCode::PadWest);
    WaitUntil([&] { return dummy.CurrentHp() < afterTouch; }, 4);
    ReleaseKey(KeyCode::PadWest);
}

// A step taken in the middle of a blow breaks off the blow's animation; a blow left alone plays on.
TEST(ControllerModes, AStepInTheMiddleOfABlowBreaksOffItsAnimation) {
    BasePlayerCharacterEntity& hero = PlayUnder("WASD");
    auto& bindings = Engine::Node::Create("Input").AddComponent<InputSettingManager>();
    bindings.settings = {{"Attack", KeyCode::F}};
    bindings.Setup();
    Spawn("templates/dummy", hero.Position() + hero.GetNode().Forward() * 1.2f);
    PassTime(0.3f);
    const auto blowShown = [&hero] {
        auto& model = dynamic_cast<PlayableCharacterModel&>(*hero.Model());
        const Engine::ClipMixer& mixer = model.Behaviour()->Graph().Layer(2).mixer;
        return !mixer.empty() && mixer.front().clip->name == "Punch";
    };
    for (const bool steps : {false, true}) {
        HoldKey(KeyCode::F);
        WaitUntil([&] { return hero.IsAttacking(); }, 4);
        ReleaseKey(KeyCode::F);
        if (steps) {
            HoldKey(KeyCode::S);
        }
        PassTime(0.25f);
        EXPECT_EQ(blowShown(), !steps) << (steps ? "stepped" : "stood");
        if (steps) {
            ReleaseKey(KeyCode::S);
        }
        WaitUntil([&] { return !hero.IsAttacking(); }, 4);
        PassTime(1.0f);
    }
}

// A monster that bears the player's name is still a monster that may be picked; only the player itself may not.
TEST(ControllerModes, AMonsterNamedLikeThePlayerCanBeTargeted) {
    Engine::Content::AddFile(
        "templates/namesake.json",
        R"({"template": "templates/dummy", "components": {"MonsterCharacterEntity": {"entityTitle": "Namesake"}}})");
    BasePlayerCharacterEntity& hero = PlayUnder("PointClick", "Namesake");
    auto& dummy = Spawn("templates/namesake", hero.Position() + Vector3(0, 0, 4));
    PassTime(0.3f);
    ASSERT_EQ(dummy.Title(), hero.Title());
    auto& controller = dynamic_cast<PlayerCharacterController&>(Controller());
    Click(OnScreen(dummy));
    EXPECT_EQ(controller.SelectedEntity.Get(), &dummy);
    Click(OnScreen(dummy));
    EXPECT_EQ(controller.TargetEntity.Get(), &dummy);
    Click(OnScreen(hero));
    EXPECT_NE(controller.SelectedEntity.Get(), &hero);
}

// A button may drop the target by the controller's own action name, keeping the selection when it asks to.
TEST(ControllerModes, AnAuthoredCallDropsTheTargetAndMayKeepTheSelection) {
    BasePlayerCharacterEntity& hero = PlayUnder("PointClick");
    auto& dummy = Spawn("templates/dummy", hero.Position() + Vector3(0, 0, 4));
    PassTime(0.3f);
    auto& controller = dynamic_cast<PlayerCharacterController&>(Controller());
    Click(OnScreen(dummy));
    Click(OnScreen(dummy));
    ASSERT_EQ(controller.TargetEntity.Get(), &dummy);
    const auto call = [&](Engine::ActionArgument argument) {
        return Engine::Binding{Engine::Ref<Engine::Object>(&controller), "ClearTarget", std::move(argument)}.Call();
    };
    ASSERT_TRUE(call(true));
    EXPECT_EQ(controller.TargetEntity.Get(), nullptr);
    EXPECT_EQ(controller.SelectedEntity.Get(), &dummy);
    ASSERT_TRUE(call({}));
    EXPECT_EQ(controller.SelectedEntity.Get(), nullptr);
}

// Another player is clicked to be met where players may not fight, and to be fought where they may.
TEST(ControllerModes, AClickOnAnotherPlayerFightsOnlyWherePlayersMayFight) {
    AddPilot("PointClick");
    Peer guest([] { StartProvingGround(kPiloted); });
    StartProvingGround(kPiloted);
    BasePlayerCharacterEntity& hero = HostOnLan();
    BasePlayerCharacterEntity& visitor = Admit(guest);
    hero.Teleport(visitor.Position() + Vector3(0, 0, -4), Math::kIdentity, false);
    PassTime(0.5f);
    auto& controller = dynamic_cast<PlayerCharacterController&>(Controller());

    Click(OnScreen(visitor));
    ASSERT_TRUE(controller.SelectedEntity);
    EXPECT_EQ(controller.SelectedEntity->EntityTransform(), &visitor.GetNode());
    Click(OnScreen(visitor));
    PassTime(2);
    EXPECT_EQ(visitor.CurrentHp(), visitor.MaxHp());

    dynamic_cast<MapInfo&>(*GameInstance::MapInfos.ValueOr("Yard")).pvpMode = PvpMode::Pvp;
    Click(OnScreen(visitor));
    Click(OnScreen(visitor));
    WaitUntil([&] { return visitor.CurrentHp() < visitor.MaxHp(); }, 4);
}

// The heads-up buttons to use, to hold, to pick up, to craft and to refine show only while there is something near
// to use, hold, take, craft or refine.
TEST(ControllerButtons, UseHoldPickUpCraftAndRefineShowOnlyNearSomethingForThem) {
    Engine::Content::AddFile("data/smithy.json", R"({"Smithy": {"type": "NpcDialog", "showCraftItemDialog": true}})");
    Engine::Content::AddFile("data/forge.json", R"({"Forge": {"type": "NpcDialog", "showRefineDialog": true}})");
    for (const auto& [npc, dialog] : {std::pair("smith", "Smithy"), std::pair("forger", "Forge")}) {
        Engine::Content::AddFile(std::string("templates/") + npc + ".json",
                                 R"({"components": {"NetworkIdentity": {}, "NpcEntity": {"startDialog": ")" +
                                     std::string(dialog) + R"("},
            "CapsuleCollider": {"center": [0, 0.9, 0], "radius": 0.45, "height": 1.8, "isTrigger": true}}})");
    }
    Engine::Content::AddFile("templates/crate.json", R"({"components": {"NetworkIdentity": {}, "BuildingEntity": {},
        "BoxCollider": {"center": [0, 0.25, 0], "size": 0.5}}})");
    BasePlayerCharacterEntity& hero = PlayUnder("PointClick");
    HeadsUpParts buttons;
    buttons.Add<ActivateButtonActivator>()
        .Add<HoldActivateButtonActivator>()
        .Add<PickUpButtonActivator>()
        .Add<CraftItemUIActivator>()
        .Add<RefineItemUIActivator>();
    PassTime(0.2f);
    EXPECT_EQ(buttons.Shown(), "00000");

    ASSERT_TRUE(hero.CallCmdDropItem(Give(hero, "Pebble"), 1));
    PassTime(0.5f);
    EXPECT_EQ(buttons.Shown(), "00100");

    Engine::Node& smith = SpawnNode("templates/smith", hero.Position() + Vector3(1.5f, 0, 0));
    PassTime(0.5f);
    EXPECT_EQ(buttons.Shown(), "10110");

    Engine::Node& forger = SpawnNode("templates/forger", hero.Position() + Vector3(-1.5f, 0, 0));
    // A crate of the scene's own stands whole; a wrecked one could not be held.
    auto& crate = Spawn<BuildingEntity>("templates/crate", hero.Position() + Vector3(0, 0, 1.5f));
    crate.InitSceneObject();
    PassTime(0.5f);
    EXPECT_EQ(buttons.Shown(), "11111");

    hero.Teleport(hero.Position() + Vector3(0, 0, 30), hero.GetNode().Rotation(), false);
    PassTime(0.5f);
    EXPECT_EQ(buttons.Shown(), "00000");
    for (Engine::Node* node : {&smith, &forger, &crate.GetNode()}) {
        Engine::Destroy(*node);
    }
}

// The crosshair takes its hit colour while the player has picked something that can be hurt, and not for an NPC.
TEST(ControllerButtons, TheCrosshairTakesItsHitColourOnlyOverWhatCanBeHurt) {
    Engine::Content::AddFile("data/smithy.json", R"({"Smithy": {"type": "NpcDialog", "showCraftItemDialog": true}})");
    Engine::Content::AddFile("templates/smith.json", R"({"components": {
        "NetworkIdentity": {}, "NpcEntity": {"startDialog": "Smithy"},
        "CapsuleCollider": {"center": [0, 0.9, 0], "radius": 0.45, "height": 1.8, "isTrigger": true}}})");
    BasePlayerCharacterEntity& hero = PlayUnder("PointClick");
    Engine::Node& crosshair = Engine::Node::Create("Crosshair");
    auto& mark = Engine::Node::Create("Mark", &crosshair).AddComponent<Engine::Image>();
    crosshair.AddComponent<SetCrosshairColorWhileHitDamageable>().crosshairImages = {mark};
    auto& dummy = Spawn("templates/dummy", hero.Position() + Vector3(0, 0, 4));
    Engine::Node& smith = SpawnNode("templates/smith", hero.Position() + Vector3(4, 0, 0));
    PassTime(0.3f);
    EXPECT_EQ(mark.GetColor(), Color::Green());
    Click(OnScreen(dummy));
    PassTime(0.1f);
    EXPECT_EQ(mark.GetColor(), Color::Red());
    Click(OnScreen(*smith.FindComponent<NpcEntity>()));
    PassTime(0.1f);
    EXPECT_EQ(mark.GetColor(), Color::Green());
}

// A mover pins the playing character to its point after every frame, wherever the point goes.
TEST(ControllerButtons, ThePlayingCharacterIsPinnedToItsPoint) {
    BasePlayerCharacterEntity& hero = PlayUnder("PointClick");
    Engine::Node& seat = Engine::Node::Create("Seat");
    seat.SetPositionAndRotation(hero.Position() + Vector3(5, 0, 2), Math::AngleAxis(90, Math::kUp));
    Engine::Node::Create("Mover").AddComponent<PlayingCharacterEntityFollowTargetMover>().targetTransform = seat;
    PassTime(0.1f);
    EXPECT_TRUE(Math::Approximately(hero.Position(), seat.Position()));
    EXPECT_TRUE(Math::Approximately(hero.GetNode().Rotation(), seat.Rotation()));
    seat.SetPosition(seat.Position() + Vector3(-3, 0, 0));
    PassTime(0.1f);
    EXPECT_TRUE(Math::Approximately(hero.Position(), seat.Position()));
}

// A building in reach shows the hold button, and the mouse held down on it for a while opens its menu on the
// gameplay screen, once for each hold.
TEST(ControllerButtons, AMouseHeldOnABuildingOpensItsMenu) {
    AddCrateKit();
    BasePlayerCharacterEntity& hero = PlayUnder("PointClick");
    Engine::Node& buttons = Engine::Node::Create("Buttons");
    Engine::Node& hold = AddButton<HoldActivateButtonActivator>(buttons, "Hold");
    auto& screen = Engine::Node::Create("Gameplay").AddComponent<UISceneGameplay>();
    std::vector<const BuildingEntity*> menus;
    screen.onShowCurrentBuildingDialog.Add([&](BuildingEntity& building) { menus.push_back(&building); });
    const Vector3 spot = hero.Position() + Vector3(2, 0, 1);
    hero.Building()->CallCmdConstructBuilding(Give(hero, "Kit"), spot, {0, 0, 0}, 0);
    WaitUntil([] { return !Engine::Scenes::FindAll<BuildingEntity>().empty(); });
    const BuildingEntity& crate = *Engine::Scenes::FindAll<BuildingEntity>().front();
    PassTime(0.3f);
    EXPECT_TRUE(hold.IsActiveSelf());

    MoveMouse(OnScreen(spot + Vector3(0, 0.5f, 0)));
    HoldKey(KeyCode::MouseLeft);
    PassTime(0.5f);
    EXPECT_TRUE(menus.empty()) << "a short press is no hold";
    PassTime(1.0f);
    ReleaseKey(KeyCode::MouseLeft);
    ASSERT_FALSE(menus.empty());
    EXPECT_EQ(menus.front(), &crate);
    const std::size_t opened = menus.size();
    PassTime(1.0f);
    EXPECT_EQ(menus.size(), opened) << "opened again after the hold";

    hero.Teleport(hero.Position() + Vector3(0, 0, -30), hero.GetNode().Rotation(), false);
    PassTime(0.5f);
    EXPECT_FALSE(hold.IsActiveSelf());
}

// A click on an item lying out of reach walks the character to it and picks it up, once.
TEST(ControllerModes, AClickedDropIsWalkedToAndPickedUp) {
    BasePlayerCharacterEntity& hero = PlayUnder("PointClick");
    const int pebble = IdOf("Pebble");
    ASSERT_TRUE(hero.CallCmdDropItem(Give(hero, "Pebble"), 1));
    WaitUntil([] { return !Engine::Scenes::FindAll<ItemDropEntity>().empty(); });
    ASSERT_EQ(CountNonEquipItems(hero, pebble), 0);
    const Vector3 lying = Engine::Scenes::FindAll<ItemDropEntity>().front()->GetNode().Position();
    hero.Teleport(lying + Vector3(0, 0, 4), hero.GetNode().Rotation(), false);
    PassTime(0.3f);

    Click(OnScreen(lying));
    WaitUntil([&] { return CountNonEquipItems(hero, pebble) == 1; }, 10);
    EXPECT_LT(Walked(hero, lying), 3.5f);
    PassTime(0.5f);
    EXPECT_EQ(CountNonEquipItems(hero, pebble), 1);
    EXPECT_TRUE(Engine::Scenes::FindAll<ItemDropEntity>().empty());
}

// Clicks on a free cart walk the character to it and seat it as the driver; a cart that cannot be hurt is no target.
TEST(ControllerModes, AClickOnAFreeCartWalksToItAndSeatsTheCharacter) {
    Engine::Content::AddFile("templates/cart.json", R"({"components": {"NetworkIdentity": {},
        "VehicleEntity": {"canBeAttacked": false, "seats": [{"passengingTransform": "Seat"}]},
        "CharacterController": {"center": [0, 0.5, 0], "radius": 0.5, "height": 1},
        "CharacterControllerEntityMovement": {}},
      "children": [{"name": "Seat", "position": [0, 1, 0]}]})");
    AddToYard(R"({"name": "Cart", "template": "templates/cart", "position": [0, 0, 5]})");
    BasePlayerCharacterEntity& hero = PlayUnder("PointClick");
    auto& cart = *Engine::Scenes::FindAll<VehicleEntity>().at(0);

    // The first click picks it out, the second goes for it.
    for (int click = 0; click < 2; ++click) {
        Click(OnScreen(cart.Position() + Vector3(0, 0.5f, 0)));
    }
    WaitUntil([&] { return cart.GetPassenger(0) == &hero; }, 10);
    EXPECT_EQ(Controller().TargetEntity.Get(), nullptr);
    EXPECT_FALSE(cart.ShouldBeAttackTarget()) << "driven, but it cannot be hurt";
}

// Clicks on a portal walk the character within reach of it and send it where the portal leads.
TEST(ControllerModes, ClicksOnAPortalWalkToItAndGoThrough) {
    Engine::Content::AddFile("templates/gate.json", R"({"components": {"NetworkIdentity": {},
        "BoxCollider": {"size": 2, "isTrigger": true},
        "WarpPortalEntity": {"warpToMapInfo": "Yard", "warpToPosition": [20, 0, 0]}}})");
    BasePlayerCharacterEntity& hero = PlayUnder("PointClick");
    const auto& gate = Spawn<WarpPortalEntity>("templates/gate", hero.Position() + Vector3(0, 1, 8));
    PassTime(0.3f);

    for (int click = 0; click < 2; ++click) {
        Click(OnScreen(gate));
    }
    WaitUntil([&] { return Math::Distance(hero.Position(), Vector3(20, 0, 0)) < 0.5f; }, 10);
    EXPECT_EQ(Controller().TargetEntity.Get(), nullptr);
}

// A click on the ground beyond a portal that sends on whoever walks in, one that came after the map, walks round it
// and gets there; once the portal is gone, the walk back goes straight through where it stood.
TEST(ControllerModes, AWalkGoesRoundAPortalThatSendsOnWhileItStands) {
    Engine::Content::AddFile("templates/gate.json", R"({"components": {"NetworkIdentity": {},
        "BoxCollider": {"size": 2, "isTrigger": true},
        "WarpPortalEntity": {"warpImmediatelyWhenEnter": true, "warpToMapInfo": "Yard", "warpToPosition": [20, 0, 0]}}})");
    BasePlayerCharacterEntity& hero = PlayUnder("PointClick");
    const Vector3 start = hero.Position();
    auto& gate = Spawn<WarpPortalEntity>("templates/gate", start + Vector3(0, 1, 8));
    PassTime(0.3f);
    // How far the walk to the spot strays to either side of the straight way there.
    const auto strayOnTheWayTo = [&](const Vector3& spot) {
        Click(OnScreen(spot));
        float stray = 0;
        WaitUntil(
            [&] {
                stray = std::max(stray, std::abs(hero.Position().x - start.x));
                return Walked(hero, spot) < 0.6f;
            },
            10);
        return stray;
    };

    EXPECT_GT(strayOnTheWayTo(start + Vector3(0, 0, 16)), 1.0f);
    Engine::Destroy(gate.GetNode());
    PassTime(0.3f);
    EXPECT_LT(strayOnTheWayTo(start + Vector3(0, 0, 2)), 0.3f);
}

// A click on a floor that was built is a click on the ground: the character walks there and picks nothing out.
TEST(ControllerModes, AClickOnABuiltFloorWalksOntoIt) {
    Engine::Content::AddFile("templates/slab.json", R"({"components": {"NetworkIdentity": {},
        "BuildingEntity": {"maxHp": 10}},
      "children": [{"name": "Slab", "components": {"BoxCollider": {"center": [0, 0.05, 0], "size": [4, 0.1, 4]},
                                                   "BuildingMaterial": {}}}]})");
    BasePlayerCharacterEntity& hero = PlayUnder("PointClick");
    Spawn<BuildingEntity>("templates/slab", hero.Position() + Vector3(0, 0, 6)).SetCurrentHp(10);
    PassTime(0.3f);

    const Vector3 spot = hero.Position() + Vector3(1, 0.1f, 6);
    Click(OnScreen(spot));
    EXPECT_EQ(Controller().SelectedEntity.Get(), nullptr);
    WaitUntil([&] { return Walked(hero, spot) < 0.6f; }, 5);
}

// Each press of the find-enemy button picks the next enemy in reach and turns to it, and comes round to the first.
TEST(ControllerButtons, FindEnemyGoesRoundTheEnemiesInReach) {
    BasePlayerCharacterEntity& hero = PlayUnder("PointClick");
    BindKeys({{"FindEnemy", KeyCode::Tab}});
    auto& controller = dynamic_cast<PlayerCharacterController&>(Controller());
    auto& east = Spawn("templates/dummy", hero.Position() + Vector3(1.5f, 0, 0));
    auto& west = Spawn("templates/dummy", hero.Position() + Vector3(-1.5f, 0, 0));
    PassTime(0.3f);

    std::vector<const BaseGameEntity*> picked;
    for (int press = 0; press < 3; ++press) {
        PressKey(KeyCode::Tab);
        PassTime(0.3f);
        picked.push_back(controller.SelectedGameEntity());
        ASSERT_NE(picked.back(), nullptr);
        const Vector3 facing = Math::Flattened(hero.GetNode().Forward());
        const Vector3 towards = Math::Normalized(Math::Flattened(picked.back()->Position() - hero.Position()));
        EXPECT_GT(Math::Dot(facing, towards), 0.9f) << "press " << press;
    }
    EXPECT_NE(picked[0], picked[1]);
    EXPECT_EQ(picked[0], picked[2]);
    EXPECT_THAT((std::array{picked[0], picked[1]}), testing::UnorderedElementsAre(&east, &west));
}

// The reload button fills the gun in hand from the bag and does nothing to a full one; an empty gun reloads itself.
TEST(ControllerButtons, ReloadFillsTheGunFromTheBag) {
    Engine::Content::AddFile("data/guns.json", R"({
        "Shot": {"type": "AmmoType"},
        "Lead": {"type": "AmmoItem", "ammoType": "Shot", "maxStack": 100},
        "Guns": {"type": "WeaponType", "ammoType": "Shot", "damageInfo": {"damageType": "Raycast"}},
        "Rifle": {"type": "WeaponItem", "weaponType": "Guns", "ammoCapacity": 30, "reloadDuration": 0.5}})");
    BasePlayerCharacterEntity& hero = PlayUnder("PointClick");
    BindKeys({{"Reload", KeyCode::R}});
    Give(hero, "Lead", 100);
    const auto rounds = [&] {
        return std::pair(hero.GetEquipWeapons().rightHand.ammo, CountNonEquipItems(hero, IdOf("Lead")));
    };

    Wield(hero, "Rifle", "Lead", 30);
    PressKey(KeyCode::R);
    PassTime(1.0f);
    EXPECT_EQ(rounds(), std::pair(30, 100));

    Wield(hero, "Rifle", "Lead", 10);
    PassTime(0.2f);
    EXPECT_EQ(rounds(), std::pair(10, 100));
    PressKey(KeyCode::R);
    WaitUntil([&] { return rounds() == std::pair(30, 80); }, 3);

    Wield(hero, "Rifle", "Lead", 0);
    WaitUntil([&] { return rounds() == std::pair(30, 50); }, 3);
}

/// The skill "Blaze", which burns the ground where it is cast, up to 10 away.
void AddBlaze() {
    Engine::Content::AddFile("data/blaze.json", R"({"Blaze": {"type": "SimpleAreaAttackSkill",
        "areaDamageEntity": "templates/blaze", "castDistance": 10, "areaDuration": 3, "applyDuration": 1,
        "damageAmount": {"amount": [[10, 10]]}}})");
    Engine::Content::AddFile("templates/blaze.json", R"({"layer": 2, "components": {"NetworkIdentity": {},
        "AreaDamageEntity": {"poolSize": 1}, "SphereCollider": {"radius": 2, "isTrigger": true}}})");
}

// An area skill used from its hotkey lands where the player aimed it, and not at the character's feet.
TEST(ControllerHotkeys, AnAreaSkillLandsWhereItWasAimed) {
    AddBlaze();
    BasePlayerCharacterEntity& hero = PlayUnder("PointClick");
    hero.Skills().Add({.dataId = IdOf("Blaze"), .level = 1});
    PassTime(0.2f);
    const Vector3 aimed = hero.Position() + Vector3(4, 0, 3);
    Controller().UseHotkey(HotkeyType::Skill, "Blaze", AimPosition::CreatePosition(aimed));
    WaitUntil([] { return !Engine::Scenes::FindAll<AreaDamageEntity>().empty(); }, 3);
    const Vector3 landed = Engine::Scenes::FindAll<AreaDamageEntity>().front()->GetNode().Position();
    EXPECT_LT(Math::Length(Math::Flattened(landed - aimed)), 0.1f);
}

// Aimed by its hotkey with the mouse, an area skill marks the ground under the pointer, and no farther away than it
// can be cast.
TEST(ControllerHotkeys, AnAreaSkillIsAimedUnderThePointerUpToItsCastDistance) {
    AddBlaze();
    BasePlayerCharacterEntity& hero = PlayUnder("PointClick");
    hero.Skills().Add({.dataId = IdOf("Blaze"), .level = 1});
    PassTime(0.2f);
    BaseSkill& blaze = *GameInstance::Skills.ValueOr(IdOf("Blaze"));
    // What the hotkey does in each frame that its key is held.
    const auto aimAt = [&](const Vector3& pointed) {
        MoveMouse(OnScreen(pointed));
        StepFrames(1);
        return blaze.UpdateAimControls({}, 1).position;
    };
    const Vector3 near = hero.Position() + Vector3(4, 0, 3);
    EXPECT_LT(Math::Distance(aimAt(near), near), 0.1f);
    const Vector3 far = aimAt(hero.Position() + Vector3(0, 0, 20));
    EXPECT_NEAR(Math::Length(Math::Flattened(far - hero.Position())), 10.0f, 0.1f);
    EXPECT_NEAR(far.y, hero.Position().y, 0.1f);
    blaze.FinishAimControls(false);
}

// A scroll of the skill is aimed under the pointer from its hotkey like the skill itself, lands there and is used up.
TEST(ControllerHotkeys, AnAreaScrollIsAimedUnderThePointerAndUsedUp) {
    AddBlaze();
    Engine::Content::AddFile("data/blaze_scroll.json", R"({"Blaze Scroll": {"type": "SkillItem", "maxStack": 5,
        "usingSkill": "Blaze", "usingSkillLevel": 1}})");
    BasePlayerCharacterEntity& hero = PlayUnder("PointClick");
    Give(hero, "Blaze Scroll", 2);
    PassTime(0.2f);
    auto& scroll = dynamic_cast<SkillItem&>(*GameInstance::Items.ValueOr(IdOf("Blaze Scroll")));
    const Vector3 pointed = hero.Position() + Vector3(-3, 0, 4);
    MoveMouse(OnScreen(pointed));
    StepFrames(1);
    // What the hotkey does in each frame that its key is held, and when it is let go.
    const AimPosition aim = scroll.UpdateAimControls({}, 0);
    EXPECT_LT(Math::Distance(aim.position, pointed), 0.1f);
    scroll.FinishAimControls(false);
    Controller().UseHotkey(HotkeyType::Item, "Blaze Scroll", aim);
    WaitUntil([] { return !Engine::Scenes::FindAll<AreaDamageEntity>().empty(); }, 3);
    const Vector3 landed = Engine::Scenes::FindAll<AreaDamageEntity>().front()->GetNode().Position();
    EXPECT_LT(Math::Length(Math::Flattened(landed - pointed)), 0.1f);
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Blaze Scroll")), 1);
}

/// The scroll "Splitting Scroll", which is read at an enemy within 2, and "Turning Scroll", which casts Blaze.
void AddScrolls() {
    AddBlaze();
    Engine::Content::AddFile("data/scrolls.json", R"({
        "Split": {"type": "Skill", "skillAttackType": "Normal", "damageInfo": {"hitDistance": 2, "hitFov": 100}},
        "Splitting Scroll": {"type": "SkillItem", "maxStack": 5, "usingSkill": "Split", "usingSkillLevel": 1},
        "Turning Scroll": {"type": "SkillItem", "maxStack": 5, "usingSkill": "Blaze", "usingSkillLevel": 1}})");
}

/// Selects a dummy 8 away from the hero and chooses the splitting scroll in that slot for it, so that the hero sets off
/// to walk there.
void ChooseTheSplittingScrollForAFarDummy(BasePlayerCharacterEntity& hero, int slot) {
    auto& dummy = Spawn("templates/dummy", hero.Position() + Vector3(0, 0, 8));
    PassTime(0.3f);
    Click(OnScreen(dummy));
    ASSERT_EQ(Controller().SelectedGameEntity(), &dummy);

    auto& scroll = dynamic_cast<SkillItem&>(*GameInstance::Items.ValueOr(IdOf("Splitting Scroll")));
    Controller().SetQueueUsingSkill({}, scroll.SkillData(), scroll.GetSkillLevel(), slot, 1);
    StepFrames(2);
}

// A scroll used on an enemy out of reach waits while the character walks there; the bag sorted meanwhile moves the
// scroll to another slot, and the scroll that was chosen is still the one read.
TEST(ControllerHotkeys, AScrollWaitingForItsEnemyIsReadEvenAfterTheBagIsSorted) {
    AddScrolls();
    BasePlayerCharacterEntity& hero = PlayUnder("PointClick");
    const int splitting = Give(hero, "Splitting Scroll");
    Give(hero, "Turning Scroll");
    ASSERT_NO_FATAL_FAILURE(ChooseTheSplittingScrollForAFarDummy(hero, splitting));
    GameInstance::ClientInventoryHandlers->RequestSortItems({.asc = true}, ClientInventoryActions::ResponseSortItems);
    StepFrames(3);
    ASSERT_TRUE(Controller().QueueUsingSkill().skill) << "the scroll no longer waits for the walk";
    ASSERT_NE(IndexOfNonEquipItem(hero, IdOf("Splitting Scroll")), splitting) << "the sort left the scroll in place";

    PassTime(4);
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Splitting Scroll")), 0);
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Turning Scroll")), 1) << "the sort put this scroll in the chosen slot";
}

// A scroll waiting for its walk is read only once an earlier item request has been answered: until then a guest's bag
// may show it where another item now lies. It stays chosen meanwhile and is read after the answer.
TEST(ControllerHotkeys, AScrollWaitingForItsEnemyIsReadOnlyAfterAnItemRequestIsAnswered) {
    AddScrolls();
    BasePlayerCharacterEntity& hero = PlayUnder("PointClick");
    ASSERT_NO_FATAL_FAILURE(ChooseTheSplittingScrollForAFarDummy(hero, Give(hero, "Splitting Scroll")));
    const int request = ItemAnswerWait::Begin();
    PassTime(4);
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Splitting Scroll")), 1);
    EXPECT_TRUE(Controller().QueueUsingSkill().skill) << "the scroll is still chosen";

    ItemAnswerWait::End(request);
    PassTime(1);
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Splitting Scroll")), 0);
}

// In the shooter the same skill is aimed where the crosshair meets the ground, wherever the pointer is, and lands
// there.
TEST(ControllerHotkeys, AShootersAreaSkillIsAimedUnderTheCrosshair) {
    AddBlaze();
    BasePlayerCharacterEntity& hero = EnterShootingRange();
    hero.Skills().Add({.dataId = IdOf("Blaze"), .level = 1});
    FollowCameraControls& rig = *Shooter().CacheShooterGameplayCameraController->CameraControls();
    rig.limitXRotation = true;
    rig.minXRotation = rig.maxXRotation = 25.0f;
    rig.limitYRotation = true;
    rig.minYRotation = rig.maxYRotation = 0.0f;
    PassTime(0.3f);
    BaseSkill& blaze = *GameInstance::Skills.ValueOr(IdOf("Blaze"));
    MoveMouse(Vector2(20, 20));
    StepFrames(1);
    const Vector3 aimed = blaze.UpdateAimControls({}, 1).position;
    EXPECT_NEAR(aimed.y, 0.0f, 0.05f);
    EXPECT_LT(Math::Length(OnScreen(aimed) - Engine::Screen::Size() / 2.0f), 3.0f);
    EXPECT_LT(Math::Length(Math::Flattened(aimed - hero.Position())), 10.0f);
    MoveMouse(Engine::Screen::Size() - Vector2(20, 20));
    StepFrames(1);
    EXPECT_LT(Math::Distance(blaze.UpdateAimControls({}, 1).position, aimed), 0.05f);

    blaze.FinishAimControls(false);
    Shooter().UseHotkey(HotkeyType::Skill, "Blaze", AimPosition::CreatePosition(aimed));
    WaitUntil([] { return !Engine::Scenes::FindAll<AreaDamageEntity>().empty(); }, 3);
    const Vector3 landed = Engine::Scenes::FindAll<AreaDamageEntity>().front()->GetNode().Position();
    EXPECT_LT(Math::Length(Math::Flattened(landed - aimed)), 0.1f);
}

} // namespace
} // namespace Fenwyr
