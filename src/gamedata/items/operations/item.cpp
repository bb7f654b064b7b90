/*
 * Lets one class stand for many kinds of item, with `itemType` choosing which of its fields count.
 * `GetItemType` folds the longer legacy list into `ItemType` for callers, while the code here
 * mostly branches on the legacy value. `UseItem` sends potions, pets and mounts to the shared
 * `ItemUse` effects and other types to `UseScroll`. The aim functions handle buildings first and
 * otherwise pass the work to the skill that the item casts.
 */
#include "gamedata/items/item.hpp"

#include "characters/progression.hpp"
#include "core/assets/asset_references.hpp"
#include "core/text/language_manager.hpp"
#include "core/text/text_keys.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/objects/fields.hpp"
#include "entities/character/base_character_entity.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/buffs/buff.hpp"
#include "gamedata/combat/aim_position.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/game_data_const.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/item_enums.hpp"
#include "gamedata/items/item_use.hpp"
#include "gamedata/related_data.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/stats/attribute.hpp"
#include "records/character/character_item.hpp"
#include "world/buildings/building_entity.hpp"
#include "world/vehicles/vehicle_entity.hpp"

namespace Fenwyr {

// Fills in this very object and returns it for chaining; no new item is created.
Item* Item::GenerateDefaultItem(WeaponType* type) {
    name = GameDataConst::DEFAULT_WEAPON_ID;
    defaultTitle = GameDataConst::DEFAULT_WEAPON_TITLE;
    itemType = LegacyItemType::Weapon;
    weaponType = type;
    harvestDamageAmount = {.baseAmount = {1.0f, 1.0f}};
    // Copies the harvest amount, so that must be set first. Both then have a base range of 1 to 1.
    damageAmount = {nullptr, harvestDamageAmount};
    return this;
}

void Item::Describe(Engine::Fields& fields) {
    BaseItem::Describe(fields);
    DescribeEquipment(fields);
    DescribeWeapon(fields);
    fields.Add("itemType", itemType);
    fields.Add("useItemCooldown", useItemCooldown);
    fields.Add("autoUseKey", autoUseKey);
    fields.Add("armorType", armorType);
    fields.Add("armorAmount", armorAmount);
    fields.Add("buff", buff);
    fields.Add("ammoType", ammoType);
    fields.Add("buildingEntity", buildingEntity);
    fields.Add("addressableBuildingEntity", addressableBuildingEntity);
    fields.Add("petEntity", petEntity);
    fields.Add("addressablePetEntity", addressablePetEntity);
    fields.Add("mountEntity", mountEntity);
    fields.Add("addressableMountEntity", addressableMountEntity);
    fields.Add("socketEnhancerType", socketEnhancerType);
    fields.Add("socketEnhanceEffect", socketEnhanceEffect);
    fields.Add("attributeAmount", attributeAmount);
    fields.Add("skillLevel", skillLevel);
}

bool Item::Validate() {
    bool changed = MigrateWeapon();
    // `|=` runs this migration even when the first one already changed something.
    changed |= MigrateEquipment();
    // The base call stands first in the `||`; the other way round, a migration that changed
    // something would skip it.
    return BaseItem::Validate() || changed;
}

void Item::PrepareRelatesData() {
    BaseItem::PrepareRelatesData();
    RelatedData::Register(buildingEntity, addressableBuildingEntity, petEntity, addressablePetEntity, mountEntity,
                          addressableMountEntity);
    RegisterEquipment();
    // Registers the raw fields whatever `itemType` is. Going through `GetArmorType()` here would
    // put the default in place of a missing armour type.
    RelatedData::Register(damageAmount, skillLevel, armorType, weaponType, ammoType);
    buff.PrepareRelatesData();
}

// The named cases are matched before the range test in the default branch. `SkillLearn` thus gives
// `Potion`, and a value past `Mount` with no case of its own gives `Junk`.
ItemType Item::GetItemType() const {
    switch (itemType) {
    case LegacyItemType::AttributeIncrease:
    case LegacyItemType::AttributeReset:
    case LegacyItemType::SkillLearn:
    case LegacyItemType::SkillReset:
        return ItemType::Potion;
    case LegacyItemType::Skill:
        return ItemType::Skill;
    default:
        // Up to `Mount` the two enumerations agree.
        return itemType <= LegacyItemType::Mount ? static_cast<ItemType>(itemType) : ItemType::Junk;
    }
}

std::string Item::TypeTitle() const {
    // Tested on the raw value, because `GetItemType` can turn an unknown type into junk, which
    // would then get the junk title.
    if (itemType > LegacyItemType::SkillReset) {
        return LanguageManager::GetUnknowTitle();
    }
    const auto titleOf = [](const BaseGameData* type) {
        return type ? type->Title() : LanguageManager::GetUnknowTitle();
    };
    switch (GetItemType()) {
    case ItemType::Armor:
        return titleOf(GetArmorType());
    case ItemType::Weapon:
        return titleOf(GetWeaponType());
    case ItemType::Shield:
        return ItemTypeTitle(UIItemTypeKeys::UI_ITEM_TYPE_SHIELD);
    // Attribute and skill scrolls get this title too, since they report `Potion`.
    case ItemType::Potion:
        return ItemTypeTitle(UIItemTypeKeys::UI_ITEM_TYPE_POTION);
    case ItemType::Ammo:
        return ItemTypeTitle(UIItemTypeKeys::UI_ITEM_TYPE_AMMO);
    case ItemType::Building:
        return ItemTypeTitle(UIItemTypeKeys::UI_ITEM_TYPE_BUILDING);
    case ItemType::Pet:
        return ItemTypeTitle(UIItemTypeKeys::UI_ITEM_TYPE_PET);
    case ItemType::SocketEnhancer:
        return ItemTypeTitle(UIItemTypeKeys::UI_ITEM_TYPE_SOCKET_ENHANCER);
    case ItemType::Mount:
        return ItemTypeTitle(UIItemTypeKeys::UI_ITEM_TYPE_MOUNT);
    case ItemType::Skill:
        return ItemTypeTitle(UIItemTypeKeys::UI_ITEM_TYPE_SKILL);
    default:
        return ItemTypeTitle(UIItemTypeKeys::UI_ITEM_TYPE_JUNK);
    }
}

ArmorType* Item::GetArmorType() const {
    // The default is looked up on first need and stored in the field, even though the method is
    // const. Later calls return the stored type and do not notice a changed default.
    if (!armorType) {
        armorType = GameAccess::DefaultArmorType();
    }
    return armorType;
}

const Buff* Item::BuffData() const {
    // Checks the legacy type, so a scroll that reports `Potion` offers no buff. The pointer leads
    // into this item and lasts no longer than it does.
    return OnlyFor(LegacyItemType::Potion, &buff);
}

BuildingEntity* Item::GetBuildingEntity() const {
    return OnlyFor(LegacyItemType::Building, buildingEntity);
}

AssetReferenceBuildingEntity Item::AddressableBuildingEntity() const {
    return OnlyFor(LegacyItemType::Building, addressableBuildingEntity);
}

BaseMonsterCharacterEntity* Item::GetMonsterCharacterEntity() const {
    return OnlyFor(LegacyItemType::Pet, petEntity);
}

AssetReferenceBaseMonsterCharacterEntity Item::AddressableMonsterCharacterEntity() const {
    return OnlyFor(LegacyItemType::Pet, addressablePetEntity);
}

VehicleEntity* Item::GetVehicleEntity() const {
    return OnlyFor(LegacyItemType::Mount, mountEntity);
}

AssetReferenceVehicleEntity Item::AddressableVehicleEntity() const {
    return OnlyFor(LegacyItemType::Mount, addressableMountEntity);
}

BaseSkill* Item::SkillData() const {
    // A learning scroll names the skill to be taught, so it is handled apart from the items that
    // cast theirs.
    return itemType == LegacyItemType::SkillLearn ? skillLevel.skill : CastSkill();
}

int Item::GetSkillLevel() const {
    // `||` binds tighter than `?:`, so both skill types give the stored level and other types give
    // 0.
    return itemType == LegacyItemType::SkillLearn || itemType == LegacyItemType::Skill ? skillLevel.level : 0;
}

Attribute* Item::AttributeData() const {
    return OnlyFor(LegacyItemType::AttributeIncrease, attributeAmount.attribute);
}

float Item::GetAttributeAmount() const {
    return OnlyFor(LegacyItemType::AttributeIncrease, attributeAmount.amount);
}

void Item::UseItem(BaseCharacterEntity& character, int itemIndex, CharacterItem characterItem, int) {
    if (itemType == LegacyItemType::Potion) {
        // Readiness is checked before anything is taken, and the buff follows only if a unit was
        // really removed. `characterItem` is the caller's record by value, so its level survives
        // the removal: the last potion of a level 3 stack still applies its buff at level 3.
        if (ItemUse::IsReady(character, characterItem) && ItemUse::ConsumeOne(character, itemIndex)) {
            ItemUse::ApplyPotionBuff(character, *this, characterItem.level);
        }
    } else if (itemType == LegacyItemType::Pet) {
        // The slot index goes to the pet effect but not to the mount effect below, which gets only
        // the record.
        ItemUse::SummonPet(character, *this, itemIndex, characterItem);
    } else if (itemType == LegacyItemType::Mount) {
        ItemUse::Mount(character, *this, characterItem);
    } else if (BasePlayerCharacterEntity* player = GameAccess::AsPlayer(character); player && player->CanUseItem()) {
        // Reached only for a player who may use items now; other characters get no effect.
        // Building and skill items also arrive here, but no branch of `UseScroll` matches them.
        UseScroll(*player, itemIndex);
    }
}

void Item::UseScroll(BasePlayerCharacterEntity& player, int itemIndex) const {
    UITextKeys message = UITextKeys::NONE;
    // A non-null attribute doubles as the test for `AttributeIncrease`.
    if (const Attribute* attribute = AttributeData()) {
        // No unit is removed in this function itself; the index is handed on with the change. The
        // player is told the message only when the call returns false.
        if (!AddAttribute(player, message, attribute->DataId(), Math::ToInt(attributeAmount.amount), itemIndex)) {
            GameAccess::Tell(player, message);
        }
    } else if (itemType == LegacyItemType::SkillLearn && skillLevel.skill) {
        // The skill pointer was tested in the condition, so its id can be read here.
        if (!AddSkill(player, message, skillLevel.skill->DataId(), skillLevel.level, itemIndex)) {
            GameAccess::Tell(player, message);
        }
    } else if (itemType == LegacyItemType::AttributeReset) {
        ResetAttributes(player, itemIndex);
    } else if (itemType == LegacyItemType::SkillReset) {
        ResetSkills(player, itemIndex);
    }
}

bool Item::HasCustomAimControls() const {
    // Buildings need aiming in any case; other items need it only if they cast a skill that does.
    return itemType == LegacyItemType::Building || (CastSkill() && CastSkill()->HasCustomAimControls());
}

AimPosition Item::UpdateAimControls(const Vector2& aimAxes, int) {
    if (itemType == LegacyItemType::Building) {
        return ItemUse::UpdateBuildAim(*this, aimAxes);
    }
    // Uses the item's own skill level and ignores the unnamed argument. Without a skill to cast,
    // the result is a default `AimPosition`.
    return CastSkill() ? CastSkill()->UpdateAimControls(aimAxes, skillLevel.level) : AimPosition{};
}

void Item::FinishAimControls(bool isCancel) {
    // Keep this choice in step with `UpdateAimControls`, so that the side that started the aiming
    // also ends it.
    if (itemType == LegacyItemType::Building) {
        ItemUse::FinishBuildAim(isCancel);
    } else if (CastSkill()) {
        CastSkill()->FinishAimControls(isCancel);
    }
}

bool Item::IsChanneledAbility() const {
    // False when there is no skill to cast.
    return CastSkill() && CastSkill()->IsChanneledAbility();
}

} // namespace Fenwyr
