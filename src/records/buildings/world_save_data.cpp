#include "records/buildings/world_save_data.hpp"

#include "core/save_entries.hpp"
#include "engine/base/files.hpp"
#include "engine/platform/application.hpp"

#include <filesystem>

namespace Fenwyr {
namespace {

constexpr std::string_view kListName = "buildings";

Engine::SaveObject GetObjectData(const BuildingSaveData& building) {
    Engine::SaveObject info("BuildingSaveData");
    info.Add("id", building.Id());
    info.Add("parentId", building.ParentId());
    info.Add("entityId", building.EntityId());
    info.Add("currentHp", building.CurrentHp());
    info.Add("remainsLifeTime", building.RemainsLifeTime());
    info.Add("position", EngineSurrogates::GetObjectData(building.Position()));
    info.Add("rotation", EngineSurrogates::GetObjectData(Math::FromEuler(building.Rotation())));
    info.Add("isLocked", building.IsLocked());
    info.Add("lockPassword", building.LockPassword());
    info.Add("creatorId", building.CreatorId());
    info.Add("creatorName", building.CreatorName());
    info.Add("extraData", building.ExtraData());
    info.Add("isSceneObject", building.IsSceneObject());
    return info;
}

/// The same entries as `GetObjectData`, written straight to the file.
void WriteObjectData(Engine::SaveWriter& writer, std::string_view name, const IBuildingSaveData& building) {
    writer.BeginObject(name, "BuildingSaveData", 13);
    writer.Write("id", building.Id());
    writer.Write("parentId", building.ParentId());
    writer.Write("entityId", building.EntityId());
    writer.Write("currentHp", building.CurrentHp());
    writer.Write("remainsLifeTime", building.RemainsLifeTime());
    EngineSurrogates::WriteObjectData(writer, "position", building.Position());
    EngineSurrogates::WriteObjectData(writer, "rotation", Math::FromEuler(building.Rotation()));
    writer.Write("isLocked", building.IsLocked());
    writer.Write("lockPassword", building.LockPassword());
    writer.Write("creatorId", building.CreatorId());
    writer.Write("creatorName", building.CreatorName());
    writer.Write("extraData", building.ExtraData());
    writer.Write("isSceneObject", building.IsSceneObject());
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
    building.SetIsSceneObject(info.TryGet<bool>("isSceneObject").value_or(false));
    return building;
}

Engine::Result<std::string> PathOf(std::string_view id, std::string_view map) {
    const std::string name = WorldSaveData::FileName(id, map);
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
    try {
        return WorldSaveData::FromSaveObject(*root).buildings;
    } catch (const Engine::SaveError& error) {
        return Engine::Failure{path + ": " + error.what()};
    }
}

/// Never replaces a file that was put aside before.
Engine::Result<> PutAside(const std::string& path) {
    std::string asidePath = path + ".unreadable";
    for (int number = 2; Engine::Files::Exists(asidePath); ++number) {
        asidePath = path + ".unreadable" + std::to_string(number);
    }
    std::error_code error;
    std::filesystem::rename(path, asidePath, error);
    if (error) {
        return Engine::Failure{path + " cannot be put aside: " + error.message()};
    }
    return {};
}

} // namespace

std::string WorldSaveData::FileName(std::string_view id, std::string_view map) {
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
    Engine::SaveWriter writer(kRootType, count + 1);
    writer.Write(std::string(kListName) + "_Count", static_cast<int>(count));
    int index = 0;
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
    if (_unreadablePaths.contains(*path) && Engine::Files::Exists(*path)) {
        if (Engine::Result<> putAside = PutAside(*path); !putAside) {
            return putAside;
        }
    }
    _unreadablePaths.erase(*path);

    return Engine::Files::Write(*path, Encode({}, buildings));
}

Engine::Result<> WorldSaveData::LoadPersistentData(std::string_view id, std::string_view map) {
    buildings.clear();
    const Engine::Result<std::string> path = PathOf(id, map);
    if (!path) {
        return Engine::Failure{path.Reason()};
    }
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
