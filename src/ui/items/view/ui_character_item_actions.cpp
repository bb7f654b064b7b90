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
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/items/item_requirement.hpp"
#include "net/client/client_generic_actions.hpp"
#include "net/client/equip_requests.hpp"
#include "net/client/hubs/client_inventory_actions.hpp"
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

constexpr float kTreasureSearchDistance = 1024.0f;

std::string Text(UITextKeys key) {
    return LanguageManager::GetText(key);
}

IItemUIVisibilityManager* ItemDialogs() {
    return GameInstance::ItemUIVisibilityManager;
}

/// Where a record with this id lies now in the list of that type, or -1.
int FindRecord(InventoryType type, const std::string& id, const UICharacterItem& view) {
    if (id.empty()) {
        return -1;
    }
    switch (type) {
    case InventoryType::NonEquipItems:
        if (const IPlayerCharacterData* player = GameInstance::PlayingCharacter()) {
            return IndexOfNonEquipItem(*player, id);
        }
        return -1;
    case InventoryType::StorageItems:
        for (const auto& [storage, items] : GameInstance::OpenedStorages) {
            const auto found = std::ranges::find(items, id, &CharacterItem::id);
            if (found != items.end()) {
                return static_cast<int>(found - items.begin());
            }
        }
        return -1;
    default:
        return view.GetCharacterItem().id == id ? view.IndexOfData : -1;
    }
}

/// The opened storage that holds the record, or else the first one opened.
const StorageId* StorageOf(const std::string& recordId) {
    for (const auto& [storage, items] : GameInstance::OpenedStorages) {
        if (std::ranges::find(items, recordId, &CharacterItem::id) != items.end()) {
            return &storage;
        }
    }
    return GameInstance::OpenedStorages.empty() ? nullptr : &GameInstance::OpenedStorages.begin()->first;
}

} // namespace

bool UICharacterItem::IsOwnBagItem() const {
    return IsOwningCharacter() && GetInventoryType() == InventoryType::NonEquipItems;
}

bool UICharacterItem::IsOwnEquipment() const {
    return IsOwningCharacter() && GetItem() && GetCharacterItem().GetEquipmentItem();
}

void UICharacterItem::ClearSelection() const {
    if (selectionManager) {
        selectionManager->DeselectSelectedUI();
    }
}

bool UICharacterItem::BeginRequest() {
    if (_isBusy) {
        return false;
    }
    _isBusy = true;
    return true;
}

auto UICharacterItem::Answered() {
    return [view = Engine::Ref<UICharacterItem>(this)](const ResponseContext&, AckResponseCode code,
                                                       const auto& response) {
        if (view) {
            view->_isBusy = false;
        }
        // A refusal or a time-out is told, so that the player knows why nothing changed.
        if (code != AckResponseCode::Success) {
            const UITextKeys message = response.message != UITextKeys::NONE ? response.message
                                       : code == AckResponseCode::Timeout   ? UITextKeys::UI_ERROR_REQUEST_TIMEOUT
                                                                            : UITextKeys::NONE;
            if (message != UITextKeys::NONE) {
                ClientGenericActions::ClientReceiveGameMessage(message);
            }
        }
    };
}

std::function<void(int amount)> UICharacterItem::ForShownRecord(StackAction action) {
    // The list may reload before the answer comes, so the record is found again by its id.
    return [view = Engine::Ref<UICharacterItem>(this), type = GetInventoryType(), id = GetCharacterItem().id,
            action = std::move(action)](int amount) {
        if (!view) {
            return;
        }
        const int index = FindRecord(type, id, *view);
        if (index >= 0) {
            action(*view, index, amount);
        } else {
            // The stack asked about has gone meanwhile, and nothing else is taken in its place.
            ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_ITEM_NOT_FOUND);
        }
    };
}

void UICharacterItem::AskAmount(UITextKeys title, UITextKeys description, StackAction action) {
    std::function<void(int)> confirm = ForShownRecord(std::move(action));
    const int amount = GetCharacterItem().amount;
    if (amount == 1) {
        confirm(1);
        return;
    }
    if (UISceneGlobal* global = UISceneGlobal::Singleton()) {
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
    if (!IsOwnBagItem() || !player || _isBusy) {
        return;
    }
    ClearSelection();
    const CharacterItem& record = GetCharacterItem();
    if (!IsEmptySlot(record) && record.ShouldRemove(Engine::Clock::UnixSeconds())) {
        return;
    }
    // The request goes out only for a piece of equipment that is still in the bag.
    const bool isSent = GameInstance::ClientInventoryHandlers && player->NonEquipItems().HasIndex(IndexOfData) &&
                        (record.GetWeaponItem() || record.GetShieldItem() || record.GetArmorItem());
    if (isSent && BeginRequest()) {
        RequestEquipItem(*GameInstance::ClientInventoryHandlers, *player, IndexOfData, player->EquipWeaponSet(),
                         Answered(), Answered());
    }
}

void UICharacterItem::OnClickUnEquip() {
    const InventoryType type = GetInventoryType();
    if (!IsOwningCharacter() || type == InventoryType::NonEquipItems || _isBusy) {
        return;
    }
    ClearSelection();
    const bool isEquipped = type == InventoryType::EquipItems || type == InventoryType::EquipWeaponRight ||
                            type == InventoryType::EquipWeaponLeft;
    if (!isEquipped || !GameInstance::ClientInventoryHandlers || !BeginRequest()) {
        return;
    }
    auto weaponAnswered = [view = Engine::Ref<UICharacterItem>(this)](const ResponseContext& context,
                                                                      AckResponseCode code,
                                                                      const ResponseUnEquipWeaponMessage& response) {
        if (view) {
            view->_isBusy = false;
        }
        ClientInventoryActions::ResponseUnEquipWeapon(context, code, response);
    };
    RequestUnEquipItem(*GameInstance::ClientInventoryHandlers, type, IndexOfData, GetCharacterItem().equipSlotIndex, -1,
                       Answered(), std::move(weaponAnswered));
}

void UICharacterItem::OnClickUse() {
    // A shop line, a trade offer or a reward stands in no bag slot, and must not use up a real stack.
    if (!IsOwningCharacter() || IndexOfData < 0) {
        return;
    }
    ClearSelection();
    BaseItem* item = GetItem();
    if (!item) {
        return;
    }
    if (item->category == "Soul Stone") {
        UI::SetActive(uiSoulStone, true);
    }
    BasePlayerCharacterEntity* entity = GameInstance::PlayingCharacterEntity();
    if (item->category == "Treasure Map") {
        const IPotionItem* map = AsPotion(item);
        if (entity && map && map->Requirement().HasRequirement(entity)) {
            ShowPathToTreasure();
            return;
        }
    }
    const bool isChest = AsSkill(item) && item->category != "Bravery Cape" && item->maxStack >= 2;
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    if (isChest && player) {
        if (UISceneGlobal* global = UISceneGlobal::Singleton()) {
            global->ShowInputDialog(
                IntegerInputDialog{.title = "Toplu Açma",
                                   .description = "Bu eşyayı toplu açma miktarını giriniz.",
                                   .onConfirm =
                                       [view = Engine::Ref<UICharacterItem>(this)](int amount) {
                                           if (view) {
                                               view->UseWithAmount(amount);
                                           }
                                       },
                                   .minAmount = 1,
                                   .maxAmount = CountNonEquipItems(*player, GetCharacterItem().dataId),
                                   .defaultAmount = 1});
        }
        return;
    }
    UseWithAmount(1);
}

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
    // Whichever stack is shown, the bag's first stack of the item is used.
    IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    BaseItem* item = GetItem();
    if (!player || !item) {
        return;
    }
    const int bagSlot = IndexOfNonEquipItem(*player, GetCharacterItem().dataId);
    if (IsSkill(item)) {
        const ISkillItem* skillItem = AsSkill(item);
        if (BasePlayerCharacterController* controller = BasePlayerCharacterController::Singleton()) {
            controller->SetQueueUsingSkill(AimPosition{}, skillItem->SkillData(), skillItem->GetSkillLevel(), bagSlot,
                                           amount);
        }
    } else if (IsBuilding(item)) {
        // A kit is not used up by the server: it is placed first, as from the hotkey bar.
        if (BasePlayerCharacterController* controller = BasePlayerCharacterController::Singleton()) {
            controller->UseHotkey(HotkeyType::Item, item->Id(), AimPosition{});
        }
    } else if (IsUsable(item)) {
        if (BasePlayerCharacterEntity* entity = GameInstance::PlayingCharacterEntity()) {
            entity->CallCmdUseItem(bagSlot, amount);
        }
    }
}

void UICharacterItem::OnClickDrop() {
    if (!IsOwnBagItem() || !GameInstance::PlayingCharacterEntity() || !GameInstance::Singleton()) {
        return;
    }
    const StackAction drop = [](UICharacterItem& view, int index, int amount) {
        view.ClearSelection();
        if (BasePlayerCharacterEntity* entity = GameInstance::PlayingCharacterEntity()) {
            entity->CallCmdDropItem(index, amount);
        }
    };
    switch (GameInstance::Singleton()->playerDropItemMode) {
    case PlayerDropItemMode::DropOnGround:
        AskAmount(UITextKeys::UI_DROP_ITEM, UITextKeys::UI_DROP_ITEM_DESCRIPTION, drop);
        break;
    case PlayerDropItemMode::DestroyItem:
        if (GetCharacterItem().amount != 1) {
            AskAmount(UITextKeys::UI_DESTROY_ITEM, UITextKeys::UI_DESTROY_ITEM_DESCRIPTION, drop);
        } else if (UISceneGlobal* global = UISceneGlobal::Singleton()) {
            global->ShowMessageDialog(MessageDialog{.title = Text(UITextKeys::UI_DESTROY_ITEM),
                                                    .description = Text(UITextKeys::UI_DESTROY_ITEM_DESCRIPTION),
                                                    .showButtonOkay = false,
                                                    .showButtonYes = true,
                                                    .showButtonNo = true,
                                                    .onClickYes = [confirm = ForShownRecord(drop)] { confirm(1); }});
        }
        break;
    default:
        break;
    }
}

void UICharacterItem::OnClickSell() {
    const BaseItem* item = GetItem();
    if (!IsOwnBagItem() || (item && item->restrictSelling)) {
        return;
    }
    AskAmount(UITextKeys::UI_SELL_ITEM, UITextKeys::UI_SELL_ITEM_DESCRIPTION,
              [](UICharacterItem& view, int index, int amount) {
                  view.ClearSelection();
                  const BaseItem* shown = view.GetItem();
                  if (amount <= 0 || !shown || shown->restrictSelling || !GameInstance::ClientInventoryHandlers ||
                      !view.BeginRequest()) {
                      return;
                  }
                  GameInstance::ClientInventoryHandlers->RequestSellItem({index, amount}, view.Answered());
              });
}

void UICharacterItem::OnClickSetDealingItem() {
    const BaseItem* item = GetItem();
    if (!IsOwnBagItem() || (item && item->restrictDealing)) {
        return;
    }
    AskAmount(UITextKeys::UI_OFFER_ITEM, UITextKeys::UI_OFFER_ITEM_DESCRIPTION,
              [](UICharacterItem& view, int /*index*/, int amount) {
                  view.ClearSelection();
                  if (BasePlayerCharacterEntity* entity = GameInstance::PlayingCharacterEntity()) {
                      entity->Dealing().CallCmdSetDealingItem(view.GetCharacterItem().id, amount);
                  }
              });
}

void UICharacterItem::OnClickMoveToStorage() {
    if (GameInstance::OpenedStorages.empty() || !GetItem() || GetItem()->restrictDropping || _isBusy) {
        return;
    }
    MoveToStorage(GameInstance::OpenedStorages.begin()->first, -1);
}

void UICharacterItem::MoveToStorage(const StorageId& storageId, int storageSlot) {
    const InventoryType type = GetInventoryType();
    const bool isOwnType = type == InventoryType::NonEquipItems || type == InventoryType::EquipItems ||
                           type == InventoryType::EquipWeaponRight || type == InventoryType::EquipWeaponLeft;
    if (!IsOwningCharacter() || !isOwnType || !GetItem() || GetItem()->restrictDropping) {
        return;
    }
    AskAmount(UITextKeys::UI_MOVE_ITEM_TO_STORAGE, UITextKeys::UI_MOVE_ITEM_TO_STORAGE_DESCRIPTION,
              [storageId, storageSlot](UICharacterItem& view, int index, int amount) {
                  if (!GameInstance::ClientStorageHandlers || !view.BeginRequest()) {
                      return;
                  }
                  view.ClearSelection();
                  GameInstance::ClientStorageHandlers->RequestMoveItemToStorage(
                      {.storageType = storageId.storageType,
                       .storageOwnerId = storageId.storageOwnerId,
                       .inventoryItemIndex = index,
                       .inventoryItemAmount = amount,
                       .storageItemIndex = storageSlot,
                       .inventoryType = view.GetInventoryType(),
                       .equipSlotIndexOrWeaponSet = view.EquipSlotIndex()},
                      view.Answered());
              });
}

void UICharacterItem::OnClickMoveFromStorage() {
    const ICharacterData* character = Character();
    if (!GetItem() || GetItem()->restrictDropping) {
        return;
    }
    MoveFromStorage(InventoryType::NonEquipItems, character ? character->EquipWeaponSet() : 0, -1);
}

void UICharacterItem::MoveFromStorage(InventoryType inventoryType, std::uint8_t equipSlotIndex, int bagSlot) {
    if (!GetItem() || GetItem()->restrictDropping || !IsOwningCharacter() ||
        GetInventoryType() != InventoryType::StorageItems) {
        return;
    }
    AskAmount(UITextKeys::UI_MOVE_ITEM_FROM_STORAGE, UITextKeys::UI_MOVE_ITEM_FROM_STORAGE_DESCRIPTION,
              [inventoryType, equipSlotIndex, bagSlot](UICharacterItem& view, int index, int amount) {
                  view.ClearSelection();
                  // The storage that holds the record names its own type, so a guild or building storage works too.
                  const StorageId* storage = StorageOf(view.GetCharacterItem().id);
                  if (!storage || !GameInstance::ClientStorageHandlers || !view.BeginRequest()) {
                      return;
                  }
                  GameInstance::ClientStorageHandlers->RequestMoveItemFromStorage(
                      {.storageType = storage->storageType,
                       .storageOwnerId = storage->storageOwnerId,
                       .storageItemIndex = index,
                       .storageItemAmount = amount,
                       .inventoryItemIndex = bagSlot,
                       .inventoryType = inventoryType,
                       .equipSlotIndexOrWeaponSet = equipSlotIndex},
                      view.Answered());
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
        view->ClearSelection();
        const IItemsContainerUIVisibilityManager* containers = GameInstance::ItemsContainerUIVisibilityManager;
        ItemsContainerEntity* container = containers ? containers->GetItemsContainerEntity() : nullptr;
        BasePlayerCharacterEntity* entity = GameInstance::PlayingCharacterEntity();
        const int index =
            container ? container->Items().FindIndex([&](const CharacterItem& item) { return item.id == id; }) : -1;
        if (entity && index >= 0) {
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

void UICharacterItem::SetRefineItem(int index, int enhancerId) {
    if (!IsOwnEquipment()) {
        return;
    }
    if (IItemUIVisibilityManager* dialogs = ItemDialogs()) {
        dialogs->ShowRefineItemDialog(GetInventoryType(), index == -1 ? IndexOfData : index, enhancerId);
    }
    ClearSelection();
}

void UICharacterItem::OnClickRefineItem() {
    const GameInstance* game = GameInstance::Singleton();
    if (!game || !game->canRefineItemByPlayer || !IsOwnEquipment() || !GameInstance::ClientInventoryHandlers ||
        !BeginRequest()) {
        return;
    }
    GameInstance::ClientInventoryHandlers->RequestRefineItem({GetInventoryType(), IndexOfData, {}}, Answered());
}

void UICharacterItem::OnClickSetDismantleItem() {
    const GameInstance* game = GameInstance::Singleton();
    const BaseItem* item = GetItem();
    if (!IsOwnBagItem() || !game || !game->dismantleFilter.Filter(GetCharacterItem()) ||
        (item && item->restrictDropping)) {
        return;
    }
    if (IItemUIVisibilityManager* dialogs = ItemDialogs()) {
        dialogs->ShowDismantleItemDialog(GetInventoryType(), IndexOfData);
    }
    ClearSelection();
}

void UICharacterItem::OnClickDismantleItem() {
    const GameInstance* game = GameInstance::Singleton();
    const BaseItem* item = GetItem();
    if (!game || !game->canDismantleItemByPlayer || (item && item->restrictDropping) || !IsOwnBagItem() ||
        !game->dismantleFilter.Filter(GetCharacterItem())) {
        return;
    }
    AskAmount(UITextKeys::UI_DISMANTLE_ITEM, UITextKeys::UI_DISMANTLE_ITEM_DESCRIPTION,
              [](UICharacterItem& view, int index, int amount) {
                  view.ClearSelection();
                  if (!GameInstance::ClientInventoryHandlers || !view.BeginRequest()) {
                      return;
                  }
                  GameInstance::ClientInventoryHandlers->RequestDismantleItem({index, amount}, view.Answered());
              });
}

void UICharacterItem::OnClickSetRepairItem() {
    if (!IsOwnEquipment()) {
        return;
    }
    if (IItemUIVisibilityManager* dialogs = ItemDialogs()) {
        dialogs->ShowRepairItemDialog(GetInventoryType(), IndexOfData);
    }
    ClearSelection();
}

void UICharacterItem::OnClickRepairItem() {
    const GameInstance* game = GameInstance::Singleton();
    if (!game || !game->canRepairItemByPlayer || !IsOwnEquipment() || !GameInstance::ClientInventoryHandlers) {
        return;
    }
    GameInstance::ClientInventoryHandlers->RequestRepairItem({GetInventoryType(), IndexOfData},
                                                             ClientInventoryActions::ResponseRepairItem);
}

void UICharacterItem::OnClickSetEnhanceSocketItem() {
    if (!IsOwnEquipment()) {
        return;
    }
    if (IItemUIVisibilityManager* dialogs = ItemDialogs()) {
        dialogs->ShowEnhanceSocketItemDialog(GetInventoryType(), IndexOfData);
    }
    ClearSelection();
}

void UICharacterItem::OnClickSetBonus() {
    if (!IsOwnEquipment()) {
        return;
    }
    if (IItemUIVisibilityManager* dialogs = ItemDialogs()) {
        dialogs->ShowBonusDialog(GetInventoryType(), IndexOfData);
    }
    ClearSelection();
}

void UICharacterItem::ExtentDuration() {
    UISceneGlobal* global = UISceneGlobal::Singleton();
    if (!GetItem() || !global) {
        return;
    }
    const auto extend = ForShownRecord([](UICharacterItem& view, int index, int /*amount*/) {
        BasePlayerCharacterEntity* entity = GameInstance::PlayingCharacterEntity();
        if (view.GetItem() && entity) {
            entity->CallServerExtentDuration(index);
        }
    });
    global->ShowMessageDialog(MessageDialog{.title = "Süreyi uzat",
                                            .description = "Süreyi uzatmak ister misiniz?",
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
