#pragma once

#include "entities/player/components/crafting_queue.hpp"
#include "gamedata/items/workshop/item_craft.hpp"
#include "world/buildings/building_entity.hpp"

namespace Fenwyr {

/// A building at which recipes are crafted on the spot.
class WorkbenchEntity : public BuildingEntity {
public:
    /// A recipe's id is its index here. One without a crafting item is never offered.
    std::vector<ItemCraft> itemCrafts;

    void Describe(Engine::Fields& fields) override;
    void PrepareRelatesData() override;
    /// Server: crafts once, or tells the player why not.
    void CraftItem(BasePlayerCharacterEntity& player, int craftId);

    bool CanActivate() const override { return !IsDead(); }
    void OnActivate() override;
};

/// A building whose formulas take time, and wait in a queue.
class QueuedWorkbenchEntity : public BuildingEntity, public ICraftingQueueSource {
public:
    std::vector<ItemCraftFormula*> itemCraftFormulas;
    int maxQueueSize = 5;
    float craftingDistance = 5.0f;
    bool publicQueue = true;

    void Describe(Engine::Fields& fields) override;
    void PrepareRelatesData() override;

    SyncListCraftingQueueItem& QueueItems() override { return _queueItems; }
    int MaxQueueSize() const override { return maxQueueSize; }
    float CraftingDistance() const override { return craftingDistance; }
    bool PublicQueue() const override { return publicQueue; }
    bool CanCraft() const override { return !IsDead(); }
    float& TimeCounter() override { return _timeCounter; }
    int SourceId() const override { return HashAssetId(); }
    BaseGameEntity& SourceEntity() const override { return *Entity(); }

    bool CanActivate() const override { return !IsDead(); }
    void OnActivate() override;

protected:
    void OnSetup() override;
    void EntityUpdate() override;

private:
    SyncListCraftingQueueItem _queueItems{*this};
    float _timeCounter = 0.0f;
};

} // namespace Fenwyr
