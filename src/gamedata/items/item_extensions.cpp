/*
 * Answers questions about item definitions when the kind is uncertain or the pointer may be null.
 * The kind checks all rest on IsItemType, and the As functions pair such a check with a view of
 * the item's definition. Getters that find the wrong kind give a neutral result, such as an empty
 * map or a default value, so a caller can walk through mixed or empty slots without testing each
 * one. The equipment getters that return maps can be chained, each adding one item's share to the
 * map passed in.
 */
#include "gamedata/items/item_extensions.hpp"

#include "core/amount_map.hpp"
#include "gamedata/combat/entity_info.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/item_enums.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/stats/character_stats.hpp"
#include "gamedata/stats/increments.hpp"
#include "records/character/character_item.hpp"
#include "records/extensions/stat_extensions.hpp"

namespace Fenwyr {

// Being inline, the namespace lets code in Fenwyr call these functions without naming
// ItemExtensions.
inline namespace ItemExtensions {
namespace {

// The flag must come from a check on the same item: it is false for null, which is what keeps the
// dereference from being reached. The view is asked of Definition(), not cast from the pointer
// itself.
template <class Interface>
Interface* ViewIf(bool isOfKind, IItem* item) {
    return isOfKind ? item->Definition().ViewAs<Interface>() : nullptr;
}

// A combined Item implements IWeaponItem even when it is authored as armor, so the kind is tested
// as well as the pointer.
const WeaponType* TypeOf(const IWeaponItem* item) {
    return IsWeapon(item) ? item->GetWeaponType() : nullptr;
}

const StatIncrements& IncrementsOf(const IEquipmentItem* item) {
    // Static because a reference to it is returned; a local object would be gone by the time the
    // caller read it.
    static const StatIncrements s_none;
    return IsEquipment(item) ? item->Increments() : s_none;
}

} // namespace

// Null is of no kind, not even Junk, and every check below inherits that.
bool IsItemType(const IItem* item, ItemType type) {
    return item && item->GetItemType() == type;
}

bool IsJunk(const IItem* item) {
    return IsItemType(item, ItemType::Junk);
}

bool IsArmor(const IItem* item) {
    return IsItemType(item, ItemType::Armor);
}

bool IsWeapon(const IItem* item) {
    return IsItemType(item, ItemType::Weapon);
}

bool IsShield(const IItem* item) {
    return IsItemType(item, ItemType::Shield);
}

bool IsPotion(const IItem* item) {
    return IsItemType(item, ItemType::Potion);
}

bool IsAmmo(const IItem* item) {
    return IsItemType(item, ItemType::Ammo);
}

bool IsBuilding(const IItem* item) {
    return IsItemType(item, ItemType::Building);
}

bool IsPet(const IItem* item) {
    return IsItemType(item, ItemType::Pet);
}

bool IsSocketEnhancer(const IItem* item) {
    return IsItemType(item, ItemType::SocketEnhancer);
}

bool IsMount(const IItem* item) {
    return IsItemType(item, ItemType::Mount);
}

bool IsSkill(const IItem* item) {
    return IsItemType(item, ItemType::Skill);
}

bool IsDefendEquipment(const IItem* item) {
    return IsArmor(item) || IsShield(item);
}

// Covers armor, shields and weapons. Ammo and socket enhancers fall outside, so the equipment
// getters treat them as giving nothing.
bool IsEquipment(const IItem* item) {
    return IsDefendEquipment(item) || IsWeapon(item);
}

// Socket enhancers and ammo are not usable in this sense, so AsUsable gives null for them.
bool IsUsable(const IItem* item) {
    return IsPotion(item) || IsBuilding(item) || IsPet(item) || IsMount(item) || IsSkill(item);
}

// The kind is tested first, so AmmoCapacity is never called on null.
bool IsReloadable(const IWeaponItem* item) {
    return IsWeapon(item) && item->AmmoCapacity() > 0;
}

// This and the other As functions return null for a null item or another kind, so the result must
// be checked before use.
IUsableItem* AsUsable(IItem* item) {
    return ViewIf<IUsableItem>(IsUsable(item), item);
}

IEquipmentItem* AsEquipment(IItem* item) {
    return ViewIf<IEquipmentItem>(IsEquipment(item), item);
}

IDefendEquipmentItem* AsDefendEquipment(IItem* item) {
    return ViewIf<IDefendEquipmentItem>(IsDefendEquipment(item), item);
}

IArmorItem* AsArmor(IItem* item) {
    return ViewIf<IArmorItem>(IsArmor(item), item);
}

IWeaponItem* AsWeapon(IItem* item) {
    return ViewIf<IWeaponItem>(IsWeapon(item), item);
}

IShieldItem* AsShield(IItem* item) {
    return ViewIf<IShieldItem>(IsShield(item), item);
}

IPotionItem* AsPotion(IItem* item) {
    return ViewIf<IPotionItem>(IsPotion(item), item);
}

IAmmoItem* AsAmmo(IItem* item) {
    return ViewIf<IAmmoItem>(IsAmmo(item), item);
}

IBuildingItem* AsBuilding(IItem* item) {
    return ViewIf<IBuildingItem>(IsBuilding(item), item);
}

IPetItem* AsPet(IItem* item) {
    return ViewIf<IPetItem>(IsPet(item), item);
}

ISocketEnhancerItem* AsSocketEnhancer(IItem* item) {
    return ViewIf<ISocketEnhancerItem>(IsSocketEnhancer(item), item);
}

IMountItem* AsMount(IItem* item) {
    return ViewIf<IMountItem>(IsMount(item), item);
}

ISkillItem* AsSkill(IItem* item) {
    return ViewIf<ISkillItem>(IsSkill(item), item);
}

// Looks at the armor type alone and not at the item's kind; a null item or null type gives an
// empty string.
std::string GetEquipPosition(const IArmorItem* item) {
    const ArmorType* type = item ? item->GetArmorType() : nullptr;
    return type ? type->EquipPosition() : std::string();
}

// MainHandOnly can be a real answer or the fallback for something that is no weapon. Use
// TryGetWeaponItemEquipType where the two must be told apart.
WeaponItemEquipType GetEquipType(const IWeaponItem* item) {
    const WeaponType* type = TypeOf(item);
    return type ? type->equipType : WeaponItemEquipType::MainHandOnly;
}

DualWieldRestriction GetDualWieldRestriction(const IWeaponItem* item) {
    const WeaponType* type = TypeOf(item);
    return type ? type->dualWieldRestriction : DualWieldRestriction::None;
}

const std::vector<std::uint8_t>& GetEquippableSetIndexes(const IWeaponItem* item) {
    // The fallback is static so that the returned reference stays valid after the call.
    static const std::vector<std::uint8_t> s_none;
    const WeaponType* type = TypeOf(item);
    return type ? type->equippableSetIndexes : s_none;
}

// Empty only when the item is not a weapon. A weapon whose type is null still gives a value, the
// MainHandOnly fallback.
std::optional<WeaponItemEquipType> TryGetWeaponItemEquipType(const IWeaponItem* item) {
    return IsWeapon(item) ? std::optional(GetEquipType(item)) : std::nullopt;
}

std::optional<DualWieldRestriction> TryGetWeaponItemDualWieldRestriction(const IWeaponItem* item) {
    return IsWeapon(item) ? std::optional(GetDualWieldRestriction(item)) : std::nullopt;
}

// The default stands in for a null item or another kind; a real weapon answers for itself, and
// null from its own getter is passed on.
WeaponType* GetWeaponTypeOrDefault(const IWeaponItem* item) {
    return IsWeapon(item) ? item->GetWeaponType() : GameAccess::DefaultWeaponType();
}

// Unlike the map getters below, this takes no running total; the caller adds up the stats of
// several items itself.
CharacterStats GetIncreaseStats(const IEquipmentItem* item, int level) {
    return IncrementsOf(item).increaseStats.GetCharacterStats(level);
}

CharacterStats GetIncreaseStatsRate(const IEquipmentItem* item, int level) {
    return IncrementsOf(item).increaseStatsRate.GetCharacterStats(level);
}

// The map is taken by value, so the caller's own is untouched unless it is moved in. To gather
// from a helmet and then a shield, pass the first call's result into the second. An item that is
// not equipment combines the empty s_none and gives the map back unchanged.
AttributeMap GetIncreaseAttributes(const IEquipmentItem* item, int level, AttributeMap result) {
    GameDataHelpers::CombineAttributes(IncrementsOf(item).increaseAttributes, result, level);
    return result;
}

AttributeMap GetIncreaseAttributesRate(const IEquipmentItem* item, int level, AttributeMap result) {
    GameDataHelpers::CombineAttributes(IncrementsOf(item).increaseAttributesRate, result, level);
    return result;
}

ElementMap GetIncreaseResistances(const IEquipmentItem* item, int level, ElementMap result) {
    GameDataHelpers::CombineResistances(IncrementsOf(item).increaseResistances, result, level);
    return result;
}

ElementMap GetIncreaseArmors(const IEquipmentItem* item, int level, ElementMap result) {
    GameDataHelpers::CombineArmors(IncrementsOf(item).increaseArmors, result, level);
    return result;
}

ElementMap GetIncreaseArmorsRate(const IEquipmentItem* item, int level, ElementMap result) {
    GameDataHelpers::CombineArmors(IncrementsOf(item).increaseArmorsRate, result, level);
    return result;
}

DamageMap GetIncreaseDamages(const IEquipmentItem* item, int level, DamageMap result) {
    GameDataHelpers::CombineDamages(IncrementsOf(item).increaseDamages, result, level);
    return result;
}

DamageMap GetIncreaseDamagesRate(const IEquipmentItem* item, int level, DamageMap result) {
    GameDataHelpers::CombineDamages(IncrementsOf(item).increaseDamagesRate, result, level);
    return result;
}

StatusEffectMap GetIncreaseStatusEffectResistances(const IEquipmentItem* item, int level, StatusEffectMap result) {
    GameDataHelpers::CombineStatusEffectResistances(IncrementsOf(item).increaseStatusEffectResistances, result, level);
    return result;
}

SkillLevelMap GetIncreaseSkills(const IEquipmentItem* item, int level, SkillLevelMap result) {
    // Skills are read from the item itself and not through IncrementsOf, so the kind has to be
    // checked here.
    if (IsEquipment(item)) {
        GameDataHelpers::CombineSkills(item->IncreaseSkills(), result, level);
    }
    return result;
}

// Ammo has no level parameter, so its damages are always read at level 1, and the map starts out
// empty.
DamageMap GetIncreaseDamages(const IAmmoItem* item) {
    DamageMap result;
    if (IsAmmo(item)) {
        GameDataHelpers::CombineDamages(item->IncreaseDamages(), result, 1);
    }
    return result;
}

// The kind is tested before the item is read, so null is accepted and gives a default pair. Level
// and rate go to ToKeyValuePair unchecked.
ElementPair GetArmorAmount(const IDefendEquipmentItem* item, int level, float rate) {
    return IsDefendEquipment(item) ? GameDataHelpers::ToKeyValuePair(item->GetArmorAmount(), level, rate)
                                   : ElementPair{};
}

DamagePair GetDamageAmount(const IWeaponItem* item, int itemLevel, float statsRate) {
    return IsWeapon(item) ? GameDataHelpers::ToKeyValuePair(item->GetDamageAmount(), itemLevel, statsRate)
                          : DamagePair{};
}

// Socket enhancers have no level parameter, so their effects apply at level 1; the equipment
// overloads further down pass on the item's level.
void ApplySelfStatusEffectsWhenAttacking(const ISocketEnhancerItem* item, const EntityInfo& applier,
                                         const CharacterItem& weapon, BaseCharacterEntity* target) {
    if (IsSocketEnhancer(item)) {
        ApplyStatusEffect(item->SelfStatusEffectsWhenAttacking(), 1, applier, weapon, target);
    }
}

// Differs from the Self version only in the effect list it reads. The target is passed on as
// given, so choosing the right character is up to the caller.
void ApplyEnemyStatusEffectsWhenAttacking(const ISocketEnhancerItem* item, const EntityInfo& applier,
                                          const CharacterItem& weapon, BaseCharacterEntity* target) {
    if (IsSocketEnhancer(item)) {
        ApplyStatusEffect(item->EnemyStatusEffectsWhenAttacking(), 1, applier, weapon, target);
    }
}

// No weapon is involved in being attacked, so the empty character item takes its place.
void ApplySelfStatusEffectsWhenAttacked(const ISocketEnhancerItem* item, const EntityInfo& applier,
                                        BaseCharacterEntity* target) {
    if (IsSocketEnhancer(item)) {
        ApplyStatusEffect(item->SelfStatusEffectsWhenAttacked(), 1, applier, CharacterItem::Empty, target);
    }
}

void ApplyEnemyStatusEffectsWhenAttacked(const ISocketEnhancerItem* item, const EntityInfo& applier,
                                         BaseCharacterEntity* target) {
    if (IsSocketEnhancer(item)) {
        ApplyStatusEffect(item->EnemyStatusEffectsWhenAttacked(), 1, applier, CharacterItem::Empty, target);
    }
}

// The extra level argument separates this from the socket enhancer overload, so the two can still
// be told apart for a combined Item, which implements both interfaces.
void ApplySelfStatusEffectsWhenAttacking(const IEquipmentItem* item, int level, const EntityInfo& applier,
                                         const CharacterItem& weapon, BaseCharacterEntity* target) {
    if (IsEquipment(item)) {
        ApplyStatusEffect(item->SelfStatusEffectsWhenAttacking(), level, applier, weapon, target);
    }
}

void ApplyEnemyStatusEffectsWhenAttacking(const IEquipmentItem* item, int level, const EntityInfo& applier,
                                          const CharacterItem& weapon, BaseCharacterEntity* target) {
    if (IsEquipment(item)) {
        ApplyStatusEffect(item->EnemyStatusEffectsWhenAttacking(), level, applier, weapon, target);
    }
}

void ApplySelfStatusEffectsWhenAttacked(const IEquipmentItem* item, int level, const EntityInfo& applier,
                                        BaseCharacterEntity* target) {
    if (IsEquipment(item)) {
        ApplyStatusEffect(item->SelfStatusEffectsWhenAttacked(), level, applier, CharacterItem::Empty, target);
    }
}

// As with the attacking pair, the caller must pass the enemy as the target; nothing here works it
// out from the applier.
void ApplyEnemyStatusEffectsWhenAttacked(const IEquipmentItem* item, int level, const EntityInfo& applier,
                                         BaseCharacterEntity* target) {
    if (IsEquipment(item)) {
        ApplyStatusEffect(item->EnemyStatusEffectsWhenAttacked(), level, applier, CharacterItem::Empty, target);
    }
}

} // namespace ItemExtensions

} // namespace Fenwyr
