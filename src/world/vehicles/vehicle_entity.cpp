/*
 * Keeps the seating in a synced list of object ids that the server alone writes; every peer
 * resolves the ids to entities and binds each passenger to his seat. Damage and a caravan's timer
 * both end in Wreck, which empties the seats, announces the wreck and schedules the removal and,
 * for a scene vehicle, the return. Boarding starts on the client in OnActivate, as a request by
 * the playing character.
 */
#include "world/vehicles/vehicle_entity.hpp"

#include "engine/base/text/text.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/caches/calculated_buff.hpp"
#include "game/definitions/vehicle_type.hpp"
#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "net/client/client_generic_actions.hpp"
#include "world/monster_alarm.hpp"
#include "world/respawning.hpp"

namespace Fenwyr {
namespace {

constexpr float kFirstAggroDelay = 10.0f;
constexpr float kAggroPeriod = 5.0f;
constexpr float kAggroDistance = 10.0f;
/// A seat's index is a byte.
constexpr std::size_t kMaxSeats = 256;

} // namespace

void VehicleEntity::Describe(Engine::Fields& fields) {
    DamageableEntity::Describe(fields);
    fields.Add("destroyTime", destroyTime);
    fields.Add("IsCaravan", IsCaravan);
    fields.Add("activatableDistance", activatableDistance);
    fields.Add("vehicleType", vehicleType);
    fields.Add("moveSpeedType", moveSpeedType);
    fields.Add("moveSpeed", moveSpeed);
    fields.Add("driverMoveSpeedRate", driverMoveSpeedRate);
    fields.Add("seats", seats);
    fields.Add("canBeAttacked", canBeAttacked);
    fields.Add("level", level);
    fields.Add("hp", hp);
    fields.Add("resistances", resistances);
    fields.Add("armors", armors);
    fields.Add("buff", buff);
    fields.Add("destroyDelay", destroyDelay);
    fields.Add("destroyRespawnDelay", destroyRespawnDelay);
    fields.Add("onVehicleDestroy", onVehicleDestroy);
}

void VehicleEntity::EntityAwake() {
    DamageableEntity::EntityAwake();
    GetNode().tag = CurrentGameInstance().vehicleTag.Tag();
    GetNode().SetLayer(CurrentGameInstance().vehicleLayer);
}

void VehicleEntity::OnSetup() {
    DamageableEntity::OnSetup();
    // The same instance can be spawned again after a wreck; with the flag still set, no seat would
    // be free and Wreck would do nothing.
    _isWrecked = false;
    _spawnPosition = Position();
    _syncPassengerIds.onOperation.Add(this, &VehicleEntity::SeatPassengers);
    // A driver who disconnects must not take the vehicle away from under the other passengers.
    Identity()->survivesOwnerDisconnect = true;
    if (IsServer()) {
        // One empty entry for each seat. The length stays fixed from here on, so an index valid in
        // this list is valid in `seats` too.
        _syncPassengerIds.Assign(std::vector<Engine::ObjectId>(std::min(seats.size(), kMaxSeats)));
        InitStats();
    }
}

void VehicleEntity::EntityUpdate() {
    // A client may get to see a passenger only after the vehicle.
    SeatPassengers();
    DamageableEntity::EntityUpdate();
}

void VehicleEntity::OnNetworkDestroy(Engine::DestroyReason reason) {
    // Does its work on the server only, where the loop below then finds nobody; elsewhere the
    // seats stay filled and the loop does the unbinding.
    RemoveAllPassengers();
    // On a client that loses sight of it, nobody may stay bound to an instance that goes back to its pool.
    for (BaseGameEntity* passenger : GetAllPassengers()) {
        passenger->ClearPassengingVehicle();
    }
    DamageableEntity::OnNetworkDestroy(reason);
}

void VehicleEntity::InitStats() {
    if (!IsServer()) {
        return;
    }
    UpdateStats();
    SetCurrentHp(MaxHp());

    // Stopped first, so that calling this again does not leave two sets of timers running.
    _caravanEnd.Stop();
    _caravanAggro.Stop();
    if (IsCaravan) {
        _caravanEnd =
            After(static_cast<float>(destroyTime), [this] { Wreck(UITextKeys::UI_LABEL_CARAVAN_TIME_IS_UP); });
        // First after 10 seconds, then every 5. AggroMonster stops it when nobody is aboard, and
        // only InitStats starts it again.
        _caravanAggro = Every(kFirstAggroDelay, kAggroPeriod, [this] { AggroMonster(); });
    }
}

void VehicleEntity::UpdateStats() {
    // Emptied first, so that nothing from an earlier level stays in the maps.
    _resistances.clear();
    _armors.clear();
    GameDataHelpers::CombineResistances(resistances, _resistances, level);
    GameDataHelpers::CombineArmors(armors, _armors, level);
}

void VehicleEntity::AggroMonster() {
    if (GetAllPassengers().empty()) {
        _caravanAggro.Stop();
    } else if (const auto* driver = dynamic_cast<BasePlayerCharacterEntity*>(GetPassenger(kDriverSeat))) {
        // The alarm needs a player in the driver's seat; with other passengers only, this turn
        // passes quietly and the timer goes on.
        RaiseMonsterAlarm(*driver, kAggroDistance, *this);
    }
}

// Runs on every change of the list and on every update, so it acts only where the passenger's own
// record disagrees. It never unbinds anyone.
void VehicleEntity::SeatPassengers() {
    // The counter is an int because a byte would wrap from 255 to 0 and never reach a count of
    // 256.
    for (int index = 0; index < _syncPassengerIds.Count(); ++index) {
        const auto seat = static_cast<std::uint8_t>(index);
        BaseGameEntity* passenger = GetPassenger(seat);
        if (passenger &&
            (passenger->PassengingVehicleEntity() != this || passenger->PassengingVehicleSeatIndex() != seat)) {
            passenger->SetPassengingVehicle(seat, this);
        }
    }
}

bool VehicleEntity::IsAttackable(std::uint8_t seatIndex) const {
    return seatIndex < seats.size() && seats[seatIndex].canAttack;
}

// Null can also mean that the seat is taken by someone this peer has not been shown; ask
// IsSeatAvailable whether it is free.
BaseGameEntity* VehicleEntity::GetPassenger(std::uint8_t seatIndex) const {
    return IsSpawned() && _syncPassengerIds.HasIndex(seatIndex)
               ? FindSpawned<BaseGameEntity>(_syncPassengerIds[seatIndex])
               : nullptr;
}

std::vector<BaseGameEntity*> VehicleEntity::GetAllPassengers() const {
    std::vector<BaseGameEntity*> passengers;
    for (int index = 0; index < _syncPassengerIds.Count(); ++index) {
        if (BaseGameEntity* passenger = GetPassenger(static_cast<std::uint8_t>(index))) {
            passengers.push_back(passenger);
        }
    }
    return passengers;
}

// Overwrites the entry without putting a former occupant out, so check IsSeatAvailable before
// calling.
void VehicleEntity::SetPassenger(std::uint8_t seatIndex, BaseGameEntity& entity) {
    if (IsServer() && _syncPassengerIds.HasIndex(seatIndex)) {
        _syncPassengerIds.Set(seatIndex, entity.GetObjectId());
    }
}

bool VehicleEntity::RemovePassenger(std::uint8_t seatIndex) {
    if (!IsServer() || !_syncPassengerIds.HasIndex(seatIndex)) {
        return false;
    }
    // Looked up before the entry is cleared, since the id is the only way to the passenger. The
    // seat is already empty when he is told to get off.
    BaseGameEntity* passenger = GetPassenger(seatIndex);
    _syncPassengerIds.Set(seatIndex, 0);
    if (passenger) {
        const Engine::Node& exit = seats[seatIndex].exitTransform ? *seats[seatIndex].exitTransform : GetNode();
        passenger->ExitedVehicle(exit.Position(), exit.Rotation());
    }
    // True for an empty seat as well; false means a bad index or a peer that is not the server.
    return true;
}

void VehicleEntity::RemoveAllPassengers() {
    for (int index = 0; index < _syncPassengerIds.Count(); ++index) {
        RemovePassenger(static_cast<std::uint8_t>(index));
    }
}

bool VehicleEntity::IsSeatAvailable(std::uint8_t seatIndex) const {
    // Tests the id and not the entity, so a seat stays taken on a client that cannot see its
    // passenger.
    return IsSpawned() && !_isWrecked && _syncPassengerIds.HasIndex(seatIndex) && _syncPassengerIds[seatIndex] == 0;
}

// Takes the lowest free index, so the driver's seat is filled first.
std::optional<std::uint8_t> VehicleEntity::GetAvailableSeat() const {
    for (int index = 0; index < _syncPassengerIds.Count(); ++index) {
        if (const auto seat = static_cast<std::uint8_t>(index); IsSeatAvailable(seat)) {
            return seat;
        }
    }
    return std::nullopt;
}

std::shared_ptr<const CalculatedBuff> VehicleEntity::GetBuff() const {
    // A change of level makes a new object instead of altering the old one, which earlier callers
    // may still hold.
    if (!_cacheBuff || _cacheBuff->GetLevel() != level) {
        _cacheBuff = std::make_shared<const CalculatedBuff>(&buff, level);
    }
    return _cacheBuff;
}

float VehicleEntity::GetMoveSpeed(MovementState movementState, ExtraMovementState extraMovementState) const {
    if (moveSpeedType == VehicleMoveSpeedType::FixedMovedSpeed) {
        return moveSpeed;
    }
    const BaseGameEntity* driver = GetPassenger(kDriverSeat);
    // A driver who moves at 4 with a rate of 1.5 gives 6; without a driver the vehicle has no
    // speed.
    return driver ? driver->GetMoveSpeed(movementState, extraMovementState) * driverMoveSpeedRate : 0.0f;
}

// The driver's own state decides, so whatever holds him in place holds the vehicle too, even at a
// fixed speed.
bool VehicleEntity::CanMove_Implementation() const {
    const BaseGameEntity* driver = GetPassenger(kDriverSeat);
    return driver && driver->CanMove();
}

std::optional<DamageResult> VehicleEntity::ApplyReceiveDamage(const DamageHit& hit) {
    if (!canBeAttacked) {
        return DamageResult{CombatAmountType::Miss, 0};
    }
    // The upper end of the summed damage range goes into the rule, without a roll. A negative
    // total is then raised to 0, so a hit cannot heal.
    const float rawDamage = GameDataHelpers::GetSumDamages(hit.damageAmounts).max;
    const int totalDamage = std::max(0, CurrentGameplayRule().GetTotalDamage(hit, *this, rawDamage));
    SetCurrentHp(std::max(0, CurrentHp()) - totalDamage);
    return DamageResult{CombatAmountType::NormalDamage, totalDamage};
}

void VehicleEntity::ReceivedDamage(const DamageHit& hit, DamageResult result) {
    DamageableEntity::ReceivedDamage(hit, result);
    // The hit points have been lowered by now. Further hits on a wreck come here again, and Wreck
    // ignores them.
    if (result.combatAmountType != CombatAmountType::Miss && IsDead()) {
        Destroy();
    }
}

void VehicleEntity::Destroy() {
    Wreck(UITextKeys::UI_LABEL_RIDE_BROKEN);
}

void VehicleEntity::Wreck(UITextKeys why) {
    if (!IsServer()) {
        return;
    }
    // Set even when the time ran out rather than the hit points, so that the wreck counts as dead
    // and can no longer be activated.
    SetCurrentHp(0);
    // Reads and sets the flag in one step. The first reason wins; a later call neither repeats the
    // messages nor schedules another return.
    if (std::exchange(_isWrecked, true)) {
        return;
    }
    // Otherwise the former driver's client would go on steering the wreck.
    Identity()->SetOwner(Engine::kNoConnection);
    // Copied before the seats are emptied, as GetAllPassengers would find nobody afterwards. The
    // passengers are told why once they are off.
    const std::vector<BaseGameEntity*> passengers = GetAllPassengers();
    RemoveAllPassengers();
    for (BaseGameEntity* passenger : passengers) {
        passenger->LeftWreckedVehicle(why);
    }
    CallRpcOnVehicleDestroy();
    if (!IsCaravan) {
        // Both delays count from now: with 2 and 5 the vehicle is removed after 2 seconds and is
        // back after 7, having been gone for 5.
        Respawning::ReturnToScene(*this, _spawnPosition, Engine::RealSeconds(destroyDelay + destroyRespawnDelay));
    }
    NetworkDestroy(destroyDelay);
}

float VehicleEntity::GetActivatableDistance() const {
    return CurrentGameInstance().ActivatableDistance(activatableDistance);
}

bool VehicleEntity::CanActivate() const {
    const BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    // One who already rides something has to get off first.
    return !IsDead() && player && !player->PassengingVehicleEntity();
}

void VehicleEntity::OnActivate() {
    BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    if (!player) {
        return;
    }
    // The seat is chosen from this client's copy of the list and is only a request, as
    // SetPassenger changes nothing off the server.
    if (const std::optional<std::uint8_t> seat = GetAvailableSeat()) {
        player->CallCmdEnterVehicle(GetObjectId(), *seat);
        return;
    }
    // The player came up to it to get on, and is told why he does not.
    ClientGenericActions::ClientReceiveGameMessage(UIFormatKeys::UI_FORMAT_NO_FREE_SEAT,
                                                   {Title(), Engine::Text::N0(_syncPassengerIds.Count())});
}

} // namespace Fenwyr
