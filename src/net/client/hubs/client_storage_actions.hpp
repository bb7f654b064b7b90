#pragma once

#include "game/handlers/storage_handlers.hpp"
#include "net/client/response_hub.hpp"
#include "net/protocol/storage_messages.hpp"

namespace Fenwyr {

/// Receives the answers about storages, and the state of the open one.
namespace ClientStorageActions {

FENWYR_STORAGE_REQUESTS(FENWYR_DECLARE_RESPONSE)

/// Type, owner, the object id of its building or 0, weight limit, slot limit.
inline Engine::Event<StorageType, const std::string&, ObjectId, int, int> onNotifyStorageOpened;
inline Engine::Event<StorageType, const std::string&> onNotifyStorageClosed;
/// Raised while `GameInstance::OpenedStorages` still has the previous items.
inline Engine::Event<StorageType, const std::string&, const std::vector<CharacterItem>&> onNotifyStorageItemsUpdated;

void NotifyStorageOpened(StorageType type, const std::string& ownerId, ObjectId objectId, int weightLimit,
                         int slotLimit);
void NotifyStorageClosed(StorageType type, const std::string& ownerId);
void NotifyStorageItemsUpdated(StorageType type, const std::string& ownerId,
                               const std::vector<CharacterItem>& storageItems);

void Clean();

} // namespace ClientStorageActions

} // namespace Fenwyr
