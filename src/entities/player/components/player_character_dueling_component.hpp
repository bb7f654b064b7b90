#pragma once

#include "engine/base/objects/enum.hpp"
#include "entities/base/entity_component.hpp"
#include "entities/player/components/player_pairing.hpp"

namespace Fenwyr {

/// `Starting` is the countdown.
FENWYR_ENUM(DuelingState, std::uint8_t, None, Starting, Started, Timeout);

/// One player's side of a duel: a request, a countdown and a timed fight. Every peer sees the state.
class PlayerCharacterDuelingComponent : public BaseNetworkedGameEntityComponent<BasePlayerCharacterEntity> {
public:
    // Raised on the owning client.
    /// Gets the player who asks.
    Engine::Event<BasePlayerCharacterEntity&> onRequestDueling;
    /// Gets the opponent and the seconds of the countdown and of the fight.
    Engine::Event<BasePlayerCharacterEntity&, float, float> onStartDueling;
    /// Gets the loser, or null.
    Engine::Event<BasePlayerCharacterEntity*> onEndDueling;

    DuelingState GetDuelingState() const { return _duelingState.Value(); }
    bool DuelingStarting() const { return GetDuelingState() == DuelingState::Starting; }
    bool DuelingStarted() const { return GetDuelingState() == DuelingState::Started; }
    bool DuelingTimeout() const { return GetDuelingState() == DuelingState::Timeout; }
    bool DuelingStartingOrStarted() const { return DuelingStarting() || DuelingStarted(); }
    /// The unscaled time at which the countdown began; 0 or less without a duel.
    float DuelingStartTime() const { return _duelingStartTime; }
    /// The opponent, or the other player of a request that has not expired. Only the server and the two owners know.
    BasePlayerCharacterEntity* DuelingCharacter() const;
    Engine::ObjectId DuelingCharacterObjectId() const;
    bool DisableDueling() const;

    /// Server: tells both owners and stops. The loser may be null.
    void EndDueling(BasePlayerCharacterEntity* loser);
    /// Ends the duel or the request for both sides, without a word.
    void StopDueling();

    void EntityUpdate() override;

    // The owner's requests. Each answers whether it was sent.
    bool CallCmdSendDuelingRequest(Engine::ObjectId objectId);
    Engine::Command<> CallCmdAcceptDuelingRequest{*this, &PlayerCharacterDuelingComponent::CmdAcceptDuelingRequest};
    Engine::Command<> CallCmdDeclineDuelingRequest{*this, &PlayerCharacterDuelingComponent::CmdDeclineDuelingRequest};

protected:
    void OnNetworkDestroy(Engine::DestroyReason reason) override;

private:
    using Self = PlayerCharacterDuelingComponent;

    bool IsRunning() const { return _duelingStartTime > 0.0f; }
    bool HasRequestExpired() const;
    /// The other side, while it names this player too.
    Self* Opponent() const;
    void StartDueling(float countDownDuration, float duelDuration);
    void ClearDuelingData();
    void UpdateState();
    void UpdateDueling();
    /// The asker's side of a request that nobody answered in time: tells both players, once.
    void TellRequestLapsed();
    /// Owner: finds an opponent again who was out of sight.
    void FindOpponent();

    void CmdSendDuelingRequest(Engine::ObjectId objectId);
    void CmdAcceptDuelingRequest();
    void CmdDeclineDuelingRequest();
    void TargetReceiveDuelingRequest(Engine::ObjectId objectId);
    void TargetAcceptedDuelingRequest(Engine::ObjectId objectId, float countDownDuration, float duelDuration);
    void TargetEndDueling(Engine::ObjectId loserObjectId);
    /// Server: tells the owner how the duel ended.
    void TellEnd(BasePlayerCharacterEntity* loser);
    void ShowEnd(BasePlayerCharacterEntity* loser);

    Engine::Command<Engine::ObjectId> _sendRequest{*this, &Self::CmdSendDuelingRequest};
    Engine::CallToOwner<Engine::ObjectId> _pushRequest{*this, &Self::TargetReceiveDuelingRequest};
    Engine::CallToOwner<Engine::ObjectId, float, float> _pushAccepted{*this, &Self::TargetAcceptedDuelingRequest};
    Engine::CallToOwner<Engine::ObjectId> _pushEnd{*this, &Self::TargetEndDueling};
    Engine::SyncField<DuelingState> _duelingState{*this, Engine::Delivery::ReliableOrdered};

    PlayerPairing _pairing;
    Engine::Timer _check;
    float _duelingStartTime = -1.0f;
    float _countDownDuration = 0.0f;
    float _duelDuration = 0.0f;
};

} // namespace Fenwyr
