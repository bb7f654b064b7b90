#pragma once

#include "game/definitions/storage.hpp"
#include "gamedata/items/drops/item_drop_manager.hpp"
#include "world/buildings/building_entity.hpp"
#include "world/buildings/switch_events.hpp"

namespace Fenwyr {

/// A box whose items the server's storage handlers keep. It stands open while anybody uses it.
class StorageEntity : public BuildingEntity {
public:
    Storage storage;
    bool lockable = false;
    /// Otherwise only its creator may use it, unless it is part of the scene.
    bool canUseByEveryone = false;
    /// These two fill a box of the scene that has no saved state.
    std::vector<ItemAmount> sceneStorageItems;
    ItemDropManager sceneStorageRandomItemManager;
    SwitchEvents openEvents;

    void Describe(Engine::Fields& fields) override;
    void PrepareRelatesData() override;
    bool Lockable() const override { return lockable; }
    void InitSceneObject() override;
    StorageId GetStorageId() const { return {StorageType::Building, Id()}; }
    bool IsOpen() const { return _isOpen.Value(); }

    bool CanActivate() const override { return !IsDead(); }
    void OnActivate() override;

protected:
    void OnSetup() override;
    void EntityUpdate() override;

private:
    void OnIsOpenChange(bool isInitial, bool isOpen) { openEvents.Raise(isInitial, isOpen); }

    Engine::SyncField<bool> _isOpen{*this, Engine::Delivery::ReliableOrdered};
};

} // namespace Fenwyr
