/*
 * Spawns monsters and item drops at random places within an area. Both versions of SpawnInternal
 * pick a position, take an instance, set it up and hand it to the network objects last. They
 * return null when a step fails, and an instance already taken must then go back through GiveBack.
 */
#include "entities/areas/spawn_areas.hpp"

#include "engine/replication/game_network_manager.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "game/definitions/insignia.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_access.hpp"
#include "world/drops/item_drop_entity.hpp"

namespace Fenwyr {
namespace {

constexpr float kLevelSpread = 0.1f;

} // namespace

void MonsterSpawnArea::Describe(Engine::Fields& fields) {
    GameSpawnAreaOf::Describe(fields);
    fields.Add("faction", faction);
    fields.Add("eventType", eventType);
}

int MonsterSpawnArea::GroundLayerMask() const {
    return GameAccess::Settings().GetGameEntityGroundDetectionLayerMask();
}

// The level passed in is ignored; a monster draws its own from RandomLevel.
BaseMonsterCharacterEntity* MonsterSpawnArea::SpawnInternal(BaseMonsterCharacterEntity* prefab,
                                                            const AddressablePrefab& addressablePrefab, int) {
    const std::optional<Vector3> position = GetRandomPosition();
    // Nothing has been taken yet, so there is nothing to give back.
    if (!position) {
        return nullptr;
    }
    const Quaternion rotation = GetRandomRotation();
    Engine::NetworkIdentity* instance = TakeInstance(prefab, addressablePrefab, *position, rotation);
    if (!instance) {
        return nullptr;
    }
    Engine::NetworkObjects& objects = instance->Manager()->Objects();
    auto* monster = instance->FindComponent<BaseMonsterCharacterEntity>();
    // An instance without the monster component and a place without ground both leave this empty,
    // so one exit below serves both.
    const std::optional<Vector3> ground =
        monster ? monster->FindGroundedPosition(*position, GROUND_DETECTION_DISTANCE) : std::nullopt;
    if (!ground) {
        objects.Templates().GiveBack(*instance);
        return nullptr;
    }

    const int level = monster->RandomLevel(kLevelSpread);
    // The area is told the random position that was picked, while Teleport uses the ground found
    // for it.
    monster->SetSpawnArea(*this, prefab, addressablePrefab, level, *position);
    monster->SetLevel(level);
    monster->faction = faction;
    monster->Teleport(*ground, rotation, false);
    monster->InitStats();
    AddMonsterCharacterEntityList(monster);
    // Comes last, so that the level, faction, position and stats are in place before the object is
    // spawned.
    objects.Spawn(*instance);
    return monster;
}

int ItemDropSpawnArea::GroundLayerMask() const {
    return GameAccess::Settings().GetItemDropGroundDetectionLayerMask();
}

ItemDropEntity* ItemDropSpawnArea::SpawnInternal(ItemDropEntity* prefab, const AddressablePrefab& addressablePrefab,
                                                 int level) {
    const std::optional<Vector3> position = GetRandomPosition();
    if (!position) {
        return nullptr;
    }
    Engine::NetworkIdentity* instance = TakeInstance(prefab, addressablePrefab, *position, GetRandomRotation());
    // Null for a missing instance as well as for one without the component. Only the second has
    // something to give back.
    auto* drop = instance ? instance->FindComponent<ItemDropEntity>() : nullptr;
    if (!drop) {
        Engine::Log::Warning(GetNode().name, "Cannot spawn item drop, entity is null");
        if (instance) {
            instance->Manager()->Objects().Templates().GiveBack(*instance);
        }
        return nullptr;
    }
    // Unlike a monster, a drop keeps the level it was asked for. It also stays at the picked
    // position, with no search for ground here.
    drop->SetSpawnArea(this, prefab, addressablePrefab, level, *position);
    drop->Init();
    instance->Manager()->Objects().Spawn(*instance);
    return drop;
}

} // namespace Fenwyr
