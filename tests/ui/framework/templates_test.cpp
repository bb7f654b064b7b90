/*
 * Builds one screen from the shared window, list, cell, gauge and tooltip templates together with
 * the styled controls, and checks that they leave one another in reach. The screen is authored as
 * JSON, the list's rows are added from code, and frames pass before a picture is saved and nine
 * controls are tried. The checks cover reach alone; how the screen looks is left to the picture.
 */
#include "framework_fixture.hpp"
#include "support/frames.hpp"

namespace Fenwyr::Testing {
namespace {

using SharedTemplates = FrameworkTest;

// Its picture is also the place to judge a change to the theme.
TEST_F(SharedTemplates, FitTogetherInAWindowWithEveryControlInReach) {
    // Overrides find their nodes by the names inside a template, so renaming Content, Fill or
    // Amount there means changing them here too. The three cells show different states: one with
    // an icon, a cooldown and an amount, one selected, one as its template leaves it. The gauge's
    // fill and words are set separately: 0.7 and 70/100 agree only because both are written that
    // way.
    Show(R"(
        {"components": {"Image": {"color": "#B39B76"}}},
        {"name": "Words", "template": "screens/common/window",
         "components": {"RectTransform": {"size": [380, 0], "position": [-160, 0]},
                        "WordList": {"uiPrefab": "Row", "uiContainer": "Content"}},
         "overrides": {"WindowTitle": {"components": {"Label": {"text": "Chandler Pimsa"}}}},
         "children": [
            {"template": "screens/common/tabs", "children": [
                {"components": {"Toggle": {"style": "Tab", "text": "Goods", "isOn": true}}},
                {"components": {"Toggle": {"style": "Tab", "text": "Crafts"}}}]},
            {"template": "screens/common/scroll_list", "components": {"RectTransform": {"size": [0, 130]}},
             "overrides": {"Content": {"children": [{"template": "screens/common/row", "components": {"WordEntry": {}},
                                                     "children": [{"components": {"Label": {}}}]}]}}},
            {"components": {"RowLayout": {"spacing": 4}}, "children": [
                {"template": "screens/common/item_cell", "overrides": {
                    "Icon": {"active": true, "components": {"Image": {"sprite": "pictures/icons/kelp_broth.png"}}},
                    "Cooldown": {"components": {"Image": {"fillAmount": 0.3}}},
                    "Amount": {"components": {"Label": {"text": "20"}}}}},
                {"template": "screens/common/item_cell", "overrides": {"Selected": {"active": true}}},
                {"template": "screens/common/item_cell"}]},
            {"template": "screens/common/divider"},
            {"template": "screens/common/label_row", "overrides": {
                "Name": {"components": {"Label": {"text": "Weight"}}},
                "Value": {"components": {"Label": {"text": "12/80"}}}}},
            {"template": "screens/common/gauge", "overrides": {
                "Fill": {"components": {"Image": {"fillAmount": 0.7}}},
                "Text": {"components": {"Label": {"text": "70/100"}}}}},
            {"components": {"Toggle": {"text": "Sell in bulk", "isOn": true}}},
            {"name": "Slider", "components": {"Slider": {"value": 0.4}}},
            {"name": "Search", "components": {"InputField": {"placeholder": "Search"}}},
            {"name": "Order", "components": {"Dropdown": {"options": ["By price", "By name"]}}},
            {"components": {"RowLayout": {"spacing": 6, "stretch": false}}, "children": [
                {"components": {"Button": {"text": "Sort"}}},
                {"components": {"Button": {"text": "Buy", "style": "Primary"}}},
                {"components": {"Button": {"text": "Drop", "style": "Danger"}}},
                {"components": {"Button": {"text": "Mend", "interactable": false}}},
                {"components": {"Button": {"text": "+", "style": "SmallButton"}}}]}]},
        {"template": "screens/common/tooltip", "components": {"RectTransform": {"position": [200, 100]}}, "children": [
            {"components": {"Label": {"style": "Title", "text": "Kelp Broth"}}},
            {"components": {"Label": {"style": "Caption", "text": "Potion"}}},
            {"template": "screens/common/divider"},
            {"components": {"Label": {"style": "Heading", "text": "On use"}}},
            {"components": {"Label": {"style": "Good", "text": "Restores 80 hit points"}}},
            {"components": {"Label": {"style": "Bad", "text": "Required Level: 3"}}},
            {"components": {"Label": {"style": "Gold", "text": "Gold: 12"}}}]})");
    // The rows exist only after this call, so it comes before the frames and the checks; Mudpick,
    // the third of these five words, is looked up below.
    Get<WordList>("Words").ShowWords({"Kelp Broth", "Rain Flask", "Mudpick", "Homing Cork", "Driftwood"}, "Rain Flask");
    StepFrames(2);
    SavePicture("shared_templates");
    // Some of these are node names, such as Slider and Order, and others are the words on a
    // control, such as Crafts and Sell in bulk, so changing a text above can break the lookup.
    for (const char* control :
         {"Close", "Crafts", "Mudpick", "Cell", "Sell in bulk", "Slider", "Search", "Order", "+"}) {
        // A failed EXPECT lets the loop go on, so one run reports each control out of reach, by
        // name.
        EXPECT_TRUE(ReachablePoint(WidgetNamed(control))) << control;
    }
}

} // namespace
} // namespace Fenwyr::Testing
