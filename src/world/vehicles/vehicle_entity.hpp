#pragma once

#include "entities/damage/damageable_entity.hpp"
#include "gamedata/buffs/buff.hpp"
#include "gamedata/stats/amounts.hpp"

namespace Fenwyr {

FENWYR_ENUM(VehicleMoveSpeedType, std::uint8_t, FixedMovedSpeed, BasedOnDriverMoveSpeed);

/// Something that characters ride. It keeps who sits where; getting on and off is the rider's business.
class VehicleEntity : public DamageableEntity, public virtual IVehicleEntity, public virtual IActivatableEntity {
public:
    /// The seconds that a caravan lasts.
    std::int64_t destroyTime = 900;
    /// A caravan draws monsters while it is ridden, and never respawns.
    bool IsCaravan = false;
    /// 0 or less means the game's conversation distance.
    float activatableDistance = 0.0f;
    VehicleType* vehicleType = nullptr;
    VehicleMoveSpeedType moveSpeedType = VehicleMoveSpeedType::FixedMovedSpeed;
    float moveSpeed = 5.0f;
    float driverMoveSpeedRate = 1.5f;
    /// The first is the driver's.
    std::vector<VehicleSeat> seats;
    bool canBeAttacked = true;
    int level = 0;
    IncrementalInt hp;
    std::vector<ResistanceIncremental> resistances;
    std::vector<ArmorIncremental> armors;
    /// Every passenger carries it.
    Buff buff;
    /// Seconds from destruction to removal, and from there to a scene vehicle's return.
    float destroyDelay = 2.0f;
    float destroyRespawnDelay = 5.0f;
    /// Raised on every peer.
    Engine::Event<> onVehicleDestroy;

    void Describe(Engine::Fields& fields) override;

    bool IsImmune() const override { return !canBeAttacked || DamageableEntity::IsImmune(); }
    int MaxHp() const override { return canBeAttacked ? hp.GetAmount(level) : 1; }
    /// Known on the server.
    const ElementMap& Resistances() const { return _resistances; }
    const ElementMap& Armors() const { return _armors; }
    using DamageableEntity::GetMoveSpeed;
    float GetMoveSpeed(MovementState movementState, ExtraMovementState extraMovementState) const override;
    void ReceivedDamage(const DamageHit& hit, DamageResult result) override;
    /// Server: fills the hit points and starts a caravan's timers.
    virtual void InitStats();
    /// Evaluates the resistances and armours at the vehicle's level.
    void UpdateStats();
    /// Server: puts the passengers out, telling them that it has been broken, and removes it after `destroyDelay`.
    virtual void Destroy();

    VehicleType* GetVehicleType() const override { return vehicleType; }
    const std::vector<VehicleSeat>& Seats() const override { return seats; }
    bool HasDriver() const override { return GetPassenger(kDriverSeat) != nullptr; }
    bool IsAttackable(std::uint8_t seatIndex) const override;
    bool CanBePassenger(std::uint8_t seatIndex, const BaseGameEntity& entity) const override { return true; }
    BaseGameEntity* GetPassenger(std::uint8_t seatIndex) const override;
    std::vector<BaseGameEntity*> GetAllPassengers() const override;
    void SetPassenger(std::uint8_t seatIndex, BaseGameEntity& entity) override;
    bool RemovePassenger(std::uint8_t seatIndex) override;
    void RemoveAllPassengers() override;
    bool IsSeatAvailable(std::uint8_t seatIndex) const override;
    std::optional<std::uint8_t> GetAvailableSeat() const override;
    std::shared_ptr<const CalculatedBuff> GetBuff() const override;

    float GetActivatableDistance() const override;
    bool ShouldClearTargetAfterActivated() const override { return true; }
    bool ShouldBeAttackTarget() const override { return HasDriver() && canBeAttacked && !IsDead(); }
    bool ShouldNotActivateAfterFollowed() const override { return false; }
    bool CanActivate() const override;
    void OnActivate() override;

protected:
    void EntityAwake() override;
    void EntityUpdate() override;
    void OnSetup() override;
    void OnNetworkDestroy(Engine::DestroyReason reason) override;
    std::optional<DamageResult> ApplyReceiveDamage(const DamageHit& hit) override;
    bool CanMove_Implementation() const override;
    bool CanJump_Implementation() const override { return true; }
    bool CanTurn_Implementation() const override { return true; }

private:
    /// Tells the passengers that this peer knows, and that do not know yet, where they sit.
    void SeatPassengers();
    void AggroMonster();
    /// Puts the passengers out, telling them why, and removes it after `destroyDelay`.
    void Wreck(UITextKeys why);
    void RpcOnVehicleDestroy() { onVehicleDestroy.Raise(); }

    Engine::CallToAll<> CallRpcOnVehicleDestroy{*this, &VehicleEntity::RpcOnVehicleDestroy};
    /// By seat; 0 for an empty one.
    Engine::SyncList<Engine::ObjectId> _syncPassengerIds{*this};

    ElementMap _resistances;
    ElementMap _armors;
    mutable std::shared_ptr<const CalculatedBuff> _cacheBuff;
    Engine::Timer _caravanEnd;
    Engine::Timer _caravanAggro;
    Vector3 _spawnPosition;
    bool _isWrecked = false;
};

/// A vehicle that is summoned for one rider.
class MountEntity : public VehicleEntity {};

} // namespace Fenwyr
