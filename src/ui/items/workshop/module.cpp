/*
 * Registers the item windows for workshop, crafting, banks and shops with the engine's type
 * registry, together with the selection managers that belong to them. It holds no state and is a
 * single function to call at setup.
 */
#include "ui/items/workshop/module.hpp"

#include "engine/base/objects/type_registry.hpp"
#include "ui/items/crafting/ui_crafting_queue_items.hpp"
#include "ui/items/crafting/ui_item_craft.hpp"
#include "ui/items/lists/ui_item_amounts.hpp"
#include "ui/items/shop/ui_bulk_sell_items.hpp"
#include "ui/items/shop/ui_cash_shop.hpp"
#include "ui/items/shop/ui_gachas.hpp"
#include "ui/items/shop/ui_npc_sell_item.hpp"
#include "ui/items/workshop/ui_dismantle_item.hpp"
#include "ui/items/workshop/ui_enhance_socket_item.hpp"
#include "ui/items/workshop/ui_refine_item.hpp"
#include "ui/items/workshop/ui_repair_item.hpp"

namespace Fenwyr {

void InstallUiWorkshopAndShops() {
    using Engine::RegisterType;
    using Engine::RegisterTypes;
    // These types are registered without a name at the call; a new window of this group has to be
    // added to one of these lists to be registered here.
    RegisterTypes<UIItemAmounts, UIRefineItem, UIDismantleItem, UIBulkDismantleItems, UIRepairItem, UIRepairEquipItems,
                  UIEnhanceSocketItem>();
    RegisterTypes<UIItemCraft, UIItemCrafts, UIItemCraftFormula, UIItemCraftFormulas, UICraftingQueueItem,
                  UICraftingQueueItems>();
    RegisterTypes<UINpcSellItem, UIBulkSellItems, UIPlayerBank, UIGuildBank, UICashShopItem, UICashShop, UIGacha,
                  UIGachas>();
    // The selection managers pass their registered names as strings. Renaming one of these types
    // in code leaves its registered name as it was until the string is changed too.
    RegisterType<UIItemCraftSelectionManager>("UIItemCraftSelectionManager");
    RegisterType<UIItemCraftFormulaSelectionManager>("UIItemCraftFormulaSelectionManager");
    RegisterType<UICraftingQueueItemSelectionManager>("UICraftingQueueItemSelectionManager");
    RegisterType<UICashShopSelectionManager>("UICashShopSelectionManager");
    RegisterType<UIGachaSelectionManager>("UIGachaSelectionManager");
    RegisterType<UINpcSellItemSelectionManager>("UINpcSellItemSelectionManager");
}

} // namespace Fenwyr
