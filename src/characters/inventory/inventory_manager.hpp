#pragma once

#include "engine/assets/asset.hpp"
#include "records/extensions/inventory_extensions.hpp"

namespace Fenwyr {

/// The stacking, capacity and slot rules of any list of items: an inventory, a storage or a scratch copy.
/// A refusal leaves the list as it was.
class BaseInventoryManager : public Engine::Asset {
public:
    /// Pads or trims the empty slots to the limit; without one, removes them all. Stacks always stay.
    virtual void FillEmptySlots(IList<CharacterItem>& itemList, bool isLimitSlot, int slotLimit) const = 0;
    /// Whether so many more stacks would pass the character's slot limit. The count may be negative.
    virtual bool UnEquipItemWillOverwhelming(const ICharacterData& data, int unEquipCount) const = 0;
    /// Only what the list weighs already counts against the weight limit.
    virtual bool IncreasingItemsWillOverwhelming(const IList<CharacterItem>& itemList, int dataId, int amount,
                                                 const InventoryLimits& limits) const = 0;
    /// Tops up the stacks of the same item and level, then adds copies under new ids, whatever the limits.
    virtual bool IncreaseItems(IList<CharacterItem>& itemList, CharacterItem increasingItem) const = 0;
    /// `decreaseItems`, if given, receives what was taken from each index.
    virtual bool DecreaseItems(IList<CharacterItem>& itemList, int dataId, int amount, bool isLimitInventorySlot,
                               Engine::OrderedMap<int, int>* decreaseItems) const = 0;
    /// With `adjustMaxAmount`, asking for more than the stack holds empties it instead of failing.
    virtual bool DecreaseItemsByIndex(IList<CharacterItem>& itemList, int index, int amount, bool isLimitInventorySlot,
                                      bool adjustMaxAmount) const = 0;
    /// Which of the two goes by the game's inventory system.
    virtual void RemoveOrPlaceEmptySlot(IList<CharacterItem>& itemList, int index) const = 0;
    /// Does nothing in a list without an empty slot.
    virtual void MoveItemToEmptySlot(IList<CharacterItem>& itemList, int movingIndex) const = 0;
    /// Puts the record at `expectedIndex` if that is empty, else in the first empty slot or last. Gives its index.
    virtual int AddOrSetItems(IList<CharacterItem>& itemList, CharacterItem characterItem, int expectedIndex) const = 0;
};

/// The stock rules: stacks fill from the front, and each takes its item's `slotHeight`.
class DefaultInventoryManager : public BaseInventoryManager {
public:
    void FillEmptySlots(IList<CharacterItem>& itemList, bool isLimitSlot, int slotLimit) const override;
    bool UnEquipItemWillOverwhelming(const ICharacterData& data, int unEquipCount) const override;
    bool IncreasingItemsWillOverwhelming(const IList<CharacterItem>& itemList, int dataId, int amount,
                                         const InventoryLimits& limits) const override;
    bool IncreaseItems(IList<CharacterItem>& itemList, CharacterItem increasingItem) const override;
    bool DecreaseItems(IList<CharacterItem>& itemList, int dataId, int amount, bool isLimitInventorySlot,
                       Engine::OrderedMap<int, int>* decreaseItems) const override;
    bool DecreaseItemsByIndex(IList<CharacterItem>& itemList, int index, int amount, bool isLimitInventorySlot,
                              bool adjustMaxAmount) const override;
    void RemoveOrPlaceEmptySlot(IList<CharacterItem>& itemList, int index) const override;
    void MoveItemToEmptySlot(IList<CharacterItem>& itemList, int movingIndex) const override;
    int AddOrSetItems(IList<CharacterItem>& itemList, CharacterItem characterItem, int expectedIndex) const override;
};

} // namespace Fenwyr
