#pragma once

#include "engine/base/result.hpp"
#include "engine/base/saving/save_object.hpp"
#include "records/buildings/building_save_data.hpp"

#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr {

/// The buildings of one map in one host character's world, and the file that keeps them.
class WorldSaveData {
public:
    static constexpr std::string_view kRootType = "WorldSaveData";

    std::vector<BuildingSaveData> buildings;

    static std::string FileName(std::string_view id, std::string_view map);
    /// Throws `Engine::SaveError` for a missing required entry.
    static WorldSaveData FromSaveObject(const Engine::SaveObject& root);
    Engine::SaveObject ToSaveObject() const;
    /// The bytes of the file that `ToSaveObject().Encode()` gives for these buildings, then the records, in order;
    /// written straight from them, without a copy.
    static std::string Encode(std::span<IBuildingSaveData* const> buildings,
                              std::span<const BuildingSaveData> records = {});

    /// Replaces the file in one step. A file that could not be loaded is first put aside, as "<name>.unreadable".
    Engine::Result<> SavePersistentData(std::string_view id, std::string_view map);
    /// A missing file is no failure; it and a failure both leave no buildings.
    Engine::Result<> LoadPersistentData(std::string_view id, std::string_view map);

private:
    std::set<std::string> _unreadablePaths;
};

} // namespace Fenwyr
