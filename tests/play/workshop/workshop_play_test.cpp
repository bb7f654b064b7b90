#include "core/text/language_manager.hpp"
#include "engine/assets/content.hpp"
#include "engine/base/math/random.hpp"
#include "engine/input/key_code.hpp"
#include "engine/render/markup.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_crafting_component.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/front/gameplay_screen.hpp"
#include "game/game_instance.hpp"
#include "gamedata/dialogs/npc_dialog.hpp"
#include "gamedata/items/base_item.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/starter_game.hpp"
#include "support/logged_errors.hpp"
#include "support/peer.hpp"
#include "support/player.hpp"
#include "support/widget_screen.hpp"
#include "ui/items/crafting/ui_crafting_queue_items.hpp"
#include "ui/items/crafting/ui_item_craft.hpp"
#include "ui/items/lists/ui_character_items.hpp"
#include "ui/items/shop/ui_bulk_sell_items.hpp"
#include "ui/items/view/ui_character_item.hpp"
#include "ui/items/workshop/ui_refine_item.hpp"
#include "ui/items/workshop/ui_repair_item.hpp"
#include "world/buildings/workbench_entities.hpp"
#include "world/npcs/npc_entity.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace Fenwyr {
namespace {

using namespace Testing;

std::string TextIn(std::string_view path) {
    const Engine::Label* label = WidgetNamed(path).FindComponent<Engine::Label>();
    return label ? Engine::Markup::Strip(label->GetText()) : std::string();
}

int Held(std::string_view item) {
    return CountNonEquipItems(Me(), IdOf(item));
}

/// Builds a rigger's bench in front of the player and uses it, which opens its crafting queue.
QueuedWorkbenchEntity& UseRiggersBench() {
    const Vector3 spot = Me().Position() + Me().GetNode().Forward() * 3.0f;
    // A bench that the player has built stands at full strength.
    auto& bench = Spawn<QueuedWorkbenchEntity>("templates/buildings/riggers_bench", spot);
    bench.SetCurrentHp(bench.MaxHp());
    PassTime(0.5f);
    StandBy(bench);
    // What the controller does when the player uses the bench.
    bench.OnActivate();
    PassTime(0.2f);
    EXPECT_EQ(TextIn("Workshop/CraftingQueue/Formula/FormulaCraft/ResultName"), "Barbed Arrow");
    return bench;
}

/// The bag on a canvas of its own, as the gameplay screen would open it beside the workshop windows, with any other
/// nodes given as the rest of a JSON list.
void OpenBag(std::string_view besides = {}) {
    Engine::Content::AddFile(
        "screens/test_bag.json",
        fmt::format(R"({{"name": "Items", "components": {{"Canvas": {{"sortingOrder": 20}}, "CanvasScaler": {{}}}},
        "children": [{{"name": "Bag", "template": "screens/items/bag", "active": true,
                      "components": {{"RectTransform": {{"anchor": "Right", "position": [-16, 40], "pivot": [1, 0.5]}}}}}}{}]}})",
                    besides));
    Engine::Instantiate(*Engine::Content::Find<Engine::Node>("screens/test_bag"));
    PassTime(0.5f);
}

/// The row of a list below `list` whose texts include this one.
Engine::Node& RowWith(std::string_view list, std::string_view text) {
    Engine::Node& content = WidgetNamed(std::string(list) + "/Content");
    for (Engine::Node* node = FindText(text); node; node = node->Parent()) {
        if (node->Parent() == &content) {
            return *node;
        }
    }
    throw std::runtime_error("no row with " + std::string(text));
}

constexpr int kRefineMenu = 2;
constexpr int kDismantleMenu = 3;

TEST(WorkshopPlay, AtBorrunsARefineTakesTheGoldThatItShowed) {
    EnterTown("Warrior");
    // "+4": seven in ten succeed for 300 gold and two Bilge Iron, two in ten more with Pitch.
    const int cutlass = Give(Me(), "Deckhand Cutlass", 1, 5);
    Give(Me(), "Bilge Iron", 2);
    Give(Me(), "Caulker's Pitch", 1);
    Me().SetGold(1000);
    AskAt("Anchorsmith Borrun", kRefineMenu);
    WaitUntil([] { return FindWidget("Workshop/Refine/NoItem") != nullptr; });
    EXPECT_EQ(TextIn("Workshop/Refine/Level"), "Refining Level: +0");
    EXPECT_EQ(FindWidget("Workshop/Refine/Gold"), nullptr) << "a price before an item is chosen";
    SavePicture("play_refine_empty");

    // Pitch dropped on the weapon opens the window on it with the enhancer.
    OpenBag();
    Drag(BagCellOf("Caulker's Pitch"), BagCellOf("Deckhand Cutlass"));
    PassTime(0.2f);
    EXPECT_EQ(Engine::Scenes::Find<UIRefineItem>()->IndexOfData(), cutlass);
    EXPECT_EQ(TextIn("Workshop/Refine/Chance"), "Success Rate: 90.00%");
    // The price is read beside the gold carried, and so are the irons beside those carried.
    EXPECT_EQ(TextIn("Workshop/Refine/Gold"), "Gold: 300 (you have 1,000)");
    EXPECT_EQ(TextIn("Workshop/Refine/NeedItems"), "Bilge Iron: 2 (you have 2)");
    SavePicture("play_refine_chosen");
    Click("Workshop/Refine/RefineButton");
    WaitUntil([] { return FindWidget("Workshop/Refine") == nullptr; });
    EXPECT_EQ(Me().Gold(), 700);
    EXPECT_EQ(Held("Caulker's Pitch"), 0);
    EXPECT_EQ(Held("Bilge Iron"), 0);
}

TEST(WorkshopPlay, AWeaponCarriedOntoTheRefineWindowIsRefinedThereWithoutAnEnhancer) {
    EnterTown("Warrior");
    const int cutlass = Give(Me(), "Deckhand Cutlass", 1, 5);
    AskAt("Anchorsmith Borrun", kRefineMenu);
    WaitUntil([] { return FindWidget("Workshop/Refine/NoItem") != nullptr; });
    OpenBag();
    Drag(BagCellOf("Deckhand Cutlass"), "Workshop/Refine/NoItem");
    PassTime(0.2f);
    const UIRefineItem& refine = *Engine::Scenes::Find<UIRefineItem>();
    EXPECT_EQ(refine.IndexOfData(), cutlass);
    EXPECT_TRUE(refine.EnhancerDataIds().empty());
    EXPECT_EQ(TextIn("Workshop/Refine/Level"), "Refining Level: +5");
}

// On a phone, the refine window that the anvil's talk opens empty says where to tap to choose the item, in both
// languages, and those taps, at 5 frames a second, put the item in it.
TEST(WorkshopPlay, TheEmptyRefineWindowSaysWhereToTapAndThoseTapsChooseTheItem) {
    EnterTown("Warrior", Options{.usesTouch = true});
    const int ring = Give(Me(), "Ropeknot Ring");
    for (const auto [language, words] :
         {std::pair{"ENG", "Open the bag, choose an item and press Refine in its details."},
          std::pair{"TR", "Çantayı aç, bir eşya seç ve ayrıntılarındaki Geliştir'e bas."}}) {
        SCOPED_TRACE(language);
        LanguageManager::ChangeLanguage(language);
        AskAt("Anchorsmith Borrun", kRefineMenu);
        WaitUntil([] { return FindWidget("Workshop/Refine/NoItem") != nullptr; });
        PassTime(0.3f);
        EXPECT_EQ(TextIn("Workshop/Refine/NoItem"), words);
        SavePicture(fmt::format("touch_refine_empty_{}", language));
        SlowFrames slow(5.0f);
        QuickTap("Gameplay/MenuButton");
        QuickTap("TouchMenu/OpenBag");
        WaitUntil([] { return FindWidget("Items/Bag") != nullptr; }, 3);
        PassTime(0.5f);
        QuickTap(BagCellOf("Ropeknot Ring"));
        PassTime(0.6f);
        QuickTap("Bag/Details/Buttons/Refine");
        PassTime(0.6f);
        EXPECT_EQ(Engine::Scenes::Find<UIRefineItem>()->IndexOfData(), ring);
        EXPECT_EQ(FindWidget("Workshop/Refine/NoItem"), nullptr);
        QuickTap("Workshop/Refine/TitleBar/Close");
        QuickTap("Items/Bag/TitleBar/Close");
        PassTime(0.6f);
    }
    LanguageManager::ChangeLanguage("ENG");
}

// The item view that a click in the bag opens beside the bag leaves the refine window in view.
TEST(WorkshopPlay, AnItemViewOpenedFromTheBagLeavesTheRefineWindowInView) {
    EnterTown("Warrior");
    AskAt("Anchorsmith Borrun", kRefineMenu);
    WaitUntil([] { return FindWidget("Workshop/Refine/NoItem") != nullptr; });
    const auto closeShows = [] { return ReachablePoint(WidgetNamed("Workshop/Refine/TitleBar/Close")).has_value(); };
    EXPECT_TRUE(closeShows());
    PressKey(Engine::KeyCode::I);
    PassTime(0.2f);
    Click(BagCellOf("Deckhand Boathook"));
    PassTime(0.2f);
    SavePicture("play_refine_item_view");
    EXPECT_TRUE(ShowsText("Deckhand Boathook +0"));
    // The whole of the refine window stays in view, to the close button at its far edge.
    EXPECT_TRUE(closeShows());
    EXPECT_TRUE(ReachablePoint(WidgetNamed("Workshop/Refine/RefineButton")).has_value());
}

/// The labels of a window that something else lies over where a player reads them.
std::vector<std::string> CoveredLinesOf(std::string_view window) {
    std::vector<std::string> covered;
    for (const Engine::Label* label : WidgetNamed(window).FindAllInChildren<Engine::Label>()) {
        Engine::Node& node = label->GetNode();
        if (node.IsActive() && !label->PlainText().empty() && !ReachablePoint(node)) {
            covered.push_back(label->PlainText());
        }
    }
    return covered;
}

/// One of the smiths' windows, which the player fills from an item's details while the window that shows the item lies
/// over it.
struct FilledFromDetails {
    const char* name;
    /// Opens the smith's window, then the windows that the item is chosen in.
    std::function<void(bool usesTouch)> open;
    /// Where the item is chosen, and the button of its details that fills the smith's window.
    const char* item;
    const char* button;
    const char* window;
};

/// Opens a window by its key, or in touch play from the menu.
void OpenPanel(bool usesTouch, Engine::KeyCode key, const char* menuButton, const char* window) {
    if (usesTouch) {
        QuickTap("Gameplay/MenuButton");
        PassTime(0.3f);
        QuickTap(std::string("TouchMenu/") + menuButton);
    } else {
        QuickPress(key);
    }
    WaitUntil([&] { return FindWidget(window) != nullptr; }, 2);
    PassTime(0.3f);
}

void OpenEquipment(bool usesTouch) {
    OpenPanel(usesTouch, Engine::KeyCode::O, "OpenEquipment", "Items/Equipment");
}

/// Presses a control as the player does: a quick tap in touch play, a click on arrival with the mouse.
void Press(bool usesTouch, Spot spot) {
    if (usesTouch) {
        QuickTap(spot);
    } else {
        ClickOnArrival(spot);
    }
}

/// The bag, then the character window over it, and a press on the bag's title beside its close button, which is all of
/// it that the character window leaves in view.
void OpenBagAndCharacter(bool usesTouch) {
    if (!FindWidget("Items/Bag")) {
        OpenPanel(usesTouch, Engine::KeyCode::I, "OpenBag", "Items/Bag");
    }
    OpenPanel(usesTouch, Engine::KeyCode::C, "OpenCharacter", "Character");
    const Engine::Rect close = ScreenRectOf("Items/Bag/TitleBar/Close");
    Press(usesTouch, Vector2(close.Min().x - 8.0f, close.Center().y));
    PassTime(0.3f);
}

const FilledFromDetails kFilledFromDetails[] = {
    {"RefineAWornPiece",
     [](bool usesTouch) {
         AskAt("Anchorsmith Borrun", kRefineMenu);
         WaitUntil([] { return FindWidget("Workshop/Refine/NoItem") != nullptr; });
         OpenEquipment(usesTouch);
     },
     "Equipment/Right0", "Equipment/Details/Buttons/Refine", "Workshop/Refine"},
    {"RepairAWornPiece",
     [](bool usesTouch) {
         Me().NpcAction().onShowNpcRepairItem.Raise();
         WaitUntil([] { return FindWidget("Workshop/Repair/NoItem") != nullptr; }, 5);
         OpenEquipment(usesTouch);
     },
     "Equipment/Right0", "Equipment/Details/Buttons/Repair", "Workshop/Repair"},
    {"SocketAWornPieceAfterACarriedOne",
     [](bool usesTouch) {
         OpenPanel(usesTouch, Engine::KeyCode::I, "OpenBag", "Items/Bag");
         Press(usesTouch, BagCellOf("Deckhand Boathook"));
         PassTime(0.5f);
         Press(usesTouch, "Bag/Details/Buttons/Sockets");
         WaitUntil([] { return FindWidget("Workshop/Sockets/SocketList") != nullptr; }, 2);
         OpenEquipment(usesTouch);
     },
     "Equipment/Right0", "Equipment/Details/Buttons/Sockets", "Workshop/Sockets"},
    {"RefineACarriedPieceWithTheCharacterWindowOpen",
     [](bool usesTouch) {
         AskAt("Anchorsmith Borrun", kRefineMenu);
         WaitUntil([] { return FindWidget("Workshop/Refine/NoItem") != nullptr; });
         OpenBagAndCharacter(usesTouch);
     },
     "Deckhand Boathook", "Bag/Details/Buttons/Refine", "Workshop/Refine"},
    {"DismantleACarriedPieceWithTheCharacterWindowOpen",
     [](bool usesTouch) {
         AskAt("Anchorsmith Borrun", kDismantleMenu);
         WaitUntil([] { return FindWidget("Workshop/Dismantle/NoItem") != nullptr; });
         OpenBagAndCharacter(usesTouch);
     },
     "Deckhand Boathook", "Bag/Details/Buttons/Dismantle", "Workshop/Dismantle"},
};

void PrintTo(const FilledFromDetails& row, std::ostream* out) {
    *out << row.name;
}

class SmithsWindowFromDetails : public testing::TestWithParam<std::tuple<FilledFromDetails, bool>> {};

// A smith's window that the player fills from an item's details comes to the front, above the window that the item was
// chosen in, so that its cost and chance can be read; the details themselves open above every other window. By mouse
// and by taps, at 10 frames a second.
TEST_P(SmithsWindowFromDetails, ComesToTheFront) {
    const auto& [row, usesTouch] = GetParam();
    EnterTown("Warrior", Options{.usesTouch = usesTouch});
    row.open(usesTouch);
    const SlowFrames slow(10);
    const bool isCarried = std::string_view(row.item).find('/') == std::string_view::npos;
    Press(usesTouch, isCarried ? Spot(BagCellOf(row.item)) : Spot(row.item));
    PassTime(0.5f);
    const std::string details = isCarried ? "Items/Bag/Details" : "Items/Equipment/Details";
    EXPECT_EQ(CoveredLinesOf(details), std::vector<std::string>()) << "the details lie under another window";
    Press(usesTouch, row.button);
    PassTime(0.5f);
    SavePicture(fmt::format("smiths_window_from_details_{}_{}", row.name, usesTouch ? "touch" : "mouse"));
    const auto* window = WidgetNamed(row.window).FindComponent<UIBaseOwningCharacterItem>();
    ASSERT_TRUE(window && window->HasItem()) << "the details' button put nothing in the window";
    EXPECT_EQ(CoveredLinesOf(row.window), std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Each, SmithsWindowFromDetails,
                         testing::Combine(testing::ValuesIn(kFilledFromDetails), testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_Touch" : "_Mouse");
                         });

class SmithsWindowWaiting : public testing::TestWithParam<bool> {};

// The refine window, open at the smith and waiting for an item, stays in view when the Equipment window opens to choose
// a worn piece: its lines are read and its Refine button takes a press, which says what it waits for; the piece chosen
// there fills it. By mouse and by taps, at 1280 x 720 and 5 frames a second.
TEST_P(SmithsWindowWaiting, StaysInViewWhenTheEquipmentWindowOpensBesideIt) {
    const bool usesTouch = GetParam();
    EnterTown("Warrior", Options{.usesTouch = usesTouch});
    Engine::Screen::SetResolution(1280, 720, Engine::FullScreenMode::Windowed);
    PassTime(0.2f);
    const SlowFrames slow(5);
    OpenEquipment(usesTouch);
    const Engine::Rect ownPlace = ScreenRectOf("Items/Equipment");
    Press(usesTouch, "Equipment/TitleBar/Close");
    PassTime(0.4f);
    AskAt("Anchorsmith Borrun", kRefineMenu);
    WaitUntil([] { return FindWidget("Workshop/Refine/NoItem") != nullptr; });
    OpenEquipment(usesTouch);
    SavePicture(fmt::format("smiths_window_waiting_{}", usesTouch ? "touch" : "mouse"));
    EXPECT_EQ(CoveredLinesOf("Workshop/Refine"), std::vector<std::string>()) << "the Equipment window lies over it";
    ASSERT_TRUE(ReachablePoint(WidgetNamed("Workshop/Refine/RefineButton")));
    Press(usesTouch, "Workshop/Refine/RefineButton");
    WaitUntil([] { return ShowsText("Choose an item in the bag first."); }, 2);
    Press(usesTouch, "Equipment/Right0");
    PassTime(0.6f);
    Press(usesTouch, "Equipment/Details/Buttons/Refine");
    PassTime(0.6f);
    ASSERT_TRUE(WidgetNamed("Workshop/Refine").FindComponent<UIRefineItem>()->HasItem());
    EXPECT_EQ(CoveredLinesOf("Workshop/Refine"), std::vector<std::string>());
    EXPECT_TRUE(ReachablePoint(WidgetNamed("Workshop/Refine/RefineButton")));
    // Out of the smith's way for a while only: opened again without him, it stands in its own place.
    Press(usesTouch, "Workshop/Refine/TitleBar/Close");
    Press(usesTouch, "Equipment/TitleBar/Close");
    PassTime(0.4f);
    OpenEquipment(usesTouch);
    EXPECT_EQ(ScreenRectOf("Items/Equipment"), ownPlace);
}

INSTANTIATE_TEST_SUITE_P(ByMouseAndByTaps, SmithsWindowWaiting, testing::Bool(),
                         [](const auto& info) { return info.param ? "Touch" : "Mouse"; });

// The tinker in the Sluice never asks for materials, and serves once a visit: a piece carried onto his refine window is
// refined with what he adds, and a second one is turned down with the reason, without a request.
TEST(WorkshopPlay, TheTinkerRefinesOnePieceAVisitWithoutMaterialsAndSaysSoAtTheSecond) {
    constexpr int kTinkerMenu = 0;
    EnterTown("Warrior");
    TravelTo("Ninefold Sluice");
    const int cutlass = Give(Me(), "Deckhand Cutlass", 1, 4);
    Me().SetGold(10'000);
    const auto carryOntoTheTinkersWindow = [] {
        // Clicked, so that he is the one talked to when the piece is carried onto his window.
        NpcEntity& tinker = NpcNamed("Tinker Vidrel");
        StandBy(tinker);
        PassTime(0.5f);
        Click(OnScreen(tinker));
        WaitUntil([] { return FindWidget("NpcDialog") != nullptr; }, 5);
        for (const int menu : {kTinkerMenu, NpcDialog::CONFIRM_MENU_INDEX}) {
            Me().NpcAction().CallCmdSelectNpcDialogMenu(static_cast<std::uint8_t>(menu));
            PassTime(0.5f);
        }
        WaitUntil([] { return FindWidget("Workshop/Refine/NoItem") != nullptr; }, 5);
        if (!FindWidget("Bag")) {
            OpenBag();
        }
        Drag(BagCellOf("Deckhand Cutlass"), "Workshop/Refine/NoItem");
        PassTime(0.2f);
        EXPECT_TRUE(Engine::Scenes::Find<UIRefineItem>()->TowerBlacksmith());
    };
    carryOntoTheTinkersWindow();
    EXPECT_EQ(FindWidget("Workshop/Refine/NeedItems"), nullptr) << "he asks for no Bilge Iron";
    Engine::Random::SetSource([] { return 0.0; });
    Click("Workshop/Refine/RefineButton");
    WaitUntil([cutlass] { return Me().NonEquipItems()[cutlass].level == 5; }, 5);
    Engine::Random::SetSource({});
    WaitUntil([] { return FindWidget("Workshop/Refine") == nullptr; }, 5);

    carryOntoTheTinkersWindow();
    const int gold = Me().Gold();
    Click("Workshop/Refine/RefineButton");
    WaitUntil(
        [] { return ShowsText("This smith refines only one item for you on each visit, and he has refined it."); }, 5);
    PassTime(1);
    EXPECT_EQ(Me().NonEquipItems()[cutlass].level, 5);
    EXPECT_EQ(Me().Gold(), gold);
}

// Nothing in the starter game has a repair price: what is worn is priced at nothing and the server turns the repair
// down.
TEST(WorkshopPlay, RepairingEverythingWornCostsNothingShownAndIsTurnedDown) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    hero.EquipItems().Add(CharacterItem::Create(IdOf("Oilcloth Hat"), 1, 1));
    hero.SetGold(1234);
    ASSERT_FALSE(IsEmptySlot(hero.GetEquipWeapons().rightHand));
    Engine::Scenes::Find<UIRepairEquipItems>(Engine::Inactive::Include)->Show();
    PassTime(0.2f);
    EXPECT_EQ(FindWidget("Workshop/RepairEquipment/Gold"), nullptr) << "a price of nothing against the gold carried";
    EXPECT_EQ(FindWidget("Workshop/RepairEquipment/NeedItems"), nullptr);
    EXPECT_EQ(FindWidget("Workshop/RepairEquipment/NeedCurrencies"), nullptr);
    Click("Workshop/RepairEquipment/RepairAll");
    WaitUntil([] { return ShowsText("Cannot repair the item"); });
    EXPECT_EQ(Me().Gold(), 1234);
}

// Pimsa crafts from a piece refined to +10: carried onto her craft area while she is the target, such a piece opens the
// craft of each of her formulas that takes it, for that very piece. A piece below the level opens nothing.
TEST(WorkshopPlay, APieceRefinedFarEnoughCarriedOntoTheCraftAreaOpensTheCraftThatTakesIt) {
    Engine::Content::AddFile("data/refit.json", R"({"Refit Cutlass": {"type": "ItemCraftFormula",
      "defaultTitle": "Refit Cutlass", "category": "Chandler Pimsa",
      "itemCraft": {"craftingItem": {"type": "ItemRandomByWeightTable",
                                     "randomItems": [{"item": "Pilot Cutlass", "minAmount": 1, "maxAmount": 1, "randomWeight": 1}]},
                    "requireItems": [{"item": "Deckhand Cutlass", "level": 10, "amount": 1}]}}})");
    EnterTown("Warrior");
    Give(Me(), "Deckhand Cutlass", 1, 9);
    Give(Me(), "Deckhand Cutlass", 1, 10);
    NpcEntity& pimsa = NpcNamed("Chandler Pimsa");
    StandBy(pimsa);
    PassTime(0.5f);
    Click(OnScreen(pimsa));
    WaitUntil([] { return FindWidget("NpcDialog") != nullptr; }, 5);
    OpenBag(R"(, {"name": "CraftHere", "components": {"RectTransform": {"anchor": "Left", "size": [200, 120]},
                                                       "Image": {}, "UIItemCraftDropHandler": {}}})");

    Drag(BagCellOf("Deckhand Cutlass", 9), "CraftHere");
    PassTime(0.2f);
    EXPECT_EQ(FindWidget("Workshop/Craft"), nullptr);
    Engine::Node& refined = BagCellOf("Deckhand Cutlass", 10);
    Drag(refined, "CraftHere");
    PassTime(0.2f);
    ASSERT_NE(FindWidget("Workshop/Craft"), nullptr);
    EXPECT_EQ(TextIn("Workshop/Craft/ResultName"), "Pilot Cutlass +0");
    EXPECT_EQ(WidgetAs<UIItemCraft>("Workshop/Craft").index,
              refined.FindComponent<UICharacterItem>()->GetCharacterItem().id);
}

// Pimsa's ring reads what it takes beside what the player carries, the gold as the driftwood, in either language.
TEST(WorkshopPlay, PimsasRingReadsWhatItTakesBesideWhatIsCarried) {
    EnterTown("Warrior");
    Give(Me(), "Driftwood", 3);
    Me().SetGold(100);
    NpcEntity& pimsa = NpcNamed("Chandler Pimsa");
    StandBy(pimsa);
    for (const auto& [language, menu, wood, gold] :
         {std::tuple("ENG", "Make me a Ropeknot Ring.", "Driftwood: 2 (you have 3)", "Gold: 20 (you have 100)"),
          std::tuple("TR", "Bana bir Halat Yüzük yap.", "(sende 3 var)", "Altın: 20 (sende 100 var)")}) {
        LanguageManager::ChangeLanguage(language);
        Me().NpcAction().CallCmdNpcActivate(pimsa.GetObjectId());
        WaitUntil(IsTalking, 5);
        Click(menu);
        WaitUntil([] { return FindWidget("NpcDialog/CraftPanel/NeedItems") != nullptr; }, 5);
        PassTime(0.6f);
        EXPECT_TRUE(ShowsText(wood)) << TextIn("NpcDialog/CraftPanel/NeedItems");
        EXPECT_TRUE(ShowsText(gold)) << TextIn("NpcDialog/CraftPanel/Gold");
        SavePicture(std::string("play_craft_ring_") + language);
        Me().NpcAction().CallCmdNpcActivate(pimsa.GetObjectId());
        PassTime(0.5f);
    }
    LanguageManager::ChangeLanguage("ENG");
}

TEST(WorkshopPlay, AtPimsasTwentyBrothsAreBoughtAndTheRestSoldForTheTotalShown) {
    EnterTown("Warrior");
    Me().SetGold(1000);
    NpcEntity& pimsa = NpcNamed("Chandler Pimsa");
    StandBy(pimsa);
    Me().NpcAction().CallCmdNpcActivate(pimsa.GetObjectId());
    PassTime(0.5f);
    Me().NpcAction().CallCmdSelectNpcDialogMenu(0);
    PassTime(0.5f);
    const auto* shop = dynamic_cast<const NpcDialog*>(Me().NpcAction().CurrentDialog());
    ASSERT_NE(shop, nullptr);
    const auto broth = std::ranges::find(shop->sellItems, IdOf("Kelp Broth"),
                                         [](const NpcSellItem& line) { return line.item->DataId(); });
    ASSERT_NE(broth, shop->sellItems.end());
    const int before = Held("Kelp Broth");
    Me().NpcAction().CallCmdBuyNpcItem(static_cast<int>(broth - shop->sellItems.begin()), 20);
    WaitUntil([before] { return Held("Kelp Broth") == before + 20; });

    // The shop opens the bulk sale beside it, and the bag where its stacks are picked.
    EXPECT_TRUE(Engine::Scenes::Find<UIBulkSellItems>());
    ASSERT_NE(FindWidget("Items/Bag"), nullptr);
    Click(BagCellOf("Kelp Broth"));
    PassTime(0.2f);
    const std::string shown = TextIn("Shops/BulkSell/Total");
    // Said as what the stacks bring, so that it is not read as the gold the player has.
    EXPECT_TRUE(ShowsText("The chosen stacks sell for:"));
    SavePicture("play_bulk_sell");
    LanguageManager::ChangeLanguage("TR");
    PassTime(0.2f);
    EXPECT_TRUE(ShowsText("Seçilen yığınların getireceği:"));
    SavePicture("play_bulk_sell_TR");
    LanguageManager::ChangeLanguage("ENG");
    const int gold = Me().Gold();
    Click("Shops/BulkSell/SellAll");
    WaitUntil([] { return Held("Kelp Broth") == 0; });
    EXPECT_EQ(shown, "Gold: " + Engine::Text::N0(Me().Gold() - gold));
    EXPECT_NE(shown, "Gold: 0");

    // Closing the talk takes the bulk sale with it, so that it is not left offering sales to no one.
    Click("NpcDialog/Close");
    WaitUntil([] { return FindWidget("NpcDialog") == nullptr; });
    EXPECT_EQ(FindWidget("Shops/BulkSell"), nullptr);
}

TEST(WorkshopPlay, AtBorrunsDismantlingTwoStacksReturnsWhatWasShown) {
    EnterTown("Warrior");
    Give(Me(), "Oilcloth Hat");
    Give(Me(), "Oilcloth Hat");
    // A host without a database cannot write the dismantling into the player log.
    ExpectedErrors unlogged("no database client");
    const int goldBefore = Me().Gold();
    std::vector<std::string> shownGold;
    for (int time = 0; time < 2; ++time) {
        AskAt("Anchorsmith Borrun", kDismantleMenu);
        WaitUntil([] { return FindWidget("Workshop/Dismantle") != nullptr; });
        // The item view's button opens the window on the first hat of the bag.
        GameInstance::ItemUIVisibilityManager->ShowDismantleItemDialog(InventoryType::NonEquipItems,
                                                                       IndexOfNonEquipItem(Me(), IdOf("Oilcloth Hat")));
        PassTime(0.2f);
        EXPECT_EQ(TextIn("Workshop/Dismantle/Returns"), "Bilge Iron: 1");
        shownGold.push_back(TextIn("Workshop/Dismantle/Gold"));
        Click("Workshop/Dismantle/DismantleButton");
        PassTime(1);
    }
    EXPECT_EQ(shownGold, (std::vector<std::string>{"Gold: 10", "Gold: 10"}));
    EXPECT_EQ(Held("Oilcloth Hat"), 0);
    EXPECT_EQ(Held("Bilge Iron"), 2);
    EXPECT_EQ(Me().Gold() - goldBefore, 20);
}

// The window for taking many stacks apart says that its gold is what the chosen stacks give back, above that gold, so
// that "Gold: 0" with nothing chosen is not read as an empty purse.
TEST(WorkshopPlay, AtBorrunsTheGoldOfDismantlingManyIsSaidToBeWhatTheChosenStacksGiveBack) {
    EnterTown("Warrior");
    Give(Me(), "Oilcloth Hat");
    ClickInTalk("Anchorsmith Borrun", "Take something apart.");
    WaitUntil([] { return FindWidget("Workshop/BulkDismantle/DismantleAll") != nullptr; }, 5);
    PassTime(0.2f);
    for (const auto& [language, caption] :
         {std::pair("ENG", "The chosen stacks give back:"), std::pair("TR", "Seçilen yığınların geri vereceği:")}) {
        SCOPED_TRACE(language);
        LanguageManager::ChangeLanguage(language);
        PassTime(0.2f);
        ASSERT_TRUE(ShowsText(caption));
        // The screen's y grows upwards.
        EXPECT_GE(ScreenRectOf(caption).Min().y, ScreenRectOf("Workshop/BulkDismantle/Gold").Max().y);
    }
    SavePicture("play_bulk_dismantle_TR");
    LanguageManager::ChangeLanguage("ENG");
    Click(BagCellOf("Oilcloth Hat"));
    PassTime(0.2f);
    EXPECT_EQ(TextIn("Workshop/BulkDismantle/Gold"), "Gold: 10");
    SavePicture("play_bulk_dismantle");
}

TEST(WorkshopPlay, OfTwoQueuedCraftsTheCancelledOneTakesNothingAndTheOtherDelivers) {
    EnterTown("Warrior");
    Give(Me(), "Raw Fish", 4);
    const int broths = Held("Kelp Broth");
    // The panel key opens the player's own queue.
    PressKey(Engine::KeyCode::N);
    PassTime(0.2f);
    EXPECT_EQ(TextIn("Workshop/CraftingQueue/Formula/FormulaCraft/ResultName"), "Kelp Broth");
    // An order of nothing is not sent: it would still craft once.
    TypeInto("Workshop/CraftingQueue/AppendAmount", "0");
    Click("Workshop/CraftingQueue/Append");
    PassTime(0.5f);
    EXPECT_EQ(Me().Crafting().QueueItems().Count(), 0);
    TypeInto("Workshop/CraftingQueue/AppendAmount", "1");
    Click("Workshop/CraftingQueue/Append");
    Click("Workshop/CraftingQueue/Append");
    WaitUntil([] { return Me().Crafting().QueueItems().Count() == 2; });
    PassTime(1.5f);
    SavePicture("play_crafting_queue");

    Engine::Node& content = WidgetNamed("Workshop/CraftingQueue/OrderList/Content");
    const std::vector<UICraftingQueueItem*> rows = content.FindAllInChildren<UICraftingQueueItem>();
    ASSERT_EQ(rows.size(), 2u);
    Click(rows[0]->GetNode());
    Click("Workshop/CraftingQueue/Order/Cancel");
    WaitUntil([] { return Me().Crafting().QueueItems().Count() == 1; });
    // The first order went, not its twin: the one left starts its craft from the beginning.
    EXPECT_GT(Me().Crafting().QueueItems()[0].craftRemainsDuration, 2.0f);
    WaitUntil([] { return Me().Crafting().QueueItems().Count() == 0; }, 10);
    EXPECT_EQ(Held("Kelp Broth"), broths + 3);
    EXPECT_EQ(Held("Raw Fish"), 2);
}

TEST(WorkshopPlay, APlainBenchShowsItsRecipeAndCraftsItAtOnce) {
    Engine::Content::AddFile("templates/test_bench.json", R"({"components": {"NetworkIdentity": {}, "BoxCollider": {},
      "WorkbenchEntity": {"maxHp": 10, "itemCrafts": [{"craftingChance": 1, "requireItems": [{"item": "Driftwood", "amount": 2}], "craftingItem": {
        "type": "ItemRandomByWeightTable", "randomItems": {"item": "Caulker's Pitch", "minAmount": 1, "maxAmount": 1, "randomWeight": 1}}}]}}})");
    EnterTown("Warrior");
    Give(Me(), "Driftwood", 3);
    auto& bench = Spawn<WorkbenchEntity>("templates/test_bench", Me().Position() + Me().GetNode().Forward() * 2.0f);
    bench.SetCurrentHp(bench.MaxHp());
    PassTime(0.5f);
    // The first use by the use key too lists its recipe.
    PressKey(Engine::KeyCode::E);
    PassTime(0.5f);
    EXPECT_EQ(TextIn("Workshop/Crafts/Details/ResultName"), "Caulker's Pitch");
    Click("Workshop/Crafts/Body/Details/CraftButton");
    WaitUntil([] { return Held("Caulker's Pitch") == 1; });
    EXPECT_EQ(Held("Driftwood"), 1);
}

/// A bench's window, with two recipes whose details differ in height, and the button that makes the chosen one.
struct BenchWindow {
    const char* name;
    /// Opens the window, which chooses the first recipe.
    std::function<void()> open;
    const char* list;
    const char* firstRecipe;
    const char* secondRecipe;
    const char* button;
    /// Whether the button has made or queued the second recipe.
    std::function<bool()> done;
};

// Choosing another recipe brings other needs and another price into the details; the button that makes it stays where
// it stood, and a quick click there makes the recipe chosen now.
TEST(WorkshopPlay, ABenchsButtonStaysWhereItStoodForTheRecipeChosenBefore) {
    Engine::Content::AddFile("templates/test_bench.json", R"({"components": {"NetworkIdentity": {}, "BoxCollider": {},
      "WorkbenchEntity": {"maxHp": 10, "itemCrafts": [
        {"craftingChance": 1, "requireItems": [{"item": "Driftwood", "amount": 1}], "craftingItem": {
          "type": "ItemRandomByWeightTable", "randomItems": {"item": "Kelp Broth", "minAmount": 1, "maxAmount": 1, "randomWeight": 1}}},
        {"craftingChance": 0.5, "requireItems": [{"item": "Driftwood", "amount": 1}, {"item": "Bilge Iron", "amount": 1},
          {"item": "Raw Fish", "amount": 1}], "craftingItem": {
          "type": "ItemRandomByWeightTable", "randomItems": {"item": "Caulker's Pitch", "minAmount": 1, "maxAmount": 1, "randomWeight": 1}}}]}}})");
    EnterTown("Warrior");
    // A host without a database cannot write the crafting into the player log.
    ExpectedErrors unlogged("no database client");
    QueuedWorkbenchEntity* riggers = nullptr;
    const BenchWindow kWindows[] = {
        {"a plain bench",
         [] {
             auto& bench =
                 Spawn<WorkbenchEntity>("templates/test_bench", Me().Position() + Me().GetNode().Forward() * 2.0f);
             bench.SetCurrentHp(bench.MaxHp());
             PassTime(0.5f);
             PressKey(Engine::KeyCode::E);
             PassTime(0.5f);
         },
         "Workshop/Crafts", "Kelp Broth", "Caulker's Pitch", "Workshop/Crafts/Body/Details/CraftButton",
         [] { return Held("Raw Fish") == 1; }},
        {"Rigger's Bench", [&] { riggers = &UseRiggersBench(); }, "Workshop/CraftingQueue/FormulaList", "Barbed Arrow",
         "Caulker's Pitch", "Workshop/CraftingQueue/Append", [&] { return riggers->QueueItems().Count() == 1; }},
    };
    for (std::size_t index = 0; index < std::size(kWindows); ++index) {
        const BenchWindow& window = kWindows[index];
        const float framesPerSecond = index == 0 ? 5.0f : 15.0f;
        SCOPED_TRACE(fmt::format("{} at {} frames a second", window.name, framesPerSecond));
        Give(Me(), "Driftwood", 8);
        Give(Me(), "Bilge Iron", 2);
        Give(Me(), "Raw Fish", 2);
        window.open();
        SlowFrames slow(framesPerSecond);
        PassTime(0.6f);
        ASSERT_TRUE(ShowsText(window.firstRecipe)) << "the first recipe is chosen as the window opens";
        const Engine::Rect before = ScreenRectOf(window.button);
        ClickOnArrival(RowWith(window.list, window.secondRecipe));
        PassTime(0.6f);
        EXPECT_EQ(ScreenRectOf(window.button), before) << window.button << " moved";
        ClickOnArrival(before.Center());
        WaitUntil(window.done, 3);
        PressKey(Engine::KeyCode::Escape);
        PassTime(0.5f);
    }
}

// The use key by a bench that the player has built opens its window; a bench in ruins opens nothing.
TEST(WorkshopPlay, TheUseKeyByABenchOpensItsWindow) {
    EnterTown("Warrior");
    auto& bench = Spawn<QueuedWorkbenchEntity>("templates/buildings/riggers_bench",
                                               Me().Position() + Me().GetNode().Forward() * 2.0f);
    PassTime(0.5f);
    for (const bool standing : {false, true}) {
        bench.SetCurrentHp(standing ? bench.MaxHp() : 0);
        PassTime(0.2f);
        PressKey(Engine::KeyCode::E);
        PassTime(0.5f);
        EXPECT_EQ(FindWidget("Workshop/CraftingQueue/Formula/FormulaCraft/ResultName") != nullptr, standing);
    }
    EXPECT_EQ(TextIn("Workshop/CraftingQueue/Formula/FormulaCraft/ResultName"), "Barbed Arrow");
}

TEST(WorkshopPlay, AtTheRiggersBenchTwoQueuedPitchesOneCancelledTheOtherDelivers) {
    EnterTown("Warrior");
    Give(Me(), "Driftwood", 8);
    Me().SetGold(1000);
    auto& bench = UseRiggersBench();
    Click(RowWith("Workshop/CraftingQueue/FormulaList", "Caulker's Pitch"));
    TypeInto("Workshop/CraftingQueue/AppendAmount", "1");
    Click("Workshop/CraftingQueue/Append");
    Click("Workshop/CraftingQueue/Append");
    WaitUntil([&bench] { return bench.QueueItems().Count() == 2; });
    PassTime(1.5f);
    SavePicture("play_bench_queue");

    const std::vector<UICraftingQueueItem*> rows =
        WidgetNamed("Workshop/CraftingQueue/OrderList/Content").FindAllInChildren<UICraftingQueueItem>();
    ASSERT_EQ(rows.size(), 2u);
    Click(rows[0]->GetNode());
    Click("Workshop/CraftingQueue/Order/Cancel");
    WaitUntil([&bench] { return bench.QueueItems().Count() == 1; });
    EXPECT_GT(bench.QueueItems()[0].craftRemainsDuration, 6.0f);
    WaitUntil([&bench] { return bench.QueueItems().Count() == 0; }, 15);
    EXPECT_EQ(Held("Caulker's Pitch"), 1);
    EXPECT_EQ(Held("Driftwood"), 4);
}

// From a bench the player turns to his own queue with one button; an order there is changed to the amount typed.
TEST(WorkshopPlay, FromTheBenchTheOwnQueueIsOneClickAwayAndAnOrderIsChangedThere) {
    EnterTown("Warrior");
    Give(Me(), "Raw Fish", 10);
    auto& bench = UseRiggersBench();
    Click("Workshop/CraftingQueue/MyQueue");
    PassTime(0.2f);
    EXPECT_EQ(TextIn("Workshop/CraftingQueue/Formula/FormulaCraft/ResultName"), "Kelp Broth");

    TypeInto("Workshop/CraftingQueue/AppendAmount", "1");
    Click("Workshop/CraftingQueue/Append");
    WaitUntil([] { return Me().Crafting().QueueItems().Count() == 1; });
    EXPECT_EQ(bench.QueueItems().Count(), 0);
    PassTime(0.3f);
    Click(
        WidgetNamed("Workshop/CraftingQueue/OrderList/Content").FindAllInChildren<UICraftingQueueItem>()[0]->GetNode());
    TypeInto("Workshop/CraftingQueue/Order/NewAmount", "3");
    Click("Workshop/CraftingQueue/Order/Change");
    WaitUntil([] { return Me().Crafting().QueueItems().Count() == 1 && Me().Crafting().QueueItems()[0].amount == 3; },
              2);
}

// The head's countdown rewrites the queue every second; an amount typed meanwhile into the chosen order keeps its
// every digit and goes to that order.
TEST(WorkshopPlay, AnAmountTypedSlowlyIntoAQueuedOrderIsKeptWhileTheFirstCounts) {
    EnterTown("Warrior");
    Give(Me(), "Raw Fish", 20);
    PressKey(Engine::KeyCode::N);
    PassTime(0.2f);
    TypeInto("Workshop/CraftingQueue/AppendAmount", "5");
    Click("Workshop/CraftingQueue/Append");
    TypeInto("Workshop/CraftingQueue/AppendAmount", "1");
    Click("Workshop/CraftingQueue/Append");
    WaitUntil([] { return Me().Crafting().QueueItems().Count() == 2; });
    PassTime(0.3f);
    Click(
        WidgetNamed("Workshop/CraftingQueue/OrderList/Content").FindAllInChildren<UICraftingQueueItem>()[1]->GetNode());
    TypeInto("Workshop/CraftingQueue/Order/NewAmount", "1");
    PassTime(1.2f);
    Type("2");
    Click("Workshop/CraftingQueue/Order/Change");
    PassTime(0.5f);
    EXPECT_EQ(Me().Crafting().QueueItems()[1].amount, 12);
    EXPECT_GE(Me().Crafting().QueueItems()[0].amount, 4);
}

// A guest's cancel is answered a round trip later. A second press meanwhile would reach the order that has moved up
// into the cancelled one's place, so it is let go; once the answer is in, the next cancel goes out.
TEST(WorkshopPlay, AGuestPressingCancelTwiceBeforeTheAnswerCancelsOnlyTheChosenOrder) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    BasePlayerCharacterEntity& other = AdmitDeckhand(guest);
    Give(other, "Raw Fish", 40);
    guest.Do([] {
        PressKey(Engine::KeyCode::N);
        PassTime(0.2f);
        for (const char* amount : {"5", "2", "3"}) {
            TypeInto("Workshop/CraftingQueue/AppendAmount", amount);
            Click("Workshop/CraftingQueue/Append");
            PassTime(0.3f);
        }
        WaitUntil([] { return Me().Crafting().QueueItems().Count() == 3; });
        PassTime(0.3f);
        Click(WidgetNamed("Workshop/CraftingQueue/OrderList/Content")
                  .FindAllInChildren<UICraftingQueueItem>()[1]
                  ->GetNode());
        auto& order = *WidgetNamed("Workshop/CraftingQueue/Order").FindComponent<UICraftingQueueItem>();
        order.OnClickCancel();
        order.OnClickCancel();
    });
    WaitUntil([&] { return other.Crafting().QueueItems().Count() < 3; }, 5);
    PassTime(1);
    ASSERT_EQ(other.Crafting().QueueItems().Count(), 2);
    EXPECT_EQ(other.Crafting().QueueItems()[1].amount, 3);

    guest.Do([] {
        WaitUntil([] { return Me().Crafting().QueueItems().Count() == 2; });
        PassTime(0.3f);
        // The details stay on the second place, which now holds the last order.
        Click("Workshop/CraftingQueue/Order/Cancel");
    });
    WaitUntil([&] { return other.Crafting().QueueItems().Count() == 1; }, 5);
}

} // namespace
} // namespace Fenwyr
