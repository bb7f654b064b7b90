/*
 * Presents a player as a source for the shared crafting queue code, which works on the list, timer
 * and limits that these overrides hand out.
 */
#pragma once

#include "entities/base/entity_component.hpp"
#include "entities/player/components/crafting_queue.hpp"

namespace Fenwyr {

/// A player's own crafting queue. It is not saved.
class PlayerCharacterCraftingComponent : public BaseNetworkedGameEntityComponent<BasePlayerCharacterEntity>,
                                         public ICraftingQueueSource {
public:
    int maxQueueSize = 5;

    void Describe(Engine::Fields& fields) override;
    void EntityUpdate() override;

    SyncListCraftingQueueItem& QueueItems() override { return _queueItems; }
    int MaxQueueSize() const override { return maxQueueSize; }
    float CraftingDistance() const override { return 0.0f; }
    // Agrees with `forOwnerOnly`, which `OnSetup` sets on the list.
    bool PublicQueue() const override { return false; }
    bool CanCraft() const override;
    // Returned by reference so that the queue code can keep its progress here from one update to
    // the next.
    float& TimeCounter() override { return _timeCounter; }
    int SourceId() const override { return 0; }
    BaseGameEntity& SourceEntity() const override;

protected:
    void OnSetup() override;

private:
    SyncListCraftingQueueItem _queueItems{*this};
    float _timeCounter = 0.0f;
};

} // namespace Fenwyr
