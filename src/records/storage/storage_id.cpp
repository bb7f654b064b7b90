/*
 * Builds the text keys of storages and their slots, and converts an item with its storage to and
 * from bytes. The hashes are taken from these texts.
 */
#include "records/storage/storage_id.hpp"

namespace Fenwyr {

const StorageId StorageId::Empty;
const StorageItemId StorageItemId::Empty;
const StorageCharacterItem StorageCharacterItem::Empty;

std::string StorageId::GetId() const {
    return std::to_string(Engine::ToNumber(storageType)) + "_" + storageOwnerId;
}

std::string StorageItemId::GetId() const {
    // Slot 3 in the storage of guild 7 gives "2_7_3".
    return StorageId{storageType, storageOwnerId}.GetId() + "_" + std::to_string(indexOfData);
}

void StorageCharacterItem::Serialize(ByteWriter& writer) const {
    writer.Write(storageType, storageOwnerId, characterItem);
}

void StorageCharacterItem::Deserialize(ByteReader& reader) {
    reader.Read(storageType, storageOwnerId, characterItem);
}

} // namespace Fenwyr
