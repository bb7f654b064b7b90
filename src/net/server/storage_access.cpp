/*
 * Turns a character and a storage type into a storage id, and from such an id finds the storage's
 * definition or decides on access. Player storage is keyed by user id, guild storage by the guild
 * id as text and building storage by the building's id. GetStorageId and CanAccessStorage must
 * agree on these forms, or an owner would be refused.
 */
#include "net/server/storage_access.hpp"

#include "game/game_instance.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "net/base_game_network_manager.hpp"
#include "net/server/server_lookups.hpp"
#include "world/buildings/storage_entity.hpp"

namespace Fenwyr {
namespace {

const StorageEntity* BuildingOf(const StorageId& storageId) {
    const IServerBuildingHandlers* buildings = GameInstance::ServerBuildingHandlers;
    // Null without building handlers or a matching storage building; callers then give an empty
    // definition or deny access.
    return buildings ? TryGetBuilding<StorageEntity>(*buildings, storageId.storageOwnerId) : nullptr;
}

} // namespace

inline namespace ServerStorageHandlersExtensions {

std::optional<StorageId> GetStorageId(const IPlayerCharacterData& character, StorageType storageType,
                                      ObjectId objectId) {
    if (storageType == StorageType::Player) {
        return StorageId{storageType, character.UserId()};
    }
    // Guild 12 gives the owner id "12"; a character without a guild falls through to nullopt.
    if (storageType == StorageType::Guild && character.GuildId() > 0) {
        return StorageId{storageType, std::to_string(character.GuildId())};
    }
    if (storageType == StorageType::Building) {
        if (const auto* building = BaseGameNetworkManager::Singleton()->Objects().Find<StorageEntity>(objectId)) {
            return StorageId{storageType, building->Id()};
        }
    }
    return std::nullopt;
}

Storage GetStorage(const StorageId& storageId, ObjectId& objectId) {
    // Reset first, so no path leaves the caller's earlier value in place.
    objectId = 0;
    switch (storageId.storageType) {
    case StorageType::Player:
        return GameInstance::Singleton()->playerStorage;
    case StorageType::Guild:
        return GameInstance::Singleton()->guildStorage;
    case StorageType::Building:
        if (const StorageEntity* building = BuildingOf(storageId)) {
            objectId = building->GetObjectId();
            return building->storage;
        }
        return {};
    default:
        return {};
    }
}

bool CanAccessStorage(const IPlayerCharacterData& character, const StorageId& storageId) {
    switch (storageId.storageType) {
    case StorageType::Player:
        return storageId.storageOwnerId == character.UserId();
    case StorageType::Guild:
        // A matching id is not enough: the guild must also be known to the handlers.
        return GameInstance::ServerGuildHandlers->ContainsGuild(character.GuildId()) &&
               storageId.storageOwnerId == std::to_string(character.GuildId());
    case StorageType::Building: {
        const StorageEntity* building = BuildingOf(storageId);
        return building &&
               (building->CreatorId() == character.Id() || building->canUseByEveryone || building->IsSceneObject());
    }
    default:
        return false;
    }
}

} // namespace ServerStorageHandlersExtensions

} // namespace Fenwyr
