#pragma once

#include "core/movement_state.hpp"
#include "engine/base/math/geometry.hpp"
#include "engine/replication/direction_vectors.hpp"
#include "entities/base/entity_component.hpp"

namespace Fenwyr {

/// How something is moved. An entity offers it too, and passes each call on to its own or its vehicle's component.
class IEntityMovement {
public:
    virtual ~IEntityMovement() = default;

    virtual float StoppingDistance() const = 0;
    virtual MovementState GetMovementState() const = 0;
    virtual ExtraMovementState GetExtraMovementState() const = 0;
    virtual DirectionVector2 Direction2D() const = 0;
    virtual void SetDirection2D(DirectionVector2 direction) = 0;
    /// The horizontal speed of the last update.
    virtual float CurrentMoveSpeed() const = 0;

    virtual void StopMove() = 0;
    /// A direction in the world, with the flags of the keys that are pressed.
    virtual void KeyMovement(const Vector3& moveDirection, MovementState movementState) = 0;
    virtual void PointClickMovement(const Vector3& position) = 0;
    virtual void SetExtraMovementState(ExtraMovementState extraMovementState) = 0;
    virtual void SetLookRotation(const Quaternion& rotation) = 0;
    virtual Quaternion GetLookRotation() const = 0;
    /// 0 or less turns at once.
    virtual void SetSmoothTurnSpeed(float speed) = 0;
    virtual float GetSmoothTurnSpeed() const = 0;

    /// The ground below or near a point, if there is any within the distance.
    virtual std::optional<Vector3> FindGroundedPosition(const Vector3& fromPosition, float findDistance) const = 0;

    // These three move something only on the server.
    virtual void Teleport(const Vector3& position, const Quaternion& rotation, bool stillMoveAfterTeleport) = 0;
    virtual void ApplyForce(const Vector3& direction, ApplyMovementForceMode mode, float force, float deceleration,
                            float duration) = 0;
    virtual void ClearAllForces() = 0;
};

/// The component that moves an entity and keeps its place the same on every peer.
class IEntityMovementComponent : public IEntityMovement, public virtual IGameEntityComponent {
public:
    /// Each network tick. False sends nothing.
    virtual bool WriteClientState(std::int64_t writeTimestamp, Engine::ByteWriter& writer,
                                  bool& shouldSendReliably) = 0;
    virtual bool WriteServerState(std::int64_t writeTimestamp, Engine::ByteWriter& writer,
                                  bool& shouldSendReliably) = 0;
    /// Instead of `WriteServerState` in a tick of the server in which no peer would receive the state: what travels
    /// once is forgotten all the same.
    virtual void SkipServerState() = 0;
    virtual void ReadClientStateAtServer(std::int64_t peerTimestamp, Engine::ByteReader& reader) = 0;
    virtual void ReadServerStateAtClient(std::int64_t peerTimestamp, Engine::ByteReader& reader) = 0;

    /// The box around the moving collider, in world space.
    virtual Engine::Bounds GetMovementBounds() const = 0;
};

} // namespace Fenwyr
