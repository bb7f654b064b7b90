/*
 * Keeps a number of random item drops lying in the area. SpawnOnePick rolls the weight table and
 * passes the item to Spawn, which waits, picks a position and creates the drop. When a drop is
 * destroyed, a new item is rolled and appears after respawnPickedupDelay; when a drop cannot be
 * created, the same item waits in _pending and LateUpdate tries it again.
 */
#include "gamedata/maps/item_drop_by_weight_table_spawn_area.hpp"

#include "core/combat_types.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/tasks/task.hpp"
#include "engine/base/tasks/wait.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/maps/game_spawn_area.hpp"
#include "records/character/character_item.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "world/drops/item_drop_entity.hpp"

#include <optional>
#include <utility>

namespace Fenwyr {
namespace {

constexpr float kNeverDisappears = -1.0f;

} // namespace

void ItemDropByWeightTableSpawnArea::Describe(Engine::Fields& fields) {
    GameSpawnArea::Describe(fields);
    fields.Add("weightTable", weightTable);
    fields.Add("amount", amount);
    fields.Add("respawnPickedupDelay", respawnPickedupDelay);
    fields.Add("respawnPendingEntitiesDelay", respawnPendingEntitiesDelay);
}

void ItemDropByWeightTableSpawnArea::SpawnAll() {
    for (int count = 0; count < amount; ++count) {
        SpawnOnePick(0.0f);
    }
}

void ItemDropByWeightTableSpawnArea::SpawnOnePick(float delay) {
    if (weightTable) {
        weightTable->RandomItem([this, delay](BaseItem* item, int level, int units) {
            Spawn(CharacterItem::Create(*item, level, units), delay);
        });
    }
}

// Takes the item by value because it must outlive the waits of the coroutine, when the caller's
// own item may be gone.
Engine::Task<> ItemDropByWeightTableSpawnArea::Spawn(CharacterItem item, float delay) {
    if (IsEmptySlot(item)) {
        co_return;
    }
    // The delay is in seconds: 1.5 becomes 1500 milliseconds.
    co_await Engine::Milliseconds(Math::RoundToInt(delay * 1000.0f));
    const std::optional<Vector3> position = GetRandomPosition();
    ItemDropEntity* prefab = position ? co_await GameAccess::Settings().GetLoadedItemDropEntityPrefab() : nullptr;
    // Asked after the waits, since the server may have stopped meanwhile; the item is then
    // discarded, not queued.
    if (!GameAccess::IsServer()) {
        co_return;
    }
    ItemDropEntity* drop = prefab ? ItemDropEntity::Drop(*prefab, *position, GetRandomRotation(), RewardGivenType::None,
                                                         item, {}, kNeverDisappears)
                                  : nullptr;
    if (!drop) {
        AddPending(item);
        co_return;
    }
    // Drops are pooled, so the listener lasts for one life only: the next may be a monster's loot.
    drop->onNetworkDestroy.Add(this, [this, drop] {
        drop->onNetworkDestroy.RemoveAll(this);
        SpawnOnePick(respawnPickedupDelay);
    });
}

void ItemDropByWeightTableSpawnArea::AddPending(const CharacterItem& item) {
    _pending.push_back(item);
}

void ItemDropByWeightTableSpawnArea::LateUpdate() {
    if (_pending.empty()) {
        return;
    }
    // The timer is shared and runs only while something is pending. With a delay of 5 seconds, an
    // item queued 4 seconds after the first is retried after 1.
    _respawnPendingEntitiesTimer += Engine::Time::DeltaTime();
    if (_respawnPendingEntitiesTimer >= respawnPendingEntitiesDelay) {
        _respawnPendingEntitiesTimer = 0.0f;
        // The list is emptied before the loop, because a failing Spawn appends to _pending and
        // could otherwise change the vector being iterated.
        for (CharacterItem& item : std::exchange(_pending, {})) {
            Spawn(std::move(item), 0.0f);
        }
    }
}

} // namespace Fenwyr
