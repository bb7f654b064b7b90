#include "characters/inventory/equipping.hpp"
#include "core/text/language_manager.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/input/key_code.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "models/base_character_model.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/slow_guest.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "ui/hud/scenes/ui_scene_gameplay.hpp"
#include "ui/items/lists/ui_character_items.hpp"
#include "ui/items/view/ui_character_item.hpp"
#include "ui/items/workshop/ui_enhance_socket_item.hpp"
#include "ui/items/workshop/ui_repair_item.hpp"
#include "world/drops/item_drop_entity.hpp"
#include "world/npcs/npc_entity.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace Fenwyr {
namespace {

using namespace Testing;

/// The bag's cell that shows the first stack of an item.
Engine::Node& BagCellOf(std::string_view item) {
    auto* bag = FindWidget("Bag")->FindComponent<UINonEquipItems>();
    UICharacterItemSelectionManager& manager = bag->CacheSelectionManager();
    for (int entry = 0; entry < manager.Count(); ++entry) {
        const BaseItem* shown = manager.Get(entry)->GetItem();
        if (shown && shown->Title() == item) {
            return manager.Get(entry)->GetNode();
        }
    }
    throw std::runtime_error("the bag shows no " + std::string(item));
}

void OpenBag() {
    PressKey(Engine::KeyCode::I);
    WaitUntil([] { return FindWidget("Items/Bag") != nullptr; });
}

bool Open(std::string_view path) {
    const Engine::Node* node = FindWidget(path);
    return node && node->IsActive();
}

/// Where an item comes from, in one language: the heading, and a source row of the Sluice Tally and of a fish; and the
/// words of the Tally that say where its gate stands.
struct SourcesIn {
    std::string language;
    std::string tallysGate;
    std::string heading;
    std::string tallyRow;
    std::string fishRow;
};

class ItemSources : public testing::TestWithParam<SourcesIn> {};

// The details tell on request where an item comes from, in the player's own words and spacing; another item closes the
// list again. The Tally's own words say where the gate that it opens stands (the story's directions test holds the
// portal to those words).
TEST_P(ItemSources, TheDetailsTellWhereAnItemComesFrom) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    LanguageManager::ChangeLanguage(GetParam().language);
    PassTime(0.5f);
    Give(hero, "Sluice Tally");
    Give(hero, "Raw Fish", 2);
    Give(hero, "Driftwood", 2);
    OpenBag();
    for (const auto& [item, row] :
         {std::pair("Sluice Tally", GetParam().tallyRow), std::pair("Raw Fish", GetParam().fishRow)}) {
        SCOPED_TRACE(item);
        Click(Testing::BagCellOf(item));
        WaitUntil([] { return Open("Bag/Details"); });
        EXPECT_EQ(ShowsText(GetParam().tallysGate), item == std::string_view("Sluice Tally"));
        EXPECT_FALSE(Open("Details/Sources"));
        Click("Details/Buttons/Guide");
        PassTime(0.2f);
        ASSERT_TRUE(Open("Details/Sources"));
        EXPECT_TRUE(ShowsText(GetParam().heading));
        EXPECT_TRUE(ShowsText(row));
        SavePicture("item_details_sources_" + GetParam().language);

        Click(Testing::BagCellOf("Driftwood"));
        PassTime(0.3f);
        EXPECT_FALSE(Open("Details/Sources"));
        EXPECT_FALSE(ShowsText(row));
    }
}

INSTANTIATE_TEST_SUITE_P(
    , ItemSources,
    testing::Values(SourcesIn{"ENG", "by the portal on the east side of the camp on the Wrackweed Shoals",
                              "Where it comes from", "Dame Limpet (Level: 18)", "Dab Waddler (Level: 1)"},
                    SourcesIn{"TR", "Yosunlu Sığlık'taki kampın doğu yanında", "Nereden gelir",
                              "Madam Kayamidyesi (Seviye: 18)", "Paytak Pisi (Seviye: 1)"}),
    [](const auto& sources) { return sources.param.language; });

// The details of a weapon list the stones in its sockets and, on request, the bonuses that it may roll; those of a
// chest show what it may hold. Another item closes both lists again.
TEST(ItemDetailsPlay, SocketsBonusesAndAChestsContentsAreShownOnRequest) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    hero.SetLevel(5);
    const int index = Give(hero, "Pilot Cutlass");
    CharacterItem cutlass = hero.NonEquipItems()[index];
    const int bonusSlots = cutlass.GetEquipmentItem()->RandomBonus()->maxBonus;
    cutlass.sockets.assign(static_cast<std::size_t>(bonusSlots) + 2, 0);
    cutlass.sockets[bonusSlots] = BaseGameData::MakeDataId("Surge Tidebead");
    hero.NonEquipItems().Set(index, cutlass);
    Give(hero, "Flotsam Crate", 2);
    OpenBag();

    Click(BagCellOf("Pilot Cutlass"));
    WaitUntil([] { return Open("Bag/Details"); });
    EXPECT_TRUE(ShowsText("Sockets"));
    EXPECT_TRUE(ShowsText("Surge Tidebead"));
    EXPECT_FALSE(Open("Details/BonusChoices"));
    Click("Details/Buttons/BonusList");
    PassTime(0.2f);
    ASSERT_TRUE(Open("Details/BonusChoices"));
    EXPECT_TRUE(ShowsText("Possible bonuses"));
    EXPECT_GT(WidgetNamed("Details/BonusRows").ChildCount(), 0);
    SavePicture("item_details_sockets_bonuses_ENG");

    Click(BagCellOf("Flotsam Crate"));
    PassTime(0.3f);
    EXPECT_FALSE(Open("Details/BonusChoices"));
    EXPECT_FALSE(Open("Details/Buttons/BonusList"));
    Click("Details/Buttons/Chest");
    PassTime(0.2f);
    ASSERT_TRUE(Open("Details/ChestContents"));
    EXPECT_EQ(WidgetNamed("Details/ChestContents/Content").ChildCount(), 6);
    SavePicture("item_details_chest_ENG");
    LanguageManager::ChangeLanguage("TR");
    Click("Details/Buttons/Chest");
    PassTime(0.3f);
    EXPECT_TRUE(ShowsText("İçinden çıkabilecekler"));
    SavePicture("item_details_chest_TR");
    Click(BagCellOf("Kılavuz Palası"));
    PassTime(0.3f);
    EXPECT_TRUE(ShowsText("Yuvalar"));
    SavePicture("item_details_sockets_TR");
}

/// Opens the socket window on an item of the bag through its details.
void OpenSocketsOf(std::string_view item) {
    OpenBag();
    Click(BagCellOf(item));
    WaitUntil([] { return Open("Bag/Details/Buttons/Sockets"); }, 2);
    Click("Bag/Details/Buttons/Sockets");
    WaitUntil([] { return Open("Workshop/Sockets"); }, 2);
}

// The details of a weapon with sockets lead to the socket window on it, which lists every socket; a stone from the bag
// is set into the one that the player chose, the last one too. Only a chosen stone has a price, that of taking one out,
// and it is told apart from the gold carried.
// Crates used from the bag ask how many to open in the player's language, as they do from the hotbar.
TEST(ItemDetailsPlay, CratesUsedFromTheBagAskHowManyToOpenInThePlayersLanguage) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    Give(hero, "Flotsam Crate", 3);
    OpenBag();
    for (const auto [language, crate, title, description] :
         {std::tuple{"ENG", "Flotsam Crate", "Open several", "How many of this item do you want to open at once?"},
          std::tuple{"TR", "Enkaz Sandığı", "Toplu Açma", "Bu eşyayı toplu açma miktarını giriniz."}}) {
        SCOPED_TRACE(language);
        LanguageManager::ChangeLanguage(language);
        PassTime(0.3f);
        Click(BagCellOf(crate));
        WaitUntil([] { return Open("Bag/Details/Buttons/Use"); }, 2);
        Click("Bag/Details/Buttons/Use");
        WaitUntil([] { return Open("InputDialog/Confirm"); }, 2);
        EXPECT_TRUE(ShowsText(title));
        EXPECT_TRUE(ShowsText(description));
        Click("InputDialog/Cancel");
        WaitUntil([] { return !Open("InputDialog/Confirm"); }, 2);
    }
}

TEST(ItemDetailsPlay, TheSocketsButtonOpensTheSocketWindowWhereAStoneIsSetIntoTheChosenSocket) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    hero.SetLevel(5);
    hero.SetGold(812);
    const int index = Give(hero, "Pilot Cutlass");
    Give(hero, "Surge Tidebead", 2);
    const int sockets = static_cast<int>(hero.NonEquipItems()[index].sockets.size());
    // The stone takes for certain.
    hero.NonEquipItems()[index].GetEquipmentItem()->RandomBonus()->addGemChance = 1;
    OpenSocketsOf("Pilot Cutlass");
    EXPECT_EQ(Engine::Scenes::Find<UIEnhanceSocketItem>()->IndexOfData(), index);

    // The bonus positions come first in the item's sockets; the socket window lists only the stone sockets.
    const int bonusSlots = hero.NonEquipItems()[index].GetEquipmentItem()->RandomBonus()->maxBonus;
    const int stoneSockets = sockets - bonusSlots;
    ASSERT_EQ(stoneSockets, 2);
    auto& slots = WidgetNamed("Workshop/Sockets/SocketList").FindComponent<UICharacterItems>()->CacheSelectionManager();
    WaitUntil([&] { return slots.Count() > 0; }, 2);
    ASSERT_EQ(slots.Count(), stoneSockets);
    EXPECT_EQ(slots.Get(0)->IndexOfData, bonusSlots);
    UICharacterItem& last = *slots.Get(stoneSockets - 1);
    ASSERT_TRUE(ReachablePoint(last.GetNode()).has_value()) << "the last socket cannot be reached";
    Click(last.GetNode());
    auto& stones = WidgetNamed("Workshop/Sockets/Enhancers").FindComponent<UINonEquipItems>()->CacheSelectionManager();
    WaitUntil([&] { return stones.Count() > 0; }, 2);
    EXPECT_FALSE(Open("Workshop/Sockets/RemovalGold")) << "a price with no stone chosen";
    Click(stones.Get(0)->GetNode());
    PassTime(0.1f);
    EXPECT_TRUE(ShowsText("Gold: 100 (you have 812)"));
    SavePicture("socket_window_removal_price_en");
    Click("Workshop/Sockets/Buttons/Enhance");
    WaitUntil([&] { return CountNonEquipItems(hero, IdOf("Surge Tidebead")) == 1; }, 5);
    SavePicture("item_details_socket_set");
    const CharacterItem cutlass = hero.NonEquipItems()[IndexOfNonEquipItem(hero, IdOf("Pilot Cutlass"))];
    EXPECT_EQ(cutlass.sockets.back(), IdOf("Surge Tidebead"));
    EXPECT_EQ(std::count(cutlass.sockets.begin(), cutlass.sockets.end(), 0), sockets - 1);
}

// A setting whose chance fails spends the stone, and the player is told so.
TEST(ItemDetailsPlay, ASettingThatFailsSaysThatTheStoneIsLost) {
    KeepGameMessages();
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    hero.SetLevel(5);
    const int index = Give(hero, "Pilot Cutlass");
    Give(hero, "Surge Tidebead", 1);
    hero.NonEquipItems()[index].GetEquipmentItem()->RandomBonus()->addGemChance = 0;
    OpenSocketsOf("Pilot Cutlass");
    auto& stones = WidgetNamed("Workshop/Sockets/Enhancers").FindComponent<UINonEquipItems>()->CacheSelectionManager();
    WaitUntil([&] { return stones.Count() > 0; }, 2);
    Click(stones.Get(0)->GetNode());
    PassTime(0.1f);
    Click("Workshop/Sockets/Buttons/Enhance");
    WaitUntil([&] { return CountNonEquipItems(hero, IdOf("Surge Tidebead")) == 0; }, 5);
    WaitUntil([] { return ShowsText("The setting failed, and the enhancer is lost."); }, 2);
    EXPECT_TRUE(WasTold(UITextKeys::UI_LABEL_SETTING_FAILED));
    SavePicture("socket_window_setting_failed");

    // A record with one socket more than the item may hold, whose others are blocked: the host finds no free socket
    // for a stone sent with none chosen, and refuses it with the word of a failed chance. The stone is kept, and the
    // player is told that no socket is free, not that the stone is lost.
    CharacterItem cutlass = hero.NonEquipItems()[index];
    // An id that names no item, which the host counts as no stone but not as free either.
    constexpr int blocked = 7;
    ASSERT_EQ(GameInstance::Items.ValueOr(blocked), nullptr);
    cutlass.sockets.back() = blocked;
    cutlass.sockets[cutlass.sockets.size() - 2] = blocked;
    cutlass.sockets.push_back(0);
    hero.NonEquipItems().Set(index, cutlass);
    Give(hero, "Surge Tidebead", 1);
    WaitUntil([&] { return stones.Count() > 0; }, 2);
    Click(stones.Get(0)->GetNode());
    PassTime(0.1f);
    Click("Workshop/Sockets/Buttons/Enhance");
    WaitUntil([] { return WasTold(UITextKeys::UI_ERROR_NO_EMPTY_SOCKET); }, 5);
    EXPECT_FALSE(WasTold(UITextKeys::UI_LABEL_SETTING_FAILED));
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Surge Tidebead")), 1);

    // While the host is still busy with the player's items, it refuses without a word; the window says to try again.
    // The stone chosen before is still chosen.
    hero.isUpdatingItems = true;
    Click("Workshop/Sockets/Buttons/Enhance");
    WaitUntil([] { return WasTold(UITextKeys::UI_ERROR_WAIT_FOR_ANSWER); }, 5);
    hero.isUpdatingItems = false;
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Surge Tidebead")), 1);
}

// Over a slow line, a guest who uses broth from the bag while the answer to putting on a hat is awaited is told to
// wait, and the broth is kept; once the answer has come, the same button drinks it.
TEST(ItemDetailsPlay, AGuestsBagActionBeforeTheAnswerSaysToWaitAndWorksAfterIt) {
    SlowGuest slow;
    auto& [guest, line, visitor] = slow;
    Give(visitor, "Oilcloth Hat");
    const int broth = CountNonEquipItems(visitor, IdOf("Kelp Broth")) + 2;
    Give(visitor, "Kelp Broth", 2);
    guest.Do(
        [](const std::string& count) {
            KeepGameMessages();
            WaitUntil([&] { return std::to_string(CountNonEquipItems(Me(), IdOf("Kelp Broth"))) == count; }, 10);
            OpenBag();
        },
        std::to_string(broth));
    line.relay.quality.delayMilliseconds = 800;
    guest.Do([] {
        Click(BagCellOf("Oilcloth Hat"));
        WaitUntil([] { return Open("Bag/Details/Buttons/Equip"); }, 2);
        Click("Bag/Details/Buttons/Equip");
        Click(BagCellOf("Kelp Broth"));
        WaitUntil([] { return Open("Bag/Details/Buttons/Use"); }, 1);
        Click("Bag/Details/Buttons/Use");
        WaitUntil([] { return WasTold(UITextKeys::UI_ERROR_WAIT_FOR_ANSWER); }, 1);
    });
    WaitUntil([&] { return IndexOfNonEquipItem(visitor, IdOf("Oilcloth Hat")) < 0; }, 10);
    PassTime(2);
    EXPECT_EQ(CountNonEquipItems(visitor, IdOf("Kelp Broth")), broth);

    guest.Do([] {
        Click(BagCellOf("Kelp Broth"));
        WaitUntil([] { return Open("Bag/Details/Buttons/Use"); }, 2);
        Click("Bag/Details/Buttons/Use");
    });
    WaitUntil([&] { return CountNonEquipItems(visitor, IdOf("Kelp Broth")) == broth - 1; }, 10);
}

/// In the open socket window, chooses a socket of the item and the first stone carried.
void ChooseSocketAndStone(int socket) {
    auto& slots = WidgetNamed("Workshop/Sockets/SocketList").FindComponent<UICharacterItems>()->CacheSelectionManager();
    WaitUntil([&] { return slots.Count() > socket; }, 2);
    Click(slots.Get(socket)->GetNode());
    auto& stones = WidgetNamed("Workshop/Sockets/Enhancers").FindComponent<UINonEquipItems>()->CacheSelectionManager();
    WaitUntil([&] { return stones.Count() > 0; }, 2);
    Click(stones.Get(0)->GetNode());
    PassTime(0.1f);
}

// A press in the socket window that changes nothing says why: taking out with no socket chosen, setting a stone into a
// socket that holds one, and setting a weapon stone into a weapon that holds a stone of another kind.
TEST(ItemDetailsPlay, APressInTheSocketWindowThatChangesNothingSaysWhy) {
    KeepGameMessages();
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    hero.SetLevel(5);
    const int index = Give(hero, "Pilot Cutlass");
    Give(hero, "Surge Tidebead", 2);
    const auto setLastSocket = [&](std::string_view stone) {
        CharacterItem cutlass = hero.NonEquipItems()[index];
        cutlass.sockets.back() = IdOf(stone);
        hero.NonEquipItems().Set(index, cutlass);
        PassTime(0.2f);
    };
    setLastSocket("Glint Tidebead");
    OpenSocketsOf("Pilot Cutlass");
    Click("Workshop/Sockets/Buttons/Remove");
    WaitUntil([] { return WasTold(UITextKeys::UI_ERROR_CHOOSE_SOCKET_FIRST); }, 2);
    ChooseSocketAndStone(1);
    Click("Workshop/Sockets/Buttons/Enhance");
    WaitUntil([] { return WasTold(UITextKeys::UI_ERROR_SOCKET_NOT_EMPTY); }, 2);
    setLastSocket("Hull Tidebead");
    ChooseSocketAndStone(0);
    Click("Workshop/Sockets/Buttons/Enhance");
    WaitUntil([] { return WasTold(UITextKeys::UI_ERROR_CANNOT_ENHANCE_SOCKET); }, 2);
    SavePicture("socket_window_clash_told");
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Surge Tidebead")), 2);
}

// The coat takes only armour beads. With weapon beads alone in the bag, its socket window lists no enhancer and says
// that none of those carried fits, and which would; Set enhancer with none chosen says so instead of asking the host.
// With a fitting bead carried but none chosen, it asks for one to be chosen.
TEST(ItemDetailsPlay, TheSocketWindowOfACoatSaysThatTheWeaponBeadsCarriedDoNotFit) {
    KeepGameMessages();
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    Give(hero, "Oilcloth Coat");
    Give(hero, "Surge Tidebead", 2);
    Give(hero, "Glint Tidebead");
    OpenSocketsOf("Oilcloth Coat");
    PassTime(0.2f);
    EXPECT_FALSE(Open("Workshop/Sockets/Enhancers/Empty"));
    ASSERT_TRUE(Open("Workshop/Sockets/Enhancers/NoneFits"));
    EXPECT_TRUE(ShowsText("None of the enhancers you carry fits this item.\nIt takes: Hull Tidebead"));
    SavePicture("socket_window_coat_none_fits_en");
    Click("Workshop/Sockets/Buttons/Enhance");
    WaitUntil([] { return WasTold(UITextKeys::UI_ERROR_NO_CARRIED_ENHANCER_FITS); }, 2);

    Give(hero, "Hull Tidebead");
    PassTime(0.3f);
    EXPECT_FALSE(Open("Workshop/Sockets/Enhancers/NoneFits"));
    auto& stones = WidgetNamed("Workshop/Sockets/Enhancers").FindComponent<UINonEquipItems>()->CacheSelectionManager();
    WaitUntil([&] { return stones.Count() == 1; }, 2);
    Click("Workshop/Sockets/Buttons/Enhance");
    WaitUntil([] { return WasTold(UITextKeys::UI_ERROR_CHOOSE_ENHANCER_FIRST); }, 2);
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Hull Tidebead")), 1);

    LanguageManager::ChangeLanguage("TR");
    hero.NonEquipItems().RemoveAt(IndexOfNonEquipItem(hero, IdOf("Hull Tidebead")));
    PassTime(0.3f);
    EXPECT_TRUE(ShowsText("Taşıdığın güçlendiricilerin hiçbiri bu eşyaya uymuyor.\nUyanlar: Karina Boncuğu"));
    SavePicture("socket_window_coat_none_fits_tr");
}

// A needle of the ring's bonus table works on the ring, though it goes into no bead socket: with only a needle carried,
// the ring's socket window does not say that nothing carried fits it.
TEST(ItemDetailsPlay, ANeedleCarriedForTheRingIsNotCalledUnfitting) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    Give(hero, "Ropeknot Ring");
    Give(hero, "Boring Scrimshaw Needle");
    OpenSocketsOf("Ropeknot Ring");
    PassTime(0.2f);
    EXPECT_FALSE(Open("Workshop/Sockets/Enhancers/NoneFits"));
    EXPECT_FALSE(ShowsText("None of the enhancers you carry fits this item."));
}

// Over a slow line, a guest's second press of Set enhancer before the first is answered sets nothing more and says why.
TEST(ItemDetailsPlay, AGuestsSecondSetBeforeTheAnswerSaysToWait) {
    SlowGuest slow;
    auto& [guest, line, visitor] = slow;
    visitor.SetLevel(5);
    const int index = Give(visitor, "Pilot Cutlass");
    Give(visitor, "Surge Tidebead", 2);
    visitor.NonEquipItems()[index].GetEquipmentItem()->RandomBonus()->addGemChance = 1;
    guest.Do([] {
        KeepGameMessages();
        WaitUntil([] { return CountNonEquipItems(Me(), IdOf("Surge Tidebead")) == 2; }, 10);
        OpenSocketsOf("Pilot Cutlass");
        ChooseSocketAndStone(0);
    });
    line.relay.quality.delayMilliseconds = 800;
    guest.Do([] {
        Click("Workshop/Sockets/Buttons/Enhance");
        Click("Workshop/Sockets/Buttons/Enhance");
        WaitUntil([] { return WasTold(UITextKeys::UI_ERROR_WAIT_FOR_ANSWER); }, 1);
    });
    WaitUntil([&] { return CountNonEquipItems(visitor, IdOf("Surge Tidebead")) == 1; }, 10);
    PassTime(3);
    EXPECT_EQ(CountNonEquipItems(visitor, IdOf("Surge Tidebead")), 1);
}

// An NPC's repair service opens the repair window empty; the Repair button of a weapon's details puts the weapon in it.
// Nothing in this game has a repair price, so the answer is that it cannot be repaired, and no gold goes.
TEST(ItemDetailsPlay, TheRepairButtonPutsTheWeaponIntoTheRepairWindowOfAnNpc) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    const int index = Give(hero, "Pilot Cutlass");
    const int gold = hero.Gold();
    ASSERT_TRUE(hero.NpcAction().CallOwnerShowNpcRepairItem());
    WaitUntil([] { return Open("Workshop/Repair"); }, 2);
    const UIRepairItem& window = *Engine::Scenes::Find<UIRepairItem>();
    EXPECT_EQ(window.IndexOfData(), -1);

    OpenBag();
    Click(BagCellOf("Pilot Cutlass"));
    WaitUntil([] { return Open("Bag/Details/Buttons/Repair"); }, 2);
    Click("Bag/Details/Buttons/Repair");
    PassTime(0.2f);
    EXPECT_EQ(window.IndexOfData(), index);
    EXPECT_TRUE(ShowsText("Pilot Cutlass"));
    Click("Workshop/Repair/RepairButton");
    WaitUntil([] { return ShowsText("Cannot repair the item"); }, 5);
    EXPECT_EQ(hero.Gold(), gold);
}

// Crates are opened in bulk by the number typed, even when the view that asked is given another stack meanwhile.
TEST(ItemDetailsPlay, CratesOpenedInBulkAreTheCratesAskedAbout) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    const int broth = Give(hero, "Kelp Broth", 5);
    Give(hero, "Flotsam Crate", 3);
    const auto held = [&hero](std::string_view item) {
        return CountNonEquipItems(hero, BaseGameData::MakeDataId(item));
    };
    const int cratesBefore = held("Flotsam Crate");
    OpenBag();
    Click(BagCellOf("Flotsam Crate"));
    PassTime(0.3f);
    Click("Details/Buttons/Use");
    WaitUntil([] { return Open("InputDialog"); });
    UICharacterItem& details = *FindWidget("Bag")->FindComponent<UINonEquipItems>()->uiDialog;
    details.Setup(UICharacterItemData(hero.NonEquipItems()[broth], InventoryType::NonEquipItems), &hero, broth);
    TypeInto("InputDialog/Input", "2");
    Click("InputDialog/Confirm");
    WaitUntil([&] { return held("Flotsam Crate") == cratesBefore - 2; }, 5);
    EXPECT_GE(held("Kelp Broth"), 5) << "a crate may hold broth, but none is drunk";
}

// Dragging a stack out of the bag onto the open world asks how many to drop, and drops that many at the feet.
TEST(ItemDetailsPlay, AStackDraggedOntoTheWorldIsDroppedToTheGround) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    const int fish = Give(hero, "Raw Fish", 2);
    Give(hero, "Driftwood", 6);
    OpenBag();
    const Vector2 ground(Engine::Screen::Width() * 0.4f, Engine::Screen::Height() * 0.5f);
    Drag(BagCellOf("Driftwood"), ground);
    WaitUntil([] { return Open("InputDialog"); });
    // The fish before it are eaten while the player types, and the cell that was carried goes with them.
    hero.NonEquipItems().RemoveAt(fish);
    PassTime(0.3f);
    TypeInto("InputDialog/Input", "4");
    Click("InputDialog/Confirm");
    WaitUntil([&] { return CountNonEquipItems(hero, BaseGameData::MakeDataId("Driftwood")) == 2; });
    WaitUntil([] { return !Engine::Scenes::FindAll<ItemDropEntity>().empty(); });

    // Over the open world the pointer still counts as being on no panel, so that clicks there steer the character.
    MoveMouse(Vector2(Engine::Screen::Width() * 0.15f, Engine::Screen::Height() * 0.38f));
    EXPECT_FALSE(Engine::Scenes::Find<UISceneGameplay>()->IsPointerOverUIObject());
}

/// Slides a shown popup so that the middle of one of its widgets lies on a point of the screen.
void PlaceOver(std::string_view popup, std::string_view widget, Vector2 point) {
    auto& rect = Engine::RectTransform::Of(WidgetNamed(popup));
    const float pixelsPerUnit = rect.WorldRect().width / rect.LocalRect().width;
    const Vector2 shift = point - Engine::RectTransform::Of(WidgetNamed(widget)).WorldRect().Center();
    rect.SetAnchoredPosition(rect.AnchoredPosition() + shift / pixelsPerUnit);
    PassTime(0.1f);
}

// The details of an item can lie over an NPC; their buttons answer, and the NPC behind them is not spoken to.
TEST(ItemDetailsPlay, APopupOverAnNpcTakesItsClicksForItself) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    hero.SetLevel(5);
    Give(hero, "Pilot Cutlass");
    Give(hero, "Driftwood");
    NpcEntity& npc = NpcNamed("Harbourmistress Nuvela");
    OpenBag();
    const auto noTalk = [] {
        PassTime(3);
        return FindWidget("Talk/NpcDialog") == nullptr;
    };

    Click(BagCellOf("Pilot Cutlass"));
    WaitUntil([] { return Open("Bag/Details/Buttons/Equip"); });
    PlaceOver("Bag/Details", "Bag/Details/Buttons/Equip", OnScreen(npc));
    QuickClick("Bag/Details/Buttons/Equip");
    WaitUntil([&] { return hero.GetEquipWeapons().rightHand.GetItem()->Title() == "Pilot Cutlass"; });
    EXPECT_TRUE(noTalk());

    Click(BagCellOf("Driftwood"));
    WaitUntil([] { return Open("Bag/Details"); });
    PlaceOver("Bag/Details", "Bag/Details/Buttons/Close", OnScreen(npc));
    QuickClick("Bag/Details/Buttons/Close");
    EXPECT_FALSE(Open("Bag/Details"));
    EXPECT_TRUE(noTalk());

    // Where nothing lies over it, the same point speaks to the NPC.
    Click(OnScreen(npc));
    WaitUntil([] { return FindWidget("Talk/NpcDialog") != nullptr; });
}

// A ring whose life can be lengthened asks first, and a yes spends one wax on a day more.
TEST(ItemDetailsPlay, ExtendingARingsLifeSpendsItsWaxOnADayMore) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    const int ring = Give(hero, "Neap Ring");
    CharacterItem record = hero.NonEquipItems()[ring];
    const std::int64_t expiry = Engine::Clock::UnixSeconds() + 3600;
    record.expireTime = expiry;
    hero.NonEquipItems().Set(ring, record);
    Give(hero, "Moon Wax", 2);
    OpenBag();

    Click(BagCellOf("Neap Ring"));
    // Asked in the player's language.
    for (const auto [language, question] :
         {std::pair{"ENG", "Do you want to extend its duration?"}, std::pair{"TR", "Süreyi uzatmak ister misiniz?"}}) {
        LanguageManager::ChangeLanguage(language);
        Click("Details/Buttons/Extend");
        WaitUntil([] { return Open("MessageDialog/Yes"); });
        EXPECT_TRUE(ShowsText(question)) << language;
        Click("MessageDialog/No");
        PassTime(0.5f);
        EXPECT_EQ(CountNonEquipItems(hero, IdOf("Moon Wax")), 2);
    }

    Click("Details/Buttons/Extend");
    WaitUntil([] { return Open("MessageDialog/Yes"); });
    Click("MessageDialog/Yes");
    WaitUntil([&] { return CountNonEquipItems(hero, IdOf("Moon Wax")) == 1; });
    const int after = IndexOfNonEquipItem(hero, IdOf("Neap Ring"));
    ASSERT_GE(after, 0);
    EXPECT_EQ(hero.NonEquipItems()[after].expireTime, expiry + 86400);
}

// Where the game destroys what is dropped, a single piece carried out of the bag is asked about with yes or no, and
// a stack by its amount; nothing lands on the ground.
TEST(ItemDetailsPlay, DestroyingAsksYesOrNoForOnePieceAndHowManyForAStack) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    GameInstance::Singleton()->playerDropItemMode = PlayerDropItemMode::DestroyItem;
    Give(hero, "Pilot Cutlass");
    Give(hero, "Driftwood", 5);
    OpenBag();
    const Vector2 ground(Engine::Screen::Width() * 0.4f, Engine::Screen::Height() * 0.5f);

    Drag(BagCellOf("Pilot Cutlass"), ground);
    WaitUntil([] { return Open("MessageDialog/Yes"); });
    Click("MessageDialog/No");
    PassTime(0.5f);
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Pilot Cutlass")), 1);
    Drag(BagCellOf("Pilot Cutlass"), ground);
    WaitUntil([] { return Open("MessageDialog/Yes"); });
    Click("MessageDialog/Yes");
    WaitUntil([&] { return CountNonEquipItems(hero, IdOf("Pilot Cutlass")) == 0; });

    Drag(BagCellOf("Driftwood"), ground);
    WaitUntil([] { return Open("InputDialog"); });
    TypeInto("InputDialog/Input", "3");
    Click("InputDialog/Confirm");
    WaitUntil([&] { return CountNonEquipItems(hero, IdOf("Driftwood")) == 2; });
    PassTime(0.5f);
    EXPECT_TRUE(Engine::Scenes::FindAll<ItemDropEntity>().empty());
}

// Crates are opened as many at once as the player asks; the rest stay in the bag.
TEST(ItemDetailsPlay, SeveralCratesAreOpenedAtOnceFromTheirDetails) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    Give(hero, "Flotsam Crate", 3);
    OpenBag();
    Click(BagCellOf("Flotsam Crate"));
    Click("Details/Buttons/Use");
    WaitUntil([] { return Open("InputDialog"); });
    TypeInto("InputDialog/Input", "2");
    Click("InputDialog/Confirm");
    WaitUntil([&] { return CountNonEquipItems(hero, IdOf("Flotsam Crate")) == 1; });
    PassTime(2);
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Flotsam Crate")), 1);
}

// A worn ring's details in the equipment window list the bonuses that it may roll each time they are asked for: after
// another piece was looked at, and after the window was closed and opened again.
TEST(ItemDetailsPlay, AWornRingListsItsPossibleBonusesEachTimeTheyAreAskedFor) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    Give(hero, "Ropeknot Ring");
    Give(hero, "Oilcloth Hat");
    OpenBag();
    for (const char* piece : {"Ropeknot Ring", "Oilcloth Hat"}) {
        Click(BagCellOf(piece));
        WaitUntil([] { return Open("Bag/Details/Buttons/Equip"); }, 2);
        Click("Bag/Details/Buttons/Equip");
        WaitUntil([&] { return IndexOfNonEquipItem(hero, IdOf(piece)) < 0; }, 5);
    }
    PressKey(Engine::KeyCode::I);
    PressKey(Engine::KeyCode::O);
    WaitUntil([] { return Open("Equipment"); }, 2);
    const auto asksForBonuses = [](int time) {
        SCOPED_TRACE(testing::Message() << "time " << time);
        Click("Equipment/Body/Armour/Rings/Ring1Place/Ring1");
        WaitUntil([] { return Open("Equipment/Details/Buttons/BonusList"); }, 2);
        EXPECT_FALSE(Open("Equipment/Details/BonusChoices"));
        Click("Equipment/Details/Buttons/BonusList");
        PassTime(0.2f);
        EXPECT_TRUE(Open("Equipment/Details/BonusChoices") && ShowsText("Possible bonuses"));
        EXPECT_GT(WidgetNamed("Equipment/Details/BonusRows").ChildCount(), 0);
    };
    asksForBonuses(1);
    SavePicture("item_details_worn_ring_bonuses");
    Click("Equipment/Body/Armour/HatPlace/Hat");
    PassTime(0.3f);
    asksForBonuses(2);
    PressKey(Engine::KeyCode::O);
    PassTime(0.3f);
    PressKey(Engine::KeyCode::O);
    WaitUntil([] { return Open("Equipment"); }, 2);
    asksForBonuses(3);
}

/// What the character's hands show: the worn item of each hand's piece, or "nothing".
std::pair<std::string, std::string> DrawnInHands(const BasePlayerCharacterEntity& hero) {
    const WornEquipment& worn = hero.CharacterModel()->Equipment();
    const auto drawn = [&](const char* socket) -> std::string {
        const EquipmentModel* piece = worn.FindObject(socket) ? worn.FindModel(socket) : nullptr;
        const BaseItem* item = piece ? piece->item.GetItem() : nullptr;
        return item ? std::string(item->Title()) : piece ? "a piece of no item" : "nothing";
    };
    return {drawn("RightHand"), drawn("LeftHand")};
}

/// How nearly the limbs of the bow in the left hand stand upright: 1 straight up or down, 0 lying flat.
float BowUprightness(const BasePlayerCharacterEntity& hero) {
    const Engine::Node* bow = hero.CharacterModel()->Equipment().FindObject("LeftHand");
    return bow ? std::abs(Math::Dot(bow->Rotation() * Math::kUp, Math::kUp)) : 0.0f;
}

// A new Ninja who puts on the bow of the starting bag by quick taps at few frames a second draws the bow alone, upright
// at the side while standing and running; held out flat as a blade is, its near limb read as a knife in the hand. A
// weapon set switch and a pickaxe draw what is then worn.
TEST(ItemDetailsPlay, TheBowPutOnByTapsIsDrawnAloneAndUprightAndEachChangeDrawsWhatIsWorn) {
    BasePlayerCharacterEntity& hero = EnterTown("Ninja", Options{.usesTouch = true});
    Give(hero, "Mudpick");
    const auto tapEquip = [](std::string_view item) {
        QuickTap(BagCellOf(item));
        WaitUntil([] { return Open("Bag/Details/Buttons/Equip"); }, 3);
        QuickTap("Bag/Details/Buttons/Equip");
    };
    const auto drawsWithin = [&](std::pair<std::string, std::string> hands) {
        return HoldsWithin([&] { return DrawnInHands(hero) == hands; }, 3);
    };
    ASSERT_TRUE(drawsWithin({"Deckhand Knife", "Deckhand Knife"}));
    Tap("Gameplay/MenuButton");
    Tap("TouchMenu/OpenBag");
    WaitUntil([] { return Open("Items/Bag"); }, 3);
    SlowFrames slow(5);
    tapEquip("Deckhand Bow");
    EXPECT_TRUE(drawsWithin({"nothing", "Deckhand Bow"})) << DrawnInHands(hero).first;
    Tap("Bag/Close");
    PassTime(1);
    EXPECT_GT(BowUprightness(hero), 0.8f) << "standing";
    const Vector3 start = hero.Position();
    PutFinger("Gameplay/MoveJoystick");
    SlideFinger(Spot("Gameplay/MoveJoystick").point + Vector2(60, 0));
    PassTime(1);
    ASSERT_GT(Math::Distance(hero.Position(), start), 2.0f);
    EXPECT_GT(BowUprightness(hero), 0.8f) << "running";
    LiftFinger();
    PassTime(0.5f);

    Tap("WeaponSets/Other/Change");
    EXPECT_TRUE(drawsWithin({"nothing", "nothing"})) << "the other set is empty";
    Tap("WeaponSets/Other/Change");
    EXPECT_TRUE(drawsWithin({"nothing", "Deckhand Bow"}));
    Tap("Gameplay/MenuButton");
    Tap("TouchMenu/OpenBag");
    WaitUntil([] { return Open("Items/Bag"); }, 3);
    tapEquip("Mudpick");
    EXPECT_TRUE(drawsWithin({"Mudpick", "nothing"}));
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Deckhand Bow")), 1);
}

/// Empties both hands of the set in use and puts the first stacks of these weapons of the bag in them.
void Wield(BasePlayerCharacterEntity& hero, std::string_view right, std::string_view left) {
    UITextKeys message = UITextKeys::NONE;
    for (const bool isLeftHand : {false, true}) {
        ASSERT_TRUE(UnEquipWeapon(hero, hero.EquipWeaponSet(), isLeftHand, true, message));
    }
    for (const auto& [title, isLeftHand] : {std::pair{right, false}, std::pair{left, true}}) {
        const int index = IndexOfNonEquipItem(hero, IdOf(std::string(title)));
        ASSERT_TRUE(EquipWeapon(hero, index, hero.EquipWeaponSet(), isLeftHand, message)) << title;
    }
    PassTime(0.3f);
}

std::string HeldIn(const BasePlayerCharacterEntity& hero, bool isLeftHand) {
    const EquipWeapons& weapons = hero.GetEquipWeapons();
    const BaseItem* item = (isLeftHand ? weapons.leftHand : weapons.rightHand).GetItem();
    return item ? std::string(item->Title()) : "nothing";
}

/// A Ninja with a knife in each hand who equips a knife from its details lets go of the weaker of the two, whichever
/// hand holds it, by a quick tap or a quick click at few frames a second.
void ExpectAKnifeEquippedWithTwoWornToReplaceTheWeaker(bool touch) {
    BasePlayerCharacterEntity& hero = EnterTown("Ninja", Options{.usesTouch = touch});
    hero.SetLevel(5);
    Give(hero, "Deckhand Knife");
    Give(hero, "Pilot Knife", 2);
    if (touch) {
        Tap("Gameplay/MenuButton");
        Tap("TouchMenu/OpenBag");
        WaitUntil([] { return Open("Items/Bag"); }, 3);
    } else {
        OpenBag();
    }
    for (const float framesPerSecond : {5.0f, 15.0f}) {
        for (const bool weakerInTheMainHand : {true, false}) {
            SCOPED_TRACE(fmt::format("at {} frames a second, the weaker knife in the {} hand", framesPerSecond,
                                     weakerInTheMainHand ? "main" : "off"));
            if (weakerInTheMainHand) {
                Wield(hero, "Deckhand Knife", "Pilot Knife");
            } else {
                Wield(hero, "Pilot Knife", "Deckhand Knife");
            }
            const int deckhandKnivesCarried = CountNonEquipItems(hero, IdOf("Deckhand Knife"));
            SlowFrames slow(framesPerSecond);
            touch ? QuickTap(BagCellOf("Pilot Knife")) : ClickOnArrival(BagCellOf("Pilot Knife"));
            WaitUntil([] { return Open("Bag/Details/Buttons/Equip"); }, 3);
            touch ? QuickTap("Bag/Details/Buttons/Equip") : ClickOnArrival("Bag/Details/Buttons/Equip");
            WaitUntil([&] { return CountNonEquipItems(hero, IdOf("Pilot Knife")) == 0; }, 3);
            EXPECT_EQ(HeldIn(hero, false), "Pilot Knife");
            EXPECT_EQ(HeldIn(hero, true), "Pilot Knife");
            EXPECT_EQ(CountNonEquipItems(hero, IdOf("Deckhand Knife")), deckhandKnivesCarried + 1);
        }
    }
}

TEST(ItemDetailsPlay, AKnifeEquippedByATapWithTwoWornReplacesTheWeakerOfThem) {
    ExpectAKnifeEquippedWithTwoWornToReplaceTheWeaker(true);
}

TEST(ItemDetailsPlay, AKnifeEquippedByAClickWithTwoWornReplacesTheWeakerOfThem) {
    ExpectAKnifeEquippedWithTwoWornToReplaceTheWeaker(false);
}

} // namespace
} // namespace Fenwyr
