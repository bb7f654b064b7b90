/*
 * Follows the playing character with a trigger volume and sorts what touches it into one list per
 * kind. An entering collider is resolved to the wanted kinds by `FindEntity`, cut down to the
 * permitted ones by `Passing`, and listed by `AddEntity`; what the filters refuse waits in
 * `_heldBack`. Each frame `Update` moves the volume, drops disabled colliders, tries the waiting
 * ones again, and then prunes and sorts the lists. `_insideColliders` records what is in range, so
 * that an entity with several colliders leaves its lists only with the last of them.
 */
#include "control/nearby_entity_detector.hpp"

#include "control/targeting.hpp"
#include "engine/physics/colliders_2d.hpp"
#include "engine/physics/colliders_3d.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/trigger_sensor.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "world/buildings/building_entity.hpp"
#include "world/drops/item_drop_entity.hpp"
#include "world/drops/items_container_entity.hpp"
#include "world/npcs/npc_entity.hpp"
#include "world/vehicles/vehicle_entity.hpp"
#include "world/warp_portal_entity.hpp"

#include <algorithm>

namespace Fenwyr {

namespace {

// Answers whether anything was removed. It has to run before `SortByDistance`, which uses each
// entry and its transform without a check.
template <typename T>
bool RemoveInactive(NearbyEntityDetector::List<T>& list) {
    return std::erase_if(list, [](const Engine::Ref<T>& entry) {
               return !entry || !entry->EntityTransform() || !entry->EntityTransform()->IsActive();
           }) > 0;
}

/// An insertion sort: stable, without allocation, and one pass over a list that is still in order.
template <typename T>
void SortByDistance(NearbyEntityDetector::List<T>& list, const Vector3& origin) {
    const auto distanceOf = [&origin](const Engine::Ref<T>& entry) {
        return Math::SqrDistance(origin, entry->EntityTransform()->Position());
    };
    for (std::size_t next = 1; next < list.size(); ++next) {
        // The strict comparison keeps equal distances in their order. Squared distances 4, 9, 1
        // become 4, 1, 9 and then 1, 4, 9.
        for (std::size_t at = next; at > 0 && distanceOf(list[at - 1]) > distanceOf(list[at]); --at) {
            std::swap(list[at - 1], list[at]);
        }
    }
}

} // namespace

/// The wanted kinds that one node stands for.
struct NearbyEntityDetector::Found {
    // Not looked up by itself: it is the player if there is one, or else the monster, so it has to
    // be set again whenever either of them changes.
    BaseCharacterEntity* character = nullptr;
    BasePlayerCharacterEntity* player = nullptr;
    BaseMonsterCharacterEntity* monster = nullptr;
    NpcEntity* npc = nullptr;
    ItemDropEntity* itemDrop = nullptr;
    BuildingEntity* building = nullptr;
    VehicleEntity* vehicle = nullptr;
    WarpPortalEntity* warpPortal = nullptr;
    ItemsContainerEntity* itemsContainer = nullptr;
    IActivatableEntity* activatable = nullptr;
    IHoldActivatableEntity* holdActivatable = nullptr;
    IPickupActivatableEntity* pickupActivatable = nullptr;

    // Compares every kind. `Found{}` therefore means that nothing was found, and a difference
    // between wanted and passing means that a filter refused something.
    bool operator==(const Found&) const = default;
};

// The one place that pairs each list with its member of `Found`. Adding, removing, counting,
// pruning and sorting all go through it, so a new kind without a line here would never be listed.
// The lists differ in type, so `visit` has to be generic.
template <typename Visit>
void NearbyEntityDetector::ForEachList(Visit visit) {
    visit(characters, &Found::character);
    visit(players, &Found::player);
    visit(monsters, &Found::monster);
    visit(npcs, &Found::npc);
    visit(itemDrops, &Found::itemDrop);
    visit(buildings, &Found::building);
    visit(vehicles, &Found::vehicle);
    visit(warpPortals, &Found::warpPortal);
    visit(itemsContainers, &Found::itemsContainer);
    visit(activatableEntities, &Found::activatable);
    visit(holdActivatableEntities, &Found::holdActivatable);
    visit(pickupActivatableEntities, &Found::pickupActivatable);
}

// The `find` flags are still false on return. The caller sets them before `OnStart`, which derives
// the sensed layers from them once.
NearbyEntityDetector& NearbyEntityDetector::Create(std::string name, float detectingRadius) {
    auto& detector = Engine::Node::Create(std::move(name)).AddComponent<NearbyEntityDetector>();
    detector.detectingRadius = detectingRadius;
    return detector;
}

void NearbyEntityDetector::OnCreate() {
    GetNode().SetLayer(Engine::Layers::kIgnoreRays);
}

void NearbyEntityDetector::OnStart() {
    Engine::Node& node = GetNode();
    if (GameInstance::Singleton()->Is2D()) {
        _trigger = node.AddComponent<Engine::CircleCollider2D>();
    } else {
        _trigger = node.AddComponent<Engine::SphereCollider>();
    }
    _trigger->SetTrigger(true);
    Engine::TriggerSensor& sensor = Engine::TriggerSensor::AddTo(node, SensedLayers());
    sensor.onEnter.Add(this, &NearbyEntityDetector::OnTriggerEnter);
    sensor.onExit.Add(this, &NearbyEntityDetector::OnTriggerExit);
    // Gives the trigger its radius and place without waiting for the first `Update`. If there is
    // no playing character yet, `Update` tries again every frame.
    FollowCharacter();
}

// One flag beyond players and monsters widens the mask to all layers: `findMonster` alone senses
// the character layers, `findMonster` with `findNpc` senses everything.
int NearbyEntityDetector::SensedLayers() const {
    if (findNpc || findItemDrop || findBuilding || findVehicle || findWarpPortal || findItemsContainer ||
        findActivatableEntity || findHoldActivatableEntity || findPickupActivatableEntity) {
        return Engine::kAllLayers;
    }
    // The search for enemies is wide, and need not meet all the scenery in it.
    return Targeting::CharacterLayerMask();
}

bool NearbyEntityDetector::FollowCharacter() {
    const BasePlayerCharacterEntity* character = GameInstance::PlayingCharacterEntity();
    if (!character) {
        return false;
    }
    if (auto* sphere = Engine::Cast<Engine::SphereCollider>(_trigger)) {
        // Set again on every call, so a changed `detectingRadius` takes effect with the next
        // `Update`.
        sphere->SetRadius(detectingRadius);
    } else if (auto* circle = Engine::Cast<Engine::CircleCollider2D>(_trigger)) {
        circle->SetRadius(detectingRadius);
    }
    GetNode().SetPosition(character->Position());
    return true;
}

void NearbyEntityDetector::Update() {
    // Without a playing character there is no origin to measure from, so the lists are left as
    // they stand.
    if (!FollowCharacter()) {
        return;
    }
    // Before the sort, so that what comes in this way stands in its place by distance at once.
    ForgetDisabledColliders();
    AdmitWhatNowPasses();
    ForEachList([this](auto& list, auto) {
        const bool hasLostEntries = RemoveInactive(list);
        SortByDistance(list, GetNode().Position());
        // Raised once for each list that lost entries, so possibly several times in a frame, and
        // while the lists after this one are still unpruned. A mere change of order raises
        // nothing.
        if (hasLostEntries) {
            onUpdateList.Raise();
        }
    });
}

void NearbyEntityDetector::AdmitWhatNowPasses() {
    // Both handles are used without a check below, so entries whose collider or entity is gone
    // have to be dropped first.
    std::erase_if(_heldBack, [](const HeldBack& held) { return !held.collider || !held.entity; });
    if (_heldBack.empty()) {
        return;
    }
    // The total is compared because the answer of `AddEntity` would not do: it is true whenever
    // something passes, even if that is already listed. A monster that is held back but also
    // activatable would raise the event every frame.
    const auto listed = [this] {
        std::size_t entries = 0;
        ForEachList([&entries](const auto& list, auto) { entries += list.size(); });
        return entries;
    };
    const std::size_t before = listed();
    // Every frame for each foe held back, so what it stands for is not looked for again.
    std::erase_if(_heldBack, [this](const HeldBack& held) {
        const Found wanted = FindEntity(held.collider->GetNode(), held.entity.Get());
        const Found passing = Passing(wanted);
        AddEntity(passing);
        // What passes is listed even if another kind is still refused; the collider stops waiting
        // only once nothing is refused.
        return passing == wanted;
    });
    if (listed() != before) {
        onUpdateList.Raise();
    }
}

void NearbyEntityDetector::ForgetDisabledColliders() {
    std::erase(_insideColliders, nullptr);
    // The physics raises no exit for these.
    for (auto index = std::ssize(_insideColliders) - 1; index >= 0; --index) {
        Engine::Collider* collider = _insideColliders[index];
        if (collider && !collider->IsActiveAndEnabled()) {
            OnTriggerExit(*collider);
        }
    }
}

void NearbyEntityDetector::OnTriggerEnter(Engine::Collider& other) {
    const auto excluded = _excludeColliders.find(&other);
    // A null handle means that the excluded collider is gone and another now has its address, so
    // that one is examined afresh.
    if (excluded != _excludeColliders.end() && excluded->second) {
        return;
    }
    BaseGameEntity* entity = EntityOf(other.GetNode());
    const Found wanted = FindEntity(other.GetNode(), entity);
    // Judged before the filters. A dead or shielded foe is thus held back and not excluded, since
    // an excluded collider is ignored until `ClearExcludeColliders`.
    if (wanted == Found{}) {
        _excludeColliders[&other] = other;
        return;
    }
    if (std::find(_insideColliders.begin(), _insideColliders.end(), &other) == _insideColliders.end()) {
        _insideColliders.emplace_back(other);
    }
    const Found passing = Passing(wanted);
    // The filters hold back only kinds of the entity itself.
    if (passing != wanted && entity &&
        std::ranges::none_of(_heldBack, [&other](const HeldBack& held) { return held.collider == &other; })) {
        _heldBack.push_back({.collider = other, .entity = *entity});
    }
    if (AddEntity(passing)) {
        onUpdateList.Raise();
    }
}

void NearbyEntityDetector::OnTriggerExit(Engine::Collider& other) {
    std::erase_if(_heldBack, [&other](const HeldBack& held) { return held.collider == &other; });
    // The collider has to leave `_insideColliders` first, because `RemoveEntity` keeps whatever
    // the colliders in that list stand for, and this one would otherwise keep its own entries.
    if (std::erase(_insideColliders, &other) > 0 && RemoveEntity(other.GetNode())) {
        onUpdateList.Raise();
    }
}

BaseGameEntity* NearbyEntityDetector::EntityOf(const Engine::Node& node) const {
    const auto* gameEntity = node.FindComponent<IGameEntity>();
    BaseGameEntity* entity = gameEntity ? gameEntity->Entity() : nullptr;
    return entity != GameInstance::PlayingCharacterEntity() ? entity : nullptr;
}

NearbyEntityDetector::Found NearbyEntityDetector::FindEntity(const Engine::Node& node) const {
    return FindEntity(node, EntityOf(node));
}

NearbyEntityDetector::Found NearbyEntityDetector::FindEntity(const Engine::Node& node, BaseGameEntity* entity) const {
    const BasePlayerCharacterEntity* me = GameInstance::PlayingCharacterEntity();
    // A null entity gives null for each of these kinds, so a node without an entity can still be
    // found by its components.
    const auto takeEntity = [entity]<typename T>(T*& kind, bool isWanted) {
        kind = isWanted ? dynamic_cast<T*>(entity) : nullptr;
    };
    const auto takeComponent = [&node, me]<typename T>(T*& kind, bool isWanted) {
        T* component = isWanted ? node.FindComponent<T>() : nullptr;
        // `EntityOf` has ruled out the playing character only as an entity. Its activatable
        // components are looked up on the node, so they are recognised by their transform.
        kind = component && me && component->EntityTransform() == me->EntityTransform() ? nullptr : component;
    };

    Found found;
    takeEntity(found.player, findPlayer);
    takeEntity(found.monster, findMonster);
    takeEntity(found.npc, findNpc);
    takeEntity(found.itemDrop, findItemDrop);
    takeEntity(found.building, findBuilding);
    takeEntity(found.vehicle, findVehicle);
    takeEntity(found.warpPortal, findWarpPortal);
    takeEntity(found.itemsContainer, findItemsContainer);
    takeComponent(found.activatable, findActivatableEntity);
    takeComponent(found.holdActivatable, findHoldActivatableEntity);
    takeComponent(found.pickupActivatable, findPickupActivatableEntity);
    found.character = found.player ? static_cast<BaseCharacterEntity*>(found.player) : found.monster;
    return found;
}

NearbyEntityDetector::Found NearbyEntityDetector::Passing(Found found) const {
    const BasePlayerCharacterEntity* me = GameInstance::PlayingCharacterEntity();
    // A null entity is not refused. Where the foe must be attackable, the lack of a playing
    // character refuses it, as there is nobody to strike.
    const auto isRefused = [me](const DamageableEntity* entity, bool mustLive, bool mustBeAttackable) {
        return entity && ((mustLive && entity->IsDead()) ||
                          (mustBeAttackable && !(me && entity->CanReceiveDamageFrom(me->GetInfo()))));
    };
    if (isRefused(found.player, findOnlyAlivePlayers, findPlayerToAttack)) {
        found.player = nullptr;
    }
    // Unharmable monsters are refused whatever the flags say.
    if (isRefused(found.monster, findOnlyAliveMonsters, findMonsterToAttack) ||
        Targeting::IsUnharmableMonster(found.monster)) {
        found.monster = nullptr;
    }
    if (isRefused(found.building, findOnlyAliveBuildings, false) ||
        (found.building && findOnlyActivatableBuildings && !found.building->CanActivate())) {
        found.building = nullptr;
    }
    // Worked out anew, since the player or the monster may just have been cleared; otherwise a
    // refused foe would still reach `characters`.
    found.character = found.player ? static_cast<BaseCharacterEntity*>(found.player) : found.monster;
    return found;
}

bool NearbyEntityDetector::AddEntity(const Found& passing) {
    ForEachList([&passing](auto& list, auto kind) {
        // An entity with two colliders enters twice, but is listed once.
        if (passing.*kind && std::find(list.begin(), list.end(), passing.*kind) == list.end()) {
            list.emplace_back(passing.*kind);
        }
    });
    return passing != Found{};
}

bool NearbyEntityDetector::RemoveEntity(const Engine::Node& node) {
    // Uses the kinds before filtering: a monster listed alive may be dead as it leaves, and
    // `Passing` would hide it and leave it in the list.
    Found leaving = FindEntity(node);
    for (const Engine::Collider* collider : _insideColliders) {
        const Found staying = collider ? FindEntity(collider->GetNode()) : Found{};
        ForEachList([&](auto&, auto kind) {
            // Compared kind by kind. If a body and a shield collider stand for the same player and
            // the shield leaves, `player` and `character` match the body's and are cleared here,
            // so both entries stay.
            if (leaving.*kind == staying.*kind) {
                leaving.*kind = nullptr;
            }
        });
    }
    bool hasRemoved = false;
    // `|=` evaluates its right side every time, so a monster is erased from both `characters` and
    // `monsters`; `||` would stop after the first.
    ForEachList([&](auto& list, auto kind) { hasRemoved |= leaving.*kind && std::erase(list, leaving.*kind) > 0; });
    return hasRemoved;
}

} // namespace Fenwyr
