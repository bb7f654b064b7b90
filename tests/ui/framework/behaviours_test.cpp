/*
 * Builds small screens from JSON and checks the behaviours attached to their nodes, from dragging,
 * following and paging to timers, settings and the minimap. A test usually calls Show, fetches
 * components by node name, acts through clicks, drags or direct calls, and then steps frames or
 * passes time so that the behaviours can react before the result is read. Preferences, collision
 * layers and the settings' remembered values are static state reached without any node, so the
 * order of writing and reading them matters.
 */
#include "core/behaviours/event_behaviours.hpp"
#include "core/behaviours/motion_behaviours.hpp"
#include "core/behaviours/node_behaviours.hpp"
#include "core/behaviours/screen_behaviours.hpp"
#include "engine/assets/content.hpp"
#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/physics/physics.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers/sprite_renderer.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/controls/scroll_view.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "engine/widgets/layout/layout_group.hpp"
#include "framework_fixture.hpp"
#include "gamedata/maps/map_info.hpp"
#include "support/frames.hpp"
#include "ui/framework/behaviours/minimap_renderer.hpp"
#include "ui/framework/behaviours/small_behaviours.hpp"
#include "ui/framework/behaviours/ui_drag_handler.hpp"
#include "ui/framework/behaviours/ui_follow_world.hpp"
#include "ui/framework/behaviours/ui_timer.hpp"
#include "ui/framework/settings/camera_rotation_speed_scale_setting.hpp"
#include "ui/framework/settings/minimap_rotation_setting.hpp"

namespace Fenwyr::Testing {
namespace {

using Behaviours = FrameworkTest;

/// Takes what is dropped on it.
class Bin final : public Engine::Component, public Engine::IDropHandler {
public:
    int takenCount = 0;

    void OnDrop(const Engine::PointerEvent& event) override {
        // The handler is used without a null check, so whatever is dragged here must carry a
        // UIDragHandler. Setting IsDropped tells that handler its object found a taker.
        if (auto* handler = event.dragged->FindComponent<UIDragHandler>(); handler->CanDrop()) {
            handler->IsDropped = true;
            ++takenCount;
        }
    }
};

// The cell's handler leaves vertical drags to the list, while sideways ones carry the cell. The
// 900 high child in a 200 high list gives it something to scroll.
TEST_F(Behaviours, ACellIsCarriedSidewaysAndScrollsItsListUpwards) {
    Show(R"({"name": "List", "template": "screens/common/scroll_list",
             "components": {"RectTransform": {"size": [200, 200]}}, "overrides": {"Content": {"children": [
                {"template": "screens/common/item_cell",
                 "components": {"UIDragHandler": {"scrollRectAllowing": "AllowVerticalScrolling"}}},
                {"components": {"RectTransform": {"size": [10, 900]}}}]}}},
            {"name": "Right", "tag": "Category",
             "components": {"RectTransform": {"size": [200, 200], "position": [300, 70]}, "Toggle": {}}},
            {"name": "Above", "components": {"RectTransform": {"size": [200, 60], "position": [-70, 200]}, "Image": {}}})");
    const Bin& right = NodeNamed("Right").AddComponent<Bin>();
    const Bin& above = NodeNamed("Above").AddComponent<Bin>();
    const auto& cell = Get<Engine::RectTransform>("Cell");
    const Rect home = cell.WorldRect();

    // A second round shows that the first left nothing behind: the drop is taken again, and the
    // cell is back at its starting rectangle both times.
    for (int count = 1; count <= 2; ++count) {
        Drag("Cell", "Right");
        EXPECT_EQ(right.takenCount, count);
        EXPECT_EQ(cell.WorldRect(), home);
    }
    EXPECT_TRUE(Get<Engine::Toggle>("Right").IsOn());
    EXPECT_EQ(UIDragHandler::DraggingObject, nullptr);

    // This drag goes upward, so it belongs to the list: the bin takes nothing, the scroll position
    // falls below 1, and the cell still hangs under Content.
    Drag("Cell", "Above");
    EXPECT_EQ(above.takenCount, 0);
    EXPECT_LT(Get<Engine::ScrollView>("List").NormalizedPosition().y, 1.0f);
    EXPECT_EQ(cell.GetNode().Parent(), &NodeNamed("Content"));
}

TEST_F(Behaviours, AFollowerGlidesANearWayAndJumpsAFarOne) {
    Show(R"({"name": "Number", "components": {"RectTransform": {"size": [10, 10]}, "UIFollowWorldObject": {}}})");
    Engine::Node& eye = Engine::Node::Create("Eye");
    eye.tag = "MainCamera";
    const auto& camera = eye.AddComponent<Engine::Camera>();
    Engine::Node& target = Engine::Node::Create("Target");
    const Engine::Node& number = NodeNamed("Number");
    // Going through ScreenToWorldPoint at depth 10 puts the target at a known screen x of 100, so
    // the follower can be compared in screen units.
    target.SetPosition(camera.ScreenToWorldPoint({100.0f, 100.0f, 10.0f}));
    Get<UIFollowWorldObject>("Number").SetTargetObject(&target);
    // Checked before any frame runs: setting the target places the follower at once, without a
    // glide from where it was.
    EXPECT_NEAR(number.Position().x, 100.0f, 0.1f);
    StepFrames(1);

    // The target moves from 100 to 160, and one frame brings the follower 5 nearer, to 105. The
    // next target at 400 is 295 away, far enough to jump the whole way.
    for (const auto& [x, expected] : {std::pair(160.0f, 105.0f), {400.0f, 400.0f}}) {
        target.SetPosition(camera.ScreenToWorldPoint({x, 100.0f, 10.0f}));
        StepFrames(1);
        EXPECT_NEAR(number.Position().x, expected, 0.1f);
    }
}

TEST_F(Behaviours, TogglesLayoutsAndLayersFollowWhatIsBoundToThem) {
    Show(
        R"({"name": "Tab", "components": {"Toggle": {"onValueChanged": {"target": "Tab:OnToggleEvent", "action": "OnToggle"}},
                 "OnToggleEvent": {"onToggleOn": {"target": "Lamp", "action": "SetActive", "argument": true},
                                   "onToggleOff": {"target": "Lamp", "action": "SetActive", "argument": false}},
                 "ToggleGraphicColor": {"settings": [{"graphic": "Mark", "defaultColor": "#FF0000",
                                                      "selectedColor": "#00FF00"}]},
                 "ToggleImageSprite": {"settings": [{"image": "Mark", "defaultSprite": "pictures/interface/disc.png",
                                                     "selectedSprite": "pictures/icons/kelp_broth.png"}]}},
             "children": [{"name": "Mark", "components": {"Image": {}}}]},
            {"name": "Lamp", "active": false},
            {"name": "Row", "components": {"RowLayout": {}, "SetLayoutChildElement": {"layoutGroup": "."}}},
            {"name": "Walls", "components": {"CollisionIgnore": {"ignoreOptions": [
                {"layer1": "8", "layer2": {"layerIndex": 9}, "ignore": true}, {"layer1": 10, "layer2": 11}]}}},
            {"name": "Sprite", "components": {"SpriteRenderer": {}, "SortSpriteOrderY": {}}},
            {"name": "Held", "components": {"SetScaleOnAwake": {"scale": [2, 2, 2]}},
             "children": [{"name": "Badge", "components": {"FixScale": {"scale": [1, 3, 1]}}}]})");
    auto& toggle = Get<Engine::Toggle>("Tab");
    const auto& mark = Get<Engine::Image>("Mark");
    std::vector<const Engine::Sprite*> sprites;
    // On, off and on again: the sprites are compared by address, so the third has to be the very
    // one the first round showed, and the second another.
    for (const bool isOn : {true, false, true}) {
        toggle.SetOn(isOn);
        StepFrames(1);
        EXPECT_EQ(IsShown("Lamp"), isOn);
        EXPECT_EQ(mark.GetColor(), isOn ? Color::Green() : Color::Red());
        sprites.push_back(mark.GetSprite().get());
    }
    EXPECT_NE(sprites[0], nullptr);
    EXPECT_NE(sprites[0], sprites[1]);
    EXPECT_EQ(sprites[0], sprites[2]);

    auto& row = Get<SetLayoutChildElement>("Row");
    using Engine::Alignment;
    const std::pair<void (SetLayoutChildElement::*)(), Alignment> alignments[] = {
        {&SetLayoutChildElement::SetUpperLeft, Alignment::TopLeft},
        {&SetLayoutChildElement::SetUpperCenter, Alignment::Top},
        {&SetLayoutChildElement::SetUpperRight, Alignment::TopRight},
        {&SetLayoutChildElement::SetMiddleLeft, Alignment::Left},
        {&SetLayoutChildElement::SetMiddleCenter, Alignment::Center},
        {&SetLayoutChildElement::SetMiddleRight, Alignment::Right},
        {&SetLayoutChildElement::SetLowerLeft, Alignment::BottomLeft},
        {&SetLayoutChildElement::SetLowerCenter, Alignment::Bottom},
        {&SetLayoutChildElement::SetLowerRight, Alignment::BottomRight},
    };
    for (const auto& [set, alignment] : alignments) {
        (row.*set)();
        EXPECT_EQ(Get<Engine::LayoutGroup>("Row").ChildAlignment(), alignment);
    }

    // The option gives one layer as text and the other as an object, and both are understood.
    // Asking as 9, 8 and as 8, 9 shows that the order of the pair does not matter and that 3D and
    // 2D physics both got it.
    EXPECT_TRUE(Engine::Physics::IsLayerCollisionIgnored(9, 8));
    EXPECT_TRUE(Engine::Physics2D::IsLayerCollisionIgnored(8, 9));
    EXPECT_FALSE(Engine::Physics::IsLayerCollisionIgnored(10, 11));

    Engine::Node& sprite = NodeNamed("Sprite");
    // The order is the height times -100, cut toward zero: 1.239 gives -123.9 and so -123, where
    // rounding would give -124. A lower sprite gets a higher order.
    for (const auto& [height, order] : {std::pair(1.239f, -123), {-0.5f, 50}}) {
        sprite.SetPosition({0, height, 0});
        StepFrames(1);
        EXPECT_EQ(Get<Engine::SpriteRenderer>("Sprite").sortingOrder, order) << height;
    }

    EXPECT_EQ(NodeNamed("Held").LocalScale(), Vector3(2, 2, 2));
    StepFrames(1);
    // The parent is scaled by 2, so the wanted 1, 3, 1 is halved to 0.5, 1.5, 0.5, and the product
    // with the parent is 1, 3, 1 again.
    EXPECT_EQ(NodeNamed("Badge").LocalScale(), Vector3(0.5f, 1.5f, 0.5f)) << "the scale it had when made divides";
}

TEST_F(Behaviours, PagesAndStepsShowOneAtATimeAndATimerTurnsThem) {
    Show(R"({"name": "Book", "components": {"SimplePageManager": {"pages": ["First", "Second"]}},
             "children": [{"name": "First", "components": {"UIBase": {}}},
                          {"name": "Second", "components": {"UIBase": {}}}]},
            {"name": "Steps", "components": {"Label": {}, "SimpleNextPreviousTextManager": {"textComponent": ".",
                "settings": [{"text": "one"}, {"text": "two"},
                             {"text": "three", "onEnter": {"target": "Book", "action": "GoTo", "argument": 1}}]}}},
            {"name": "Clock", "active": false, "components": {"RepeatingEvent": {"firstDelay": 1, "repeatDelay": 2,
                "repeating": {"target": "Steps", "action": "Next"}}}},
            {"name": "Lamps", "components": {"ActivateObjectByNumber": {"list": [
                {"number": 1, "obj": "Red"}, {"number": 2, "obj": "Green"}]}}},
            {"name": "Red"}, {"name": "Green"},
            {"name": "Sign", "components": {"ActivateObjectIfAnyActivated": {
                "anyObjects": ["Red", "Green"], "activateObjects": ["Glow"]}}},
            {"name": "Glow", "active": false})");
    const auto text = [this] { return Get<Engine::Label>("Steps").GetText(); };
    auto& steps = Get<SimpleNextPreviousTextManager>("Steps");
    auto& book = Get<SimplePageManager>("Book");

    book.GoTo(0);
    EXPECT_TRUE(IsShown("First"));
    EXPECT_FALSE(IsShown("Second"));
    // HideAll hides the second page without forgetting it, so GoBack returns there and not to the
    // first.
    book.GoTo(1);
    book.HideAll();
    book.GoBack();
    EXPECT_TRUE(IsShown("Second")) << "going back shows the page gone to last";
    // No page has index 7: the call hides both and shows none, which also leaves the second page
    // hidden for the check after the timer.
    book.GoTo(7);
    EXPECT_FALSE(IsShown("First") || IsShown("Second"));

    EXPECT_EQ(text(), "one");
    steps.Previous();
    EXPECT_EQ(text(), "one");
    NodeNamed("Clock").SetActive(true);
    std::vector<std::string> seen;
    // The clock fires after 1 second and then every 2, at seconds 1, 3, 5 and 7. The first call
    // gives "two", the second "three", and the later ones find no further text.
    for (int second = 0; second < 7; ++second) {
        PassTime(1);
        seen.push_back(text());
    }
    // The third text turns the book to its second page, and the last text stays.
    EXPECT_EQ(seen, (std::vector<std::string>{"two", "two", "three", "three", "three", "three", "three"}));
    EXPECT_TRUE(IsShown("Second"));
    NodeNamed("Clock").SetActive(false);
    steps.SetIndex(0);
    // Three seconds exceed the repeat delay of 2, so a clock still running while inactive would
    // have moved the text on.
    PassTime(3);
    EXPECT_EQ(text(), "one");

    auto& lamps = Get<ActivateObjectByNumber>("Lamps");
    lamps.Activate(2);
    // Glow is switched by Sign, which the lamps do not call, so a frame passes for it to look at
    // them.
    StepFrames(1);
    EXPECT_EQ(std::tuple(IsShown("Red"), IsShown("Green"), IsShown("Glow")), std::tuple(false, true, true));
    lamps.Activate(3);
    StepFrames(1);
    EXPECT_EQ(std::tuple(IsShown("Red"), IsShown("Green"), IsShown("Glow")), std::tuple(false, false, false));
}

TEST_F(Behaviours, ATimerCarriesMinutesOnlyIntoHoursThatItShows) {
    Show(R"({"name": "Timer", "components": {"UITimer": {"textAll": "All", "textMinutes": "Minutes"}}},
            {"name": "All", "components": {"Label": {}}}, {"name": "Minutes", "components": {"Label": {}}})");
    // The hundredths are cut and not rounded: 0.999 gives 99, where rounding would carry into the
    // seconds. 3700 is one hour, one minute and 40 seconds.
    for (const auto& [seconds, all] :
         {std::pair(61.5f, "00:01:01.50"), {0.999f, "00:00:00.99"}, {3700.0f, "01:01:40.00"}}) {
        Get<UITimer>("Timer").UpdateTime(seconds);
        EXPECT_EQ(Get<TextWrapper>("All").GetText(), all);
    }
    // This label stands alone without hours, so the same 3700 seconds read as 61 whole minutes
    // instead of 1.
    EXPECT_EQ(Get<TextWrapper>("Minutes").GetText(), "61");
}

TEST_F(Behaviours, APanelStaysInsideWithoutFlickerAndReturnsWhenItFits) {
    Show(R"({"name": "Tip", "components": {
                "RectTransform": {"anchor": "Right", "pivot": [0, 0.5], "size": [80, 40], "position": [-50, 0]},
                "KeepInScreenBounds": {}}})");
    auto& rect = Get<Engine::RectTransform>("Tip");
    // The left edge sits 50 before the right side and the panel is 80 wide, so 30 would stick out
    // and it moves to -80. Repeated frames show that it stays there instead of swinging between
    // -50 and -80.
    for (int frame = 0; frame < 3; ++frame) {
        StepFrames(1);
        EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, -80.0f);
    }
    // At a width of 20 the authored -50 fits again. Getting it back requires the behaviour to
    // remember that place, since -80 would fit as well.
    rect.SetWidth(20.0f);
    StepFrames(1);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, -50.0f);
}

TEST_F(Behaviours, ANoticeGetsFiveSecondsFromItsLatestShowing) {
    Show(R"({"name": "Notice", "components": {"UIDisable": {}}})");
    PassTime(3.0f);
    // Activating again starts the five seconds anew: 4 seconds later 7 have passed since the first
    // showing but only 4 since this one, and 1.5 more make 5.5.
    NodeNamed("Notice").Deactivate();
    NodeNamed("Notice").Activate();
    PassTime(4.0f);
    EXPECT_TRUE(IsShown("Notice"));
    PassTime(1.5f);
    EXPECT_FALSE(IsShown("Notice"));
}

TEST_F(Behaviours, SettingsShowAndStoreTheChoice) {
    Show(R"({"components": {"ColumnLayout": {}, "ToggleGroup": {}, "CameraRotationSpeedScaleSetting": {
                "slider": "Speed", "textScaleValue": "Percent", "buttonDecrease": "Less", "buttonIncrease": "More"}},
             "children": [
                {"name": "Speed", "components": {"Slider": {}}}, {"name": "Percent", "components": {"Label": {}}},
                {"name": "Less", "components": {"Button": {}}}, {"name": "More", "components": {"Button": {}}},
                {"name": "North", "components": {"Toggle": {}, "MinimapRotationSetting": {"toggle": "."}}},
                {"name": "East",
                 "components": {"Toggle": {}, "MinimapRotationSetting": {"toggle": ".", "lockYRotation": 90}}}]})");
    // The scale starts at 1 and a click moves it by 0.01, so one Less gives 99% and two More from
    // there 101%. The stored value follows the clicks at once.
    Click("Less");
    EXPECT_TRUE(ShowsText("99.00%"));
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("3RD_PERSON_CAMERA_SCALE"), 0.99f);
    Click("More");
    Click("More");
    EXPECT_TRUE(ShowsText("101.00%"));
    EXPECT_FLOAT_EQ(Engine::Preferences::GetFloat("3RD_PERSON_CAMERA_SCALE"), 1.01f);

    EXPECT_TRUE(Get<Engine::Toggle>("North").IsOn());
    Click("East");
    // Switching North off after East was chosen must write nothing, or its own angle would replace
    // the stored 90.
    Get<MinimapRotationSetting>("North").OnToggle(false);
    EXPECT_EQ(Engine::Preferences::GetInt(MinimapRotationSetting::SETTING_LOCK_Y_ROTATION), 90);
}

// The settings keep what they read for one run only: the next run, with other stored values, reads those.
TEST_F(Behaviours, TheNextRunReadsTheStoredCameraAndMinimapChoicesAgain) {
    MinimapRotationSetting::SetCameraRotationMode(MinimapRotationSetting::ECameraRotationMode::FollowCharacterRotation);
    MinimapRotationSetting::SetLockYRotation(90);
    EXPECT_FLOAT_EQ(CameraRotationSpeedScaleSetting::GetCameraRotationSpeedScaleByKey("3RD_PERSON_CAMERA_SCALE", 1), 1);
    // Ends the run, which must drop the remembered values. The preferences are changed only
    // afterwards, so any value still kept would show as follow mode, 90 or 1 in the checks below.
    Engine::Frame::Shutdown();
    Engine::Preferences::SetInt(MinimapRotationSetting::SETTING_CAMERA_ROTATION_MODE, 0);
    Engine::Preferences::SetInt(MinimapRotationSetting::SETTING_LOCK_Y_ROTATION, 45);
    Engine::Preferences::SetFloat("3RD_PERSON_CAMERA_SCALE", 2);
    EXPECT_EQ(MinimapRotationSetting::CameraRotationMode(), MinimapRotationSetting::ECameraRotationMode::LockRotation);
    EXPECT_EQ(MinimapRotationSetting::LockYRotation(), 45);
    EXPECT_FLOAT_EQ(CameraRotationSpeedScaleSetting::GetCameraRotationSpeedScaleByKey("3RD_PERSON_CAMERA_SCALE", 1), 2);
}

TEST_F(Behaviours, TheMinimapPictureSpansTheMapBelowIt) {
    Show(R"({"name": "Minimap", "components": {"MinimapRenderer": {
                "isTestMode": true, "layer": 9, "noMinimapSprite": "pictures/interface/disc.png"}}})");
    auto& map = Engine::Content::Create<MapInfo>();
    map.minimapPosition = {10.0f, 0.0f, 20.0f};
    map.minimapBoundsWidth = 400.0f;
    map.minimapBoundsLength = 300.0f;
    Get<MinimapRenderer>("Minimap").testingMapInfo = &map;
    StepFrames(2);
    const auto& picture = *Engine::Scenes::Find<Engine::SpriteRenderer>();
    EXPECT_EQ(picture.GetNode().Layer(), 9);
    // The picture takes the map's x and z and lies at -100 in height. Its z extent is the larger
    // bound, 400, and not 300.
    EXPECT_EQ(picture.GetNode().Position(), Vector3(10.0f, -100.0f, 20.0f));
    EXPECT_NEAR(picture.WorldBounds().Size().z, 400.0f, 0.1f);
}

// A picture still loading for a map that was left must not cover the map entered since.
TEST_F(Behaviours, TheMinimapShowsThePictureOfTheMapEnteredLast) {
    Show(R"({"name": "Minimap", "components": {"MinimapRenderer": {
                "isTestMode": true, "noMinimapSprite": "pictures/interface/disc.png"}}})");
    auto& renderer = Get<MinimapRenderer>("Minimap");
    auto& pictured = Engine::Content::Create<MapInfo>();
    pictured.addressableMinimapSprite.key = "pictures/interface/cross.png";
    auto& bare = Engine::Content::Create<MapInfo>();
    renderer.testingMapInfo = &pictured;
    // After a single frame the map is left again, while its picture may still be loading. The five
    // frames that follow give a late picture time to arrive and replace the placeholder.
    StepFrames(1);
    renderer.testingMapInfo = &bare;
    StepFrames(5);
    auto& picture = *Engine::Scenes::Find<Engine::SpriteRenderer>();
    EXPECT_EQ(picture.sprite.get(), renderer.noMinimapSprite.get());

    // Clearing the sprite by hand makes a repeated load visible, because loading the same map
    // again would fill it.
    picture.sprite = nullptr;
    StepFrames(2);
    EXPECT_EQ(picture.sprite.get(), nullptr) << "the same map again is not loaded again";
    renderer.testingMapInfo = &pictured;
    StepFrames(5);
    ASSERT_NE(picture.sprite.get(), nullptr);
    EXPECT_NE(picture.sprite.get(), renderer.noMinimapSprite.get());
}

// The button is hidden when the sound player starts, so the player has to reach inactive buttons
// too or notice them later.
TEST_F(Behaviours, AClickSoundAlsoServesAButtonShownLaterAndTheVersionIsShown) {
    Show(R"({"name": "Panel", "components": {"AudioSource": {}, "UIButtonSoundPlayer": {"audioSource": "."}},
             "children": [{"name": "Later", "active": false, "components": {"Button": {}}}]},
            {"name": "Version", "components": {"Label": {}, "VersionText": {"uiText": "."}}})");
    auto clip = std::make_shared<Engine::AudioClip>();
    // As many samples as the clip plays in a second, so the sound should not have run out before
    // it is checked.
    clip->samples.assign(clip->sampleRate, 1000);
    Get<UIButtonSoundPlayer>("Panel").clickSound = clip;
    StepFrames(1);
    NodeNamed("Later").Activate();
    const auto& source = Get<Engine::AudioSource>("Panel");
    EXPECT_FALSE(source.IsPlaying());
    Click("Later");
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(Get<TextWrapper>("Version").GetText(), "Ver." + std::string(Engine::Application::Version()));
}

} // namespace
} // namespace Fenwyr::Testing
