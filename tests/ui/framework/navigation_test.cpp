/*
 * Moves the selection with pad keys and calls over screens built from JSON, and checks where it
 * lands. A group does not keep the selection itself but hands it on to a child a little later, and
 * children look among their siblings before the group's own exits. Single controls follow their
 * listed neighbours first and their position after that. Further tests cover what being selected
 * does to a control, which is to scroll it into view and make it pulse, and when navigation as a
 * whole is switched on or off.
 */
#include "engine/base/tasks/clock.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/controls/scroll_view.hpp"
#include "framework_fixture.hpp"
#include "support/frames.hpp"
#include "ui/framework/navigation/event_system_manager.hpp"
#include "ui/framework/navigation/navigation_group.hpp"

#include <cmath>

namespace Fenwyr::Testing {
namespace {

using Engine::KeyCode;

class Navigation : public FrameworkTest {
protected:
    /// The selected node's name, once any hand-over is done.
    static std::string Selected() {
        // Asking lets time pass, since a group hands the selection on later and not within
        // Select(). Checks that need the state of this very moment must read Engine::Selection
        // directly. An empty name means that nothing is selected.
        PassTime(0.3f);
        const Engine::Node* node = Engine::Selection::Current();
        return node ? node->name : "";
    }
};

TEST_F(Navigation, AGroupHandsOnWrapsSkipsHiddenRowsAndLeadsOut) {
    Show(R"({"name": "Group", "active": false,
             "components": {"RectTransform": {"size": [100, 0]}, "ColumnLayout": {}, "NavigationGroup": {
                "navigation": {"wrapAround": true}, "rightSelectables": ["Locked", "Exit"]}},
             "children": [
                {"name": "A", "components": {"Button": {}, "NavigationChild": {"horizontal": false}}},
                {"name": "B", "components": {"Button": {}, "NavigationChild": {}}},
                {"name": "C", "components": {"Button": {}, "NavigationChild": {}}},
                {"name": "D", "components": {"Button": {}, "NavigationChild": {}}}]},
            {"name": "Locked", "components": {"Button": {"interactable": false}}},
            {"name": "Exit", "components": {"RectTransform": {"anchor": "TopLeft"}, "Button": {}}})");
    auto& group = Get<NavigationGroup>("Group");
    // The group is still inactive here. The request has to wait and be met when the group is
    // activated on the next line.
    group.Select();
    NodeNamed("Group").Activate();
    EXPECT_EQ(Selected(), "A");
    // A switches off its horizontal axis only, so up still works and wraps from the first child to
    // the last.
    PressKey(KeyCode::PadUp);
    EXPECT_EQ(Selected(), "D");
    PressKey(KeyCode::PadRight);
    // Locked comes first in the group's list but is not interactable, so the next one is taken.
    EXPECT_EQ(Selected(), "Exit");
    group.Select();
    // The group returns to the child that was selected last, not to the first.
    EXPECT_EQ(Selected(), "D");

    // Destroying the selected child must not leave the selection empty: it passes to the neighbour
    // that remains.
    Engine::Destroy(NodeNamed("D"));
    EXPECT_EQ(Selected(), "C");
    // With B hidden, going up from C has to reach A in one press.
    NodeNamed("B").Deactivate();
    StepFrames(1);
    PressKey(KeyCode::PadUp);
    EXPECT_EQ(Selected(), "A");
}

TEST_F(Navigation, AGroupHiddenBeforeItHandsOnLeavesTheSelectionToWhatCameAfter) {
    Show(R"({"name": "Group", "components": {"RectTransform": {"size": [100, 0]}, "ColumnLayout": {},
                                             "NavigationGroup": {}},
             "children": [{"name": "A", "components": {"Button": {}, "NavigationChild": {}}}]},
            {"name": "Other", "components": {"RectTransform": {"anchor": "TopLeft"}, "Button": {}}})");
    StepFrames(1);
    // No frame passes from here to the selection of Other, so the group's hand-over is still
    // pending when it is hidden. The wait in Selected() is long enough for a hand-over that was
    // not dropped to steal the selection.
    Get<NavigationGroup>("Group").Select();
    NodeNamed("Group").Deactivate();
    Get<Engine::Selectable>("Other").Select();
    EXPECT_EQ(Selected(), "Other");
}

// B lies further away than C, but straight ahead; P and Q lie alike, and Q came first.
TEST_F(Navigation, AChildLeadsToTheSiblingBestAheadAndOutOnlyAlongItsAxes) {
    // Positions are offsets with y pointing up. Seen from A, C is 50 away and B 60, but C lies 30
    // off the line to the right. Upwards, C is again nearer than Q, yet Q lies more nearly above.
    // Nothing in the group is higher than Q, so up from there leads out.
    Show(R"({"name": "Group", "components": {"RectTransform": {"size": [200, 200]},
                                             "NavigationGroup": {"upSelectables": ["Locked"]}},
             "children": [
                {"name": "A", "components": {"RectTransform": {"size": [10, 10], "position": [0, 0]},
                                             "Button": {}, "NavigationChild": {}}},
                {"name": "B", "components": {"RectTransform": {"size": [10, 10], "position": [60, 0]},
                                             "Button": {}, "NavigationChild": {}}},
                {"name": "C", "components": {"RectTransform": {"size": [10, 10], "position": [40, 30]},
                                             "Button": {}, "NavigationChild": {}}},
                {"name": "Q", "components": {"RectTransform": {"size": [10, 10], "position": [40, 40]},
                                             "Button": {}, "NavigationChild": {}}},
                {"name": "P", "components": {"RectTransform": {"size": [10, 10], "position": [-40, 40]},
                                             "Button": {}, "NavigationChild": {}}},
                {"name": "Row", "components": {"RectTransform": {"size": [10, 10], "position": [0, -40]},
                                               "Button": {}, "NavigationChild": {"vertical": false}}}]},
            {"name": "Locked", "components": {"RectTransform": {"size": [10, 10], "position": [0, 300]},
                                              "Button": {"interactable": false}}},
            {"name": "Above", "components": {"RectTransform": {"size": [10, 10], "position": [0, 150]},
                                             "Button": {}}})");
    StepFrames(1);
    const struct {
        const char* from;
        KeyCode key;
        const char* to;
    } moves[] = {
        {"A", KeyCode::PadRight, "B"},
        {"A", KeyCode::PadUp, "Q"},
        {"A", KeyCode::PadDown, "Row"},
        // The group leads up, but not from a child that has no up.
        {"Row", KeyCode::PadUp, "Row"},
        // Past the locked control of the group's own list, to what lies above the group.
        {"Q", KeyCode::PadUp, "Above"},
    };
    // Each move selects its own starting point, so the rows of the table do not depend on each
    // other.
    for (const auto& move : moves) {
        Get<Engine::Selectable>(move.from).Select();
        PressKey(move.key);
        EXPECT_EQ(Selected(), move.to) << "from " << move.from;
    }
}

TEST_F(Navigation, AControlLeadsToItsFirstShownNeighbourAndElseToTheOneBesideIt) {
    Show(R"({"name": "Row", "components": {"RectTransform": {"size": [300, 40]}, "RowLayout": {}}, "children": [
                {"name": "A", "components": {"Button001": {"rightSelectables": ["Hidden", "C"]}}},
                {"name": "B", "components": {"Button": {}}},
                {"name": "C", "components": {"Button": {}}}]},
            {"name": "Hidden", "active": false, "components": {"Button": {}}})");
    StepFrames(1);
    // With C shown, the listed neighbour wins over the nearer B. With C hidden as well, nothing in
    // the list can be selected, and the position decides.
    for (const auto& [shown, next] : {std::pair(true, "C"), std::pair(false, "B")}) {
        NodeNamed("C").SetActive(shown);
        Get<Engine::Selectable>("A").Select();
        PressKey(KeyCode::PadRight);
        EXPECT_EQ(Selected(), next);
    }
}

TEST_F(Navigation, ASelectedControlScrollsIntoViewOnAScaledCanvasAndPulses) {
    // Far lies between two blocks of 300 in a view 100 high, so it starts out of sight. The scale
    // of 2 makes world distances differ from local ones, and a scroll that mixes them up would
    // miss.
    Show(R"({"name": "List", "scale": 2, "template": "screens/common/scroll_list",
             "components": {"RectTransform": {"size": [200, 100]}}, "overrides": {"Content": {"children": [
                {"components": {"RectTransform": {"size": [10, 300]}}},
                {"name": "Far", "components": {"Button001": {}}},
                {"components": {"RectTransform": {"size": [10, 300]}}}]}}})");
    Get<Engine::Selectable>("Far").Select();
    // The list scrolls just far enough for the lower edges of Far and the view to meet. No frame
    // is stepped after Select(), so the scroll has to happen within it.
    EXPECT_NEAR(Get<Engine::RectTransform>("Far").WorldRect().Min().y,
                Get<Engine::RectTransform>("List").WorldRect().Min().y, 0.5f);
    // A depth other than 1, set while the control pulses, shows whether the pulse writes to that
    // axis.
    NodeNamed("Far").SetLocalScale({1, 1, 3});
    // To the top of a pulse, which comes at each odd second.
    PassTime(3.0f - std::fmod(Engine::Time::ScaledTime(), 2.0f));
    // At a scaled time of 5.3 the wait is 3 - 1.3 = 1.7 seconds and ends at 7.0. It is more than 1
    // and at most 3 seconds, so it is never zero or negative.
    EXPECT_NEAR(NodeNamed("Far").LocalScale().x, 1.05f, 0.002f);
    EXPECT_EQ(NodeNamed("Far").LocalScale().z, 3) << "the pulse leaves the depth alone";
    Engine::Selection::Set(nullptr);
    StepFrames(1);
    // Losing the selection sets the whole scale back to one, including the depth that was 3 a
    // moment ago.
    EXPECT_EQ(NodeNamed("Far").LocalScale(), Math::kOne);
}

// Each kind of control keeps its own behaviour beside the pulse.
TEST_F(Navigation, EveryNavigableControlPulsesOnlyWhileSelected) {
    for (const char* control : {"Button001", "Toggle001", "Dropdown001", "InputField001", "Scrollbar001",
                                "RichDropdown001", "RichInputField001"}) {
        Show(Engine::Text::Format(R"({{"name": "Control", "components": {{"RectTransform": {{"size": [80, 30]}},
                                                                              "{0}": {{}}}}}})",
                                  control));
        // Fetched by the common base, so one loop serves all these controls.
        auto& selectable = Get<Engine::Selectable>("Control");
        selectable.Select();
        PassTime(0.5f);
        EXPECT_GT(NodeNamed("Control").LocalScale().x, 1.0f) << control;
        Engine::Selection::Set(nullptr);
        StepFrames(1);
        EXPECT_EQ(NodeNamed("Control").LocalScale(), Math::kOne) << control;
        // The next round shows another node named Control. The frame lets the destruction take
        // effect first, so that the name finds the new one.
        Engine::Destroy(NodeNamed("Control"));
        StepFrames(1);
    }
}

TEST_F(Navigation, ItIsOnWhileAPanelWantsItAndOffAfterASceneLoad) {
    Show(R"({"name": "A", "components": {"UISendNavigationSetup": {}}},
            {"name": "B", "components": {"UISendNavigationSetup": {}}},
            {"name": "System", "components": {"EventSystemManager": {}, "OnEnableEventOrEventSystemReady": {}}})");
    // Each active panel keeps navigation on for itself, so with A gone B still holds it, and it
    // goes off with the last one.
    NodeNamed("A").Deactivate();
    EXPECT_TRUE(Engine::Selection::IsNavigationOn());
    NodeNamed("B").Deactivate();
    EXPECT_FALSE(Engine::Selection::IsNavigationOn());

    NodeNamed("A").Activate();
    int readyCount = 0;
    // Added after the node was enabled, so the count leaves out that first call and shows what the
    // scene load alone raises.
    Get<OnEnableEvent>("System").onEnable.Add([&] { ++readyCount; });
    Engine::Scenes::Open("Next", Engine::Node::CreateTemplate("Next"), Engine::SceneMode::Additive);
    // A has asked for navigation and was not deactivated, yet the load switches it off. A panel
    // that still wants it has to ask again.
    EXPECT_FALSE(Engine::Selection::IsNavigationOn());
    EXPECT_EQ(readyCount, 1);
}

} // namespace
} // namespace Fenwyr::Testing
