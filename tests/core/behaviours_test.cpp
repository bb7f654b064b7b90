/*
 * Puts components on nodes, then steps frames or calls their methods and checks what they leave
 * behind in transforms, materials, events, overlay vertices and logs. Fields are set before the
 * frame that reads them, because several components act only inside a frame. Expected figures rest
 * on sixty frames to a second: 90 frames at 30 degrees a second give 45. Input and screen size are
 * supplied by the tests, so those results do not hang on the machine.
 */
#include "core/behaviours/camera_behaviours.hpp"
#include "core/behaviours/event_behaviours.hpp"
#include "core/behaviours/fade_behaviours.hpp"
#include "core/behaviours/follow_bone.hpp"
#include "core/behaviours/input_behaviours.hpp"
#include "core/behaviours/motion_behaviours.hpp"
#include "core/behaviours/node_behaviours.hpp"
#include "core/behaviours/screen_behaviours.hpp"
#include "core/behaviours/system_behaviours.hpp"
#include "core/behaviours/toggle_behaviours.hpp"
#include "core/device/auto_graphics_settings.hpp"
#include "core/device/device_views.hpp"
#include "core/device/platform_utils.hpp"
#include "core/device/setup_by_aspect_ratio.hpp"
#include "core/module.hpp"
#include "core/tools/log_gui.hpp"
#include "engine/animation/animator.hpp"
#include "engine/assets/content.hpp"
#include "engine/base/files.hpp"
#include "engine/base/log.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/input/input.hpp"
#include "engine/input/module.hpp"
#include "engine/physics/colliders_3d.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/device.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/drawing.hpp"
#include "engine/render/material.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/renderers/lod_group.hpp"
#include "engine/render/renderers/mesh_renderer.hpp"
#include "engine/render/renderers/particle_system.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/world/post_processing.hpp"
#include "engine/widgets/canvas_scaler.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "support/frames.hpp"
#include "support/logged_errors.hpp"
#include "support/player.hpp"
#include "support/sample_game.hpp"
#include "support/widget_screen.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

namespace Fenwyr {
namespace {

using Engine::Node;
using Testing::StepFrames;

TEST(RaycastButtons, AShortPressClicksEveryButtonOnTheRayNearestFirst) {
    Engine::InstallInput();
    Node& camera = Node::Create("Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<Engine::Camera>();
    std::string clicks;
    // The farther button is made first, so "48" can only come from sorting by distance and not
    // from the order of creation.
    for (const int depth : {8, 4}) {
        Node& node = Node::Create("Button");
        node.SetPosition({0, 0, depth});
        node.AddComponent<Engine::BoxCollider>();
        node.AddComponent<RaycastButton3D>().onClick.Add([&clicks, depth] { clicks += std::to_string(depth); });
    }
    StepFrames(2);
    // Both buttons stand on the line through the middle of the screen. The drag shows only in
    // where the finger lifts, and the 70 frames afterwards give a late click time to appear before
    // the check.
    const auto press = [](int frames, float drag) {
        const Vector2 middle = Engine::Screen::Size() * 0.5f;
        Engine::Input::Post(Engine::InputEvents::Finger{1, Engine::PointerPhase::Down, middle});
        StepFrames(frames);
        Engine::Input::Post(Engine::InputEvents::Finger{1, Engine::PointerPhase::Up, middle + Vector2(drag, 0)});
        StepFrames(70);
    };

    // Held for 70 frames, about 1.17 seconds, the press is too long. At 5 frames it is short
    // enough, but a drag of 10 is too far, while 9 still clicks.
    press(70, 0.0f);
    press(5, 10.0f);
    EXPECT_EQ(clicks, "");
    press(5, 9.0f);
    EXPECT_EQ(clicks, "48");
}

TEST(EventBehaviours, DelaysAndCheckPointsFollowTheNodes) {
    std::string events;
    // The node stays inactive while the fields are set, because activation raises the event and
    // the delay must be in place by then.
    const auto addPage = [&events](char name, float delay) -> OnEnableEvent& {
        Node& node = Node::Create("Page");
        node.SetActive(false);
        auto& page = node.AddComponent<OnEnableEvent>();
        page.isCheckPoint = true;
        page.delay = delay;
        page.onEnable.Add([&events, name] { events += name; });
        node.SetActive(true);
        return page;
    };
    OnEnableEvent& first = addPage('a', 0.5f);
    Node& second = addPage('b', 0.0f).GetNode();
    auto& closing = second.AddComponent<OnDisableEvent>();
    closing.delay = 1.0f;
    closing.onDisable.Add([&events] { events += 'x'; });
    // With no delay b fires inside SetActive, before any frame, while a still waits out its half
    // second.
    EXPECT_EQ(events, "b");

    second.SetActive(false);
    // 70 frames are about 1.17 seconds: a falls due at 0.5 and x at 1.0, so the delay of a
    // disabled node still runs out.
    StepFrames(70);
    // The check point raised again is a, and it comes at once without its half-second delay, as no
    // frame runs before the check.
    first.TriggerLastCheckPoint();
    EXPECT_EQ(events, "baxa");
}

TEST(ToggleBehaviours, TheLookFollowsTheToggle) {
    Node& node = Node::Create("Tab");
    auto& toggle = node.AddComponent<Engine::Toggle>();
    Node& plain = Node::Create("Plain");
    Node& lit = Node::Create("Lit");
    // The pair names the node shown while the toggle is off, then the one shown while it is on.
    node.AddComponent<ToggleActiveObject>().settings = {{plain, lit}};
    for (const bool isOn : {true, false}) {
        toggle.SetOn(isOn);
        StepFrames(1);
        EXPECT_EQ(lit.IsActive(), isOn);
        EXPECT_EQ(plain.IsActive(), !isOn);
    }
}

TEST(FadeBehaviours, AMaterialFadesWithoutTouchingThoseWhoShareIt) {
    Node& ghost = Node::Create("Ghost");
    auto& renderer = ghost.AddComponent<Engine::MeshRenderer>();
    const auto shared = std::make_shared<Engine::Material>();
    renderer.SetMaterial(shared);
    ghost.AddComponent<SimpleFadeStandardMaterial>().FadeOut();
    // 150 frames are 2.5 seconds, and at 0.2 a second alpha falls from 1 to 0.5. The renderer gets
    // a material of its own for this, so the shared one keeps its alpha of 1.
    StepFrames(150);
    EXPECT_NEAR(renderer.materials[0]->color.a, 0.5f, 0.01f);
    EXPECT_EQ(renderer.materials[0]->blending, Engine::Blending::Fade);
    EXPECT_EQ(shared->color.a, 1.0f);

    ghost.FindComponent<SimpleFadeStandardMaterial>()->FadeIn();
    // The missing 0.5 takes 2.5 seconds. 200 frames leave room to spare, so alpha has to stop at
    // exactly 1, and the blending goes back to Opaque.
    StepFrames(200);
    EXPECT_EQ(renderer.materials[0]->color.a, 1.0f);
    EXPECT_EQ(renderer.materials[0]->blending, Engine::Blending::Opaque) << "a full fade in is opaque again";
}

TEST(FadeBehaviours, TheScreenCoverChangesOnlyWithAFadingStep) {
    Testing::InstallScreens();
    auto& fade = Node::Create("Cover").AddComponent<SimpleFade>();
    // The cover is read from the first vertex of the overlay, as a byte from 0 to 255. An empty
    // overlay counts as 0, so this works only while nothing else is drawn ahead of the cover.
    const auto coverAlpha = [] {
        const auto vertices = Engine::Drawing::Overlay().Vertices();
        return vertices.empty() ? 0 : int{vertices.front().color.a};
    };
    StepFrames(1);
    EXPECT_EQ(coverAlpha(), 255) << "made fully covering";
    // Preparing alone leaves the drawn cover as it was; only a step of a running fade carries
    // Alpha over to it.
    fade.PrepareToFadeIn();
    StepFrames(1);
    EXPECT_EQ(coverAlpha(), 255) << "no step has run yet";
    fade.FadeIn();
    StepFrames(60);
    EXPECT_NEAR(fade.Alpha(), 0.2f, 0.01f) << "a fifth a second by default";
    // The cover now follows Alpha: 0.2 of 255 is 51.
    EXPECT_NEAR(coverAlpha(), 51, 3);
    // Five more seconds would bring 1.2 in all, so Alpha is held at 1.
    StepFrames(300);
    EXPECT_EQ(fade.Alpha(), 1.0f);
    fade.FadeOut();
    // The speed is raised after FadeOut and still counts, so it is read while the fade runs. Ten
    // frames at 10 a second would take off 1.67, and Alpha stops at 0.
    fade.fadeSpeed = 10.0f;
    StepFrames(10);
    EXPECT_EQ(fade.Alpha(), 0.0f);
    EXPECT_EQ(coverAlpha(), 0) << "nothing is drawn once the cover is clear";
    fade.PrepareToFadeOut();
    StepFrames(1);
    // Alpha and the drawn cover part ways here: Alpha jumps to 1 while the overlay stays empty,
    // since no fade is running.
    EXPECT_EQ(fade.Alpha(), 1.0f);
    EXPECT_EQ(coverAlpha(), 0);
}

TEST(TransparentOnIntersect, SwapsOnlyTheRendererItIsGiven) {
    auto& swapper = Node::Create("Swapper").AddComponent<TransparentOnIntersect>();
    swapper.transparentMaterial = std::make_shared<Engine::Material>();
    swapper.originalMaterial = std::make_shared<Engine::Material>();
    Node& wall = Node::Create("Wall");
    auto& renderer = wall.AddComponent<Engine::MeshRenderer>();
    const auto own = std::make_shared<Engine::Material>();
    renderer.SetMaterial(own);

    swapper.SetTransparent(nullptr);
    swapper.RestoreOriginalMaterial();
    EXPECT_EQ(renderer.materials[0], own) << "with no object nothing changes";
    swapper.SetTransparent(&wall);
    EXPECT_EQ(renderer.materials[0], swapper.transparentMaterial);
    // RestoreOriginalMaterial works on currentTransparentObject, so the wall is named there first.
    // It puts on the swapper's originalMaterial, not the material the wall had before.
    swapper.currentTransparentObject = &wall;
    swapper.RestoreOriginalMaterial();
    EXPECT_EQ(renderer.materials[0], swapper.originalMaterial);
}

TEST(MotionBehaviours, ANodeIsPlacedBetweenTwoAndALensIsCopied) {
    Node& from = Node::Create("From");
    Node& to = Node::Create("To");
    from.SetPosition({1, 0, 0});
    to.SetPosition({5, 0, 0});
    auto& bridge = Node::Create("Bridge").AddComponent<SetTransformByTwoTransforms>();
    bridge.Set();
    EXPECT_EQ(bridge.GetNode().Position(), Vector3()) << "nothing to place it by";
    bridge.transform1 = &from;
    bridge.transform2 = &to;
    bridge.upVector3 = Math::kUp;
    bridge.rotateAngles = {0, 90, 0};
    bridge.Set();
    // The node lands halfway between x 1 and x 5. Looking from the first node to the second it
    // faces +x, and a quarter turn about the up axis then brings it to -z.
    EXPECT_EQ(bridge.GetNode().Position(), Vector3(3, 0, 0));
    EXPECT_NEAR(Math::Distance(bridge.GetNode().Forward(), Vector3(0, 0, -1)), 0.0f, 1e-4f)
        << "it looks along the way, then turns";

    auto& source = Node::Create("Eye").AddComponent<Engine::Camera>();
    auto& copy = Node::Create("Copy").AddComponent<Engine::Camera>();
    source.orthographic = true;
    source.orthographicSize = 7;
    source.nearClipPlane = 0.5f;
    source.farClipPlane = 90;
    source.fieldOfView = 40;
    source.viewport = {0.5f, 0, 0.5f, 1};
    auto& lens = Node::Create("Lens").AddComponent<CopyCamera>();
    lens.copyFromCamera = &source;
    lens.copyToCamera = &copy;
    StepFrames(1);
    EXPECT_EQ(std::tuple(copy.orthographic, copy.orthographicSize, copy.nearClipPlane, copy.farClipPlane,
                         copy.fieldOfView, copy.viewport),
              std::tuple(true, 7.0f, 0.5f, 90.0f, 40.0f, source.viewport));
}

TEST(FollowBone, ANodeStaysAtItsBoneAndHandsItsChildrenOverInPlace) {
    Node& body = Node::Create("Body");
    Node& hand = Node::Create("RightHand", &body);
    hand.SetLocalPosition({1, 2, 0});
    body.AddComponent<Engine::Animator>();
    Node& grip = Node::Create("Grip", &body);
    auto& follower = grip.AddComponent<FollowBone>();
    follower.bone = Engine::HumanBone::RightHand;
    follower.positionOffsets = {0, 0.5f, 0};
    // With this off, the hand's quarter turn below must not reach the grip, while the offset of
    // 0.5 upwards is still added to the position.
    follower.followRotation = false;
    StepFrames(1);
    EXPECT_EQ(grip.Position(), Vector3(1, 2.5f, 0));

    hand.SetLocalPosition({-1, 1, 3});
    hand.SetEulerAngles({0, 90, 0});
    StepFrames(1);
    EXPECT_EQ(grip.Position(), Vector3(-1, 1.5f, 3));
    EXPECT_EQ(grip.EulerAngles(), Vector3());
    hand.SetLocalPosition({4, 0, 0});
    follower.ForceUpdate();
    EXPECT_EQ(grip.Position(), Vector3(4, 0.5f, 0)) << "at once, without waiting for the frame's end";

    Node& blade = Node::Create("Blade", &grip);
    blade.SetLocalPosition({0, 1, 0});
    const Vector3 held = blade.Position();
    // The hand is turned but the grip is not, so the blade's local place has to be worked out anew
    // to stay put. It is held at (4, 1.5, 0), which becomes (0, 1.5, 0) under the hand at (4, 0,
    // 0).
    follower.MoveChildrenToSelectedBone();
    EXPECT_EQ(blade.Parent(), &hand);
    EXPECT_NEAR(Math::Distance(blade.Position(), held), 0, 1e-5f);
}

TEST(MotionBehaviours, TurnsHoldsAndHeightsFollowTheirSettings) {
    Node& wheel = Node::Create("Wheel");
    wheel.AddComponent<AutoRotate>().eulerAngles = {0, 30, 0};
    Node& sign = Node::Create("Sign");
    sign.AddComponent<ZRotateLoop>().speed = 10;
    Node& parent = Node::Create("Parent");
    Node& badge = Node::Create("Badge", &parent);
    badge.AddComponent<FixRotation>().eulerAngles = {0, 0, 45};
    Node& buoy = Node::Create("Buoy");
    auto& height = buoy.AddComponent<FollowTransformYPosition>();
    height.targetTransform = &parent;
    height.yOffsets = 2;
    parent.SetPosition({5, 3, 1});
    parent.SetEulerAngles({0, 120, 0});
    // 90 frames are 1.5 seconds, so 30 degrees a second gives 45 and 10 gives 15. The badge keeps
    // its angles in the world although its parent turns by 120, and the buoy takes only the
    // height, 3 plus 2, leaving its x and z alone.
    StepFrames(90);
    EXPECT_NEAR(wheel.EulerAngles().y, 45, 0.5f);
    EXPECT_NEAR(sign.EulerAngles().z, 15, 0.5f);
    EXPECT_NEAR(Math::Distance(badge.EulerAngles(), Vector3(0, 0, 45)), 0, 0.01f);
    EXPECT_EQ(buoy.Position(), Vector3(0, 5, 0));
}

TEST(SetupByAspectRatio, TheWidestSettingThatFitsAppliesWhenTheShapeChanges) {
    Node& node = Node::Create("Bar");
    auto& setup = node.AddComponent<TransformSetupByAspectRatio>();
    // The shapes are added out of order, so the choice cannot lean on their order. Each setting
    // puts its own width into x, which tells afterwards which one was applied.
    for (const SetupByAspectRatioSetting shape : {SetupByAspectRatioSetting{18, 9}, {4, 3}, {16, 9}}) {
        setup.settings.push_back({shape});
        setup.settings.back().position.x = static_cast<float>(shape.width);
    }
    // The last screen has the shape of the one before, so nothing is applied again.
    const std::tuple<int, int, float> screens[] = {{2340, 1080, 18}, {1280, 1024, 4}, {1920, 1080, 16}, {1280, 720, 0}};
    // As width over height the settings are 2, 1.33 and 1.78. 2340 by 1080 is 2.17 and takes 18:9;
    // 1280 by 1024 is 1.25, narrower than all three, and falls back to the narrowest, 4:3; 1920 by
    // 1080 takes 16:9.
    for (const auto& [width, height, x] : screens) {
        // Cleared on each pass, so an x of 0 afterwards means that no setting was applied.
        node.SetLocalPosition({});
        Engine::Screen::SetResolution(width, height, Engine::FullScreenMode::Windowed);
        StepFrames(1);
        EXPECT_EQ(node.LocalPosition().x, x) << width;
    }
}

TEST(SetupByAspectRatio, ScalersMatchAndObjectsShowByTheScreensShape) {
    using Engine::ScaleMode;
    using Engine::ScreenMatchMode;
    Node& canvas = Node::Create("Canvas");
    auto& scaling = canvas.AddComponent<Engine::CanvasScaler>();
    Node& fixed = Node::Create("Fixed", &canvas);
    auto& constant = fixed.AddComponent<Engine::CanvasScaler>();
    constant.scaleMode = ScaleMode::ConstantPixelSize;
    fixed.SetActive(false);
    Node& banner = Node::Create("Banner");

    Node& rules = Node::Create("Rules");
    auto& byScaler = rules.AddComponent<CanvasScalerSetupByAspectRatio>();
    byScaler.scalers = {&scaling, &constant};
    auto& byShape = rules.AddComponent<ActivatingSetupByAspectRatio>();
    for (const auto& [width, height, match, shown] : {std::tuple(4, 3, 0.25f, false), {16, 9, 0.75f, true}}) {
        SetupByAspectRatioCanvasScalerSetting scale{{width, height}};
        scale.matchWidthOrHeight = match;
        scale.screenMatchMode = ScreenMatchMode::Shrink;
        byScaler.settings.push_back(scale);
        // Both settings name the same banner with opposite flags, so the chosen shape alone
        // decides whether it shows.
        SetupByAspectRatioActivatingSetting show{{width, height}};
        show.gameObject = &banner;
        show.isActivate = shown;
        byShape.settings.push_back(show);
    }
    for (const auto& [width, height, match, shown] :
         {std::tuple(1280, 1024, 0.25f, false), {1920, 1080, 0.75f, true}}) {
        Engine::Screen::SetResolution(width, height, Engine::FullScreenMode::Windowed);
        StepFrames(1);
        EXPECT_EQ(scaling.matchWidthOrHeight, match) << width;
        EXPECT_EQ(scaling.screenMatchMode, ScreenMatchMode::Shrink);
        EXPECT_EQ(banner.IsActive(), shown) << width;
    }
    EXPECT_EQ(constant.matchWidthOrHeight, 0.0f) << "a scaler of constant pixel size keeps its matching";

    auto& change = canvas.AddComponent<ChangeScreenScalersMatchMode>();
    change.matchMode = ScreenMatchMode::MatchWidthOrHeight;
    // Apply sets the mode and a match of 1 whatever a scaler's scaleMode is, unlike the component
    // above, which passes over the constant one.
    change.Apply();
    EXPECT_EQ(constant.matchWidthOrHeight, 1.0f) << "every scaler below, hidden ones too";
    EXPECT_EQ(constant.screenMatchMode, ScreenMatchMode::MatchWidthOrHeight);
    EXPECT_EQ(scaling.matchWidthOrHeight, 1.0f);
}

TEST(SystemBehaviours, OnlyWebAddressesOpenAndTextsReachTheClipboard) {
    InstallCore();
    std::vector<std::string> heard;
    // heard is declared before the listener and so destroyed after it, which keeps the captured
    // reference valid for as long as the listener exists.
    const Engine::Log::Listener listener([&heard](const Engine::Log::Entry& entry) { heard.push_back(entry.message); });
    Node& screen = Testing::ShowScreen(R"({"name": "Code", "components": {"Label": {"text": "ABC-123"},
                                              "CopyTextToClipboard": {"source": "."}}},
                                          {"name": "Link", "components": {"OpenURL": {"url": "file:///etc/passwd"}}})");
    screen.FindDescendant("Code")->FindComponent<CopyTextToClipboard>()->CopyToClipboard();
    EXPECT_EQ(Engine::Device::Clipboard(), "ABC-123");
    // The log tells what Open did: a refused address is written out in full, so the message also
    // shows which address was used.
    screen.FindDescendant("Link")->FindComponent<OpenURL>()->Open();
    EXPECT_THAT(heard, testing::Contains("Not a web address: file:///etc/passwd"));

    // "Open" opens its own address, or the one that a binding gives it.
    Testing::ShowScreen(R"({"name": "Links", "components": {"OpenURL": {"url": "file:///own"}, "ColumnLayout": {}},
        "children": [{"components": {"Button": {"text": "Own", "onClick": {"target": "Links", "action": "Open"}}}},
                     {"components": {"Button": {"text": "Given", "onClick": {"target": "Links", "action": "Open",
                                                                              "argument": "file:///given"}}}}]})");
    Testing::Click("Own");
    Testing::Click("Given");
    EXPECT_THAT(heard, testing::IsSupersetOf({"Not a web address: file:///own", "Not a web address: file:///given"}));

    // The callback is made from a content file: its key gives the name to find and its type the
    // class. Test answers true and logs the text it was given.
    Engine::Content::AddFile("data/callbacks.json", R"({"Probe": {"type": "TestNpcConditionCallback"}})");
    EXPECT_TRUE(Engine::Content::Find<TestNpcConditionCallback>("Probe")->Test("deckhand-7"));
    EXPECT_THAT(heard, testing::Contains("Test callback: deckhand-7"));
}

TEST(ScreenBehaviours, ACameraIsCapturedAtTheScreensSizeWhenItChanges) {
    Node& screen = Testing::ShowScreen(R"({"name": "Mirror", "components": {"Image": {}}})");
    auto& image = *screen.FindDescendant("Mirror")->FindComponent<Engine::Image>();
    auto& camera = Node::Create("Eye").AddComponent<Engine::Camera>();
    auto& capturer = Node::Create("Capturer").AddComponent<RTCameraCapturer>();
    capturer.srcCamera = &camera;
    // The size changes while dstImage is still null, so nothing is made, and setting the image
    // later does not make up for it. The image has to be there when the size changes.
    Engine::Screen::SetResolution(640, 480, Engine::FullScreenMode::Windowed);
    StepFrames(1);
    EXPECT_EQ(camera.targetTexture, nullptr) << "without an image nothing is made";
    capturer.dstImage = &image;
    StepFrames(1);
    EXPECT_EQ(camera.targetTexture, nullptr) << "nor while the size stays";

    Engine::Screen::SetResolution(800, 600, Engine::FullScreenMode::Windowed);
    StepFrames(1);
    // The camera draws into the same texture that the image shows. Holding the pointer keeps it
    // alive, so the comparison after the next frame really means that the texture was kept.
    const std::shared_ptr<Engine::Texture> first = camera.targetTexture;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(std::pair(first->Width(), first->Height()), std::pair(800, 600));
    EXPECT_EQ(image.GetTexture(), first);
    StepFrames(1);
    EXPECT_EQ(camera.targetTexture, first);
    Engine::Screen::SetResolution(1024, 768, Engine::FullScreenMode::Windowed);
    StepFrames(1);
    EXPECT_EQ(image.GetTexture()->Width(), 1024);
}

TEST(InputBehaviours, AFreeCameraFliesWhereItLooks) {
    Engine::InstallInput();
    Node& eye = Node::Create("Eye");
    // Turned by 90 degrees about the up axis, the camera faces +x and its left is +z.
    eye.SetEulerAngles({0, 90, 0});
    auto& flight = eye.AddComponent<FreeCameraController>();
    flight.movementSpeed = 2.0f;
    Testing::HoldKey(Engine::KeyCode::W);
    Testing::PassTime(1.0f);
    Testing::ReleaseKey(Engine::KeyCode::W);
    // Half a second passes without a key before x is read, so movement left over from W is not
    // mistaken for a drift caused by A.
    Testing::PassTime(0.5f);
    EXPECT_GT(eye.Position().x, 1.0f) << "forward is where it faces";
    EXPECT_NEAR(eye.Position().z, 0.0f, 1e-3f);
    const float x = eye.Position().x;
    Testing::HoldKey(Engine::KeyCode::A);
    Testing::PassTime(1.0f);
    Testing::ReleaseKey(Engine::KeyCode::A);
    EXPECT_GT(eye.Position().z, 1.0f) << "its left";
    EXPECT_NEAR(eye.Position().x, x, 0.1f);
    EXPECT_NEAR(eye.EulerAngles().y, 90.0f, 1e-3f) << "without the mouse it does not turn";
}

TEST(NodeBehaviours, OnlyAServerSpawnsItsTemplateWhereItStands) {
    Testing::SampleGame::Install();
    Testing::SampleGame& host = Testing::SampleGame::Create();
    Node& spawner = Node::Create("Spawner");
    spawner.SetPosition({3, 0, 4});
    auto& spawn = spawner.AddComponent<SimpleNetworkingSpawn>();
    spawn.prefab = Engine::Content::Find<Engine::NetworkIdentity>("templates/critter");
    ASSERT_NE(spawn.prefab, nullptr);
    spawn.Spawn();
    EXPECT_TRUE(host.Objects().Spawned().empty()) << "nothing before the server runs";

    ASSERT_TRUE(host.StartHost());
    // Waiting for the host's own critter lets the spawning at start-up settle, so that only the
    // spawner adds to the count.
    Testing::StepUntil([&] { return host.OwnCritter() != nullptr; });
    const std::size_t before = host.Objects().Spawned().size();
    spawn.Spawn();
    const auto spawned = host.Objects().Spawned();
    ASSERT_EQ(spawned.size(), before + 1);
    EXPECT_EQ(spawned.back()->GetNode().Position(), Vector3(3, 0, 4));
    EXPECT_FALSE(spawned.back()->IsOwnerClient()) << "owned by nobody";
}

TEST(AutoGraphicsSettings, MemoryPicksTheLevel) {
    auto& settings = Node::Create("Settings").AddComponent<AutoGraphicsSettings>();
    using Form = void (AutoGraphicsSettings::*)(int);
    // Each row holds a method, a memory size in megabytes and the scaling expected. A bound
    // belongs to the lower level: on Android 1024 gives 0.25 and 1025 gives 0.5. At 512 there and
    // 256 on iOS the scaling is left alone, shown as -1, while the server form gives 0.25 even at
    // 64000.
    const std::tuple<Form, int, float> cases[] = {
        {&AutoGraphicsSettings::ConfigureSettingsForAndroid, 512, -1.0f},
        {&AutoGraphicsSettings::ConfigureSettingsForAndroid, 1024, 0.25f},
        {&AutoGraphicsSettings::ConfigureSettingsForAndroid, 1025, 0.5f},
        {&AutoGraphicsSettings::ConfigureSettingsForAndroid, 8192, 0.8f},
        {&AutoGraphicsSettings::ConfigureSettingsForAndroid, 8193, 1.0f},
        {&AutoGraphicsSettings::ConfigureSettingsForiOS, 256, -1.0f},
        {&AutoGraphicsSettings::ConfigureSettingsForiOS, 257, 0.25f},
        {&AutoGraphicsSettings::ConfigureSettingsForiOS, 4097, 1.0f},
        {&AutoGraphicsSettings::ConfigureSettingsForPC, 512, -1.0f},
        {&AutoGraphicsSettings::ConfigureSettingsForPC, 4096, 0.5f},
        {&AutoGraphicsSettings::ConfigureSettingsForPC, 16000, 0.8f},
        {&AutoGraphicsSettings::ConfigureSettingsForPC, 16001, 1.0f},
        {&AutoGraphicsSettings::ConfigureSettingsForServer, 64000, 0.25f},
    };
    for (const auto& [form, megabytes, scale] : cases) {
        // Reset to a value that no level uses, or a row that changes nothing would see the result
        // of the row before.
        Engine::Quality::Settings().resolutionScalingFactor = -1.0f;
        (settings.*form)(megabytes);
        EXPECT_EQ(Engine::Quality::Settings().resolutionScalingFactor, scale) << megabytes;
    }

    // A menu may pick the level for a memory size of its own.
    InstallCore();
    Testing::ShowScreen(R"({"name": "Quality", "components": {"AutoGraphicsSettings": {}, "Button": {"text": "Desk",
        "onClick": {"target": "Quality", "action": "ConfigureSettingsForPC", "argument": 4096}}}})");
    Engine::Quality::Settings().resolutionScalingFactor = -1.0f;
    Testing::Click("Desk");
    EXPECT_EQ(Engine::Quality::Settings().resolutionScalingFactor, 0.5f);
}

TEST(AutoGraphicsSettings, EffectsAndPostProcessingAreTurnedOffInTheScene) {
    auto& settings = Node::Create("Settings").AddComponent<AutoGraphicsSettings>();
    auto& spray = Node::Create("Spray").AddComponent<Engine::ParticleSystem>();
    auto& volume = Node::Create("Volume").AddComponent<Engine::PostProcessVolume>();
    auto& layer = Node::Create("Eye").AddComponent<Engine::PostProcessLayer>();
    StepFrames(5);
    ASSERT_TRUE(spray.IsPlaying());

    settings.DisablePostProcessing();
    EXPECT_FALSE(volume.IsEnabled() || layer.IsEnabled());
    settings.EnablePostProcessing();
    EXPECT_TRUE(volume.IsEnabled() && layer.IsEnabled());
    // Beyond the quality level, the server form reaches into the scene: it stops the particle
    // system, clears it and makes its node inactive, even with a memory size of 0.
    settings.ConfigureSettingsForServer(0);
    EXPECT_EQ(spray.ParticleCount(), 0);
    EXPECT_FALSE(spray.IsPlaying());
    EXPECT_FALSE(spray.GetNode().IsActive());
}

TEST(AutoLODGenerator, EveryMeshWithoutAGroupIsCulledWhenSmall) {
    auto& plain = Node::Create("Rock").AddComponent<Engine::MeshRenderer>();
    Node& grouped = Node::Create("Tree");
    grouped.AddComponent<Engine::MeshRenderer>();
    grouped.AddComponent<Engine::LodGroup>();
    // The percentage is set after the component is added and still counts, so the groups are made
    // in the frame that follows.
    Node::Create("Lods").AddComponent<AutoLODGenerator>().lod1ScreenPercentage = 0.3f;
    StepFrames(1);

    const auto* group = plain.FindComponent<Engine::LodGroup>();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->levels.size(), 2U);
    EXPECT_EQ(group->levels[0].screenHeight, 0.3f);
    EXPECT_EQ(group->levels[1].screenHeight, 0.01f);
    // The lower level uses the very same renderer, not a simpler mesh, so what it adds is the
    // culling below a hundredth of the screen's height.
    EXPECT_EQ(group->levels[1].renderers.front().Get(), &plain);
    EXPECT_TRUE(grouped.FindComponent<Engine::LodGroup>()->levels.empty()) << "an authored group is kept";
}

TEST(DeviceViews, FiguresAreShownAndHandheldTextsOnlyOnHandhelds) {
    InstallCore();
    Node& screen = Testing::ShowScreen(R"({"name": "Figures", "components": {"Label": {},
                                              "MemoryProfiler": {"profilerText": "."}}},
                                          {"name": "Cpu", "components": {"Label": {}}},
                                          {"name": "Memory", "components": {"Label": {}}},
                                          {"name": "Stats", "components": {"SystemStats": {"cpuText": "Cpu",
                                                                                           "memoryText": "Memory"}}})");
    StepFrames(2);
    // The numbers are the machine's own, so only their form is checked, over the whole text. The
    // last three lines carry a space before the line break.
    EXPECT_THAT(screen.FindDescendant("Figures")->FindComponent<Engine::Label>()->GetText(),
                testing::MatchesRegex("Frame Time: [0-9]+\\.[0-9] ms\nGC Memory: [0-9]+ MB\nSystem Memory: [0-9]+ MB\n"
                                      "Rendering Time: [0-9]+ \nPhysics Time: [0-9]+ \nScript Time: [0-9]+ \n"));
    // SystemStats hides the label nodes themselves when the device is not a handheld.
    EXPECT_FALSE(screen.FindDescendant("Cpu")->IsActive());
    EXPECT_FALSE(screen.FindDescendant("Memory")->IsActive());
}

// The count is the machine's, read again after half a minute, and a machine of one processor is told apart.
TEST(PlatformUtils, CountTheMachinesProcessorsAndKeepTheCountForHalfAMinute) {
    Engine::Clock::Simulate(1'700'000'000'000);
    const int count = Engine::Device::ProcessorCount();
    EXPECT_EQ(PlatformUtils::ProcessorCount(), count);
    // 29.9 seconds is still inside the half minute, and the next 0.2 pass it at 30.1, so the count
    // is compared both when kept and when due to be read again.
    Engine::Time::Advance(29.9f);
    EXPECT_EQ(PlatformUtils::ProcessorCount(), count);
    Engine::Time::Advance(0.2f);
    EXPECT_EQ(PlatformUtils::ProcessorCount(), count);
    EXPECT_EQ(PlatformUtils::IsSingleProcessor(), count == 1);
}

TEST(LogGUI, KeepsTheLastLinesAndFilesErrors) {
    const Testing::ExpectedErrors errors;
    auto& view = Node::Create("Log").AddComponent<LogGUI>();
    view.showLogSize = 2;
    // The view starts listening in SetupLogger, so this line never reaches it.
    Engine::Log::Info("Test", "too early");
    EXPECT_TRUE(view.PrintingLogs().empty());

    view.SetupLogger("game");
    Engine::Log::Info("Test", "one");
    Engine::Log::Warning("Test", "two");
    Engine::Log::Error("Test", "three");
    const std::vector<LogGUI::LogData> lines = view.PrintingLogs();
    // With room for two, the third line pushes out the oldest, so "two" and "three" remain,
    // ordered from oldest to newest.
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0].logText, "two");
    EXPECT_EQ(lines[1].logColor, Color::Red());
    // The file takes its name from the text given to SetupLogger. It is read while the logger
    // still runs, so the error must already have been written out by then.
    const auto file = Engine::Files::Read(Engine::Application::DataFolder() + "/log/game.err.log");
    ASSERT_TRUE(file);
    EXPECT_THAT(*file, testing::HasSubstr("three"));
    Engine::Log::Exception("Test", std::runtime_error("four"));
    EXPECT_EQ(view.PrintingLogs().back().logColor, Color::Magenta());

    Testing::InstallScreens();
    StepFrames(1);
    const auto vertices = Engine::Drawing::Overlay().Vertices();
    // After the exception the two lines kept are "three" and "four", so the red error is still
    // there to be drawn.
    EXPECT_TRUE(std::ranges::any_of(vertices, [](const Engine::DrawVertex& vertex) {
        return vertex.color.r == 255 && vertex.color.g == 0 && vertex.color.b == 0 && vertex.color.a == 255;
    })) << "the error line is drawn in red";
    const std::size_t drawnWithLines = vertices.size();

    view.SetEnabled(false);
    StepFrames(1);
    EXPECT_LT(Engine::Drawing::Overlay().Vertices().size(), drawnWithLines);
    Engine::Log::Info("Test", "too late");
    // Disabling both drops the lines already held and stops the listening, so neither the old
    // lines nor the late one are here.
    EXPECT_TRUE(view.PrintingLogs().empty());
}

} // namespace
} // namespace Fenwyr
