#pragma once

#include "core/assets/asset_references.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/tasks/task.hpp"
#include "gamedata/combat/aim_controls.hpp"
#include "gamedata/items/item_enums.hpp"
#include "gamedata/presentation/equipment_model.hpp"
#include "gamedata/stats/amounts.hpp"
#include "gamedata/stats/incremental.hpp"
#include "records/character/character_item.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Node;
} // namespace Engine

class AmmoType;
class ArmorType;
class Attribute;
class BaseCharacterEntity;
class BaseItem;
class BaseMonsterCharacterEntity;
class BaseSkill;
class BaseWeaponAbility;
class BuildingEntity;
class EquipmentSet;
class ItemRandomByWeightTable;
class VehicleEntity;
class WeaponType;
struct ActionRestriction;
struct AudioClipWithVolumeSettings;
struct Buff;
struct CrosshairSetting;
struct EquipmentBonus;
struct ItemRequirement;
struct MovementRestriction;
struct StatIncrements;

/// What every item answers. An item's kind is used through these interfaces, never by its class; the `As...`
/// functions of item_extensions.hpp give the right one.
class IItem {
public:
    virtual ~IItem() = default;
    /// The whole definition behind this view.
    virtual BaseItem& Definition() = 0;
    virtual const BaseItem& Definition() const = 0;
    virtual int DataId() const = 0;
    virtual ItemType GetItemType() const = 0;
    /// The number of steps in the item's refine table; 1 without any.
    virtual int MaxLevel() const = 0;
    /// What is shown while the item lies on the ground.
    virtual Engine::Task<Engine::Node*> GetDropModel() const = 0;
};

class IItemWithRequirement : public virtual IItem {
public:
    virtual const ItemRequirement& Requirement() const = 0;
};

class IItemWithStatusEffectApplyings : public virtual IItem {
public:
    virtual const std::vector<StatusEffectApplying>& SelfStatusEffectsWhenAttacking() const = 0;
    virtual const std::vector<StatusEffectApplying>& EnemyStatusEffectsWhenAttacking() const = 0;
    virtual const std::vector<StatusEffectApplying>& SelfStatusEffectsWhenAttacked() const = 0;
    virtual const std::vector<StatusEffectApplying>& EnemyStatusEffectsWhenAttacked() const = 0;
};

class IEquipmentItem : public virtual IItemWithRequirement, public virtual IItemWithStatusEffectApplyings {
public:
    /// The bonus stones that can be rolled into the item, and its socket rules.
    virtual ItemRandomByWeightTable* RandomBonus() const = 0;
    virtual EquipmentSet* GetEquipmentSet() const = 0;
    /// 0 means that the piece never wears.
    virtual float MaxDurability() const = 0;
    virtual bool DestroyIfBroken() const = 0;
    /// One entry for each socket.
    virtual const std::vector<SocketEnhancerType>& AvailableSocketEnhancerTypes() const = 0;
    virtual const std::vector<EquipmentModel>& EquipmentModels() const = 0;
    /// The stats, attributes, resistances, armour and damage that the piece adds by its level.
    virtual const StatIncrements& Increments() const = 0;
    virtual const std::vector<SkillIncremental>& IncreaseSkills() const = 0;
};

class IDefendEquipmentItem : public virtual IEquipmentItem {
public:
    virtual const ArmorIncremental& GetArmorAmount() const = 0;
};

class IArmorItem : public virtual IDefendEquipmentItem {
public:
    virtual ArmorType* GetArmorType() const = 0;
};

class IShieldItem : public virtual IDefendEquipmentItem {
public:
    virtual const std::vector<EquipmentModel>& SheathModels() const = 0;
};

class IWeaponItem : public virtual IEquipmentItem {
public:
    /// The authored type, or else the game's default one.
    virtual WeaponType* GetWeaponType() const = 0;
    virtual bool DoRecoilingAsAttackAnimation() const = 0;
    virtual const std::vector<EquipmentModel>& OffHandEquipmentModels() const = 0;
    virtual const std::vector<EquipmentModel>& SheathModels() const = 0;
    virtual const std::vector<EquipmentModel>& OffHandSheathModels() const = 0;
    virtual const DamageIncremental& GetDamageAmount() const = 0;
    virtual float IncreaseMagicalDamageRate() const = 0;
    virtual const IncrementalMinMaxFloat& HarvestDamageAmount() const = 0;
    virtual float MoveSpeedRateWhileReloading() const = 0;
    virtual float MoveSpeedRateWhileCharging() const = 0;
    virtual float MoveSpeedRateWhileAttacking() const = 0;
    virtual const MovementRestriction& MovementRestrictionWhileReloading() const = 0;
    virtual const MovementRestriction& MovementRestrictionWhileCharging() const = 0;
    virtual const MovementRestriction& MovementRestrictionWhileAttacking() const = 0;
    virtual const ActionRestriction& AttackRestriction() const = 0;
    virtual const ActionRestriction& ReloadRestriction() const = 0;
    /// The data ids of the particular items that the weapon fires, without repeats.
    virtual const std::vector<int>& AmmoItemIds() const = 0;
    /// 0 means no magazine.
    virtual int AmmoCapacity() const = 0;
    virtual const std::vector<BaseWeaponAbility*>& WeaponAbilities() const = 0;
    virtual const CrosshairSetting& GetCrosshairSetting() const = 0;
    /// Each picks one of the authored sounds at random; null when there is none.
    virtual const AudioClipWithVolumeSettings* LaunchClip() const = 0;
    virtual const AudioClipWithVolumeSettings* ReloadClip() const = 0;
    virtual const AudioClipWithVolumeSettings* ReloadedClip() const = 0;
    virtual const AudioClipWithVolumeSettings* EmptyClip() const = 0;
    virtual FireType GetFireType() const = 0;
    virtual float RateOfFire() const = 0;
    virtual float ReloadDuration() const = 0;
    virtual int MaxAmmoEachReload() const = 0;
    virtual Vector2 FireSpreadRange() const = 0;
    virtual std::uint8_t FireSpreadAmount() const = 0;
    virtual float Recoil() const = 0;
    virtual float ChargeDuration() const = 0;
    virtual bool DestroyImmediatelyAfterFired() const = 0;
    /// The weapon gathers an evolution score, in its record's `randomSeed`.
    virtual bool EvolutionPoint() const = 0;
};

class IAmmoItem : public virtual IItem {
public:
    virtual AmmoType* GetAmmoType() const = 0;
    virtual const std::vector<DamageIncremental>& IncreaseDamages() const = 0;
};

class ISocketEnhancerItem : public virtual IItemWithStatusEffectApplyings {
public:
    virtual SocketEnhancerType GetSocketEnhancerType() const = 0;
    virtual const EquipmentBonus& SocketEnhanceEffect() const = 0;
    virtual const std::vector<BaseWeaponAbility*>& WeaponAbilities() const = 0;
};

class IUsableItem : public virtual IItemWithRequirement, public virtual ICustomAimController {
public:
    virtual float UseItemCooldown() const = 0;
    /// Carries out a validated use on the server. Whatever the amount, at most one unit is consumed.
    virtual void UseItem(BaseCharacterEntity& character, int itemIndex, CharacterItem characterItem, int amount) = 0;
};

class IItemWithBuffData : public virtual IItem {
public:
    virtual const Buff* BuffData() const = 0;
};

class IItemWithBuildingEntity : public virtual IItem {
public:
    virtual BuildingEntity* GetBuildingEntity() const = 0;
    virtual AssetReferenceBuildingEntity AddressableBuildingEntity() const = 0;
};

class IItemWithMonsterCharacterEntity : public virtual IItem {
public:
    virtual BaseMonsterCharacterEntity* GetMonsterCharacterEntity() const = 0;
    virtual AssetReferenceBaseMonsterCharacterEntity AddressableMonsterCharacterEntity() const = 0;
};

class IItemWithVehicleEntity : public virtual IItem {
public:
    virtual VehicleEntity* GetVehicleEntity() const = 0;
    virtual AssetReferenceVehicleEntity AddressableVehicleEntity() const = 0;
};

class IItemWithSkillData : public virtual IItem {
public:
    virtual BaseSkill* SkillData() const = 0;
    virtual int GetSkillLevel() const = 0;
};

class IItemWithAttributeData : public virtual IItem {
public:
    virtual Attribute* AttributeData() const = 0;
    virtual float GetAttributeAmount() const = 0;
};

class IPotionItem : public virtual IUsableItem, public virtual IItemWithBuffData {
public:
    /// The automatic-use setting that drinks this potion; empty for the plain HP and MP settings.
    virtual const std::string& AutoUseKey() const = 0;
};

class IBuildingItem : public virtual IUsableItem, public virtual IItemWithBuildingEntity {};
class IPetItem : public virtual IUsableItem, public virtual IItemWithMonsterCharacterEntity {};
class IMountItem : public virtual IUsableItem, public virtual IItemWithVehicleEntity {};
class ISkillItem : public virtual IUsableItem, public virtual IItemWithSkillData {};

} // namespace Fenwyr
