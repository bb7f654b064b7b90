/*
 * Turns an outfit into claims on sockets and settles which claim gets each key. AddOutfit passes
 * armour, held weapons and sheaths to SetupEquippingModels, which copies each model and adds its
 * item, position and key. Resolve then goes through the claims in the order they were entered,
 * loads their templates and keeps one winner per key. That order matters, since a later claim has
 * to outrank the holder to replace it.
 */
#include "models/equipment/equipment_plan.hpp"

#include "engine/base/text/text.hpp"
#include "gamedata/game_data_const.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/items/item_interfaces.hpp"

namespace Fenwyr {
namespace {

using GameDataConst::EQUIP_POSITION_LEFT_HAND;
using GameDataConst::EQUIP_POSITION_RIGHT_HAND;

/// At exactly this level an item shows its shiny model.
constexpr int kShinyLevel = 10;

// Both comparisons are strict, so a full tie leaves the holder in place. At equal priority, level
// 7 beats level 5 in the same equip position, but in different positions the level does not count.
bool Outranks(const EquipmentModel& challenger, const EquipmentModel& holder) {
    return challenger.priority > holder.priority ||
           (challenger.equipPosition == holder.equipPosition && challenger.item.level > holder.item.level);
}

} // namespace

EquipWeapons CharacterOutfit::WeaponsInHand() const {
    // The set number is an index, so with two sets 0 and 1 are valid and 2 means empty hands.
    const bool hasWeapons = !isWeaponsSheathed && equipWeaponSet < selectableWeaponSets.size();
    return hasWeapons ? selectableWeaponSets[equipWeaponSet] : EquipWeapons();
}

void EquipmentPlan::SetupEquippingModels(std::span<const EquipmentModel> equipmentModels,
                                         const std::string& equipPosition, const CharacterItem& item,
                                         const EquipmentModelDelegate& onInstantiated,
                                         std::optional<int> sheathedWeaponSet) {
    if (Engine::Text::IsBlank(equipPosition)) {
        return;
    }
    for (int index = 0; index < std::ssize(equipmentModels); ++index) {
        const EquipmentModel& model = equipmentModels[index];
        // The restriction to one weapon set applies to sheath models alone; for worn and held ones
        // no set is passed and the flag is ignored.
        const bool isForAnotherSet = sheathedWeaponSet && model.useSpecificSheathEquipWeaponSet &&
                                     model.specificSheathEquipWeaponSet != *sheathedWeaponSet;
        if (model.equipSocket.empty() || isForAnotherSet) {
            continue;
        }
        Claim& claim = _claims.emplace_back(model, model.equipSocket);
        if (sheathedWeaponSet) {
            // Gives each set and hand a key of its own, so that several sheaths can share a socket
            // without competing. For socket "Back", set 1 and position "R_1" the key is
            // "Back_SHEATH_1_R_1".
            claim.key += "_SHEATH_" + std::to_string(*sheathedWeaponSet) + "_" + equipPosition;
        }
        // Counts the skipped models too, so it is the place in the item's full list.
        claim.model.indexOfModel = index;
        claim.model.equipPosition = equipPosition;
        claim.model.item = item;
        claim.model.onInstantiated = onInstantiated;
    }
}

void EquipmentPlan::AddOutfit(const CharacterOutfit& outfit) {
    for (const CharacterItem& item : outfit.equipItems) {
        if (const IArmorItem* armor = item.GetArmorItem()) {
            SetupEquippingModels(armor->EquipmentModels(), GetEquipPosition(armor), item);
        }
    }

    const EquipWeapons held = outfit.WeaponsInHand();
    if (const IWeaponItem* weapon = held.rightHand.GetWeaponItem()) {
        SetupEquippingModels(weapon->EquipmentModels(), EQUIP_POSITION_RIGHT_HAND, held.rightHand);
    }
    if (const IWeaponItem* weapon = held.leftHand.GetWeaponItem()) {
        SetupEquippingModels(weapon->OffHandEquipmentModels(), EQUIP_POSITION_LEFT_HAND, held.leftHand);
    }
    if (const IShieldItem* shield = held.leftHand.GetShieldItem()) {
        SetupEquippingModels(shield->EquipmentModels(), EQUIP_POSITION_LEFT_HAND, held.leftHand);
    }

    for (int weaponSet = 0; weaponSet < std::ssize(outfit.selectableWeaponSets); ++weaponSet) {
        // With three sets and set 1 in hand, sheaths are shown for 0 and 2; with the weapons put
        // away, for all three. A set number past the end also gives sheaths to every set, matching
        // the empty hands.
        if (outfit.isWeaponsSheathed || weaponSet != outfit.equipWeaponSet) {
            AddSheaths(outfit.selectableWeaponSets[weaponSet], weaponSet);
        }
    }
}

void EquipmentPlan::AddSheaths(const EquipWeapons& weapons, int weaponSet) {
    const std::string suffix = "_" + std::to_string(weaponSet);
    const std::string right = EQUIP_POSITION_RIGHT_HAND + suffix;
    const std::string left = EQUIP_POSITION_LEFT_HAND + suffix;
    if (const IWeaponItem* weapon = weapons.rightHand.GetWeaponItem()) {
        SetupEquippingModels(weapon->SheathModels(), right, weapons.rightHand, {}, weaponSet);
    }
    if (const IWeaponItem* weapon = weapons.leftHand.GetWeaponItem()) {
        SetupEquippingModels(weapon->OffHandSheathModels(), left, weapons.leftHand, {}, weaponSet);
    }
    if (const IShieldItem* shield = weapons.leftHand.GetShieldItem()) {
        SetupEquippingModels(shield->SheathModels(), left, weapons.leftHand, {}, weaponSet);
    }
}

// The plan is taken by value because the coroutine needs the claims after each suspension, when a
// caller's own object could be gone.
Engine::Task<EquipmentPlan::Claims> EquipmentPlan::Resolve(EquipmentPlan plan) {
    Claims winners;
    for (Claim& claim : plan._claims) {
        if (claim.model.item.level == kShinyLevel) {
            claim.meshPrefab = co_await claim.model.GetShinnyMeshPrefab();
        }
        // Also the fallback for an item at the shiny level that has no shiny template.
        if (!claim.meshPrefab) {
            claim.meshPrefab = co_await claim.model.GetMeshPrefab();
        }
        const Claim* holder = winners.Find(claim.key);
        // A claim without a template or a piece placed in advance drops out before ranking, or it
        // could win the key with a high priority and leave the socket bare.
        const bool hasSomethingToShow = claim.meshPrefab || claim.model.useInstantiatedObject;
        if (hasSomethingToShow && (!holder || Outranks(claim.model, holder->model))) {
            winners[claim.key] = claim;
        }
    }
    co_return winners;
}

} // namespace Fenwyr
