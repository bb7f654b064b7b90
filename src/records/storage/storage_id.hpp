#pragma once

#include "records/character/character_item.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace Fenwyr {

FENWYR_ENUM(StorageType, std::uint8_t, None, Player, Guild, Building, Protected);

/// The key of one storage.
struct StorageId {
    static const StorageId Empty;

    StorageType storageType = StorageType::None;
    std::string storageOwnerId;

    /// "2_7" for the storage of guild 7.
    std::string GetId() const;

    bool operator==(const StorageId&) const = default;
};

/// The key of one slot of a storage.
struct StorageItemId {
    static const StorageItemId Empty;

    StorageType storageType = StorageType::None;
    std::string storageOwnerId;
    int indexOfData = -1;

    /// The storage's id, "_" and the index.
    std::string GetId() const;

    bool operator==(const StorageItemId&) const = default;
};

/// An item together with the storage that holds it.
struct StorageCharacterItem {
    static const StorageCharacterItem Empty;

    StorageType storageType = StorageType::None;
    std::string storageOwnerId;
    CharacterItem characterItem;

    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);

    bool operator==(const StorageCharacterItem&) const = default;
};

} // namespace Fenwyr

template <>
struct std::hash<Fenwyr::StorageId> {
    std::size_t operator()(const Fenwyr::StorageId& key) const { return std::hash<std::string>{}(key.GetId()); }
};

template <>
struct std::hash<Fenwyr::StorageItemId> {
    std::size_t operator()(const Fenwyr::StorageItemId& key) const { return std::hash<std::string>{}(key.GetId()); }
};
