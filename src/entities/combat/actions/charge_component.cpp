/*
 * Plays a weapon's charge on the owner's peer at once, then on the server and then on the
 * onlookers, and stops it by the same path. Each peer that plays a charge notes its own start time
 * and the weapon's duration, so the test for a full charge needs no message. Every change of the
 * charging flag is followed by ReportState, which passes it on to the character.
 */
#include "entities/combat/actions/charge_component.hpp"

#include "engine/base/tasks/clock.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "models/base_character_model.hpp"
#include "records/extensions/weapon_extensions.hpp"

namespace Fenwyr {

// Compares the time since the start with the weapon's duration. With a duration of 1.5 and a start
// at 10.0, a release at 11.0 gives false and one at 11.5 gives true.
bool DefaultCharacterChargeComponent::WillDoActionWhenStopCharging() const {
    return _isCharging && Engine::Time::PreciseUnscaledTime() - _chargeStartTime >= _chargeDuration &&
           !Entity().IsDead();
}

void DefaultCharacterChargeComponent::StartCharge(bool isLeftHand) {
    if (IsPredictingOwner()) {
        PlayChargeAnimation(isLeftHand);
    }
    if (IsOwnerClientOrOwnedByServer()) {
        CallCmdStartCharge(isLeftHand);
    }
}

void DefaultCharacterChargeComponent::CmdStartCharge(bool isLeftHand) {
    if (IsGateOpen()) {
        _manager->ActionAccepted();
        PlayChargeAnimation(isLeftHand);
        CallRpcStartCharge(isLeftHand);
    }
}

void DefaultCharacterChargeComponent::RpcStartCharge(bool isLeftHand) {
    if (IsOnlooker()) {
        PlayChargeAnimation(isLeftHand);
    }
}

void DefaultCharacterChargeComponent::StopCharge() {
    if (IsPredictingOwner()) {
        StopChargeAnimation();
    }
    // The server also stops the charge of a remote player's character when that one dies.
    if (IsOwnerClientOrOwnedByServer() || IsServer()) {
        CallCmdStopCharge();
    }
}

void DefaultCharacterChargeComponent::CmdStopCharge() {
    // Unlike the start, a stop passes no gate, so a charge can be ended while new actions are
    // refused.
    StopChargeAnimation();
    CallRpcStopCharge();
}

void DefaultCharacterChargeComponent::RpcStopCharge() {
    if (IsOnlooker()) {
        StopChargeAnimation();
    }
}

void DefaultCharacterChargeComponent::PlayChargeAnimation(bool isLeftHand) {
    const IWeaponItem* weaponItem = GetAvailableWeapon(Entity(), isLeftHand).GetWeaponItem();
    if (weaponItem) {
        PlayOnModels([&](BaseCharacterModel& model) {
            const ActionMotion motion = model.PlayWeaponChargeClip(weaponItem->GetWeaponType()->DataId(), isLeftHand);
            model.PlayEquippedWeaponCharge(isLeftHand);
            return motion;
        });
    }
    _moveSpeedRate = GetMoveSpeedRateWhileCharging(Entity(), weaponItem);
    _movementRestriction = GetMovementRestrictionWhileCharging(Entity(), weaponItem);
    _isCharging = true;
    ReportState();
    _chargeStartTime = Engine::Time::PreciseUnscaledTime();
    // With no weapon item the duration is zero, and the charge counts as full from the start.
    _chargeDuration = weaponItem ? weaponItem->ChargeDuration() : 0;
}

void DefaultCharacterChargeComponent::StopChargeAnimation() {
    ForAnimatedModels(&BaseCharacterModel::StopWeaponChargeAnimation);
    _isCharging = false;
    ReportState();
}

void DefaultCharacterChargeComponent::ReportState() {
    if (BaseCharacterEntity* character = FindEntity()) {
        // A charge lasts until it is released, so it reports zero where a reload gives its end
        // time.
        character->ReportAction(*this, IsCharging(), 0);
    }
}

} // namespace Fenwyr
