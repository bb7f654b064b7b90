/*
 * Drives the view of one item as a player would and checks what it shows and what it asks of the
 * server. A test usually gives the player an item, puts its record into the view, steps frames and
 * then clicks; requests are caught in a list, and the test answers them by hand to end the wait
 * they cause. Small JSON screens bind just the parts of a view that a test needs. Cooldowns,
 * locks, loads and open windows are followed by stepping frames or passing time.
 */
#include "core/text/language_manager.hpp"
#include "engine/assets/keyed_asset.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/usable_items.hpp"
#include "item_views_fixture.hpp"
#include "net/client/client_generic_actions.hpp"
#include "net/client/hubs/client_inventory_actions.hpp"
#include "records/character/character_skill_usage.hpp"
#include "support/frames.hpp"
#include "support/player.hpp"
#include "ui/framework/dialogs/ui_input_dialog.hpp"
#include "ui/items/view/ui_character_item.hpp"
#include "ui/items/workshop/ui_refine_item.hpp"
#include "ui/items/workshop/ui_repair_item.hpp"

#include <gmock/gmock.h>

namespace Fenwyr::Testing {
namespace {

using testing::ElementsAre;

// Builds two views: Details from the game's own template, and Timer with just an expiry text and a
// gauge. Timer also serves as the second view where two of them compete for a request.
class ItemView : public ItemViewTest {
protected:
    void SetUp() override {
        ItemViewTest::SetUp();
        Show(R"({"name": "Details", "template": "screens/items/item_details"},
                {"name": "Timer", "components": {"UICharacterItem": {"uiTextExpireTime": "Expiry",
                                                                      "uiGageExpiretime": {"imageGage": "Fill"}}},
                 "children": [{"name": "Expiry", "components": {"Label": {}}},
                              {"name": "Fill", "components": {"Image": {"fillMethod": "Horizontal"}}}]})");
    }

    UICharacterItem& Details() const { return Get<UICharacterItem>("Details"); }

    // The index ends up in the requests that the view sends, so it must be the record's place in
    // its inventory, or -1 for a record that has none. The frame lets the view write its texts
    // before they are read.
    void ShowRecord(const CharacterItem& record, InventoryType type, int index) {
        Details().Setup(UICharacterItemData(record, type), &player, index);
        Details().Show();
        StepFrames(1);
    }
    // Reads the slot at the time of the call, so it has to come after the item was given or
    // replaced.
    void ShowBag(int index) { ShowRecord(player.NonEquipItems()[index], InventoryType::NonEquipItems, index); }
};

TEST_F(ItemView, ShowsWhatTheItemHasAndHidesWhatAnEmptySlotLacks) {
    ShowBag(Give("Pilot Cutlass"));
    EXPECT_EQ(ShownText("Details/Title"), "Pilot Cutlass +0");
    EXPECT_EQ(ShownText("Details/Requirement/Level"), "Required Level: 4");
    EXPECT_EQ(ShownText("Details/Requirement/Classes"), "Required Class: Warrior/Sura");
    EXPECT_THAT(ShownText("Details/Damage"), testing::HasSubstr("28~36"));
    // The inventory type decides between these two: a sword in the bag can be put on but not taken
    // off.
    EXPECT_TRUE(IsShown("Details/Buttons/Equip"));
    EXPECT_FALSE(IsShown("Details/Buttons/Unequip"));
    EXPECT_TRUE(IsShown("Details/Header/Icon"));

    // A pooled view that is given an empty slot keeps nothing of the sword.
    ShowRecord(CharacterItem::CreateEmptySlot(), InventoryType::NonEquipItems, 1);
    EXPECT_EQ(ShownText("Details/Title"), "");
    EXPECT_FALSE(IsShown("Details/Requirement"));
    EXPECT_FALSE(IsShown("Details/Damage"));
    EXPECT_FALSE(IsShown("Details/Buttons/Equip"));
    EXPECT_FALSE(IsShown("Details/Header/Icon"));
    EXPECT_FALSE(IsShown("Details/Figures/Price"));
}

TEST_F(ItemView, ARequirementThePlayerMissesIsMarked) {
    // Level 2 is below the required 4 and the class is not among those named, so both requirements
    // fail at once. They are marked in different ways: the level line adds the player's own level,
    // the class line colours the names.
    player.SetLevel(2);
    player.SetDataId(BaseGameData::MakeDataId("Ninja"));
    ShowBag(Give("Pilot Cutlass"));
    EXPECT_EQ(ShownText("Details/Requirement/Level"), "Required Level: 4 (you are 2)");
    // The tag itself is the mark, so the raw text is compared.
    EXPECT_EQ(Get<TextWrapper>("Details/Requirement/Classes").GetText(),
              "Required Class: <color=#F5806A>Warrior/Sura</color>");
    // Any side may use it, but no new hand can join the Far Pilots.
    EXPECT_EQ(ShownText("Details/Requirement/Factions"), "Required Faction: Netmenders/Saltrakers");
    SavePicture("item_requirement_missed_en");

    // The language is shared by the whole program and is set back at the end; otherwise later
    // tests would find Turkish labels. The item is shown again so that its texts are written in
    // the new language.
    LanguageManager::ChangeLanguage("TR");
    ShowBag(0);
    EXPECT_EQ(ShownText("Details/Requirement/Level"), "Gereken Seviye: 4 (seninki 2)");
    SavePicture("item_requirement_missed_tr");
    LanguageManager::ChangeLanguage("ENG");
}

TEST_F(ItemView, ACooldownBelongsToTheItemShown) {
    const int broth = Give("Kelp Broth", 3);
    const int flask = Give("Rain Flask", 3);
    // The usage is stored under the broth's data id with 3 seconds to go, so 2 are left after one
    // second. The flask is given to the same view afterwards, so a count left over from the broth
    // would show.
    player.SkillUsages().Add({SkillUsageType::UsableItem, Item("Kelp Broth").DataId(), 3.0f});
    ShowBag(broth);
    PassTime(1.0f);
    EXPECT_EQ(ShownText("Details/Figures/Cooldown"), "2");

    // The same view, given another potion, counts nothing down.
    ShowBag(flask);
    EXPECT_EQ(ShownText("Details/Figures/Cooldown"), "");
}

TEST_F(ItemView, ALockCountsDownOnItsTextAndSwitchesItsObjectsOnlyWhenItBeginsOrEnds) {
    // Both objects start inactive, so if one of them appears, the view has switched it on.
    Show(R"({"name": "Locked", "components": {"UICharacterItem": {"uiTextLockRemainsDuration": "Left",
                                               "lockObjects": ["Chain"], "notLockObjects": ["Free"]}},
             "children": [{"name": "Left", "components": {"Label": {}}}, {"name": "Chain", "active": false},
                          {"name": "Free", "active": false}]})");
    CharacterItem record = CharacterItem::Create(Item("Pilot Cutlass"));
    // Hands the same record over again with a new duration, so the lock time is the one thing that
    // differs between calls.
    const auto showLocked = [&](float seconds) {
        record.lockRemainsDuration = seconds;
        Get<UICharacterItem>("Locked").SetData(UICharacterItemData(record, InventoryType::NonEquipItems));
        StepFrames(2);
    };
    // Before any lock the objects keep the state that the screen gave them.
    showLocked(0.0f);
    EXPECT_EQ(ShownText("Locked/Left"), "");
    EXPECT_FALSE(IsShown("Locked/Free"));

    // The fraction is not cut off: 12.7 seconds read 13, not 12.
    showLocked(12.7f);
    EXPECT_EQ(ShownText("Locked/Left"), "13");
    EXPECT_TRUE(IsShown("Locked/Chain"));
    EXPECT_FALSE(IsShown("Locked/Free"));
    // Switched once: what the screen changes meanwhile stays as it is while the lock lasts.
    NodeNamed("Locked/Chain").SetActive(false);
    StepFrames(2);
    EXPECT_FALSE(IsShown("Locked/Chain"));

    // Going from locked to 0 is the end of a lock, so Free is switched on. The first call with 0
    // ended nothing and left it off.
    showLocked(0.0f);
    EXPECT_EQ(ShownText("Locked/Left"), "");
    EXPECT_TRUE(IsShown("Locked/Free"));
}

TEST_F(ItemView, TheExpiryGaugeShowsTheLifeLeftOfTheWhole) {
    BaseItem& broth = Item("Kelp Broth");
    CharacterItem record = CharacterItem::Create(broth);
    // One day is left, 86400 seconds, of a life of two days, 172800 seconds, so the gauge stands
    // at 0.5. The tolerance of 0.01 leaves room for the moments that pass between setting the time
    // and reading the gauge.
    record.expireTime = Engine::Clock::UnixSeconds() + 86400;
    auto& timer = Get<UICharacterItem>("Timer");

    // The length of life belongs to the item's data and not to the record, so it is set before the
    // record is shown.
    broth.expireDuration = 2;
    broth.expireDurationUnit = ETimeUnits::Days;
    timer.SetData(UICharacterItemData(record, InventoryType::NonEquipItems));
    StepFrames(1);
    EXPECT_TRUE(IsShown("Timer/Fill"));
    EXPECT_NEAR(Get<Engine::Image>("Timer/Fill").FillAmount(), 0.5f, 0.01f);
    EXPECT_NE(ShownText("Timer/Expiry"), "");

    // An item without a life of its own has nothing to measure against.
    broth.expireDuration = 0;
    // The item's data has changed but the record has not, so the view is told to work its texts
    // and gauge out again.
    timer.ForceUpdate();
    StepFrames(1);
    EXPECT_FALSE(IsShown("Timer/Fill"));
}

// What the item stands for may have to be loaded first: the rest of the details do not wait for it, and a load that
// ends after the view has been given another item writes nothing.
TEST_F(ItemView, APetIsNamedWhenItsLoadEndsAndALoadForAnItemNoLongerShownWritesNothing) {
    Show(R"({"name": "Pet", "components": {"UICharacterItem": {"uiTextTitle": "Title", "uiTextMonster": "Monster",
                                                                "uiTextExp": "Exp"}},
             "children": [{"name": "Title", "components": {"Label": {}}},
                          {"name": "Monster", "components": {"Label": {}}},
                          {"name": "Exp", "components": {"Label": {}}}]})");
    // A cast to a reference throws if the item is no pet, which fails the test at once.
    auto& otter = dynamic_cast<PetItem&>(Item("Dock Otter"));
    otter.addressablePetEntity.key = "templates/monsters/dock_otter";
    // Without a ready entity the key is the one way left to the pet, so its name depends on a
    // load.
    otter.petEntity = nullptr;
    auto& view = Get<UICharacterItem>("Pet");
    const UICharacterItemData pet(CharacterItem::Create(otter), InventoryType::NonEquipItems);

    // Released first, so that the entity is not still there from an earlier load. The empty name
    // right after SetData can be seen only while the load is pending.
    Engine::KeyedAssets::Release(otter.addressablePetEntity.key);
    view.SetData(pet);
    EXPECT_EQ(ShownText("Pet/Title"), "Dock Otter");
    EXPECT_EQ(ShownText("Pet/Monster"), "");
    StepFrames(2);
    EXPECT_EQ(ShownText("Pet/Monster"), "Summon Dock Otter");
    // Just the beginning is compared, so the figure after the slash is free to change with the
    // game's data.
    EXPECT_THAT(ShownText("Pet/Exp"), testing::StartsWith("Exp: 0/"));

    // Starts a second load that is still pending when the next call replaces the pet with the
    // broth. The two frames after that give the old load time to end, and its result must not
    // reach the labels.
    Engine::KeyedAssets::Release(otter.addressablePetEntity.key);
    view.SetData(pet);
    view.SetData(UICharacterItemData(CharacterItem::Create(Item("Kelp Broth")), InventoryType::NonEquipItems));
    EXPECT_FALSE(IsShown("Pet/Monster"));
    StepFrames(2);
    EXPECT_EQ(ShownText("Pet/Title"), "Kelp Broth");
    EXPECT_FALSE(IsShown("Pet/Monster"));
    EXPECT_FALSE(IsShown("Pet/Exp"));
}

TEST_F(ItemView, WindowButtonsFollowTheWindowsThatTakeTheItem) {
    const int sword = Give("Pilot Cutlass");
    int appeared = 0;
    // Counts how often the view says that selling has become possible, which should be once for an
    // opening and not again while the shop stays open.
    Details().onNpcSellItemDialogAppear.Add([&] { ++appeared; });
    ShowBag(sword);
    EXPECT_FALSE(IsShown("Details/Buttons/Sell"));

    // The view is not given its data again; it has to notice the open shop as time passes. The 1.2
    // seconds are twice the step used below, and the event is still counted once.
    windows->shop = true;
    PassTime(1.2f);
    EXPECT_EQ(appeared, 1);
    EXPECT_TRUE(IsShown("Details/Buttons/Sell"));
    windows->shop = false;
    PassTime(0.6f);
    EXPECT_FALSE(IsShown("Details/Buttons/Sell"));
    windows->repair = true;
    PassTime(0.6f);
    EXPECT_TRUE(IsShown("Details/Buttons/Repair"));
    windows->repair = false;
    PassTime(0.6f);
    EXPECT_FALSE(IsShown("Details/Buttons/Repair"));

    // Worn, the same sword is for no shop.
    windows->shop = true;
    // The record is still read from the bag. The inventory type alone says that it is worn, and
    // that is enough to swap the buttons and keep the event from being raised again.
    ShowRecord(player.NonEquipItems()[sword], InventoryType::EquipWeaponRight, 0);
    PassTime(1.2f);
    EXPECT_EQ(appeared, 1);
    EXPECT_TRUE(IsShown("Details/Buttons/Unequip"));
    EXPECT_FALSE(IsShown("Details/Buttons/Sell"));
}

TEST_F(ItemView, AnAmountActsOnTheStackAskedAboutWhereverItIsByThen) {
    // The fish is given first so that the broth is not in slot 0 already; otherwise moving it to
    // the front would change nothing.
    Give("Raw Fish", 4);
    const int broth = Give("Kelp Broth", 7);
    ShowBag(broth);
    Details().OnClickSell();
    StepFrames(1);
    // Selling a stack asks for an amount first, and the field starts with the whole stack.
    EXPECT_EQ(Get<UIInputDialog>("Global/Amount").InputFieldText(), "7");

    // The bag is sorted while the player types: the broth moves to the front.
    CharacterItem moved = player.NonEquipItems()[broth];
    // The same record goes back in at 0. The request must name that slot, not the one the stack
    // had when the question was asked.
    player.NonEquipItems().RemoveAt(broth);
    player.NonEquipItems().Insert(0, moved);
    ConfirmAmount(3);
    ASSERT_THAT(SentNames(), ElementsAre("SellItem"));
    EXPECT_EQ(requests->sent[0].As<RequestSellItemMessage>().index, 0);
    EXPECT_EQ(requests->sent[0].As<RequestSellItemMessage>().amount, 3);

    // A stack that is gone by the confirmation is sold by nobody, and the player is told.
    requests->sent[0].answer(AckResponseCode::Success);
    std::vector<UITextKeys> messages;
    ClientGenericActions::onClientReceiveGameMessage.Add([&](UITextKeys key) { messages.push_back(key); });
    Details().OnClickSell();
    StepFrames(1);
    // The broth is at 0 when it is removed, so the fish slides into its place. A view that trusted
    // the old index would now sell fish.
    player.NonEquipItems().RemoveAt(0);
    ConfirmAmount(2);
    // Still the one name from the first sale, so the second confirmation sent nothing.
    EXPECT_THAT(SentNames(), ElementsAre("SellItem"));
    EXPECT_THAT(messages, ElementsAre(UITextKeys::UI_ERROR_ITEM_NOT_FOUND));
}

TEST_F(ItemView, OneRequestAtATimeAndNoneForWhatHasExpired) {
    const int sword = Give("Pilot Cutlass");
    std::vector<UITextKeys> messages;
    ClientGenericActions::onClientReceiveGameMessage.Add([&](UITextKeys key) { messages.push_back(key); });
    ShowBag(sword);
    // No answer comes between these two clicks, so the second falls into the wait of the first and
    // adds no request.
    Details().OnClickEquip();
    Details().OnClickEquip();
    ASSERT_THAT(SentNames(), ElementsAre("EquipWeapon"));
    const auto& equip = requests->sent[0].As<RequestEquipWeaponMessage>();
    EXPECT_EQ(equip.nonEquipIndex, sword);
    EXPECT_FALSE(equip.isLeftHand);

    // An error ends the wait as a success would.
    requests->sent[0].answer(AckResponseCode::Error);
    Details().OnClickEquip();
    EXPECT_EQ(requests->sent.size(), 2u);

    // The second click before the first answer was told to wait.
    requests->sent[1].answer(AckResponseCode::Timeout);
    // The list holds the refused click and the timeout; the plain error in between ended the wait
    // without a message here.
    EXPECT_THAT(messages, ElementsAre(UITextKeys::UI_ERROR_WAIT_FOR_ANSWER, UITextKeys::UI_ERROR_REQUEST_TIMEOUT));
    // The bag's own record is replaced by one that ran out 10 seconds ago, and then shown again,
    // so that the view and the bag agree.
    CharacterItem expired = player.NonEquipItems()[sword];
    expired.expireTime = Engine::Clock::UnixSeconds() - 10;
    player.NonEquipItems().Set(sword, expired);
    ShowBag(sword);
    Details().OnClickEquip();
    EXPECT_EQ(requests->sent.size(), 2u);
    // A refused click must not start a wait, because no answer would ever come to end it.
    EXPECT_FALSE(Details().IsBusy());
}

// Equipping the sword moves the stacks behind it, so until the answer no other view names a slot either.
TEST_F(ItemView, AnotherViewsClickWaitsForTheAnswerToARequest) {
    const int sword = Give("Pilot Cutlass");
    const int broth = Give("Kelp Broth");
    ShowBag(sword);
    Details().OnClickEquip();
    UICharacterItem& other = Get<UICharacterItem>("Timer");
    // Set up directly, because the helpers work on Details and this is about a second view on the
    // same bag.
    other.Setup(UICharacterItemData(player.NonEquipItems()[broth], InventoryType::NonEquipItems), &player, broth);
    other.OnClickSell();
    EXPECT_THAT(SentNames(), ElementsAre("EquipWeapon"));
    // The wait is shared between the views, but being busy is not: the view whose click was held
    // back has no request of its own.
    EXPECT_FALSE(other.IsBusy());

    requests->sent[0].answer(AckResponseCode::Success);
    // The same click goes through once the first request is answered, and a single broth is sold
    // without asking for an amount.
    other.OnClickSell();
    ASSERT_THAT(SentNames(), ElementsAre("EquipWeapon", "SellItem"));
    EXPECT_EQ(requests->sent[1].As<RequestSellItemMessage>().index, broth);
}

TEST_F(ItemView, AnItemOfNoBagSlotOpensNothingWhenUsed) {
    const int crates = Give("Flotsam Crate", 5);
    // The record is a real stack from the bag, but with index -1 the view has no slot to name in a
    // request.
    ShowRecord(player.NonEquipItems()[crates], InventoryType::NonEquipItems, -1);
    Details().OnClickUse();
    StepFrames(1);
    EXPECT_FALSE(Get<UIInputDialog>("Global/Amount").IsVisible());

    // From its bag slot, the crate asks how many to open, counting every stack.
    Give("Flotsam Crate", 4);
    ShowBag(crates);
    Details().OnClickUse();
    StepFrames(1);
    EXPECT_TRUE(Get<UIInputDialog>("Global/Amount").IsVisible());
    // Opening starts at 1, unlike selling, where the field starts with the whole stack.
    EXPECT_EQ(Get<UIInputDialog>("Global/Amount").InputFieldText(), "1");
}

TEST_F(ItemView, AStoredItemLeavesTheStorageThatHoldsIt) {
    CharacterItem stored = CharacterItem::Create(Item("Kelp Broth"), 1, 1);
    // The player's storage is open too but empty, so the view has to look for the storage that
    // holds the record and cannot take whichever it finds first.
    GameInstance::OpenedStorages[StorageId{StorageType::Player, "player"}] = {};
    GameInstance::OpenedStorages[StorageId{StorageType::Guild, "7"}] = {stored};
    ShowRecord(stored, InventoryType::StorageItems, 0);
    EXPECT_TRUE(IsShown("Details/Buttons/FromStorage"));
    Details().OnClickMoveFromStorage();
    ASSERT_THAT(SentNames(), ElementsAre("MoveItemFromStorage"));
    const auto& move = requests->sent[0].As<RequestMoveItemFromStorageMessage>();
    EXPECT_EQ(move.storageType, StorageType::Guild);
    EXPECT_EQ(move.storageOwnerId, "7");
    EXPECT_EQ(move.storageItemIndex, 0);
    // The request asks for no particular bag slot, which is written as -1. The unequip requests do
    // the same.
    EXPECT_EQ(move.inventoryItemIndex, -1);
    requests->sent[0].answer(AckResponseCode::Success);

    // While the amount is asked, the stack moves up in its storage and the view is given one of the player's own.
    const CharacterItem three = CharacterItem::Create(Item("Raw Fish"), 1, 3);
    const CharacterItem own = CharacterItem::Create(Item("Driftwood"), 1, 2);
    GameInstance::OpenedStorages[StorageId{StorageType::Player, "player"}] = {own};
    GameInstance::OpenedStorages[StorageId{StorageType::Guild, "7"}] = {stored, three};
    ShowRecord(three, InventoryType::StorageItems, 1);
    Details().OnClickMoveFromStorage();
    StepFrames(1);
    // The fish move from index 1 to 0, and the view then shows the player's driftwood, also at
    // index 0. The index alone could not tell the two apart, so the storage type shows that the
    // request still means the fish.
    GameInstance::OpenedStorages[StorageId{StorageType::Guild, "7"}] = {three};
    ShowRecord(own, InventoryType::StorageItems, 0);
    ConfirmAmount(2);
    ASSERT_THAT(SentNames(), ElementsAre("MoveItemFromStorage", "MoveItemFromStorage"));
    const auto& later = requests->sent[1].As<RequestMoveItemFromStorageMessage>();
    EXPECT_EQ(later.storageType, StorageType::Guild);
    EXPECT_EQ(later.storageItemIndex, 0);
    EXPECT_EQ(later.storageItemAmount, 2);
}

TEST_F(ItemView, UnequippingSendsTheRequestOfTheHandOrSlotAndAWeaponsAnswerIsPassedOn) {
    CharacterItem bow = CharacterItem::Create(Item("Deckhand Bow"));
    // The record says 1 while the view's index is 0, so the request shows which of them becomes
    // the weapon set.
    bow.equipSlotIndex = 1;
    int passedOn = 0;
    ClientInventoryActions::onResponseUnEquipWeapon.Add(
        [&](const ResponseContext&, AckResponseCode, const ResponseUnEquipWeaponMessage&) { ++passedOn; });
    ShowRecord(bow, InventoryType::EquipWeaponLeft, 0);
    EXPECT_TRUE(IsShown("Details/Buttons/Unequip"));
    Click("Details/Buttons/Unequip");
    // The button has already sent the request, so this direct call meets the wait and must add
    // nothing.
    Details().OnClickUnEquip();
    ASSERT_THAT(SentNames(), ElementsAre("UnEquipWeapon"));
    const auto& weapon = requests->sent[0].As<RequestUnEquipWeaponMessage>();
    EXPECT_EQ(weapon.equipWeaponSet, 1);
    EXPECT_TRUE(weapon.isLeftHand);
    EXPECT_EQ(weapon.nonEquipIndex, -1);
    requests->sent[0].answer(AckResponseCode::Error);
    // The answer is passed on although it is an error, and the view is free again.
    EXPECT_EQ(passedOn, 1);
    EXPECT_FALSE(Details().IsBusy());

    CharacterItem hat = CharacterItem::Create(Item("Oilcloth Hat"));
    // For armour it is the view's index that is sent, here 2.
    ShowRecord(hat, InventoryType::EquipItems, 2);
    Click("Details/Buttons/Unequip");
    ASSERT_THAT(SentNames(), ElementsAre("UnEquipWeapon", "UnEquipArmor"));
    EXPECT_EQ(requests->sent[1].As<RequestUnEquipArmorMessage>().equipIndex, 2);
    EXPECT_EQ(requests->sent[1].As<RequestUnEquipArmorMessage>().nonEquipIndex, -1);
    requests->sent[1].answer(AckResponseCode::Success);
    // An answer about armour does not go through the weapon event, so the count stays at 1.
    EXPECT_EQ(passedOn, 1);

    // A stack in the bag or on a shop shelf is worn by nobody.
    ShowBag(Give("Pilot Cutlass"));
    Details().OnClickUnEquip();
    // The hat was taken off above with another inventory type; as part of a container the same
    // record sends nothing.
    ShowRecord(hat, InventoryType::ItemsContainer, 0);
    Details().OnClickUnEquip();
    EXPECT_EQ(requests->sent.size(), 2u);
}

TEST_F(ItemView, WorkshopButtonsOpenTheirWindowOnEquipmentAndSendOnlyWhatThePlayerMayDoHimself) {
    const int sword = Give("Pilot Cutlass");
    const int broth = Give("Kelp Broth");
    using Action = void (UICharacterItem::*)();
    // Pairs a button's method with the text that is noted when its window opens. For refining,
    // that text also carries the sword's slot and a -1.
    const std::vector<std::pair<Action, std::string>> windowsOpened{
        {&UICharacterItem::OnClickSetRefineItem, "refine " + std::to_string(sword) + " -1"},
        {&UICharacterItem::OnClickSetRepairItem, "repair"},
        {&UICharacterItem::OnClickSetEnhanceSocketItem, "socket"},
        {&UICharacterItem::OnClickSetBonus, "bonus"},
        {&UICharacterItem::OnClickSetDismantleItem, "dismantle"},
    };
    // The broth is tried first and must open nothing. The notes are cleared for each pair, so a
    // window from the pair before cannot pass for this one.
    for (const auto& [action, window] : windowsOpened) {
        windows->shown.clear();
        ShowBag(broth);
        (Details().*action)();
        EXPECT_TRUE(windows->shown.empty()) << window;
        ShowBag(sword);
        (Details().*action)();
        EXPECT_THAT(windows->shown, ElementsAre(window));
    }

    // Refining, repairing and dismantling from the view itself are for games that let the player do so.
    GameSettings& game = *GameInstance::Singleton();
    // The round without permission comes first, while the list of requests is still empty and can
    // be checked for 0. The flags stay on after the loop, and the dismantling at the end relies on
    // that.
    for (const bool allowed : {false, true}) {
        game.canRefineItemByPlayer = game.canRepairItemByPlayer = game.canDismantleItemByPlayer = allowed;
        ShowBag(broth);
        // None of these three sends anything for the broth, even when allowed; the one request
        // counted below is the sword's refine.
        Details().OnClickRefineItem();
        Details().OnClickRepairItem();
        Details().OnClickDismantleItem();
        ShowBag(sword);
        Details().OnClickRefineItem();
        Details().OnClickRefineItem();
        // A failed refine may break the sword and move the stacks behind it, so until the answer no slot is named.
        Details().OnClickRepairItem();
        EXPECT_EQ(requests->sent.size(), allowed ? 1u : 0u);
        // Without permission nothing was sent, so there is no request to answer.
        if (allowed) {
            requests->sent[0].answer(AckResponseCode::Success);
        }
        // The same call that was held back a moment ago now goes through, because the refine has
        // been answered.
        Details().OnClickRepairItem();
        EXPECT_EQ(requests->sent.size(), allowed ? 2u : 0u);
    }
    ASSERT_THAT(SentNames(), ElementsAre("RefineItem", "RepairItem"));
    EXPECT_EQ(requests->sent[0].As<RequestRefineItemMessage>().index, sword);
    EXPECT_TRUE(requests->sent[0].As<RequestRefineItemMessage>().enhancerDataIds.empty());
    EXPECT_EQ(requests->sent[1].As<RequestRepairItemMessage>().index, sword);
    EXPECT_EQ(requests->sent[1].As<RequestRepairItemMessage>().inventoryType, InventoryType::NonEquipItems);

    // The sword is dismantled whole, without a question for a single piece.
    Details().OnClickDismantleItem();
    // The repair has not been answered at this point, yet the dismantling is sent. A pending
    // refine holds other requests back; a pending repair does not.
    ASSERT_THAT(SentNames(), ElementsAre("RefineItem", "RepairItem", "DismantleItem"));
    EXPECT_EQ(requests->sent[2].As<RequestDismantleItemMessage>().index, sword);
    EXPECT_EQ(requests->sent[2].As<RequestDismantleItemMessage>().amount, 1);
}

TEST_F(ItemView, AStackGoesIntoTheFirstOpenedStorageAsMuchAsIsAsked) {
    const int sword = Give("Pilot Cutlass");
    const int broth = Give("Kelp Broth", 3);
    const int tally = Give("Sluice Tally");
    ShowBag(sword);
    Details().OnClickMoveToStorage();
    // No storage has been opened yet, so the stack has nowhere to go.
    EXPECT_TRUE(requests->sent.empty());

    GameInstance::OpenedStorages[StorageId{StorageType::Guild, "7"}] = {};
    ShowBag(tally);
    Details().OnClickMoveToStorage();
    // A storage is open by now, so the refusal comes from the tally itself and not from a lack of
    // room to put it.
    EXPECT_TRUE(requests->sent.empty());
    windows->storage = true;
    ShowBag(sword);
    // The button appears once the view has noticed the open window. The click on it sends the
    // request, and the direct call after it is held back by the wait.
    PassTime(1.2f);
    Click("Details/Buttons/ToStorage");
    Details().OnClickMoveToStorage();
    ASSERT_THAT(SentNames(), ElementsAre("MoveItemToStorage"));
    const auto& whole = requests->sent[0].As<RequestMoveItemToStorageMessage>();
    EXPECT_EQ(whole.storageType, StorageType::Guild);
    EXPECT_EQ(whole.storageOwnerId, "7");
    EXPECT_EQ(whole.inventoryItemIndex, sword);
    // A single sword goes at once, without a question for the amount.
    EXPECT_EQ(whole.inventoryItemAmount, 1);
    EXPECT_EQ(whole.storageItemIndex, -1);
    EXPECT_EQ(whole.inventoryType, InventoryType::NonEquipItems);

    requests->sent[0].answer(AckResponseCode::Success);
    ShowBag(broth);
    Details().OnClickMoveToStorage();
    StepFrames(1);
    EXPECT_EQ(Get<UIInputDialog>("Global/Amount").InputFieldText(), "3");
    // Of the 3 offered in the field 2 are confirmed, and the request must carry the confirmed
    // number.
    ConfirmAmount(2);
    ASSERT_THAT(SentNames(), ElementsAre("MoveItemToStorage", "MoveItemToStorage"));
    EXPECT_EQ(requests->sent[1].As<RequestMoveItemToStorageMessage>().inventoryItemIndex, broth);
    EXPECT_EQ(requests->sent[1].As<RequestMoveItemToStorageMessage>().inventoryItemAmount, 2);
}

TEST_F(ItemView, WorkshopPanelsOpenOnTheEquipmentShownAndHideForAnythingElse) {
    Show(R"({"name": "Panels", "components": {"UICharacterItem": {"uiRefineItem": "Refine", "uiRepairItem": "Repair"}},
             "children": [{"name": "Refine", "components": {"UIRefineItem": {}}},
                          {"name": "Repair", "components": {"UIRepairItem": {}}}]})");
    auto& view = Get<UICharacterItem>("Panels");
    const int sword = Give("Pilot Cutlass");
    // Set up with the player and the slot, because the panels are told where the item is.
    view.Setup(UICharacterItemData(player.NonEquipItems()[sword], InventoryType::NonEquipItems), &player, sword);
    StepFrames(1);
    EXPECT_TRUE(IsShown("Panels/Refine"));
    // The panel receives the inventory type and the slot, not the record itself.
    EXPECT_EQ(Get<UIRefineItem>("Panels/Refine").Data(),
              (UIOwningCharacterItemData{InventoryType::NonEquipItems, sword}));
    EXPECT_TRUE(IsShown("Panels/Repair"));

    const int broth = Give("Kelp Broth");
    // The same view goes from the sword to the broth, so the panels it has just opened must be
    // hidden again.
    view.Setup(UICharacterItemData(player.NonEquipItems()[broth], InventoryType::NonEquipItems), &player, broth);
    StepFrames(1);
    EXPECT_FALSE(IsShown("Panels/Refine"));
    EXPECT_FALSE(IsShown("Panels/Repair"));
}

} // namespace
} // namespace Fenwyr::Testing
