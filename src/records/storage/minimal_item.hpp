#pragma once

#include <string>

namespace Fenwyr {

/// An item's authored values as plain data, for services that have no game database.
struct MinimalItem {
    std::string Id;
    int DataId = 0;
    /// The number of an `ItemType`.
    int ItemType = 0;
    int SellPrice = 0;
    float Weight = 0.0f;
    int MaxStack = 0;
    int MaxLevel = 0;
    float LockDuration = 0.0f;
    int ExpireDuration = 0;
    float MaxDurability = 0.0f;
    bool DestroyIfBroken = false;
    int MaxSocket = 0;
    int AmmoCapacity = 0;

    bool IsJunk() const;
    bool IsArmor() const;
    bool IsWeapon() const;
    bool IsShield() const;
    bool IsPotion() const;
    bool IsAmmo() const;
    bool IsBuilding() const;
    bool IsPet() const;
    bool IsSocketEnhancer() const;
    bool IsMount() const;
    bool IsSkill() const;
    bool IsDefendEquipment() const { return IsArmor() || IsShield(); }
    bool IsEquipment() const { return IsDefendEquipment() || IsWeapon(); }
    bool IsUsable() const { return IsPotion() || IsBuilding() || IsPet() || IsMount() || IsSkill(); }
};

} // namespace Fenwyr
