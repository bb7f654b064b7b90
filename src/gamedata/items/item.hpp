/*
 * Declares one item type that carries the fields of every kind at once and implements their
 * interfaces together. The itemType member picks the kind, and getters for kind-specific data use
 * it to decide whether to answer. Because such an item can be converted to an interface that does
 * not fit its kind, holding an IWeaponItem or IArmorItem pointer proves nothing by itself; callers
 * test GetItemType first. Equipment and weapon data come from the two traits bases, while the rest
 * is stored here.
 */
#pragma once

#include "core/assets/asset_references.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/objects/enum.hpp"
#include "gamedata/buffs/buff.hpp"
#include "gamedata/combat/aim_position.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/equipment/equipment_set.hpp"
#include "gamedata/items/equipment/equipment_traits.hpp"
#include "gamedata/items/equipment/weapon_traits.hpp"
#include "gamedata/items/item_enums.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/presentation/equipment_model.hpp"
#include "gamedata/skills/skill.hpp"
#include "gamedata/stats/amounts.hpp"
#include "records/character/character_item.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

class AmmoType;
class ArmorType;
class Attribute;
class BaseCharacterEntity;
class BaseMonsterCharacterEntity;
class BasePlayerCharacterEntity;
class BaseSkill;
class BaseWeaponAbility;
class BuildingEntity;
class VehicleEntity;
class WeaponType;

/// The older way of authoring items: the fields of every kind, and `itemType` to say which apply.
/// It alone has the attribute and skill scrolls, and the default weapon is made from it.
class Item : public BaseItem,
             public EquipmentTraits,
             public WeaponTraits,
             public virtual IArmorItem,
             public virtual IShieldItem,
             public virtual IAmmoItem,
             public virtual ISocketEnhancerItem,
             public virtual IPotionItem,
             public virtual IBuildingItem,
             public virtual IPetItem,
             public virtual IMountItem,
             public virtual ISkillItem,
             public virtual IItemWithAttributeData {
public:
    // Not interchangeable with ItemType by number. Counting from zero, Skill stands at 12 here but
    // at 10 in ItemType, where the attribute scrolls, SkillLearn and SkillReset have no entry at
    // all. Convert by name, never by cast.
    FENWYR_MEMBER_ENUM(LegacyItemType, std::uint8_t, Junk, Armor, Weapon, Shield, Potion, Ammo, Building, Pet,
                       SocketEnhancer, Mount, AttributeIncrease, AttributeReset, Skill, SkillLearn, SkillReset);

    // A new item is Junk, so OnlyFor gives empty values for the other kinds until this is set.
    LegacyItemType itemType = LegacyItemType::Junk;
    float useItemCooldown = 0.0f;
    std::string autoUseKey;
    /// When null, the first read stores the game's default type here.
    mutable ArmorType* armorType = nullptr;
    ArmorIncremental armorAmount;
    Buff buff;
    AmmoType* ammoType = nullptr;
    // The building, pet and mount each come in two forms, a direct pointer and an asset reference,
    // with a getter for each form.
    BuildingEntity* buildingEntity = nullptr;
    AssetReferenceBuildingEntity addressableBuildingEntity;
    BaseMonsterCharacterEntity* petEntity = nullptr;
    AssetReferenceBaseMonsterCharacterEntity addressablePetEntity;
    VehicleEntity* mountEntity = nullptr;
    AssetReferenceVehicleEntity addressableMountEntity;
    SocketEnhancerType socketEnhancerType = SocketEnhancerType::None;
    EquipmentBonus socketEnhanceEffect;
    AttributeAmount attributeAmount;
    // Filling this in is not enough to make the item cast a skill: CastSkill also wants itemType
    // to be Skill.
    SkillLevel skillLevel;

    /// Turns a new item into the weapon of empty hands.
    Item* GenerateDefaultItem(WeaponType* type);

    void Describe(Engine::Fields& fields) override;
    bool Validate() override;
    void PrepareRelatesData() override;
    // Fifteen legacy kinds have to be reported as one of eleven ItemType values, and the checks in
    // ItemExtensions see only the reported one.
    ItemType GetItemType() const override;
    std::string TypeTitle() const override;

    ArmorType* GetArmorType() const override;
    // This getter and the inline ones below return their field whatever itemType says, so the
    // caller has to check the kind.
    const ArmorIncremental& GetArmorAmount() const override { return armorAmount; }
    // Returns the same member as the override in WeaponTraits; repeating it here gives Item a
    // single final version for every interface that declares the method.
    const std::vector<EquipmentModel>& SheathModels() const override { return sheathModels; }
    const std::vector<BaseWeaponAbility*>& WeaponAbilities() const override { return weaponAbilities; }
    AmmoType* GetAmmoType() const override { return ammoType; }
    const std::vector<DamageIncremental>& IncreaseDamages() const override { return increaseDamages; }
    SocketEnhancerType GetSocketEnhancerType() const override { return socketEnhancerType; }
    const EquipmentBonus& SocketEnhanceEffect() const override { return socketEnhanceEffect; }
    float UseItemCooldown() const override { return useItemCooldown; }
    const std::string& AutoUseKey() const override { return autoUseKey; }

    /// Each of these answers only for the kind that it belongs to.
    const Buff* BuffData() const override;
    BuildingEntity* GetBuildingEntity() const override;
    AssetReferenceBuildingEntity AddressableBuildingEntity() const override;
    BaseMonsterCharacterEntity* GetMonsterCharacterEntity() const override;
    AssetReferenceBaseMonsterCharacterEntity AddressableMonsterCharacterEntity() const override;
    VehicleEntity* GetVehicleEntity() const override;
    AssetReferenceVehicleEntity AddressableVehicleEntity() const override;
    BaseSkill* SkillData() const override;
    int GetSkillLevel() const override;
    Attribute* AttributeData() const override;
    float GetAttributeAmount() const override;

    // The character item is passed by value, so this call keeps its own copy even if the
    // character's stored item changes during the use.
    void UseItem(BaseCharacterEntity& character, int itemIndex, CharacterItem characterItem, int amount) override;
    bool HasCustomAimControls() const override;
    AimPosition UpdateAimControls(const Vector2& aimAxes, int level) override;
    void FinishAimControls(bool isCancel) override;
    bool IsChanneledAbility() const override;

private:
    // Gives a copy of the field when the item is of the given kind, otherwise a value-initialized
    // one: null for a pointer, 0 for a number. A Potion with a leftover skillLevel.skill thus
    // yields null from CastSkill. Value must be copyable and default constructible.
    template <class Value>
    Value OnlyFor(LegacyItemType kind, const Value& value) const {
        return itemType == kind ? value : Value{};
    }

    // A SkillLearn item gets null here even though its skill field may be set.
    BaseSkill* CastSkill() const { return OnlyFor(LegacyItemType::Skill, skillLevel.skill); }
    // Needs a player character, while UseItem receives the more general BaseCharacterEntity, so
    // the kind of character must be settled before this call.
    void UseScroll(BasePlayerCharacterEntity& player, int itemIndex) const;
};

} // namespace Fenwyr
