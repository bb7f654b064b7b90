/*
 * Tests the auction list's filters and paging, and the inputs for creating an auction, on small
 * screens written as JSON. The components find their widgets by the names in that JSON, so a name
 * must match in both places. The tests type into widgets or flip them, and then ask the component
 * what it made of that.
 */
#include "characters/player_character.hpp"
#include "core/text/language_manager.hpp"
#include "engine/assets/content.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "gamedata/items/base_item.hpp"
#include "support/game/play.hpp"
#include "support/widget_screen.hpp"
#include "ui/auction/ui_auction.hpp"
#include "ui/auction/ui_create_auction.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

/// The list's filters on screen, in a game without a network manager, so that nothing is read from a service.
class AuctionListFilters : public testing::Test {
protected:
    void SetUp() override {
        // The game is prepared before the screen is shown, since the JSON names game components
        // that must be known by then.
        PrepareGame();
        Engine::Instantiate(*Engine::Content::Find<Engine::Node>("templates/system/languages"));
        ShowScreen(R"({"name": "List", "components": {"UIAuctionList": {
                          "requiredMinLevelText": "Min", "requiredMaxLevelText": "Max", "searchByNameText": "Search",
                          "suraToggle": "Sura"}},
                       "children": [{"name": "Min", "components": {"InputField": {}}},
                                    {"name": "Max", "components": {"InputField": {}}},
                                    {"name": "Search", "components": {"InputField": {}}},
                                    {"name": "Sura", "components": {"Toggle": {"isOn": true}}}]})");
        list = &WidgetAs<UIAuctionList>("List");
    }

    // Both texts are set before `UpdateLevel`, so that the final reading sees the new pair and not
    // one new and one old value.
    void SetLevels(std::string_view minimum, std::string_view maximum) {
        WidgetAs<Engine::InputField>("Min").SetText(minimum);
        WidgetAs<Engine::InputField>("Max").SetText(maximum);
        list->UpdateLevel();
    }

    static PlayerCharacter* Class(std::string_view id) { return Engine::Content::Find<PlayerCharacter>(id); }

    UIAuctionList* list = nullptr;
};

TEST_F(AuctionListFilters, LevelInputsAreHeldInRangeAndAMaximumThatIsNoNumberMeansNoLimit) {
    struct Row {
        std::string_view minimum;
        std::string_view maximum;
        int expectedMinimum;
        int expectedMaximum;
    };
    // The limits are 1 and 120, so 200 becomes 120 and -4 becomes 1. A maximum below the minimum
    // is raised to it: 30 and 12 give 30 and 30. Text that is no number falls back to the open end
    // of its side, 1 or 120.
    for (const Row& row : {Row{"", "", 1, 120}, Row{"5", "x", 5, 120}, Row{"10", "200", 10, 120},
                           Row{"30", "12", 30, 30}, Row{"-4", "0", 1, 1}, Row{"abc", "60", 1, 60}}) {
        SetLevels(row.minimum, row.maximum);
        EXPECT_EQ(list->RequiredMinLevel(), row.expectedMinimum) << row.minimum << " " << row.maximum;
        EXPECT_EQ(list->RequiredMaxLevel(), row.expectedMaximum) << row.minimum << " " << row.maximum;
    }
    // Hence an empty maximum hides nothing above level 1.
    SetLevels("", "");
    EXPECT_TRUE(list->CanAddItem(40, {}));
}

TEST_F(AuctionListFilters, AnItemForSeveralClassesShowsOnlyWhileAllOfThemAreOn) {
    // Stops here if a class is missing, since the lists below would otherwise hold null pointers.
    ASSERT_TRUE(Class("Warrior") && Class("Sura"));
    const std::vector<PlayerCharacter*> both{Class("Warrior"), Class("Sura")};
    EXPECT_TRUE(list->CanAddItem(1, both));
    WidgetAs<Engine::Toggle>("Sura").SetOn(false);
    // Setting the toggle is followed by this call to take the change over, while `ToggleSura`
    // below does both in one step.
    list->UpdateCharacterClass();
    EXPECT_FALSE(list->CanAddItem(1, both));
    EXPECT_TRUE(list->CanAddItem(1, {Class("Warrior")}));
    // An item without classes passes the class filter whatever the toggles say.
    EXPECT_TRUE(list->CanAddItem(1, {}));
    list->ToggleSura();
    EXPECT_TRUE(list->CanAddItem(1, both));
    SetLevels("3", "9");
    // Levels 2 and 10 lie just outside the range of 3 to 9.
    EXPECT_FALSE(list->CanAddItem(2, {}));
    EXPECT_FALSE(list->CanAddItem(10, {}));
}

TEST_F(AuctionListFilters, AnItemIsFoundByAnyOfItsTitlesInAnyCase) {
    JunkItem& broth = Engine::Content::Create<JunkItem>("Broth");
    broth.defaultTitle = "Kelp Broth";
    broth.languageSpecificTitles = {{"TR", "Yosun Çorbası"}};
    JunkItem& plain = Engine::Content::Create<JunkItem>("Plain");
    plain.defaultTitle = "Driftwood";
    for (std::string_view typed : {"kelp broth", "KELP BROTH", "Yosun Çorbası", "YOSUN ÇORBASI"}) {
        EXPECT_EQ(list->GetDefaultName(broth, typed), "Kelp Broth") << typed;
    }
    // Only a whole title counts; part of one gives an empty text.
    EXPECT_EQ(list->GetDefaultName(broth, "Kelp"), "");
    EXPECT_EQ(list->GetDefaultName(plain, "driftWOOD"), "Driftwood");
    EXPECT_EQ(list->GetDefaultName(plain, "Kelp Broth"), "");
}

// With no answer there are 0 pages, yet the page number starts at 1. Next must not move it to 2,
// nor previous to 0.
TEST_F(AuctionListFilters, PagingNeverLeavesTheFirstPageBeforeAnyAnswer) {
    EXPECT_EQ(list->TotalPage(), 0);
    list->OnClickNextPage();
    EXPECT_EQ(list->Page(), 1);
    list->OnClickPreviousPage();
    EXPECT_EQ(list->Page(), 1);
}

// Stands outside the fixture, so it prepares the game itself.
TEST(CreateAuctionInputs, TypedNumbersAreCorrectedAndTheDurationStaysOnItsOnlyOption) {
    PrepareGame();
    ShowScreen(R"({"name": "Sell", "components": {"UICreateAuction": {
                      "inputCreateAuctionAmount": "Amount", "inputCreateAuctionStartPrice": "Start",
                      "inputCreateAuctionBuyoutPrice": "Buyout", "textAuctionCreateDuration": "Duration"}},
                   "children": [{"name": "Amount", "components": {"InputField": {}}},
                                {"name": "Start", "components": {"InputField": {}}},
                                {"name": "Buyout", "components": {"InputField": {}}},
                                {"name": "Duration", "components": {"Label": {}}}]})");
    auto& screen = WidgetAs<UICreateAuction>("Sell");
    struct Row {
        std::string_view field;
        std::string_view typed;
        std::string_view shown;
    };
    // An amount is at least 1 and a price at least 0, and text that is no number becomes that
    // least value. An emptied price stays empty, so that a player can clear the field before
    // typing. The text is read back straight after it is set, so the correction has to happen
    // during the change.
    for (const Row& row :
         {Row{"Amount", "7", "7"}, Row{"Amount", "0", "1"}, Row{"Amount", "x", "1"}, Row{"Start", "-5", "0"},
          Row{"Start", "250", "250"}, Row{"Buyout", "q", "0"}, Row{"Buyout", "", ""}}) {
        auto& field = WidgetAs<Engine::InputField>(row.field);
        field.SetText(row.typed);
        EXPECT_EQ(field.GetText(), row.shown) << row.field << " " << row.typed;
    }
    EXPECT_EQ(WidgetAs<Engine::Label>("Duration").GetText(), "24 Hours");
    screen.OnClickNextDurationOption();
    // With a single option, both directions end on index 0.
    EXPECT_EQ(screen.DurationOptionIndex(), 0);
    screen.OnClickPreviousDurationOption();
    EXPECT_EQ(screen.DurationOptionIndex(), 0);
    // No item has been chosen here, which the count shows as -1 and not as 0.
    EXPECT_EQ(screen.CurrentItemCount(), -1);
}

} // namespace
} // namespace Fenwyr::Testing
