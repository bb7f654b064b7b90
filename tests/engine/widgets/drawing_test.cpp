/*
 * Shows widget screens built from JSON and checks what is drawn through captured pixels, rebuild
 * counts and draw call counts. A capture draws the screen, so the counters are read only after one
 * has been taken. The theme test runs in a process of its own because styles have to be registered
 * before the first widget is made.
 */
#include "engine/assets/content.hpp"
#include "engine/base/files.hpp"
#include "engine/platform/application.hpp"
#include "engine/render/drawing.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/canvas_scaler.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "support/frames.hpp"
#include "support/logged_errors.hpp"
#include "support/second_process.hpp"
#include "support/widget_screen.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Engine {
namespace {

using namespace Testing;

// Callers count y upwards from the bottom edge, as widget positions do, while the rows of the
// picture run downwards. In a picture 720 high, y = 50 reads row 669.
Pixel PixelAt(const Picture& picture, int x, int y) {
    return picture.At(x, picture.height - 1 - y);
}

TEST(WidgetDrawing, FillsMasksAndGroupsShowInThePictureAndOnlyChangesRebuild) {
    Node& screen = ShowScreen(R"({"components": {"Image": {"color": "#000000"}}},
        {"name": "Gauge", "components": {"RectTransform": {"anchor": "BottomLeft", "size": 100}, "CanvasGroup": {},
                                         "Image": {"color": "#FF0000", "fillAmount": 0.5}}},
        {"components": {"RectTransform": {"anchor": "TopLeft", "size": 50}, "Mask": {}}, "children": [
            {"components": {"RectTransform": {"size": 300}, "Image": {"color": "#00FF00"}}}]},
        {"name": "Words", "components": {"Label": {"text": "Ebb"}}})");
    Picture picture = *Drawing::Capture();
    // Half of the 100 pixel gauge ends at x = 50, so 45 is red and 55 shows the black backdrop.
    // The 50 pixel mask cuts its green child at the same x.
    EXPECT_EQ(PixelAt(picture, 45, 50).r, 255);
    EXPECT_EQ(PixelAt(picture, 55, 50).r, 0);
    EXPECT_EQ(PixelAt(picture, 45, 700).g, 255);
    EXPECT_EQ(PixelAt(picture, 55, 700).g, 0);

    Image& gauge = WidgetAs<Image>("Gauge");
    const Canvas& canvas = *screen.FindComponent<Canvas>();
    // Taken after the first capture, so the values set again below, equal to those already there,
    // and the mouse passing over must leave this count as it is.
    const int rebuilds = canvas.RebuildCount();
    gauge.SetFillAmount(0.5f);
    WidgetAs<Label>("Words").SetText("Ebb");
    MoveMouse("Gauge");
    ASSERT_TRUE(Drawing::Capture());
    EXPECT_EQ(canvas.RebuildCount(), rebuilds);

    gauge.SetFillMethod(FillMethod::Radial);
    gauge.SetFillAmount(0.25f);
    WidgetAs<CanvasGroup>("Gauge").SetAlpha(0.5f);
    picture = *Drawing::Capture();
    // A quarter turn fills only the upper right quarter of the gauge. Half alpha over black gives
    // 255 * 0.5 = 127.5, hence 128 with some tolerance.
    EXPECT_NEAR(PixelAt(picture, 95, 95).r, 128, 2);
    EXPECT_EQ(PixelAt(picture, 95, 45).r, 0);
    EXPECT_EQ(PixelAt(picture, 45, 95).r, 0);

    // Fill amounts are clamped to 0 to 1, and a NaN, which no comparison would clamp, has to end
    // as 0.
    gauge.SetFillAmount(7.0f);
    EXPECT_EQ(gauge.FillAmount(), 1.0f);
    gauge.SetFillAmount(std::nanf(""));
    EXPECT_EQ(gauge.FillAmount(), 0.0f);
}

TEST(WidgetDrawing, ThemeStylesInheritAndAnUnknownOneIsAnError) {
    // The theme is looked up once in a run, so an authored one must come before any widget is styled.
    RunInFreshProcess([] {
        InstallScreens();
        Content::AddFile("data/theme.json", R"({"Theme": {"type": "Theme", "styles": {
            "Default": {"fontSize": 20}, "Danger": {"base": "Button", "color": "#FF0000"},
            "Thick": {"base": "Slider"}, "Thick.Handle": {"size": 40}, "Ring": {"base": "Ring"}}}})");
        // The misspelt style is the only error expected. "Ring", which names itself as its base,
        // must neither loop for ever nor add a second message.
        const ExpectedErrors errors("Dangre");
        ShowScreen(R"({"components": {"ColumnLayout": {}}, "children": [
            {"components": {"Button": {"text": "Delete", "style": "Danger"}}},
            {"components": {"Slider": {"style": "Thick"}}},
            {"components": {"Slider": {"style": "Ring"}}},
            {"components": {"Label": {"style": "Dangre"}}}]})");
        EXPECT_EQ(WidgetAs<Image>("Delete").GetColor(), Color::Red());
        // "Danger" sets only a colour, so the size of 20 reaches its label by inheritance from
        // "Default".
        EXPECT_EQ(WidgetAs<Label>("Delete").FontSize(), 20);
        EXPECT_EQ(WidgetAs<Label>("Delete").GetAlignment(), Alignment::Center);
        EXPECT_EQ(WidgetAs<RectTransform>("Handle").Size(), Vector2(40));
        EXPECT_EQ(errors.Messages().size(), 1u);
    });
}

TEST(WidgetDrawing, APanelWithEveryControlIsOneDrawCall) {
    Content::Mount(Files::Join(Application::ProgramFolder(), "samplers"));
    Node& screen = ShowScreen(R"({"template": "screens/every_control"})");
    TypeInto("Name", "A line that is a good deal longer than the field it is in: Liman Reisi");
    ASSERT_TRUE(Drawing::Capture());
    PressKey(KeyCode::Left, KeyCode::LeftShift);
    PressKey(KeyCode::Left, KeyCode::LeftShift);
    SavePicture("widgets");
    // The overlong text and the two characters selected with Shift are part of this picture and
    // must not cost a second draw call.
    EXPECT_EQ(Drawing::Statistics().screenDrawCalls, 1);

    screen.AddComponent<CanvasScaler>().referenceResolution = {900, 500};
    Click("Class");
    SavePicture("widgets_scaled");
    EXPECT_TRUE(ReachablePoint(WidgetNamed("Şaman")));
}

} // namespace
} // namespace Fenwyr::Engine
