/*
 * Turns a reload request into rounds in the weapon. The server checks the request, fixes the kind
 * and amount, starts its own routine and sends both values to the other peers, which play the same
 * routine. The routine sets the timing, reports the state, plays the animation and waits for its
 * triggers. At the first one the server alone takes the rounds from the inventory and loads them.
 */
#include "entities/combat/actions/reload_component.hpp"

#include "engine/base/tasks/clock.hpp"
#include "entities/character/action_timing.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "models/base_character_model.hpp"
#include "records/character_data_extensions.hpp"

namespace Fenwyr {
namespace {

// A magazine needs room for at least one round and a source to fill it: either listed ammo items
// or an ammo type on the weapon type.
bool HasMagazine(const IWeaponItem& item) {
    return item.AmmoCapacity() >= 1 && (!item.AmmoItemIds().empty() || item.GetWeaponType()->ammoType);
}

/// How many rounds of that kind one reload can put in. Another kind replaces what is loaded.
int RoomFor(int ammoDataId, const CharacterItem& weapon, const IWeaponItem& item) {
    // With a capacity of 30 and 12 rounds of the same kind loaded, the room is 18; a limit of 5
    // for each reload cuts it to 5. For another kind the loaded rounds do not count, and the room
    // is 30 before that limit. A capacity of at least 1 on the ammo takes the place of the
    // weapon's.
    const BaseItem* ammo = GameAccess::FindItem(ammoDataId);
    int room = ammo && ammo->overrideAmmoCapacity >= 1 ? ammo->overrideAmmoCapacity : item.AmmoCapacity();
    if (ammoDataId == weapon.ammoDataId) {
        room -= std::max(weapon.ammo, 0);
    }
    return item.MaxAmmoEachReload() >= 1 ? std::min(room, item.MaxAmmoEachReload()) : room;
}

} // namespace

void DefaultCharacterReloadComponent::Reload(bool isLeftHand) {
    if (IsOwnerClientOrOwnedByServer()) {
        CallCmdReload(isLeftHand);
    }
}

void DefaultCharacterReloadComponent::CmdReload(bool isLeftHand) {
    // The end time of the last reload outlives ClearReloadStates, so a reload that was cut short
    // still holds off the next one until then.
    if (!IsGateOpen() || Engine::Time::UnscaledTime() < _lastEndTime) {
        return;
    }
    const EquipWeapons hands = Entity().GetEquipWeapons();
    const CharacterItem& weapon = isLeftHand ? hands.leftHand : hands.rightHand;
    const IWeaponItem* item = IsEmptySlot(weapon) ? nullptr : weapon.GetWeaponItem();
    if (!item || !HasMagazine(*item) || weapon.IsAmmoFull()) {
        return;
    }
    const std::optional<ReloadableAmmo> ammo = weapon.HasAmmoToReload(Entity());
    // With 10 rounds in the inventory and room for 18, the amount is 10. The room can fall below
    // zero when the ammo sets a capacity smaller than what is loaded, hence the test for less than
    // 1.
    const int amount = ammo ? std::min(ammo->amountInInventory, RoomFor(ammo->reloadingAmmoDataId, weapon, *item)) : 0;
    if (amount < 1) {
        return;
    }
    _manager->ActionAccepted();
    ReloadRoutine(isLeftHand, ammo->reloadingAmmoDataId, amount);
    CallRpcReload(isLeftHand, ammo->reloadingAmmoDataId, amount);
}

void DefaultCharacterReloadComponent::RpcReload(bool isLeftHand, int ammoDataId, int amount) {
    // The server began its routine in CmdReload and must not play it twice.
    if (!IsServer()) {
        ReloadRoutine(isLeftHand, ammoDataId, amount);
    }
}

void DefaultCharacterReloadComponent::ClearReloadStates() {
    _reloadingAmmoAmount = 0;
    _isReloading = false;
    ReportState();
}

void DefaultCharacterReloadComponent::ReportState() {
    if (BaseCharacterEntity* character = FindEntity()) {
        character->ReportAction(*this, IsReloading(), LastReloadEndTime());
    }
}

void DefaultCharacterReloadComponent::SetReloadActionStates(AnimActionType animActionType, int ammoDataId, int amount) {
    ClearReloadStates();
    _animActionType = animActionType;
    _reloadingAmmoDataId = ammoDataId;
    _reloadingAmmoAmount = amount;
    _isReloading = true;
    ReportState();
}

Engine::Task<> DefaultCharacterReloadComponent::ReloadRoutine(bool isLeftHand, int ammoDataId, int amount) {
    co_await RunToEnd(PerformReload(isLeftHand, ammoDataId, amount, _cancellation.Token()));
    ClearReloadStates();
}

Engine::Task<> DefaultCharacterReloadComponent::PerformReload(bool isLeftHand, int ammoDataId, int amount,
                                                              Engine::CancelToken token) {
    const ActionChoice choice = Entity().GetReloadingData(isLeftHand);
    const IWeaponItem* weaponItem = choice.weapon.GetWeaponItem();
    const ActionTiming timing = Entity().GetAnimationData(choice.animActionType, choice.animationDataId, 0);
    SetTiming(timing);
    SetReloadActionStates(choice.animActionType, ammoDataId, amount);
    _animActionDataId = choice.animationDataId;
    // The weapon's own duration must be in place before the end time is worked out from the total.
    if (weaponItem && weaponItem->ReloadDuration() > 0) {
        _totalDuration = weaponItem->ReloadDuration();
    }
    _moveSpeedRate = GetMoveSpeedRateWhileReloading(Entity(), weaponItem);
    _movementRestriction = GetMovementRestrictionWhileReloading(Entity(), weaponItem);
    _lastEndTime = CharacterActionComponentManager::PrepareActionDefaultEndTime(_totalDuration, timing.animSpeedRate);
    // Reports again, because the report in SetReloadActionStates went out before the new end time
    // was known.
    ReportState();

    PlayActionAnimation(0, 1.0f);
    ForShownModels([&](BaseCharacterModel& model) { model.PlayEquippedWeaponReload(choice.isLeftHand); });
    PlaySound(weaponItem ? weaponItem->ReloadClip() : nullptr);
    co_await PrepareDurations(timing.animSpeedRate, token);

    for (int index = 0; index < TriggerCount(); ++index) {
        co_await WaitForTrigger(index, timing.animSpeedRate, token);
        ForShownModels([&](BaseCharacterModel& model) { model.PlayEquippedWeaponReloaded(choice.isLeftHand); });
        PlaySound(weaponItem ? weaponItem->ReloadedClip() : nullptr);
        co_await Engine::NextFrame(token);
        // Later triggers only show and sound the reload; moving the rounds at each would load the
        // amount several times.
        if (index == 0 && IsServer()) {
            ActionTrigger(ammoDataId, amount, choice.isLeftHand, choice.weapon);
        }
        if (_remainsDurationWithoutSpeedRate <= 0) {
            co_return;
        }
    }
    // The rest is kept without the speed rate: 0.6 left at a rate of 2 waits 0.3.
    co_await Delay(_remainsDurationWithoutSpeedRate / timing.animSpeedRate, token);
}

void DefaultCharacterReloadComponent::ActionTrigger(int ammoDataId, int amount, bool isLeftHand,
                                                    const CharacterItem& weapon) {
    BaseCharacterEntity& character = Entity();
    // The changes are made on a copy, so a return before SetEquipWeapons leaves the hands as they
    // were.
    EquipWeapons hands = character.GetEquipWeapons();
    CharacterItem& held = isLeftHand ? hands.leftHand : hands.rightHand;
    // The weapon may have been swapped during the wait. DecreaseItems comes last, so no rounds are
    // taken for a weapon that is gone.
    if (held.id != weapon.id || held.dataId != weapon.dataId || !DecreaseItems(character, ammoDataId, amount)) {
        return;
    }
    // Rounds of another kind go back to the inventory first. With 7 old rounds loaded and 30 new
    // ones, 7 are returned and the weapon ends with 30; with 12 of the same kind and 18 new ones
    // it also ends with 30.
    if (held.ammo > 0 && held.ammoDataId != ammoDataId) {
        IncreaseItems(character, CharacterItem::Create(held.ammoDataId, 1, held.ammo));
        held.ammo = 0;
    }
    FillEmptySlots(character);
    held.ammoDataId = ammoDataId;
    held.ammo += amount;
    character.SetEquipWeapons(std::move(hands));
}

} // namespace Fenwyr
