/*
 * Keeps `GameInstance::OpenedStorages` in step with the server's notices about storages, drives
 * the storage dialog and raises the events for other listeners. Opening leaves exactly one entry
 * in the map, and item updates are kept only for a storage that has one.
 */
#include "net/client/hubs/client_storage_actions.hpp"

#include "game/front/gameplay_screen.hpp"
#include "game/game_instance.hpp"

namespace Fenwyr::ClientStorageActions {

FENWYR_STORAGE_REQUESTS(FENWYR_DEFINE_RESPONSE)

void NotifyStorageOpened(StorageType type, const std::string& ownerId, ObjectId objectId, int weightLimit,
                         int slotLimit) {
    // The server keeps one storage open for each player, and does not announce that it has closed the one before.
    const StorageId storageId{type, ownerId};
    // Taken out before the map is cleared, so a storage that is announced again keeps its items:
    // with 3 items kept for it, it still has 3 afterwards, while a newly opened one starts empty.
    std::vector<CharacterItem> items = GameInstance::OpenedStorages.ValueOr(storageId);
    GameInstance::OpenedStorages.clear();
    GameInstance::OpenedStorages[storageId] = std::move(items);

    if (IItemUIVisibilityManager* windows = GameInstance::ItemUIVisibilityManager) {
        windows->ShowStorageDialog(type, ownerId, objectId, weightLimit, slotLimit);
    }
    onNotifyStorageOpened.Raise(type, ownerId, objectId, weightLimit, slotLimit);
}

void NotifyStorageClosed(StorageType type, const std::string& ownerId) {
    GameInstance::OpenedStorages.erase(StorageId{type, ownerId});
    if (IItemUIVisibilityManager* windows = GameInstance::ItemUIVisibilityManager) {
        windows->HideStorageDialog();
    }
    onNotifyStorageClosed.Raise(type, ownerId);
}

void NotifyStorageItemsUpdated(StorageType type, const std::string& ownerId,
                               const std::vector<CharacterItem>& storageItems) {
    // Raised before the list is replaced, so that listeners can compare the old items with the
    // new.
    onNotifyStorageItemsUpdated.Raise(type, ownerId, storageItems);
    if (std::vector<CharacterItem>* kept = GameInstance::OpenedStorages.Find(StorageId{type, ownerId})) {
        *kept = storageItems;
    }
}

void Clean() {
    FENWYR_STORAGE_REQUESTS(FENWYR_CLEAN_RESPONSE)
    onNotifyStorageOpened.Clear();
    onNotifyStorageClosed.Clear();
    onNotifyStorageItemsUpdated.Clear();
}

} // namespace Fenwyr::ClientStorageActions
