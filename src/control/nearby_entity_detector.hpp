#pragma once

#include "engine/base/objects/event.hpp"
#include "engine/scene/component.hpp"

#include <unordered_map>
#include <vector>

namespace Fenwyr {

namespace Engine {
class Collider;
}

class BaseCharacterEntity;
class BaseMonsterCharacterEntity;
class BasePlayerCharacterEntity;
class BuildingEntity;
class IActivatableEntity;
class IHoldActivatableEntity;
class IPickupActivatableEntity;
class ItemDropEntity;
class ItemsContainerEntity;
class NpcEntity;
class VehicleEntity;
class WarpPortalEntity;

/// Keeps lists of the things around the playing character, nearest first. It needs a node of its own.
class NearbyEntityDetector final : public Engine::Component {
public:
    /// An entry may have become null since the last frame.
    template <typename T>
    using List = std::vector<Engine::Ref<T>>;

    float detectingRadius = 0.0f;
    // The kinds that it collects; set them before its first frame.
    bool findPlayer = false;
    bool findMonster = false;
    bool findNpc = false;
    bool findItemDrop = false;
    bool findBuilding = false;
    bool findVehicle = false;
    bool findWarpPortal = false;
    bool findItemsContainer = false;
    bool findActivatableEntity = false;
    bool findHoldActivatableEntity = false;
    bool findPickupActivatableEntity = false;
    // These are tested as a thing comes into range, and again every frame while they keep it out of its lists.
    bool findOnlyAlivePlayers = false;
    bool findPlayerToAttack = false;
    bool findOnlyAliveMonsters = false;
    bool findMonsterToAttack = false;
    bool findOnlyAliveBuildings = false;
    bool findOnlyActivatableBuildings = false;

    /// Players and monsters together.
    List<BaseCharacterEntity> characters;
    List<BasePlayerCharacterEntity> players;
    List<BaseMonsterCharacterEntity> monsters;
    List<NpcEntity> npcs;
    List<ItemDropEntity> itemDrops;
    List<BuildingEntity> buildings;
    List<VehicleEntity> vehicles;
    List<WarpPortalEntity> warpPortals;
    List<ItemsContainerEntity> itemsContainers;
    List<IActivatableEntity> activatableEntities;
    List<IHoldActivatableEntity> holdActivatableEntities;
    List<IPickupActivatableEntity> pickupActivatableEntities;
    /// Raised whenever a list may have changed.
    Engine::Event<> onUpdateList;

    /// Makes a detector on a new root node, which the caller destroys in the end.
    static NearbyEntityDetector& Create(std::string name, float detectingRadius);

    void ClearExcludeColliders() { _excludeColliders.clear(); }

private:
    struct Found;

    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    int SensedLayers() const;
    /// False without a playing character.
    bool FollowCharacter();
    void OnTriggerEnter(Engine::Collider& other);
    void OnTriggerExit(Engine::Collider& other);
    void ForgetDisabledColliders();
    /// Lists what the filters kept out until now, such as a foe met while the playing character stood in a safe area.
    void AdmitWhatNowPasses();
    Found FindEntity(const Engine::Node& node, bool findWithAdvanceOptions) const;
    void ApplyAdvanceOptions(Found& found) const;
    bool AddEntity(const Engine::Node& node);
    /// Leaves in whatever another collider in range still stands for.
    bool RemoveEntity(const Engine::Node& node);
    /// Calls `visit(list, kind)` for each list, where `kind` is the member of `Found` that belongs in it.
    template <typename Visit>
    void ForEachList(Visit visit);

    Engine::Ref<Engine::Collider> _trigger;
    /// The colliders in range that stand for a wanted kind.
    List<Engine::Collider> _insideColliders;
    /// Those among them that the filters keep out of a list that their kind belongs in.
    List<Engine::Collider> _heldBackColliders;
    /// Those that never will. The handle tells a new collider from an old one at the same address.
    std::unordered_map<const void*, Engine::Ref<Engine::Collider>> _excludeColliders;
};

} // namespace Fenwyr
