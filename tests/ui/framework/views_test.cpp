#include "control/input/input_manager.hpp"
#include "control/input/input_setting_manager.hpp"
#include "control/touch/mobile_areas.hpp"
#include "control/touch/mobile_input_config.hpp"
#include "core/device/auto_graphics_settings.hpp"
#include "core/device/setup_by_aspect_ratio.hpp"
#include "engine/base/objects/binding.hpp"
#include "engine/input/input.hpp"
#include "engine/platform/preferences.hpp"
#include "engine/render/quality.hpp"
#include "engine/render/renderers/lod_group.hpp"
#include "engine/render/screen.hpp"
#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/controls/slider.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "framework_fixture.hpp"
#include "support/frames.hpp"
#include "ui/character/heads_up/heads_up_parts.hpp"
#include "ui/character/hotkeys/ui_character_hotkey.hpp"
#include "ui/character/hotkeys/ui_character_hotkey_assigner.hpp"
#include "ui/framework/behaviours/small_behaviours.hpp"
#include "ui/framework/behaviours/ui_follow_world.hpp"
#include "ui/framework/dialogs/ui_input_dialog.hpp"
#include "ui/framework/dialogs/ui_message_dialog.hpp"
#include "ui/framework/ui_list.hpp"
#include "ui/framework/views/ui_history.hpp"
#include "ui/framework/views/ui_stack.hpp"
#include "ui/framework/views/ui_tab_manager.hpp"
#include "ui/framework/views/ui_window.hpp"
#include "ui/hud/scenes/ui_scene_loading.hpp"
#include "ui/hud/ui_combat_text.hpp"
#include "ui/items/crafting/ui_item_craft.hpp"

#include <fmt/format.h>

namespace Fenwyr::Testing {
namespace {

using Engine::KeyCode;

/// Labels that read "Line 1" to "Line N", each named by `name` and its number, the first `shown` of them active: the
/// children of a window's content, listed without brackets.
std::string LabelLines(int count, int shown, std::string_view name = "Line") {
    std::string lines;
    for (int line = 1; line <= count; ++line) {
        lines += fmt::format(R"({}{{"name": "{}{}", "active": {}, "components": {{"Label": {{"text": "Line {}"}}}}}})",
                             line == 1 ? "" : ", ", name, line, line <= shown, line);
    }
    return lines;
}

class Views : public FrameworkTest {
protected:
    /// Shows the first `shown` of the labels that `LabelLines` made, and hides the rest.
    void ShowLines(int count, int shown) const {
        for (int line = 1; line <= count; ++line) {
            NodeNamed(fmt::format("Line{}", line)).SetActive(line <= shown);
        }
    }
};

/// A window named Talk whose lines scroll in its passage, above an Accept button.
std::string ScrollingTalk(const std::string& lines) {
    return R"({"name": "Talk", "template": "screens/common/window", "children": [
        {"name": "Passage", "components": {"RectTransform": {"grow": 1}, "ScrollView": {"content": "Lines"}},
         "children": [{"name": "Lines", "components": {"RectTransform": {}, "ColumnLayout": {}}, "children": [)" +
           lines + R"(]}]},
        {"name": "Accept", "components": {"Button": {"text": "Accept"}}}]})";
}

TEST_F(Views, WakeUpAsAuthoredAndAnnounceItOnce) {
    struct Case {
        bool hideOnAwake;
        bool startsVisible;
    };
    Show(R"({"name": "Root"}, {"name": "Caption", "components": {"Label": {}}})");
    for (const auto [hideOnAwake, startsVisible] : {Case{false, false}, {false, true}, {true, false}, {true, true}}) {
        Engine::Node& node = Engine::Node::Create("View");
        node.Deactivate();
        auto& view = node.AddComponent<UIBase>();
        view.root = NodeNamed("Root");
        view.root->SetActive(startsVisible);
        view.hideOnAwake = hideOnAwake;
        view.titles["uiSellTitle"] = Get<TextWrapper>("Caption");
        Get<TextWrapper>("Caption").SetText("");
        std::string events;
        view.onShow.Add([&] { events += "show"; });
        view.onHide.Add([&] { events += "hide"; });

        node.Activate();
        view.SetVisible(!hideOnAwake);

        EXPECT_EQ(view.root->IsActiveSelf(), !hideOnAwake);
        EXPECT_EQ(events, hideOnAwake ? "hide" : "show");
        EXPECT_EQ(Get<TextWrapper>("Caption").GetText(), hideOnAwake ? "" : "Sell Item");
    }
}

// Members that do little or nothing while the game runs are still written into screens under their own names.
TEST_F(Views, MembersWithoutMuchEffectAreAuthoredByTheirNames) {
    Show(R"({"name": "Scalers", "components": {"ChangeScreenScalersMatchMode": {"apply": true}}},
            {"name": "Loop", "active": false, "components": {"TextChangingLoop": {"currentIndex": 2}}},
            {"name": "Recipe", "components": {"UIItemCraft": {"index": "kit-7"}}},
            {"name": "Slot", "components": {"UICharacterHotkey": {},
                "Button": {"onClick": [{"target": ".", "action": "StartChanneledAbility"},
                                       {"target": ".", "action": "StopChanneledAbility"}]}}})");
    EXPECT_TRUE(Get<ChangeScreenScalersMatchMode>("Scalers").apply);
    EXPECT_EQ(Get<TextChangingLoop>("Loop").currentIndex, 2);
    EXPECT_EQ(Get<UIItemCraft>("Recipe").index, "kit-7");
    Click("Slot");
    // Enabled, the loop starts again from its first text.
    NodeNamed("Loop").Activate();
    EXPECT_EQ(Get<TextChangingLoop>("Loop").currentIndex, -1);
}

// A screen may point the hotkey assigner at a slot, and have a combat number find a text added to it later.
TEST_F(Views, AnAssignerTakesItsSlotAndACombatNumberItsTextByTheirActions) {
    Show(R"({"name": "Slot", "components": {"UICharacterHotkey": {}}},
            {"name": "Assigner", "components": {"UICharacterHotkeyAssigner": {}}},
            {"name": "Pick", "components": {"Button": {"onClick": {"target": "Assigner", "action": "Setup",
                                                                    "argument": "Slot"}}}},
            {"name": "Number", "components": {"UICombatText": {"lifeTime": 60}}},
            {"name": "Find", "components": {"Button": {"onClick": {"target": "Number", "action": "CacheComponents"}}}})");
    Get<Engine::Button>("Pick").onClick.Raise();
    EXPECT_EQ(Get<UICharacterHotkeyAssigner>("Assigner").uiCharacterHotkey.Get(), &Get<UICharacterHotkey>("Slot"));

    auto& number = Get<UICombatText>("Number");
    const auto& label = NodeNamed("Number").AddComponent<Engine::Label>();
    number.SetAmount(5);
    EXPECT_EQ(number.Amount(), 0) << "without a text the amount is not kept";
    Get<Engine::Button>("Find").onClick.Raise();
    number.SetAmount(5);
    EXPECT_EQ(label.GetText(), "5");
}

// The helpers' operations that a settings screen, a layout editor or a loading screen may call are authored by their
// own names, and do what they say when a button calls them.
TEST_F(Views, HelperOperationsAreAuthoredByTheirNames) {
    const Engine::QualitySettings quality = Engine::Quality::Settings();
    const Engine::Resolution resolution = Engine::Screen::CurrentResolution();
    Show(R"({"name": "Quality", "components": {"AutoGraphicsSettings": {"enabled": false}}},
            {"name": "ForPC", "components": {"Button": {"onClick": {"target": "Quality", "action": "ConfigureSettingsForPC",
                                                                     "argument": 8192}}}},
            {"name": "Lod", "components": {"AutoLODGenerator": {"enabled": false}}},
            {"name": "Crate"},
            {"name": "AddLod", "components": {"Button": {"onClick": {"target": "Lod", "action": "AddLODGroupToObject",
                                                                      "argument": "Crate"}}}},
            {"name": "Editor", "components": {"MobileInputConfigManager": {"uiRoot": "Panel", "scaleSlider": "Scale"}},
             "children": [{"name": "Stick", "components": {"MobileInputConfig": {"saveKey": "STICK", "maxScale": 1.5}}}]},
            {"name": "Panel", "children": [{"name": "Scale", "components": {"Slider": {}}}]},
            {"name": "PickStick", "components": {"Button": {"onClick": {"target": "Editor", "action": "SelectMobileInput",
                                                                         "argument": "Stick"}}}},
            {"name": "Loading", "components": {"UINetworkSceneLoading": {"uiTextStatus": "Status"}}},
            {"name": "Status", "components": {"Label": {}}},
            {"name": "Home", "components": {"UIInstancedSceneLoading": {}}},
            {"name": "Pinch", "components": {"MobilePinchArea": {}}},
            {"name": "Downloaded", "components": {"Button": {"onClick": {"target": "Loading",
                                                                          "action": "OnSceneDepsDownloaded"}}}})");
    // The buttons lie on one another, so each is pressed as its click would press it.
    const auto press = [this](std::string_view button) { Get<Engine::Button>(button).onClick.Raise(); };
    const auto call = [](Engine::Object& object, std::string action) {
        return Engine::Binding{Engine::Ref<Engine::Object>(&object), std::move(action), {}}.Call();
    };
    // The key bindings outlive every screen, so a screen cannot point at them.
    InputSettingManager& keys = Engine::Node::Create("Keys").AddComponent<InputSettingManager>();
    keys.settings = {{"Attack", KeyCode::F}};
    keys.Setup();
    keys.SetKeySetting("Attack", 0, KeyCode::G);
    EXPECT_TRUE(call(keys, "ResetSettings"));
    EXPECT_EQ(keys.GetKeySetting("Attack", 0), KeyCode::F);
    Engine::Preferences::SetInt(keys.GetSaveKey("Attack", 0), Engine::ToNumber(KeyCode::H));
    EXPECT_TRUE(call(keys, "Setup"));
    EXPECT_EQ(keys.GetKeySetting("Attack", 0), KeyCode::H);
    keys.ResetSettings();
    Engine::Destroy(keys.GetNode());

    press("ForPC");
    EXPECT_EQ(Engine::Quality::Settings().shadowDistance, 30.0f) << "8192 MB on a PC is medium quality";
    Engine::Quality::Settings() = quality;
    Engine::Screen::SetResolution(resolution.width, resolution.height, Engine::FullScreenMode::Windowed);

    press("AddLod");
    EXPECT_TRUE(NodeNamed("Crate").FindComponent<Engine::LodGroup>());

    press("PickStick");
    EXPECT_TRUE(IsShown("Panel"));
    EXPECT_EQ(Get<Engine::Slider>("Scale").MaxValue(), 1.5f);

    press("Downloaded");
    EXPECT_EQ(Get<TextWrapper>("Status").GetText(), "Downloaded");

    // The rest need a scene change, a touch screen or the device's memory to show what they do.
    const std::pair<Engine::Object*, std::string_view> others[] = {
        {&Get<UINetworkSceneLoading>("Loading"), "OnSceneFileSizeRetrieving"},
        {&Get<UIInstancedSceneLoading>("Home"), "LoadScene"},
        {&Get<MobilePinchArea>("Pinch"), "OnPointerUp"},
        {&Get<MobilePinchArea>("Pinch"), "UpdateVirtualAxisByDeltaMagnitudeDiff"},
        {&Get<AutoGraphicsSettings>("Quality"), "ConfigureSettingsForAndroid"},
        {&Get<AutoGraphicsSettings>("Quality"), "ConfigureSettingsForiOS"},
        {&Get<AutoGraphicsSettings>("Quality"), "ConfigureSettingsForServer"},
    };
    for (const auto& [object, action] : others) {
        EXPECT_TRUE(Engine::Fields::Of(*object, Engine::Fields::Wanted::FieldsAndActions).FindAction(action)) << action;
    }
}

// The framework's own operations are authored by their names, and a button that calls one does what it says.
TEST_F(Views, FrameworkOperationsAreAuthoredByTheirNames) {
    Engine::Input::DefineButton("CloseUI", {KeyCode::Escape});
    Show(R"({"template": "screens/common/message_dialog"},
            {"template": "screens/common/input_dialog"},
            {"name": "Decline", "components": {"Button": {"onClick": {"target": "MessageDialog",
                                                                    "action": "OnClickCancel"}}}},
            {"name": "Notice", "components": {"UIDisable": {}}},
            {"name": "Dismiss", "components": {"Button": {"onClick": {"target": "Notice", "action": "Hide"}}}},
            {"name": "Rows", "components": {"UIList": {"uiContainer": "Rows"}}, "children": [{"name": "Authored"}]},
            {"name": "Empty", "components": {"Button": {"onClick": {"target": "Rows",
                                                                   "action": "RemoveContainerChildren"}}}},
            {"name": "Word", "components": {"WordEntry": {"objectSelected": "Word/Mark"}},
             "children": [{"name": "Mark"}]},
            {"name": "Pick", "components": {"Button": {"onClick": {"target": "Word", "action": "Select"}}}},
            {"name": "Unpick", "components": {"Button": {"onClick": {"target": "Word", "action": "Deselect"}}}},
            {"name": "Crate"},
            {"name": "Follower", "components": {"UIFollowWorldObject": {"enabled": false, "targetObject": "Crate"}}},
            {"name": "Follow", "components": {"Button": {"onClick": {"target": "Follower", "action": "UpdatePosition"}}}},
            {"name": "Stack", "components": {"UIStackManager": {}}},
            {"name": "Bag", "template": "screens/common/window", "components": {"UIBase": {}}},
            {"name": "Forget", "components": {"Button": {"onClick": {"target": "Stack", "action": "Clear"}}}},
            {"name": "Tabs", "components": {"UITabManager": {}}})");
    const auto press = [this](std::string_view button) { Get<Engine::Button>(button).onClick.Raise(); };

    std::string answers;
    Get<UIMessageDialog>("MessageDialog").Show({.title = "Leave", .onClickCancel = [&] { answers += "cancel"; }});
    press("Decline");
    EXPECT_EQ(answers, "cancel");
    EXPECT_FALSE(Get<UIMessageDialog>("MessageDialog").IsVisible());

    press("Dismiss");
    EXPECT_FALSE(IsShown("Notice"));

    press("Empty");
    EXPECT_FALSE(IsShown("Authored"));
    EXPECT_EQ(Get<UIList>("Rows").ChildTemplatesCount(), 1);

    press("Pick");
    EXPECT_TRUE(Get<WordEntry>("Word").IsSelected() && IsShown("Mark"));
    press("Unpick");
    EXPECT_FALSE(Get<WordEntry>("Word").IsSelected() || IsShown("Mark"));

    NodeNamed("Crate").SetPosition({3.0f, 0.0f, 4.0f});
    press("Follow");
    EXPECT_EQ(NodeNamed("Follower").FindComponent<UIFollowWorldPosition>()->targetPosition.z, 4.0f);

    press("Forget");
    PressKey(KeyCode::Escape);
    EXPECT_TRUE(IsShown("Bag")) << "a forgotten window is not closed by the close button";

    // These run by themselves when the tabs wake up or the player types a number.
    const std::pair<Engine::Object*, std::string_view> others[] = {
        {&Get<UITabManager>("Tabs"), "SetupToggles"},
        {&Get<UIInputDialog>("InputDialog"), "ValidateIntAmount"},
        {&Get<UIInputDialog>("InputDialog"), "ValidateFloatAmount"},
    };
    for (const auto& [object, action] : others) {
        EXPECT_TRUE(Engine::Fields::Of(*object, Engine::Fields::Wanted::FieldsAndActions).FindAction(action)) << action;
    }
}

TEST_F(Views, AViewShownBeforeItWokeStaysShownWithItsGroup) {
    Show(R"({"name": "Member", "active": false, "components": {"UIBase": {"hideOnAwake": true}}},
            {"name": "Group", "active": false, "components": {"UIGroup": {"subSet": ["Member", null]}}})");
    Get<UIBase>("Group").Show();
    EXPECT_TRUE(IsShown("Member"));
    Get<UIBase>("Group").Toggle();
    EXPECT_FALSE(IsShown("Member"));
}

TEST_F(Views, HistoryGoesBackTheWayItCame) {
    Show(R"({"name": "History", "components": {"UIHistory": {"firstUI": "First"}}},
            {"name": "First", "active": false, "components": {"UIBase": {}}},
            {"name": "A", "active": false, "components": {"UIBase": {}}},
            {"name": "B", "active": false, "components": {"UIBase": {}}})");
    auto& history = Get<UIHistory>("History");
    std::string backs;
    history.onBack.Add([&](UIBase& view, bool isFirst) { backs += view.GetNode().name + (isFirst ? "!" : " "); });
    history.Next(&Get<UIBase>("A"));
    history.Next(&Get<UIBase>("B"));
    EXPECT_FALSE(IsShown("First") || IsShown("A"));
    history.Back();
    EXPECT_TRUE(IsShown("A") && !IsShown("B"));
    history.Back();
    EXPECT_EQ(backs, "A First!");

    // Clearing closes the whole way at once and goes back to the first view without a word.
    history.Next(&Get<UIBase>("A"));
    history.Next(&Get<UIBase>("B"));
    history.ClearHistory();
    EXPECT_TRUE(IsShown("First") && !IsShown("A") && !IsShown("B"));
    EXPECT_EQ(backs, "A First!");
    history.Back();
    EXPECT_EQ(backs, "A First!First!");
}

TEST_F(Views, EachClosePressShutsTheLatestWindowThatIsStillOpen) {
    Engine::Input::DefineButton("CloseUI", {KeyCode::Escape});
    Show(R"({"components": {"UIStackManager": {}}},
            {"name": "A", "template": "screens/common/window", "components": {"UIBase": {}}},
            {"name": "B", "template": "screens/common/window", "components": {"UIBase": {}}},
            {"name": "C", "template": "screens/common/window", "components": {"UIBase": {}}})");
    Get<UIBase>("B").Hide();
    Get<UIBase>("B").Show();
    StepFrames(1);
    Click("B/Close");
    ASSERT_FALSE(IsShown("B"));
    PressKey(KeyCode::Escape);
    EXPECT_TRUE(IsShown("A") && !IsShown("C"));
    PressKey(KeyCode::Escape);
    EXPECT_FALSE(IsShown("A"));
}

TEST_F(Views, AWindowFollowsItsTitleBarButStaysOnTheScreen) {
    Show(R"({"name": "Bag", "template": "screens/common/window"})");
    const auto& rect = Get<Engine::RectTransform>("Bag");
    const Vector2 grip = Spot("TitleBar").point;
    Drag(grip, grip + Vector2(100.0f, -50.0f));
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(100.0f, -50.0f));
    Drag("TitleBar", Vector2(1.0f, 1.0f));
    EXPECT_EQ(rect.WorldRect().Min(), Vector2());
}

// A window with more words than the screen holds stays on it with its title and its buttons, and its words scroll; on
// a screen with room, all of it shows.
TEST_F(Views, AWindowTallerThanTheScreenFitsItAndItsWordsScroll) {
    Engine::Screen::SetResolution(800, 400, Engine::FullScreenMode::Windowed);
    Show(ScrollingTalk(LabelLines(30, 30)));
    StepFrames(2);
    const auto& window = Get<Engine::RectTransform>("Talk");
    EXPECT_GE(window.WorldRect().y, 0.0f);
    EXPECT_LE(window.WorldRect().Max().y, 400.0f);
    EXPECT_TRUE(ReachablePoint(NodeNamed("Close")));
    EXPECT_TRUE(ReachablePoint(NodeNamed("Accept")));
    EXPECT_FALSE(ReachablePoint(NodeNamed("Line30")));
    ScrollTo(NodeNamed("Line30"));
    EXPECT_TRUE(ReachablePoint(NodeNamed("Line30")));
    EXPECT_TRUE(ReachablePoint(NodeNamed("Accept")));

    Engine::Screen::SetResolution(800, 1400, Engine::FullScreenMode::Windowed);
    StepFrames(2);
    EXPECT_GT(window.WorldRect().height, 400.0f);
    EXPECT_TRUE(ReachablePoint(NodeNamed("Line1")));
    EXPECT_TRUE(ReachablePoint(NodeNamed("Line30")));
}

// A window whose content changes while it is open shrinks at its foot, and grows back there, so its close button stays
// where the player saw it, drawn at its own size or smaller as the touch bag is. Grown beyond the place where it
// opened, it goes on growing at its foot, staying on the screen; past the screen's foot, with nothing that scrolls, it
// rises as far as it must, and comes down again as it shrinks. The next time it opens it stands in its own place again.
TEST_F(Views, AWindowThatChangesWhileOpenKeepsItsCloseButtonInPlace) {
    Engine::Screen::SetResolution(800, 400, Engine::FullScreenMode::Windowed);
    constexpr int kLines = 14;
    for (const float scale : {1.0f, 0.75f}) {
        SCOPED_TRACE(fmt::format("drawn at {}", scale));
        Show(fmt::format(R"({{"name": "Bag", "template": "screens/common/window", "scale": [{0}, {0}, 1],
                             "components": {{"RectTransform": {{"position": [0, 60]}}}},
                             "children": [{{"name": "Caption", "components": {{"Label": {{"text": "Bag"}}}}}}, {1}]}})",
                         scale, LabelLines(kLines, 5)));
        const auto showLines = [&](int shown) {
            ShowLines(kLines, shown);
            StepFrames(1);
        };
        StepFrames(2);
        const auto& window = Get<Engine::RectTransform>("Bag");
        const auto& closeButton = Get<Engine::RectTransform>("Close");
        const Engine::Rect opened = window.WorldRect();
        const Engine::Rect close = closeButton.WorldRect();
        for (const int shown : {3, 1, 2, 5}) {
            const float height = window.WorldRect().height;
            showLines(shown);
            EXPECT_NE(window.WorldRect().height, height) << shown << " lines";
            EXPECT_EQ(closeButton.WorldRect(), close) << shown << " lines";
        }
        showLines(9);
        EXPECT_LT(window.WorldRect().y, opened.y);
        EXPECT_EQ(closeButton.WorldRect(), close);
        showLines(kLines);
        EXPECT_GE(window.WorldRect().y, 0.0f);
        EXPECT_LE(window.WorldRect().Max().y, 400.0f);
        EXPECT_GE(closeButton.WorldRect().y, close.y);
        showLines(5);
        EXPECT_EQ(closeButton.WorldRect(), close) << "it stayed where its growth raised it";

        showLines(1);
        Get<UIWindow>("Bag").Close();
        StepFrames(1);
        showLines(5);
        NodeNamed("Bag").Activate();
        StepFrames(2);
        EXPECT_EQ(window.WorldRect(), opened) << "it opened where its content's changes left it";
    }
}

// A window whose words grow past the screen's foot while it is open keeps its title where it was, and its words scroll
// while its buttons stay in reach.
TEST_F(Views, AWindowThatGrowsPastTheScreensFootWhileOpenKeepsItsTitleAndScrolls) {
    Engine::Screen::SetResolution(800, 400, Engine::FullScreenMode::Windowed);
    constexpr int kLines = 30;
    Show(ScrollingTalk(LabelLines(kLines, 3)));
    StepFrames(2);
    const auto& window = Get<Engine::RectTransform>("Talk");
    const Engine::Rect opened = window.WorldRect();
    ShowLines(kLines, kLines);
    StepFrames(2);
    EXPECT_EQ(window.WorldRect().Max().y, opened.Max().y);
    EXPECT_GE(window.WorldRect().y, 0.0f);
    EXPECT_TRUE(ReachablePoint(NodeNamed("Accept")));
    EXPECT_FALSE(ReachablePoint(NodeNamed("Line30")));
    ScrollTo(NodeNamed("Line30"));
    EXPECT_TRUE(ReachablePoint(NodeNamed("Line30")));
}

// A window whose height follows its content opens with its top where it opened the time before, with less content
// than then too. More content than its own place leaves room for raises it as its own place would, and it opens
// there after; dragged, it opens with its top where the player left it.
TEST_F(Views, AWindowOpensWithItsTopWhereItOpenedBefore) {
    Engine::Screen::SetResolution(800, 400, Engine::FullScreenMode::Windowed);
    constexpr int kLines = 10;
    Show(R"({"name": "Talk", "template": "screens/common/window",
             "components": {"RectTransform": {"position": [0, 40]}},
             "children": [{"name": "Caption", "components": {"Label": {"text": "Talk"}}}, )" +
         LabelLines(kLines, 4) + "]}");
    StepFrames(2);
    const auto& window = Get<Engine::RectTransform>("Talk");
    const auto reopen = [&](int shown) {
        Get<UIWindow>("Talk").Close();
        StepFrames(1);
        ShowLines(kLines, shown);
        NodeNamed("Talk").Activate();
        StepFrames(2);
        return window.WorldRect();
    };
    const Engine::Rect first = window.WorldRect();
    for (const int shown : {1, 3, 2}) {
        EXPECT_EQ(reopen(shown).Max().y, first.Max().y) << shown << " lines";
    }
    const Engine::Rect tallest = reopen(kLines);
    EXPECT_GT(tallest.Max().y, first.Max().y);
    EXPECT_EQ(tallest.Center().y, first.Center().y) << "the tallest stood elsewhere than its own place";
    EXPECT_EQ(reopen(4).Max().y, tallest.Max().y);

    const Vector2 grip = Spot("TitleBar").point;
    Drag(grip, grip - Vector2(0.0f, 60.0f));
    const float dragged = window.WorldRect().Max().y;
    EXPECT_LT(dragged, tallest.Max().y);
    EXPECT_EQ(reopen(kLines).Max().y, dragged);
}

// A panel that hangs on a window from its middle with room to spare at its top gives up that room to clear
// a control that comes over its top in the frame after it opened, and then stands still: its foot and the buttons
// there stay where they opened, and its top stays below the control.
TEST_F(Views, APanelThatGivesUpItsTopAFrameLateStandsStillAfter) {
    Engine::Screen::SetResolution(800, 600, Engine::FullScreenMode::Windowed);
    Show(R"({"name": "Bag", "template": "screens/common/window",
             "components": {"RectTransform": {"position": [180, 0]}},
             "children": [{"name": "Caption", "components": {"Label": {"text": "Bag"}}},
               {"name": "Details", "template": "screens/common/window",
                "components": {"RectTransform": {"anchor": "TopLeft", "pivot": [1, 0.5], "position": [-8, -200],
                                                 "minSize": [0, 400], "ignoreLayout": true}},
                "children": [{"name": "Words", "components": {"Label": {"text": "Keeps off the drizzle"}}}]}]},
           {"name": "Bar", "active": false,
            "components": {"RectTransform": {"anchor": "BottomLeft", "pivot": [0, 0], "size": [60, 40]},
                           "Image": {}, "UIKeptClearOfWindows": {}}},
           {"name": "Lower", "active": false,
            "components": {"RectTransform": {"anchor": "BottomLeft", "pivot": [0, 0], "size": [60, 40]},
                           "Image": {}, "UIKeptClearOfWindows": {}}})");
    StepFrames(2);
    const auto& details = Get<Engine::RectTransform>("Details");
    const Engine::Rect opened = details.WorldRect();
    // Over the left of the details' top, within the room that their words leave to spare there.
    Get<Engine::RectTransform>("Bar").SetAnchoredPosition({opened.x + 10.0f, opened.Max().y - 30.0f});
    NodeNamed("Details").Deactivate();
    StepFrames(1);
    NodeNamed("Details").Activate();
    StepFrames(1);
    ASSERT_EQ(details.WorldRect(), opened);
    NodeNamed("Bar").Activate();
    StepFrames(1);
    const Engine::Rect cleared = details.WorldRect();
    const Engine::Rect bar = Get<Engine::RectTransform>("Bar").WorldRect();
    EXPECT_EQ(cleared.y, opened.y) << "its foot moved";
    EXPECT_LT(cleared.Max().y, bar.y) << "it did not give up its top";
    StepFrames(3);
    EXPECT_EQ(details.WorldRect(), cleared) << "it moved again after it gave up its top";

    // Opened under the control, and a frame later under another lower down, it gives up more; opened again with
    // neither there, it has all of its own height back.
    const auto reopen = [&] {
        NodeNamed("Details").Deactivate();
        StepFrames(1);
        NodeNamed("Details").Activate();
        StepFrames(1);
    };
    Get<Engine::RectTransform>("Lower").SetAnchoredPosition({opened.x + 10.0f, bar.y - 50.0f});
    reopen();
    ASSERT_LT(details.WorldRect().Max().y, bar.y);
    NodeNamed("Lower").Activate();
    StepFrames(2);
    EXPECT_LT(details.WorldRect().Max().y, Get<Engine::RectTransform>("Lower").WorldRect().y);
    NodeNamed("Bar").Deactivate();
    NodeNamed("Lower").Deactivate();
    reopen();
    StepFrames(1);
    EXPECT_EQ(details.WorldRect(), opened) << "it kept some of the room that it gave up";
}

// A window drawn larger or smaller than its own units, as the touch bag and its details are, is held to the screen by
// the height at which it is drawn: a larger one stays on it with its close button, and a smaller one shows all of its
// words where they fit.
TEST_F(Views, AScaledWindowIsHeldToTheScreenByTheHeightItIsDrawnAt) {
    Engine::Screen::SetResolution(800, 400, Engine::FullScreenMode::Windowed);
    const auto window = [](std::string_view name, float scale, int lineCount) {
        return fmt::format(
            R"({{"name": "{0}", "template": "screens/common/window", "scale": [{1}, {1}, 1], "children": [
            {{"name": "{0}Passage",
              "components": {{"RectTransform": {{"grow": 1}}, "ScrollView": {{"content": "{0}Lines"}}}},
             "children": [{{"name": "{0}Lines", "components": {{"RectTransform": {{}}, "ColumnLayout": {{}}}},
                            "children": [{2}]}}]}}]}})",
            name, scale, LabelLines(lineCount, lineCount, name));
    };
    Show(window("Large", 1.5f, 16) + ", " + window("Small", 0.5f, 30));
    StepFrames(2);
    const Engine::Rect large = Get<Engine::RectTransform>("Large").WorldRect();
    EXPECT_GE(large.y, 0.0f);
    EXPECT_LE(large.Max().y, 400.0f);
    EXPECT_TRUE(ReachablePoint(*NodeNamed("Large").FindChild("TitleBar/Close")));
    EXPECT_LT(Get<Engine::RectTransform>("Small").WorldRect().height, 400.0f);
    EXPECT_TRUE(ReachablePoint(NodeNamed("Small30"))) << "a window drawn at half its size is cut to half the screen";
}

TEST_F(Views, AGamepadWorksAWindowAndAKeyboardDoesNot) {
    Show(R"({"name": "Ask", "template": "screens/common/window", "children": [
                {"name": "One", "components": {"Button": {}}}, {"name": "Two", "components": {"Button": {}}}]})");
    EXPECT_EQ(Engine::Selection::Current(), nullptr);
    PressKey(KeyCode::PadWest);
    EXPECT_EQ(Engine::Selection::Current(), &NodeNamed("One"));
    PressKey(KeyCode::PadDown);
    EXPECT_EQ(Engine::Selection::Current(), &NodeNamed("Two"));
    PressKey(KeyCode::W);
    EXPECT_FALSE(Engine::Selection::IsNavigationOn());
}

TEST_F(Views, TabsStepFromTheClickedOneWrapAndReopenOnTheFirst) {
    Engine::Input::DefineButton("TabLeft", {KeyCode::Q});
    Engine::Input::DefineButton("TabRight", {KeyCode::E});
    Show(R"({"name": "Book", "components": {"UITabManager": {"tabs": [["A", "TabA"], ["B", "TabB"], ["C", "TabC"]]}},
             "children": [
                {"name": "A", "components": {"UIBase": {}}}, {"name": "B", "components": {"UIBase": {}}},
                {"name": "C", "components": {"UIBase": {}}},
                {"template": "screens/common/tabs", "children": [
                    {"name": "TabA", "components": {"Toggle": {"style": "Tab"}}},
                    {"name": "TabB", "components": {"Toggle": {"style": "Tab"}}},
                    {"name": "TabC", "components": {"Toggle": {"style": "Tab"}}}]}]})");
    const auto shown = [&] {
        return std::string(IsShown("A") ? "A" : "") + (IsShown("B") ? "B" : "") + (IsShown("C") ? "C" : "");
    };
    EXPECT_EQ(shown(), "A");
    PressKey(KeyCode::Q);
    EXPECT_EQ(shown(), "C");
    Click("TabB");
    PressKey(KeyCode::E);
    EXPECT_EQ(shown(), "C");
    PressKey(KeyCode::E);
    EXPECT_EQ(shown(), "A");
    Click("TabC");
    Get<UITabManager>("Book").Hide();
    Get<UITabManager>("Book").Show();
    EXPECT_EQ(shown(), "A");
}

TEST_F(Views, TogglersAndGroupsKeepOneViewOpenExceptWhileTyping) {
    Show(R"({"components": {"UIToggler": {"ui": "B", "keyCode": "B"}, "UIToggleGroup": {"uis": ["A", null, "B"]},
                            "UIVisibleFollowShownUIs": {"conditionUIs": "B", "showingUIs": "Shadow"}}},
            {"name": "A", "components": {"UIBase": {}}}, {"name": "Shadow", "components": {"UIBase": {}}},
            {"name": "B", "active": false, "components": {"UIBase": {}}},
            {"name": "Chat", "components": {"InputField": {}}})");
    EXPECT_FALSE(IsShown("Shadow"));
    PressKey(KeyCode::B);
    EXPECT_TRUE(IsShown("B") && IsShown("Shadow") && !IsShown("A"));
    Click("Chat");
    PressKey(KeyCode::B);
    EXPECT_TRUE(IsShown("B"));
}

// On a touch screen the key comes from an on-screen button that stands for it.
TEST_F(Views, ATogglerFollowsATouchButtonThatPressesItsKey) {
    InputManager::UseMobileInputOnNonMobile = true;
    Show(R"({"components": {"UIToggler": {"ui": "Bag", "keyCode": "I"}}},
            {"name": "Bag", "active": false, "components": {"UIBase": {}}},
            {"name": "BagKey", "components": {"RectTransform": {"size": [60, 60]}, "Image": {},
                                              "MobileInputButtonByKeyCode": {"keyCode": "I"}}})");
    Tap("BagKey");
    EXPECT_TRUE(IsShown("Bag"));
    Tap("BagKey");
    EXPECT_FALSE(IsShown("Bag"));
}

TEST_F(Views, ButtonsShowAndHideAViewAndAToggleSwitchesNodesOnlyWhenItChanges) {
    Show(R"({"components": {"ColumnLayout": {}}, "children": [
                {"name": "Open", "components": {"Button": {}}}, {"name": "Shut", "components": {"Button": {}}},
                {"name": "Pane", "active": false, "components": {"UIBase": {}}},
                {"components": {"UIShowHideButtons": {"ui": "Pane", "btnShow": "Open", "btnHide": "Shut"}}},
                {"name": "Lamp", "components": {"Toggle": {}}},
                {"components": {"ToggleActivator": {"toggle": "Lamp", "turnOnObjects": ["Lit"],
                                                    "turnOffObjects": ["Dark"]}}},
                {"name": "Lit", "components": {"Label": {}}}, {"name": "Dark", "components": {"Label": {}}}]})");
    Click("Open");
    EXPECT_TRUE(IsShown("Pane"));
    Click("Shut");
    EXPECT_FALSE(IsShown("Pane"));

    EXPECT_TRUE(IsShown("Lit") && IsShown("Dark"));
    Click("Lamp");
    EXPECT_TRUE(IsShown("Lit") && !IsShown("Dark"));
    Click("Lamp");
    EXPECT_TRUE(!IsShown("Lit") && IsShown("Dark"));
}

} // namespace
} // namespace Fenwyr::Testing
