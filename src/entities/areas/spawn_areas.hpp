#pragma once

#include "gamedata/event_type.hpp"
#include "gamedata/maps/game_spawn_area.hpp"

namespace Fenwyr {

class Faction;
class ItemDropEntity;

/// Fills its area with monsters, which help each other and are replaced when they die.
class MonsterSpawnArea final : public GameSpawnAreaOf<BaseMonsterCharacterEntity> {
public:
    /// Given to every monster that it spawns.
    Faction* faction = nullptr;
    /// For guides; spawning does not look at it.
    EVENT_TYPE eventType = EVENT_TYPE::NONE;

    void Describe(Engine::Fields& fields) override;
    int GroundLayerMask() const override;

private:
    /// A monster's level comes from its own data, not from the area's list.
    BaseMonsterCharacterEntity* SpawnInternal(BaseMonsterCharacterEntity* prefab,
                                              const AddressablePrefab& addressablePrefab, int level) override;
};

/// Lays item drops out in its area.
class ItemDropSpawnArea final : public GameSpawnAreaOf<ItemDropEntity> {
public:
    int GroundLayerMask() const override;

private:
    ItemDropEntity* SpawnInternal(ItemDropEntity* prefab, const AddressablePrefab& addressablePrefab,
                                  int level) override;
};

} // namespace Fenwyr
