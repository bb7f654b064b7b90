#include "control/camera/camera_effects.hpp"
#include "control/input/input_manager.hpp"
#include "control/touch/mobile_buttons.hpp"
#include "control/touch/mobile_input_config.hpp"
#include "control/touch/mobile_movement_joystick.hpp"
#include "engine/assets/content.hpp"
#include "engine/base/files.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/controls/slider.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "support/frames.hpp"
#include "support/game/play.hpp"
#include "support/widget_screen.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;
using Engine::KeyCode;
namespace Preferences = Engine::Preferences;

/// The on-screen controls of tests/samplers/controls on a touch screen: a stick that also holds "Sprint", buttons
/// for "Jump" and the F key, toggles for "Walk", the left control key and the zoom axis, a look-and-pinch area and
/// the layout editor with its Edit, Save, Reset and Done buttons.
class TouchControls : public testing::Test {
protected:
    void SetUp() override {
        PrepareGame();
        Engine::Content::Mount(Engine::Files::Join(Engine::Application::ProgramFolder(), "samplers/controls"));
        Engine::Instantiate(*Engine::Content::Find<Engine::Node>("templates/system/input"));
        Engine::Application::MutableSetup().kind = Engine::PlatformKind::Mobile;
        screen = &ShowScreen(R"({"template": "screens/touch"})");
        StepFrames(1);
    }

    static Vector2 Middle(std::string_view widget) { return ReachablePoint(WidgetNamed(widget)).value(); }
    static float Axis(std::string_view name) { return InputManager::GetAxis(name, false); }
    static MobileInputConfig& Layout(std::string_view widget) { return WidgetAs<MobileInputConfig>(widget); }
    static float Shown(std::string_view widget) { return WidgetAs<Engine::CanvasGroup>(widget).Alpha(); }
    Engine::Node& Controls() const { return *screen->FindChild("TouchControls"); }

    Engine::Node* screen = nullptr;
};

TEST_F(TouchControls, EachControlPressesWhatItNames) {
    SavePicture("touch_controls");
    PutFinger("Jump");
    StepFrames(2);
    EXPECT_TRUE(InputManager::GetButton("Jump"));
    EXPECT_LT(Shown("Jump"), 1.0f);
    LiftFinger();
    StepFrames(2);
    EXPECT_FALSE(InputManager::GetButton("Jump"));
    EXPECT_FLOAT_EQ(Shown("Jump"), 1.0f);

    PutFinger("Attack");
    StepFrames(2);
    EXPECT_TRUE(InputManager::GetKey(KeyCode::F));
    LiftFinger();
    StepFrames(2);
    EXPECT_FALSE(InputManager::GetKey(KeyCode::F));

    // Each toggle holds until it is touched again.
    Tap("Walk");
    Tap("Crouch");
    Tap("Zoom");
    StepFrames(2);
    EXPECT_TRUE(InputManager::GetButton("Walk"));
    EXPECT_TRUE(InputManager::GetKey(KeyCode::LeftControl));
    EXPECT_FLOAT_EQ(Axis("Mouse ScrollWheel"), 0.5f);
    Tap("Walk");
    Tap("Crouch");
    Tap("Zoom");
    StepFrames(2);
    EXPECT_FALSE(InputManager::GetButton("Walk"));
    EXPECT_FALSE(InputManager::GetKey(KeyCode::LeftControl));
    EXPECT_FLOAT_EQ(Axis("Mouse ScrollWheel"), 0.0f);

    // The stick is pushed as far as the finger goes, within its range, and holds its button meanwhile.
    const Vector2 stick = Middle("Stick");
    PutFinger(stick);
    SlideFinger(stick + Vector2(200, 0));
    PassTime(0.2f);
    EXPECT_FLOAT_EQ(Axis("Horizontal"), 1.0f);
    EXPECT_NEAR(Axis("Vertical"), 0.0f, 1e-4f);
    EXPECT_TRUE(InputManager::GetButton("Sprint"));
    LiftFinger();
    StepFrames(2);
    EXPECT_FLOAT_EQ(Axis("Horizontal"), 0.0f);
    EXPECT_FALSE(InputManager::GetButton("Sprint"));

    // A finger that moves over the look area turns; at rest it does not.
    const Vector2 look{900, 460};
    PutFinger(look);
    float turned = 0.0f;
    for (int step = 1; step <= 4; ++step) {
        SlideFinger(look + Vector2(step * 40.0f, 0));
        turned = std::max(turned, Axis("Mouse X"));
    }
    EXPECT_GT(turned, 0.0f);
    PassTime(0.1f);
    EXPECT_FLOAT_EQ(Axis("Mouse X"), 0.0f);

    // A second finger closing on the first zooms out, and the look rests meanwhile.
    const Vector2 second = look + Vector2(340, 0);
    PutFinger(second, 1);
    float zoomed = 0.0f;
    for (int step = 1; step <= 4; ++step) {
        SlideFinger(second - Vector2(step * 20.0f, 0), 1);
        SlideFinger(look + Vector2(160.0f + step * 10.0f, 0));
        zoomed = std::max(zoomed, Axis("Mouse ScrollWheel"));
        EXPECT_FLOAT_EQ(Axis("Mouse X"), 0.0f);
    }
    EXPECT_GT(zoomed, 0.0f);
    LiftFinger(1);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Axis("Mouse ScrollWheel"), 0.0f);
    LiftFinger();
}

// Hiding the controls lets go of all that they held, and the lifted fingers then send nothing.
TEST_F(TouchControls, HidingThemReleasesWhatTheyHeld) {
    Tap("Walk");
    PutFinger("Jump", 0);
    const Vector2 stick = Middle("Stick");
    PutFinger(stick, 1);
    SlideFinger(stick + Vector2(0, 200), 1);
    StepFrames(2);
    ASSERT_TRUE(InputManager::GetButton("Jump"));
    ASSERT_TRUE(InputManager::GetButton("Walk"));
    ASSERT_TRUE(InputManager::GetButton("Sprint"));
    ASSERT_FLOAT_EQ(Axis("Vertical"), 1.0f);

    Controls().SetActive(false);
    StepFrames(2);
    EXPECT_FALSE(InputManager::GetButton("Jump"));
    EXPECT_FALSE(InputManager::GetButton("Walk"));
    EXPECT_FALSE(InputManager::GetButton("Sprint"));
    EXPECT_FLOAT_EQ(Axis("Vertical"), 0.0f);

    Controls().SetActive(true);
    StepFrames(1);
    LiftFinger(0);
    LiftFinger(1);
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_FALSE(InputManager::GetButtonUp("Jump") || InputManager::GetButtonUp("Sprint")) << frame;
        StepFrames(1);
    }
    EXPECT_FALSE(WidgetAs<BaseMobileInputToggle>("Walk").IsOn());
}

// A stored layout that would put a control off the screen, or out of its size and opacity ranges, gives way to the
// authored one; a sound one is taken up.
TEST_F(TouchControls, AStoredLayoutThatMakesNoSenseFallsBack) {
    Preferences::SetFloat("TOUCH_JUMP_X", 99999.0f);
    Preferences::SetFloat("TOUCH_JUMP_Y", -40.0f);
    Preferences::SetFloat("TOUCH_JUMP_SCALE", 50.0f);
    Preferences::SetFloat("TOUCH_JUMP_ALPHA", -1.0f);
    Preferences::SetFloat("TOUCH_ATTACK_X", 140.0f);
    Preferences::SetFloat("TOUCH_ATTACK_SCALE", 1.25f);
    Controls().SetActive(false);
    Controls().SetActive(true);
    StepFrames(1);
    EXPECT_EQ(Layout("Jump").CurrentPosition(), Vector2(50, -40));
    EXPECT_FLOAT_EQ(Layout("Jump").CurrentScale(), 1.0f);
    EXPECT_FLOAT_EQ(Layout("Jump").CurrentAlpha(), 1.0f);
    EXPECT_EQ(Layout("Attack").CurrentPosition(), Vector2(140, -40));
    EXPECT_FLOAT_EQ(Layout("Attack").CurrentScale(), 1.25f);
}

TEST_F(TouchControls, TheLayoutEditorMovesResizesAndFadesAControlAndStoresItOnSave) {
    MobileInputConfig& jump = Layout("Jump");
    EXPECT_EQ(jump.CurrentPosition(), Vector2(50, -40));
    EXPECT_FALSE(Controls().FindChild("EditPanel")->IsActive());

    // Outside edit mode a drag leaves the control where it is.
    PutFinger("Jump");
    SlideFinger(Middle("Jump") + Vector2(30, -20));
    LiftFinger();
    EXPECT_EQ(jump.CurrentPosition(), Vector2(50, -40));

    Click("Edit");
    PutFinger("Jump");
    SlideFinger(Middle("Jump") + Vector2(30, -20));
    LiftFinger();
    EXPECT_EQ(jump.CurrentPosition(), Vector2(80, -60));
    ASSERT_TRUE(Controls().FindChild("EditPanel")->IsActive());
    WidgetAs<Engine::Slider>("EditPanel/Scale").SetValue(3.0f);
    WidgetAs<Engine::Slider>("EditPanel/Opacity").SetValue(0.5f);
    EXPECT_FLOAT_EQ(jump.CurrentScale(), 1.5f);
    SavePicture("touch_layout_editor");
    EXPECT_FALSE(Preferences::HasKey("TOUCH_JUMP_X"));

    Click("Save");
    EXPECT_FLOAT_EQ(Preferences::GetFloat("TOUCH_JUMP_X"), 80.0f);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("TOUCH_JUMP_Y"), -60.0f);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("TOUCH_JUMP_SCALE"), 1.5f);
    EXPECT_FLOAT_EQ(Preferences::GetFloat("TOUCH_JUMP_ALPHA"), 0.5f);
    // The stored opacity scales the button's own from its next press on.
    Click("Done");
    Tap("Jump");
    StepFrames(1);
    EXPECT_FLOAT_EQ(Shown("Jump"), 0.5f);

    // A reset shows the defaults, but only a save would keep them.
    Click("Edit");
    Click("Reset");
    EXPECT_EQ(jump.CurrentPosition(), Vector2(50, -40));
    EXPECT_FLOAT_EQ(jump.CurrentScale(), 1.0f);
    Controls().SetActive(false);
    Controls().SetActive(true);
    StepFrames(1);
    EXPECT_EQ(jump.CurrentPosition(), Vector2(80, -60));
    EXPECT_FLOAT_EQ(jump.CurrentScale(), 1.5f);
}

// A toggle that is off shows its own fade over the layout's opacity; the editor offers and keeps the opacity, so saving
// a layout again and again leaves a control that nobody faded as it was.
TEST_F(TouchControls, SavingTheLayoutAgainKeepsTheOpacityThatWasChosen) {
    Click("Edit");
    Tap("Walk");
    Tap("Walk");
    ASSERT_FALSE(WidgetAs<BaseMobileInputToggle>("Walk").IsOn());
    EXPECT_FLOAT_EQ(Shown("Walk"), 0.75f);
    EXPECT_FLOAT_EQ(WidgetAs<Engine::Slider>("EditPanel/Opacity").Value(), 1.0f);
    for (int save = 0; save < 2; ++save) {
        Click("Save");
        Tap("Walk");
        Tap("Walk");
        EXPECT_FLOAT_EQ(Preferences::GetFloat("TOUCH_WALK_ALPHA"), 1.0f) << save;
        EXPECT_FLOAT_EQ(Shown("Walk"), 0.75f) << save;
    }

    // A faded control is kept at what the slider chose, whatever its own state shows.
    WidgetAs<Engine::Slider>("EditPanel/Opacity").SetValue(0.5f);
    Click("Save");
    Tap("Walk");
    Tap("Walk");
    EXPECT_FLOAT_EQ(Shown("Walk"), 0.375f);
    Click("Save");
    EXPECT_FLOAT_EQ(Preferences::GetFloat("TOUCH_WALK_ALPHA"), 0.5f);
}

// A layout may hold several buttons as one group, as the gameplay screen holds its action buttons. The buttons take
// the presses, so dragging one is what picks the group for the sliders, instead of the control picked before.
TEST_F(TouchControls, DraggingAButtonOfAGroupPicksTheGroupForTheSliders) {
    Engine::Node& attack = WidgetNamed("Attack");
    Layout("Attack").SetEnabled(false);
    Engine::Node& group = Engine::Node::Create("ActionGroup", attack.Parent());
    Engine::RectTransform::Of(group).StretchToParent();
    MobileInputConfig& grouped = group.AddComponent<MobileInputConfig>();
    grouped.saveKey = "TOUCH_GROUP";
    grouped.maxScale = 1.8f;
    attack.SetParent(&group);
    StepFrames(1);
    const Vector2 attackAt = Middle("Attack");

    Click("Edit");
    Tap("Jump");
    ASSERT_TRUE(Controls().FindChild("EditPanel")->IsActive());
    PutFinger(attackAt);
    SlideFinger(attackAt + Vector2(30, -20));
    LiftFinger();
    EXPECT_EQ(grouped.CurrentPosition(), Vector2(30, -20));
    WidgetAs<Engine::Slider>("EditPanel/Scale").SetValue(3.0f);
    EXPECT_FLOAT_EQ(grouped.CurrentScale(), 1.8f);
    EXPECT_FLOAT_EQ(Layout("Jump").CurrentScale(), 1.0f);
}

} // namespace
} // namespace Fenwyr

namespace Fenwyr {
namespace {

// Pushed straight up, the stick shows its marker; let go on the marker, it keeps its toggle on until the next touch,
// and a push aside hides the marker.
TEST_F(TouchControls, TheSticksMarkerKeepsItsToggleOnUntilTheNextTouch) {
    const Vector2 stick = Middle("Stick");
    const Vector2 marker = stick + Vector2(0, 150);
    Engine::Node& keep = *screen->FindDescendant("Keep");
    Engine::Node& keeping = *screen->FindDescendant("Keeping");
    EXPECT_FALSE(keep.IsActiveSelf());
    PutFinger(stick);
    SlideFinger(stick + Vector2(0, 100));
    StepFrames(2);
    EXPECT_TRUE(keep.IsActiveSelf());
    SlideFinger(stick + Vector2(100, 10));
    StepFrames(2);
    EXPECT_FALSE(keep.IsActiveSelf());
    SlideFinger(marker);
    StepFrames(2);
    LiftFinger();
    StepFrames(2);
    EXPECT_FALSE(keep.IsActiveSelf());
    EXPECT_TRUE(keeping.IsActiveSelf());

    PutFinger(stick);
    StepFrames(2);
    EXPECT_FALSE(keeping.IsActiveSelf());
    SlideFinger(stick + Vector2(100, 0));
    LiftFinger();
    StepFrames(2);
    EXPECT_FALSE(keeping.IsActiveSelf());
}

// Whoever listens for the stick's release learns where it was pushed at the end: the axes and the handle come back to
// rest only after they are told, and its buttons are let go before.
TEST_F(TouchControls, TheSticksReleaseIsToldBeforeItComesBackToRest) {
    auto& joystick = WidgetAs<MobileMovementJoystick>("Stick");
    const Engine::Node& knob = *screen->FindDescendant("Knob");
    const Vector2 stick = Math::XY(knob.Position());
    struct Told {
        float horizontal = 0.0f;
        float knobOut = 0.0f;
        bool isSprinting = true;
    };
    std::optional<Told> told;
    joystick.onPointerUp.Add(
        [&] { told = Told{Axis("Horizontal"), knob.Position().x - stick.x, InputManager::GetButton("Sprint")}; });
    PutFinger(stick);
    SlideFinger(stick + Vector2(40, 0));
    StepFrames(2);
    ASSERT_FLOAT_EQ(Axis("Horizontal"), 0.5f);
    LiftFinger();
    ASSERT_TRUE(told);
    EXPECT_FLOAT_EQ(told->horizontal, 0.5f);
    EXPECT_NEAR(told->knobOut, 40.0f, 0.5f);
    EXPECT_FALSE(told->isSprinting);
    StepFrames(1);
    EXPECT_FLOAT_EQ(Axis("Horizontal"), 0.0f);
    EXPECT_NEAR(knob.Position().x, stick.x, 0.5f);
}

// On a desktop the right mouse button over the pinch area stands in for two fingers, the pointer and its mirror image
// in the bottom left corner: moving away from that corner spreads them, which zooms in.
TEST_F(TouchControls, TheRightMouseButtonPinchesOnADesktop) {
    Engine::Application::MutableSetup().kind = Engine::PlatformKind::Desktop;
    InputManager::UseMobileInputOnNonMobile = true;
    const Vector2 from{900, 460};
    const Vector2 to = from + Vector2(10, 10);
    MoveMouse(from);
    HoldKey(KeyCode::MouseRight);
    EXPECT_FLOAT_EQ(Axis("Mouse ScrollWheel"), 0.0f);
    MoveMouse(to);
    const float spread = 2.0f * (Math::Length(to) - Math::Length(from));
    EXPECT_NEAR(Axis("Mouse ScrollWheel"), -spread * 2.0f, 1e-3f) << "2 a pixel, at any frame rate";
    EXPECT_FLOAT_EQ(Axis("Mouse X"), 0.0f);
    ReleaseKey(KeyCode::MouseRight);
    EXPECT_FLOAT_EQ(Axis("Mouse ScrollWheel"), 0.0f);
}

/// The yard of tests/samplers/controls: a body that the sample mover walks by the touch stick, watched by a follow
/// camera that shakes and keeps a 16 by 9 picture.
TEST(ControlsYard, TheStickWalksTheBodyPastACameraThatShakesAndKeepsItsShape) {
    PrepareGame();
    Engine::Content::Mount(Engine::Files::Join(Engine::Application::ProgramFolder(), "samplers/controls"));
    Engine::Instantiate(*Engine::Content::Find<Engine::Node>("templates/system/input"));
    Engine::Screen::SetResolution(960, 720, Engine::FullScreenMode::Windowed);
    ASSERT_TRUE(Engine::Content::LoadScene("yard"));
    StepFrames(2);
    Engine::Camera& camera = *Engine::Scenes::Find<Engine::Camera>();
    EXPECT_NEAR(camera.viewport.y, 0.125f, 1e-5f);
    EXPECT_NEAR(camera.viewport.height, 0.75f, 1e-5f);
    EXPECT_FLOAT_EQ(camera.viewport.width, 1.0f);

    // On a desktop too, the sample mover reads the on-screen stick.
    Engine::Node& body = *Engine::Scenes::RootsOf("yard").at(2);
    ASSERT_EQ(body.name, "Body");
    const Vector3 start = body.Position();
    const Vector2 stick = ReachablePoint(WidgetNamed("Stick")).value();
    PutFinger(stick);
    SlideFinger(stick + Vector2(0, 200));
    PassTime(0.5f);
    SavePicture("controls_yard");
    LiftFinger();
    EXPECT_GT(body.Position().z - start.z, 1.0f);
    EXPECT_NEAR(body.Position().x, start.x, 0.05f);

    PassTime(0.2f);
    Engine::Node& view = camera.GetNode();
    const Vector3 rest = view.LocalPosition();
    CameraShake::Instance()->TriggerShakeDelayed(0.25f, 0.25f, 0.1f);
    int movedFrames = 0;
    for (int frame = 0; frame < 45; ++frame) {
        StepFrames(1);
        const Vector3 offset = view.LocalPosition() - rest;
        movedFrames += offset != Vector3() ? 1 : 0;
        EXPECT_LE(std::abs(offset.x), 0.1f);
        EXPECT_LE(std::abs(offset.y), 0.1f);
        EXPECT_FLOAT_EQ(offset.z, 0.0f);
    }
    EXPECT_GE(movedFrames, 14);
    EXPECT_LE(movedFrames, 16);
    EXPECT_EQ(view.LocalPosition(), rest);
    EXPECT_TRUE(CameraShake::Instance()->IsReady());
}

} // namespace
} // namespace Fenwyr
