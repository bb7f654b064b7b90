/*
 * Turns requests to stop, teleport, push and dash into shared movement state, and decides on which
 * peer they count. An owner that sends input to an authoritative server gathers it through
 * `PendingInput` until the next write, while dashes and teleports are marked by `Announce` and
 * wait in `_unsentEvents`. `NoteForces` has to follow every change of the force list, because
 * `UpdateForces` returns early on the flag that it sets. A dash that was requested or received
 * lasts until `EndFrame`, so a step has to look at it before that.
 */
#include "world/movement/base_entity_movement.hpp"

#include "engine/base/log.hpp"
#include "engine/base/objects/fields.hpp"
#include "entities/base/base_game_entity.hpp"
#include "net/base_game_network_manager.hpp"

#include <algorithm>

namespace Fenwyr {
namespace {

// A diagonal has to satisfy both rules: backward and left together need `canSideSprint` as well as
// `canBackwardSprint`. Without any direction there is no sprint.
bool CanSprintThatWay(const BaseGameEntity& entity, MovementState state) {
    using enum MovementState;
    return HasDirectionMovement(state) && (entity.canSideSprint || (state & (Left | Right)) == None) &&
           (entity.canBackwardSprint || !HasFlag(state, Backward));
}

bool Allows(const BaseGameEntity& entity, MovementState state, ExtraMovementState extraState) {
    switch (extraState) {
    case ExtraMovementState::IsSprinting:
        return CanSprintThatWay(entity, state) && entity.CanMove() && entity.CanSprint();
    case ExtraMovementState::IsWalking:
        return HasDirectionMovement(state) && entity.CanWalk();
    case ExtraMovementState::IsCrouching:
        return entity.CanCrouch();
    case ExtraMovementState::IsCrawling:
        return entity.CanCrawl();
    // No ability is asked for here, so a value without a case of its own is returned unchanged on
    // foot.
    default:
        return true;
    }
}

} // namespace

// Under water or on a climb the result is none, whatever the entity's abilities are, because they
// are not even asked for.
ExtraMovementState ValidateExtraMovementState(const BaseGameEntity& entity, MovementState movementState,
                                              ExtraMovementState extraMovementState) {
    const bool isOnFoot =
        !HasFlag(movementState, MovementState::IsUnderWater) && !HasFlag(movementState, MovementState::IsClimbing);
    return isOnFoot && Allows(entity, movementState, extraMovementState) ? extraMovementState
                                                                         : ExtraMovementState::None;
}

void BaseEntityMovement::Describe(Engine::Fields& fields) {
    NetworkBehaviour::Describe(fields);
    fields.Add("movementSecure", movementSecure);
    fields.Add("dashingForceApplier", dashingForceApplier);
    fields.Add("snapThreshold", snapThreshold);
}

void BaseEntityMovement::OnSetOwnerClient(bool isOwnerClient) {
    DropPath();
    _inputDirection = Math::kZero;
    _tempMovementState = MovementState::None;
    // Input gathered under the previous owner must be neither sent nor compared with what comes
    // next.
    _oldInput.reset();
    _currentInput.reset();
    if (IsServer()) {
        // Otherwise an owner's first report could claim all the time since the epoch.
        _acceptedPositionTimestamp = Manager()->ServerTimestamp();
    } else {
        // The jumps and dashes that this client replayed while another peer moved the entity are not its own to send.
        _unsentEvents = MovementState::None;
        if (isOwnerClient) {
            // The server may have teleported the entity before this client knew of it.
            Announce(MovementState::IsTeleport);
        }
    }
}

// Nothing of this life may reach the next one. The timestamp goes back to 0 because a later
// message that is older than the accepted one would be refused.
void BaseEntityMovement::OnNetworkDestroy(Engine::DestroyReason reason) {
    DropPath();
    EndFrame();
    _movementForceAppliers.Clear();
    NoteForces();
    _movementState = MovementState::IsGrounded;
    _extraMovementState = ExtraMovementState::None;
    _tempExtraMovementState = ExtraMovementState::None;
    _unsentEvents = MovementState::None;
    _acceptedPositionTimestamp = 0;
    _isServerWaitingTeleportConfirm = false;
}

bool BaseEntityMovement::CanPredictMovement() const {
    return IsOwnerClientOrOwnedByServer() || (movementSecure == MovementSecure::ServerAuthoritative && IsServer());
}

bool BaseEntityMovement::TakesInput() const {
    return CanPredictMovement() && Entity().CanMove();
}

// A host is owner client and server at once. It moves the entity directly and has nobody to send
// input to, so it is left out.
bool BaseEntityMovement::SendsInput() const {
    return movementSecure == MovementSecure::ServerAuthoritative && IsOwnerClient() && !IsServer();
}

void BaseEntityMovement::StopMove() {
    // `PendingInput` creates an input if there is none, so a stop is recorded even when no step
    // was taken since the last message.
    if (EntityMovementInput* input = PendingInput()) {
        input->isStopped = true;
        if (IsFollowingPath()) {
            // The server must not go on to a destination that was given up.
            input->position = GetNode().Position();
        }
    }
    // This comes last, because `IsFollowingPath` above has to see the path that is being given up.
    DropPath();
}

void BaseEntityMovement::SetExtraMovementState(ExtraMovementState extraMovementState) {
    if (TakesInput()) {
        _tempExtraMovementState = extraMovementState;
    }
}

void BaseEntityMovement::Teleport(const Vector3& position, const Quaternion& rotation, bool stillMoveAfterTeleport) {
    if (!IsServer()) {
        Engine::Log::Warning(_logTag, "Teleport function shouldn't be called at client [{}]", GetNode().name);
        return;
    }
    Announce(MovementState::IsTeleport);
    _stillMoveAfterTeleport = stillMoveAfterTeleport;
    // Only an owner on another peer has to confirm. Until its message carries `IsTeleport`,
    // `AdmitFromOwner` refuses what it sends, which would still tell of the old place. For a host
    // or an entity owned by the server nobody would answer, and the wait would not end.
    _isServerWaitingTeleportConfirm = !IsOwnerClientOrOwnedByServer();
    OnTeleport(position, Math::ToEuler(rotation).y, stillMoveAfterTeleport);
}

// Besides moving the node, this raises the manager's flag for the physics of this dimension.
// Without a manager only the node moves.
void BaseEntityMovement::PlaceAt(const Vector3& position) {
    GetNode().SetPosition(position);
    if (BaseGameNetworkManager* manager = BaseGameEntity::CurrentGameManager()) {
        const bool is2D = _dimension == DimensionType::Dimension2D;
        (is2D ? manager->ShouldPhysicSyncTransforms2D : manager->ShouldPhysicSyncTransforms) = true;
    }
}

void BaseEntityMovement::ApplyForce(const Vector3& direction, ApplyMovementForceMode mode, float force,
                                    float deceleration, float duration) {
    // Clients would drop every state that carried a force which is not finite.
    if (IsServer() && Math::IsFinite(direction * force) && Math::IsFinite(deceleration)) {
        // The product was checked and not just its factors, since two finite values can overflow:
        // 1e20 times 1e20 is beyond the range of a float.
        _movementForceAppliers.Add({mode, force, deceleration, duration, direction});
        NoteForces();
    }
}

void BaseEntityMovement::ClearAllForces() {
    if (IsServer()) {
        _movementForceAppliers.Clear();
        NoteForces();
    }
}

// As a request the dash depends on `CanDash` in `TakesDash`. Left as accepted, it would start
// without that question.
void BaseEntityMovement::TakeAcceptedDashAsRequest() {
    if (_acceptedDash && CanPredictMovement()) {
        _isDashRequested = true;
        _acceptedDash = false;
    }
}

bool BaseEntityMovement::TakesDash() {
    TakeAcceptedDashAsRequest();
    return _acceptedDash || (_isDashRequested && Entity().CanDash());
}

void BaseEntityMovement::StartDash(const Vector3& forward) {
    // A copy is changed, so the configured dash keeps its own mode and direction for the next
    // time.
    EntityMovementForceApplier dash = dashingForceApplier;
    dash.mode = ApplyMovementForceMode::Dash;
    dash.direction = forward;
    _movementForceAppliers.Add(dash);
    NoteForces();
    Announce(MovementState::IsDash);
}

// `CheckOwnerMove` runs before the reported dash is accepted, so the dash is not among the forces
// yet and its speed is added here. With forces of 3 and a dash speed of 10, the result is 13.
float BaseEntityMovement::PushSpeed(const MovementSnapshot& report) const {
    const bool startsDash = HasFlag(report.movementState, MovementState::IsDash) && Entity().CanDash();
    return _movementForceAppliers.TotalSpeed() + (startsDash ? dashingForceApplier.speed : 0.0f);
}

void BaseEntityMovement::EndFrame() {
    _isDashRequested = false;
    _acceptedDash = false;
    _acceptedJump = false;
}

void BaseEntityMovement::PrefetchStepState() const {
    // The network behaviour keeps who owns the object and its manager just past the engine's component. The entity
    // lies just before the interface that the state follows, and from there to the last flag of the state is less
    // than a line, so that its two ends name every line of it.
    const auto* start = reinterpret_cast<const char*>(static_cast<const Engine::Component*>(this));
    const auto* state = reinterpret_cast<const char*>(static_cast<const IEntityMovement*>(this));
    __builtin_prefetch(start + sizeof(Engine::Component));
    // One byte before the interface lies the end of the entity's pointer, which may be on an
    // earlier line than the state itself.
    __builtin_prefetch(state - 1);
    __builtin_prefetch(&_hasForces);
}

EntityMovementInput* BaseEntityMovement::PendingInput() {
    if (!SendsInput()) {
        return nullptr;
    }
    // A new input starts at the present position, so one that records only a stop or an event
    // still names a real place.
    if (!_currentInput) {
        _currentInput.emplace().position = GetNode().Position();
    }
    return &*_currentInput;
}

void BaseEntityMovement::RecordMove(MovementState state, const Vector3& position, bool isKeyMovement) {
    if (EntityMovementInput* input = PendingInput()) {
        input->movementState = state;
        input->position = position;
        input->isKeyMovement = isKeyMovement;
        // A move after a stop takes the stop back, as long as both fall within the same message.
        input->isStopped = false;
    }
}

float BaseEntityMovement::CalculateCurrentMoveSpeed(float maxMoveSpeed, float deltaTime) {
    // A force runs at full speed on the server, and is over before the ramp would be.
    if (!SendsInput() ||
        std::ranges::any_of(_movementForceAppliers.All(), &EntityMovementForceApplier::IsReplaceMovement)) {
        return maxMoveSpeed;
    }
    // Two round trips in seconds: 100 ms gives 0.2. With frames of 0.05 s the rate then grows by
    // 0.25 each, so a top speed of 6 is reached as 1.5, 3, 4.5 and 6, if the ramp was restarted at
    // 0. Without a measured round trip the full speed applies at once.
    const float rampSeconds = 2.0f * 0.001f * static_cast<float>(RoundTripTime());
    _lagMoveSpeedRate = rampSeconds > 0.0f ? std::min(_lagMoveSpeedRate + deltaTime / rampSeconds, 1.0f) : 1.0f;
    return maxMoveSpeed * _lagMoveSpeedRate;
}

} // namespace Fenwyr
