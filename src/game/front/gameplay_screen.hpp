/*
 * Declares the interfaces through which game code opens, closes and queries windows without
 * knowing the classes that draw them. IGameplayScreen is reached through its static Instance,
 * which is empty while no screen exists, so callers have to test it first. The other two
 * interfaces have no such access point here.
 */
#pragma once

#include "core/combat_types.hpp"
#include "engine/base/objects/object.hpp"
#include "records/storage/storage_id.hpp"

namespace Fenwyr {

// Declarations are enough, as these types appear only behind references and pointers.
class BasePlayerCharacterEntity;
class BuildingEntity;
class DamageableEntity;
class ICraftingQueueSource;
class ItemsContainerEntity;
class WorkbenchEntity;

/// What entities show on the gameplay screen.
class IGameplayScreen {
public:
    /// Filled by the screen while it exists.
    static inline Engine::Ref<IGameplayScreen> Instance;

    // Virtual, so that deleting an implementation through the interface runs its own destructor.
    virtual ~IGameplayScreen() = default;

    virtual void PrepareCombatText(DamageableEntity& entity, CombatAmountType type, int amount) = 0;
    virtual void SetActivePlayerCharacter(BasePlayerCharacterEntity& character) = 0;
    virtual void ShowCurrentBuildingDialog(BuildingEntity& building) = 0;
    virtual void ShowWorkbenchDialog(WorkbenchEntity& workbench) = 0;
    virtual void ShowCraftingQueueItemsDialog(ICraftingQueueSource& source) = 0;
};

/// The windows in which items are worked on.
class IItemUIVisibilityManager {
public:
    virtual ~IItemUIVisibilityManager() = default;

    virtual bool IsShopDialogVisible() const = 0;
    virtual bool IsRefineItemDialogVisible() const = 0;
    virtual bool IsDismantleItemDialogVisible() const = 0;
    virtual bool IsRepairItemDialogVisible() const = 0;
    virtual bool IsEnhanceSocketItemDialogVisible() const = 0;
    virtual bool IsStorageDialogVisible() const = 0;
    virtual bool IsDealingDialogVisibleWithDealingState() const = 0;

    // The item is given by inventory and index, not by reference, so the pair means whatever lies
    // there when it is looked up.
    virtual void ShowRefineItemDialog(InventoryType inventoryType, int indexOfData, int enhancerId) = 0;
    virtual void ShowDismantleItemDialog(InventoryType inventoryType, int indexOfData) = 0;
    virtual void ShowRepairItemDialog(InventoryType inventoryType, int indexOfData) = 0;
    virtual void ShowEnhanceSocketItemDialog(InventoryType inventoryType, int indexOfData) = 0;
    virtual void ShowBonusDialog(InventoryType inventoryType, int indexOfData) = 0;
    // The limits come as plain numbers; in Storage, 0 or less means no limit.
    virtual void ShowStorageDialog(StorageType storageType, const std::string& storageOwnerId, std::uint32_t objectId,
                                   int weightLimit, int slotLimit) = 0;
    // Takes no storage id, so the caller cannot say which storage it means to close.
    virtual void HideStorageDialog() = 0;
};

/// The loot window.
class IItemsContainerUIVisibilityManager {
public:
    virtual ~IItemsContainerUIVisibilityManager() = default;

    virtual bool IsItemsContainerDialogVisible() const = 0;
    // Opening needs an existing container, while GetItemsContainerEntity returns a pointer and so
    // can answer with null.
    virtual void ShowItemsContainerDialog(ItemsContainerEntity& container) = 0;
    virtual void HideItemsContainerDialog() = 0;
    /// The container that the window shows.
    virtual ItemsContainerEntity* GetItemsContainerEntity() const = 0;
};

} // namespace Fenwyr
