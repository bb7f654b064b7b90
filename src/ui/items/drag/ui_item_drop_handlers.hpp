#pragma once

#include "engine/scene/component.hpp"
#include "engine/widgets/events/pointer_event.hpp"

namespace Fenwyr {

class UICharacterItem;
class UICharacterItemDragHandler;
class UIDragHandler;

namespace Engine {
class RectTransform;
}

/// What every target of a carried item shares: its own rectangle, and a look at what is carried.
class UIItemDropTarget : public Engine::Component, public Engine::IDropHandler {
public:
    Engine::RectTransform* DropRect() const;

protected:
    static UIDragHandler* DragOf(const Engine::PointerEvent& event);
    static UICharacterItemDragHandler* ItemDragOf(const Engine::PointerEvent& event);
    /// The pointer lies on the target and the carry may still be taken.
    bool Takes(const Engine::PointerEvent& event, const UIDragHandler* drag) const;
};

/// An area where an item from the bag is dropped to the ground.
///
/// It catches the pointer only while something is carried, so that it can lie over the whole world and still let
/// clicks through to the world and to the screens below.
class DropItemDropHandler final : public UIItemDropTarget {
public:
    void OnDrop(const Engine::PointerEvent& event) override;

private:
    void OnEnable() override { FollowCarry(); }
    void Update() override { FollowCarry(); }
    void FollowCarry() const;
};

/// The bag's own area, which takes items out of a storage and off the body.
class NonEquipDropHandler final : public UIItemDropTarget {
public:
    void OnDrop(const Engine::PointerEvent& event) override;
};

/// An item view that takes another item: to swap, merge, equip, store, refine or socket it.
class UICharacterItemDropHandler : public UIItemDropTarget {
public:
    /// The view on its own node when left empty.
    Engine::Ref<UICharacterItem> uiCharacterItem;
    bool doNotUnEquipItem = false;
    bool doNotSwapOrMergeItem = false;
    bool doNotEquipItem = false;
    bool doNotMoveToStorage = false;
    bool doNotMoveFromStorage = false;
    bool doNotSwapOrMergeStorageItem = false;
    bool doNotSwapOrMergeWithStorageItem = false;
    bool doNotSwapOrMergeWithInventoryItem = false;

    void Describe(Engine::Fields& fields) override;
    void OnDrop(const Engine::PointerEvent& event) override;

protected:
    void OnStart() override;
    virtual void OnDropEquipItem(UICharacterItemDragHandler& drag);
    virtual void OnDropNonEquipItem(UICharacterItemDragHandler& drag);
    virtual void OnDropStorageItem(UICharacterItemDragHandler& drag);

private:
    /// True when the dragged item opened the refine window or went into a socket.
    bool WorkOnEquipment(UICharacterItem& dragged, UICharacterItem& target) const;
    void MoveToStorage(UICharacterItem& dragged, UICharacterItem& target, const char* error) const;
};

/// An equipment slot, which takes what fits it.
class UIEquipItemSlotDropHandler final : public UIItemDropTarget {
public:
    /// The view on its own node when left empty.
    Engine::Ref<UICharacterItem> uiCharacterItem;

    void Describe(Engine::Fields& fields) override;
    void OnDrop(const Engine::PointerEvent& event) override;

private:
    void OnStart() override;
};

/// The offer of a trade.
class UIDealingItemDropHandler final : public UIItemDropTarget {
public:
    void OnDrop(const Engine::PointerEvent& event) override;
};

/// The craft window of an NPC, which finds the recipes that take the item.
class UIItemCraftDropHandler final : public UIItemDropTarget {
public:
    void OnDrop(const Engine::PointerEvent& event) override;
};

/// The refine window.
class UIRefineItemDropHandler final : public UIItemDropTarget {
public:
    void OnDrop(const Engine::PointerEvent& event) override;
};

/// The sell area of an NPC shop.
class UISellItemDropHandler final : public UIItemDropTarget {
public:
    void OnDrop(const Engine::PointerEvent& event) override;
};

/// Sends an item from the bag to the equipment slot, if it fits there; otherwise says that it cannot be worn.
void EquipItemInSlot(UICharacterItem& dragged, UICharacterItem& slot);

} // namespace Fenwyr
