#pragma once

#include "core/text/ui_text_keys.hpp"
#include "engine/base/tasks/task.hpp"
#include "game/definitions/storage.hpp"
#include "game/handlers/request_table.hpp"

#define FENWYR_STORAGE_REQUESTS(ROW)                                                                                   \
    ROW(144, OpenStorage, RequestOpenStorageMessage, ResponseOpenStorageMessage)                                       \
    ROW(145, CloseStorage, EmptyMessage, ResponseCloseStorageMessage)                                                  \
    ROW(109, MoveItemFromStorage, RequestMoveItemFromStorageMessage, ResponseMoveItemFromStorageMessage)               \
    ROW(110, MoveItemToStorage, RequestMoveItemToStorageMessage, ResponseMoveItemToStorageMessage)                     \
    ROW(111, SwapOrMergeStorageItem, RequestSwapOrMergeStorageItemMessage, ResponseSwapOrMergeStorageItemMessage)

namespace Fenwyr {

class IActivatableEntity;
class IPlayerCharacterData;
class StorageEntity;

/// What one conversion takes from a storage and what it puts in; a pair of zeros means nothing.
struct StorageConvertItemsEntry {
    int dataId = 0;
    int amount = 0;
    int convertedDataId = 0;
    int convertedAmount = 0;
};

/// Sends a client's requests about storages; each answers whether it was sent.
class IClientStorageHandlers {
public:
    virtual ~IClientStorageHandlers() = default;

    FENWYR_STORAGE_REQUESTS(FENWYR_DECLARE_SENDER)
};

/// Answers the requests about storages.
class IServerStorageMessageHandlers {
public:
    virtual ~IServerStorageMessageHandlers() = default;

    FENWYR_STORAGE_REQUESTS(FENWYR_DECLARE_HANDLER)
};

/// The storages that a server holds, and who has them open.
class IServerStorageHandlers {
public:
    virtual ~IServerStorageHandlers() = default;

    virtual StorageContents& GetAllStorageItems() = 0;
    /// `storageEntity` is what the player must stay near. Gives `NONE`, or the refusal that the player was sent.
    virtual Engine::Task<UITextKeys> OpenStorage(Engine::ConnectionId connectionId, IPlayerCharacterData& character,
                                                 IActivatableEntity* storageEntity, StorageId storageId) = 0;
    virtual Engine::Task<> CloseStorage(Engine::ConnectionId connectionId) = 0;
    virtual Engine::Task<> SaveStorage(Engine::ConnectionId connectionId, std::vector<CharacterItem> items) = 0;
    virtual std::optional<StorageId> TryGetOpenedStorageId(Engine::ConnectionId connectionId) const = 0;
    /// Gives the converted items that found no room.
    virtual Engine::Task<std::vector<CharacterItem>>
    ConvertStorageItems(StorageId storageId, std::vector<StorageConvertItemsEntry> convertItems) = 0;
    virtual std::vector<CharacterItem> GetStorageItems(const StorageId& storageId) = 0;
    virtual void SetStorageItems(const StorageId& storageId, std::vector<CharacterItem> items) = 0;
    virtual bool IsStorageEntityOpen(const StorageEntity* storageEntity) const = 0;
    virtual std::vector<CharacterItem> GetStorageEntityItems(const StorageEntity* storageEntity) = 0;
    /// The storage's limits. `objectId` becomes that of its building, or 0.
    virtual Storage GetStorage(const StorageId& storageId, std::uint32_t& objectId) const = 0;
    virtual bool CanAccessStorage(const IPlayerCharacterData& character, const StorageId& storageId) const = 0;
    virtual void ClearStorage() = 0;
    virtual void NotifyStorageItemsUpdated(StorageType storageType, const std::string& storageOwnerId) = 0;
};

} // namespace Fenwyr
