#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/screen.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/events/pointer.hpp"
#include "engine/widgets/events/pointer_event.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "support/frames.hpp"
#include "support/widget_screen.hpp"

#include <gmock/gmock.h>

namespace Fenwyr::Engine {
namespace {

using namespace Testing;
using testing::ElementsAre;

std::vector<std::string> s_heard;

/// Writes down the events that reach its node.
class Ear final : public Component,
                  public IPressHandler,
                  public IClickHandler,
                  public IDragHandler,
                  public IDropHandler {
public:
    std::function<void()> onBeginDrag = [] {};

    void OnPointerDown(const PointerEvent& event) override { Note(fmt::format("down {}", event.pointerId)); }
    void OnPointerUp(const PointerEvent& event) override { Note(fmt::format("up {}", event.pointerId)); }
    void OnPointerClick(const PointerEvent& event) override { Note(fmt::format("click {}", event.button)); }
    void OnDrop(const PointerEvent& event) override { Note("gets " + event.dragged->name); }
    void OnEndDrag(const PointerEvent& event) override { Note("end"); }
    void OnBeginDrag(const PointerEvent& event) override {
        Note("begin");
        onBeginDrag();
    }

private:
    void Note(const std::string& what) { s_heard.push_back(GetNode().name + " " + what); }
};

/// Two listening squares, of which the left one is hit through a child.
class WidgetPointer : public testing::Test {
protected:
    Node& screen = ShowScreen(R"(
        {"name": "Left", "components": {"RectTransform": {"anchor": "BottomLeft", "size": 100}},
         "children": [{"name": "Icon", "components": {"Image": {}}}]},
        {"name": "Right", "components": {"RectTransform": {"anchor": "BottomRight", "size": 100}, "Image": {}}})");
    Ear& left = WidgetNamed("Left").AddComponent<Ear>();
    Ear& right = WidgetNamed("Right").AddComponent<Ear>();

    WidgetPointer() { s_heard.clear(); }
};

TEST_F(WidgetPointer, ClicksBubbleAndSurviveAnUnsteadyHand) {
    Click("Icon", 1);
    Drag(Vector2(50, 50), Vector2(53, 52));
    EXPECT_THAT(s_heard, ElementsAre("Left down -1", "Left up -1", "Left click 1", "Left down -1", "Left up -1",
                                     "Left click 0"));
    EXPECT_TRUE(Pointer::IsOverWidget());

    Input::SetPointerLocked(true);
    StepFrames(1);
    EXPECT_FALSE(Pointer::IsOverWidget());
}

TEST_F(WidgetPointer, TheDropComesBeforeTheEndEvenIfTheSourceIsSwitchedOff) {
    left.onBeginDrag = [&] { left.GetNode().SetActive(false); };
    Drag("Left", "Right");
    EXPECT_THAT(s_heard, ElementsAre("Left down -1", "Left begin", "Left up -1", "Right gets Left", "Left end"));
}

TEST_F(WidgetPointer, ASourceThatIsDestroyedMidDragDropsNothing) {
    left.onBeginDrag = [&] { DestroyNow(left.GetNode()); };
    Drag("Left", "Right");
    EXPECT_THAT(s_heard, ElementsAre("Left down -1", "Left begin"));
}

TEST_F(WidgetPointer, FingersAreIndependentAndALostFocusCancelsThem) {
    PutFinger("Left");
    Tap("Right");
    EXPECT_TRUE(Pointer::IsOverWidget(1));
    Input::Post(InputEvents::FocusLost{});
    StepFrames(2);
    EXPECT_THAT(s_heard, ElementsAre("Left down 0", "Right down 1", "Right up 1", "Right click 0", "Left up 0"));
    EXPECT_FALSE(Pointer::IsOverWidget());
    LiftFinger();
}

// What lies behind a widget must not take a press that went down on it, even one that slid off or whose widget
// closed at once. A click or a tap between two frames, which is seen to come up only in the next, is its widget's in
// that one too.
TEST_F(WidgetPointer, APressBelongsToItsWidgetUntilTheFrameAfterItEnds) {
    const Vector2 open(Screen::Width() * 0.5f, Screen::Height() * 0.5f);
    const auto pressed = [](int pointerId = kMousePointerId) {
        const std::optional<Ref<Node>> widget = Pointer::PressedWidget(pointerId);
        return widget ? std::optional<Node*>(widget->Get()) : std::nullopt;
    };
    struct Hand {
        void (*tap)(Spot);
        int pointerId;
    };
    for (const auto [tap, pointerId] : {Hand{QuickClick, kMousePointerId}, Hand{QuickTap, 0}}) {
        tap("Icon");
        EXPECT_EQ(pressed(pointerId), &WidgetNamed("Icon")) << pointerId;
        StepFrames(1);
        EXPECT_EQ(pressed(pointerId), &WidgetNamed("Icon")) << pointerId;
        StepFrames(1);
        EXPECT_EQ(pressed(pointerId), std::nullopt) << pointerId;
    }

    MoveMouse("Right");
    HoldKey(KeyCode::MouseLeft);
    MoveMouse(open);
    EXPECT_EQ(pressed(), &right.GetNode());
    right.GetNode().SetActive(false);
    ReleaseKey(KeyCode::MouseLeft);
    EXPECT_EQ(pressed(), &right.GetNode());
    StepFrames(1);
    EXPECT_EQ(pressed(), std::nullopt);

    QuickClick("Icon");
    EXPECT_EQ(pressed(), &WidgetNamed("Icon"));
    QuickClick(open);
    EXPECT_EQ(pressed(), std::nullopt);
    // A widget that is gone is still told apart from the open world.
    MoveMouse("Icon");
    HoldKey(KeyCode::MouseLeft);
    DestroyNow(left.GetNode());
    EXPECT_EQ(pressed(), std::optional<Node*>(nullptr));
    ReleaseKey(KeyCode::MouseLeft);
}

// Where something that left by itself stood, a press goes to nothing, neither to the widget under it nor to the world,
// in the frame after it left, and at 60 frames a second for a quarter of a second; once it is back, or two frames on at
// 5 frames a second or at 2, whose frames outlast the quarter second, the press is the widget's again.
TEST_F(WidgetPointer, APressWhereSomethingLeftByItselfGoesToNothingForAMoment) {
    const Rect box = RectTransform::Of(WidgetNamed("Left")).WorldRect();
    const auto isHeldOff = [] {
        const std::optional<Ref<Node>> widget = Pointer::PressedWidget(kMousePointerId);
        return widget && !widget->Get();
    };
    const auto clicked = [] {
        return std::exchange(s_heard, {}) == std::vector<std::string>{"Left down -1", "Left up -1", "Left click 0"};
    };
    right.GetNode().SetActive(false);
    Pointer::HoldOffPressesIn(box, right.GetNode());
    ClickOnArrival("Icon");
    EXPECT_TRUE(isHeldOff());
    PassTime(0.15f);
    ClickOnArrival("Icon");
    EXPECT_TRUE(isHeldOff());
    EXPECT_THAT(s_heard, ElementsAre());
    PassTime(0.1f);
    ClickOnArrival("Icon");
    EXPECT_TRUE(clicked());
    for (const float framesPerSecond : {5.0f, 2.0f}) {
        SCOPED_TRACE(framesPerSecond);
        const SlowFrames slow(framesPerSecond);
        Pointer::HoldOffPressesIn(box, right.GetNode());
        ClickOnArrival("Icon");
        EXPECT_TRUE(isHeldOff());
        ClickOnArrival("Icon");
        EXPECT_TRUE(clicked());
    }
    Pointer::HoldOffPressesIn(box, right.GetNode());
    right.GetNode().SetActive(true);
    ClickOnArrival("Icon");
    EXPECT_TRUE(clicked());
}

// What the same canvas draws over the place of what left is seen there all along, and a press on it is its own; what
// lay under what left is held off.
TEST(WidgetPointerHold, APressOnWhatIsDrawnOverWhatLeftIsItsOwn) {
    s_heard.clear();
    ShowScreen(R"(
        {"name": "Backdrop", "components": {"RectTransform": {"anchor": "Fill"}, "Image": {}},
         "children": [{"name": "Leaving", "components": {"RectTransform": {"size": 200}, "Image": {}}}]},
        {"name": "Over", "components": {"RectTransform": {"size": 100}, "Image": {}}})");
    WidgetNamed("Backdrop").AddComponent<Ear>();
    WidgetNamed("Over").AddComponent<Ear>();
    Node& leaving = WidgetNamed("Leaving");
    const Rect box = RectTransform::Of(leaving).WorldRect();
    const Vector2 besideOver = box.Center() + Vector2(75, 0);
    leaving.SetActive(false);
    Pointer::HoldOffPressesIn(box, leaving);
    ClickOnArrival("Over");
    EXPECT_THAT(std::exchange(s_heard, {}), ElementsAre("Over down -1", "Over up -1", "Over click 0"));
    ClickOnArrival(besideOver);
    EXPECT_THAT(s_heard, ElementsAre());
}

// Where something that left by itself stood, a press goes at once to a window that opens there since, and to what a
// canvas of a higher sorting order draws over the place, such as a question asked over a window that closed.
TEST_F(WidgetPointer, APressWhereSomethingLeftGoesToWhatOpensThereOrIsDrawnOverIt) {
    const Rect box = RectTransform::Of(WidgetNamed("Left")).WorldRect();
    const auto clicked = [] {
        return std::exchange(s_heard, {}) == std::vector<std::string>{"Left down -1", "Left up -1", "Left click 0"};
    };
    right.GetNode().SetActive(false);
    Pointer::HoldOffPressesIn(box, right.GetNode());
    Pointer::LetPressesIn(box);
    ClickOnArrival("Icon");
    EXPECT_TRUE(clicked()) << "the press was held off from what opened there";

    Pointer::HoldOffPressesIn(box, right.GetNode());
    left.GetNode().AddComponent<Canvas>().SetSortingOrder(1);
    ClickOnArrival("Icon");
    EXPECT_TRUE(clicked()) << "the press was held off from what is drawn over the place";
}

TEST(WidgetRaycast, HitsComeFrontToBackAndRespectMasksGroupsAndCanvases) {
    ShowScreen(R"(
        {"name": "Raised", "components": {"Canvas": {"sortingOrder": 1}, "Image": {}}},
        {"name": "Back", "components": {"Image": {}}},
        {"name": "Front", "components": {"Image": {}, "CanvasGroup": {"alpha": 0}}},
        {"name": "Words", "components": {"Label": {"text": "Not a target"}}},
        {"components": {"RectTransform": {"size": 10}, "Mask": {}},
         "children": [{"name": "Cut", "components": {"RectTransform": {"size": 900}, "Image": {}}}]})");
    const auto namesAt = [](Vector2 point) {
        std::vector<std::string> names;
        for (const WidgetHit& hit : Canvas::Raycast(point)) {
            names.push_back(hit.node->name);
        }
        return names;
    };
    EXPECT_THAT(namesAt({640, 360}), ElementsAre("Raised", "Cut", "Front", "Back"));
    EXPECT_THROW(Click("Back"), std::runtime_error);

    WidgetAs<CanvasGroup>("Front").SetTakesPointer(false);
    WidgetAs<Canvas>("Raised").SetEnabled(false);
    EXPECT_THAT(namesAt({600, 360}), ElementsAre("Back"));
}

TEST(WidgetRaycast, AWorldCanvasIsHitThroughTheCameraOnlyWhenItAsks) {
    InstallScreens();
    Node& eye = Node::Create("Eye");
    eye.tag = "MainCamera";
    eye.AddComponent<Camera>();
    const auto addSign = [](const std::string& name, bool takesPointer, float depth) {
        Node& sign = ShowScreen(fmt::format(R"({{"name": "{}", "components": {{"RectTransform": {{"size": 100}},
            "Canvas": {{"mode": "World"{}}}, "Image": {{}}}}}})",
                                            name, takesPointer ? R"(, "takesPointer": true)" : ""))
                         .Child(0);
        sign.SetParent(nullptr, Keep::LocalPose);
        sign.SetLocalPose({1, 0, depth}, Math::kIdentity, Vector3(0.01f));
        sign.AddComponent<Ear>();
    };
    addSign("Sign", true, 5.0f);
    addSign("Plate", false, 4.9f);
    s_heard.clear();
    Click("Sign");
    EXPECT_THAT(s_heard, ElementsAre("Sign down -1", "Sign up -1", "Sign click 0"));
    EXPECT_TRUE(Canvas::Raycast({640, 360}).empty());
}

} // namespace
} // namespace Fenwyr::Engine
