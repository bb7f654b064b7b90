/*
 * Lays out screens from JSON and compares the resulting rectangles, in pixels from the bottom left
 * corner of a 1280 by 720 screen. Changes that a layout group or the scaler has to answer are
 * followed by a forced layout or a stepped frame before the boxes are read. The expected numbers
 * follow from anchors, padding, spacing and scale.
 */
#include "engine/render/screen.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/canvas_scaler.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "support/frames.hpp"
#include "support/widget_screen.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Engine {
namespace {

using namespace Testing;

/// "x y width height" in pixels.
std::string BoxOf(std::string_view path) {
    const Rect box = WidgetAs<RectTransform>(path).WorldRect();
    // The g format drops trailing zeros, so whole pixels print as "590" and boxes can be compared
    // as text.
    return fmt::format("{:g} {:g} {:g} {:g}", box.x, box.y, box.width, box.height);
}

TEST(WidgetLayout, AnchorsPlaceRectanglesAndBareNodesFillTheirParents) {
    ShowScreen(R"({"name": "Bare", "children": [
        {"name": "Fill", "components": {"Image": {}}},
        {"name": "Sized", "components": {"RectTransform": {"size": [100, 50]}}},
        {"name": "Corner", "components": {"RectTransform": {"anchor": "TopRight", "size": 40, "position": [-10, -20]}}},
        {"name": "Strip", "components": {"RectTransform": {"anchor": "FillBottom", "size": [0, 30], "margin": [8, 4]}}}
    ]})");
    EXPECT_EQ(BoxOf("Fill"), "0 0 1280 720");
    // Without an anchor the rectangle is centred: (1280 - 100) / 2 = 590 and (720 - 50) / 2 = 335.
    // The corner's offset counts from the top right, 1280 - 10 - 40 = 1230, and the strip loses
    // its margin on both sides, 1280 - 2 * 8 = 1264.
    EXPECT_EQ(BoxOf("Sized"), "590 335 100 50");
    EXPECT_EQ(BoxOf("Corner"), "1230 660 40 40");
    EXPECT_EQ(BoxOf("Strip"), "8 4 1264 30");

    RectTransform& corner = WidgetAs<RectTransform>("Corner");
    // Moving the node directly has to be taken over into the anchored position, 1200 - 1280 = -80,
    // or the change of resolution below would put the corner back at its old offset.
    corner.GetNode().SetPosition({1200, 700, 0});
    EXPECT_EQ(corner.AnchoredPosition(), Vector2(-80, -20));
    Screen::SetResolution(800, 600, FullScreenMode::Windowed);
    StepFrames(1);
    EXPECT_EQ(BoxOf("Corner"), "680 540 40 40");

    corner.SetWidth(0);
    // Turned while it has no width, the rectangle must still be right once it grows. It turns
    // about its top right corner at (720, 580) and then covers x 720 to 760 and y 480 to 580. The
    // second point would be inside only if the turn were lost.
    corner.GetNode().SetLocalEulerAngles({0, 0, 90});
    corner.SetWidth(100);
    EXPECT_TRUE(corner.ContainsScreenPoint({730, 490}));
    EXPECT_FALSE(corner.ContainsScreenPoint({700, 570}));
    // The resolution outlives the test, so it is put back for those that follow.
    Screen::SetResolution(1280, 720, FullScreenMode::Windowed);
}

TEST(WidgetLayout, ScalerModes) {
    CanvasScaler scaler;
    const Vector2 wide(2560, 360);
    // Against a reference of 1280 by 720 the width asks for 2 and the height for 0.5. The default
    // takes the smaller and Shrink the larger, while matching halfway gives their geometric mean,
    // 1, and not the average of 1.25. An empty size falls back to 1.
    EXPECT_EQ(scaler.FactorFor(wide), 0.5f);
    EXPECT_EQ(scaler.FactorFor({}), 1.0f);
    scaler.screenMatchMode = ScreenMatchMode::Shrink;
    EXPECT_EQ(scaler.FactorFor(wide), 2.0f);
    scaler.screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    scaler.matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(scaler.FactorFor(wide), 1.0f, 1e-5f);

    Node& screen = ShowScreen(R"({"name": "Box", "components": {"RectTransform": {"anchor": "TopLeft", "size": 50}}})");
    screen.AddComponent<CanvasScaler>().referenceResolution = {640, 360};
    Canvas::ForceLayout();
    EXPECT_EQ(BoxOf("Box"), "0 620 100 100");
}

TEST(WidgetLayout, RowsShareWhatIsLeftAndSkipHiddenAndDoomedChildren) {
    ShowScreen(R"({"components": {"RectTransform": {"anchor": "BottomLeft", "size": [400, 60]},
                                  "RowLayout": {"padding": 10, "spacing": 5}}, "children": [
        {"name": "Fixed", "components": {"RectTransform": {"size": [70, 20]}}},
        {"name": "Off", "active": false, "components": {"RectTransform": {"size": 99}}},
        {"name": "Free", "components": {"RectTransform": {"ignoreLayout": true}}},
        {"name": "One", "components": {"RectTransform": {"grow": 1}}},
        {"name": "Two", "components": {"RectTransform": {"grow": 2}}}
    ]})");
    EXPECT_EQ(BoxOf("Fixed"), "10 20 70 20");
    // Of 400 pixels, 20 go to padding, 70 to the fixed child and 10 to two gaps. The 300 left are
    // shared 1 to 2, so One gets 100 from x = 85 and Two gets 200 from x = 190.
    EXPECT_EQ(BoxOf("One"), "85 10 100 40");
    EXPECT_EQ(BoxOf("Two"), "190 10 200 40");
    EXPECT_EQ(BoxOf("Free"), "0 0 400 60");

    Destroy(WidgetNamed("One"));
    // No frame is stepped after Destroy, so the row itself has to pass over the doomed child. Two
    // then takes 380 - 70 - 5 = 305.
    Canvas::ForceLayout();
    EXPECT_EQ(BoxOf("Two"), "85 10 305 40");
}

TEST(WidgetLayout, AColumnFitsItsWrappedText) {
    ShowScreen(R"({"name": "Tip", "components": {"RectTransform": {"anchor": "Center", "maxSize": [200, 0]},
                                                 "ColumnLayout": {"padding": 5}},
                   "children": [{"name": "Words", "components": {"Label": {"text": "Tuz"}}}]})");
    const RectTransform& tip = WidgetAs<RectTransform>("Tip");
    const Vector2 oneWord = tip.Size();
    EXPECT_LT(oneWord.x, 60);

    WidgetAs<Label>("Words").SetText("Bir sabah deniz çekildi ve bir daha geri gelmedi.");
    Canvas::ForceLayout();
    EXPECT_EQ(tip.Size().x, 200);
    // The height limit of 0 means no limit, so at the full width of 200 the tip grows downwards.
    // Less the padding of 10, it must hold at least two lines.
    EXPECT_GE(tip.Size().y - 10, 2 * (oneWord.y - 10));
    EXPECT_EQ(WidgetAs<RectTransform>("Words").Size(), tip.Size() - 10.0f);
}

TEST(WidgetLayout, AGridWrapsAndACarriedCellKeepsItsSizeAndComesBack) {
    Node& screen = ShowScreen(R"({"name": "Grid", "components": {
        "RectTransform": {"anchor": "BottomLeft", "size": [110, 0]}, "GridLayout": {"cellSize": 50, "spacing": 4}},
        "children": [{"name": "A", "components": {"Image": {}}}, {"name": "B", "components": {"Image": {}}},
                     {"name": "C", "components": {"Image": {}}}]})");
    // Two cells and a gap take 104 of the 110 pixels, so the third cell wraps and the grid is two
    // rows high, 50 + 4 + 50.
    EXPECT_EQ(BoxOf("Grid"), "0 0 110 104");
    EXPECT_EQ(BoxOf("B"), "54 54 50 50");

    Node& cell = WidgetNamed("B");
    cell.SetParent(&screen);
    StepFrames(1);
    EXPECT_EQ(BoxOf("B"), "54 54 50 50");
    // With B gone, C moves up beside A, and the grid shrinks to one row standing on the bottom
    // edge, hence y = 0.
    EXPECT_EQ(BoxOf("C"), "54 0 50 50");

    cell.SetPosition({500, 500, 0});
    cell.SetParent(&WidgetNamed("Grid"));
    // Index 1 puts the cell back between A and C, the place it was taken from, and the grid
    // overrides the position it was carried to.
    cell.SetSiblingIndex(1);
    StepFrames(1);
    EXPECT_EQ(BoxOf("B"), "54 54 50 50");
}

TEST(WidgetLayout, ACopyKeepsItsAnchorsUnderAnotherParent) {
    ShowScreen(R"({"name": "Small", "components": {"RectTransform": {"anchor": "BottomLeft", "size": 100}}},
                  {"name": "Pin", "components": {"RectTransform": {"anchor": "TopRight", "size": 10}}})");
    Instantiate(WidgetNamed("Pin"), {.parent = &WidgetNamed("Small")});
    EXPECT_EQ(BoxOf("Small/Pin"), "90 90 10 10");

    Node& loose = Instantiate(WidgetNamed("Small/Pin"), {.position = Vector3(30, 30, 0)});
    loose.SetParent(&WidgetNamed("Small"));
    StepFrames(1);
    // A copy placed by position keeps that place under its new parent, even after a frame of
    // layout, and is not drawn to the corner its anchor names.
    EXPECT_EQ(loose.Position(), Vector3(30, 30, 0));
}

} // namespace
} // namespace Fenwyr::Engine
