/*
 * Builds small screens from JSON, feeds them data, and reads the outcome back from the nodes as a
 * player would see it. The earlier tests follow a selection from a click, a button or a call
 * through the list's manager to the row markers, the events and the detail view, and check which
 * mode a manager ends up in. The later ones cover entries that hand their data on to clones, a
 * grid that gives stacks to cells and remembers them between layouts, and decorators that poll an
 * entry's selected state. Some of this work waits for a frame, so tests often step one between an
 * act and its check.
 */
#include "engine/assets/content.hpp"
#include "engine/base/objects/type_registry.hpp"
#include "engine/render/sprite.hpp"
#include "framework_fixture.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "records/character/character_item.hpp"
#include "support/frames.hpp"
#include "ui/framework/selection/entry_decorators.hpp"

#include <map>

namespace Fenwyr::Testing {
namespace {

// Tests here share one screen and reach its nodes by name, so a node renamed in the JSON has to be
// renamed in the Get, NodeNamed and Click calls that use it.
class Lists : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // The row template is the first child of Content and generated rows come after it, so
        // child indices and counts in the tests include the template. Details is the dialog of
        // Words and, like Cell, also serves as a spare entry where a test needs no list. The sizes
        // and spacings of Grid and Cell feed the position checked in the packing test.
        Show(R"(
            {"name": "Words", "template": "screens/common/window",
             "components": {"WordList": {"uiPrefab": "Row", "uiContainer": "Content", "uiDialog": "Details",
                                         "listEmptyObject": "Empty"}},
             "children": [{"name": "Empty"}, {"template": "screens/common/scroll_list", "overrides": {"Content": {
                "children": [{"template": "screens/common/row", "components": {"WordEntry": {}},
                              "children": [{"components": {"Label": {}}}]}]}}}]},
            {"name": "Details", "active": false, "components": {"WordEntry": {}}},
            {"name": "Grid", "components": {
                "RectTransform": {"anchor": "TopLeft", "size": [200, 300]},
                "UIList": {"uiTemplate": "Cell", "uiContainer": ".", "spacingX": 4, "spacingY": 8}}},
            {"name": "Cell", "active": false,
             "components": {"RectTransform": {"anchor": "TopLeft", "size": [64, 64]}, "WordEntry": {}}})");
    }

    // With no word named, single and multiple selection start without a marked row, while Toggle
    // starts with the first row marked. The frame is stepped here so that callers look at a
    // settled list.
    void ShowWords(const std::vector<std::string>& words, const std::string& selected = {}) const {
        Get<WordList>("Words").ShowWords(words, selected);
        StepFrames(1);
    }

    /// A stack of a junk item so many cells tall, under the caller's key; a height of 0 makes an empty slot.
    static UIList::GridItem StackOfHeight(int height, int key = 0, const std::string& id = "stack") {
        CharacterItem item;
        item.id = id;
        if (height > 0) {
            // The item table below keeps the address of this definition after the call returns, so
            // it has to be content that the engine holds and not a local object.
            auto& definition = Engine::Content::Create<JunkItem>();
            definition.slotHeight = height;
            // The height doubles as the data id: StackOfHeight(2) files a definition two cells
            // tall under 2 and points the item at 2. A later call with the same height replaces
            // that entry by one just as tall, so stacks made earlier still resolve to the right
            // height.
            GameInstance::Items[height] = &definition;
            item.dataId = height;
            item.amount = 1;
        }
        // The key stands for the slot. The grid remembers cells by it unless it is told to keep
        // them by stack.
        return {key, item};
    }

    UISelectionManager<std::string, WordEntry>& Manager() const {
        return Get<WordList>("Words").CacheSelectionManager();
    }

    /// The words whose rows show their marker.
    std::string Marked() const {
        // Reads the marker objects instead of asking the manager what is selected, so a test sees
        // a marker that was not updated. The words are joined in list order, not in the order of
        // the clicks: b and c marked give "bc" either way. That stays unambiguous as long as the
        // words are single letters.
        std::string marked;
        for (int index = 0; index < Manager().Count(); ++index) {
            const WordEntry& entry = *Manager().Get(index);
            marked += entry.objectSelected->IsActiveSelf() ? entry.Data() : "";
        }
        return marked;
    }
};

// An emptied list hides its rows and keeps them for the next words. When one of them has been
// destroyed in between, the list has to fill the gap at the right place and not merely append a
// row.
TEST_F(Lists, RowsAreReusedInOrderAndDestroyedOnesReplaced) {
    ShowWords({"a", "b", "c"});
    const Engine::Node& content = NodeNamed("Content");
    // Kept by address, to tell at the end whether this very row is used again.
    const WordEntry* third = Manager().Get(2);
    ShowWords({});
    EXPECT_TRUE(IsShown("Empty"));
    // The rows still exist under Content at this point, but they are inactive and the search
    // passes over them.
    EXPECT_TRUE(content.FindAllInChildren<WordEntry>().empty());

    // Child 0 is the template, so this is the row that showed "a". It goes at once, so that the
    // list already finds it missing when the next words arrive.
    Engine::DestroyNow(content.Child(1));
    ShowWords({"x", "y", "z"});
    EXPECT_FALSE(IsShown("Empty"));
    // One template and three rows: two survivors and one replacement. Had the old rows been left
    // behind and new ones made, the count would be higher.
    EXPECT_EQ(content.ChildCount(), 4);
    // The rows must stand under Content in the same order in which the manager counts them, or the
    // words would appear out of order on screen.
    EXPECT_EQ(content.FindAllInChildren<WordEntry>(),
              (std::vector{Manager().Get(0), Manager().Get(1), Manager().Get(2)}));
    // The survivor from third place is in third place again, so the replacement went to the front,
    // where the gap was.
    EXPECT_EQ(Manager().Get(2), third);
}

TEST_F(Lists, ClicksSelectAsTheModeSays) {
    struct Case {
        UISelectionMode mode;
        // What Marked() gives before the first click, and then after the clicks on b, c and c
        // again.
        std::vector<std::string> marked;
    };
    // The last click tells the modes apart. On a row already chosen, single selection takes the
    // choice back, Toggle keeps it so that one row stays chosen, and multiple selection removes
    // just that row, from "bc" to "b".
    const Case cases[] = {{UISelectionMode::SelectSingle, {"", "b", "c", ""}},
                          {UISelectionMode::Toggle, {"a", "b", "c", "c"}},
                          {UISelectionMode::SelectMultiple, {"", "b", "bc", "b"}}};
    for (const auto& [mode, expected] : cases) {
        // The mode is set before the words are shown, because Toggle chooses its first row as the
        // list fills. The rows of the previous case are reused, yet none of its marks may be left
        // over.
        Get<WordList>("Words").SetSelectionMode(mode);
        ShowWords({"a", "b", "c"});
        std::vector marked{Marked()};
        for (const char* word : {"b", "c", "c"}) {
            Click(word);
            // Without this pause the two clicks on c would count as a double-click, and the second
            // would not take the choice back.
            PassTime(0.6f);
            marked.push_back(Marked());
        }
        EXPECT_EQ(marked, expected);
    }
    // The second click of a double-click does not take back what the first chose.
    Get<WordList>("Words").SetSelectionMode(UISelectionMode::SelectSingle);
    ShowWords({"a", "b", "c"});
    Click("b");
    Click("b");
    EXPECT_EQ(Marked(), "b");
    // Once the double-click time is over, the same click is a fresh one and takes the choice back.
    PassTime(0.6f);
    Click("b");
    EXPECT_EQ(Marked(), "");
    // This click follows the last one at once and still chooses b: a quick second click is kept
    // from taking a choice back, not from making one.
    Click("b");
    // A manager that is not interactable holds its selection against code as well as clicks:
    // neither the click on a nor DeselectAll changes it.
    Manager().interactable = false;
    Click("a");
    Manager().DeselectAll();
    EXPECT_EQ(Marked(), "b");
}

TEST_F(Lists, EventsComeInOrderAndOnlyForTheEntryConcerned) {
    // Starts with a chosen, because the first handler below reads SelectedUI() and needs an entry
    // there when it runs.
    ShowWords({"a", "b"}, "a");
    auto& manager = Manager();
    std::string events;
    // Runs before the selection moves on, so on the way from a to b it still sees a. The handler
    // that takes the data runs afterwards and gets b.
    manager.eventOnSelect.Add([&] { events += "select while " + manager.SelectedUI()->Data(); });
    manager.eventOnDataSelected.Add([&](const std::string& word) { events += ", selected " + word; });
    manager.eventOnDeselect.Add([&] { events += ", deselect while " + Marked(); });
    manager.eventOnDataDeselected.Add([&](const std::string& word) { events += ", deselected " + word; });
    // With two words the places are 0 and 1, so place 2 does not exist and raises no event.
    manager.SelectAt(2);
    // Moving to b raises no deselect event for a, as the expected text shows. A handler that must
    // clean up after the old entry cannot rely on one here.
    manager.SelectAt(1);
    manager.DeselectSelectedUI();
    // Nothing is selected any more, so this second call must stay silent.
    manager.DeselectSelectedUI();
    EXPECT_EQ(events, "select while a, selected b, deselect while b, deselected b");
}

// A screen may author the manager of any of the game's lists, to choose its mode or bind its events.
TEST_F(Lists, EveryListsManagerIsAuthoredByItsName) {
    const char* const names[] = {"UIAuctionSelectionManager",
                                 "UIBlendshapeListSelectionManager",
                                 "UIBodyPartColorListSelectionManager",
                                 "UIBodyPartModelListSelectionManager",
                                 "UIBuffRemovalSelectionManager",
                                 "UICashShopSelectionManager",
                                 "UICharacterBuffSelectionManager",
                                 "UICharacterClassSelectionManager",
                                 "UICharacterCurrencySelectionManager",
                                 "UICharacterHotkeySelectionManager",
                                 "UICharacterItemSelectionManager",
                                 "UICharacterQuestSelectionManager",
                                 "UICharacterSelectionManager",
                                 "UICharacterSkillSelectionManager",
                                 "UICharacterSummonSelectionManager",
                                 "UICraftingQueueItemSelectionManager",
                                 "UIDiscoveryEntrySelectionManager",
                                 "UIFactionSelectionManager",
                                 "UIGachaSelectionManager",
                                 "UIGuildIconSelectionManager",
                                 "UIGuildListSelectionManager",
                                 "UIGuildRoleSelectionManager",
                                 "UIGuildSkillSelectionManager",
                                 "UIItemCraftFormulaSelectionManager",
                                 "UIItemCraftSelectionManager",
                                 "UIMailListSelectionManager",
                                 "UIMmoChannelEntrySelectionManager",
                                 "UIMmoServerEntrySelectionManager",
                                 "UINpcSellItemSelectionManager",
                                 "UIPlayerFrameSelectionManager",
                                 "UIPlayerIconSelectionManager",
                                 "UIPlayerTitleSelectionManager",
                                 "UISocialCharacterSelectionManager",
                                 "UIStatusEffectApplyingSelectionManager",
                                 "UIStatusEffectResistanceSelectionManager"};
    std::string nodes;
    for (const char* name : names) {
        // Doubled braces come out as single ones, and {0} is used both as the node's name and as
        // its component's type. The type name can therefore be used below to find the node.
        nodes +=
            Engine::Text::Format(R"({{"name": "{0}", "components": {{"{0}": {{"selectionMode": "Toggle"}}}}}},)", name);
    }
    // Each node was added with a comma after it, and the last one would leave the list of nodes
    // ending in a comma.
    nodes.pop_back();
    Show(nodes);
    for (const char* name : names) {
        // Looked up by the common base, since each manager has its own entry and data types. The
        // assertion stops the test before a missing manager is read from.
        const auto* manager = NodeNamed(name).FindComponent<UISelectionManagerBase>();
        ASSERT_TRUE(manager) << name;
        EXPECT_EQ(manager->selectionMode, UISelectionMode::Toggle) << name;
    }
}

// A list whose entries and detail view follow one selection puts its manager back into single selection whenever it
// fetches it, whatever mode a screen authored there; the gacha list keeps its own mode, in which one box is always
// chosen.
TEST_F(Lists, AListPutsTheManagerAScreenAuthoredIntoItsOwnModeWhenItFetchesIt) {
    struct Case {
        const char* list;
        const char* manager;
        UISelectionMode mode;
    };
    // Screens below author SelectMultiple, which none of these cases expects, so a case passes
    // only if the list has overwritten the mode.
    const Case cases[] = {
        {"UIItemCrafts", "UIItemCraftSelectionManager", UISelectionMode::SelectSingle},
        {"UIItemCraftFormulas", "UIItemCraftFormulaSelectionManager", UISelectionMode::SelectSingle},
        {"UICraftingQueueItems", "UICraftingQueueItemSelectionManager", UISelectionMode::SelectSingle},
        {"UICharacterCurrencies", "UICharacterCurrencySelectionManager", UISelectionMode::SelectSingle},
        {"UIStatusEffectApplyings", "UIStatusEffectApplyingSelectionManager", UISelectionMode::SelectSingle},
        {"UIStatusEffectResistances", "UIStatusEffectResistanceSelectionManager", UISelectionMode::SelectSingle},
        {"UIBuffRemovals", "UIBuffRemovalSelectionManager", UISelectionMode::SelectSingle},
        {"UICharacterBuffs", "UICharacterBuffSelectionManager", UISelectionMode::SelectSingle},
        {"UICharacterSkills", "UICharacterSkillSelectionManager", UISelectionMode::SelectSingle},
        {"UICharacterSummons", "UICharacterSummonSelectionManager", UISelectionMode::SelectSingle},
        {"UICashShop", "UICashShopSelectionManager", UISelectionMode::SelectSingle},
        {"UIGachas", "UIGachaSelectionManager", UISelectionMode::Toggle},
    };
    std::string nodes;
    for (const Case& test : cases) {
        // {0} is the list and {1} its manager, both on one node that is named after the list.
        nodes += Engine::Text::Format(
            R"({{"name": "{0}", "components": {{"{1}": {{"selectionMode": "SelectMultiple"}}, "{0}": {{}}}}}},)",
            test.list, test.manager);
    }
    nodes.pop_back();
    Show(nodes);
    // The frame gives the lists time to wake up and fetch their managers; the modes are read after
    // that.
    StepFrames(1);
    for (const Case& test : cases) {
        const auto managers = NodeNamed(test.list).FindComponents<UISelectionManagerBase>();
        // Exactly one manager means that the list took up the authored one and did not add a
        // second beside it.
        ASSERT_EQ(managers.size(), 1u) << test.list;
        EXPECT_EQ(managers[0]->selectionMode, test.mode) << test.list;
    }
}

TEST_F(Lists, AButtonSelectsAndDeselectsAnEntryByItsPlace) {
    // The type has to be registered under this name before Show reads the JSON that uses it.
    Engine::RegisterType<UISelectionManager<std::string, WordEntry>>("WordSelectionManager");
    // The container "." is the list's own node, so Row is the template and the rows are generated
    // beside it. The buttons' argument is a place counted from 0, so 1 means "b".
    Show(R"({"name": "Words", "components": {"WordSelectionManager": {}, "WordList": {
                "uiPrefab": "Row", "uiContainer": "."}},
             "children": [{"name": "Row", "components": {"WordEntry": {}}, "children": [{"components": {"Label": {}}}]}]},
            {"components": {"RectTransform": {"size": [200, 40]}, "RowLayout": {}}, "children": [
                {"name": "Pick", "components": {"Button": {"onClick": {
                    "target": "Words", "action": "Select", "argument": 1}}}},
                {"name": "Drop", "components": {"Button": {"onClick": {
                    "target": "Words", "action": "Deselect", "argument": 1}}}}]})");
    auto& list = Get<WordList>("Words");
    list.ShowWords({"a", "b"});
    StepFrames(1);
    Click("Pick");
    ASSERT_TRUE(list.CacheSelectionManager().SelectedUI());
    EXPECT_EQ(list.CacheSelectionManager().SelectedUI()->Data(), "b");
    Click("Drop");
    EXPECT_FALSE(list.CacheSelectionManager().SelectedUI());
}

// Each side can lead: choosing a row opens the details with its data, and hiding the details takes
// the choice back.
TEST_F(Lists, TheDetailViewAndTheSelectionFollowEachOther) {
    ShowWords({"a", "b"});
    auto& details = Get<WordEntry>("Details");
    int deselections = 0;
    Manager().eventOnDeselected.Add([&] { ++deselections; });
    Click("b");
    EXPECT_TRUE(details.IsVisible());
    EXPECT_EQ(details.Data(), "b");
    details.Hide();
    EXPECT_EQ(Marked(), "");
    Click("a");
    // Closes the whole window by its own button while a is chosen, which has to take the details
    // along.
    Click("Words/Close");
    EXPECT_FALSE(details.IsVisible());
    // One for hiding the details and one for closing the window. Since hiding and deselecting lead
    // to each other, a higher count would show them going round more than once.
    EXPECT_EQ(deselections, 2);
}

// The list gets its words and its choice while it is hidden, and nothing that it sets up on being
// shown may reset them.
TEST_F(Lists, ASelectionMadeWhileHiddenSurvivesTheWakeUp) {
    Get<WordList>("Words").Hide();
    ShowWords({"a", "b"}, "b");
    Get<WordList>("Words").Show();
    EXPECT_EQ(Marked(), "b");
}

TEST_F(Lists, EntriesPassDataRoundARingOfClonesOnceAndTickTwiceASecond) {
    auto& first = Get<WordEntry>("Details");
    auto& second = Get<WordEntry>("Cell");
    // A ring: first leads to second and second back to first. The null entry has to be passed over
    // without stopping the hand-on to second.
    first.clones = {nullptr, second};
    second.clones = {first};
    // An int does not fit an entry of strings and must be ignored, without a refresh.
    first.SetUntypedData(7);
    first.SetUntypedData(std::string("kelp"));
    EXPECT_EQ(second.Data(), "kelp");
    // One refresh for "kelp", none for 7, and none when the data comes back round the ring.
    EXPECT_EQ(first.refreshCount, 1);

    first.Show();
    // Drops the ticks that showing the entry may have caused.
    first.tickCount = 0;
    PassTime(1.2f);
    // At two ticks a second, three fit into 1.2 seconds only if the first comes within 0.2
    // seconds, for example at 0.1, 0.6 and 1.1.
    EXPECT_EQ(first.tickCount, 3);
}

TEST_F(Lists, AGridPacksFirstFitAndItsBlanksNeverShowAnOldItem) {
    const auto itemOfHeight = [](int height) { return StackOfHeight(height); };
    auto& list = Get<UIList>("Grid");
    std::vector<int> cells;
    // Called for stacks and not for blanks. The text "item" stays in an entry until something
    // replaces it, which is how a blank with old data would be found out.
    const auto bind = [&](int cell, const UIList::GridItem&, Engine::Node& entry) {
        cells.push_back(cell);
        entry.FindComponent<WordEntry>()->SetData("item");
    };
    const auto small = itemOfHeight(1);
    list.GenerateInventory(true, {itemOfHeight(2), small, itemOfHeight(4), small, small}, 2, 3, bind);
    // Two columns by three rows, numbered along the rows. The stack two tall takes 0 and 2, the
    // next one 1; the one four tall fits nowhere and is left out; the last two take 3 and 4.
    EXPECT_EQ(cells, (std::vector{0, 1, 3, 4}));
    EXPECT_EQ(list.ListCount(), 5);
    const Engine::Node& grid = list.GetNode();
    // Four stacks and one blank, at cell 5. Cell 2 gets no entry of its own, because the tall
    // stack covers it.
    ASSERT_EQ(grid.ChildCount(), 5);
    // The blank at cell 5 lies in column 1, row 2: x is 64 + 4 = 68 and y is 2 * (64 + 8) = 144,
    // downwards.
    EXPECT_EQ(Engine::RectTransform::Of(grid.Child(4)).AnchoredPosition(), Vector2(68.0f, -144.0f));

    list.GenerateInventory(true, {small}, 2, 3, bind);
    StepFrames(1);
    // One stack and five blanks. Entries that showed stacks before are now blanks, and none of
    // those may still say "item".
    EXPECT_EQ(grid.ChildCount(), 6);
    EXPECT_EQ(std::ranges::count(grid.FindAllInChildren<WordEntry>(), "item", &WordEntry::Data), 1);
}

// A grid of slots keeps every stack in its cell when one slot changes, whatever the heights: a stack two cells tall
// that leaves its slot empty, or one three cells tall that comes into it and has no room there. A list that comes in
// another order, as after a sort, or after showing nothing, is packed afresh.
TEST_F(Lists, AGridKeepsItsStacksInTheirCellsWhenOneSlotChanges) {
    auto& list = Get<UIList>("Grid");
    std::map<std::string, int> cells;
    // Gives the cell of each item by its id, in two columns and five rows unless told otherwise.
    // An empty slot is bound like a stack, so "slot" appears in the result as well.
    const auto layOut = [&](const std::vector<UIList::GridItem>& items, int height = 5) {
        cells.clear();
        list.GenerateInventory(true, items, 2, height, [&](int cell, const UIList::GridItem& item, Engine::Node&) {
            cells[item.second.id] = cell;
        });
        return cells;
    };
    using Cells = std::map<std::string, int>;
    const auto b = StackOfHeight(1, 1, "b");
    const auto c = StackOfHeight(1, 2, "c");
    const auto d = StackOfHeight(1, 3, "d");
    // a covers cells 0 and 2, so c comes after it at 3.
    EXPECT_EQ(layOut({StackOfHeight(2, 0, "a"), b, c, d}), (Cells{{"a", 0}, {"b", 1}, {"c", 3}, {"d", 4}}));
    // Packed afresh, c would move up into cell 2, which has just come free.
    EXPECT_EQ(layOut({StackOfHeight(0, 0, "slot"), b, c, d}), (Cells{{"slot", 0}, {"b", 1}, {"c", 3}, {"d", 4}}));
    // From its old cell 0, g would need 0, 2 and 4, but d holds 4. The first place with three free
    // cells below each other is 5, 7 and 9.
    EXPECT_EQ(layOut({StackOfHeight(3, 0, "g"), b, c, d}), (Cells{{"g", 5}, {"b", 1}, {"c", 3}, {"d", 4}}));

    const auto sorted = std::vector{StackOfHeight(1, 0, "d"), StackOfHeight(1, 1, "c"), StackOfHeight(1, 2, "b"),
                                    StackOfHeight(3, 3, "g")};
    EXPECT_EQ(layOut(sorted), (Cells{{"d", 0}, {"c", 1}, {"b", 2}, {"g", 3}}));
    layOut({StackOfHeight(2, 0, "a"), b, c, d});
    // Showing nothing makes the grid forget its cells, so the same items as above now close up,
    // with c at 2 and d at 3.
    list.HideAll();
    EXPECT_EQ(layOut({StackOfHeight(0, 0, "slot"), b, c, d}), (Cells{{"slot", 0}, {"b", 1}, {"c", 2}, {"d", 3}}));

    // Where the kept cells leave no room for a tall stack, the grid packs afresh rather than leave it out.
    list.HideAll();
    // With three rows, x, b, c and d fill cells 0 to 3. The tall stack then needs 0, 2 and 4 or 1,
    // 3 and 5, and both columns are blocked.
    layOut({StackOfHeight(1, 0, "x"), b, c, d}, 3);
    EXPECT_EQ(layOut({StackOfHeight(3, 0, "tall"), b, c, d}, 3), (Cells{{"tall", 0}, {"b", 1}, {"c", 3}, {"d", 5}}));
}

// A grid kept by stack, as loot's, leaves the cell of a stack that went empty while the keys close up behind it; two
// stacks of one id, as two handfuls dropped from one stack are, each keep their own cell, and none takes the empty one.
TEST_F(Lists, AGridKeptByStackLeavesTheCellOfAStackThatWentEmpty) {
    auto& list = Get<UIList>("Grid");
    list.cellsKeptBy = UIList::CellsKeptBy::Stack;
    const auto layOut = [&](const std::vector<std::string>& ids) {
        std::vector<UIList::GridItem> items;
        for (const std::string& id : ids) {
            // The key is the place in the list, so it changes when an earlier stack goes. Kept by
            // key, x would slide into the cell that a has left.
            items.push_back(StackOfHeight(1, static_cast<int>(items.size()), id));
        }
        std::vector<int> cells;
        // Cells are noted in the order of the items, which is why the last result ends in 0 and is
        // not sorted.
        list.GenerateInventory(true, items, 2, 3,
                               [&](int cell, const UIList::GridItem&, Engine::Node&) { cells.push_back(cell); });
        return cells;
    };
    EXPECT_EQ(layOut({"a", "x", "b", "x", "c"}), (std::vector{0, 1, 2, 3, 4}));
    EXPECT_EQ(layOut({"x", "b", "x", "c"}), (std::vector{1, 2, 3, 4}));
    // The first x keeps 1 and the second keeps 3, although both carry the same id; b's cell 2
    // stays empty.
    EXPECT_EQ(layOut({"x", "x", "c"}), (std::vector{1, 3, 4}));
    EXPECT_EQ(layOut({"x", "x", "c", "d"}), (std::vector{1, 3, 4, 0})) << "a new stack takes the first room";
}

// The decorators look at the entry once a frame, and an enabling starts them from the unselected look.
TEST_F(Lists, DecoratorsGiveTheSelectedLookAFrameLater) {
    Engine::Node& cell = NodeNamed("Cell");
    cell.Activate();
    auto& objects = cell.AddComponent<UISelectionEntryActiveObject>();
    auto& colours = cell.AddComponent<UISelectionEntryGraphicColors>();
    auto& pictures = cell.AddComponent<UISelectionEntryImageSprite>();
    Engine::Node& plain = Engine::Node::Create("Plain", &cell);
    Engine::Node& lit = Engine::Node::Create("Lit", &cell);
    auto& image = cell.GetOrAddComponent<Engine::Image>();
    const auto picture = std::make_shared<Engine::Sprite>();
    // The three decorators share one entry, and two of them share one image: one sets its colour
    // and the other its sprite, and neither may undo the other's work.
    objects.settings = {{.defaultObject = plain, .selectedObject = lit}};
    colours.settings = {{.graphic = image, .defaultColor = Color::White(), .selectedColor = Color::Red()}};
    // A null default sprite means that the plain look has no picture, so deselecting has to clear
    // the one that was set.
    pictures.settings = {{.image = image, .defaultSprite = nullptr, .selectedSprite = picture}};
    const auto looksSelected = [&] {
        return lit.IsActiveSelf() && !plain.IsActiveSelf() && image.GetColor() == Color::Red() &&
               image.GetSprite() == picture;
    };
    const auto looksPlain = [&] {
        return !lit.IsActiveSelf() && plain.IsActiveSelf() && image.GetColor() == Color::White() && !image.GetSprite();
    };

    auto& entry = *cell.FindComponent<WordEntry>();
    // The entry stays selected while its node goes off and on again. No frame passes before the
    // first check, so the decorators have not looked at the entry yet and show the plain look.
    entry.Select();
    cell.Deactivate();
    cell.Activate();
    EXPECT_TRUE(looksPlain());
    StepFrames(1);
    EXPECT_TRUE(looksSelected());
    entry.Deselect();
    StepFrames(1);
    EXPECT_TRUE(looksPlain());
}

} // namespace
} // namespace Fenwyr::Testing
