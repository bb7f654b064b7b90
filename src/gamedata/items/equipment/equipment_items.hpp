#pragma once

#include "gamedata/items/base_item.hpp"
#include "gamedata/items/equipment/equipment_set.hpp"
#include "gamedata/items/equipment/equipment_traits.hpp"
#include "gamedata/items/equipment/weapon_traits.hpp"
#include "gamedata/items/item_enums.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/presentation/equipment_model.hpp"
#include "gamedata/stats/amounts.hpp"

#include <string>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

class AmmoType;
class ArmorType;
class BaseWeaponAbility;

/// An item that a character wears or holds.
class BaseEquipmentItem : public BaseItem, public EquipmentTraits {
public:
    void Describe(Engine::Fields& fields) override;
    bool Validate() override;
    void PrepareRelatesData() override;

protected:
    /// Gives a piece without a bonus table an empty one.
    void OnLoad() override;
};

/// Equipment that gives armour.
class BaseDefendEquipmentItem : public BaseEquipmentItem, public virtual IDefendEquipmentItem {
public:
    ArmorIncremental armorAmount;

    void Describe(Engine::Fields& fields) override;
    const ArmorIncremental& GetArmorAmount() const override { return armorAmount; }
};

/// A piece worn in the place of its armour type.
class ArmorItem : public BaseDefendEquipmentItem, public virtual IArmorItem {
public:
    ArmorType* armorType = nullptr;

    void Describe(Engine::Fields& fields) override;
    void PrepareRelatesData() override;
    ItemType GetItemType() const override { return ItemType::Armor; }
    std::string TypeTitle() const override;
    ArmorType* GetArmorType() const override { return armorType; }
};

/// Armour held in the left hand.
class ShieldItem : public BaseDefendEquipmentItem, public virtual IShieldItem {
public:
    std::vector<EquipmentModel> sheathModels;

    void Describe(Engine::Fields& fields) override;
    ItemType GetItemType() const override { return ItemType::Shield; }
    std::string TypeTitle() const override;
    const std::vector<EquipmentModel>& SheathModels() const override { return sheathModels; }
};

/// The equipment that a character attacks with.
class WeaponItem : public BaseEquipmentItem, public WeaponTraits {
public:
    WeaponItem();

    void Describe(Engine::Fields& fields) override;
    bool Validate() override;
    void PrepareRelatesData() override;
    ItemType GetItemType() const override { return ItemType::Weapon; }
    std::string TypeTitle() const override;
};

/// What a weapon fires.
class AmmoItem : public BaseItem, public virtual IAmmoItem {
public:
    AmmoType* ammoType = nullptr;
    std::vector<DamageIncremental> increaseDamages;

    void Describe(Engine::Fields& fields) override;
    void PrepareRelatesData() override;
    ItemType GetItemType() const override { return ItemType::Ammo; }
    std::string TypeTitle() const override;
    AmmoType* GetAmmoType() const override { return ammoType; }
    const std::vector<DamageIncremental>& IncreaseDamages() const override { return increaseDamages; }
};

/// A gem or bonus stone that sits in a socket of equipment.
class SocketEnhancerItem : public BaseItem, public virtual ISocketEnhancerItem, public StatusEffectTraits {
public:
    SocketEnhancerType socketEnhancerType = SocketEnhancerType::None;
    EquipmentBonus socketEnhanceEffect;
    /// They join or replace the abilities of the socketed weapon.
    std::vector<BaseWeaponAbility*> weaponAbilities;

    void Describe(Engine::Fields& fields) override;
    void PrepareRelatesData() override;
    ItemType GetItemType() const override { return ItemType::SocketEnhancer; }
    std::string TypeTitle() const override;
    SocketEnhancerType GetSocketEnhancerType() const override { return socketEnhancerType; }
    const EquipmentBonus& SocketEnhanceEffect() const override { return socketEnhanceEffect; }
    const std::vector<BaseWeaponAbility*>& WeaponAbilities() const override { return weaponAbilities; }
};

} // namespace Fenwyr
