#pragma once

#include "engine/replication/connection.hpp"
#include "game/definitions/storage.hpp"
#include "records/storage/storage_id.hpp"

#include <optional>

namespace Fenwyr {

class IPlayerCharacterData;

/// Which storage a character means, how much it holds and who may use it.
inline namespace ServerStorageHandlersExtensions {

/// The account's storage, the guild's, or that of the building with this object id.
std::optional<StorageId> GetStorageId(const IPlayerCharacterData& character, StorageType storageType,
                                      ObjectId objectId = 0);
/// `objectId` becomes that of the storage's building, or 0.
Storage GetStorage(const StorageId& storageId, ObjectId& objectId);
/// Neither distance nor the rights of a guild role count here.
bool CanAccessStorage(const IPlayerCharacterData& character, const StorageId& storageId);

} // namespace ServerStorageHandlersExtensions

} // namespace Fenwyr
