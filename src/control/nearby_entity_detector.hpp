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
class BaseGameEntity;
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
    /// The entity that the node stands for, other than the playing character.
    BaseGameEntity* EntityOf(const Engine::Node& node) const;
    /// Every wanted kind that the node, standing for the entity, stands for, whether or not the filters let it pass.
    Found FindEntity(const Engine::Node& node, BaseGameEntity* entity) const;
    Found FindEntity(const Engine::Node& node) const;
    /// Those of the kinds found that the filters let pass now.
    Found Passing(Found found) const;
    /// Puts what passes into its lists, and answers whether anything passed.
    bool AddEntity(const Found& passing);
    /// Leaves in whatever another collider in range still stands for.
    bool RemoveEntity(const Engine::Node& node);
    /// Calls `visit(list, kind)` for each list, where `kind` is the member of `Found` that belongs in it.
    template <typename Visit>
    void ForEachList(Visit visit);

    Engine::Ref<Engine::Collider> _trigger;
    /// The colliders in range that stand for a wanted kind.
    List<Engine::Collider> _insideColliders;
    /// One of them that the filters keep out of a list that its kind belongs in. It is looked at again every frame.
    struct HeldBack {
        Engine::Ref<Engine::Collider> collider;
        /// What it stands for, found once as it came into range.
        Engine::Ref<BaseGameEntity> entity;
    };
    std::vector<HeldBack> _heldBack;
    /// Those that never will. The handle tells a new collider from an old one at the same address.
    std::unordered_map<const void*, Engine::Ref<Engine::Collider>> _excludeColliders;
};

} // namespace Fenwyr
