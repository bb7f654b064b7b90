/*
 * Runs a player's own crafting queue on the server, which empties it at setup and then advances it
 * on each update by passing this component to the shared queue code as the source.
 */
#include "entities/player/components/player_character_crafting_component.hpp"

#include "entities/player/base_player_character_entity.hpp"

namespace Fenwyr {

void PlayerCharacterCraftingComponent::Describe(Engine::Fields& fields) {
    NetworkBehaviour::Describe(fields);
    fields.Add("maxQueueSize", maxQueueSize);
}

void PlayerCharacterCraftingComponent::OnSetup() {
    // Set outside the server branch, so both ends treat the list alike.
    _queueItems.forOwnerOnly = true;
    if (IsServer()) {
        _queueItems.Clear();
    }
}

void PlayerCharacterCraftingComponent::EntityUpdate() {
    if (IsServer()) {
        UpdateQueue(*this);
    }
}

bool PlayerCharacterCraftingComponent::CanCraft() const {
    return !Entity().IsDead();
}

BaseGameEntity& PlayerCharacterCraftingComponent::SourceEntity() const {
    return Entity();
}

} // namespace Fenwyr
