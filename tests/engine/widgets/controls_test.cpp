/*
 * Drives buttons, toggles, sliders, dropdowns, scroll views and navigation with simulated mouse,
 * finger, wheel and keys. A test shows a screen from a JSON layout, finds its widgets by name or
 * text and acts on them. Where the order of events matters, a listener collects them in a list, so
 * a missing, doubled or misplaced one shows up in a single comparison. Many expected numbers
 * follow from sizes and ranges in the layouts, so the two have to be changed together.
 */
#include "engine/scene/instantiate.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/controls/dropdown.hpp"
#include "engine/widgets/controls/scroll_view.hpp"
#include "engine/widgets/controls/scrollbar.hpp"
#include "engine/widgets/controls/slider.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "engine/widgets/events/selection.hpp"
#include "support/frames.hpp"
#include "support/widget_screen.hpp"

#include <gmock/gmock.h>

namespace Fenwyr::Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;

// `children` is one or more JSON objects joined by commas. They share a CanvasGroup, through which
// a test can disable them together, and a ToggleGroup, which ties toggles to each other.
void ShowColumn(const std::string& children) {
    ShowScreen(R"({"name": "Column", "components": {"RectTransform": {"size": [220, 0]}, "ColumnLayout": {},
                   "CanvasGroup": {}, "ToggleGroup": {}}, "children": [)" +
               children + "]}");
}

TEST(WidgetControls, AButtonShowsItsStatesAndObeysItsGroup) {
    ShowColumn(R"({"components": {"Button": {"text": "Go"}}})");
    Button& button = WidgetAs<Button>("Go");
    int clicks = 0;
    button.onClick.Add([&] { ++clicks; });

    MoveMouse("Go");
    EXPECT_EQ(button.State(), SelectionState::Highlighted);
    HoldKey(KeyCode::MouseLeft);
    EXPECT_EQ(button.State(), SelectionState::Pressed);
    ReleaseKey(KeyCode::MouseLeft);
    EXPECT_EQ(button.State(), SelectionState::Selected);
    // Neither this call nor the drag that ends off the button counts as a click; the 1 checked
    // below comes from the press and release above.
    Click("Go", 1);
    Drag("Go", Vector2(5, 5));
    Click(Vector2(5, 5));
    EXPECT_EQ(button.State(), SelectionState::Normal);
    EXPECT_EQ(clicks, 1);

    WidgetAs<CanvasGroup>("Column").SetInteractable(false);
    EXPECT_EQ(button.State(), SelectionState::Disabled);
    Click("Go");
    // A call from code is refused like the pointer's click while the group is off.
    button.Click();
    EXPECT_EQ(clicks, 1);
}

TEST(WidgetControls, AToggleGroupSwitchesTheOthersOffFirst) {
    ShowColumn(R"({"components": {"Toggle": {"text": "Ebb", "isOn": true}}},
                  {"components": {"Toggle": {"text": "Flood", "style": "Tab"}}})");
    std::vector<std::string> heard;
    for (const char* name : {"Ebb", "Flood"}) {
        WidgetAs<Toggle>(name).onValueChanged.Add(
            [&heard, name](bool on) { heard.push_back(fmt::format("{} {}", name, on)); });
    }
    Click("Flood");
    // The second click leaves Flood on and is not heard: the group does not let its chosen toggle
    // be clicked off.
    Click("Flood");
    EXPECT_FALSE(FindWidget("Tick"));
    // Silent for listeners, but the group still acts: Flood goes off unheard.
    WidgetAs<Toggle>("Ebb").SetOnSilently(true);
    EXPECT_THAT(heard, ElementsAre("Ebb false", "Flood true"));
    EXPECT_FALSE(WidgetAs<Toggle>("Flood").IsOn());
    EXPECT_TRUE(FindWidget("Tick"));
}

TEST(WidgetControls, ASliderFollowsPointerAndKeysWithinItsRange) {
    ShowColumn(R"({"name": "Volume", "components": {"Slider": {"maxValue": 10, "wholeNumbers": true}}})");
    Slider& slider = WidgetAs<Slider>("Volume");
    std::vector<float> heard;
    slider.onValueChanged.Add([&](float value) { heard.push_back(value); });
    Click("Volume");
    PressKey(KeyCode::PadLeft);
    Drag("Handle", Vector2(1270, 0));
    slider.SetValue(99);
    slider.SetRange(0, 3);
    slider.SetValueSilently(1);
    // The click in the middle gives 5, one key step 4, the drag far right 10. Setting 99 is
    // clamped to 10, which is no change and so unheard; the new range pulls 10 down to 3; the
    // silent 1 is not reported.
    EXPECT_THAT(heard, ElementsAre(5, 4, 10, 3));

    const Node& copy = Instantiate(slider.GetNode(), {.parent = slider.GetNode().Parent()});
    // The slider builds parts such as Handle itself. The copy brings them along, and equal counts
    // show that it does not add a second set.
    EXPECT_EQ(copy.FindAllInChildren<Component>().size(), slider.FindAllInChildren<Component>().size());
}

TEST(WidgetControls, ASliderOrBarFollowsAMoveOfItsHandleTooSmallToBeADrag) {
    const std::pair<const char*, float (*)()> controls[] = {
        {R"({"name": "Control", "components": {"Slider": {"maxValue": 100}}})",
         [] { return WidgetAs<Slider>("Control").Value() / 100; }},
        {R"({"name": "Control", "components": {"Scrollbar": {"vertical": false}}})",
         [] { return WidgetAs<Scrollbar>("Control").Value(); }},
    };
    for (const auto& [layout, value] : controls) {
        ShowColumn(layout);
        const Vector2 handle = *ReachablePoint(WidgetNamed("Handle"));
        PutFinger(handle);
        const float pressed = value();
        SlideFinger(handle + Vector2(4, 0));
        const float moved = value();
        LiftFinger();
        EXPECT_GT(moved, pressed) << layout;
        // The value must move on from where the handle was gripped, not jump: a slide of 4 has to
        // shift it by less than a tenth of the range.
        EXPECT_LT(moved, pressed + 0.1f) << layout;
    }
}

TEST(WidgetControls, ADropdownPicksByPointerOrKeysAndClosesOnAClickBeside) {
    ShowColumn(R"({"name": "Class", "components": {"Dropdown": {"options": ["Warrior", "Sura", "Ninja"]}}},
                  {"components": {"Button": {"text": "Under"}}})");
    Dropdown& dropdown = WidgetAs<Dropdown>("Class");
    std::vector<int> heard;
    dropdown.onValueChanged.Add([&](int value) { heard.push_back(value); });
    Click("Class");
    EXPECT_FALSE(ReachablePoint(WidgetNamed("Under")));
    Click("Ninja");
    EXPECT_EQ(dropdown.SelectedText(), "Ninja");

    // Return opens the list, Up goes from Ninja to Sura, and Return picks it: the 1 heard below.
    for (const KeyCode key : {KeyCode::Return, KeyCode::Up, KeyCode::Return}) {
        PressKey(key);
    }
    EXPECT_EQ(Selection::Current(), &dropdown.GetNode());
    Click("Class");
    Click(Vector2(5, 5));
    EXPECT_FALSE(dropdown.IsOpen());

    dropdown.Open();
    dropdown.ClearOptions();
    // With no options left, 5 picks nothing: the text is empty and no event is sent.
    dropdown.SetValue(5);
    EXPECT_EQ(dropdown.SelectedText(), "");
    EXPECT_FALSE(FindWidget("DropdownList"));
    EXPECT_THAT(heard, ElementsAre(2, 1));
}

TEST(WidgetControls, AScrollViewMovesByWheelDragAndBarAndStaysInRange) {
    ShowScreen(
        R"({"name": "View", "components": {"RectTransform": {"size": [200, 100]}, "ScrollView": {}}, "children": [
        {"components": {"ColumnLayout": {}}, "children": [
            {"name": "First", "components": {"RectTransform": {"size": [0, 80]}, "Button": {}}},
            {"name": "Middle", "components": {"RectTransform": {"size": [0, 340]}}},
            {"name": "Last", "components": {"RectTransform": {"size": [0, 80]}, "Button": {}}}]}]})");
    ScrollView& view = WidgetAs<ScrollView>("View");
    const auto scrolled = [&] { return view.Content().AnchoredPosition().y; };
    WidgetAs<Button>("First").onClick.Add([] { ADD_FAILURE() << "A drag must not click"; });
    EXPECT_THROW(Click("Last"), std::runtime_error);

    Drag(Vector2(640, 340), Vector2(640, 380));
    EXPECT_NEAR(scrolled(), 40, 0.01f);
    TurnWheel("View", -1);
    EXPECT_NEAR(scrolled(), 88, 0.01f);
    // The content is 80 + 340 + 80 = 500 high in a view of 100, which leaves 400 to scroll. The
    // bar has 1 at the top: 1 - 88 / 400 = 0.78.
    EXPECT_NEAR(view.VerticalScrollbar()->Value(), 0.78f, 0.001f);
    Drag("Handle", Vector2(735, 700));
    EXPECT_NEAR(scrolled(), 0, 0.01f);
    // Once picked, the bar also moves by the keys along it.
    Selection::Set(&view.VerticalScrollbar()->GetNode());
    PressKey(KeyCode::Down);
    PressKey(KeyCode::Down);
    PressKey(KeyCode::Up);
    // A key moves the bar by a tenth: from 1 to 0.9, 0.8 and back to 0.9, which is 40 of the 400.
    EXPECT_NEAR(view.VerticalScrollbar()->Value(), 0.9f, 0.001f);
    EXPECT_NEAR(scrolled(), 40, 0.01f);
    Drag("Handle", Vector2(735, 700));

    PutFinger("View");
    SlideFinger(Vector2(640, 400));
    LiftFinger();
    PassTime(1);
    EXPECT_GT(scrolled(), 80);

    view.VerticalScrollbar()->SetValue(0);
    EXPECT_NEAR(scrolled(), 400, 0.01f);
    ScrollTo(WidgetNamed("First"));
    ScrollTo(WidgetNamed("Last"));
    WidgetNamed("Middle").SetActive(false);
    WidgetNamed("First").SetActive(false);
    StepFrames(1);
    // What remains is Last, 80 high in a view of 100, so there is nothing to scroll and the bar
    // goes away.
    EXPECT_NEAR(scrolled(), 0, 0.01f);
    EXPECT_FALSE(FindWidget("VerticalScrollbar"));
}

TEST(WidgetControls, AFingerPutOnAGlidingListHoldsItWhereItIs) {
    ShowScreen(
        R"({"name": "View", "components": {"RectTransform": {"size": [200, 100]}, "ScrollView": {}}, "children": [
        {"components": {"ColumnLayout": {}}, "children": [{"components": {"RectTransform": {"size": [0, 3000]}}}]}]})");
    ScrollView& view = WidgetAs<ScrollView>("View");
    const auto scrolled = [&] { return view.Content().AnchoredPosition().y; };
    PutFinger("View");
    SlideFinger(Vector2(640, 420));
    LiftFinger();
    PassTime(0.05f);
    const float gliding = scrolled();
    PassTime(0.05f);
    // Unless the list is still gliding here, holding it would prove nothing.
    ASSERT_GT(scrolled(), gliding);

    PutFinger("View");
    const float held = scrolled();
    PassTime(0.5f);
    LiftFinger();
    PassTime(0.5f);
    // The second lift must not bring back the old speed.
    EXPECT_NEAR(scrolled(), held, 0.01f);
}

TEST(WidgetControls, DirectionsMoveTheSelectionPastDisabledControlsAndWrap) {
    ShowColumn(R"({"name": "A", "components": {"Button": {"navigation": ["Vertical", true]}}},
                  {"name": "B", "components": {"Button": {"interactable": false}}},
                  {"name": "C", "components": {"Button": {}}},
                  {"name": "D", "components": {"Button": {"navigation": {"mode": "Explicit", "right": "C"}}}})");
    WidgetAs<Button>("A").Select();
    std::string visited;
    for (const KeyCode key : {KeyCode::Down, KeyCode::Up, KeyCode::Up, KeyCode::Up, KeyCode::PadRight}) {
        PressKey(key);
        visited += Selection::Current()->name;
    }
    // Down skips the disabled B, Up returns to A, and Up again wraps to D. D names just a right
    // neighbour, so Up stays there and PadRight goes to C.
    EXPECT_EQ(visited, "CADDC");

    Selection::SetNavigationOn(false);
    WidgetAs<Button>("C").onClick.Add([] { ADD_FAILURE() << "Submit belongs to navigation"; });
    PressKey(KeyCode::Up);
    PressKey(KeyCode::Return);
    EXPECT_EQ(Selection::Current()->name, "C");
    // Navigation is a static switch, so it is put back for the tests that follow.
    Selection::SetNavigationOn(true);
}

} // namespace
} // namespace Fenwyr::Engine
