/*
 * Covers the crafting screens: filtering formulas by category, the panel of one recipe, and a
 * workbench list with its details. Formulas come from the game's registry, while gold and
 * materials are given to the player by the test. The panel compares the two, and its labels are
 * read after a frame has been stepped.
 */
#include "game/game_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/items/workshop/item_craft.hpp"
#include "support/frames.hpp"
#include "ui/items/crafting/ui_item_craft.hpp"
#include "workshop_fixture.hpp"

#include <algorithm>

namespace Fenwyr::Testing {
namespace {

using namespace Engine;

class Crafting : public WorkshopTest {
protected:
    // Gives the registry's own formula and not a copy, so a category written through it changes
    // that entry. The name must exist, since the result of the lookup is dereferenced at once.
    static ItemCraftFormula& Formula(std::string_view name) {
        return **GameInstance::ItemCraftFormulas.Find(BaseGameData::MakeDataId(std::string(name)));
    }
};

TEST_F(Crafting, FormulasAreFilteredByTheirOwnOrTheirItemsCategoryWithoutCaseOrBlanks) {
    ItemCraftFormula& arrows = Formula("Forge Barbed Arrows");
    ItemCraftFormula& pitch = Formula("Boil Pitch");
    // A formula with nothing set goes into the list beside a null pointer; neither is shown, even
    // when no category is asked for.
    ItemCraftFormula empty;
    arrows.category = "Weapons";
    // The pitch is found by its item's category, "Upgrade Item".
    const std::vector<ItemCraftFormula*> formulas{&arrows, &pitch, &empty, nullptr};
    struct Case {
        std::vector<std::string> categories;
        std::vector<ItemCraftFormula*> shown;
    };
    // No category lets through whatever can be shown, and with several one match is enough:
    // "upgrade item" finds the pitch although "Armor" finds nothing.
    const Case cases[] = {
        {{}, {&arrows, &pitch}},
        {{"  WEAPONS "}, {&arrows}},
        {{"upgrade item", "Armor"}, {&pitch}},
        {{"Armor"}, {}},
    };
    // The cases are const, so the call gets a copy of the filter. Vectors are compared in order,
    // so the result must also keep the order of the formulas given.
    for (const auto& [categories, shown] : cases) {
        std::vector<std::string> filter = categories;
        EXPECT_EQ(UIItemCraftFormulasUtils::GetFilteredList(formulas, filter), shown);
    }
}

TEST_F(Crafting, ARecipeShowsWhatItMakesAndTakesAgainstWhatThePlayerHas) {
    Show(R"({"template": "screens/workshop/item_craft", "active": true})");
    UIItemCraft& craft = Get<UIItemCraft>("Craft");
    // One short on both counts, 3 of 4 driftwood and 29 of 30 gold, so that the amount asked and
    // the amount held cannot be mixed up unnoticed.
    Give("Driftwood", 3);
    player.SetGold(29);
    craft.Setup(CrafterType::Npc, nullptr, &Formula("Boil Pitch").itemCraft, {});
    StepFrames(1);
    EXPECT_EQ(TextOf("ResultName"), "Caulker's Pitch");
    // What a recipe takes is read beside what is carried, in the form of the gold line.
    EXPECT_EQ(TextOf("NeedItems"), "Driftwood: 4 (you have 3)");
    EXPECT_EQ(TextOf("Gold"), "Gold: 30 (you have 29)");
    EXPECT_EQ(TextOf("Chance"), "Success Rate: 100.00%");

    // Setup is not called again: the panel must notice the new gold and the fourth driftwood by
    // itself in the next frame.
    player.SetGold(1000);
    Give("Driftwood", 1);
    StepFrames(1);
    EXPECT_EQ(TextOf("NeedItems"), "Driftwood: 4 (you have 4)");
    EXPECT_EQ(TextOf("Gold"), "Gold: 30 (you have 1,000)");
    EXPECT_TRUE(IsShown("Gold"));

    // The broth costs no gold, so the gold held is not set against a price of 0.
    craft.Setup(CrafterType::Npc, nullptr, &Formula("Cook Kelp Broth").itemCraft, {});
    StepFrames(1);
    EXPECT_EQ(TextOf("ResultName"), "Kelp Broth");
    EXPECT_FALSE(IsShown("Gold"));

    // A recipe whose table is empty makes nothing and asks for nothing.
    ItemCraft nothing;
    ItemRandomByWeightTable table;
    nothing.craftingItem = &table;
    // With a price set, the gold line can be hidden only because there is no result, not because
    // the recipe is free.
    nothing.requireGold = 50;
    craft.Setup(CrafterType::Npc, nullptr, &nothing, {});
    StepFrames(1);
    EXPECT_FALSE(IsShown("Result"));
    EXPECT_FALSE(IsShown("NeedItems"));
    EXPECT_FALSE(IsShown("Gold"));
    // A click with nothing to make leaves the panel open.
    craft.OnClickCraft();
    EXPECT_TRUE(craft.IsVisible());
}

TEST_F(Crafting, AWorkbenchListKeepsTheChosenRecipeAcrossARebuild) {
    Show(R"({"template": "screens/workshop/item_crafts"})");
    UIItemCrafts& list = Get<UIItemCrafts>("Crafts");
    std::vector<const ItemCraft*> crafts;
    // The broth is at index 2 here and at 0 once the list is reversed. A list that remembered the
    // index would end up on the arrows.
    for (const char* formula : {"Forge Barbed Arrows", "Boil Pitch", "Cook Kelp Broth"}) {
        crafts.push_back(&Formula(formula).itemCraft);
    }
    list.Show();
    list.UpdateData(crafts);
    StepFrames(1);
    // Nothing has been selected by the test yet, so the list itself has chosen its first recipe
    // for the details.
    EXPECT_EQ(TextOf("Details/ResultName"), "Barbed Arrow");
    UIItemCraftSelectionManager& manager = list.CacheSelectionManager();
    manager.Select(manager.Get(2));
    std::ranges::reverse(crafts);
    list.UpdateData(crafts);
    StepFrames(1);
    // The recipe's address is compared, which stays the same whichever view shows it after the
    // rebuild.
    ASSERT_NE(manager.SelectedUI(), nullptr);
    EXPECT_EQ(manager.SelectedUI()->GetItemCraft(), &Formula("Cook Kelp Broth").itemCraft);
    EXPECT_EQ(TextOf("Details/ResultName"), "Kelp Broth");

    // Without recipes the list shows a node of its own for the empty state.
    list.UpdateData({});
    StepFrames(1);
    EXPECT_TRUE(IsShown("Empty"));
}

} // namespace
} // namespace Fenwyr::Testing
