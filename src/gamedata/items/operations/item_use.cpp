/*
 * Carries out effects that usable items share, and answers whether a weapon can attack and whether
 * equipment can be worn. SummonPet and Mount start from IsReady, and an item that is spent goes
 * through ConsumeOne before its effect is given. ApplyPotionBuff makes no checks, so its caller
 * has to do both steps first. SummonPet hands the item back when its effect fails.
 */
#include "gamedata/items/item_use.hpp"

#include "core/assets/addressable_assets_manager.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/base/math/math.hpp"
#include "entities/character/base_character_entity.hpp"
#include "gamedata/combat/aim_controls.hpp"
#include "gamedata/combat/aim_position.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/items/item_requirement.hpp"
#include "records/character/character_buff.hpp"
#include "records/character/character_item.hpp"
#include "records/character/character_summon.hpp"
#include "records/character/i_character_data.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "records/extensions/weapon_extensions.hpp"
#include "world/buildings/building_entity.hpp"
#include "world/vehicles/vehicle_entity.hpp"

#include <utility>

namespace Fenwyr {

namespace ItemUse {

bool IsReady(BaseCharacterEntity& character, const CharacterItem& record) {
    return character.CanUseItem() && record.level > 0;
}

// An effect may follow only when this returns true, or an item that could not be taken would still
// work.
bool ConsumeOne(BaseCharacterEntity& character, int itemIndex) {
    if (!DecreaseItemsByIndex(character, itemIndex, 1, false)) {
        return false;
    }
    FillEmptySlots(character);
    return true;
}

void ApplyPotionBuff(BaseCharacterEntity& character, const BaseItem& item, int level) {
    character.ApplyBuff(item.DataId(), BuffType::PotionBuff, level, character.GetInfo(), CharacterItem::Empty);
}

// The record has to be a copy, not a reference into the inventory, because its level and exp are
// read after ConsumeOne has taken the item.
void SummonPet(BaseCharacterEntity& character, const BaseItem& item, int itemIndex, const CharacterItem& record) {
    if (!IsReady(character, record) || !ConsumeOne(character, itemIndex)) {
        return;
    }
    IList<CharacterSummon>& summons = character.Summons();
    // Counting down keeps the indexes still to be visited valid while RemoveAt shifts the later
    // entries. The summon is copied because it is needed after its entry is gone.
    for (int index = summons.Count() - 1; index >= 0; --index) {
        if (const CharacterSummon previous = summons[index]; previous.type == SummonType::PetItem) {
            summons.RemoveAt(index);
            previous.UnSummon(character);
        }
    }
    CharacterSummon pet = CharacterSummon::Create(SummonType::PetItem, item.DataId());
    if (pet.Summon(character, record.level, 0.0f, record.exp)) {
        summons.Add(std::move(pet));
    } else {
        // The item is the pet: without a creature it would be lost, level and all.
        CharacterItem unused = record;
        // The record may describe a stack, but only one was taken: from a stack of 3, 2 are left
        // and 1 comes back.
        unused.amount = 1;
        IncreaseItems(character, unused);
        FillEmptySlots(character);
    }
}

// The item is not spent, so it can be used to mount again.
void Mount(BaseCharacterEntity& character, const IItemWithVehicleEntity& item, const CharacterItem& record) {
    if (IsReady(character, record)) {
        character.Mount(item.GetVehicleEntity(), item.AddressableVehicleEntity());
    }
}

AimPosition UpdateBuildAim(const IItemWithBuildingEntity& item, const Vector2& aimAxes) {
    BuildingEntity* prefab =
        AddressableAssetsManager::GetOrLoadAssetOrUsePrefab(item.AddressableBuildingEntity(), item.GetBuildingEntity());
    return prefab && IPlayerAimControls::Instance ? IPlayerAimControls::Instance->UpdateBuildAim(aimAxes, *prefab)
                                                  : AimPosition{};
}

void FinishBuildAim(bool isCancel) {
    if (IPlayerAimControls::Instance) {
        IPlayerAimControls::Instance->FinishBuildAim(isCancel);
    }
}

} // namespace ItemUse

inline namespace ItemExtensions {

bool CanAttack(const IWeaponItem* item, BaseCharacterEntity* character) {
    if (!IsWeapon(item) || !character) {
        return false;
    }
    const WeaponType* type = item->GetWeaponType();
    // A weapon without a type or an ammo type needs no ammunition. Otherwise an index of 0 or more
    // means that some was found, so slot 0 counts too.
    return !type || !type->ammoType || IndexOfAmmoItem(*character, type->ammoType) >= 0;
}

// A false result with gameMessage still NONE means that the item is no equipment or that there is
// no character; only the requirement supplies a reason.
bool CanEquip(const IEquipmentItem* item, ICharacterData* character, int, UITextKeys& gameMessage) {
    gameMessage = UITextKeys::NONE;
    return IsEquipment(item) && character &&
           item->Requirement().HasRequirement(GameAccess::AsPlayer(*character), gameMessage);
}

} // namespace ItemExtensions

} // namespace Fenwyr
