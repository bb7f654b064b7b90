#pragma once

#include "engine/base/tasks/task.hpp"
#include "gamedata/maps/game_spawn_area.hpp"
#include "records/character/character_item.hpp"

#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

class ItemRandomByWeightTable;

/// Keeps a number of picks from a weighted table lying in the area.
class ItemDropByWeightTableSpawnArea : public GameSpawnArea {
public:
    ItemRandomByWeightTable* weightTable = nullptr;
    int amount = 5;
    /// The seconds until a drop that is gone is replaced.
    float respawnPickedupDelay = 10.0f;
    /// The seconds between tries for drops that found no place.
    float respawnPendingEntitiesDelay = 5.0f;

    void Describe(Engine::Fields& fields) override;
    void SpawnAll() override;
    virtual Engine::Task<> Spawn(CharacterItem item, float delay);
    virtual void AddPending(const CharacterItem& item);

private:
    void LateUpdate() override;
    void SpawnOnePick(float delay);

    float _respawnPendingEntitiesTimer = 0.0f;
    std::vector<CharacterItem> _pending;
};

} // namespace Fenwyr
