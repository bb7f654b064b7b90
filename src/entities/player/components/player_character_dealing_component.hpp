#pragma once

#include "engine/base/objects/enum.hpp"
#include "entities/base/entity_component.hpp"
#include "entities/player/components/dealing_character_items.hpp"
#include "entities/player/components/player_pairing.hpp"

namespace Fenwyr {

enum class UITextKeys : std::uint16_t;

FENWYR_ENUM(DealingState, std::uint8_t, None, Dealing, LockDealing, ConfirmDealing);

/// One player's side of a trade. The server holds the trade; an owner asks, and is told both sides' offers.
class PlayerCharacterDealingComponent : public BaseNetworkedGameEntityComponent<BasePlayerCharacterEntity> {
public:
    // Raised on the owning client. The first two get the other player.
    Engine::Event<BasePlayerCharacterEntity&> onRequestDealing;
    Engine::Event<BasePlayerCharacterEntity&> onStartDealing;
    Engine::Event<DealingState> onUpdateDealingState;
    Engine::Event<DealingState> onUpdateAnotherDealingState;
    Engine::Event<int> onUpdateDealingGold;
    Engine::Event<int> onUpdateAnotherDealingGold;
    Engine::Event<DealingCharacterItems> onUpdateDealingItems;
    Engine::Event<DealingCharacterItems> onUpdateAnotherDealingItems;

    // Known on the server and the owning client.
    DealingState GetDealingState() const { return _dealingState; }
    int DealingGold() const { return _dealingGold; }
    const DealingCharacterItems& DealingItems() const { return _dealingItems; }
    /// The partner, or the other player of a request that has not expired.
    BasePlayerCharacterEntity* DealingCharacter() const;
    bool DisableDealing() const;

    /// Server: ends the trade or the request for both sides, without a message.
    void StopDealing();

    // The owner's requests. Each answers whether it was sent.
    bool CallCmdSendDealingRequest(Engine::ObjectId objectId);
    Engine::Command<> CallCmdAcceptDealingRequest{*this, &PlayerCharacterDealingComponent::CmdAcceptDealingRequest};
    Engine::Command<> CallCmdDeclineDealingRequest{*this, &PlayerCharacterDealingComponent::CmdDeclineDealingRequest};
    /// Takes a stack's id and an amount.
    Engine::Command<std::string, int> CallCmdSetDealingItem{*this, &PlayerCharacterDealingComponent::CmdSetDealingItem};
    Engine::Command<int> CallCmdSetDealingGold{*this, &PlayerCharacterDealingComponent::CmdSetDealingGold};
    Engine::Command<> CallCmdLockDealing{*this, &PlayerCharacterDealingComponent::CmdLockDealing};
    Engine::Command<> CallCmdConfirmDealing{*this, &PlayerCharacterDealingComponent::CmdConfirmDealing};
    Engine::Command<> CallCmdCancelDealing{*this, &PlayerCharacterDealingComponent::CmdCancelDealing};

protected:
    void OnSetup() override;
    void EntityUpdate() override;

private:
    using Self = PlayerCharacterDealingComponent;

    /// The other side, while it names this player too.
    Self* Partner() const;
    void Tell(UITextKeys message) const;
    /// The asker's side of a request that nobody answered in time: tells both players, once.
    void TellRequestLapsed();
    /// Tells the player when the trade is in another state.
    bool ExpectState(DealingState state) const;
    /// Each tells both owners.
    void SetDealingState(DealingState state);
    void SetDealingGold(int gold);
    void SetDealingItems(DealingCharacterItems items);
    void ClearDealingData();
    void OpenTradeWith(const Self& partner);
    void StopDealingAtServer();

    void CmdSendDealingRequest(Engine::ObjectId objectId);
    void CmdAcceptDealingRequest();
    void CmdDeclineDealingRequest();
    void CmdSetDealingItem(const std::string& id, int amount);
    void CmdSetDealingGold(int gold);
    void CmdLockDealing();
    void CmdConfirmDealing();
    void CmdCancelDealing();

    /// Tells the players what stands in the way.
    bool CanExchangeWith(const Self& partner) const;
    /// What of the offer the player no longer has, as it was offered: nothing while the whole offer holds.
    TradedGoods Shortfall() const;
    /// Gives what moved.
    TradedGoods ExchangeDealingItemsAndGold(BasePlayerCharacterEntity& receiver);

    void TargetRpcReceiveDealingRequest(Engine::ObjectId objectId);
    void TargetRpcAcceptedDealingRequest(Engine::ObjectId objectId);
    void TargetRpcUpdateDealingState(DealingState state);
    void TargetRpcUpdateDealingGold(int gold);
    void TargetRpcUpdateDealingItems(const DealingCharacterItems& items);
    void TargetRpcUpdateAnotherDealingState(DealingState state) { onUpdateAnotherDealingState.Raise(state); }
    void TargetRpcUpdateAnotherDealingGold(int gold) { onUpdateAnotherDealingGold.Raise(gold); }
    void TargetRpcUpdateAnotherDealingItems(const DealingCharacterItems& items) {
        onUpdateAnotherDealingItems.Raise(items);
    }

    Engine::Command<Engine::ObjectId> _sendRequest{*this, &Self::CmdSendDealingRequest};
    Engine::CallToOwner<Engine::ObjectId> _pushRequest{*this, &Self::TargetRpcReceiveDealingRequest};
    Engine::CallToOwner<Engine::ObjectId> _pushAccepted{*this, &Self::TargetRpcAcceptedDealingRequest};
    Engine::CallToOwner<DealingState> _pushState{*this, &Self::TargetRpcUpdateDealingState};
    Engine::CallToOwner<DealingState> _pushAnotherState{*this, &Self::TargetRpcUpdateAnotherDealingState};
    Engine::CallToOwner<int> _pushGold{*this, &Self::TargetRpcUpdateDealingGold};
    Engine::CallToOwner<int> _pushAnotherGold{*this, &Self::TargetRpcUpdateAnotherDealingGold};
    Engine::CallToOwner<DealingCharacterItems> _pushItems{*this, &Self::TargetRpcUpdateDealingItems};
    Engine::CallToOwner<DealingCharacterItems> _pushAnotherItems{*this, &Self::TargetRpcUpdateAnotherDealingItems};

    DealingState _dealingState = DealingState::None;
    int _dealingGold = 0;
    DealingCharacterItems _dealingItems;
    PlayerPairing _pairing;
};

} // namespace Fenwyr
