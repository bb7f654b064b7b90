#include "engine/render/markup.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_crafting_component.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/front/gameplay_screen.hpp"
#include "game/game_instance.hpp"
#include "gamedata/dialogs/npc_dialog.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "support/game/starter_game.hpp"
#include "support/logged_errors.hpp"
#include "ui/items/crafting/ui_crafting_queue_items.hpp"
#include "ui/items/lists/ui_character_items.hpp"
#include "world/npcs/npc_entity.hpp"

#include <gtest/gtest.h>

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

/// Talks to an NPC, picks an entry of its first menu and confirms the service that it leads to.
void AskAt(std::string_view npc, int menuIndex) {
    NpcEntity& entity = NpcNamed(npc);
    StandBy(entity);
    Me().NpcAction().CallCmdNpcActivate(entity.GetObjectId());
    PassTime(0.5f);
    for (const int menu : {menuIndex, NpcDialog::CONFIRM_MENU_INDEX}) {
        Me().NpcAction().CallCmdSelectNpcDialogMenu(static_cast<std::uint8_t>(menu));
        PassTime(0.5f);
    }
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
    SavePicture("play_refine_empty");

    // Pitch dropped on the weapon opens the window on it with the enhancer.
    GameInstance::ItemUIVisibilityManager->ShowRefineItemDialog(InventoryType::NonEquipItems, cutlass,
                                                                IdOf("Caulker's Pitch"));
    PassTime(0.2f);
    EXPECT_EQ(TextIn("Workshop/Refine/Chance"), "Success Rate: 90.00%");
    const std::string shown = TextIn("Workshop/Refine/Price/Value");
    SavePicture("play_refine_chosen");
    const int gold = Me().Gold();
    Click("Workshop/Refine/RefineButton");
    WaitUntil([] { return FindWidget("Workshop/Refine") == nullptr; });
    EXPECT_EQ(Engine::Text::N0(gold - Me().Gold()), shown);
    EXPECT_EQ(shown, "300");
    EXPECT_EQ(Held("Caulker's Pitch"), 0);
    EXPECT_EQ(Held("Bilge Iron"), 0);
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

TEST(WorkshopPlay, OfTwoQueuedCraftsTheCancelledOneTakesNothingAndTheOtherDelivers) {
    EnterTown("Warrior");
    Give(Me(), "Raw Fish", 4);
    const int broths = Held("Kelp Broth");
    UICraftingQueueItems* queue = Engine::Scenes::Find<UICraftingQueueItems>(Engine::Inactive::Include);
    ASSERT_NE(queue, nullptr);
    queue->ShowPlayerCraftingQueue();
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

} // namespace
} // namespace Fenwyr
