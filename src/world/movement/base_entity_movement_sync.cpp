/*
 * Writes and reads the movement messages. The server sends its state and forces to clients, while
 * an owner client sends its transform or its input, as `movementSecure` decides; the same setting
 * picks the reader at the server, so both peers must agree on it. A message from an owner has to
 * pass `AdmitFromOwner` before its movement is used, then its timestamp is accepted, and its jumps
 * and dashes are taken after the move. Events wait in `_unsentEvents` until a message has carried
 * them.
 */
#include "engine/replication/game_network_manager.hpp"
#include "entities/base/base_game_entity.hpp"
#include "world/movement/base_entity_movement.hpp"

namespace Fenwyr {
namespace {

/// An owner's timestamp that is further than this from the server's clock is ignored; in milliseconds.
constexpr std::int64_t LAG_BUFFER = 2'000'000;

} // namespace

MovementSnapshot BaseEntityMovement::TakeSnapshot() const {
    // The entity's node is this one, reached through memory that sending has at hand.
    const Engine::Node& node = Entity().GetNode();
    // `_movementState` may still show a jump or dash that `TakeStates` got from a message. Masking
    // it out leaves `_unsentEvents` as the only source of events, so none is sent twice.
    return {.movementState = (_movementState & ~kEventFlags) | _unsentEvents,
            .extraMovementState = _extraMovementState,
            .position = node.Position(),
            .yAngle = Math::ToYaw(node.Rotation()),
            .direction2D = Direction2D()};
}

bool BaseEntityMovement::WriteClientState(std::int64_t writeTimestamp, ByteWriter& writer, bool& shouldSendReliably) {
    // A host's entity is written by `WriteServerState` instead.
    if (!IsOwnerClient() || IsServer()) {
        return false;
    }
    shouldSendReliably = _unsentEvents != MovementState::None;
    if (movementSecure == MovementSecure::NotSecure) {
        TakeSnapshot().Write(writer, _dimension);
    } else if (!WriteInput(writer, shouldSendReliably)) {
        // Leaving here keeps the unsent events for the next attempt, as they are cleared only
        // after a message was written.
        return false;
    }
    _unsentEvents = MovementState::None;
    return true;
}

// To be called only where `SendsInput` holds, since `PendingInput` is null elsewhere.
bool BaseEntityMovement::WriteInput(ByteWriter& writer, bool& shouldSendReliably) {
    EntityMovementInput& input = *PendingInput();
    const MovementSnapshot now = TakeSnapshot();
    input.movementState = (input.movementState & ~kEventFlags) | _unsentEvents;
    // The wish itself stays in `_tempExtraMovementState`: a walk asked for under water is sent as
    // none, and counts again on land.
    input.extraMovementState = ValidateExtraMovementState(Entity(), input.movementState, _tempExtraMovementState);
    input.yAngle = now.yAngle;
    input.direction2D = now.direction2D;

    const std::optional<MovementInputMessage> message = DifferInputEnoughToSend(_oldInput, input);
    if (!message) {
        // The input stays pending, and later steps go on changing it.
        return false;
    }
    // Only a plain step is replaced by the next one if it gets lost.
    using enum EntityMovementInputState;
    shouldSendReliably |= !input.isKeyMovement || message->Has(IsStopped) || message->Has(Other);
    message->Write(writer, _dimension);
    // What was sent becomes the basis of the next comparison, and the emptied slot makes
    // `PendingInput` begin anew from the position at that time.
    _oldInput = std::exchange(_currentInput, std::nullopt);
    return true;
}

bool BaseEntityMovement::WriteServerState(std::int64_t writeTimestamp, ByteWriter& writer, bool& shouldSendReliably) {
    if (!IsServer()) {
        return false;
    }
    MovementSnapshot state = TakeSnapshot();
    if (HasFlag(_unsentEvents, MovementState::IsTeleport) && !_stillMoveAfterTeleport) {
        // `IsTeleport` on its own tells the client not to go on moving, which `TakeTeleport` finds
        // out by comparing for equality. Other flags beside it would mean that the move continues.
        state.movementState = MovementState::IsTeleport;
    }
    state.Write(writer, _dimension);
    writer.Write(_movementForceAppliers);
    shouldSendReliably = std::exchange(_unsentEvents, MovementState::None) != MovementState::None;
    return true;
}

void BaseEntityMovement::Announce(MovementState event) {
    _unsentEvents |= event;
    // Without an identity the event is still kept, and goes out with the next state that is
    // written.
    if (Engine::NetworkIdentity* identity = Identity()) {
        identity->MarkStateEvent();
    }
}

void BaseEntityMovement::SkipServerState() {
    _unsentEvents = MovementState::None;
}

void BaseEntityMovement::ReadServerStateAtClient(std::int64_t peerTimestamp, ByteReader& reader) {
    if (IsServer()) {
        return;
    }
    const MovementSnapshot state = MovementSnapshot::Read(reader, _dimension);
    // The forces follow the state in the order of writing. They are taken over even if the state
    // turns out to be older than the accepted one.
    reader.Read(_movementForceAppliers);
    NoteForces();
    // A teleport is taken whatever its timestamp, because the server may be waiting for the
    // owner's answer.
    if (HasFlag(state.movementState, MovementState::IsTeleport)) {
        TakeTeleport(state);
    } else if (peerTimestamp >= _acceptedPositionTimestamp) {
        FollowServerState(state, AcceptTimestamp(peerTimestamp));
    }
    // A dash that the owner sent comes back in the server's state once the server starts it.
    // Replayed by the owner, it would start a second time.
    if (!IsOwnerClient()) {
        AcceptEvents(state.movementState, state.yAngle);
    }
}

void BaseEntityMovement::TakeTeleport(const MovementSnapshot& state) {
    OnTeleport(state.position, state.yAngle, state.movementState != MovementState::IsTeleport);
    if (IsOwnerClient()) {
        // This is the confirmation for which `AdmitFromOwner` waits on the server.
        Announce(MovementState::IsTeleport);
        // What was pending would send the server back to the old place.
        _currentInput.reset();
        _oldInput.reset();
    }
}

void BaseEntityMovement::ReadClientStateAtServer(std::int64_t peerTimestamp, ByteReader& reader) {
    if (!IsServer() || IsOwnerClient()) {
        return;
    }
    if (movementSecure == MovementSecure::NotSecure) {
        ReadSyncTransformAtServer(peerTimestamp, reader);
    } else {
        ReadMovementInputAtServer(peerTimestamp, reader);
    }
}

void BaseEntityMovement::ReadSyncTransformAtServer(std::int64_t peerTimestamp, ByteReader& reader) {
    const MovementSnapshot report = MovementSnapshot::Read(reader, _dimension);
    if (!AdmitFromOwner(peerTimestamp, report.movementState)) {
        return;
    }
    TakeStates(report);
    // This has to come after `AdmitFromOwner`, which compares with the previous timestamp, and
    // before the move, which needs the seconds.
    const float seconds = AcceptTimestamp(peerTimestamp);
    if (IsClient()) {
        FollowOwner(report, seconds);
    } else {
        CheckOwnerMove(report, seconds);
    }
    // Last, so that `PushSpeed` does not find the dash both in the report and among the forces.
    AcceptEvents(report.movementState, report.yAngle);
}

void BaseEntityMovement::ReadMovementInputAtServer(std::int64_t peerTimestamp, ByteReader& reader) {
    const MovementInputMessage message = MovementInputMessage::Read(reader, _dimension);
    if (!AdmitFromOwner(peerTimestamp, message.input.movementState) || !Entity().CanMove()) {
        return;
    }
    // The steps until the next message go on reading this, and a jump left in it would be asked
    // for again in each of them.
    _tempMovementState = message.input.movementState & ~kEventFlags;
    _tempExtraMovementState = message.input.extraMovementState;
    FollowInput(message, AcceptTimestamp(peerTimestamp));
    AcceptEvents(message.input.movementState, std::nullopt);
    // The stop is applied after the input, so that it also ends a walk which this same message set
    // up.
    if (message.Has(EntityMovementInputState::IsStopped)) {
        DropPath();
    }
}

bool BaseEntityMovement::AdmitFromOwner(std::int64_t peerTimestamp, MovementState state) {
    // Cleared before the checks below, so that the confirming message can itself be admitted.
    if (HasFlag(state, MovementState::IsTeleport)) {
        _isServerWaitingTeleportConfirm = false;
    }
    const std::int64_t now = Manager()->ServerTimestamp();
    const bool isTimely = peerTimestamp >= now - LAG_BUFFER && peerTimestamp <= now + LAG_BUFFER;
    // A rider's own movement is off, and a message that was already on its way must not move it out of the seat.
    return IsComponentEnabled() && !_isServerWaitingTeleportConfirm && isTimely &&
           peerTimestamp >= _acceptedPositionTimestamp && !IsOvertaken(state);
}

float BaseEntityMovement::AcceptTimestamp(std::int64_t peerTimestamp) {
    const std::int64_t previous = std::exchange(_acceptedPositionTimestamp, peerTimestamp);
    // The difference is taken in whole milliseconds first, since a float could not hold large
    // timestamps exactly. From 10,000 to 10,050 with a round trip of 80 this gives 0.13 seconds.
    return 0.001f * (static_cast<float>(peerTimestamp - previous) + static_cast<float>(RoundTripTime()));
}

void BaseEntityMovement::AcceptEvents(MovementState state, std::optional<float> yAngle) {
    // A jump from an earlier message in this frame is kept until `EndFrame`, even if this one has
    // none.
    _acceptedJump |= HasFlag(state, MovementState::IsJump);
    if (HasFlag(state, MovementState::IsDash)) {
        _acceptedDash = true;
        FaceForDash(yAngle);
    }
}

void BaseEntityMovement::TakeStates(const MovementSnapshot& snapshot) {
    // The shown state keeps a jump or dash, while the state that steers the next steps drops all
    // events.
    _movementState = snapshot.movementState & ~MovementState::IsTeleport;
    _tempMovementState = snapshot.movementState & ~kEventFlags;
    _extraMovementState = snapshot.extraMovementState;
    _tempExtraMovementState = snapshot.extraMovementState;
}

bool BaseEntityMovement::ShouldSnapTo(const Vector3& position) const {
    const bool obeysServer = movementSecure == MovementSecure::ServerAuthoritative || !IsOwnerClient();
    // A position at exactly the threshold already snaps: with the default of 5, a distance of 4.9
    // is walked.
    return obeysServer && Math::Distance(position, GetNode().Position()) >= snapThreshold;
}

int BaseEntityMovement::RoundTripTime() const {
    if (IsServer()) {
        // An entity without a player has no connection to measure, and counts as having no delay.
        return Player() ? Player()->Rtt() : 0;
    }
    return Manager() ? Manager()->Rtt() : 0;
}

} // namespace Fenwyr
