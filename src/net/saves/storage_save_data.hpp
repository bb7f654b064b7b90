#pragma once

#include "engine/base/saving/save_object.hpp"
#include "records/storage/storage_id.hpp"

#include <vector>

namespace Fenwyr {

/// The content of a storage file: items in order, each with the storage that holds it.
struct StorageSaveData {
    static constexpr std::string_view kRootType = "StorageSaveData";

    std::vector<StorageCharacterItem> storageItems;

    /// Throws `Engine::SaveError` for a missing required entry.
    static StorageSaveData FromSaveObject(const Engine::SaveObject& root);
    Engine::SaveObject ToSaveObject() const;
    void Append(const StorageId& storageId, const std::vector<CharacterItem>& items);
};

} // namespace Fenwyr
