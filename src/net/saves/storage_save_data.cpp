/*
 * Converts a flat list of stored items to a save object and back. Each entry names its storage by
 * type and owner, so one file can hold many storages.
 */
#include "net/saves/storage_save_data.hpp"

#include "core/generic_utils.hpp"
#include "core/save_entries.hpp"

namespace Fenwyr {
namespace {

constexpr std::string_view kListName = "storageItems";

// The owner's id is written as "storageId", the name under which SetObjectData looks for it.
Engine::SaveObject GetObjectData(const StorageCharacterItem& entry) {
    const CharacterItem& item = entry.characterItem;
    Engine::SaveObject info("StorageCharacterItem");
    info.Add("storageType", entry.storageType);
    info.Add("storageId", entry.storageOwnerId);
    info.Add("id", item.id);
    info.Add("dataId", item.dataId);
    info.Add("level", item.level);
    info.Add("amount", item.amount);
    info.Add("durability", item.durability);
    info.Add("exp", item.exp);
    info.Add("lockRemainsDuration", item.lockRemainsDuration);
    info.Add("expireTime", item.expireTime);
    info.Add("randomSeed", item.randomSeed);
    info.Add("ammo", item.ammo);
    info.Add("ammoDataId", item.ammoDataId);
    info.Add("sockets", item.sockets);
    info.Add("version", item.version);
    return info;
}

// A missing required entry throws and so fails the whole list, not just this item. The optional
// ones fall back to 0.
StorageCharacterItem SetObjectData(const Engine::SaveObject& info) {
    StorageCharacterItem entry{info.Get<StorageType>("storageType"), info.Get<std::string>("storageId")};
    CharacterItem& item = entry.characterItem;
    item.id = info.TryGet<std::string>("id").value_or("");
    // An item saved without an id gets a new one, so that it can be told from others; the new id
    // lasts only once the storage is saved again.
    if (item.id.empty()) {
        item.id = GenericUtils::GetUniqueId();
    }
    item.dataId = info.Get<int>("dataId");
    item.level = info.Get<int>("level");
    item.amount = info.Get<int>("amount");
    item.durability = info.Get<float>("durability");
    item.exp = info.Get<int>("exp");
    item.lockRemainsDuration = info.Get<float>("lockRemainsDuration");
    item.expireTime = info.TryGet<std::int64_t>("expireTime").value_or(0);
    item.randomSeed = info.TryGet<int>("randomSeed").value_or(0);
    item.ammo = info.Get<int>("ammo");
    item.ammoDataId = info.TryGet<int>("ammoDataId").value_or(0);
    item.sockets = info.Get<std::vector<int>>("sockets");
    item.version = info.TryGet<std::uint8_t>("version").value_or(0);
    return entry;
}

} // namespace

StorageSaveData StorageSaveData::FromSaveObject(const Engine::SaveObject& root) {
    return {GetListValue(root, kListName, SetObjectData)};
}

Engine::SaveObject StorageSaveData::ToSaveObject() const {
    Engine::SaveObject root{std::string(kRootType)};
    AddListValue(root, kListName, storageItems, GetObjectData);
    return root;
}

// Adds behind what is already there, which lets SavePlayerStorage start from the foreign entries.
// An empty storage adds nothing, so it leaves no trace in the file and has no entry after loading.
void StorageSaveData::Append(const StorageId& storageId, const std::vector<CharacterItem>& items) {
    for (const CharacterItem& item : items) {
        storageItems.push_back({storageId.storageType, storageId.storageOwnerId, item});
    }
}

} // namespace Fenwyr
