/*
 * Answers questions about an item through its interfaces: what kind it is, which view fits that
 * kind, what it adds to its wearer and which status effects it sets off. A caller holding a plain
 * `IItem` can narrow it with an `As...` function and pass the result to the functions that want a
 * weapon, an armour piece or other equipment. The level is an argument of its own, because the
 * interfaces report a highest level but no current one.
 */
#pragma once

#include "core/amount_map.hpp"
#include "core/text/ui_text_keys.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/item_enums.hpp"
#include "gamedata/stats/character_stats.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Fenwyr {

// Declarations are enough for the pointers and references below. Code that passes an
// `IWeaponItem*` where an `IItem*` is wanted needs the full interfaces, since the compiler cannot
// convert to a base it does not know.
class BaseCharacterEntity;
class IAmmoItem;
class IArmorItem;
class IBuildingItem;
class ICharacterData;
class IDefendEquipmentItem;
class IEquipmentItem;
class IItem;
class IMountItem;
class IPetItem;
class IPotionItem;
class IShieldItem;
class ISkillItem;
class ISocketEnhancerItem;
class IUsableItem;
class IWeaponItem;
class WeaponType;
struct CharacterItem;
struct EntityInfo;

/// What an item is and what it gives. Every function takes a null item and then gives its negative answer.
inline namespace ItemExtensions {

/// The kind tests look only at the item's `ItemType`.
bool IsItemType(const IItem* item, ItemType type);
// The combined `Item` also reports junk for a legacy type that it cannot map.
bool IsJunk(const IItem* item);
bool IsArmor(const IItem* item);
bool IsWeapon(const IItem* item);
bool IsShield(const IItem* item);
// True as well for the attribute and skill scrolls of the combined `Item`, which report `Potion`.
// A true answer therefore does not promise that the potion view has buff data.
bool IsPotion(const IItem* item);
bool IsAmmo(const IItem* item);
bool IsBuilding(const IItem* item);
bool IsPet(const IItem* item);
bool IsSocketEnhancer(const IItem* item);
bool IsMount(const IItem* item);
bool IsSkill(const IItem* item);
// A group rather than one kind: the armour and shield interfaces both extend
// `IDefendEquipmentItem`.
bool IsDefendEquipment(const IItem* item);
bool IsEquipment(const IItem* item);
// Potion, building, pet, mount and skill are the kinds whose interfaces extend `IUsableItem`.
bool IsUsable(const IItem* item);
bool IsReloadable(const IWeaponItem* item);

/// The item as one kind, or null unless it both reports that kind and implements its interface.
IUsableItem* AsUsable(IItem* item);
// Both checks matter because one class can implement the interfaces of several kinds, so the
// interface alone does not prove the kind. The interfaces inherit virtually, which rules out a
// `static_cast` from `IItem` down to them.
IEquipmentItem* AsEquipment(IItem* item);
IDefendEquipmentItem* AsDefendEquipment(IItem* item);
IArmorItem* AsArmor(IItem* item);
IWeaponItem* AsWeapon(IItem* item);
IShieldItem* AsShield(IItem* item);
IPotionItem* AsPotion(IItem* item);
IAmmoItem* AsAmmo(IItem* item);
IBuildingItem* AsBuilding(IItem* item);
IPetItem* AsPet(IItem* item);
ISocketEnhancerItem* AsSocketEnhancer(IItem* item);
IMountItem* AsMount(IItem* item);
ISkillItem* AsSkill(IItem* item);

std::string GetEquipPosition(const IArmorItem* item);
WeaponItemEquipType GetEquipType(const IWeaponItem* item);
DualWieldRestriction GetDualWieldRestriction(const IWeaponItem* item);
/// Empty also for anything but a weapon with a type.
const std::vector<std::uint8_t>& GetEquippableSetIndexes(const IWeaponItem* item);
// The optional keeps a missing answer apart from every enum value, which the plain return of
// `GetEquipType` cannot do by itself.
std::optional<WeaponItemEquipType> TryGetWeaponItemEquipType(const IWeaponItem* item);
std::optional<DualWieldRestriction> TryGetWeaponItemDualWieldRestriction(const IWeaponItem* item);
WeaponType* GetWeaponTypeOrDefault(const IWeaponItem* item);
/// Whether the character carries the kind of ammunition that the weapon needs, if any.
bool CanAttack(const IWeaponItem* item, BaseCharacterEntity* character);
// The level belongs to the character's record, so the caller must supply it. `gameMessage` is
// written through the reference and needs a variable of the caller's.
bool CanEquip(const IEquipmentItem* item, ICharacterData* character, int level, UITextKeys& gameMessage);

CharacterStats GetIncreaseStats(const IEquipmentItem* item, int level);
CharacterStats GetIncreaseStatsRate(const IEquipmentItem* item, int level);
/// Each returns `result` with the item's amounts at the level added.
AttributeMap GetIncreaseAttributes(const IEquipmentItem* item, int level, AttributeMap result = {});
// `result` is taken by value, so the caller's own map stays as it was and the returned one must be
// kept. To total several pieces, pass each result into the next call: 5 of an attribute passed in
// and 3 from the item come back as 8.
AttributeMap GetIncreaseAttributesRate(const IEquipmentItem* item, int level, AttributeMap result = {});
ElementMap GetIncreaseResistances(const IEquipmentItem* item, int level, ElementMap result = {});
ElementMap GetIncreaseArmors(const IEquipmentItem* item, int level, ElementMap result = {});
ElementMap GetIncreaseArmorsRate(const IEquipmentItem* item, int level, ElementMap result = {});
DamageMap GetIncreaseDamages(const IEquipmentItem* item, int level, DamageMap result = {});
DamageMap GetIncreaseDamagesRate(const IEquipmentItem* item, int level, DamageMap result = {});
SkillLevelMap GetIncreaseSkills(const IEquipmentItem* item, int level, SkillLevelMap result = {});
StatusEffectMap GetIncreaseStatusEffectResistances(const IEquipmentItem* item, int level, StatusEffectMap result = {});
// Unlike the equipment overload, this one takes neither a level nor a running total, so the caller
// must merge the map itself.
DamageMap GetIncreaseDamages(const IAmmoItem* item);
// One pair, not a map: a defensive piece has a single `GetArmorAmount()` entry, held apart from
// the armours in its `Increments()`.
ElementPair GetArmorAmount(const IDefendEquipmentItem* item, int level, float rate);
DamagePair GetDamageAmount(const IWeaponItem* item, int itemLevel, float statsRate);

/// A socket stone's effects apply at level 1.
void ApplySelfStatusEffectsWhenAttacking(const ISocketEnhancerItem* item, const EntityInfo& applier,
                                         const CharacterItem& weapon, BaseCharacterEntity* target);
void ApplyEnemyStatusEffectsWhenAttacking(const ISocketEnhancerItem* item, const EntityInfo& applier,
                                          const CharacterItem& weapon, BaseCharacterEntity* target);
void ApplySelfStatusEffectsWhenAttacked(const ISocketEnhancerItem* item, const EntityInfo& applier,
                                        BaseCharacterEntity* target);
void ApplyEnemyStatusEffectsWhenAttacked(const ISocketEnhancerItem* item, const EntityInfo& applier,
                                         BaseCharacterEntity* target);
// Equipment needs a level here, where a stone does not. The `WhenAttacked` forms take no weapon.
void ApplySelfStatusEffectsWhenAttacking(const IEquipmentItem* item, int level, const EntityInfo& applier,
                                         const CharacterItem& weapon, BaseCharacterEntity* target);
void ApplyEnemyStatusEffectsWhenAttacking(const IEquipmentItem* item, int level, const EntityInfo& applier,
                                          const CharacterItem& weapon, BaseCharacterEntity* target);
void ApplySelfStatusEffectsWhenAttacked(const IEquipmentItem* item, int level, const EntityInfo& applier,
                                        BaseCharacterEntity* target);
void ApplyEnemyStatusEffectsWhenAttacked(const IEquipmentItem* item, int level, const EntityInfo& applier,
                                         BaseCharacterEntity* target);

} // namespace ItemExtensions

} // namespace Fenwyr
