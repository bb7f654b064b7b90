/*
 * Declares the host's storage handlers, which rest on two maps: the items by storage, and the open
 * storage by connection. The item methods work on the first, opening and closing on the second,
 * and notifying joins the two to find who must be sent which list.
 */
#pragma once

#include "engine/scene/component.hpp"
#include "game/handlers/storage_handlers.hpp"

#include <map>

namespace Fenwyr {

/// Holds every storage of the host's world in memory. A connection has at most one open: it is sent every change of
/// that one, until it closes it or walks away.
class LanRpgServerStorageHandlers : public Engine::Component, public IServerStorageHandlers {
public:
    // Gives out the map itself and not a copy, so what a caller writes into it becomes the
    // contents of the storages.
    StorageContents& GetAllStorageItems() override;
    Engine::Task<UITextKeys> OpenStorage(Engine::ConnectionId connectionId, IPlayerCharacterData& character,
                                         IActivatableEntity* storageEntity, StorageId storageId) override;
    Engine::Task<> CloseStorage(Engine::ConnectionId connectionId) override;
    Engine::Task<> SaveStorage(Engine::ConnectionId connectionId, std::vector<CharacterItem> items) override;
    std::optional<StorageId> TryGetOpenedStorageId(Engine::ConnectionId connectionId) const override;
    Engine::Task<std::vector<CharacterItem>>
    ConvertStorageItems(StorageId storageId, std::vector<StorageConvertItemsEntry> convertItems) override;
    std::vector<CharacterItem> GetStorageItems(const StorageId& storageId) override;
    void SetStorageItems(const StorageId& storageId, std::vector<CharacterItem> items) override;
    bool IsStorageEntityOpen(const StorageEntity* storageEntity) const override;
    std::vector<CharacterItem> GetStorageEntityItems(const StorageEntity* storageEntity) override;
    Storage GetStorage(const StorageId& storageId, std::uint32_t& objectId) const override;
    bool CanAccessStorage(const IPlayerCharacterData& character, const StorageId& storageId) const override;
    void ClearStorage() override;
    void NotifyStorageItemsUpdated(StorageType storageType, const std::string& storageOwnerId) override;

private:
    // What a connection has open: the id tells which changes to send it, the entity where the
    // player must stay.
    struct OpenStorageOfClient {
        StorageId storageId;
        // Asked again for its position and activity at each reach check, not just on opening.
        Engine::Ref<IActivatableEntity> entity;
    };

    void Update() override;

    StorageContents _storageItems;
    std::map<ConnectionId, OpenStorageOfClient> _openStorages;
    // In seconds of unscaled time; `Update` measures the pause between two reach checks from it.
    double _lastUpdateTime = 0;
};

} // namespace Fenwyr
