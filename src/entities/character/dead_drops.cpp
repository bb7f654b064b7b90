/*
 * Puts a dead character's items into the world, as a drop for each item on the ground or together
 * in the container that an awaited template yields.
 */
#include "entities/character/dead_drops.hpp"

#include "world/drops/item_drop_entity.hpp"
#include "world/drops/items_container_entity.hpp"

namespace Fenwyr::DeadDrops {

void OnGround(BaseGameEntity& dead, RewardGivenType givenType, std::span<const CharacterItem> items,
              const std::vector<std::string>& looters) {
    for (const CharacterItem& item : items) {
        ItemDropEntity::Drop(dead, givenType, item, looters);
    }
}

Engine::Task<> InCorpse(BaseGameEntity& dead, Engine::Task<ItemsContainerEntity*> corpseTemplate, float duration,
                        RewardGivenType givenType, std::vector<CharacterItem> items, std::vector<std::string> looters) {
    // Tested before the await, so an empty list neither waits for the template nor leaves an empty
    // container.
    if (items.empty()) {
        co_return;
    }
    if (ItemsContainerEntity* corpse = co_await corpseTemplate) {
        ItemsContainerEntity::DropItems(*corpse, dead, givenType, items, looters, duration);
    } else {
        OnGround(dead, givenType, items, looters);
    }
}

} // namespace Fenwyr::DeadDrops
