#pragma once

#include "engine/base/objects/follower.hpp"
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
    Engine::Follower<BasePlayerCharacterEntity> _follower;
};

class UIWeaponSets;

/// The two hands of one weapon set, with a button that makes it the active one.
class UIWeaponSet final : public UIBase {
public:
    Engine::Ref<UICharacterItem> uiRightHandItem;
    Engine::Ref<UICharacterItem> uiLeftHandItem;

    /// Lists the action `OnClickChangeWeaponSet`.
    void Describe(Engine::Fields& fields) override;

    UIWeaponSets* WeaponSets() const { return _weaponSets; }
    std::uint8_t Set() const { return _set; }
    const EquipWeapons& GetEquipWeapons() const { return _equipWeapons; }

    void SetData(UIWeaponSets* weaponSets, std::uint8_t set, EquipWeapons equipWeapons);
    void OnClickChangeWeaponSet();

protected:
    void OnStart() override;

private:
    /// The hands choose nothing for a smith's window, so a press on a held item there says where it is chosen; a press
    /// on an empty hand says how it is filled.
    void TellWhyAPressChoosesNothing(const UICharacterItem& hand) const;

    Engine::Ref<UIWeaponSets> _weaponSets;
    std::uint8_t _set = 0;
    EquipWeapons _equipWeapons;
};

/// The active weapon set and the others, in the order of their numbers.
class UIWeaponSets final : public UIBase {
public:
    Engine::Ref<UIWeaponSet> currentWeaponSet;
    std::vector<Engine::Ref<UIWeaponSet>> otherWeaponSets;

    /// Lists the actions `ChangeWeaponSet` and `UpdateOwningCharacterData`.
    void Describe(Engine::Fields& fields) override;

    void UpdateData(const ICharacterData& playerCharacter);
    void UpdateOwningCharacterData();
    /// Asks for the set even when it is the active one.
    void ChangeWeaponSet(std::uint8_t index) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Follower<BasePlayerCharacterEntity> _follower;
};

/// A toggle and a group of objects for each weapon set, that show the active set and switch to another.
class UIEquipWeaponsManager final : public Engine::Component {
public:
    struct ActivatingObjects {
        std::uint8_t equipWeaponSet = 0;
        ToggleRef toggle;
        NodeList objects;

        void Describe(Engine::Fields& fields);
    };

    std::vector<ActivatingObjects> activatingObjects;

    /// Lists the actions `OnClickSwitchEquipWeaponSet` and `UpdateActivatingObjects`.
    void Describe(Engine::Fields& fields) override;

    /// Sends nothing for the set that is active already.
    void OnClickSwitchEquipWeaponSet(std::uint8_t equipWeaponSet) const;
    void UpdateActivatingObjects();

private:
    void OnCreate() override;
    void OnStart() override;
    void LateUpdate() override;

    std::uint8_t _dirtyEquipWeaponSet = 0;
    /// The toggles are being set to match, and ask for nothing.
    bool _updatingActivatingObjects = false;
};

/// Asks the server to make another weapon set the active one; once it has, tells the player which set is in his hands
/// and what it holds, or that it is empty. A set past the last is taken as the first, as the server takes it.
void RequestSwitchEquipWeaponSet(std::uint8_t equipWeaponSet);

} // namespace Fenwyr
