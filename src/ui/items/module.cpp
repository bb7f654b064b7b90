/*
 * Registers the component types of the item views with the engine's type registry, grouped as
 * views, helpers, drag and drop, equipment and loot. The storage and shop views are not among
 * them.
 */
#include "ui/items/module.hpp"

#include "engine/base/objects/type_registry.hpp"
#include "ui/items/drag/ui_character_item_drag_handler.hpp"
#include "ui/items/drag/ui_item_drop_handlers.hpp"
#include "ui/items/equipment/ui_equip_items.hpp"
#include "ui/items/equipment/ui_equipment_bonus.hpp"
#include "ui/items/lists/ui_character_items.hpp"
#include "ui/items/lists/ui_loot_lists.hpp"
#include "ui/items/view/buttons_activator_for_ui_character_item.hpp"
#include "ui/items/view/ui_ammo_amount.hpp"
#include "ui/items/view/ui_character_item.hpp"
#include "ui/items/view/ui_item_requirement.hpp"

namespace Fenwyr {

// A new view of these groups must be added to its list here to be registered with the rest.
void InstallUiItems() {
    using Engine::RegisterType;
    using Engine::RegisterTypes;
    RegisterTypes<UICharacterItem, UIItemRequirement, UIAmmoAmount, UIEquipmentSet, UIEquipmentSockets,
                  UICharacterItems, UINonEquipItems>();
    RegisterTypes<ButtonsActivatorForUICharacterItem, EquipPlaceHolderActivatorForUICharacterItem,
                  UICharacterItemTitleSetter>();
    RegisterTypes<UICharacterItemDragHandler, DropItemDropHandler, NonEquipDropHandler, UICharacterItemDropHandler,
                  UIEquipItemSlotDropHandler, UIDealingItemDropHandler, UIItemCraftDropHandler, UIRefineItemDropHandler,
                  UISellItemDropHandler>();
    RegisterTypes<UIEquipItems, UIWeaponSet, UIWeaponSets, UIEquipWeaponsManager>();
    // `UILootList` is abstract and cannot be created, so only the two lists derived from it are
    // registered, with their managers.
    RegisterTypes<UIItemsContainer, UIPickupItemList, UIItemsContainerManager, UIPickupItemManager>();
    // The one type here that is given its name explicitly.
    RegisterType<UICharacterItemSelectionManager>("UICharacterItemSelectionManager");
}

} // namespace Fenwyr
