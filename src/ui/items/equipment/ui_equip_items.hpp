#pragma once

#include "ui/items/lists/ui_character_items.hpp"

#include <map>

namespace Fenwyr {

class ArmorType;

/// The two hand slots of one weapon set.
struct UIEquipWeaponsPair {
    std::uint8_t equipWeaponSetIndex = 0;
    Engine::Ref<UICharacterItem> rightHandSlot;
    Engine::Ref<UICharacterItem> leftHandSlot;

    void Describe(Engine::Fields& fields);
};

/// One armour slot.
struct UIEquipItemPair {
    ArmorType* armorType = nullptr;
    std::uint8_t equipSlotIndex = 0;
    Engine::Ref<UICharacterItem> ui;

    void Describe(Engine::Fields& fields);
};

/// Shows what a character wears, and the weapons of all its sets.
class UIEquipItems : public UIBase {
public:
    Engine::Ref<UICharacterItem> uiDialog;
    std::vector<UIEquipWeaponsPair> equipWeaponSlots;
    std::vector<UIEquipItemPair> otherEquipSlots;

    void Describe(Engine::Fields& fields) override;

    ICharacterData* Character() const { return _character.Get(); }
    UICharacterItemSelectionManager& CacheSelectionManager() const;

    /// It then shows only what `UpdateData` is given, and does not follow the playing character.
    bool NotForOwningCharacter() const { return _notForOwningCharacter; }
    void SetNotForOwningCharacter(bool value);

    /// The selected item stays selected, wherever it is worn now.
    virtual void UpdateData(ICharacterData* character);

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnSelect(UICharacterItem& ui);
    virtual void OnDeselect(UICharacterItem& ui);
    virtual void OnDialogHide();

private:
    /// An equip position with the slot index in it, or a hand with the weapon set.
    using SlotKey = std::pair<std::string, std::uint8_t>;

    void CacheSlots();
    /// The first view that claims a key keeps it.
    void CacheSlot(UICharacterItem* ui, const SlotKey& key, InventoryType inventoryType);
    /// Null when the panel has no such slot.
    UICharacterItem* Fill(const SlotKey& key, const CharacterItem& record, InventoryType inventoryType, int index);
    void UpdateOwningCharacterData();
    void Follow(BasePlayerCharacterEntity* entity);

    bool _notForOwningCharacter = false;
    std::map<SlotKey, Engine::Ref<UICharacterItem>> _slots;
    CharacterHandle _character;
    Engine::Ref<BasePlayerCharacterEntity> _followedEntity;
};

} // namespace Fenwyr
