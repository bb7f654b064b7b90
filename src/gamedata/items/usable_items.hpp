/*
 * Declares the items that a character can use from the inventory. BaseUsableItem adds a
 * requirement and a cooldown to BaseItem, and each concrete class below it overrides UseItem with
 * its own effect. The interfaces are inherited virtually, so one that is reached along several
 * paths is still a single subobject. Code that holds an item can ask it for its type and for the
 * data of its kind, while skill and building items also take part in aiming through
 * UpdateAimControls and FinishAimControls.
 */
#pragma once

#include "core/assets/asset_references.hpp"
#include "engine/base/math/math.hpp"
#include "gamedata/buffs/buff.hpp"
#include "gamedata/combat/aim_position.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/item_enums.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/items/item_requirement.hpp"
#include "gamedata/maps/warp_destination.hpp"
#include "records/character/character_item.hpp"

#include <string>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

// Forward declarations are enough because the header only uses pointers and references to these
// types. A member held by value would need the full definition.
class BaseCharacterEntity;
class BaseMonsterCharacterEntity;
class BaseSkill;
class BuildingEntity;
class VehicleEntity;

/// An item that is used from the inventory.
class BaseUsableItem : public BaseItem, public virtual IUsableItem {
public:
    ItemRequirement requirement;
    // Zero by default, so an item has no cooldown of its own until one is set.
    float useItemCooldown = 0.0f;

    void Describe(Engine::Fields& fields) override;
    // The reference points into this item, so it must not be kept longer than the item lives.
    const ItemRequirement& Requirement() const override { return requirement; }
    float UseItemCooldown() const override { return useItemCooldown; }
};

/// What both kinds of potion have.
class BasePotionItem : public BaseUsableItem, public virtual IPotionItem {
public:
    Buff buff;
    std::string autoUseSettingKey;

    void Describe(Engine::Fields& fields) override;
    // Shared by PotionItem and ExpPotionItem, so the type alone does not tell the two apart.
    ItemType GetItemType() const override { return ItemType::Potion; }
    std::string TypeTitle() const override;
    // Never null for a potion, because the buff is a member held by value. A potion whose buff was
    // never filled in still hands out a default one, so a null test does not reveal it.
    const Buff* BuffData() const override { return &buff; }
    const std::string& AutoUseKey() const override { return autoUseSettingKey; }
};

/// Gives its buff; it is kept when the character cannot take that buff.
class PotionItem : public BasePotionItem {
public:
    void PrepareRelatesData() override;
    // The record arrives as a copy. An override that spends units has to work on the character
    // with itemIndex, since a change to characterItem leaves the inventory as it was.
    void UseItem(BaseCharacterEntity& character, int itemIndex, CharacterItem characterItem, int amount) override;
};

/// Gives its buff and experience.
class ExpPotionItem : public BasePotionItem {
public:
    int exp = 0;

    void Describe(Engine::Fields& fields) override;
    void UseItem(BaseCharacterEntity& character, int itemIndex, CharacterItem characterItem, int amount) override;
};

/// Puts its user on a vehicle, and is never consumed.
class MountItem : public BaseUsableItem, public virtual IMountItem {
public:
    // Null until it is set, and GetVehicleEntity returns it without a test, so callers must be
    // ready for null. The addressable reference below is a separate field that names the vehicle
    // in another way; neither getter falls back to the other.
    VehicleEntity* mountEntity = nullptr;
    AssetReferenceVehicleEntity addressableMountEntity;

    void Describe(Engine::Fields& fields) override;
    void PrepareRelatesData() override;
    ItemType GetItemType() const override { return ItemType::Mount; }
    std::string TypeTitle() const override;
    VehicleEntity* GetVehicleEntity() const override { return mountEntity; }
    // Returned by value, so the caller's copy stays valid apart from the item.
    AssetReferenceVehicleEntity AddressableVehicleEntity() const override { return addressableMountEntity; }
    void UseItem(BaseCharacterEntity& character, int itemIndex, CharacterItem characterItem, int amount) override;
};

/// Summons a pet in place of the one that is out.
class PetItem : public BaseUsableItem, public virtual IPetItem {
public:
    // May be null in the same way as MountItem's entity, and has its own addressable counterpart.
    BaseMonsterCharacterEntity* petEntity = nullptr;
    AssetReferenceBaseMonsterCharacterEntity addressablePetEntity;

    void Describe(Engine::Fields& fields) override;
    void PrepareRelatesData() override;
    ItemType GetItemType() const override { return ItemType::Pet; }
    std::string TypeTitle() const override;
    BaseMonsterCharacterEntity* GetMonsterCharacterEntity() const override { return petEntity; }
    AssetReferenceBaseMonsterCharacterEntity AddressableMonsterCharacterEntity() const override {
        return addressablePetEntity;
    }
    void UseItem(BaseCharacterEntity& character, int itemIndex, CharacterItem characterItem, int amount) override;
};

/// Is aimed and placed as a building; using it does nothing.
class BuildingItem : public BaseUsableItem, public virtual IBuildingItem {
public:
    // Null by default and handed out untested, like the entities of mounts and pets.
    BuildingEntity* buildingEntity = nullptr;
    AssetReferenceBuildingEntity addressableBuildingEntity;

    void Describe(Engine::Fields& fields) override;
    void PrepareRelatesData() override;
    ItemType GetItemType() const override { return ItemType::Building; }
    std::string TypeTitle() const override;
    BuildingEntity* GetBuildingEntity() const override { return buildingEntity; }
    AssetReferenceBuildingEntity AddressableBuildingEntity() const override { return addressableBuildingEntity; }
    // With an empty body, a use neither spends a unit nor touches the character. Whoever places
    // the building has to take care of the item's consumption.
    void UseItem(BaseCharacterEntity&, int, CharacterItem, int) override {}
    // Constant, so every building item is handled through the aiming methods below.
    bool HasCustomAimControls() const override { return true; }
    AimPosition UpdateAimControls(const Vector2& aimAxes, int level) override;
    void FinishAimControls(bool isCancel) override;
};

/// Pays for one cast of a skill; the character's skill component does the casting.
class SkillItem : public BaseUsableItem, public virtual ISkillItem {
public:
    // Null by default, and SkillData passes that on, so callers must test the result.
    BaseSkill* usingSkill = nullptr;
    // GetSkillLevel returns this as it stands, so the level belongs to the item and does not
    // depend on what the character has learnt.
    int usingSkillLevel = 0;

    void Describe(Engine::Fields& fields) override;
    void PrepareRelatesData() override;
    ItemType GetItemType() const override { return ItemType::Skill; }
    std::string TypeTitle() const override;
    BaseSkill* SkillData() const override { return usingSkill; }
    int GetSkillLevel() const override { return usingSkillLevel; }
    void UseItem(BaseCharacterEntity& character, int itemIndex, CharacterItem characterItem, int amount) override;
    bool HasCustomAimControls() const override;
    AimPosition UpdateAimControls(const Vector2& aimAxes, int level) override;
    void FinishAimControls(bool isCancel) override;
    bool IsChanneledAbility() const override;
};

/// Warps a player who meets the map's requirement.
class WarpToMapItem : public BaseUsableItem, public WarpDestination {
public:
    void Describe(Engine::Fields& fields) override;
    // Reports Potion although the class does not derive from BasePotionItem, and so has none of
    // its buff or auto-use key. Code that needs those must test for the potion interface and not
    // rely on this type.
    ItemType GetItemType() const override { return ItemType::Potion; }
    std::string TypeTitle() const override;
    void UseItem(BaseCharacterEntity& character, int itemIndex, CharacterItem characterItem, int amount) override;
};

/// Sends a player to the respawn point.
class WarpToRespawnPointItem : public BaseUsableItem {
public:
    // Potion here too, without a BasePotionItem base, so the same care applies as for
    // WarpToMapItem. The class adds no fields, which is why it leaves Describe to BaseUsableItem.
    ItemType GetItemType() const override { return ItemType::Potion; }
    std::string TypeTitle() const override;
    void UseItem(BaseCharacterEntity& character, int itemIndex, CharacterItem characterItem, int amount) override;
};

} // namespace Fenwyr
