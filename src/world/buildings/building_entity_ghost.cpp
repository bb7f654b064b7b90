/*
 * Runs a building's unspawned copy in build mode. SetupAsBuildMode makes the ghost, the
 * AddTriggered methods stamp the time of the latest obstruction, and UpdateGhost then snaps the
 * ghost, lets an old stamp lapse and hands the verdict of CanBuild to the registered materials.
 */
#include "engine/base/tasks/clock.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/rigidbody.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "world/buildings/building_entity.hpp"
#include "world/buildings/placement/building_area.hpp"
#include "world/buildings/placement/building_material.hpp"
#include "world/buildings/placement/kinematic_body.hpp"

namespace Fenwyr {

void BuildingEntity::SetupAsBuildMode(BasePlayerCharacterEntity& builder) {
    // Inactive children are included, so that a part switched on later is a trigger too.
    for (Engine::Collider* collider : FindAllInChildren<Engine::Collider>(Engine::Inactive::Include)) {
        collider->SetTrigger(true);
        GiveKinematicBody(*collider).constraints = Engine::RigidbodyConstraints::FreezeAll;
    }
    _isBuildMode = true;
    _builder = builder;
}

void BuildingEntity::RegisterMaterial(BuildingMaterial& material) {
    if (std::ranges::find(_materials, &material, &Engine::Ref<BuildingMaterial>::Get) == _materials.end()) {
        _materials.emplace_back(material);
    }
}

bool BuildingEntity::AddTriggeredGameObject(const Engine::Node* object) {
    if (!object || object->IsChildOf(GetNode())) {
        return false;
    }
    _obstructedTime = Engine::Time::PreciseScaledTime();
    return true;
}

bool BuildingEntity::AddTriggeredComponent(const Engine::Component* component) {
    return component && AddTriggeredGameObject(&component->GetNode());
}

bool BuildingEntity::AddTriggeredEntity(const IGameEntity* entity) {
    const BaseGameEntity* owner = entity ? entity->Entity() : nullptr;
    return owner && owner != this && AddTriggeredGameObject(&owner->GetNode());
}

bool BuildingEntity::FitsBuildingType(std::string_view type) const {
    return std::ranges::find(buildingTypes, type) != buildingTypes.end();
}

bool BuildingEntity::IsPositionInBuildDistance(const Vector3& builderPosition, const Vector3& placePosition) const {
    return Math::Distance(builderPosition, placePosition) <= buildDistance;
}

// Measures the normal's pitch once against x and once against z, and both must lie within the
// limits. With 80 to 100, a flat floor (0, 1, 0) gives 90 twice and passes; a slope of (0.5, 0.87,
// 0) gives about 60 against x and fails. A negative sideways part gives more than 90, hence the
// upper limit.
bool BuildingEntity::IsSurfaceLevelEnough() const {
    if (!limitSurfaceHitNormalAngle || CurrentGameInstance().Is2D()) {
        return true;
    }
    return std::ranges::all_of(std::array{hitSurfaceNormal.x, hitSurfaceNormal.z}, [this](float sideways) {
        const float pitch = std::atan2(hitSurfaceNormal.y, sideways) * Math::kRadiansToDegrees;
        return pitch >= limitSurfaceHitNormalAngleMin && pitch <= limitSurfaceHitNormalAngleMax;
    });
}

bool BuildingEntity::CanBuild() const {
    if (!_builder || !IsPositionInBuildDistance(_builder->Position(), Position()) || _obstructedTime ||
        !IsSurfaceLevelEnough()) {
        return false;
    }
    // Inside a build area the area alone has the last word; `canBuildOnAnySurface` and
    // `hitSurface` count only without one.
    return buildingArea ? buildingArea->AllowToBuild(*this) : canBuildOnAnySurface && hitSurface;
}

// Snapping comes first because CanBuild measures the distance from the ghost's present position.
void BuildingEntity::UpdateGhost() {
    if (buildingArea && buildingArea->snapBuildingObject) {
        Engine::Node& node = GetNode();
        node.SetPositionAndRotation(buildingArea->GetNode().Position(), buildingArea->GetNode().Rotation());
        if (buildingArea->allowRotateInSocket) {
            // The line above has just reset the rotation to the area's, so the player's turn does
            // not add up from frame to frame.
            node.SetLocalEulerAngles(node.LocalEulerAngles() + Vector3(0.0f, buildYRotation, 0.0f));
        }
    }
    // Overlaps are reported in physics steps, which a fast machine does not have in every frame.
    if (_obstructedTime && Engine::Time::PreciseScaledTime() - *_obstructedTime > Engine::Time::FixedDeltaTime()) {
        // With steps of 0.02 seconds, an overlap stamped at 10.00 still blocks at 10.01 and is
        // forgotten by 10.03.
        _obstructedTime.reset();
    }
    const auto state = CanBuild() ? BuildingMaterial::State::CanBuild : BuildingMaterial::State::CannotBuild;
    for (BuildingMaterial* material : _materials) {
        if (material) {
            material->SetCurrentState(state);
        }
    }
}

} // namespace Fenwyr
