/*
 * Turns a list of buildings into a save file and back. `ForEachEntry` names the entries once for
 * both ways of writing, the in-memory `GetObjectData` and the direct `WriteObjectData`;
 * `SetObjectData` looks the same names up again. Loading and saving share `_unreadablePaths`: a
 * load that cannot read its file records the path, and the next save to that path moves the file
 * away before it writes. Errors reach the caller as an `Engine::Result`, including a `SaveError`
 * thrown while the buildings are converted.
 */
#include "records/buildings/world_save_data.hpp"

#include "core/save_entries.hpp"
#include "engine/base/files.hpp"
#include "engine/platform/application.hpp"

#include <filesystem>
#include <type_traits>

namespace Fenwyr {
namespace {

constexpr std::string_view kListName = "buildings";
constexpr const char* kTypeName = "BuildingSaveData";

/// Hands each entry of a building to `visit`, in the order of the file.
template <typename Visit>
void ForEachEntry(const IBuildingSaveData& building, Visit visit) {
    // These names are the keys that `SetObjectData` asks for, so a name changed here must change
    // there too. A further entry also has to raise `kEntryCount`.
    visit("id", building.Id());
    visit("parentId", building.ParentId());
    visit("entityId", building.EntityId());
    visit("currentHp", building.CurrentHp());
    visit("remainsLifeTime", building.RemainsLifeTime());
    visit("position", building.Position());
    // Buildings hold Euler angles but the file holds a quaternion, so a loaded building may carry
    // different angles that describe the same rotation.
    visit("rotation", Math::FromEuler(building.Rotation()));
    visit("isLocked", building.IsLocked());
    visit("lockPassword", building.LockPassword());
    visit("creatorId", building.CreatorId());
    visit("creatorName", building.CreatorName());
    visit("extraData", building.ExtraData());
    visit("isSceneObject", building.IsSceneObject());
}

/// Counted by hand, because counting the calls would read every entry once more.
constexpr std::size_t kEntryCount = 13;

/// Vectors and rotations are stored as objects of their own.
template <typename Value>
constexpr bool kIsSurrogate = std::is_same_v<Value, Vector3> || std::is_same_v<Value, Quaternion>;

Engine::SaveObject GetObjectData(const BuildingSaveData& building) {
    Engine::SaveObject info(kTypeName);
    ForEachEntry(building, [&info]<typename Value>(const char* name, const Value& value) {
        // The branch is picked per entry type at compile time: `position` and `rotation` become
        // nested objects, while strings, numbers and flags are added directly.
        if constexpr (kIsSurrogate<Value>) {
            info.Add(name, EngineSurrogates::GetObjectData(value));
        } else {
            info.Add(name, value);
        }
    });
    return info;
}

/// The same entries as `GetObjectData`, written straight to the file.
void WriteObjectData(Engine::SaveWriter& writer, std::string_view name, const IBuildingSaveData& building) {
    // The count is passed before the entries are written, so it has to equal the number of `visit`
    // calls above, from `id` to `isSceneObject`.
    writer.BeginObject(name, kTypeName, kEntryCount);
    ForEachEntry(building, [&writer]<typename Value>(const char* entry, const Value& value) {
        if constexpr (kIsSurrogate<Value>) {
            EngineSurrogates::WriteObjectData(writer, entry, value);
        } else {
            writer.Write(entry, value);
        }
    });
}

BuildingSaveData SetObjectData(const Engine::SaveObject& info) {
    BuildingSaveData building;
    building.SetId(info.Get<std::string>("id"));
    building.SetParentId(info.Get<std::string>("parentId"));
    building.SetEntityId(info.Get<int>("entityId"));
    building.SetCurrentHp(info.Get<int>("currentHp"));
    building.SetRemainsLifeTime(info.Get<float>("remainsLifeTime"));
    building.SetPosition(EngineSurrogates::SetObjectData<Vector3>(info.Get<Engine::SaveObject>("position")));
    const auto rotation = EngineSurrogates::SetObjectData<Quaternion>(info.Get<Engine::SaveObject>("rotation"));
    building.SetRotation(Math::ToEuler(rotation));
    building.SetIsLocked(info.Get<bool>("isLocked"));
    building.SetLockPassword(info.Get<std::string>("lockPassword"));
    building.SetCreatorId(info.Get<std::string>("creatorId"));
    building.SetCreatorName(info.Get<std::string>("creatorName"));
    building.SetExtraData(info.Get<std::string>("extraData"));
    // The one optional entry: a file without it still loads, and the building counts as not being
    // a scene object.
    building.SetIsSceneObject(info.TryGet<bool>("isSceneObject").value_or(false));
    return building;
}

Engine::Result<std::string> PathOf(std::string_view id, std::string_view map) {
    const std::string name = WorldSaveData::FileName(id, map);
    // Id and map come from the caller and end up in a path, so the combined name is checked before
    // it is joined to the data folder. A rejected name ends the load or save before a file is
    // touched.
    if (!Engine::Files::IsSafeName(name)) {
        return Engine::Failure{"\"" + name + "\" cannot be the name of a world file"};
    }
    return Engine::Files::Join(Engine::Application::DataFolder(), name);
}

Engine::Result<std::vector<BuildingSaveData>> ReadBuildings(const std::string& path) {
    const Engine::Result<Engine::SaveObject> root = Engine::SaveObject::Load(path, WorldSaveData::kRootType);
    if (!root) {
        return Engine::Failure{root.Reason()};
    }
    // `Load` reports through its result, but the conversion throws. Catching `SaveError` here
    // gives callers one kind of failure to handle, with the path added to the message.
    try {
        return WorldSaveData::FromSaveObject(*root).buildings;
    } catch (const Engine::SaveError& error) {
        return Engine::Failure{path + ": " + error.what()};
    }
}

/// Never replaces a file that was put aside before.
Engine::Result<> PutAside(const std::string& path) {
    // With an error code, `rename` reports a file system error here instead of throwing it past
    // the callers, which expect a result.
    std::error_code error;
    std::filesystem::rename(path, Engine::Files::FreePath(path + ".unreadable"), error);
    if (error) {
        return Engine::Failure{path + " cannot be put aside: " + error.message()};
    }
    return {};
}

} // namespace

std::string WorldSaveData::FileName(std::string_view id, std::string_view map) {
    // Id "ab" and map "m1" give "ab_world_m1.sav".
    return std::string(id) + "_world_" + std::string(map) + ".sav";
}

WorldSaveData WorldSaveData::FromSaveObject(const Engine::SaveObject& root) {
    WorldSaveData world;
    world.buildings = GetListValue(root, kListName, SetObjectData);
    return world;
}

Engine::SaveObject WorldSaveData::ToSaveObject() const {
    Engine::SaveObject root{std::string(kRootType)};
    AddListValue(root, kListName, buildings, GetObjectData);
    return root;
}

std::string WorldSaveData::Encode(std::span<IBuildingSaveData* const> buildings,
                                  std::span<const BuildingSaveData> records) {
    const std::size_t count = buildings.size() + records.size();
    // The extra entry is the list's count. Two buildings and one record give a count of 3 and a
    // root of 4 entries.
    Engine::SaveWriter writer(kRootType, count + 1);
    writer.Write(std::string(kListName) + "_Count", static_cast<int>(count));
    int index = 0;
    // The pointers are dereferenced unchecked, so none may be null. `index` runs on into the next
    // loop: after two buildings, at 0 and 1, the first record gets 2.
    for (const IBuildingSaveData* building : buildings) {
        WriteObjectData(writer, ListElementName(kListName, index++), *building);
    }
    for (const BuildingSaveData& building : records) {
        WriteObjectData(writer, ListElementName(kListName, index++), building);
    }
    return writer.Finish();
}

Engine::Result<> WorldSaveData::SavePersistentData(std::string_view id, std::string_view map) {
    const Engine::Result<std::string> path = PathOf(id, map);
    if (!path) {
        return Engine::Failure{path.Reason()};
    }
    // If the file cannot be moved, the save stops before writing and the path stays marked, so the
    // unreadable file is kept and the next save tries again.
    if (_unreadablePaths.contains(*path) && Engine::Files::Exists(*path)) {
        if (Engine::Result<> putAside = PutAside(*path); !putAside) {
            return putAside;
        }
    }
    // The old file is moved or gone by now, so later saves may replace what this one writes.
    _unreadablePaths.erase(*path);

    return Engine::Files::Write(*path, Encode({}, buildings));
}

Engine::Result<> WorldSaveData::LoadPersistentData(std::string_view id, std::string_view map) {
    // Cleared before the first early return, so that no buildings of an earlier load survive a
    // failure or a missing file.
    buildings.clear();
    const Engine::Result<std::string> path = PathOf(id, map);
    if (!path) {
        return Engine::Failure{path.Reason()};
    }
    // This attempt decides afresh whether the file is readable; a mark from an earlier load no
    // longer counts.
    _unreadablePaths.erase(*path);
    if (!Engine::Files::Exists(*path)) {
        return {};
    }
    Engine::Result<std::vector<BuildingSaveData>> stored = ReadBuildings(*path);
    if (!stored) {
        _unreadablePaths.insert(*path);
        return Engine::Failure{stored.Reason()};
    }
    buildings = std::move(*stored);
    return {};
}

} // namespace Fenwyr
