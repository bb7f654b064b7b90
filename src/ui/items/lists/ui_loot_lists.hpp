#pragma once

#include "engine/base/objects/follower.hpp"
#include "ui/items/lists/ui_character_items.hpp"

#include <cstdint>
#include <optional>

namespace Fenwyr {

class ItemsContainerEntity;
class NearbyEntityDetector;

/// A list of things that the playing character can pick up.
class UILootList : public UICharacterItems {
public:
    bool pickUpOnSelect = false;

    /// Lists the action `OnClickPickUpSelectedItem`.
    void Describe(Engine::Fields& fields) override;
    virtual void OnClickPickUpSelectedItem() = 0;

protected:
    /// An open list keeps each stack in the cell it stood in, so that a stack taken, by this player or another, leaves
    /// its cell empty rather than letting the next slide under a finger that is coming down on it; opened again, the
    /// list closes up.
    void OnEnable() override;
    void OnSelect(UICharacterItem& ui) override;
    /// The entry that stays selected through this is not picked up again.
    void Load(InventoryType type, std::span<const CharacterItem> items);

private:
    bool _readyToPickUp = false;
};

/// Shows what a corpse or a chest holds, for as long as it is within reach.
class UIItemsContainer final : public UILootList {
public:
    /// A stack is taken whole.
    bool doNotAskForAmount = true;

    /// Lists the actions `UpdateData` and `OnClickPickUpAllItems`.
    void Describe(Engine::Fields& fields) override;

    ItemsContainerEntity* TargetEntity() const;

    using UICharacterItems::Show;
    void Show(ItemsContainerEntity* container);
    using UICharacterItems::UpdateData;
    /// A container out of reach leaves the list without a target.
    void UpdateData(ItemsContainerEntity* container);
    /// Loads the target's items anew; without a target the list is emptied.
    void UpdateData();

    void OnClickPickUpSelectedItem() override;
    void OnClickPickUpAllItems();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnItemsOperation();
    /// -1 takes the whole stack.
    void PickUp(const std::string& recordId, int amount) const;

    /// Subscribes to the container's list, and to that of none other.
    void SetTargetEntity(ItemsContainerEntity* container);

    Engine::Ref<ItemsContainerEntity> _targetEntity;
    Engine::Follower<ItemsContainerEntity> _follower;
};

/// Lists the drops that lie around the playing character. Each record's id is its drop's object id.
class UIPickupItemList final : public UILootList {
public:
    /// Lists the action `OnClickPickupNearbyItems`.
    void Describe(Engine::Fields& fields) override;

    using UICharacterItems::UpdateData;
    void UpdateData(std::span<const CharacterItem> droppedItems);

    /// Takes the chosen drop, as every way of picking one up does (`BaseCharacterEntity::CallCmdPickup`).
    void OnClickPickUpSelectedItem() override;
    void OnClickPickupNearbyItems();
    /// The object id of the drop chosen in the list, if any.
    std::optional<std::uint32_t> ChosenDrop() const;
};

/// When a list of loot in reach opens by itself. Not over a fight, where it would cover the foes that still bite (it
/// leaves the attack key and buttons to the fight, as every window that does not hold the controls does): then it
/// waits until the fight, and the player's presses on Attack, have been over for a moment, or until the player asks to
/// pick up. A list that opened by itself
/// goes again when a fight starts. None lies over a fallen character.
class LootListPacing {
public:
    /// After the list's contents changed: `hasLoot` whether anything is listed.
    void OnListChanged(UICharacterItems& list, bool hasLoot);
    /// Once a frame.
    void Update(UICharacterItems& list);

private:
    bool _isWaiting = false;
    /// Shown by this, and not asked for since.
    bool _hasOpenedItself = false;
    float _lastFightTime = -1.0e9f;
};

/// Keeps a sensor around the playing character, and shows the nearest container while one is in reach.
class UIItemsContainerManager final : public Engine::Component {
public:
    Engine::Ref<UIItemsContainer> uiList;
    /// Shown while a container is in reach.
    NodeList signalObjects;

    void Describe(Engine::Fields& fields) override;

    NearbyEntityDetector* ItemsContainerEntityDetector() const { return _detector; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void OnUpdate();

    Engine::Ref<NearbyEntityDetector> _detector;
    LootListPacing _pacing;
};

/// Keeps a sensor around the playing character, and lists the drops that lie in reach. While the list is open, the
/// drop chosen in it is what the pick-up key takes.
class UIPickupItemManager final : public Engine::Component {
public:
    Engine::Ref<UIPickupItemList> uiList;
    /// Shown while a drop is in reach.
    NodeList signalObjects;

    void Describe(Engine::Fields& fields) override;

    NearbyEntityDetector* ItemDropEntityDetector() const { return _detector; }

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;
    void OnUpdate();

    Engine::Ref<NearbyEntityDetector> _detector;
    LootListPacing _pacing;
};

} // namespace Fenwyr
