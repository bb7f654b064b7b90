/*
 * Ties the item classes for armour, shields, weapons, ammunition and socket stones to the game
 * data life cycle. Each override calls its base class and adds what its own level brings, mostly
 * through the shared traits. Validation moves older fields into the current ones and reports
 * whether anything changed, while `PrepareRelatesData` registers the data that an item refers to.
 */
#include "gamedata/items/equipment/equipment_items.hpp"

#include "core/text/language_manager.hpp"
#include "core/text/text_keys.hpp"
#include "engine/assets/content.hpp"
#include "engine/base/objects/fields.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/equipment/weapon_abilities.hpp"
#include "gamedata/related_data.hpp"

namespace Fenwyr {

void BaseEquipmentItem::Describe(Engine::Fields& fields) {
    BaseItem::Describe(fields);
    DescribeEquipment(fields);
}

void BaseEquipmentItem::OnLoad() {
    BaseItem::OnLoad();
    // Each piece without a table gets a newly created one, so that code working with a loaded
    // piece finds a table even where no bonuses were set up. A table that is already there is
    // kept.
    if (!randomBonus) {
        randomBonus = &Engine::Content::Create<ItemRandomByWeightTable>();
    }
}

bool BaseEquipmentItem::Validate() {
    const bool migrated = MigrateEquipment();
    // The base call stands on the left of `||` on purpose: with `migrated` first, a successful
    // migration would skip the base validation.
    return BaseItem::Validate() || migrated;
}

void BaseEquipmentItem::PrepareRelatesData() {
    BaseItem::PrepareRelatesData();
    RegisterEquipment();
}

void BaseDefendEquipmentItem::Describe(Engine::Fields& fields) {
    BaseEquipmentItem::Describe(fields);
    fields.Add("armorAmount", armorAmount);
}

void ArmorItem::Describe(Engine::Fields& fields) {
    BaseDefendEquipmentItem::Describe(fields);
    fields.Add("armorType", armorType);
}

void ArmorItem::PrepareRelatesData() {
    BaseDefendEquipmentItem::PrepareRelatesData();
    RelatedData::Register(armorType);
}

// A piece may lack an armour type, and then shows the title for unknown ones.
std::string ArmorItem::TypeTitle() const {
    return armorType ? armorType->Title() : LanguageManager::GetUnknowTitle();
}

void ShieldItem::Describe(Engine::Fields& fields) {
    BaseDefendEquipmentItem::Describe(fields);
    fields.Add("sheathModels", sheathModels);
}

std::string ShieldItem::TypeTitle() const {
    return ItemTypeTitle(UIItemTypeKeys::UI_ITEM_TYPE_SHIELD);
}

// The restrictions are inherited members, so a weapon's own starting values are set in the
// constructor body.
WeaponItem::WeaponItem() {
    attackRestriction.restrictedWhileCrawlMoving = true;
    reloadRestriction.restrictedWhileCrawlMoving = true;
}

void WeaponItem::Describe(Engine::Fields& fields) {
    BaseEquipmentItem::Describe(fields);
    DescribeWeapon(fields);
}

// Migrates from the outside in: the weapon's fields, then the equipment's, then the checks of
// `BaseItem`. A change at any level makes the answer true.
bool WeaponItem::Validate() {
    const bool migrated = MigrateWeapon();
    return BaseEquipmentItem::Validate() || migrated;
}

void WeaponItem::PrepareRelatesData() {
    BaseEquipmentItem::PrepareRelatesData();
    RelatedData::Register(damageAmount, GetWeaponType());
}

std::string WeaponItem::TypeTitle() const {
    const WeaponType* type = GetWeaponType();
    return type ? type->Title() : LanguageManager::GetUnknowTitle();
}

// Ammunition builds on `BaseItem` directly, so it has no durability, sockets or bonus table from
// the equipment traits.
void AmmoItem::Describe(Engine::Fields& fields) {
    BaseItem::Describe(fields);
    fields.Add("ammoType", ammoType);
    fields.Add("increaseDamages", increaseDamages);
}

void AmmoItem::PrepareRelatesData() {
    BaseItem::PrepareRelatesData();
    RelatedData::Register(ammoType);
}

std::string AmmoItem::TypeTitle() const {
    return ItemTypeTitle(UIItemTypeKeys::UI_ITEM_TYPE_AMMO);
}

void SocketEnhancerItem::Describe(Engine::Fields& fields) {
    BaseItem::Describe(fields);
    fields.Add("socketEnhancerType", socketEnhancerType);
    fields.Add("socketEnhanceEffect", socketEnhanceEffect);
    fields.Add("weaponAbilities", weaponAbilities);
    DescribeTriggers(fields);
}

// The triggers come from `StatusEffectTraits`, which this class shares with equipment but takes in
// without the rest of `EquipmentTraits`.
void SocketEnhancerItem::PrepareRelatesData() {
    BaseItem::PrepareRelatesData();
    RegisterTriggers();
}

std::string SocketEnhancerItem::TypeTitle() const {
    return ItemTypeTitle(UIItemTypeKeys::UI_ITEM_TYPE_SOCKET_ENHANCER);
}

} // namespace Fenwyr
