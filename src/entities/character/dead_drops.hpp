#pragma once

#include "entities/base/base_game_entity.hpp"
#include "records/character/character_item.hpp"

namespace Fenwyr {

class ItemsContainerEntity;

/// The two ways in which what a dead character leaves behind gets into the world. Looters are character ids.
namespace DeadDrops {

void OnGround(BaseGameEntity& dead, RewardGivenType givenType, std::span<const CharacterItem> items,
              const std::vector<std::string>& looters);

/// Falls back to the ground when there is no corpse template.
Engine::Task<> InCorpse(BaseGameEntity& dead, Engine::Task<ItemsContainerEntity*> corpseTemplate, float duration,
                        RewardGivenType givenType, std::vector<CharacterItem> items, std::vector<std::string> looters);

} // namespace DeadDrops
} // namespace Fenwyr
