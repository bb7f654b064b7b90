/*
 * Feeds values to a gauge and reads back what its widgets show: the fill of the bar and its
 * background, four quarter images, the text and the blood screen. One test checks exact numbers
 * straight after each update, the other steps frames to watch a smooth bar and its trail move. The
 * quarter images are connected in the first test alone.
 */
#include "character_fixture.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "support/frames.hpp"
#include "ui/hud/ui_gage_value.hpp"

namespace Fenwyr::Testing {
namespace {

class Gauges : public CharacterViewTest {
protected:
    void SetUp() override {
        CharacterViewTest::SetUp();
        Show(R"({"name": "Gauge", "components": {"RectTransform": {"size": [200, 20]}}, "children": [
                    {"name": "Back", "components": {"Image": {}}}, {"name": "Fill", "components": {"Image": {}}},
                    {"name": "Q1", "components": {"Image": {}}}, {"name": "Q2", "components": {"Image": {}}},
                    {"name": "Q3", "components": {"Image": {}}}, {"name": "Q4", "components": {"Image": {}}},
                    {"name": "Text", "components": {"Label": {}}}, {"name": "Blood"}]})");
        gage.imageGage = &Get<Engine::Image>("Fill");
        gage.imageGageBackground = &Get<Engine::Image>("Back");
        gage.textValue = &Get<TextWrapper>("Text");
        gage.bloodScreen = &NodeNamed("Blood");
    }

    float FillOf(std::string_view name) const { return Get<Engine::Image>(name).FillAmount(); }

    UIGageValue gage;
};

TEST_F(Gauges, ARateFillsTheBarTheQuartersAndTheText) {
    gage.imageGage_1 = &Get<Engine::Image>("Q1");
    gage.imageGage_2 = &Get<Engine::Image>("Q2");
    gage.imageGage_3 = &Get<Engine::Image>("Q3");
    gage.imageGage_4 = &Get<Engine::Image>("Q4");
    struct Case {
        float current;
        float max;
        std::string text;
        std::array<float, 4> quarters;
        bool isBleeding;
    };
    // Each quarter image covers 0.25 of the rate. At 60/100 the first two are full and the third
    // gets (0.6 - 0.5) / 0.25 = 0.4; at 9/100 the first gets 0.09 / 0.25 = 0.36. The blood screen
    // is still off at 10 of 100 and on at 9, and an empty 0/0 gauge counts as full, not as
    // bleeding.
    const Case cases[] = {
        {0, 0, "0/0", {1, 1, 1, 1}, false},
        {25, 100, "25/100", {1, 0, 0, 0}, false},
        {50, 100, "50/100", {1, 1, 0, 0}, false},
        {60, 100, "60/100", {1, 1, 0.4f, 0}, false},
        {10, 100, "10/100", {0.4f, 0, 0, 0}, false},
        {9, 100, "9/100", {0.36f, 0, 0, 0}, true},
        {1500, 2000, "1,500/2,000", {1, 1, 1, 0}, false},
    };
    for (const Case& test : cases) {
        gage.Update(test.current, test.max);
        EXPECT_EQ(TextOf("Text"), test.text);
        EXPECT_EQ(IsShown("Blood"), test.isBleeding) << test.text;
        // A maximum of zero is treated as a rate of 1, which also avoids the division.
        const float rate = test.max == 0 ? 1 : test.current / test.max;
        EXPECT_FLOAT_EQ(FillOf("Fill"), rate) << test.text;
        EXPECT_FLOAT_EQ(FillOf("Back"), rate) << test.text;
        for (int quarter = 0; quarter < 4; ++quarter) {
            EXPECT_NEAR(FillOf("Q" + std::to_string(quarter + 1)), test.quarters[quarter], 1e-5f) << test.text;
        }
    }

    // The percentage text is not capped: 150 of 100 reads 150%.
    gage.displayType = UIGageValue::DisplayType::Percentage;
    gage.Update(150, 100);
    EXPECT_EQ(TextOf("Text"), "150%");
}

TEST_F(Gauges, ASmoothBarEasesDownWithATrailBehindItAndAHiddenBarStaysPut) {
    gage.smoothTransition = true;
    gage.Update(100, 100);
    // Enough frames for the bar to settle at full, so the next update starts from a known 1.0.
    StepFrames(600);
    gage.Update(40, 100);
    // Twenty frames catch the bar on its way from 1.0 to 0.4. The background must lag behind it,
    // which is what makes the trail visible.
    StepFrames(20);
    const float bar = FillOf("Fill");
    EXPECT_LT(bar, 0.9f);
    EXPECT_GT(bar, 0.4f);
    EXPECT_GT(FillOf("Back"), bar);
    // Updating every frame with the same value lets the trail go on where it is.
    for (int frame = 0; frame < 600; ++frame) {
        gage.Update(40, 100);
        StepFrames(1);
    }
    EXPECT_FLOAT_EQ(FillOf("Fill"), 0.4f);
    EXPECT_FLOAT_EQ(FillOf("Back"), 0.4f);

    // With its node inactive the fill keeps the 0.4 it had, while the background still eases down
    // to the new rate of 0.1.
    NodeNamed("Fill").SetActive(false);
    gage.Update(10, 100);
    StepFrames(600);
    EXPECT_FLOAT_EQ(FillOf("Fill"), 0.4f);
    EXPECT_FLOAT_EQ(FillOf("Back"), 0.1f);
}

} // namespace
} // namespace Fenwyr::Testing
