#pragma once

#include "engine/base/ordered_map.hpp"
#include "engine/scene/component.hpp"
#include "game/handlers/building_handlers.hpp"
#include "records/buildings/building_save_data.hpp"

#include <memory>

namespace Fenwyr {

/// Watches the building entities of the map, and keeps its own copy of a building that is only a record.
class DefaultServerBuildingHandlers : public Engine::Component, public IServerBuildingHandlers {
public:
    int BuildingsCount() const override;
    std::vector<IBuildingSaveData*> GetBuildings() const override;
    IBuildingSaveData* TryGetBuilding(std::string_view id) const override;
    bool AddBuilding(const std::string& id, IBuildingSaveData& building) override;
    bool RemoveBuilding(std::string_view id) override;
    void ClearBuildings() override;
    int CountPlayerBuildings(std::string_view characterId, int entityId) const override;

private:
    struct Building {
        Engine::Ref<IBuildingSaveData> entity;
        std::shared_ptr<BuildingSaveData> record;

        IBuildingSaveData* Get() const { return record ? record.get() : entity.Get(); }
    };

    Engine::OrderedMap<std::string, Building> _buildings;
};

} // namespace Fenwyr
