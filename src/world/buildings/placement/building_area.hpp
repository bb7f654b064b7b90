#pragma once

#include "engine/replication/connection.hpp"
#include "engine/scene/component.hpp"

namespace Fenwyr {

class BuildingArea;
class BuildingEntity;

/// A further rule of a build area.
class BaseBuildConditionForBuildingArea : public Engine::Component {
public:
    virtual bool AllowToBuild(const BuildingArea& sourceArea, const BuildingEntity& newBuilding) const = 0;
};

/// Asks for another area below that would take the building too, as an upper floor needs a lower one.
class AllowToBuildOnSameAreaBelow final : public BaseBuildConditionForBuildingArea {
public:
    Vector3 raycastOriginOffsets{0.0f, 1.0f, 0.0f};
    float raycastDistance = 10.0f;
    int layerMask = 1;

    void Describe(Engine::Fields& fields) override;
    bool AllowToBuild(const BuildingArea& sourceArea, const BuildingEntity& newBuilding) const override;
};

/// A socket or floor, on a building or in the scene, that takes buildings of one type.
class BuildingArea : public Engine::Component {
public:
    /// Defaults to the building among its parents. Only that building's creator may build here.
    Engine::Ref<BuildingEntity> entity;
    std::string buildingType;
    /// A building takes the area's own pose.
    bool snapBuildingObject = false;
    bool allowRotateInSocket = false;
    std::vector<Engine::Ref<BaseBuildConditionForBuildingArea>> buildConditions;

    void Describe(Engine::Fields& fields) override;
    virtual bool AllowToBuild(const BuildingEntity& newBuilding) const;
    bool IsPartOfBuildingEntity(const BuildingEntity& building) const;
    /// 0 for an area of the scene.
    Engine::ObjectId GetEntityObjectId() const;

protected:
    void OnStart() override;
};

/// Nothing may be built inside its collider.
class NoConstructionArea final : public Engine::Component {
private:
    void OnCreate() override;
};

} // namespace Fenwyr
