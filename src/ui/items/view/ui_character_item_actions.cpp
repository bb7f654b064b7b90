/*
 * Carries out what a player can do with the item a view shows: wear, use, drop, sell, trade,
 * store, pick up, refine, dismantle, repair. A click first tests ownership, list and item. Actions
 * on part of a stack then ask for an amount, and most of them find the record again by its id
 * before acting, since lists may change during the question. Most inventory and storage requests
 * share one wait: `BeginRequest` starts it, and `Answered` or `Unsent` ends it. A request must
 * begin before its handler is made, for the handler remembers the number of the awaited request.
 */
#include "control/base_player_character_controller.hpp"
#include "core/text/language_manager.hpp"
#include "engine/base/tasks/clock.hpp"
#include "entities/character/character_actions.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_dealing_component.hpp"
#include "game/front/gameplay_screen.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/inventory_handlers.hpp"
#include "game/handlers/storage_handlers.hpp"
#include "gamedata/combat/aim_position.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/items/item_requirement.hpp"
#include "net/client/client_generic_actions.hpp"
#include "net/client/equip_requests.hpp"
#include "net/client/hubs/client_inventory_actions.hpp"
#include "net/client/item_answer_wait.hpp"
#include "net/protocol/storage_messages.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "ui/framework/selection/ui_selection_manager.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/guides/path_drawer.hpp"
#include "ui/guides/ui_guide.hpp"
#include "ui/guides/ui_info_lists.hpp"
#include "ui/hud/scenes/ui_scene_global.hpp"
#include "ui/items/view/ui_character_item.hpp"
#include "world/drops/items_container_entity.hpp"
#include "world/harvestable_entity.hpp"

namespace Fenwyr {
namespace {

// The farthest that a harvestable may stand from the character and still be found by a treasure
// map.
constexpr float kTreasureSearchDistance = 1024.0f;

std::string Text(UITextKeys key) {
    return LanguageManager::GetText(key);
}

/// The windows that work on one item hold its slot, so they are not opened on one while an answer is awaited.
IItemUIVisibilityManager* ItemDialogs() {
    // Null stands both for no window manager and for an awaited answer, so callers need a single
    // check and open nothing in either case.
    return ItemAnswerWait::TellsToWait() ? nullptr : GameInstance::ItemUIVisibilityManager;
}

} // namespace

// Tests the list and not the slot, so an empty cell of the bag passes too.
bool UICharacterItem::IsOwnBagItem() const {
    return IsOwningCharacter() && GetInventoryType() == InventoryType::NonEquipItems;
}

// Returns true only for the player's own bag. Every refusal that has words for its case is told to
// the player, and the others pass in silence.
bool UICharacterItem::MayPartWith(bool isRestricted, const PartingWords& words) const {
    if (!IsOwnBagItem()) {
        // A worn piece or a stored stack may be carried onto the shop or the offer too, but only the bag's stacks go
        // there.
        const InventoryType type = GetInventoryType();
        // For the shop, a worn sword gives `words.worn` and a stored stack gives `words.stored`.
        // An item in a container matches neither and gives `NONE`, which keeps the refusal silent.
        const UITextKeys placeWords = IsWornList(type)                      ? words.worn
                                      : type == InventoryType::StorageItems ? words.stored
                                                                            : UITextKeys::NONE;
        // An empty slot, or a view of someone else's items, is refused without a message, for
        // there is no item of the player's to speak of.
        if (IsOwningCharacter() && GetItem() && placeWords != UITextKeys::NONE) {
            ClientGenericActions::ClientReceiveGameMessage(placeWords);
        }
        return false;
    }
    // The target takes a stack dropped on it whatever it is, so one that may not go says so.
    if (GetItem() && isRestricted) {
        ClientGenericActions::ClientReceiveGameMessage(words.restricted);
        return false;
    }
    return true;
}

// The list is not tested, so a piece in the bag passes as well as a worn one. The item must be a
// kind of equipment, which keeps potions and materials out of the refine, repair, socket and bonus
// actions.
bool UICharacterItem::IsOwnEquipment() const {
    return IsOwningCharacter() && GetItem() && GetCharacterItem().GetEquipmentItem();
}

// Static with a pointer because the actions that run after a dialog may find their view gone. A
// view that stands in no list may also have no selection manager.
void UICharacterItem::ClearSelection(const UICharacterItem* view) {
    if (view && view->selectionManager) {
        view->selectionManager->DeselectSelectedUI();
    }
}

bool UICharacterItem::BeginRequest(UICharacterItem* view) {
    // The view's own flag and the wait shared by all item requests are asked together. With no
    // view, only the shared wait counts.
    if (ItemAnswerWait::TellsToWait(view && view->_isBusy)) {
        return false;
    }
    if (view) {
        view->_isBusy = true;
    }
    // From here on a wait is open, and each path must close it through a response handler or
    // `Unsent`. That is why callers put `BeginRequest` last in their conditions: a check that
    // failed after it would leave the view busy with no answer to come.
    ItemAnswerWait::Begin();
    return true;
}

// The view and the shared wait are released separately, so a view destroyed before the answer does
// not keep the other views waiting.
void UICharacterItem::EndRequest(UICharacterItem* view, int request) {
    if (view) {
        view->_isBusy = false;
    }
    ItemAnswerWait::End(request);
}

void UICharacterItem::Unsent(UICharacterItem* view) {
    // The number is read at this moment, so this must run right after the failed send, while the
    // awaited request is still the one just begun.
    EndRequest(view, ItemAnswerWait::Awaited());
}

// The return type is deduced, so this definition has to stand above the functions that call it.
auto UICharacterItem::Answered(UICharacterItem* view) {
    // The view is held by a reference that tells when it has gone, since the answer may come after
    // the list was rebuilt. The request number is taken now, not at the answer, so the handler
    // ends its own wait and not one begun later.
    return [view = Engine::Ref<UICharacterItem>(view),
            request = ItemAnswerWait::Awaited()](const ResponseContext&, AckResponseCode code, const auto& response) {
        // The wait ends before the code is looked at, so a refusal or a time-out also frees the
        // view for another try.
        EndRequest(view.Get(), request);
        // A refusal or a time-out is told, so that the player knows why nothing changed.
        if (code != AckResponseCode::Success) {
            // The response's own message comes first. Without one, a time-out gets the general
            // text, and any other failure stays silent.
            const UITextKeys message = response.message != UITextKeys::NONE ? response.message
                                       : code == AckResponseCode::Timeout   ? UITextKeys::UI_ERROR_REQUEST_TIMEOUT
                                                                            : UITextKeys::NONE;
            if (message != UITextKeys::NONE) {
                ClientGenericActions::ClientReceiveGameMessage(message);
            }
        }
    };
}

std::optional<UICharacterItem::RecordPlace> UICharacterItem::PlaceOf(InventoryType type, const CharacterItem& record,
                                                                     int index, std::uint8_t equipSlotIndex) {
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    // An empty slot has no id to search for, so a question about it ends as if the item had gone,
    // whatever its list.
    if (record.id.empty()) {
        return std::nullopt;
    }
    switch (type) {
    case InventoryType::NonEquipItems:
        // The search is by id and not by the old index. A stack asked about at slot 7 that a
        // reload moved to slot 3 gives 3, and another stack now at slot 7 is left alone.
        if (const int found = player ? IndexOfNonEquipItem(*player, record.id) : -1; found >= 0) {
            return RecordPlace{.index = found};
        }
        return std::nullopt;
    case InventoryType::StorageItems:
        // Several storages can be open at once, so the result names the storage along with the
        // position in its list. A record moved to another opened storage meanwhile is still found.
        for (const auto& [storage, items] : GameInstance::OpenedStorages) {
            const auto found = std::ranges::find(items, record.id, &CharacterItem::id);
            if (found != items.end()) {
                return RecordPlace{.index = static_cast<int>(found - items.begin()), .storage = storage};
            }
        }
        return std::nullopt;
    case InventoryType::EquipItems:
    case InventoryType::EquipWeaponRight:
    case InventoryType::EquipWeaponLeft: {
        const std::optional<FoundItem> found = player ? FindItemById(*player, record.id) : std::nullopt;
        // The lookup by id may find the record in another list. A helmet taken off during the
        // question now lies in the bag, so its type differs from the one asked about and it counts
        // as gone.
        if (!found || found->inventoryType != type) {
            return std::nullopt;
        }
        // A worn piece keeps its slot; a weapon is named by its hand and its set.
        const bool isHand = type != InventoryType::EquipItems;
        // A weapon asked about in set 0 that is now in set 1 gives set 1 and keeps the given
        // index. An armor piece takes the index where it was found and keeps the slot it was shown
        // in.
        return RecordPlace{.index = isHand ? index : found->itemIndex,
                           .equipSlotIndex = isHand ? found->equipWeaponSet : equipSlotIndex};
    }
    default:
        // Other lists are not searched: the place is the one at the click. Items of a container
        // therefore need a lookup of their own, as `OnClickPickUpFromContainer` does.
        return RecordPlace{.index = index, .equipSlotIndex = equipSlotIndex};
    }
}

std::function<void(int amount)> UICharacterItem::ForAskedRecord(StackAction action) {
    // Before the answer the list may reload and give this view another record, or take the view away: the record
    // asked about is found again by its id, wherever it lies by then. A character that has left meanwhile (a map
    // change, a log out) takes the question with it, even when it comes back with the same records.
    BasePlayerCharacterEntity* const asker = GameInstance::PlayingCharacterEntity();
    // The record is captured as a copy, for the view may show another one by the answer.
    // `hadAsker` is kept apart because an empty reference alone could not tell a character that
    // has left from one that was never there.
    return [view = Engine::Ref<UICharacterItem>(this), asker = Engine::Ref<BasePlayerCharacterEntity>(asker),
            hadAsker = asker != nullptr, type = GetInventoryType(), asked = GetCharacterItem(), index = IndexOfData,
            equipSlotIndex = EquipSlotIndex(), action = std::move(action)](int amount) {
        // The same entity must still be the playing one. If there was no character at the click,
        // this check is passed over.
        if (hadAsker && (!asker || asker.Get() != GameInstance::PlayingCharacterEntity())) {
            return;
        }
        // The action gets the old copy of the record with its new place, so it must take indices
        // from `place` and never from the view.
        if (const std::optional<RecordPlace> place = PlaceOf(type, asked, index, equipSlotIndex)) {
            action({.view = view.Get(), .record = asked, .type = type, .place = *place}, amount);
        } else {
            // The stack asked about has gone meanwhile, and nothing else is taken in its place.
            ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_ITEM_NOT_FOUND);
        }
    };
}

void UICharacterItem::AskAmount(UITextKeys title, UITextKeys description, StackAction action) {
    // The record is captured before the dialog opens, so whatever the list does while it is open
    // cannot change what was asked about.
    std::function<void(int)> confirm = ForAskedRecord(std::move(action));
    const int amount = GetCharacterItem().amount;
    if (amount == 1) {
        // Runs at once, inside the click. An action that must be confirmed even for a single item
        // needs a question of its own, as destroying does.
        confirm(1);
        return;
    }
    if (UISceneGlobal* global = UISceneGlobal::Singleton()) {
        // A stack of 30 offers 1 to 30 and starts at 30, so confirming without typing takes the
        // whole stack. Without the global scene there is no dialog, and nothing happens.
        global->ShowInputDialog(IntegerInputDialog{.title = Text(title),
                                                   .description = Text(description),
                                                   .onConfirm = std::move(confirm),
                                                   .minAmount = 1,
                                                   .maxAmount = amount,
                                                   .defaultAmount = amount});
    }
}

void UICharacterItem::OnClickEquip() {
    IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    if (!IsOwnBagItem() || !player) {
        return;
    }
    ClearSelection(this);
    const CharacterItem& record = GetCharacterItem();
    // A record whose time has run out by the clock's Unix seconds is not put on, even while the
    // bag still lists it.
    if (!IsEmptySlot(record) && record.ShouldRemove(Engine::Clock::UnixSeconds())) {
        return;
    }
    // The request goes out only for a piece of equipment that is still in the bag.
    const bool isSent = GameInstance::ClientInventoryHandlers && player->NonEquipItems().HasIndex(IndexOfData) &&
                        (record.GetWeaponItem() || record.GetShieldItem() || record.GetArmorItem());
    // The two handlers are made after `BeginRequest` has succeeded, because `&&` evaluates from
    // left to right. Both carry the number of the same request, so whichever is called ends the
    // same wait. If nothing was sent, no answer will come, and `Unsent` must end the wait here.
    if (isSent && BeginRequest(this) &&
        !RequestEquipItem(*GameInstance::ClientInventoryHandlers, *player, IndexOfData, player->EquipWeaponSet(),
                          Answered(this), Answered(this))) {
        Unsent(this);
    }
}

void UICharacterItem::OnClickUnEquip() {
    const InventoryType type = GetInventoryType();
    if (!IsOwningCharacter() || type == InventoryType::NonEquipItems) {
        return;
    }
    ClearSelection(this);
    // The selection is cleared above in any case, but only the worn lists go on, so a stored item
    // is just deselected.
    if (!IsWornList(type) || !GameInstance::ClientInventoryHandlers || !BeginRequest(this)) {
        return;
    }
    // A weapon's answer also goes on to the shared handler, which `Answered` would not do. The
    // wait is ended first, as for every other request.
    auto weaponAnswered = [view = Engine::Ref<UICharacterItem>(this),
                           request = ItemAnswerWait::Awaited()](const ResponseContext& context, AckResponseCode code,
                                                                const ResponseUnEquipWeaponMessage& response) {
        EndRequest(view.Get(), request);
        ClientInventoryActions::ResponseUnEquipWeapon(context, code, response);
    };
    if (!RequestUnEquipItem(*GameInstance::ClientInventoryHandlers, type, IndexOfData,
                            GetCharacterItem().equipSlotIndex, -1, Answered(this), std::move(weaponAnswered))) {
        Unsent(this);
    }
}

void UICharacterItem::OnClickUse() {
    // A shop line, a trade offer or a reward stands in no bag slot, and must not use up a real stack.
    if (!IsOwningCharacter() || IndexOfData < 0) {
        return;
    }
    ClearSelection(this);
    BaseItem* item = GetItem();
    if (!item) {
        return;
    }
    if (item->category == "Soul Stone") {
        // This does not replace the use: the item still goes through the steps below.
        UI::SetActive(uiSoulStone, true);
    }
    BasePlayerCharacterEntity* entity = GameInstance::PlayingCharacterEntity();
    if (item->category == "Treasure Map") {
        const IPotionItem* map = AsPotion(item);
        // When the requirement is met, the map shows the path and is not used up here. Otherwise
        // it falls through and is used like any other item.
        if (entity && map && map->Requirement().HasRequirement(entity)) {
            ShowPathToTreasure();
            return;
        }
    }
    // A chest is told by its traits: a skill item that can stack, apart from one category. A skill
    // item with a `maxStack` of 1 is used singly without a question.
    const bool isChest = AsSkill(item) && item->category != "Bravery Cape" && item->maxStack >= 2;
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    if (isChest && player) {
        // The view may show another stack by the answer: the item asked about is used.
        AskHowManyToOpen(CountNonEquipItems(*player, GetCharacterItem().dataId),
                         [dataId = GetCharacterItem().dataId](int amount) { UseFirstStackOf(dataId, amount); });
        return;
    }
    UseWithAmount(1);
}

// Starts at 1, unlike `AskAmount`, which starts at the whole stack: confirming without typing
// opens a single crate.
void UICharacterItem::AskHowManyToOpen(int most, std::function<void(int amount)> onConfirm) {
    if (UISceneGlobal* global = UISceneGlobal::Singleton()) {
        // In the player's language, as everything else that asks him something.
        global->ShowInputDialog(
            IntegerInputDialog{.title = LanguageManager::GetText("UI_BULK_OPEN_TITLE", "Open several"),
                               .description = LanguageManager::GetText(
                                   "UI_BULK_OPEN_DESCRIPTION", "How many of this item do you want to open at once?"),
                               .onConfirm = std::move(onConfirm),
                               .minAmount = 1,
                               .maxAmount = most,
                               .defaultAmount = 1,
                               .placeholder = {}});
    }
}

// Shows the path only if the nearest harvestable found is a treasure and the character has a
// drawer to show it with.
void UICharacterItem::ShowPathToTreasure() const {
    BasePlayerCharacterEntity* entity = GameInstance::PlayingCharacterEntity();
    const GameInstance* game = GameInstance::Singleton();
    if (!entity || !game) {
        return;
    }
    const EntityFilter everyone{
        .findForAlive = true, .findForAlly = true, .findForEnemy = true, .findForNeutral = true};
    auto* harvestable = entity->FindNearestEntityIncludingInactive<HarvestableEntity>(
        entity->Position(), kTreasureSearchDistance, game->harvestableLayer.Mask(), everyone);
    auto* drawer = Engine::Cast<PathDrawer>(entity->pathDrawer);
    if (harvestable && harvestable->IsTreasure && drawer) {
        drawer->SetTarget(&harvestable->GetNode());
        drawer->Show();
    }
}

void UICharacterItem::UseWithAmount(int amount) {
    if (GetItem()) {
        // The slot shown is not passed on, only the kind of item and the amount.
        UseFirstStackOf(GetCharacterItem().dataId, amount);
    }
}

void UICharacterItem::UseFirstStackOf(int dataId, int amount) {
    // Whichever stack is shown, the bag's first stack of the item is used.
    IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    BaseItem* item = GameAccess::FindItem(dataId);
    // The command below names a bag slot, and an awaited answer may still move the stacks, so
    // nothing is used until it has come.
    if (!player || !item || ItemAnswerWait::TellsToWait()) {
        return;
    }
    const int bagSlot = IndexOfNonEquipItem(*player, dataId);
    // The order of the tests decides how an item is used: skill first, then building, then the
    // plain use.
    if (IsSkill(item)) {
        const ISkillItem* skillItem = AsSkill(item);
        if (BasePlayerCharacterController* controller = BasePlayerCharacterController::Singleton()) {
            // The skill is queued on the controller with the bag slot and amount, so that the item
            // it comes from is known when it is used. Without a controller nothing happens.
            controller->SetQueueUsingSkill(AimPosition{}, skillItem->SkillData(), skillItem->GetSkillLevel(), bagSlot,
                                           amount);
        }
    } else if (IsBuilding(item)) {
        // A kit is not used up by the server: it is placed first, as from the hotkey bar.
        if (BasePlayerCharacterController* controller = BasePlayerCharacterController::Singleton()) {
            // Goes by the item's id, so neither the slot nor the amount plays a part in placing a
            // kit.
            controller->UseHotkey(HotkeyType::Item, item->Id(), AimPosition{});
        }
    } else if (IsUsable(item)) {
        // The controller is preferred, as it waits for the character to be ready. Only this kind
        // of item has a second way: without a controller the command goes straight to the entity.
        if (BasePlayerCharacterController* controller = BasePlayerCharacterController::Singleton()) {
            controller->UseItemWhenReady(bagSlot, amount);
        } else if (BasePlayerCharacterEntity* entity = GameInstance::PlayingCharacterEntity()) {
            entity->CallCmdUseItem(bagSlot, amount);
        }
    }
}

void UICharacterItem::OnClickDrop() {
    if (!IsOwnBagItem() || !GameInstance::PlayingCharacterEntity() || !GameInstance::Singleton()) {
        return;
    }
    // Captures nothing, so it can be copied into either dialog and outlive the view. The entity is
    // fetched again at the answer, and the index is the one where the record lies by then.
    const StackAction drop = [](const AskedRecord& asked, int amount) {
        ClearSelection(asked.view);
        BasePlayerCharacterEntity* entity = GameInstance::PlayingCharacterEntity();
        if (entity && !ItemAnswerWait::TellsToWait()) {
            entity->CallCmdDropItem(asked.place.index, amount);
        }
    };
    switch (GameInstance::Singleton()->playerDropItemMode) {
    case PlayerDropItemMode::DropOnGround:
        AskAmount(UITextKeys::UI_DROP_ITEM, UITextKeys::UI_DROP_ITEM_DESCRIPTION, drop);
        break;
    case PlayerDropItemMode::DestroyItem:
        // `AskAmount` would destroy a single item at once, without a word, so that case gets a yes
        // or no question. A larger stack is already confirmed through its amount dialog.
        if (GetCharacterItem().amount != 1) {
            AskAmount(UITextKeys::UI_DESTROY_ITEM, UITextKeys::UI_DESTROY_ITEM_DESCRIPTION, drop);
        } else if (UISceneGlobal* global = UISceneGlobal::Singleton()) {
            global->ShowMessageDialog(MessageDialog{.title = Text(UITextKeys::UI_DESTROY_ITEM),
                                                    .description = Text(UITextKeys::UI_DESTROY_ITEM_DESCRIPTION),
                                                    .showButtonOkay = false,
                                                    .showButtonYes = true,
                                                    .showButtonNo = true,
                                                    .onClickYes = [confirm = ForAskedRecord(drop)] { confirm(1); }});
        }
        break;
    default:
        break;
    }
}

void UICharacterItem::OnClickSell() {
    // The item may be null for an empty slot, so the restriction is read only behind a null test.
    const BaseItem* item = GetItem();
    if (!MayPartWith(item && item->restrictSelling, {.worn = UITextKeys::UI_ERROR_SELL_ONLY_FROM_BAG,
                                                     .stored = UITextKeys::UI_ERROR_SELL_ONLY_FROM_BAG_NOT_STORAGE,
                                                     .restricted = UITextKeys::UI_ERROR_ITEM_SELLING_RESTRICTED})) {
        return;
    }
    AskAmount(UITextKeys::UI_SELL_ITEM, UITextKeys::UI_SELL_ITEM_DESCRIPTION, [](const AskedRecord& asked, int amount) {
        ClearSelection(asked.view);
        const BaseItem* item = asked.record.GetItem();
        // Checked again at the answer, since handlers can go away while the dialog is open.
        // `BeginRequest` stands last, so a failed check leaves no wait behind.
        if (amount <= 0 || !item || item->restrictSelling || !GameInstance::ClientInventoryHandlers ||
            !BeginRequest(asked.view)) {
            return;
        }
        GameInstance::ClientInventoryHandlers->RequestSellItem({asked.place.index, amount}, Answered(asked.view));
    });
}

void UICharacterItem::OnClickSetDealingItem() {
    const BaseItem* item = GetItem();
    if (!MayPartWith(item && item->restrictDealing, {.worn = UITextKeys::UI_ERROR_OFFER_ONLY_FROM_BAG,
                                                     .stored = UITextKeys::UI_ERROR_OFFER_ONLY_FROM_BAG_NOT_STORAGE,
                                                     .restricted = UITextKeys::UI_ERROR_ITEM_DEALING_RESTRICTED})) {
        return;
    }
    AskAmount(UITextKeys::UI_OFFER_ITEM, UITextKeys::UI_OFFER_ITEM_DESCRIPTION,
              [](const AskedRecord& asked, int amount) {
                  // The offer names the record by its id and not by its slot, so it does not have
                  // to hold back for an awaited answer as dropping does.
                  ClearSelection(asked.view);
                  if (BasePlayerCharacterEntity* entity = GameInstance::PlayingCharacterEntity()) {
                      entity->Dealing().CallCmdSetDealingItem(asked.record.id, amount);
                  }
              });
}

void UICharacterItem::OnClickMoveToStorage() {
    if (GameInstance::OpenedStorages.empty() || !GetItem()) {
        return;
    }
    // The test for an empty map above is what makes reading its first entry valid.
    MoveToStorage(GameInstance::OpenedStorages.begin()->first, -1);
}

void UICharacterItem::MoveToStorage(const StorageId& storageId, int storageSlot) {
    const InventoryType type = GetInventoryType();
    // Only the bag and the worn lists can give to a storage. A record that is stored already, or
    // lies in a container, is let go without a message.
    const bool isOwnType = type == InventoryType::NonEquipItems || type == InventoryType::EquipItems ||
                           type == InventoryType::EquipWeaponRight || type == InventoryType::EquipWeaponLeft;
    if (!IsOwningCharacter() || !isOwnType || !GetItem()) {
        return;
    }
    // An item that may not leave its owner is refused with the reason.
    if (GetItem()->restrictDropping) {
        ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_ITEM_STORING_RESTRICTED);
        return;
    }
    // The target is captured at the click, while the source is looked up at the answer. A weapon
    // moved to set 1 during the question is sent with set 1, even if it was asked about in set 0.
    AskAmount(UITextKeys::UI_MOVE_ITEM_TO_STORAGE, UITextKeys::UI_MOVE_ITEM_TO_STORAGE_DESCRIPTION,
              [storageId, storageSlot](const AskedRecord& asked, int amount) {
                  if (!GameInstance::ClientStorageHandlers || !BeginRequest(asked.view)) {
                      return;
                  }
                  ClearSelection(asked.view);
                  GameInstance::ClientStorageHandlers->RequestMoveItemToStorage(
                      {.storageType = storageId.storageType,
                       .storageOwnerId = storageId.storageOwnerId,
                       .inventoryItemIndex = asked.place.index,
                       .inventoryItemAmount = amount,
                       .storageItemIndex = storageSlot,
                       .inventoryType = asked.type,
                       .equipSlotIndexOrWeaponSet = asked.place.equipSlotIndex},
                      Answered(asked.view));
              });
}

// The weapon set is that of the character the view belongs to, or 0 without one.
void UICharacterItem::OnClickMoveFromStorage() {
    const ICharacterData* character = Character();
    if (!GetItem() || GetItem()->restrictDropping) {
        return;
    }
    MoveFromStorage(InventoryType::NonEquipItems, character ? character->EquipWeaponSet() : 0, -1);
}

// `inventoryType`, `equipSlotIndex` and `bagSlot` describe the target; the source is found at the
// answer. The item tests are repeated here because other code can call this directly.
void UICharacterItem::MoveFromStorage(InventoryType inventoryType, std::uint8_t equipSlotIndex, int bagSlot) {
    if (!GetItem() || GetItem()->restrictDropping || !IsOwningCharacter() ||
        GetInventoryType() != InventoryType::StorageItems) {
        return;
    }
    AskAmount(UITextKeys::UI_MOVE_ITEM_FROM_STORAGE, UITextKeys::UI_MOVE_ITEM_FROM_STORAGE_DESCRIPTION,
              [inventoryType, equipSlotIndex, bagSlot](const AskedRecord& asked, int amount) {
                  ClearSelection(asked.view);
                  if (!GameInstance::ClientStorageHandlers || !BeginRequest(asked.view)) {
                      return;
                  }
                  // The storage that holds the record names its own type, so a guild or building storage works too.
                  const StorageId& storage = asked.place.storage;
                  GameInstance::ClientStorageHandlers->RequestMoveItemFromStorage(
                      {.storageType = storage.storageType,
                       .storageOwnerId = storage.storageOwnerId,
                       .storageItemIndex = asked.place.index,
                       .storageItemAmount = amount,
                       .inventoryItemIndex = bagSlot,
                       .inventoryType = inventoryType,
                       .equipSlotIndexOrWeaponSet = equipSlotIndex},
                      Answered(asked.view));
              });
}

void UICharacterItem::OnClickPickUpFromContainer() {
    if (!IsOwningCharacter() || GetInventoryType() != InventoryType::ItemsContainer) {
        return;
    }
    // The container may change while the amount is asked, so the stack is found again by its id.
    std::function<void(int)> pickUp = [view = Engine::Ref<UICharacterItem>(this),
                                       id = GetCharacterItem().id](int amount) {
        if (!view) {
            return;
        }
        ClearSelection(view);
        const IItemsContainerUIVisibilityManager* containers = GameInstance::ItemsContainerUIVisibilityManager;
        ItemsContainerEntity* container = containers ? containers->GetItemsContainerEntity() : nullptr;
        BasePlayerCharacterEntity* entity = GameInstance::PlayingCharacterEntity();
        const int index =
            container ? container->Items().FindIndex([&](const CharacterItem& item) { return item.id == id; }) : -1;
        if (entity && index >= 0) {
            // The position goes out with the id of the container it was found in, so the two
            // always belong together.
            entity->CallCmdPickupItemFromContainer(container->GetObjectId(), index, amount);
        }
    };
    const int amount = GetCharacterItem().amount;
    if (amount == 1) {
        pickUp(1);
    } else if (UISceneGlobal* global = UISceneGlobal::Singleton()) {
        global->ShowInputDialog(
            IntegerInputDialog{.title = Text(UITextKeys::UI_MOVE_ITEM_FROM_ITEMS_CONTAINER),
                               .description = Text(UITextKeys::UI_MOVE_ITEM_FROM_ITEMS_CONTAINER_DESCRIPTION),
                               .onConfirm = std::move(pickUp),
                               .minAmount = 1,
                               .maxAmount = amount,
                               .defaultAmount = amount});
    }
}

// Opens the window and sends no request itself; `OnClickRefineItem` is the action that sends one.
void UICharacterItem::SetRefineItem(int index, int enhancerId) {
    if (!IsOwnEquipment()) {
        return;
    }
    if (IItemUIVisibilityManager* dialogs = ItemDialogs()) {
        dialogs->ShowRefineItemDialog(GetInventoryType(), index == -1 ? IndexOfData : index, enhancerId);
    }
    // The selection is cleared even when no window could be opened, so the click ends the same way
    // each time.
    ClearSelection(this);
}

// Refines on the spot, without the window, and only where the game lets players do so. The index
// is read at the click and sent in the same call, so the record needs no second lookup.
void UICharacterItem::OnClickRefineItem() {
    const GameInstance* game = GameInstance::Singleton();
    if (!game || !game->canRefineItemByPlayer || !IsOwnEquipment() || !GameInstance::ClientInventoryHandlers ||
        !BeginRequest(this)) {
        return;
    }
    GameInstance::ClientInventoryHandlers->RequestRefineItem({GetInventoryType(), IndexOfData, {}}, Answered(this));
}

void UICharacterItem::OnClickSetDismantleItem() {
    const GameInstance* game = GameInstance::Singleton();
    const BaseItem* item = GetItem();
    // The filter decides which records can be dismantled, and an item that may not be dropped may
    // not be dismantled either. Unlike refining, this takes items from the bag only, not worn
    // ones.
    if (!IsOwnBagItem() || !game || !game->dismantleFilter.Filter(GetCharacterItem()) ||
        (item && item->restrictDropping)) {
        return;
    }
    if (IItemUIVisibilityManager* dialogs = ItemDialogs()) {
        dialogs->ShowDismantleItemDialog(GetInventoryType(), IndexOfData);
    }
    ClearSelection(this);
}

void UICharacterItem::OnClickDismantleItem() {
    const GameInstance* game = GameInstance::Singleton();
    const BaseItem* item = GetItem();
    if (!game || !game->canDismantleItemByPlayer || (item && item->restrictDropping) || !IsOwnBagItem() ||
        !game->dismantleFilter.Filter(GetCharacterItem())) {
        return;
    }
    // A single item is dismantled at once, since `AskAmount` asks only about stacks.
    AskAmount(UITextKeys::UI_DISMANTLE_ITEM, UITextKeys::UI_DISMANTLE_ITEM_DESCRIPTION,
              [](const AskedRecord& asked, int amount) {
                  ClearSelection(asked.view);
                  if (!GameInstance::ClientInventoryHandlers || !BeginRequest(asked.view)) {
                      return;
                  }
                  GameInstance::ClientInventoryHandlers->RequestDismantleItem({asked.place.index, amount},
                                                                              Answered(asked.view));
              });
}

void UICharacterItem::OnClickSetRepairItem() {
    if (!IsOwnEquipment()) {
        return;
    }
    if (IItemUIVisibilityManager* dialogs = ItemDialogs()) {
        dialogs->ShowRepairItemDialog(GetInventoryType(), IndexOfData);
    }
    ClearSelection(this);
}

// Repairs a piece in the bag or a worn one without opening the window, if the game allows players
// to do so.
void UICharacterItem::OnClickRepairItem() {
    const GameInstance* game = GameInstance::Singleton();
    if (!game || !game->canRepairItemByPlayer || !IsOwnEquipment() || !GameInstance::ClientInventoryHandlers ||
        ItemAnswerWait::TellsToWait()) {
        return;
    }
    GameInstance::ClientInventoryHandlers->RequestRepairItem({GetInventoryType(), IndexOfData},
                                                             ClientInventoryActions::ResponseRepairItem);
}

// As with refining, the window gets the list and the index rather than the record, so it is not
// opened while an awaited answer could still change what that slot holds.
void UICharacterItem::OnClickSetEnhanceSocketItem() {
    if (!IsOwnEquipment()) {
        return;
    }
    if (IItemUIVisibilityManager* dialogs = ItemDialogs()) {
        dialogs->ShowEnhanceSocketItemDialog(GetInventoryType(), IndexOfData);
    }
    ClearSelection(this);
}

void UICharacterItem::OnClickSetBonus() {
    if (!IsOwnEquipment()) {
        return;
    }
    if (IItemUIVisibilityManager* dialogs = ItemDialogs()) {
        dialogs->ShowBonusDialog(GetInventoryType(), IndexOfData);
    }
    ClearSelection(this);
}

void UICharacterItem::ExtentDuration() {
    UISceneGlobal* global = UISceneGlobal::Singleton();
    if (!GetItem() || !global) {
        return;
    }
    // Goes through the same lookup as the stack actions, so the item extended is the one shown at
    // the click, at the index where it lies when the player says yes.
    const auto extend = ForAskedRecord([](const AskedRecord& asked, int /*amount*/) {
        BasePlayerCharacterEntity* entity = GameInstance::PlayingCharacterEntity();
        if (asked.record.GetItem() && entity && !ItemAnswerWait::TellsToWait()) {
            entity->CallServerExtentDuration(asked.place.index);
        }
    });
    global->ShowMessageDialog(
        MessageDialog{.title = LanguageManager::GetText("UI_TITLE_EXTENT_DURATION", "Extend Duration"),
                      .description = LanguageManager::GetText("UI_EXTENT_DURATION_DESCRIPTION",
                                                              "Do you want to extend its duration?"),
                      .showButtonOkay = false,
                      .showButtonYes = true,
                      .showButtonNo = true,
                      .onClickYes = [extend] { extend(1); }});
}

void UICharacterItem::OnClickShowBonusList() {
    if (bonusList) {
        bonusList->ShowItem(GetCharacterItem());
    }
}

void UICharacterItem::OnClickShowGuide() {
    if (uiGuide) {
        uiGuide->HowToObtainItem(GetItem());
    }
}

} // namespace Fenwyr
