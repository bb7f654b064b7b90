/*
 * Keeps the item requests in one table and expands it twice, into the pure virtual senders of a
 * client's interface and the pure virtual handlers of a server's. Both sides take the name and the
 * two records from the same row, so their signatures cannot drift apart. A request leaves through
 * `Request` plus the row's name and is answered by `HandleRequest` plus that name, through the
 * `Responder` it is handed.
 */
#pragma once

#include "game/handlers/request_table.hpp"

// Numbers between these rows belong to other tables, such as 117 to 124 for parties and 144 and
// 145 for storages, so the number after a row may be taken. The two expansions below ignore the id
// and would compile with a duplicate.
#define FENWYR_INVENTORY_REQUESTS(ROW)                                                                                 \
    ROW(112, SwapOrMergeItem, RequestSwapOrMergeItemMessage, ResponseSwapOrMergeItemMessage)                           \
    ROW(113, EquipWeapon, RequestEquipWeaponMessage, ResponseEquipWeaponMessage)                                       \
    ROW(114, EquipArmor, RequestEquipArmorMessage, ResponseEquipArmorMessage)                                          \
    ROW(115, UnEquipWeapon, RequestUnEquipWeaponMessage, ResponseUnEquipWeaponMessage)                                 \
    ROW(116, UnEquipArmor, RequestUnEquipArmorMessage, ResponseUnEquipArmorMessage)                                    \
    ROW(146, SwitchEquipWeaponSet, RequestSwitchEquipWeaponSetMessage, ResponseSwitchEquipWeaponSetMessage)            \
    ROW(149, DismantleItem, RequestDismantleItemMessage, ResponseDismantleItemMessage)                                 \
    ROW(150, DismantleItems, RequestDismantleItemsMessage, ResponseDismantleItemsMessage)                              \
    ROW(151, EnhanceSocketItem, RequestEnhanceSocketItemMessage, ResponseEnhanceSocketItemMessage)                     \
    ROW(152, RefineItem, RequestRefineItemMessage, ResponseRefineItemMessage)                                          \
    ROW(153, RemoveEnhancerFromItem, RequestRemoveEnhancerFromItemMessage, ResponseRemoveEnhancerFromItemMessage)      \
    ROW(154, RepairItem, RequestRepairItemMessage, ResponseRepairItemMessage)                                          \
    ROW(155, RepairEquipItems, EmptyMessage, ResponseRepairEquipItemsMessage)                                          \
    ROW(156, SellItem, RequestSellItemMessage, ResponseSellItemMessage)                                                \
    ROW(157, SellItems, RequestSellItemsMessage, ResponseSellItemsMessage)                                             \
    ROW(186, SortItems, RequestSortItemsMessage, ResponseSortItemsMessage)

namespace Fenwyr {

/// Sends a client's requests about its items; each answers whether it was sent.
class IClientInventoryHandlers {
public:
    virtual ~IClientInventoryHandlers() = default;

    // `RepairEquipItems` asks with `EmptyMessage`, so `RequestRepairEquipItems(callback)` works
    // too: it builds the empty record and calls the virtual overload. An override in a derived
    // class hides that short form from calls through the derived type.
    FENWYR_INVENTORY_REQUESTS(FENWYR_DECLARE_SENDER)
};

/// Answers the requests about its items.
class IServerInventoryMessageHandlers {
public:
    virtual ~IServerInventoryMessageHandlers() = default;

    // A new row makes each implementing class abstract until it defines the new handler.
    FENWYR_INVENTORY_REQUESTS(FENWYR_DECLARE_HANDLER)
};

} // namespace Fenwyr
