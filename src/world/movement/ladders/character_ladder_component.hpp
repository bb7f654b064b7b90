#pragma once

#include "entities/base/entity_component.hpp"
#include "world/movement/ladders/ladder.hpp"

namespace Fenwyr {

class BaseCharacterEntity;

enum class EnterExitState : std::uint8_t { None, Enter, Exit, ConfirmAwaiting };

/// Gets a character on and off ladders: its owner asks, the server confirms, and every peer plays the same move.
class CharacterLadderComponent final : public BaseNetworkedGameEntityComponent<BaseCharacterEntity> {
public:
    void EntityUpdate() override;

    /// The entrance that the character touches now, or null.
    LadderEntrance* TriggeredLadderEntry() const;
    /// Set from the start of getting on until the end of getting off.
    Ladder* ClimbingLadder() const { return _climbingLadder; }
    EnterExitState GetEnterExitState() const { return _enterExitState; }
    /// Where the character belongs at this moment of getting on or off.
    Vector3 EnterOrExitPosition() const;
    /// The climber's place on the ladder that is nearest to where it is. It must be climbing.
    Ladder::SegmentPoint ClosestClimbingPoint() const;

    /// Owner side: asks to get on, if the character walks towards the tip of an entrance that it touches.
    void EnterIfHeadingForLadder(const Vector3& levelDirection);
    /// Owner side: asks to get off.
    void AskToExit(LadderEntranceType type);
    /// Lets go at once, on this peer.
    void LetGo();

    /// Server. Each confirms to all peers, or refuses silently.
    void CmdEnterLadder();
    void CmdExitLadder(LadderEntranceType type);

    Engine::Command<> CallCmdEnterLadder{*this, &CharacterLadderComponent::CmdEnterLadder};
    Engine::Command<LadderEntranceType> CallCmdExitLadder{*this, &CharacterLadderComponent::CmdExitLadder};

private:
    void OnNetworkDestroy(Engine::DestroyReason reason) override;

    void RpcConfirmEnterLadder(LadderEntranceType type);
    void RpcConfirmExitLadder(LadderEntranceType type);
    void BeginState(EnterExitState state);
    Engine::Routine PlayEnterOrExit(EnterExitState state, Vector3 toPosition, float duration);
    Bounds MovementBounds() const;

    Engine::CallToAll<LadderEntranceType> CallRpcConfirmEnterLadder{*this,
                                                                    &CharacterLadderComponent::RpcConfirmEnterLadder};
    Engine::CallToAll<LadderEntranceType> CallRpcConfirmExitLadder{*this,
                                                                   &CharacterLadderComponent::RpcConfirmExitLadder};

    Engine::Ref<Ladder> _climbingLadder;
    EnterExitState _enterExitState = EnterExitState::None;
    /// The unscaled time at which the state began.
    double _enterOrExitTime = 0.0;
    float _enterOrExitDuration = 0.0f;
    Vector3 _enterOrExitFromPosition;
    Vector3 _enterOrExitToPosition;
};

} // namespace Fenwyr
