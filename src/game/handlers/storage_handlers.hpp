#pragma once

#include "engine/base/task.hpp"
#include "engine/replication/messaging/request.hpp"
#include "game/definitions/storage.hpp"

namespace Fenwyr {

class IActivatableEntity;
class IPlayerCharacterData;
class StorageEntity;
struct RequestMoveItemFromStorageMessage;
struct RequestMoveItemToStorageMessage;
struct RequestOpenStorageMessage;
struct RequestSwapOrMergeStorageItemMessage;
struct ResponseCloseStorageMessage;
struct ResponseMoveItemFromStorageMessage;
struct ResponseMoveItemToStorageMessage;
struct ResponseOpenStorageMessage;
struct ResponseSwapOrMergeStorageItemMessage;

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

    virtual bool RequestOpenStorage(const RequestOpenStorageMessage& data,
                                    ResponseCallback<ResponseOpenStorageMessage> callback) = 0;
    virtual bool RequestCloseStorage(ResponseCallback<ResponseCloseStorageMessage> callback) = 0;
    virtual bool RequestMoveItemFromStorage(const RequestMoveItemFromStorageMessage& data,
                                            ResponseCallback<ResponseMoveItemFromStorageMessage> callback) = 0;
    virtual bool RequestMoveItemToStorage(const RequestMoveItemToStorageMessage& data,
                                          ResponseCallback<ResponseMoveItemToStorageMessage> callback) = 0;
    virtual bool RequestSwapOrMergeStorageItem(const RequestSwapOrMergeStorageItemMessage& data,
                                               ResponseCallback<ResponseSwapOrMergeStorageItemMessage> callback) = 0;
};

/// Answers the requests about storages.
class IServerStorageMessageHandlers {
public:
    virtual ~IServerStorageMessageHandlers() = default;

    virtual Engine::Task<> HandleRequestOpenStorage(RequestContext context, RequestOpenStorageMessage request,
                                                    Responder<ResponseOpenStorageMessage> result) = 0;
    virtual Engine::Task<> HandleRequestCloseStorage(RequestContext context, EmptyMessage request,
                                                     Responder<ResponseCloseStorageMessage> result) = 0;
    virtual Engine::Task<> HandleRequestMoveItemFromStorage(RequestContext context,
                                                            RequestMoveItemFromStorageMessage request,
                                                            Responder<ResponseMoveItemFromStorageMessage> result) = 0;
    virtual Engine::Task<> HandleRequestMoveItemToStorage(RequestContext context,
                                                          RequestMoveItemToStorageMessage request,
                                                          Responder<ResponseMoveItemToStorageMessage> result) = 0;
    virtual Engine::Task<>
    HandleRequestSwapOrMergeStorageItem(RequestContext context, RequestSwapOrMergeStorageItemMessage request,
                                        Responder<ResponseSwapOrMergeStorageItemMessage> result) = 0;
};

/// The storages that a server holds, and who has them open.
class IServerStorageHandlers {
public:
    virtual ~IServerStorageHandlers() = default;

    virtual StorageContents& GetAllStorageItems() = 0;
    /// `storageEntity` is what the player must stay near, if anything.
    virtual Engine::Task<> OpenStorage(Engine::ConnectionId connectionId, IPlayerCharacterData& character,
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
