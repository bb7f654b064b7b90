/*
 * Resolves an item record to its game data and derives values from it. GetItem is the base of the
 * typed getters, which cast its result and give null if the item is missing or of another kind.
 * The value methods build on those getters and fall back to zero, false or an empty pair, though
 * some have their own answer for a missing item.
 */
#include "engine/base/text/text.hpp"
#include "game/caches/calculated_buff.hpp"
#include "game/caches/memory_manager.hpp"
#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/stats/damage_element.hpp"
#include "records/character/character_item.hpp"

namespace Fenwyr {

BaseItem* CharacterItem::GetItem() const {
    // A record with a blank id counts as empty even if its dataId is still set.
    return Engine::Text::IsBlank(id) ? nullptr : GameInstance::Items.ValueOr(dataId);
}

IUsableItem* CharacterItem::GetUsableItem() const {
    return AsUsable(GetItem());
}

IEquipmentItem* CharacterItem::GetEquipmentItem() const {
    return AsEquipment(GetItem());
}

IDefendEquipmentItem* CharacterItem::GetDefendItem() const {
    return AsDefendEquipment(GetItem());
}

IArmorItem* CharacterItem::GetArmorItem() const {
    return AsArmor(GetItem());
}

IWeaponItem* CharacterItem::GetWeaponItem() const {
    return AsWeapon(GetItem());
}

IShieldItem* CharacterItem::GetShieldItem() const {
    return AsShield(GetItem());
}

IPotionItem* CharacterItem::GetPotionItem() const {
    return AsPotion(GetItem());
}

IAmmoItem* CharacterItem::GetAmmoItem() const {
    return AsAmmo(GetItem());
}

IBuildingItem* CharacterItem::GetBuildingItem() const {
    return AsBuilding(GetItem());
}

IPetItem* CharacterItem::GetPetItem() const {
    return AsPet(GetItem());
}

ISocketEnhancerItem* CharacterItem::GetSocketEnhancerItem() const {
    return AsSocketEnhancer(GetItem());
}

IMountItem* CharacterItem::GetMountItem() const {
    return AsMount(GetItem());
}

ISkillItem* CharacterItem::GetSkillItem() const {
    return AsSkill(GetItem());
}

std::shared_ptr<const CalculatedItemBuff> CharacterItem::GetBuff() const {
    return MemoryManager::CharacterItems().GetBuff(*this);
}

// A missing item gives 0, so check for that before dividing by the result.
int CharacterItem::GetMaxStack() const {
    const BaseItem* item = GetItem();
    return item ? item->maxStack : 0;
}

float CharacterItem::GetMaxDurability() const {
    const IEquipmentItem* equipment = GetEquipmentItem();
    return equipment ? equipment->MaxDurability() : 0.0f;
}

bool CharacterItem::GetDestroyIfBroken() const {
    const IEquipmentItem* equipment = GetEquipmentItem();
    return equipment && equipment->DestroyIfBroken();
}

// Not the opposite of IsAmmoFull: with no weapon or no ammo capacity, this is false and IsAmmoFull
// is true, so nothing seems to need a reload.
bool CharacterItem::IsAmmoEmpty() const {
    const IWeaponItem* weapon = GetWeaponItem();
    return weapon && weapon->AmmoCapacity() > 0 && ammo == 0;
}

bool CharacterItem::IsAmmoFull() const {
    const IWeaponItem* weapon = GetWeaponItem();
    // Ammo above the capacity still counts as full.
    return !weapon || weapon->AmmoCapacity() < 1 || ammo >= weapon->AmmoCapacity();
}

float CharacterItem::GetEquipmentStatsRate() const {
    return GameAccess::Rule().GetEquipmentStatsRate(*this);
}

ElementPair CharacterItem::GetArmorAmount() const {
    const IDefendEquipmentItem* item = GetDefendItem();
    // The stats rate comes from the gameplay rule and is passed on with the record's level, so the
    // result belongs to this record and not just to its item.
    return item ? ItemExtensions::GetArmorAmount(item, level, GetEquipmentStatsRate()) : ElementPair();
}

DamagePair CharacterItem::GetDamageAmount() const {
    const IWeaponItem* weapon = GetWeaponItem();
    return weapon ? ItemExtensions::GetDamageAmount(weapon, level, GetEquipmentStatsRate()) : DamagePair();
}

float CharacterItem::GetWeaponDamageBattlePoints() const {
    // Checked first, so that a record without a weapon scores 0 instead of being rated with the
    // default element.
    if (!GetWeaponItem()) {
        return 0.0f;
    }
    const auto [element, damage] = GetDamageAmount();
    // The average damage times the element's score: damage 10 to 20 with a score of 2 gives 30 * 2
    // * 0.5 = 30. A missing element is replaced by the default one.
    return (damage.min + damage.max) * GameDataHelpers::ElementOrDefault(element)->damageBattlePointScore * 0.5f;
}

CharacterItemSyncState CharacterItem::GetSyncState() const {
    using State = CharacterItemSyncState;
    const BaseItem* item = GetItem();
    if (!item) {
        // With no item to tell the kind, all three flags are set.
        return State::IsEquipment | State::IsWeapon | State::IsPet;
    }
    // Weapons are tested before equipment in general, since the equipment branch would return
    // without the IsWeapon flag.
    if (IsWeapon(item)) {
        return State::IsEquipment | State::IsWeapon;
    }
    if (IsEquipment(item)) {
        return State::IsEquipment;
    }
    return IsPet(item) ? State::IsPet : State::None;
}

} // namespace Fenwyr
