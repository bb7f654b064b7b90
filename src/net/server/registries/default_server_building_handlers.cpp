/*
 * Keeps the buildings of the map by id and hands out pointers to them. Each entry resolves through
 * Building::Get, to its own record if it has one and otherwise to the watched entity, which may be
 * gone.
 */
#include "net/server/registries/default_server_building_handlers.hpp"

#include <algorithm>

namespace Fenwyr {

// Counts entries, so it can be higher than the size of GetBuildings, which leaves out entities
// that are gone.
int DefaultServerBuildingHandlers::BuildingsCount() const {
    return static_cast<int>(_buildings.size());
}

std::vector<IBuildingSaveData*> DefaultServerBuildingHandlers::GetBuildings() const {
    std::vector<IBuildingSaveData*> buildings;
    for (const auto& [id, entry] : _buildings) {
        if (IBuildingSaveData* building = entry.Get()) {
            buildings.push_back(building);
        }
    }
    return buildings;
}

IBuildingSaveData* DefaultServerBuildingHandlers::TryGetBuilding(std::string_view id) const {
    const Building* entry = _buildings.Find(id);
    return entry ? entry->Get() : nullptr;
}

bool DefaultServerBuildingHandlers::AddBuilding(const std::string& id, IBuildingSaveData& building) {
    Building entry{.entity = building};
    // Something that is not an engine object cannot be watched, so its data is copied and the
    // caller's instance may go away afterwards.
    if (!Engine::AsObject(&building)) {
        entry.record = std::make_shared<BuildingSaveData>();
        CloneTo(building, *entry.record);
    }
    return _buildings.try_emplace(id, std::move(entry)).second;
}

bool DefaultServerBuildingHandlers::RemoveBuilding(std::string_view id) {
    return _buildings.erase(id) > 0;
}

void DefaultServerBuildingHandlers::ClearBuildings() {
    _buildings.clear();
}

int DefaultServerBuildingHandlers::CountPlayerBuildings(std::string_view characterId, int entityId) const {
    return static_cast<int>(std::ranges::count_if(GetBuildings(), [&](const IBuildingSaveData* building) {
        return building->EntityId() == entityId && building->CreatorId() == characterId;
    }));
}

} // namespace Fenwyr
