/*
 * Shows the loot that the playing character can take, either what one container holds or the drops
 * on the ground, and sends the pick-up commands. Two managers each create a detector; when it
 * reports a change, they load their list first and then tell their `LootListPacing`, which decides
 * when the list opens and which they also run once a frame. The lists remove nothing themselves:
 * they send commands through the player's entity, and the container list reloads on its
 * container's operation events, the ground list when its detector reports again. Selecting an
 * entry can also pick it up, except while a list is being filled.
 */
#include "ui/items/lists/ui_loot_lists.hpp"

#include "control/base_player_character_controller.hpp"
#include "control/input/input_manager.hpp"
#include "control/nearby_entity_detector.hpp"
#include "core/text/language_manager.hpp"
#include "engine/base/tasks/clock.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "net/client/client_generic_actions.hpp"
#include "ui/framework/ui_list.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/hud/scenes/ui_scene_global.hpp"
#include "world/drops/item_drop_entity.hpp"
#include "world/drops/items_container_entity.hpp"

#include <charconv>

namespace Fenwyr {
namespace {

/// Whether the playing character can reach the container, as the host asks it of a take.
bool InReach(const ItemsContainerEntity& container) {
    const BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    return player && player->IsGameEntityInDistance(&container);
}

/// How long a fight, and the presses on Attack, must have been over before loot in reach is listed by itself, so that
/// the moment between one foe's fall and the next blow opens nothing.
constexpr float kCalmSeconds = 1.5f;

/// The object id that a ground list's record carries, if it reads as one.
std::optional<std::uint32_t> DropIdOf(const CharacterItem& record) {
    const std::string& id = record.id;
    std::uint32_t objectId = 0;
    // Parsing must use up the whole string: "42" gives 42, but "42a" stops at the letter and
    // "4294967296" does not fit 32 bits, so both give no id rather than a wrong object.
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), objectId);
    if (id.empty() || error != std::errc() || end != id.data() + id.size()) {
        return std::nullopt;
    }
    return objectId;
}

} // namespace

// Loot that comes while the list is hidden starts a wait, and `Update` runs at once so that the
// list can open within this call; it must therefore be loaded already. Without loot the wait ends,
// or an empty list would open later.
void LootListPacing::OnListChanged(UICharacterItems& list, bool hasLoot) {
    _isWaiting = hasLoot && !list.IsVisible();
    if (_isWaiting) {
        Update(list);
    }
}

// Notes the last moment of fighting first, then either checks whether an open list must go or
// whether a waiting one may open. A hidden list that is not waiting stays hidden, so one that the
// player closed does not come back until `OnListChanged` reports loot again.
void LootListPacing::Update(UICharacterItems& list) {
    const BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    const BasePlayerCharacterController* controller = BasePlayerCharacterController::Singleton();
    const bool isFallen = player && player->IsDead();
    const bool isFighting = controller && controller->IsFighting();
    const float now = Engine::Time::UnscaledTime();
    // A player who still presses Attack, though nothing is left in its reach, is still fighting as he sees it: the list
    // would open under those presses as if they had asked for it.
    if (isFighting || InputManager::GetButtonDown("Attack") || InputManager::GetButton("Attack")) {
        _lastFightTime = now;
    }
    const bool isAsking = !isFallen && InputManager::GetButtonDown("PickUpItem");
    if (list.IsVisible()) {
        // A list that the player opened, by the pick-up key or a click on a corpse, stays over the fight.
        _hasOpenedItself = _hasOpenedItself && !isAsking;
        if (isFallen || (isFighting && _hasOpenedItself)) {
            // The loot is still there, so the wait starts again and the list returns once the
            // fight is over or the character stands again.
            list.Hide();
            _isWaiting = true;
        }
        return;
    }
    // The list may have been hidden from elsewhere, so the mark is dropped here and cannot carry
    // over to a list that the player opens next.
    _hasOpenedItself = false;
    // With the last fighting frame at 10.0 s, the list opens by itself on the first frame from
    // 11.5 s on. The pick-up key skips both the fight and the calm, but not death, which
    // `isAsking` already rules out. The very low first value of `_lastFightTime` lets a list open
    // without any fight before it.
    if (_isWaiting && (isAsking || (!isFallen && !isFighting && now - _lastFightTime >= kCalmSeconds))) {
        _hasOpenedItself = !isAsking;
        _isWaiting = false;
        list.Show();
    }
}

void UILootList::Describe(Engine::Fields& fields) {
    UICharacterItems::Describe(fields);
    FENWYR_FIELDS(fields, pickUpOnSelect);
    // The action is bound to the pure virtual method, so a press reaches the override of whichever
    // list this is.
    fields.Action("OnClickPickUpSelectedItem", this, &UILootList::OnClickPickUpSelectedItem);
}

void UILootList::OnEnable() {
    UICharacterItems::OnEnable();
    UIList& list = CacheList();
    list.cellsKeptBy = UIList::CellsKeptBy::Stack;
    // The places of the last opening are forgotten before the list is generated, so that it starts
    // without the gaps left by stacks taken then.
    list.ForgetPlaces();
    // Generating the list may select an entry, and with `pickUpOnSelect` that would send a pick-up
    // that nobody asked for. The flag keeps `OnSelect` quiet until the list stands.
    _readyToPickUp = false;
    GenerateList();
    _readyToPickUp = true;
}

void UILootList::OnSelect(UICharacterItem& ui) {
    UICharacterItems::OnSelect(ui);
    if (pickUpOnSelect && _readyToPickUp) {
        OnClickPickUpSelectedItem();
    }
}

// Closes the same gate as `OnEnable` while the entries are replaced. The type is set before the
// update, so that entries built by it are made for the right kind of inventory.
void UILootList::Load(InventoryType type, std::span<const CharacterItem> items) {
    _readyToPickUp = false;
    inventoryType = type;
    UICharacterItems::UpdateData(GameInstance::PlayingCharacter(), items);
    _readyToPickUp = true;
}

void UIItemsContainer::Describe(Engine::Fields& fields) {
    UILootList::Describe(fields);
    FENWYR_FIELDS(fields, doNotAskForAmount);
    // The cast picks the overload without arguments, as the name alone is ambiguous.
    fields.Action("UpdateData", this, static_cast<void (UIItemsContainer::*)()>(&UIItemsContainer::UpdateData));
    fields.Action("OnClickPickUpAllItems", this, &UIItemsContainer::OnClickPickUpAllItems);
}

ItemsContainerEntity* UIItemsContainer::TargetEntity() const {
    return _targetEntity;
}

// The target is set before the list is shown, so that `OnEnable` finds it and can follow it. For a
// container out of reach the list is shown without a target, and `Update` hides it.
void UIItemsContainer::Show(ItemsContainerEntity* container) {
    UpdateData(container);
    UICharacterItems::Show();
}

// Loads the items only when the container is in reach. Otherwise the target is dropped and the
// entries are left as they are, so it is for `Update` to hide the list.
void UIItemsContainer::UpdateData(ItemsContainerEntity* container) {
    if (container && InReach(*container)) {
        SetTargetEntity(container);
        UpdateData();
    } else {
        SetTargetEntity(nullptr);
    }
}

void UIItemsContainer::SetTargetEntity(ItemsContainerEntity* container) {
    _targetEntity = container;
    // Only the container that is shown may reload the list, or a pick-up by index would take from the wrong one.
    ItemsContainerEntity* wanted = IsActiveAndEnabled() ? container : nullptr;
    // Called with the container already followed, this changes nothing, so the detector can report
    // the same one again and again without adding a second listener.
    if (_follower.Followed() != wanted) {
        _follower.Follow(wanted);
        _follower.Listen([](ItemsContainerEntity& entity) -> auto& { return entity.Items().onOperation; }, this,
                         &UIItemsContainer::OnItemsOperation);
    }
}

void UIItemsContainer::UpdateData() {
    ItemsContainerEntity* container = _targetEntity;
    if (container) {
        Load(InventoryType::ItemsContainer, container->Items().Items());
    } else {
        Load(InventoryType::ItemsContainer, {});
    }
}

void UIItemsContainer::OnItemsOperation() {
    UpdateData();
}

// While the list was disabled nothing was followed, though the target was kept. Setting the same
// target again now subscribes to it, as the list is active.
void UIItemsContainer::OnEnable() {
    UILootList::OnEnable();
    SetTargetEntity(_targetEntity);
}

// Only the listening ends here; `_targetEntity` stays, for `OnEnable` to follow again.
void UIItemsContainer::OnDisable() {
    UICharacterItems::OnDisable();
    _follower.Stop();
}

// Checked every frame, because the character can walk away, or the container can vanish, without
// any change to its items.
void UIItemsContainer::Update() {
    UICharacterItems::Update();
    ItemsContainerEntity* container = _targetEntity;
    if (!container || !GameInstance::PlayingCharacter() || !InReach(*container)) {
        Hide();
    }
}

// Picks up by the entry's index in the container: a single item at once, a larger stack whole or
// by an amount asked for in a dialog. Only a missing selection is told to the player; a lost
// container or a stale index ends without a word.
void UIItemsContainer::OnClickPickUpSelectedItem() {
    ItemsContainerEntity* container = _targetEntity;
    const UICharacterItem* selected = CacheSelectionManager().SelectedUI();
    if (!selected) {
        ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_CHOOSE_LOOT_FIRST);
        return;
    }
    if (!container || selected->IndexOfData < 0) {
        return;
    }
    const auto& items = container->Items();
    // The entry was built from an earlier state of the container, which may have become shorter
    // since.
    if (!items.HasIndex(selected->IndexOfData)) {
        return;
    }
    const CharacterItem& record = items[selected->IndexOfData];
    if (record.amount == 1) {
        PickUp(record.id, 1);
    } else if (doNotAskForAmount) {
        PickUp(record.id, -1);
    } else if (UISceneGlobal* global = UISceneGlobal::Singleton()) {
        // The dialog can outlive both the list and the stack's place. The callback therefore holds
        // a reference that it tests, and a copy of the record's id instead of its index. For a
        // stack of 20 it offers 1 to 20, with 20 filled in.
        global->ShowInputDialog(IntegerInputDialog{
            .title = LanguageManager::GetText(UITextKeys::UI_MOVE_ITEM_FROM_ITEMS_CONTAINER),
            .description = LanguageManager::GetText(UITextKeys::UI_MOVE_ITEM_FROM_ITEMS_CONTAINER_DESCRIPTION),
            .onConfirm =
                [view = Engine::Ref<UIItemsContainer>(this), id = record.id](int amount) {
                    if (view) {
                        view->PickUp(id, amount);
                    }
                },
            .minAmount = 1,
            .maxAmount = record.amount,
            .defaultAmount = record.amount});
    }
}

// The command wants an index, but the id is what stays true while a dialog is open: a stack that
// moved from index 3 to 2 meanwhile is taken from 2.
void UIItemsContainer::PickUp(const std::string& recordId, int amount) const {
    // The record is found again where it lies now; one that has gone is left alone.
    ItemsContainerEntity* container = _targetEntity;
    BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    if (!container || !player) {
        return;
    }
    const int index = container->Items().FindIndex([&](const CharacterItem& item) { return item.id == recordId; });
    if (index >= 0) {
        player->CallCmdPickupItemFromContainer(container->GetObjectId(), index, amount);
    }
}

// Sends one command for the whole container, so that no index has to hold good from one stack to
// the next.
void UIItemsContainer::OnClickPickUpAllItems() {
    ItemsContainerEntity* container = _targetEntity;
    BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    if (container && player) {
        player->CallCmdPickupAllItemsFromContainer(container->GetObjectId());
    }
}

void UIPickupItemList::Describe(Engine::Fields& fields) {
    UILootList::Describe(fields);
    fields.Action("OnClickPickupNearbyItems", this, &UIPickupItemList::OnClickPickupNearbyItems);
}

void UIPickupItemList::UpdateData(std::span<const CharacterItem> droppedItems) {
    Load(InventoryType::Unknow, droppedItems);
}

// A selected entry whose id does not read as an object id sends nothing and shows no message; the
// message is for a missing selection only.
void UIPickupItemList::OnClickPickUpSelectedItem() {
    if (!CacheSelectionManager().SelectedUI()) {
        ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_CHOOSE_LOOT_FIRST);
        return;
    }
    const std::optional<std::uint32_t> objectId = ChosenDrop();
    if (BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity(); objectId && player) {
        player->CallCmdPickup(Engine::ObjectId(*objectId));
    }
}

// Reads back the id that `UIPickupItemManager::OnUpdate` wrote into the record. Without a
// selection there is no choice.
std::optional<std::uint32_t> UIPickupItemList::ChosenDrop() const {
    const UICharacterItem* selected = CacheSelectionManager().SelectedUI();
    return selected ? DropIdOf(selected->GetCharacterItem()) : std::nullopt;
}

void UIPickupItemList::OnClickPickupNearbyItems() {
    if (BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity()) {
        player->CallCmdPickupNearbyItems();
    }
}

void UIItemsContainerManager::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, uiList, signalObjects);
}

// Without a game instance the detector gets a distance of 0. The list and the signals start hidden
// and wait for the detector's first report.
void UIItemsContainerManager::OnCreate() {
    const GameInstance* game = GameInstance::Singleton();
    NearbyEntityDetector& detector =
        NearbyEntityDetector::Create("_ItemsContainerEntityDetector", game ? game->pickUpItemDistance : 0.0f);
    detector.findItemsContainer = true;
    detector.onUpdateList.Add(this, &UIItemsContainerManager::OnUpdate);
    _detector = &detector;
    if (UI::IsVisible(uiList)) {
        uiList->Hide();
    }
    UI::SetActive(signalObjects, false);
}

// The detector sits on a node of its own that this manager created, so it is destroyed here, after
// the listener is removed. The reference is tested, as the node may already be gone.
void UIItemsContainerManager::OnDestroy() {
    if (NearbyEntityDetector* detector = _detector) {
        detector->onUpdateList.Remove(this, &UIItemsContainerManager::OnUpdate);
        Engine::Destroy(detector->GetNode());
    }
}

void UIItemsContainerManager::OnUpdate() {
    NearbyEntityDetector* detector = _detector;
    ItemsContainerEntity* nearest = nullptr;
    if (detector) {
        // The first entry that still exists counts as the nearest, so this relies on the detector
        // listing containers by distance.
        for (ItemsContainerEntity* container : detector->itemsContainers) {
            if (container) {
                nearest = container;
                break;
            }
        }
    }
    if (UIItemsContainer* list = uiList) {
        if (nearest) {
            list->UpdateData(nearest);
        } else if (list->IsVisible()) {
            list->Hide();
        }
        // Comes after the loading and hiding above, since it reads whether the list is visible and
        // may show it at once.
        _pacing.OnListChanged(*list, nearest != nullptr);
    }
    UI::SetActive(signalObjects, nearest != nullptr);
}

void UIItemsContainerManager::Update() {
    if (UIItemsContainer* list = uiList) {
        _pacing.Update(*list);
    }
}

void UIPickupItemManager::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, uiList, signalObjects);
}

void UIPickupItemManager::OnCreate() {
    const GameInstance* game = GameInstance::Singleton();
    NearbyEntityDetector& detector =
        NearbyEntityDetector::Create("_ItemDropEntityDetector", game ? game->pickUpItemDistance : 0.0f);
    detector.findItemDrop = true;
    detector.onUpdateList.Add(this, &UIPickupItemManager::OnUpdate);
    _detector = &detector;
    if (UI::IsVisible(uiList)) {
        uiList->Hide();
    }
    UI::SetActive(signalObjects, false);
}

void UIPickupItemManager::OnDestroy() {
    if (NearbyEntityDetector* detector = _detector) {
        detector->onUpdateList.Remove(this, &UIPickupItemManager::OnUpdate);
        Engine::Destroy(detector->GetNode());
    }
}

void UIPickupItemManager::OnUpdate() {
    std::vector<CharacterItem> drops;
    if (NearbyEntityDetector* detector = _detector) {
        for (ItemDropEntity* drop : detector->itemDrops) {
            if (drop) {
                // A copy, so that writing the object's id into it leaves the drop's own data
                // alone.
                CharacterItem record = drop->GetItemDropData().characterItem;
                // The drop is taken by its object, so the entry carries the object's id.
                record.id = std::to_string(static_cast<std::uint32_t>(drop->GetObjectId()));
                drops.push_back(std::move(record));
            }
        }
    }
    if (UIPickupItemList* list = uiList) {
        if (!drops.empty()) {
            list->UpdateData(drops);
        } else if (list->IsVisible()) {
            list->Hide();
        }
        _pacing.OnListChanged(*list, !drops.empty());
    }
    UI::SetActive(signalObjects, !drops.empty());
}

void UIPickupItemManager::Update() {
    UIPickupItemList* list = uiList;
    if (list) {
        _pacing.Update(*list);
    }
    if (BasePlayerCharacterController* controller = BasePlayerCharacterController::Singleton()) {
        // Told every frame, after the pacing has run, so that the controller's choice matches what
        // is visible now. A hidden list gives no choice, even if an entry in it is still selected.
        controller->ChooseToPickUp(list && list->IsVisible() ? list->ChosenDrop() : std::nullopt);
    }
}

} // namespace Fenwyr
