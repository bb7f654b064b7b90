/*
 * Takes a character through getting on and off a ladder as a request, a confirmation and a timed
 * move. The owner's request sets ConfirmAwaiting and sends a command; the server checks it against
 * its own copy and calls all peers, and each peer then picks the ladder or exit, plays the
 * animation and starts PlayEnterOrExit. `_enterExitState` and `_enterOrExitTime` are shared by the
 * steps: they time the wait for an answer and later the move that EnterOrExitPosition
 * interpolates. `_climbingLadder` outlives both, from the confirmed entry to the end of the exit.
 */
#include "world/movement/ladders/character_ladder_component.hpp"

#include "engine/base/log.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/tasks/wait.hpp"
#include "entities/character/base_character_entity.hpp"
#include "models/game_entity_model.hpp"
#include "models/model_interfaces.hpp"

namespace Fenwyr {
namespace {

constexpr const char* kTag = "CharacterLadderComponent";
/// The most degrees between a character's walk and the way to a ladder's tip for it to get on.
constexpr float kEntryAngle = 15.0f;
/// The server's copy of a character lags behind the owner's, so it may be this far from the entrance.
constexpr float kEntryTolerance = 2.0f;
/// A refusal gets no answer, so the owner gives up after these seconds.
constexpr double kConfirmationTimeout = 3.0;
constexpr int kSettlingFrames = 2;

ILadderEnterExitModel* LadderModelOf(const BaseGameEntity& entity) {
    return dynamic_cast<ILadderEnterExitModel*>(entity.Model());
}

} // namespace

void CharacterLadderComponent::EntityUpdate() {
    // A rider has left the rungs, and would otherwise climb again wherever it gets off.
    if (_climbingLadder && Entity().PassengingVehicleEntity()) {
        LetGo();
    }
    // Only the wait expires here, since Enter and Exit are ended by their routine. A request made
    // at 10.0 lapses on the first update after 13.0, and the character may ask again.
    if (_enterExitState == EnterExitState::ConfirmAwaiting &&
        Engine::Time::PreciseUnscaledTime() - _enterOrExitTime > kConfirmationTimeout) {
        _enterExitState = EnterExitState::None;
    }
}

void CharacterLadderComponent::OnNetworkDestroy(Engine::DestroyReason reason) {
    LetGo();
}

Bounds CharacterLadderComponent::MovementBounds() const {
    const IEntityMovementComponent* movement = Entity().Movement();
    return movement ? movement->GetMovementBounds() : Bounds{GetNode().Position()};
}

LadderEntrance* CharacterLadderComponent::TriggeredLadderEntry() const {
    return LadderEntrance::FindTouching(MovementBounds());
}

Ladder::SegmentPoint CharacterLadderComponent::ClosestClimbingPoint() const {
    // The box's extent keeps the climber in front of the rungs: with extents.z at 0.4 the point
    // lies 0.4 out from the ladder's line.
    return _climbingLadder->ClosestPointOnLadderSegment(GetNode().Position(), MovementBounds().extents.z);
}

Vector3 CharacterLadderComponent::EnterOrExitPosition() const {
    const auto elapsed = static_cast<float>(Engine::Time::PreciseUnscaledTime() - _enterOrExitTime);
    // A move without duration counts as complete, which also avoids dividing by zero. Halfway
    // through a move of 0.8 s, at 0.4 s, progress is 0.5.
    const float progress = _enterOrExitDuration > 0.0f ? elapsed / _enterOrExitDuration : 1.0f;
    return Math::Lerp(_enterOrExitFromPosition, _enterOrExitToPosition, progress);
}

void CharacterLadderComponent::EnterIfHeadingForLadder(const Vector3& levelDirection) {
    // Input may repeat while a request is pending, so any state but None stops a second command.
    if (levelDirection == Math::kZero || _climbingLadder || _enterExitState != EnterExitState::None) {
        return;
    }
    const LadderEntrance* entrance = TriggeredLadderEntry();
    const Engine::Node* tip = entrance ? entrance->TipTransform() : nullptr;
    // The height is left out, because a tip far above or below would widen the angle however
    // straight the character walks. A middle entrance has no tip and so is never asked for here.
    if (tip && Math::Angle(levelDirection, Math::Flattened(tip->Position() - GetNode().Position())) < kEntryAngle) {
        BeginState(EnterExitState::ConfirmAwaiting);
        CallCmdEnterLadder();
    }
}

// The ladder stays set while waiting, so a refused exit leaves the character climbing once the
// wait has expired.
void CharacterLadderComponent::AskToExit(LadderEntranceType type) {
    BeginState(EnterExitState::ConfirmAwaiting);
    CallCmdExitLadder(type);
}

void CharacterLadderComponent::LetGo() {
    // A routine left waiting would wake later and reset the state of whatever move had begun
    // since.
    StopAllRoutines();
    _climbingLadder = nullptr;
    _enterExitState = EnterExitState::None;
}

void CharacterLadderComponent::CmdEnterLadder() {
    if (!IsServer()) {
        Engine::Log::Warning(kTag, "Only server can perform ladder entering");
        return;
    }
    const LadderEntrance* entrance = LadderEntrance::FindNearest(GetNode().Position());
    // The ladder already being climbed is refused, so a repeated request does not restart the
    // entry. The distance is from the trigger to the server's box: 1.5 passes, 2.5 does not.
    if (entrance && entrance->ladder && entrance->ladder != _climbingLadder &&
        entrance->DistanceTo(MovementBounds()) <= kEntryTolerance) {
        CallRpcConfirmEnterLadder(entrance->type);
    }
}

void CharacterLadderComponent::CmdExitLadder(LadderEntranceType type) {
    if (!IsServer()) {
        Engine::Log::Warning(kTag, "Only server can perform ladder exiting");
        return;
    }
    // Middle has no exit node, so only the two ends are let through. An exit already playing is
    // not started again.
    const bool isAnEnd = type == LadderEntranceType::Top || type == LadderEntranceType::Bottom;
    if (isAnEnd && _climbingLadder && _enterExitState != EnterExitState::Exit) {
        CallRpcConfirmExitLadder(type);
    }
}

void CharacterLadderComponent::RpcConfirmEnterLadder(LadderEntranceType type) {
    // Clears the wait and any earlier move first, so a peer that finds no ladder ends up off the
    // rungs with no state pending.
    LetGo();
    const LadderEntrance* entrance = LadderEntrance::FindNearest(GetNode().Position());
    if (!entrance || !entrance->ladder) {
        return;
    }
    // Must be set before ClosestClimbingPoint, which reads the ladder without checking it.
    _climbingLadder = entrance->ladder;
    ILadderEnterExitModel* model = LadderModelOf(Entity());
    const float duration = model ? model->GetEnterLadderAnimationDuration(type) : 0.0f;
    if (duration > 0.0f) {
        model->PlayEnterLadderAnimation(type);
    }
    PlayEnterOrExit(EnterExitState::Enter, ClosestClimbingPoint().point, duration);
}

void CharacterLadderComponent::RpcConfirmExitLadder(LadderEntranceType type) {
    // A peer that first saw the character in mid-climb knows of no ladder.
    if (!_climbingLadder) {
        return;
    }
    StopAllRoutines();
    // Everything but Top takes the bottom exit; the server has already refused Middle.
    const Engine::Node* exit =
        type == LadderEntranceType::Top ? _climbingLadder->topExitTransform : _climbingLadder->bottomExitTransform;
    ILadderEnterExitModel* model = LadderModelOf(Entity());
    const float duration = model ? model->GetExitLadderAnimationDuration(type) : 0.0f;
    if (duration > 0.0f) {
        model->PlayExitLadderAnimation(type);
    }
    PlayEnterOrExit(EnterExitState::Exit, exit ? exit->Position() : GetNode().Position(), duration);
}

void CharacterLadderComponent::BeginState(EnterExitState state) {
    _enterExitState = state;
    _enterOrExitTime = Engine::Time::PreciseUnscaledTime();
}

// Parameters are copies because the routine reads `state` again after it has been suspended. With
// a duration of 0 the state still lasts for the settling frames.
Engine::Routine CharacterLadderComponent::PlayEnterOrExit(EnterExitState state, Vector3 toPosition, float duration) {
    BeginState(state);
    _enterOrExitFromPosition = GetNode().Position();
    _enterOrExitToPosition = toPosition;
    _enterOrExitDuration = duration;
    if (duration > 0.0f) {
        co_await Engine::Seconds(duration);
    }
    co_await Engine::Frames(kSettlingFrames);
    _enterExitState = EnterExitState::None;
    // After Enter the ladder is kept, as the climb only starts then; after Exit this is what ends
    // it.
    if (state == EnterExitState::Exit) {
        _climbingLadder = nullptr;
    }
}

} // namespace Fenwyr
