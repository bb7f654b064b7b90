#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr {

class IBuildingSaveData;

/// The buildings that stand on a server's map.
class IServerBuildingHandlers {
public:
    virtual ~IServerBuildingHandlers() = default;

    virtual int BuildingsCount() const = 0;
    virtual std::vector<IBuildingSaveData*> GetBuildings() const = 0;
    virtual IBuildingSaveData* TryGetBuilding(std::string_view id) const = 0;
    virtual bool AddBuilding(const std::string& id, IBuildingSaveData& building) = 0;
    virtual bool RemoveBuilding(std::string_view id) = 0;
    virtual void ClearBuildings() = 0;
    virtual int CountPlayerBuildings(std::string_view characterId, int entityId) const = 0;
};

} // namespace Fenwyr
