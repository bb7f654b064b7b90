#pragma once

#include "engine/base/objects/enum.hpp"
#include "entities/base/entity_interfaces.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace Fenwyr {

class CalculatedBuff;
class VehicleType;

FENWYR_ENUM(VehicleSeatCameraTarget, std::uint8_t, Vehicle, Passenger);

/// One place on a vehicle.
struct VehicleSeat {
    /// Where the passenger sits.
    Engine::Ref<Engine::Node> passengingTransform;
    /// Where a leaving passenger is put.
    Engine::Ref<Engine::Node> exitTransform;
    bool canAttack = false;
    bool canUseSkill = false;
    VehicleSeatCameraTarget cameraTarget = VehicleSeatCameraTarget::Vehicle;

    void Describe(Engine::Fields& fields);
};

/// Something that can be ridden.
class IVehicleEntity : public virtual IGameEntity, public virtual IBaseActivatableEntity {
public:
    static constexpr std::uint8_t kDriverSeat = 0;

    virtual VehicleType* GetVehicleType() const = 0;
    virtual const std::vector<VehicleSeat>& Seats() const = 0;
    virtual bool HasDriver() const = 0;
    virtual bool IsAttackable(std::uint8_t seatIndex) const = 0;
    virtual bool CanBePassenger(std::uint8_t seatIndex, const BaseGameEntity& entity) const = 0;
    virtual BaseGameEntity* GetPassenger(std::uint8_t seatIndex) const = 0;
    virtual std::vector<BaseGameEntity*> GetAllPassengers() const = 0;

    // Server only. The vehicle tells the passenger, on every peer.
    virtual void SetPassenger(std::uint8_t seatIndex, BaseGameEntity& entity) = 0;
    virtual bool RemovePassenger(std::uint8_t seatIndex) = 0;
    virtual void RemoveAllPassengers() = 0;

    virtual bool IsSeatAvailable(std::uint8_t seatIndex) const = 0;
    virtual std::optional<std::uint8_t> GetAvailableSeat() const = 0;
    /// What riding it does to a passenger's stats. It is another object whenever that changes.
    virtual std::shared_ptr<const CalculatedBuff> GetBuff() const = 0;
};

inline namespace VehicleEntityExtensions {

/// Whether that seat of the vehicle, if there is one, steers it.
inline bool IsDriver(const IVehicleEntity* vehicle, std::uint8_t seatIndex) {
    return vehicle && seatIndex == IVehicleEntity::kDriverSeat;
}
/// A vehicle that was brought for its driver goes away with the driver; one that is part of the scene stays.
bool IsDestroyWhenExit(const IVehicleEntity* vehicle, std::uint8_t seatIndex);

} // namespace VehicleEntityExtensions

} // namespace Fenwyr
