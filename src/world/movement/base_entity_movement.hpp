#pragma once

#include "entities/base/entity_movement.hpp"
#include "world/movement/movement_forces.hpp"
#include "world/movement/movement_messages.hpp"

#include <concepts>

namespace Fenwyr {

class BaseGameEntity;

/// The gait or stance if the state and the entity's abilities allow it, and otherwise none.
ExtraMovementState ValidateExtraMovementState(const BaseGameEntity& entity, MovementState movementState,
                                              ExtraMovementState extraMovementState);

/// What all kinds of movement share: forces and dashes, what is sent, and which messages are believed.
///
/// A predicting peer turns input into movement, and every other peer follows what it receives. After the server has
/// teleported a client's entity, it ignores that client until a message confirms the teleport.
class BaseEntityMovement : public BaseNetworkedGameEntityComponent<BaseGameEntity>, public IEntityMovementComponent {
public:
    MovementSecure movementSecure = MovementSecure::NotSecure;

    void Describe(Engine::Fields& fields) override;

    /// The owner client, and the server if it owns the entity or is authoritative.
    bool CanPredictMovement() const;
    const MovementForces& Forces() const { return _movementForceAppliers; }

    MovementState GetMovementState() const final { return _movementState; }
    ExtraMovementState GetExtraMovementState() const final { return _extraMovementState; }
    void StopMove() final;
    void SetExtraMovementState(ExtraMovementState extraMovementState) override;
    void Teleport(const Vector3& position, const Quaternion& rotation, bool stillMoveAfterTeleport) final;
    void ApplyForce(const Vector3& direction, ApplyMovementForceMode mode, float force, float deceleration,
                    float duration) final;
    void ClearAllForces() final;

    bool WriteClientState(std::int64_t writeTimestamp, ByteWriter& writer, bool& shouldSendReliably) final;
    bool WriteServerState(std::int64_t writeTimestamp, ByteWriter& writer, bool& shouldSendReliably) final;
    void SkipServerState() final;
    void ReadClientStateAtServer(std::int64_t peerTimestamp, ByteReader& reader) final;
    void ReadServerStateAtClient(std::int64_t peerTimestamp, ByteReader& reader) final;

protected:
    /// A received point that is nearer than this has been reached.
    static constexpr float MIN_DISTANCE_TO_SIMULATE_MOVEMENT = 0.01f;
    /// Flags that tell of one moment. Each travels once, reliably, and is never passed on as part of a state.
    static constexpr MovementState kEventFlags =
        MovementState::IsJump | MovementState::IsDash | MovementState::IsTeleport;

    /// The tag names the kind of movement in the log.
    BaseEntityMovement(DimensionType dimension, const char* logTag) : _dimension(dimension), _logTag(logTag) {}

    void OnSetOwnerClient(bool isOwnerClient) override;
    void OnNetworkDestroy(Engine::DestroyReason reason) override;

    /// Ends the walk to a point.
    virtual void DropPath() = 0;
    virtual bool IsFollowingPath() const = 0;
    /// On every peer: puts the entity there.
    virtual void OnTeleport(const Vector3& position, float yAngle, bool stillMoveAfterTeleport) = 0;

    // Each of these gets a message that has passed the checks of time and order, with the seconds that it covers.
    /// On a client.
    virtual void FollowServerState(const MovementSnapshot& state, float seconds) = 0;
    /// Walks to the reported place unchecked, as a host does for its guests.
    virtual void FollowOwner(const MovementSnapshot& report, float seconds) = 0;
    /// On a server without a client, which takes the position or pulls the owner back.
    virtual void CheckOwnerMove(const MovementSnapshot& report, float seconds) = 0;
    /// On an authoritative server.
    virtual void FollowInput(const MovementInputMessage& message, float seconds) = 0;
    /// A dash will start in this frame. Without an angle the entity dashes the way it was last told to face.
    virtual void FaceForDash(std::optional<float> yAngle) {}
    /// Whether the owner sent this before it heard of a move that the server made without a teleport, which its place
    /// would undo.
    virtual bool IsOvertaken(MovementState ownerState) const { return false; }

    /// Whether calls that steer the entity count here and now.
    bool TakesInput() const;
    /// Whether a client should jump to the server's position. An owner that decides its own never does.
    bool ShouldSnapTo(const Vector3& position) const;
    /// Shows the received states, and moves by them.
    void TakeStates(const MovementSnapshot& snapshot);
    /// Moves the node without meeting anything on the way.
    void PlaceAt(const Vector3& position);

    /// Starts a dash along `forward` if one was asked for or received, and then advances the forces.
    ForceEffect UpdateForces(const Vector3& forward, float deltaTime) {
        return UpdateForces([&forward] { return forward; }, deltaTime);
    }
    /// The same, where finding the way ahead is left until a dash needs it.
    template <std::invocable Forward>
    ForceEffect UpdateForces(Forward forward, float deltaTime) {
        if (TakesDash()) {
            StartDash(forward());
        }
        if (!_hasForces) {
            return {};
        }
        const ForceEffect effect = _movementForceAppliers.UpdateForces(deltaTime);
        NoteForces();
        return effect;
    }
    /// What forces may add to the speed of a reported move.
    float PushSpeed(const MovementSnapshot& report) const;
    /// Marks a jump or a dash for the next message.
    void Announce(MovementState event);
    /// A peer that decides the movement takes a dash that the owner has sent as a request, which its own rules may
    /// refuse. A follower replays it as it is.
    void TakeAcceptedDashAsRequest();
    /// Forgets the jumps and dashes that were asked for or received in this frame.
    void EndFrame();
    /// Asks for what every step of a kind of movement reads of this part besides its first line, which the entity
    /// asks for: the owner's bits and the manager, the entity, and the state at the front. It changes nothing.
    void PrefetchStepState() const;

    /// The input for the next message; null unless this peer sends input to an authoritative server.
    EntityMovementInput* PendingInput();
    /// Puts this frame's step or destination into the pending input.
    void RecordMove(MovementState state, const Vector3& position, bool isKeyMovement);
    /// An owner that sends input takes two round trips to reach full speed, so that the server keeps up with it.
    float CalculateCurrentMoveSpeed(float maxMoveSpeed, float deltaTime);
    void RestartSpeedRamp() { _lagMoveSpeedRate = 0.0f; }

    // What a step reads and sends lies at the front, beside the interface through which the entity reads the state,
    // and what only dashes, messages and teleports use lies behind it, so that a step reads as few lines of memory as
    // it can. The kinds of movement add theirs after all of it.

    /// What the entity shows.
    MovementState _movementState = MovementState::IsGrounded;
    ExtraMovementState _extraMovementState = ExtraMovementState::None;
    /// What the keys, or the last message, ask for.
    MovementState _tempMovementState = MovementState::None;
    ExtraMovementState _tempExtraMovementState = ExtraMovementState::None;
    Vector3 _inputDirection;
    bool _isDashRequested = false;
    bool _acceptedJump = false;
    bool _acceptedDash = false;
    /// Whether `_movementForceAppliers` holds any, so that a step without them need not look at the list.
    bool _hasForces = false;

private:
    bool SendsInput() const;
    /// To be called whenever the forces change.
    void NoteForces() { _hasForces = !_movementForceAppliers.All().empty(); }
    /// Whether a dash asked for or received starts in this frame.
    bool TakesDash();
    void StartDash(const Vector3& forward);
    MovementSnapshot TakeSnapshot() const;
    bool WriteInput(ByteWriter& writer, bool& shouldSendReliably);
    void ReadSyncTransformAtServer(std::int64_t peerTimestamp, ByteReader& reader);
    void ReadMovementInputAtServer(std::int64_t peerTimestamp, ByteReader& reader);
    bool AdmitFromOwner(std::int64_t peerTimestamp, MovementState state);
    /// Makes it the latest message, and gives the seconds that it covers.
    float AcceptTimestamp(std::int64_t peerTimestamp);
    void AcceptEvents(MovementState state, std::optional<float> yAngle);
    void TakeTeleport(const MovementSnapshot& state);
    /// To the owner on a server, to the server on a client; in milliseconds.
    int RoundTripTime() const;

    MovementForces _movementForceAppliers;
    /// For a server `IsTeleport` announces a teleport, and for an owner it confirms one.
    MovementState _unsentEvents = MovementState::None;
    DimensionType _dimension;
    bool _stillMoveAfterTeleport = false;
    bool _isServerWaitingTeleportConfirm = false;

public:
    EntityMovementForceApplier dashingForceApplier;
    /// A client jumps to a received position that is this far away, and walks to a nearer one.
    float snapThreshold = 5.0f;

private:
    float _lagMoveSpeedRate = 0.0f;
    const char* _logTag;
    std::optional<EntityMovementInput> _oldInput;
    std::optional<EntityMovementInput> _currentInput;
    std::int64_t _acceptedPositionTimestamp = 0;
};

} // namespace Fenwyr
