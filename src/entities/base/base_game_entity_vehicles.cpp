/*
 * Seats an entity in vehicles and takes it out again, with the server deciding. Mount and
 * CmdEnterVehicle both first await ExitVehicle, then check that the entity is still on foot, and
 * only then call EnterVehicle. The waits for animations let other requests run in between, so
 * state read before a wait is checked or looked up again after it. The vehicle pointer and seat
 * index on the entity are the shared state, and they also decide which node and component the
 * movement code uses.
 */
#include "engine/base/tasks/clock.hpp"
#include "engine/replication/game_network_manager.hpp"
#include "entities/base/base_game_entity.hpp"
#include "game/game_instance.hpp"
#include "models/game_entity_model.hpp"
#include "models/model_interfaces.hpp"

namespace Fenwyr {
namespace {

// Rounds up to whole milliseconds, so the wait is never shorter than the animation: 0.2504 seconds
// gives 250.4 and waits 251.
Engine::Wait AnimationTime(float seconds) {
    return Engine::Milliseconds(Math::CeilToInt(seconds * 1000));
}

// Null when the entity has no model or its model lacks this interface; callers then skip the
// animation.
IVehicleEnterExitModel* EnterExitModelOf(const BaseGameEntity& entity) {
    return dynamic_cast<IVehicleEnterExitModel*>(entity.Model());
}

} // namespace

void VehicleSeat::Describe(Engine::Fields& fields) {
    fields.Add("passengingTransform", passengingTransform);
    fields.Add("exitTransform", exitTransform);
    fields.Add("canAttack", canAttack);
    fields.Add("canUseSkill", canUseSkill);
    fields.Add("cameraTarget", cameraTarget);
}

const VehicleSeat& BaseGameEntity::PassengingVehicleSeat() const {
    // Static, so the returned reference stays valid when there is no vehicle or the index lies
    // beyond its seats.
    static const VehicleSeat kEmpty;
    const IVehicleEntity* vehicle = PassengingVehicleEntity();
    return vehicle && _passengingVehicleSeatIndex < vehicle->Seats().size()
               ? vehicle->Seats()[_passengingVehicleSeatIndex]
               : kEmpty;
}

VehicleType* BaseGameEntity::PassengingVehicleType() const {
    return _passengingVehicleEntity ? _passengingVehicleEntity->GetVehicleType() : nullptr;
}

GameEntityModel* BaseGameEntity::PassengingVehicleModel() const {
    return _passengingVehicleEntity ? _passengingVehicleEntity->Entity()->Model() : nullptr;
}

Engine::Node& BaseGameEntity::CameraTargetTransform() const {
    if (_passengingVehicleEntity && PassengingVehicleSeat().cameraTarget == VehicleSeatCameraTarget::Vehicle) {
        // Asks the vehicle's entity the same question, so a camera target set on the vehicle is
        // honoured before its node is used.
        return _passengingVehicleEntity->Entity()->CameraTargetTransform();
    }
    return cameraTargetTransform ? *cameraTargetTransform : GetNode();
}

// A null vehicle means on foot. The index says nothing by itself, so the two are set together.
void BaseGameEntity::SetPassengingVehicle(std::uint8_t seatIndex, IVehicleEntity* vehicle) {
    _passengingVehicleSeatIndex = seatIndex;
    _passengingVehicleEntity = vehicle;
}

Engine::Task<> BaseGameEntity::Mount(const BaseGameEntity* vehicleTemplate, AssetReference vehicleReference) {
    const float now = Engine::Time::UnscaledTime();
    // With a delay of 2 seconds and a last mount at 10, a request at 11.5 is refused and one at 12
    // passes.
    if (!IsServer() || (!vehicleTemplate && !vehicleReference.IsValid()) ||
        now - _lastMountTime < CurrentGameInstance().mountDelay) {
        co_return;
    }
    // Set before the first wait, so that a repeated request during the exit animation meets the
    // delay. An attempt that fails later uses up the delay too.
    _lastMountTime = now;

    // Read before the exit, while this is still the old vehicle's node, so the new mount appears
    // where the old one stood.
    const Vector3 enterPosition = MovementTransform().Position();
    co_await ExitVehicle();
    // Another mount may have seated it during the exit's animation.
    if (PassengingVehicleEntity()) {
        co_return;
    }

    const int hashAssetId = vehicleTemplate ? vehicleTemplate->HashAssetId() : vehicleReference.HashedAssetId();
    // Keeps only the heading, so that the mount spawns upright: angles of (10, 90, 5) become (0,
    // 90, 0).
    const Quaternion yaw = Math::FromEuler(0, GetNode().EulerAngles().y, 0);
    if (const Engine::NetworkIdentity* spawned =
            Manager()->Objects().Spawn(hashAssetId, enterPosition, yaw, GetConnectionId())) {
        co_await EnterVehicle(spawned->FindComponent<IVehicleEntity>(), IVehicleEntity::kDriverSeat);
    }
}

// Does not leave a current vehicle; callers await ExitVehicle first. False means that nothing was
// changed.
Engine::Task<bool> BaseGameEntity::EnterVehicle(Engine::Ref<IVehicleEntity> vehicle, std::uint8_t seatIndex) {
    if (!IsServer() || !vehicle || !vehicle->IsSeatAvailable(seatIndex) || !vehicle->CanBePassenger(seatIndex, *this)) {
        co_return false;
    }
    // Only the driver's connection gets ownership of the vehicle; passengers in other seats leave
    // it as it is.
    if (seatIndex == IVehicleEntity::kDriverSeat) {
        vehicle->Entity()->Identity()->SetOwner(GetConnectionId());
    }
    // The seat is taken before the animation, so nobody else can claim it during the wait.
    vehicle->SetPassenger(seatIndex, *this);

    const IVehicleEnterExitModel* animated = EnterExitModelOf(*this);
    if (const float duration = animated ? animated->GetEnterVehicleAnimationDuration(vehicle) : 0; duration > 0) {
        CallRpcPlayEnterVehicleAnimation();
        co_await AnimationTime(duration);
    }
    co_return true;
}

Engine::Task<bool> BaseGameEntity::ExitVehicle() {
    // Copies, because the fields may already describe another vehicle or none once the wait below
    // is over.
    const Engine::Ref<IVehicleEntity> vehicle = _passengingVehicleEntity;
    const std::uint8_t seatIndex = _passengingVehicleSeatIndex;
    if (!IsServer() || !vehicle) {
        co_return false;
    }
    const IVehicleEnterExitModel* animated = EnterExitModelOf(*this);
    if (const float duration = animated ? animated->GetExitVehicleAnimationDuration(vehicle) : 0; duration > 0) {
        // A mount that went back to its pool may be this one's next mount by the end of the wait.
        const Engine::LifeToken vehicleLife = vehicle->Entity()->Life();
        CallRpcPlayExitVehicleAnimation();
        co_await AnimationTime(duration);
        // An overlapping exit may have freed the seat, and somebody else may sit there now.
        if (!vehicleLife.IsAlive() || vehicle->GetPassenger(seatIndex) != this) {
            co_return false;
        }
    }
    // Without an animation there is no wait, so the seat read above is still current and needs no
    // second check.
    LeaveSeat(*vehicle, seatIndex);
    OnVehicleLeft(UITextKeys::NONE);
    co_return true;
}

void BaseGameEntity::ExitVehicleAndForget() {
    if (_passengingVehicleEntity) {
        ExitVehicle();
    }
}

// When the driver leaves, ownership is released first. A vehicle that is to be destroyed then
// loses all its passengers before it goes, so none is left seated in a destroyed object; one that
// stays loses only the driver and is stopped.
void BaseGameEntity::LeaveSeat(IVehicleEntity& vehicle, std::uint8_t seatIndex) {
    if (!IsDriver(&vehicle, seatIndex)) {
        vehicle.RemovePassenger(seatIndex);
        return;
    }
    BaseGameEntity& entity = *vehicle.Entity();
    entity.Identity()->SetOwner(Engine::kNoConnection);
    if (IsDestroyWhenExit(&vehicle, seatIndex)) {
        vehicle.RemoveAllPassengers();
        entity.NetworkDestroy();
    } else {
        vehicle.RemovePassenger(seatIndex);
        entity.StopMove();
    }
}

void BaseGameEntity::ExitedVehicle(const Vector3& exitPosition, const Quaternion& exitRotation) {
    CallRpcOnExitVehicle();
    // Teleport goes through ActiveMovement, so the vehicle pointer must be cleared by now, or the
    // vehicle would be moved in place of the entity.
    Teleport(exitPosition, exitRotation, true);
}

// Resets the message first, so an old value cannot count as a refusal. CanBePassenger is not asked
// here; EnterVehicle does that.
bool BaseGameEntity::CanEnterVehicle(const IVehicleEntity* vehicle, std::uint8_t seatIndex,
                                     UITextKeys& gameMessage) const {
    gameMessage = UITextKeys::NONE;
    if (!vehicle) {
        gameMessage = UITextKeys::UI_ERROR_INVALID_VEHICLE_ENTITY;
    } else if (!vehicle->IsSeatAvailable(seatIndex)) {
        gameMessage = UITextKeys::UI_ERROR_SEAT_NOT_AVAILABLE;
    }
    return gameMessage == UITextKeys::NONE;
}

Engine::Task<> BaseGameEntity::CmdEnterVehicle(Engine::ObjectId objectId, std::uint8_t seatIndex) {
    const Engine::Node* node = FindSpawnedNode(objectId);
    if (!node) {
        co_return;
    }
    // Checked before the exit, so a request refused here leaves the entity in its present seat. A
    // node without a vehicle component is refused as an invalid vehicle.
    if (UITextKeys refusal{}; !CanEnterVehicle(node->FindComponent<IVehicleEntity>(), seatIndex, refusal)) {
        SendGameMessage(refusal);
        co_return;
    }
    co_await ExitVehicle();
    // Another request may have found it a seat during the exit's animation. The vehicle asked for is found again by
    // its id: a mount that has gone meanwhile may be back from its pool as someone else's.
    if (!PassengingVehicleEntity()) {
        co_await EnterVehicle(FindSpawned<IVehicleEntity>(objectId), seatIndex);
    }
}

void BaseGameEntity::RpcPlayEnterVehicleAnimation() {
    if (IVehicleEnterExitModel* animated = EnterExitModelOf(*this)) {
        // Looks the vehicle up when the call runs, so the model gets what this peer knows at that
        // moment, which may be null.
        animated->PlayEnterVehicleAnimation(PassengingVehicleEntity());
    }
}

void BaseGameEntity::RpcPlayExitVehicleAnimation() {
    if (IVehicleEnterExitModel* animated = EnterExitModelOf(*this)) {
        animated->PlayExitVehicleAnimation(PassengingVehicleEntity());
    }
}

// True only for the driver's seat of a vehicle spawned at run time, such as one from Mount. One
// placed in the scene stays for the next driver, and a passenger leaving another seat destroys
// neither kind.
bool VehicleEntityExtensions::IsDestroyWhenExit(const IVehicleEntity* vehicle, std::uint8_t seatIndex) {
    return IsDriver(vehicle, seatIndex) && !vehicle->Entity()->Identity()->IsSceneObject();
}

} // namespace Fenwyr
