/*
 * Decides whether a building may go onto a build area. An area tests the builder and the building
 * type first, then asks its list of further conditions, one of which looks for a second suitable
 * area underneath. Areas that belong to a building also set themselves up at start so that they
 * take no hits and have a kinematic body.
 */
#include "world/buildings/placement/building_area.hpp"

#include "engine/physics/physics.hpp"
#include "entities/damage/damageable_hit_box.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "world/buildings/building_entity.hpp"
#include "world/buildings/placement/kinematic_body.hpp"

namespace Fenwyr {
namespace {

constexpr std::size_t kMaxHitsBelow = 32;

} // namespace

void AllowToBuildOnSameAreaBelow::Describe(Engine::Fields& fields) {
    BaseBuildConditionForBuildingArea::Describe(fields);
    fields.Add("raycastOriginOffsets", raycastOriginOffsets);
    fields.Add("raycastDistance", raycastDistance);
    fields.Add("layerMask", layerMask);
}

bool AllowToBuildOnSameAreaBelow::AllowToBuild(const BuildingArea& sourceArea,
                                               const BuildingEntity& newBuilding) const {
    std::array<Engine::RaycastHit, kMaxHitsBelow> hits;
    // With the default offset of 1 up and a distance of 10, the ray ends 9 below the area.
    const Ray ray(sourceArea.GetNode().Position() + raycastOriginOffsets, Math::kDown);
    const int count = Engine::Physics::RaycastAll(ray, raycastDistance, hits, layerMask);
    return std::ranges::any_of(std::span(hits).first(count), [&](const Engine::RaycastHit& hit) {
        const auto* area = hit.node->FindComponent<BuildingArea>();
        // The ray starts above the source area and may hit it, so that area must not count as its
        // own support.
        return area && area != &sourceArea && newBuilding.FitsBuildingType(area->buildingType);
    });
}

void BuildingArea::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("entity", entity);
    fields.Add("buildingType", buildingType);
    fields.Add("snapBuildingObject", snapBuildingObject);
    fields.Add("allowRotateInSocket", allowRotateInSocket);
    fields.Add("buildConditions", buildConditions);
}

void BuildingArea::OnStart() {
    if (!entity) {
        entity = FindInParents<BuildingEntity>();
    }
    // An area of the scene has no building and keeps its node as it is.
    if (!entity) {
        return;
    }
    GetNode().GetOrAddComponent<UnHittable>();
    if (const auto* collider = FindComponent<Engine::Collider>()) {
        GiveKinematicBody(*collider);
    }
}

bool BuildingArea::AllowToBuild(const BuildingEntity& newBuilding) const {
    // Without an entity there is no creator to compare, so anyone may build on an area of the
    // scene.
    if ((entity && !entity->IsCreator(newBuilding.Builder())) || !newBuilding.FitsBuildingType(buildingType)) {
        return false;
    }
    // Every condition has to agree; empty slots are passed over, and an empty list allows the
    // building.
    return std::ranges::all_of(buildConditions, [&](const BaseBuildConditionForBuildingArea* condition) {
        return !condition || condition->AllowToBuild(*this, newBuilding);
    });
}

bool BuildingArea::IsPartOfBuildingEntity(const BuildingEntity& building) const {
    return entity && entity->GetObjectId() == building.GetObjectId();
}

Engine::ObjectId BuildingArea::GetEntityObjectId() const {
    return entity ? entity->GetObjectId() : 0;
}

void NoConstructionArea::OnCreate() {
    // Aiming looks through this layer, so the area stops a ghost only by overlapping it.
    GetNode().SetLayer(Engine::Layers::kIgnoreRays);
}

} // namespace Fenwyr
