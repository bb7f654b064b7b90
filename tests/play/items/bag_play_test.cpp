#include "core/text/language_manager.hpp"
#include "engine/assets/content.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/text/text.hpp"
#include "engine/input/key_code.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/markup.hpp"
#include "engine/render/renderers/line_renderer.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/inventory_handlers.hpp"
#include "game/handlers/storage_handlers.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/usable_items.hpp"
#include "models/base_character_model.hpp"
#include "models/equipment/base_equipment_entity.hpp"
#include "net/protocol/inventory_messages.hpp"
#include "net/server/storage_access.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "support/frames.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/slow_guest.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "ui/framework/selection/ui_selection_entry.hpp"
#include "ui/items/crafting/ui_item_craft.hpp"
#include "ui/items/lists/ui_character_items.hpp"
#include "ui/items/lists/ui_loot_lists.hpp"
#include "ui/items/view/ui_character_item.hpp"
#include "world/drops/item_drop_entity.hpp"
#include "world/drops/items_container_entity.hpp"
#include "world/harvestable_entity.hpp"
#include "world/npcs/npc_entity.hpp"

#include <gtest/gtest.h>

#include <ranges>

namespace Fenwyr {
namespace {

using namespace Testing;

/// Opens the bag and the equipment with their keys.
void OpenBagAndEquipment() {
    PressKey(Engine::KeyCode::I);
    PressKey(Engine::KeyCode::O);
    WaitUntil([] { return FindWidget("Items/Bag") && FindWidget("Items/Equipment"); });
}

/// The cell of an item list (the bag, a storage) that shows the first stack of an item.
Engine::Node& CellOf(std::string_view list, std::string_view item) {
    UICharacterItemSelectionManager& manager =
        FindWidget(list)->FindComponent<UICharacterItems>()->CacheSelectionManager();
    for (int entry = 0; entry < manager.Count(); ++entry) {
        const BaseItem* shown = manager.Get(entry)->GetItem();
        // A rare item's title carries its colour.
        if (shown && Engine::Markup::Strip(shown->Title()) == item) {
            return manager.Get(entry)->GetNode();
        }
    }
    throw std::runtime_error(std::string(list) + " shows no " + std::string(item));
}

Engine::Node& BagCellOf(std::string_view item) {
    return CellOf("Bag", item);
}

void SwitchLanguage(std::string_view languageKey) {
    LanguageManager::ChangeLanguage(languageKey);
    for (UISelectionEntryBase* entry : Engine::Scenes::FindAll<UISelectionEntryBase>()) {
        if (entry->IsVisible()) {
            entry->ForceUpdate();
        }
    }
    PassTime(0.2f);
}

TEST(BagPlay, ALootedWeaponIsComparedWithTheOneInHandAndDraggedIntoIt) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    hero.SetLevel(5);
    Give(hero, "Pilot Cutlass");
    OpenBagAndEquipment();

    Click(BagCellOf("Pilot Cutlass"));
    WaitUntil([] { return ShowsText("Pilot Cutlass +0") && ShowsText("Deckhand Cutlass +0"); });
    SavePicture("s18_compare_ENG");
    SwitchLanguage("TR");
    EXPECT_TRUE(ShowsText("Kılavuz Palası +0") && ShowsText("Tayfa Palası +0"));
    SavePicture("s18_compare_TR");
    SwitchLanguage("ENG");

    Drag(BagCellOf("Pilot Cutlass"), "Equipment/Right0");
    WaitUntil([&] { return hero.GetEquipWeapons().rightHand.GetItem()->Title() == "Pilot Cutlass"; });
    // The cutlass that was in hand goes to the bag, and both panels show the change.
    WaitUntil([] {
        auto* slot = FindWidget("Equipment/Right0")->FindComponent<UICharacterItem>();
        return slot->GetItem() && slot->GetItem()->Title() == "Pilot Cutlass";
    });
    EXPECT_NO_THROW(BagCellOf("Deckhand Cutlass"));
    EXPECT_THROW(BagCellOf("Pilot Cutlass"), std::runtime_error);
    SavePicture("s18_equipped_ENG");
}

TEST(BagPlay, TheLootWindowFollowsTheContainerItShowsAndTakesAStackWhole) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    const auto& corpse =
        *Engine::Content::Find<Engine::Node>("templates/drops/corpse")->FindComponent<ItemsContainerEntity>();
    const auto stack = [](std::string_view item, int amount) {
        return CharacterItem::Create(*GameInstance::Items.Find(BaseGameData::MakeDataId(std::string(item)))[0], 1,
                                     amount);
    };
    ItemsContainerEntity* first =
        ItemsContainerEntity::DropItems(corpse, nullptr, hero.Position() + Vector3(0.5f, 0, 0), {},
                                        RewardGivenType::KillMonster, {stack("Raw Fish", 1)}, {}, 60);
    ItemsContainerEntity* second =
        ItemsContainerEntity::DropItems(corpse, nullptr, hero.Position() + Vector3(-0.5f, 0, 0), {},
                                        RewardGivenType::KillMonster, {stack("Kelp Broth", 20)}, {}, 60);
    PassTime(0.5f);
    Engine::Content::AddFile("screens/test_loot.json",
                             R"({"name": "Items", "components": {"Canvas": {"sortingOrder": 20},
        "CanvasScaler": {}}, "children": [{"name": "Loot", "template": "screens/items/loot"}]})");
    Engine::Instantiate(*Engine::Content::Find<Engine::Node>("screens/test_loot"));
    auto& loot = *FindWidget("Items")->FindDescendant("Loot")->FindComponent<UIItemsContainer>();
    loot.Show(first);
    loot.UpdateData(second);
    PassTime(0.2f);
    ASSERT_EQ(loot.LoadedList().size(), 1u);

    // The container shown is the one whose changes reload the list.
    second->Items().Add(stack("Driftwood", 2));
    first->Items().Add(stack("Bilge Iron", 2));
    PassTime(0.2f);
    ASSERT_EQ(loot.LoadedList().size(), 2u);
    EXPECT_EQ(loot.LoadedList()[1].dataId, BaseGameData::MakeDataId("Driftwood"));
    SavePicture("loot_ENG");

    const int before = CountNonEquipItems(hero, BaseGameData::MakeDataId("Kelp Broth"));
    loot.CacheSelectionManager().Get(0)->SelectByManager();
    Click("Loot/Take");
    WaitUntil([&] { return CountNonEquipItems(hero, BaseGameData::MakeDataId("Kelp Broth")) == before + 20; });
    // What is left in the container comes at once.
    PassTime(0.2f);
    Click("Loot/TakeAll");
    WaitUntil([&] { return CountNonEquipItems(hero, BaseGameData::MakeDataId("Driftwood")) == 2; });
}

// A corpse opened where the host lets it be taken shows its loot, and Take All takes it; one a step further off, where
// the host would answer that the character is too far, shows none.
TEST(BagPlay, TheLootOfACorpseShowsOnlyWhereTheHostLetsItBeTaken) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    KeepGameMessages();
    PassTime(1);
    const auto& corpse =
        *Engine::Content::Find<Engine::Node>("templates/drops/corpse")->FindComponent<ItemsContainerEntity>();
    const CharacterItem fish = CharacterItem::Create(IdOf("Raw Fish"), 1, 3);
    // The host reaches a corpse whose sack lies within its pick-up distance and one more metre.
    const float reach = GameInstance::Singleton()->pickUpItemDistance + 1.0f;
    for (const auto [away, isTaken] : {std::pair(reach + 0.2f, true), std::pair(reach + 1.1f, false)}) {
        const Engine::Ref<ItemsContainerEntity> sack =
            ItemsContainerEntity::DropItems(corpse, nullptr, hero.Position() + Vector3(away, 0, 0), {},
                                            RewardGivenType::KillMonster, {fish}, {hero.Id()}, 60);
        PassTime(0.5f);
        const int before = CountNonEquipItems(hero, fish.dataId);
        sack->OnActivate();
        PassTime(0.5f);
        EXPECT_EQ(FindWidget("Loot/TakeAll") != nullptr, isTaken) << away << " m off";
        if (isTaken) {
            Click("Loot/TakeAll");
            WaitUntil([&] { return CountNonEquipItems(hero, fish.dataId) == before + 3; }, 5);
            EXPECT_FALSE(WasTold(UITextKeys::UI_ERROR_CHARACTER_IS_TOO_FAR));
        } else {
            hero.CallCmdPickupAllItemsFromContainer(sack->GetObjectId());
            PassTime(0.5f);
            EXPECT_TRUE(WasTold(UITextKeys::UI_ERROR_CHARACTER_IS_TOO_FAR));
        }
        if (sack) {
            sack->NetworkDestroy();
        }
        PassTime(0.5f);
    }
}

TEST(BagPlay, AClickOnACorpseOpensItsLootAndTakingAllLeavesNothing) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    const auto& corpse =
        *Engine::Content::Find<Engine::Node>("templates/drops/corpse")->FindComponent<ItemsContainerEntity>();
    const int fish = BaseGameData::MakeDataId("Raw Fish");
    const Vector3 place = hero.Position() + Vector3(1.5f, 0, 0);
    const Engine::Ref<ItemsContainerEntity> sack = ItemsContainerEntity::DropItems(
        corpse, nullptr, place, {}, RewardGivenType::KillMonster,
        {CharacterItem::Create(*GameInstance::Items.Find(fish)[0], 1, 3)}, {hero.Id()}, 60);
    // Coming near opens the loot; once closed, a click on the corpse opens it again.
    WaitUntil([] { return FindWidget("Loot/TakeAll") != nullptr; }, 5);
    PressKey(Engine::KeyCode::Escape);
    PassTime(0.5f);
    ASSERT_EQ(FindWidget("Loot/TakeAll"), nullptr);
    Click(Math::XY(Engine::Camera::Main()->WorldToScreenPoint(place + Vector3(0, 0.3f, 0))));
    WaitUntil([] { return FindWidget("Loot/TakeAll") != nullptr; }, 5);
    Click("Loot/TakeAll");
    WaitUntil([&] { return CountNonEquipItems(hero, fish) == 3; }, 5);
    WaitUntil([&] { return !sack || !sack->IsSpawned(); }, 5);
}

// A corpse beside the player holds fish, tea and iron. While its loot is open at 5 frames a second, the fish is taken
// (as another way of taking does, by the pick-up command), and a click comes down at once where the tea stood: it
// chooses the tea, and the iron stands where it stood.
TEST(BagPlay, TheLootOfACorpseKeepsEachStackWhereItStoodWhenOneIsTaken) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    const auto& corpse =
        *Engine::Content::Find<Engine::Node>("templates/drops/corpse")->FindComponent<ItemsContainerEntity>();
    std::vector<CharacterItem> stacks;
    for (const char* item : {"Raw Fish", "Tailwind Tea", "Bilge Iron"}) {
        stacks.push_back(CharacterItem::Create(*GameInstance::Items.Find(BaseGameData::MakeDataId(item))[0], 1, 1));
    }
    const Engine::Ref<ItemsContainerEntity> sack =
        ItemsContainerEntity::DropItems(corpse, nullptr, hero.Position() + Vector3(1.5f, 0, 0), {},
                                        RewardGivenType::KillMonster, stacks, {hero.Id()}, 60);
    WaitUntil([] { return FindWidget("Loot/TakeAll") != nullptr; }, 5);
    SlowFrames slow(5);
    const auto placeOf = [](std::string_view item) {
        return Engine::RectTransform::Of(CellOf("Loot", item)).WorldRect().Center();
    };
    const Vector2 tea = placeOf("Tailwind Tea");
    const Vector2 iron = placeOf("Bilge Iron");
    hero.CallCmdPickupItemFromContainer(sack->GetObjectId(), 0, -1);
    StepUntil([&] { return sack->Items().Count() == 2; });
    ClickOnArrival(tea);
    PassTime(0.4f);
    const Engine::Node* details = FindWidget("Loot/Details");
    ASSERT_NE(details, nullptr);
    EXPECT_EQ(details->FindComponent<UICharacterItem>()->GetCharacterItem().dataId,
              BaseGameData::MakeDataId("Tailwind Tea"));
    EXPECT_EQ(placeOf("Bilge Iron"), iron);
}

// A click on a corpse from afar walks up until its loot opens, a few metres off. From there the pick-up key takes the
// loot too: first a stack that lies nearer, then what the corpse holds.
TEST(BagPlay, ThePickUpKeyTakesTheLootThatAClickOpenedFromAfar) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    PassTime(1);
    const auto& corpse =
        *Engine::Content::Find<Engine::Node>("templates/drops/corpse")->FindComponent<ItemsContainerEntity>();
    const CharacterItem fish = CharacterItem::Create(IdOf("Raw Fish"), 1, 3);
    const Vector3 place = hero.Position() + Vector3(8, 0, 0);
    ItemsContainerEntity::DropItems(corpse, nullptr, place, {}, RewardGivenType::KillMonster, {fish}, {hero.Id()}, 60);
    PassTime(1);
    Click(Math::XY(Engine::Camera::Main()->WorldToScreenPoint(place + Vector3(0, 0.3f, 0))));
    WaitUntil([] { return FindWidget("Loot/TakeAll") != nullptr; }, 8);
    PassTime(0.5f);
    const float away = Math::Distance(hero.Position(), place);
    EXPECT_GT(away, 3.0f);
    PressKey(Engine::KeyCode::Escape);

    const Vector3 side = Math::Normalized(Math::Cross(place - hero.Position(), Math::kUp));
    DropOnTheGround("Driftwood", hero.Position() + side * 2.5f, {hero.Id()}, 2);
    PassTime(1);
    PressKey(Engine::KeyCode::Z);
    WaitUntil([&] { return CountNonEquipItems(hero, IdOf("Driftwood")) == 2; }, 8);
    // Once the hands are free again.
    PassTime(1);
    EXPECT_EQ(CountNonEquipItems(hero, fish.dataId), 0);
    PressKey(Engine::KeyCode::Z);
    WaitUntil([&] { return CountNonEquipItems(hero, fish.dataId) == 3; }, 8);
}

// A Warrior with broth on the bar fells a Cockle Hopper by mouse and the attack key, at 5 frames a second, and takes
// the broth that it drops with the pick-up key: it joins the stack in the bag, and the bar counts them all.
TEST(BagPlay, BrothFromAFelledFoeJoinsTheStackThatTheBarCounts) {
    EnterTown("Warrior").SetLevel(8);
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {0, 0, -40});
    Give(hero, "Kelp Broth", 19);
    hero.CallCmdAssignHotkey("Hotkey1", HotkeyType::Item, "Kelp Broth");
    const int broth = IdOf("Kelp Broth");
    const int held = CountNonEquipItems(hero, broth);
    auto& hopper = Spawn("templates/monsters/cockle_hopper", hero.Position() + hero.GetNode().Forward() * 2.5f);
    PassTime(2);
    const SlowFrames slow(5);
    Click(Math::XY(Engine::Camera::Main()->WorldToScreenPoint(hopper.Position() + Vector3(0, 0.3f, 0))));
    hopper.SetCurrentHp(1);
    // Its broth falls.
    Engine::Random::SetSource([] { return 0.1; });
    HoldKey(Engine::KeyCode::F);
    WaitUntil([&] { return hopper.IsDead(); }, 10);
    ReleaseKey(Engine::KeyCode::F);
    Engine::Random::SetSource({});
    // Its driftwood may lie nearer: each press takes one drop.
    for (int press = 0; press < 4 && CountNonEquipItems(hero, broth) == held; ++press) {
        PassTime(1.5f);
        QuickPress(Engine::KeyCode::Z);
        HoldsWithin([&] { return CountNonEquipItems(hero, broth) > held; }, 3);
    }
    ASSERT_EQ(CountNonEquipItems(hero, broth), held + 1);
    PassTime(1);

    EXPECT_EQ(std::ranges::count(hero.NonEquipItems(), broth, &CharacterItem::dataId), 1);
    const auto* amount = WidgetNamed("HotkeyBar/Hotkey1").FindDescendant("Amount")->FindComponent<Engine::Label>();
    EXPECT_EQ(amount->GetText(), std::to_string(held + 1));
}

// A stack of a corpse is taken as far as the player asks, from the window's button or from the details' own.
TEST(BagPlay, PartOfALootedStackIsTakenAndTheRestLater) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    const auto& corpse =
        *Engine::Content::Find<Engine::Node>("templates/drops/corpse")->FindComponent<ItemsContainerEntity>();
    const int broth = IdOf("Kelp Broth");
    const int before = CountNonEquipItems(hero, broth);
    const Engine::Ref<ItemsContainerEntity> sack = ItemsContainerEntity::DropItems(
        corpse, nullptr, hero.Position() + Vector3(1.5f, 0, 0), {}, RewardGivenType::KillMonster,
        {CharacterItem::Create(*GameInstance::Items.Find(broth)[0], 1, 20)}, {hero.Id()}, 60);
    WaitUntil([] { return FindWidget("Loot/Grid/ItemCell") != nullptr; }, 5);
    const auto Answer = [](std::string_view amount) {
        WaitUntil([] { return FindWidget("InputDialog/Confirm") != nullptr; });
        TypeInto("InputDialog/Input", amount);
        Click("InputDialog/Confirm");
    };

    Click("Loot/Grid/ItemCell");
    Click("Loot/Details/Buttons/Take");
    Answer("5");
    WaitUntil([&] { return CountNonEquipItems(hero, broth) == before + 5; }, 5);
    ASSERT_TRUE(sack);
    EXPECT_EQ(sack->Items()[0].amount, 15);

    // The window's own button asks only where the window is set to; by default it takes the stack whole.
    PassTime(0.3f);
    auto& loot = *FindWidget("Loot")->FindComponent<UIItemsContainer>();
    loot.doNotAskForAmount = false;
    Click("Loot/Grid/ItemCell");
    Click("Loot/Buttons/Take");
    Answer("4");
    WaitUntil([&] { return CountNonEquipItems(hero, broth) == before + 9; }, 5);
    EXPECT_EQ(sack->Items()[0].amount, 11);
    // The stack is still chosen.
    loot.doNotAskForAmount = true;
    PassTime(0.3f);
    Click("Loot/Buttons/Take");
    WaitUntil([&] { return CountNonEquipItems(hero, broth) == before + 20; }, 5);
}

// A looted stack carried onto a stack of the bag is taken; let go on the bag's window, where no stack is, it stays.
TEST(BagPlay, ALootedStackCarriedOntoABagCellIsTaken) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    Give(hero, "Kelp Broth");
    const auto& corpse =
        *Engine::Content::Find<Engine::Node>("templates/drops/corpse")->FindComponent<ItemsContainerEntity>();
    const int fish = IdOf("Raw Fish");
    const int before = CountNonEquipItems(hero, fish);
    ItemsContainerEntity::DropItems(corpse, nullptr, hero.Position() + Vector3(1.5f, 0, 0), {},
                                    RewardGivenType::KillMonster,
                                    {CharacterItem::Create(*GameInstance::Items.Find(fish)[0], 1, 1)}, {hero.Id()}, 60);
    WaitUntil([] { return FindWidget("Loot/Grid/ItemCell") != nullptr; }, 5);
    PressKey(Engine::KeyCode::I);
    WaitUntil([] { return FindWidget("Items/Bag") != nullptr; });

    Drag(CellOf("Loot", "Raw Fish"), "Bag/WindowTitle");
    PassTime(0.5f);
    EXPECT_EQ(CountNonEquipItems(hero, fish), before);
    Drag(CellOf("Loot", "Raw Fish"), BagCellOf("Kelp Broth"));
    WaitUntil([&] { return CountNonEquipItems(hero, fish) == before + 1; }, 5);
}

TEST(BagPlay, AStoredHatDraggedOntoTheWornOneChangesPlacesWithIt) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    const int hat = IdOf("Oilcloth Hat");
    hero.EquipItems().Add(CharacterItem::Create(hat, 1, 1));
    const StorageId storage = *GetStorageId(hero, StorageType::Player, 0);
    IServerStorageHandlers& storages = *GameInstance::ServerStorageHandlers;
    storages.SetStorageItems(storage, {CharacterItem::Create(hat, 4, 1)});
    const auto worn = [&] { return hero.EquipItems().IsEmpty() ? 0 : hero.EquipItems()[0].level; };
    const auto stored = [&] {
        const std::vector<CharacterItem> items = storages.GetStorageItems(storage);
        return items.empty() || items[0].dataId != hat ? 0 : items[0].level;
    };

    OpenOwnStorage();
    if (!FindWidget("Items/Equipment")) {
        PressKey(Engine::KeyCode::O);
    }
    WaitUntil([] { return FindWidget("Equipment/Hat") != nullptr; });
    SavePicture("storage_and_equipment_ENG");

    Drag("Storage/Grid/Content/StorageCell", "Equipment/Hat");
    WaitUntil([&] { return worn() == 4 && stored() == 1; }, 5);
    EXPECT_EQ(hero.EquipItems().Count(), 1);
}

TEST(BagPlay, AStoredStackChangesPlacesWithTheStackItIsDroppedOnInTheStorageOrInTheBag) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    const int hat = IdOf("Oilcloth Hat");
    const int cutlass = IdOf("Pilot Cutlass");
    Give(hero, "Driftwood", 3);
    const StorageId storage = *GetStorageId(hero, StorageType::Player, 0);
    IServerStorageHandlers& storages = *GameInstance::ServerStorageHandlers;
    storages.SetStorageItems(storage, {CharacterItem::Create(hat, 1, 1), CharacterItem::Create(cutlass, 1, 1)});
    const auto stored = [&] {
        std::vector<int> ids;
        for (const CharacterItem& item : storages.GetStorageItems(storage)) {
            if (!IsEmptySlot(item)) {
                ids.push_back(item.dataId);
            }
        }
        return ids;
    };
    OpenOwnStorage();
    if (!FindWidget("Items/Bag")) {
        PressKey(Engine::KeyCode::I);
    }
    WaitUntil([] { return FindWidget("Items/Bag") != nullptr; });

    Drag(CellOf("Storage", "Pilot Cutlass"), CellOf("Storage", "Oilcloth Hat"));
    WaitUntil([&] { return stored() == std::vector{cutlass, hat}; }, 5);

    // Dropped on a stack in the bag, the stored hat and that stack change places.
    Drag(CellOf("Storage", "Oilcloth Hat"), BagCellOf("Driftwood"));
    WaitUntil([&] { return stored() == std::vector{cutlass, IdOf("Driftwood")}; }, 5);
    EXPECT_EQ(CountNonEquipItems(hero, hat), 1);
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Driftwood")), 0);
}

// No recipe of the starter game takes an item of level 10 or more; one that does is offered when such an item is
// dropped on the craft area beside an NPC who crafts, once for each of its recipes that names the NPC.
TEST(BagPlay, ARaisedWeaponDroppedOnTheCraftAreaBesidePimsaOpensHisRecipeForIt) {
    Engine::Content::AddFile("data/reforging.json", R"({"Reforge A Cutlass": {
        "type": "ItemCraftFormula", "defaultTitle": "Reforge A Cutlass", "category": "Chandler Pimsa",
        "itemCraft": {"craftingItem": {"type": "ItemRandomByWeightTable",
                                       "randomItems": [{"item": "Deckhand Bow", "minAmount": 1, "maxAmount": 1, "randomWeight": 1}]},
                      "craftingChance": 1, "requireItems": [{"item": "Pilot Cutlass", "level": 10, "amount": 1}]}}})");
    Engine::Content::AddFile("screens/test_craft_area.json", R"({"name": "CraftScreen",
        "components": {"Canvas": {"sortingOrder": 20}, "CanvasScaler": {}, "CraftItemUIActivator": {"activateObjects": ["CraftArea"]}},
        "children": [{"name": "CraftArea", "active": false,
                      "components": {"RectTransform": {"anchor": "Left", "position": [200, 0], "size": [120, 120]},
                                     "Image": {"style": "Well"}, "UIItemCraftDropHandler": {}}}]})");
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    Give(hero, "Pilot Cutlass", 1, 10);
    Engine::Instantiate(*Engine::Content::Find<Engine::Node>("screens/test_craft_area"));
    OpenBagAndEquipment();
    const auto offered = [] {
        const Engine::Node* craft = FindWidget("Workshop/Craft");
        return craft && ShowsText("Deckhand Bow");
    };
    PassTime(0.3f);
    EXPECT_EQ(FindWidget("CraftArea"), nullptr) << "the area shows only beside an NPC who crafts";

    StandBy(NpcNamed("Chandler Pimsa"));
    WaitUntil([] { return FindWidget("CraftArea") != nullptr; }, 5);
    Drag(BagCellOf("Pilot Cutlass"), "CraftArea");
    WaitUntil(offered, 5);
    EXPECT_EQ(Engine::Scenes::Find<UIItemCraft>()->GetItemCraft(),
              &GameInstance::ItemCraftFormulas.ValueOr(IdOf("Reforge A Cutlass"))->itemCraft);

    // A weapon below level 10 is no material for it.
    Click("Workshop/Craft/Close");
    WaitUntil([] { return FindWidget("Workshop/Craft") == nullptr; }, 5);
    const int cutlass = IndexOfNonEquipItem(hero, IdOf("Pilot Cutlass"));
    CharacterItem lowered = hero.NonEquipItems()[cutlass];
    lowered.level = 9;
    hero.NonEquipItems().Set(cutlass, lowered);
    PassTime(0.3f);
    Drag(BagCellOf("Pilot Cutlass"), "CraftArea");
    PassTime(0.5f);
    EXPECT_FALSE(offered());
}

TEST(BagPlay, AnItemCarriedOntoTheStorageWindowGoesIntoTheStorage) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    Give(hero, "Pilot Cutlass");
    const StorageId storage = *GetStorageId(hero, StorageType::Player, 0);
    IServerStorageHandlers& storages = *GameInstance::ServerStorageHandlers;
    const auto stored = [&] {
        const std::vector<CharacterItem> items = storages.GetStorageItems(storage);
        return std::ranges::count(items, IdOf("Pilot Cutlass"), &CharacterItem::dataId);
    };
    OpenOwnStorage();
    if (!FindWidget("Items/Bag")) {
        PressKey(Engine::KeyCode::I);
    }
    WaitUntil([] { return FindWidget("Items/Bag") != nullptr; });
    Drag(BagCellOf("Pilot Cutlass"), "Storage/Limits");
    WaitUntil([&] { return stored() == 1; }, 5);
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Pilot Cutlass")), 0);
}

// The secondary button turns the view wherever its drag begins: dragged so from the bag or the worn gear, an item is
// neither equipped (nor refused for its level), thrown to the ground, nor taken off.
TEST(BagPlay, ADragOfTheSecondaryButtonMovesNoItem) {
    KeepGameMessages();
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    Give(hero, "Pilot Cutlass");
    const int broth = CountNonEquipItems(hero, IdOf("Kelp Broth"));
    OpenBagAndEquipment();
    const Vector2 world{640, 420};
    Drag(BagCellOf("Pilot Cutlass"), "Equipment/Right0", 1);
    Drag(BagCellOf("Kelp Broth"), world, 1);
    Drag("Equipment/Right0", world, 1);
    PassTime(1);
    EXPECT_FALSE(WasTold(UITextKeys::UI_ERROR_NOT_ENOUGH_LEVEL));
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Pilot Cutlass")), 1);
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Kelp Broth")), broth);
    ASSERT_NE(hero.GetEquipWeapons().rightHand.GetItem(), nullptr);
    EXPECT_EQ(hero.GetEquipWeapons().rightHand.GetItem()->Title(), "Deckhand Cutlass");
}

// An item above the player's level, carried onto the hand or used from the bag, is named with the level it needs.
TEST(BagPlay, AnItemAboveThePlayersLevelSaysWhichLevelItNeeds) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    hero.SetLevel(2);
    Give(hero, "Pilot Cutlass");
    OpenBagAndEquipment();
    Drag(BagCellOf("Pilot Cutlass"), "Equipment/Right0");
    WaitUntil([] { return ShowsText("Pilot Cutlass needs level 4; you are level 2."); }, 2);
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Pilot Cutlass")), 1);

    auto* broth = dynamic_cast<BaseUsableItem*>(GameInstance::Items.ValueOr(IdOf("Kelp Broth")));
    ASSERT_NE(broth, nullptr);
    broth->requirement.level = 9;
    PassTime(5);
    EXPECT_FALSE(hero.CallCmdUseItem(IndexOfNonEquipItem(hero, IdOf("Kelp Broth"))));
    WaitUntil([] { return ShowsText("Kelp Broth needs level 9; you are level 2."); }, 2);
    SavePicture("item_needs_level_told");
}

// A primer read in vain is spent all the same, and its reader is told so rather than only that it failed.
TEST(BagPlay, APrimerReadInVainSaysThatTheBookIsSpent) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    Give(hero, "Knotlore Primer");
    PassTime(1);
    Engine::Random::SetSource([] { return 0.999; });
    EXPECT_TRUE(hero.CallCmdUseItem(IndexOfNonEquipItem(hero, IdOf("Knotlore Primer"))));
    WaitUntil([] { return ShowsText("The reading did not take, and the book is spent."); }, 2);
    Engine::Random::SetSource({});
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Knotlore Primer")), 0);
}

TEST(BagPlay, ADroppedStackIsListedOnTheGroundAndPickedUpAgain) {
    BasePlayerCharacterEntity& hero = EnterTown("Ninja");
    const int driftwood = Give(hero, "Driftwood", 6);
    OpenBagAndEquipment();
    ASSERT_TRUE(hero.CallCmdDropItem(driftwood, 6));
    WaitUntil([] { return FindWidget("PickUp/ItemCell") != nullptr; });
    EXPECT_EQ(CountNonEquipItems(hero, BaseGameData::MakeDataId("Driftwood")), 0);
    // The list opens by itself beside the character, not over it.
    const Engine::Rect list = FindWidget("PickUp")->FindComponent<Engine::RectTransform>()->WorldRect();
    for (const float height : {0.2f, 1.0f, 1.6f}) {
        const Vector3 spot = Engine::Camera::Main()->WorldToScreenPoint(hero.Position() + Vector3(0, height, 0));
        for (const float side : {-30.0f, 0.0f, 30.0f}) {
            EXPECT_FALSE(list.Contains({spot.x + side, spot.y})) << height << " m up, " << side << " px aside";
        }
    }
    // The ninja's bow takes arrows from the bag once it is in hand.
    CharacterItem bow = hero.NonEquipItems()[IndexOfNonEquipItem(hero, BaseGameData::MakeDataId("Deckhand Bow"))];
    hero.SetEquipWeapons({bow, {}});
    PassTime(0.5f);
    SavePicture("ground_and_ammo_ENG");

    // While the hands are busy picking up, the bow is put away, and it comes back with the stack.
    const auto bowShown = [&] {
        const BaseCharacterModel& model = *hero.CharacterModel();
        const BaseEquipmentEntity* held = model.GetRightHandEquipmentEntity();
        held = held ? held : model.GetLeftHandEquipmentEntity();
        return held && held->GetNode().FindChild("Model")->IsActive();
    };
    ASSERT_TRUE(bowShown());
    Click("PickUp/ItemCell");
    Click("PickUp/Take");
    PassTime(1);
    EXPECT_FALSE(bowShown());
    WaitUntil([&] { return CountNonEquipItems(hero, BaseGameData::MakeDataId("Driftwood")) == 6; }, 15.0f);
    EXPECT_TRUE(bowShown());
    WaitUntil([] { return !FindWidget("PickUp"); });
}

// A blade refined far enough to burn is put away for a pickup with its flames, which come back with it.
TEST(BagPlay, ABurningBladePutAwayForAPickupTakesItsFlamesAlong) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    EquipWeapons held = hero.GetEquipWeapons();
    held.rightHand.level = 10;
    hero.SetEquipWeapons(held);
    const int driftwood = Give(hero, "Driftwood", 6);
    PassTime(0.5f);
    const auto shows = [&](std::string_view part) {
        const BaseEquipmentEntity* blade = hero.CharacterModel()->GetRightHandEquipmentEntity();
        return blade && blade->GetNode().FindChild(part)->IsActive();
    };
    ASSERT_TRUE(shows("Model") && shows("Flames"));
    ASSERT_TRUE(hero.CallCmdDropItem(driftwood, 6));
    WaitUntil([] { return FindWidget("PickUp/ItemCell") != nullptr; });
    Click("PickUp/ItemCell");
    Click("PickUp/Take");
    PassTime(1);
    EXPECT_FALSE(shows("Model"));
    EXPECT_FALSE(shows("Flames"));
    WaitUntil([&] { return CountNonEquipItems(hero, BaseGameData::MakeDataId("Driftwood")) == 6; }, 15.0f);
    EXPECT_TRUE(shows("Model") && shows("Flames"));
}

// The panel beside the weapon sets counts the arrows carried for the bow in hand, again whenever the bag changes.
TEST(BagPlay, TheAmmoPanelCountsTheArrowsCarriedForTheBowInHand) {
    BasePlayerCharacterEntity& hero = EnterTown("Ninja");
    const auto reserve = [] {
        const Engine::Node* label = FindWidget("Ammo/RightHandReserve");
        return label ? Engine::Markup::Strip(label->FindComponent<Engine::Label>()->GetText()) : std::string();
    };
    PassTime(0.5f);
    EXPECT_EQ(FindWidget("Ammo/RightHandAmmo"), nullptr);
    GameInstance::ClientInventoryHandlers->RequestEquipWeapon(
        {IndexOfNonEquipItem(hero, IdOf("Deckhand Bow")), 0, false}, {});
    const int arrows = CountNonEquipItems(hero, IdOf("Reed Arrow"));
    ASSERT_GT(arrows, 0);
    WaitUntil([&] { return reserve() == std::to_string(arrows); }, 5);
    EXPECT_EQ(FindWidget("Ammo/RightHandCurrent"), nullptr) << "the bow holds no rounds of its own";

    Give(hero, "Barbed Arrow", 1000);
    WaitUntil([&] { return reserve() == Engine::Text::N0(arrows + 1000); }, 5);
}

TEST(BagPlay, EveryStackNearbyIsTakenWithOneButton) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    ASSERT_TRUE(hero.CallCmdDropItem(Give(hero, "Driftwood", 4), 4));
    ASSERT_TRUE(hero.CallCmdDropItem(Give(hero, "Raw Fish", 2), 2));
    WaitUntil([] { return FindWidget("PickUp/TakeAll") != nullptr; });
    PassTime(0.5f);
    Click("PickUp/TakeAll");
    const auto count = [&](const char* item) { return CountNonEquipItems(hero, BaseGameData::MakeDataId(item)); };
    WaitUntil([&] { return count("Driftwood") == 4 && count("Raw Fish") == 2; }, 15.0f);
    WaitUntil([] { return !FindWidget("PickUp"); });
}

TEST(BagPlay, AChartUsedOnTheShoalsShowsTheWayToTheNearestHiddenTreasureAndIsKept) {
    EnterTown("Warrior");
    BasePlayerCharacterEntity& hero = TravelTo("Wrackweed Shoals", {0, 0, -40});
    const std::string treasure = "templates/harvestables/buried_treasure";
    const Vector3 near = hero.Position() + Vector3(6, 0, 0);
    Spawn<HarvestableEntity>(treasure, hero.Position() + Vector3(-20, 0, 0));
    Spawn<HarvestableEntity>(treasure, near);
    Give(hero, "Soggy Chart");
    OpenBagAndEquipment();
    WaitUntil([] { return FindWidget("Bag")->FindComponent<UINonEquipItems>()->CacheSelectionManager().Count() > 0; });

    BagCellOf("Soggy Chart").FindComponent<UICharacterItem>()->OnClickUse();
    PassTime(0.6f);
    const auto& line = *hero.FindInChildren<Engine::LineRenderer>();
    ASSERT_GE(line.points.size(), 2u);
    EXPECT_LT(Math::Distance(Math::XZ(line.points.back()), Math::XZ(near)), 0.5f);
    EXPECT_EQ(CountNonEquipItems(hero, BaseGameData::MakeDataId("Soggy Chart")), 1);
}

/// The titles the bag shows, in its order.
std::vector<std::string> BagTitles() {
    UICharacterItemSelectionManager& manager =
        FindWidget("Bag")->FindComponent<UINonEquipItems>()->CacheSelectionManager();
    std::vector<std::string> titles;
    for (int entry = 0; entry < manager.Count(); ++entry) {
        if (const BaseItem* shown = manager.Get(entry)->GetItem()) {
            titles.push_back(shown->Title());
        }
    }
    return titles;
}

TEST(BagPlay, SortingPutsGearFirstAndJunkLastAndKeepsEveryStack) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    Give(hero, "Driftwood", 3);
    Give(hero, "Kelp Broth", 2);
    const int wood = CountNonEquipItems(hero, IdOf("Driftwood"));
    const int broth = CountNonEquipItems(hero, IdOf("Kelp Broth"));
    Give(hero, "Oilcloth Boots");
    Give(hero, "Mudpick");
    OpenBagAndEquipment();
    const std::vector<std::string> before = BagTitles();

    Click("Bag/Sort");
    const auto at = [](const std::vector<std::string>& titles, std::string_view title) {
        return std::ranges::find(titles, title) - titles.begin();
    };
    WaitUntil([&] { return at(BagTitles(), "Oilcloth Boots") < at(BagTitles(), "Driftwood"); });
    const std::vector<std::string> after = BagTitles();
    EXPECT_LT(at(after, "Oilcloth Boots"), at(after, "Mudpick"));
    EXPECT_LT(at(after, "Mudpick"), at(after, "Kelp Broth"));
    EXPECT_LT(at(after, "Kelp Broth"), at(after, "Driftwood"));
    EXPECT_TRUE(std::ranges::is_permutation(before, after));
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Driftwood")), wood);
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Kelp Broth")), broth);
}

/// How many sockets the first piece of an item in the bag has.
int SocketsOf(const BaseCharacterEntity& character, std::string_view item) {
    const int at = IndexOfNonEquipItem(character, IdOf(item));
    return at < 0 ? -1 : static_cast<int>(character.NonEquipItems()[at].sockets.size());
}

// A guest's drop is answered a round trip later, and until then the bag shows the slots as they were. A drop made
// meanwhile would name slots whose contents have moved: the needle meant for the ring would bore the sword that has
// taken the ring's place. So it is let go, and the next drop after the answer goes where the player aims it.
TEST(BagPlay, AGuestsDropBeforeTheFirstIsAnsweredSpendsNothingOnAnItemThatHasMovedIntoItsPlace) {
    SlowGuest slow;
    auto& [guest, line, visitor] = slow;
    for (const char* item : {"Ebbcutter", "Ropeknot Ring", "Boring Scrimshaw Needle"}) {
        Give(visitor, item);
    }
    const int swordSockets = SocketsOf(visitor, "Ebbcutter");
    guest.Do([] {
        WaitUntil([] { return CountNonEquipItems(Me(), IdOf("Boring Scrimshaw Needle")) == 1; }, 10);
        OpenBagAndEquipment();
    });
    line.relay.quality.delayMilliseconds = 600;
    const int swordAt = IndexOfNonEquipItem(visitor, IdOf("Ebbcutter"));
    guest.Do([] {
        Drag(BagCellOf("Ebbcutter"), BagCellOf("Ropeknot Ring"));
        Drag(BagCellOf("Boring Scrimshaw Needle"), BagCellOf("Ropeknot Ring"));
    });
    WaitUntil([&] { return IndexOfNonEquipItem(visitor, IdOf("Ebbcutter")) != swordAt; }, 5);
    PassTime(3);
    EXPECT_EQ(CountNonEquipItems(visitor, IdOf("Boring Scrimshaw Needle")), 1);
    EXPECT_EQ(SocketsOf(visitor, "Ebbcutter"), swordSockets);

    guest.Do([] { Drag(BagCellOf("Boring Scrimshaw Needle"), BagCellOf("Ropeknot Ring")); });
    WaitUntil([&] { return CountNonEquipItems(visitor, IdOf("Boring Scrimshaw Needle")) == 0; }, 5);
    EXPECT_EQ(SocketsOf(visitor, "Ebbcutter"), swordSockets);
}

// A stored cutlass dropped on the driftwood in the bag changes places with it, a round trip later. A drop made
// meanwhile of what the bag still shows as the driftwood would carry the cutlass off instead, so it is let go too.
TEST(BagPlay, AGuestsDropBeforeAStoredItemHasComeIntoTheBagMovesNothingElse) {
    SlowGuest slow;
    auto& [guest, line, visitor] = slow;
    Give(visitor, "Driftwood");
    Give(visitor, "Ropeknot Ring");
    const StorageId storage = *GetStorageId(visitor, StorageType::Player, 0);
    GameInstance::ServerStorageHandlers->SetStorageItems(storage, {CharacterItem::Create(IdOf("Pilot Cutlass"), 1, 1)});
    const NpcEntity& tezbek = NpcNamed("Tallyman Tezbek");
    visitor.Teleport(tezbek.Position() + tezbek.GetNode().Forward() * 2.0f, Math::kIdentity, false);
    PassTime(1);
    guest.Do([] {
        WaitUntil([] { return CountNonEquipItems(Me(), IdOf("Ropeknot Ring")) == 1; }, 10);
        AskTezbekForStorage(10);
        if (!FindWidget("Items/Bag")) {
            PressKey(Engine::KeyCode::I);
        }
        WaitUntil([] { return FindWidget("Items/Bag") != nullptr; });
    });
    const int woodAt = IndexOfNonEquipItem(visitor, IdOf("Driftwood"));
    const int ringAt = IndexOfNonEquipItem(visitor, IdOf("Ropeknot Ring"));
    line.relay.quality.delayMilliseconds = 600;
    // A host without a database cannot write the swap into the player log.
    ExpectedErrors unlogged("no database client");
    guest.Do([] {
        Drag(CellOf("Storage", "Pilot Cutlass"), BagCellOf("Driftwood"));
        Drag(BagCellOf("Driftwood"), BagCellOf("Ropeknot Ring"));
    });
    WaitUntil([&] { return IndexOfNonEquipItem(visitor, IdOf("Pilot Cutlass")) >= 0; }, 5);
    PassTime(3);
    EXPECT_EQ(IndexOfNonEquipItem(visitor, IdOf("Pilot Cutlass")), woodAt);
    EXPECT_EQ(IndexOfNonEquipItem(visitor, IdOf("Ropeknot Ring")), ringAt);

    guest.Do([] { Drag(BagCellOf("Pilot Cutlass"), BagCellOf("Ropeknot Ring")); });
    WaitUntil([&] { return IndexOfNonEquipItem(visitor, IdOf("Pilot Cutlass")) == ringAt; }, 5);
}

/// A point of the screen where only the world lies, and over it the area that throws a carried item to the ground.
const Vector2 kGround(620, 590);

// Until the answer to a swap, the bag still shows the ring where the sword now lies. A ring thrown to the ground
// meanwhile would throw the sword, so the throw is let go as well; after the answer the ring goes.
TEST(BagPlay, AGuestsThrowBeforeASwapIsAnsweredDropsNothing) {
    SlowGuest slow;
    auto& [guest, line, visitor] = slow;
    Give(visitor, "Ebbcutter");
    Give(visitor, "Ropeknot Ring");
    guest.Do([] {
        WaitUntil([] { return CountNonEquipItems(Me(), IdOf("Ropeknot Ring")) == 1; }, 10);
        OpenBagAndEquipment();
    });
    const int swordAt = IndexOfNonEquipItem(visitor, IdOf("Ebbcutter"));
    line.relay.quality.delayMilliseconds = 600;
    guest.Do([] {
        Drag(BagCellOf("Ropeknot Ring"), BagCellOf("Ebbcutter"));
        Drag(BagCellOf("Ropeknot Ring"), kGround);
    });
    PassTime(3);
    EXPECT_EQ(IndexOfNonEquipItem(visitor, IdOf("Ropeknot Ring")), swordAt);
    EXPECT_EQ(CountNonEquipItems(visitor, IdOf("Ebbcutter")), 1);
    EXPECT_EQ(CountNonEquipItems(visitor, IdOf("Ropeknot Ring")), 1);

    guest.Do([] { Drag(BagCellOf("Ropeknot Ring"), kGround); });
    WaitUntil([&] { return CountNonEquipItems(visitor, IdOf("Ropeknot Ring")) == 0; }, 5);
    EXPECT_EQ(CountNonEquipItems(visitor, IdOf("Ebbcutter")), 1);
}

// A click on an item's details names its slot as the bag shows it, and until the answer to a swap the bag shows the
// broth where the tea now lies. A broth drunk meanwhile would drink the tea, so the click is let go as the drop after a
// drop is; after the answer the broth is drunk.
TEST(BagPlay, AGuestsClickBeforeASwapIsAnsweredUsesNothingThatHasMovedIntoItsPlace) {
    SlowGuest slow;
    auto& [guest, line, visitor] = slow;
    Give(visitor, "Kelp Broth", 3);
    Give(visitor, "Tailwind Tea", 3);
    guest.Do([] {
        WaitUntil([] { return CountNonEquipItems(Me(), IdOf("Tailwind Tea")) == 3; }, 10);
        OpenBagAndEquipment();
    });
    const int brothAt = IndexOfNonEquipItem(visitor, IdOf("Kelp Broth"));
    const int broth = CountNonEquipItems(visitor, IdOf("Kelp Broth"));
    line.relay.quality.delayMilliseconds = 600;
    guest.Do([] {
        Drag(BagCellOf("Tailwind Tea"), BagCellOf("Kelp Broth"));
        Click(BagCellOf("Kelp Broth"));
        WaitUntil([] { return FindWidget("Bag/Details/Buttons/Use") != nullptr; }, 1);
        Click("Bag/Details/Buttons/Use");
    });
    PassTime(3);
    EXPECT_NE(IndexOfNonEquipItem(visitor, IdOf("Kelp Broth")), brothAt);
    EXPECT_EQ(CountNonEquipItems(visitor, IdOf("Tailwind Tea")), 3);
    EXPECT_EQ(CountNonEquipItems(visitor, IdOf("Kelp Broth")), broth);

    guest.Do([] {
        Click(BagCellOf("Kelp Broth"));
        WaitUntil([] { return FindWidget("Bag/Details/Buttons/Use") != nullptr; }, 1);
        Click("Bag/Details/Buttons/Use");
    });
    WaitUntil([&] { return CountNonEquipItems(visitor, IdOf("Kelp Broth")) == broth - 1; }, 5);
    EXPECT_EQ(CountNonEquipItems(visitor, IdOf("Tailwind Tea")), 3);
}

// The bar finds its item's stack in the bag as the bag shows it, so a hotkey pressed before the answer to a swap is let
// go too, and the broth is drunk once the answer has come.
TEST(BagPlay, AGuestsHotkeyBeforeASwapIsAnsweredUsesNothingThatHasMovedIntoItsPlace) {
    SlowGuest slow;
    auto& [guest, line, visitor] = slow;
    Give(visitor, "Kelp Broth", 3);
    Give(visitor, "Tailwind Tea", 3);
    visitor.CallCmdAssignHotkey("Hotkey1", HotkeyType::Item, "Kelp Broth");
    guest.Do([] {
        WaitUntil([] { return CountNonEquipItems(Me(), IdOf("Tailwind Tea")) == 3 && !Me().Hotkeys().IsEmpty(); }, 10);
        OpenBagAndEquipment();
    });
    const int broth = CountNonEquipItems(visitor, IdOf("Kelp Broth"));
    line.relay.quality.delayMilliseconds = 600;
    guest.Do([] {
        Drag(BagCellOf("Tailwind Tea"), BagCellOf("Kelp Broth"));
        PressKey(Engine::KeyCode::Digit1);
    });
    PassTime(3);
    EXPECT_EQ(CountNonEquipItems(visitor, IdOf("Tailwind Tea")), 3);
    EXPECT_EQ(CountNonEquipItems(visitor, IdOf("Kelp Broth")), broth);

    guest.Do([] { PressKey(Engine::KeyCode::Digit1); });
    WaitUntil([&] { return CountNonEquipItems(visitor, IdOf("Kelp Broth")) == broth - 1; }, 5);
    EXPECT_EQ(CountNonEquipItems(visitor, IdOf("Tailwind Tea")), 3);
}

// A sword taken in hand from the bar leaves its slot at once on the host to the sword that was in hand, though the
// guest's bag shows the new one there until the answer. A sword thrown to the ground meanwhile would throw the old one,
// so the throw is let go; after the answer the old sword goes.
TEST(BagPlay, AGuestsThrowBeforeAHotkeysEquipIsAnsweredDropsNothing) {
    SlowGuest slow;
    auto& [guest, line, visitor] = slow;
    const std::string oldSword = visitor.GetEquipWeapons().rightHand.id;
    ASSERT_EQ(visitor.GetEquipWeapons().rightHand.dataId, IdOf("Deckhand Cutlass"));
    Give(visitor, "Deckhand Cutlass");
    visitor.CallCmdAssignHotkey("Hotkey1", HotkeyType::Item, "Deckhand Cutlass");
    guest.Do([] {
        WaitUntil([] { return CountNonEquipItems(Me(), IdOf("Deckhand Cutlass")) == 1 && !Me().Hotkeys().IsEmpty(); },
                  10);
        OpenBagAndEquipment();
    });
    line.relay.quality.delayMilliseconds = 600;
    guest.Do([] {
        PressKey(Engine::KeyCode::Digit1);
        PassTime(0.1f);
        Drag(BagCellOf("Deckhand Cutlass"), kGround);
    });
    WaitUntil([&] { return visitor.GetEquipWeapons().rightHand.id != oldSword; }, 5);
    PassTime(3);
    EXPECT_GE(IndexOfNonEquipItem(visitor, oldSword), 0) << "the sword taken out of hand is kept";

    guest.Do([] { Drag(BagCellOf("Deckhand Cutlass"), kGround); });
    WaitUntil([&] { return IndexOfNonEquipItem(visitor, oldSword) < 0; }, 5);
}

// A sort moves every stack, and until its answer the bag shows them where they lay: the flask's cell is where the sort
// puts the tea. A use clicked meanwhile is let go, and once the answer has come the flask is drunk where it now lies.
TEST(BagPlay, AGuestsClickBeforeASortIsAnsweredUsesNothingThatHasMovedIntoItsPlace) {
    SlowGuest slow;
    auto& [guest, line, visitor] = slow;
    Give(visitor, "Tailwind Tea", 3);
    guest.Do([] {
        WaitUntil([] { return CountNonEquipItems(Me(), IdOf("Tailwind Tea")) == 3; }, 10);
        OpenBagAndEquipment();
    });
    const int flaskAt = IndexOfNonEquipItem(visitor, IdOf("Rain Flask"));
    const int flasks = CountNonEquipItems(visitor, IdOf("Rain Flask"));
    line.relay.quality.delayMilliseconds = 600;
    guest.Do([] {
        Click("Bag/Sort");
        Click(BagCellOf("Rain Flask"));
        WaitUntil([] { return FindWidget("Bag/Details/Buttons/Use") != nullptr; }, 1);
        Click("Bag/Details/Buttons/Use");
    });
    PassTime(3);
    ASSERT_EQ(IndexOfNonEquipItem(visitor, IdOf("Tailwind Tea")), flaskAt)
        << "the sort put the tea where the flask lay";
    EXPECT_EQ(CountNonEquipItems(visitor, IdOf("Tailwind Tea")), 3);
    EXPECT_EQ(CountNonEquipItems(visitor, IdOf("Rain Flask")), flasks);

    guest.Do([] {
        Click(BagCellOf("Rain Flask"));
        WaitUntil([] { return FindWidget("Bag/Details/Buttons/Use") != nullptr; }, 1);
        Click("Bag/Details/Buttons/Use");
    });
    WaitUntil([&] { return CountNonEquipItems(visitor, IdOf("Rain Flask")) == flasks - 1; }, 5);
    EXPECT_EQ(CountNonEquipItems(visitor, IdOf("Tailwind Tea")), 3);
}

// The auto-potion finds its potion in the bag as the guest has it too. Mana that runs low while a sort awaits its
// answer would drink the tea that the sort has put where the flask lay, so the auto-potion waits for the answer, and
// then drinks the flask where it now lies.
TEST(BagPlay, AGuestsAutoPotionBeforeASortIsAnsweredDrinksOnlyThePotionItChose) {
    SlowGuest slow;
    auto& [guest, line, visitor] = slow;
    Give(visitor, "Tailwind Tea", 3);
    visitor.SetCurrentMp(visitor.MaxMp() / 5);
    guest.Do([] {
        WaitUntil(
            [] { return CountNonEquipItems(Me(), IdOf("Tailwind Tea")) == 3 && Me().CurrentMp() * 2 < Me().MaxMp(); },
            10);
        OpenBagAndEquipment();
    });
    const int flaskAt = IndexOfNonEquipItem(visitor, IdOf("Rain Flask"));
    const int flasks = CountNonEquipItems(visitor, IdOf("Rain Flask"));
    line.relay.quality.delayMilliseconds = 600;
    guest.Do([] {
        Click("Bag/Sort");
        Me().useAutoPotion = true;
    });
    PassTime(3);
    ASSERT_EQ(IndexOfNonEquipItem(visitor, IdOf("Tailwind Tea")), flaskAt)
        << "the sort put the tea where the flask lay";
    EXPECT_EQ(CountNonEquipItems(visitor, IdOf("Tailwind Tea")), 3);
    WaitUntil([&] { return CountNonEquipItems(visitor, IdOf("Rain Flask")) == flasks - 1; }, 5);
    EXPECT_EQ(CountNonEquipItems(visitor, IdOf("Tailwind Tea")), 3);
}

// The sort names no slot, so a click on it while a swap awaits its answer is not let go: the bag is sorted after the
// swap, and what names a slot waits for the answer to the sort.
TEST(BagPlay, AGuestsSortClickedBeforeASwapIsAnsweredStillSortsTheBag) {
    SlowGuest slow;
    auto& [guest, line, visitor] = slow;
    Give(visitor, "Tailwind Tea", 3);
    guest.Do([] {
        WaitUntil([] { return CountNonEquipItems(Me(), IdOf("Tailwind Tea")) == 3; }, 10);
        OpenBagAndEquipment();
    });
    // The sort lays the bag out from the last in the order of records to the first.
    const auto isSorted = [](const std::vector<CharacterItem>& items) {
        return std::ranges::is_sorted(items | std::views::reverse, CharacterItemSort());
    };
    std::vector<CharacterItem> swapped = visitor.NonEquipItems().Items();
    std::swap(swapped[IndexOfNonEquipItem(visitor, IdOf("Tailwind Tea"))],
              swapped[IndexOfNonEquipItem(visitor, IdOf("Rain Flask"))]);
    ASSERT_FALSE(isSorted(swapped)) << "the swap alone leaves the bag unsorted";
    const int flasks = CountNonEquipItems(visitor, IdOf("Rain Flask"));
    line.relay.quality.delayMilliseconds = 600;
    guest.Do([] {
        Drag(BagCellOf("Tailwind Tea"), BagCellOf("Rain Flask"));
        Click("Bag/Sort");
    });
    WaitUntil([&] { return isSorted(visitor.NonEquipItems().Items()); }, 5);
    EXPECT_EQ(CountNonEquipItems(visitor, IdOf("Tailwind Tea")), 3);
    EXPECT_EQ(CountNonEquipItems(visitor, IdOf("Rain Flask")), flasks);
}

TEST(BagPlay, TheEquipmentsTogglesSwitchTheWeaponSetInHand) {
    BasePlayerCharacterEntity& hero = EnterTown("Warrior");
    OpenBagAndEquipment();
    const int sword = hero.GetEquipWeapons().rightHand.dataId;
    ASSERT_NE(sword, 0);
    Click("UseSecond");
    WaitUntil([&] { return hero.EquipWeaponSet() == 1; });
    EXPECT_EQ(hero.GetEquipWeapons().rightHand.dataId, 0) << "the second set starts empty-handed";
    Click("UseFirst");
    WaitUntil([&] { return hero.EquipWeaponSet() == 0; });
    EXPECT_EQ(hero.GetEquipWeapons().rightHand.dataId, sword);
}

} // namespace
} // namespace Fenwyr
