/*
 * Runs a trade between two players from the request to the exchange. Each player has such a
 * component, and two of them are partners while their pairings point at each other. On the server
 * the commands move each side from `None` through `Dealing` and `LockDealing` to `ConfirmDealing`,
 * and the setters push each change to the player and to the partner. The second confirmation
 * checks both offers and swaps them. `StopDealing` resets both sides after that, and also after a
 * refusal, a cancellation, a death or a departure.
 */
#include "entities/player/components/player_character_dealing_component.hpp"

#include "characters/currencies.hpp"
#include "core/generic_utils.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/game_message_handlers.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/player_log.hpp"
#include "net/client/client_generic_actions.hpp"
#include "records/character_data_extensions.hpp"

#include <cmath>

namespace Fenwyr {
namespace {

/// How much of what was offered of it the stack still has: none once it is no longer the stack offered. Only its lock
/// may have run down meanwhile.
int StillHeld(CharacterItem stack, const CharacterItem& offered) {
    // With 5 offered, a stack of 8 counts as 5 and a stack of 3 as 3.
    const int held = std::min(stack.amount, offered.amount);
    // `stack` is a copy, so the amount and lock time can be overwritten to keep them out of the
    // comparison. A difference in anything else that is compared makes it another item, and the
    // result is 0.
    stack.amount = offered.amount;
    stack.lockRemainsDuration = offered.lockRemainsDuration;
    return stack == offered ? held : 0;
}

// The gold is that of the whole deal and is repeated in the entry of each item, so the entries of
// one deal must not be added up.
void LogDeal(const BasePlayerCharacterEntity& giver, const BasePlayerCharacterEntity& receiver,
             const CharacterItem& item, int gold) {
    PlayerLog::Write(giver, {
                                .action = "ITEM_DEAL_BETWEEN_PLAYERS",
                                .name = item.GetItem()->defaultTitle,
                                .level = item.level,
                                .amount = item.amount,
                                .bonus = PlayerLog::JoinSockets(item.sockets),
                                .arg1 = "Target Player: " + receiver.CharacterName(),
                                .arg2 = "Gold: " + std::to_string(gold),
                            });
}

float RequestDuration() {
    return GameAccess::Settings().dealingRequestDuration;
}

constexpr PairingWords kWords{
    .sent = UIFormatKeys::UI_FORMAT_TRADE_REQUEST_SENT,
    .unanswered = UIFormatKeys::UI_FORMAT_TRADE_REQUEST_UNANSWERED,
    .lapsed = UIFormatKeys::UI_FORMAT_TRADE_REQUEST_LAPSED,
    .tooFarApart = UIFormatKeys::UI_FORMAT_TRADE_TOO_FAR_APART,
    .declined = UIFormatKeys::UI_FORMAT_TRADE_REQUEST_DECLINED,
    .declinedByYou = UIFormatKeys::UI_FORMAT_TRADE_REQUEST_DECLINED_BY_YOU,
};

} // namespace

void PlayerCharacterDealingComponent::OnSetup() {
    _dealingState = DealingState::None;
    _dealingGold = 0;
    _dealingItems.clear();
    _pairing.Clear();
    Entity().onDead.Add(this, &Self::StopDealingAtServer);
    // Or the partner of a player who leaves would be left trading with nobody, its items locked.
    Entity().onNetworkDestroy.Add(this, &Self::StopDealingAtServer);
}

BasePlayerCharacterEntity* PlayerCharacterDealingComponent::DealingCharacter() const {
    // Only a request expires. With a duration of 30 seconds, a request 31 seconds old yields null,
    // while an open trade of that age still yields its partner. The pairing itself stays set,
    // which is how a lapse can still be recognised later.
    const bool hasExpired = _dealingState == DealingState::None && _pairing.HasLasted(RequestDuration());
    return hasExpired ? nullptr : _pairing.Other();
}

PlayerCharacterDealingComponent* PlayerCharacterDealingComponent::Partner() const {
    const BasePlayerCharacterEntity* other = DealingCharacter();
    // Both must point at each other. If A asked B and then asked C, B still points at A, but A no
    // longer points back, so B has no partner.
    return other && other->Dealing()._pairing.Other() == &Entity() ? &other->Dealing() : nullptr;
}

bool PlayerCharacterDealingComponent::DisableDealing() const {
    const BaseMapInfo* map = GameAccess::CurrentMapInfo();
    // Without map info, dealing is allowed.
    return Entity().IsDead() || (map && map->disableDealing);
}

void PlayerCharacterDealingComponent::Tell(UITextKeys message) const {
    Entity().SendGameMessage(message);
}

void PlayerCharacterDealingComponent::EntityUpdate() {
    // Nothing else looks at a request that nobody answers, and the asker would wait for ever.
    if (IsServer() && _dealingState == DealingState::None && _pairing.HasLapsedUntold(RequestDuration())) {
        TellRequestLapsed();
    }
}

void PlayerCharacterDealingComponent::TellRequestLapsed() {
    // Marked before the checks below, so that a lapse is handled once even if nobody is told.
    // Otherwise `EntityUpdate` would come back here on every update.
    _pairing.MarkLapseTold();
    // Read from the pairing because `Partner` already returns null for a request that has expired.
    BasePlayerCharacterEntity* asked = _pairing.Other();
    // One who has since been asked by someone else, or who is trading, has another request to think of.
    if (!asked || asked->Dealing()._pairing.Other() != &Entity() || asked->IsDealing()) {
        return;
    }
    PairingNotices::TellLapse(Entity(), *asked, kWords, RequestDuration());
}

bool PlayerCharacterDealingComponent::ExpectState(DealingState state) const {
    if (_dealingState != state) {
        Tell(UITextKeys::UI_ERROR_INVALID_DEALING_STATE);
    }
    return _dealingState == state;
}

void PlayerCharacterDealingComponent::SetDealingState(DealingState state) {
    // Asked first: in the state `None` a partner of long standing counts as expired.
    const Self* partner = Partner();
    _dealingState = state;
    _pushState(state);
    // The partner's client receives this as the other side's state, separate from its own.
    if (partner) {
        partner->_pushAnotherState(state);
    }
}

void PlayerCharacterDealingComponent::SetDealingGold(int gold) {
    _dealingGold = gold;
    _pushGold(gold);
    if (const Self* partner = Partner()) {
        partner->_pushAnotherGold(gold);
    }
}

void PlayerCharacterDealingComponent::SetDealingItems(DealingCharacterItems items) {
    _dealingItems = std::move(items);
    _pushItems(_dealingItems);
    if (const Self* partner = Partner()) {
        partner->_pushAnotherItems(_dealingItems);
    }
}

void PlayerCharacterDealingComponent::ClearDealingData() {
    // The gold goes first: once the state is `None`, an old pairing counts as expired, `Partner`
    // returns null and the partner would not hear of the change.
    SetDealingGold(0);
    SetDealingState(DealingState::None);
    // The items are cleared without a push. The player's client empties its own list when it
    // receives the state `None`.
    _dealingItems.clear();
}

void PlayerCharacterDealingComponent::StopDealing() {
    // Looked up once and kept, because after the states are reset `Partner` may no longer find the
    // other side.
    Self* partner = Partner();
    if (partner) {
        partner->ClearDealingData();
    }
    ClearDealingData();
    // The pairings are cleared only after both sides' data, since the setters reach the other
    // client through them. Clearing one earlier would leave that client with old values.
    if (partner) {
        partner->_pairing.Clear();
    }
    _pairing.Clear();
}

void PlayerCharacterDealingComponent::StopDealingAtServer() {
    // `OnSetup` adds the death and destroy handlers on clients too, but only the server may end a
    // trade.
    if (IsServer()) {
        StopDealing();
    }
}

bool PlayerCharacterDealingComponent::CallCmdSendDealingRequest(Engine::ObjectId objectId) {
    if (DisableDealing()) {
        ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_FEATURE_IS_DISABLED);
        return false;
    }
    return _sendRequest(objectId);
}

void PlayerCharacterDealingComponent::CmdSendDealingRequest(Engine::ObjectId objectId) {
    BasePlayerCharacterEntity& player = Entity();
    auto* asked = player.FindSpawned<BasePlayerCharacterEntity>(objectId);
    if (DisableDealing()) {
        Tell(UITextKeys::UI_ERROR_FEATURE_IS_DISABLED);
    } else if (!asked) {
        Tell(UITextKeys::UI_ERROR_CHARACTER_NOT_FOUND);
    } else if (asked == &player || player.IsDealing() || asked->IsDealing() || asked->Dealing().DealingCharacter()) {
        // This also covers asking oneself and asking someone with a request still pending. A
        // lapsed request does not block a new one, because `DealingCharacter` is null by then.
        Tell(UITextKeys::UI_ERROR_CHARACTER_IS_DEALING);
    } else if (!player.IsGameEntityInDistance(asked)) {
        PairingNotices::TellHowFar(player, *asked, UIFormatKeys::UI_FORMAT_TOO_FAR_TO_REACH);
    } else {
        // Replaces a request that the asker still had open with someone else. That other player
        // then has no partner, since the asker no longer points back.
        _pairing.Set(asked);
        // The flag marks the side that was asked. `CmdAcceptDealingRequest` tests it, so the asker
        // cannot accept their own request.
        asked->Dealing()._pairing.Set(&player, true);
        asked->Dealing()._pushRequest(GetObjectId());
        PairingNotices::Tell(player, kWords.sent, {asked->CharacterName(), PairingNotices::Seconds(RequestDuration())});
    }
}

void PlayerCharacterDealingComponent::CmdAcceptDealingRequest() {
    if (_dealingState != DealingState::None) {
        Tell(UITextKeys::UI_ERROR_CANNOT_ACCEPT_DEALING_REQUEST);
        return;
    }
    Self* partner = Partner();
    BasePlayerCharacterEntity* asker = _pairing.WasAsked() ? _pairing.Other() : nullptr;
    // Both sides still point at each other and yet there is no partner. As the state is `None`
    // here, only expiry explains that.
    const bool hasLapsed = !partner && asker && asker->Dealing()._pairing.Other() == &Entity();
    if (hasLapsed) {
        // An answer that crossed the lapse on the line. Each side hears of the lapse once: when it was told as it
        // lapsed, that word is on its way to this player too.
        if (!asker->Dealing()._pairing.LapseTold()) {
            asker->Dealing().TellRequestLapsed();
        }
        StopDealing();
    } else if (!partner || !_pairing.WasAsked()) {
        // Ends up here when the request has been replaced or withdrawn, or when the asker tries to
        // accept.
        Tell(UITextKeys::UI_ERROR_CANNOT_ACCEPT_DEALING_REQUEST);
        StopDealing();
    } else if (!Entity().IsGameEntityInDistance(&partner->Entity())) {
        // The distance was tested when the request was made, but either player may have moved
        // since.
        PairingNotices::TellHowFar(Entity(), partner->Entity(), UIFormatKeys::UI_FORMAT_TOO_FAR_TO_REACH);
        PairingNotices::TellHowFar(partner->Entity(), Entity(), kWords.tooFarApart);
        StopDealing();
    } else {
        partner->OpenTradeWith(*this);
        OpenTradeWith(*partner);
    }
}

void PlayerCharacterDealingComponent::OpenTradeWith(const Self& partner) {
    // Drops whatever an earlier offer left, so the trade opens with no gold and no items on this
    // side.
    ClearDealingData();
    SetDealingState(DealingState::Dealing);
    _pushAccepted(partner.GetObjectId());
}

void PlayerCharacterDealingComponent::CmdDeclineDealingRequest() {
    // Found before `StopDealing`, which breaks the pairing. Without a partner only the one who
    // declined is told.
    const Self* partner = Partner();
    if (partner) {
        partner->Tell(UITextKeys::UI_ERROR_DEALING_REQUEST_DECLINED);
    }
    Tell(UITextKeys::UI_ERROR_DEALING_REQUEST_DECLINED);
    // Each side then reads who declined whose request.
    if (partner) {
        PairingNotices::TellDeclined(Entity(), partner->Entity(), kWords);
    }
    StopDealing();
}

void PlayerCharacterDealingComponent::CmdSetDealingItem(const std::string& id, int amount) {
    // The index is -1 when no stack has this id; the state is tested first below, so a wrong state
    // is still reported.
    const int index = IndexOfNonEquipItem(Entity(), id);
    if (!ExpectState(DealingState::Dealing) || index < 0) {
        return;
    }
    // A copy: the stack in the inventory is untouched until the exchange, which is why the offer
    // is checked again then.
    CharacterItem offered = Entity().NonEquipItems()[index];
    if (IsEmptySlot(offered) || amount < 1 || amount > offered.amount) {
        return;
    }
    const int limit = GameAccess::Settings().dealingItemsLimit;
    if (offered.GetItem()->restrictDealing) {
        Tell(UITextKeys::UI_ERROR_ITEM_DEALING_RESTRICTED);
    } else if (limit > 0 && std::ssize(_dealingItems) >= limit) {
        Tell(UITextKeys::UI_ERROR_REACHED_DEALING_ITEMS_LIMIT);
    } else {
        // An earlier offer of the same stack is replaced, not added to: offering 3 and then 5
        // leaves one entry of 5. The new list is built apart and handed over whole, so both
        // clients receive the complete offer.
        DealingCharacterItems items = _dealingItems;
        std::erase_if(items, [&id](const CharacterItem& item) { return item.id == id; });
        offered.amount = amount;
        items.push_back(std::move(offered));
        SetDealingItems(std::move(items));
    }
}

void PlayerCharacterDealingComponent::CmdSetDealingGold(int gold) {
    if (ExpectState(DealingState::Dealing)) {
        // Clamped to what the player has: with 100 gold, 250 becomes 100 and -5 becomes 0.
        SetDealingGold(std::max(0, std::min(gold, Entity().Gold())));
    }
}

void PlayerCharacterDealingComponent::CmdLockDealing() {
    if (ExpectState(DealingState::Dealing)) {
        // This freezes the offer, because the item and gold commands accept only the state
        // `Dealing`.
        SetDealingState(DealingState::LockDealing);
    }
}

void PlayerCharacterDealingComponent::CmdConfirmDealing() {
    Self* partner = Partner();
    // The partner may have locked or already confirmed. The `<` relies on the order of the enum,
    // where `ConfirmDealing` has to come after `LockDealing`.
    if (_dealingState != DealingState::LockDealing || !partner || partner->_dealingState < DealingState::LockDealing) {
        Tell(UITextKeys::UI_ERROR_INVALID_DEALING_STATE);
        return;
    }
    SetDealingState(DealingState::ConfirmDealing);
    // The first to confirm stops here and waits. The second confirmation goes on, so the exchange
    // runs once per trade.
    if (partner->_dealingState != DealingState::ConfirmDealing) {
        return;
    }
    if (CanExchangeWith(*partner)) {
        // What this side gives is what the partner gets, so the two texts are swapped in the
        // partner's notice.
        const std::string given = ExchangeDealingItemsAndGold(partner->Entity()).Write();
        const std::string got = partner->ExchangeDealingItemsAndGold(Entity()).Write();
        // The reward notices show only what came, and to the side that gave alone nothing at all.
        PairingNotices::Tell(Entity(), UIFormatKeys::UI_FORMAT_TRADE_DONE,
                             {partner->Entity().CharacterName(), given, got});
        PairingNotices::Tell(partner->Entity(), UIFormatKeys::UI_FORMAT_TRADE_DONE,
                             {Entity().CharacterName(), got, given});
    }
    // Also reached when the exchange was refused, so the players then have to start a new trade.
    StopDealing();
}

void PlayerCharacterDealingComponent::CmdCancelDealing() {
    // Each side reads who called the trade off.
    const Self* partner = Partner();
    const std::string& name = Entity().CharacterName();
    // In the state `None` there was at most a request, and no trade that could be called off.
    if (partner && partner->_dealingState != DealingState::None) {
        PairingNotices::Tell(partner->Entity(), UIFormatKeys::UI_FORMAT_TRADE_CALLED_OFF, {name});
    }
    if (_dealingState != DealingState::None) {
        if (partner) {
            PairingNotices::Tell(Entity(), UIFormatKeys::UI_FORMAT_TRADE_CALLED_OFF_BY_YOU,
                                 {partner->Entity().CharacterName()});
        } else {
            Tell(UITextKeys::UI_ERROR_DEALING_CANCELED);
        }
    }
    StopDealing();
}

TradedGoods PlayerCharacterDealingComponent::Shortfall() const {
    const BasePlayerCharacterEntity& player = Entity();
    // With 100 offered and 60 left, 40 is missing. A negative balance counts as 0, so no more than
    // the offer can be missing.
    TradedGoods missing{.gold = std::max(0, _dealingGold - std::max(0, player.Gold()))};
    for (const CharacterItem& offered : _dealingItems) {
        const int index = IndexOfNonEquipItem(player, offered.id);
        // A stack that is gone counts as 0 held, so the whole offered amount is missing. If 5 were
        // offered and 3 are left, 2 are missing.
        const int held = index >= 0 ? StillHeld(player.NonEquipItems()[index], offered) : 0;
        if (held < offered.amount) {
            missing.items.emplace_back(offered.amount - held, offered.dataId);
        }
    }
    return missing;
}

bool PlayerCharacterDealingComponent::CanExchangeWith(const Self& partner) const {
    bool isShort = false;
    // Runs once from each side's view. It does not stop at the first shortfall, so both players
    // learn of everything that is missing before the trade ends.
    for (const auto& [side, other] : {std::pair(this, &partner), std::pair(&partner, this)}) {
        const TradedGoods missing = side->Shortfall();
        if (missing.IsNothing()) {
            continue;
        }
        // What no longer holds, and on whose side, is told to both.
        isShort = true;
        const std::string goods = missing.Write();
        PairingNotices::Tell(side->Entity(), UIFormatKeys::UI_FORMAT_TRADE_OFFER_FELL_SHORT,
                             {other->Entity().CharacterName(), goods});
        PairingNotices::Tell(other->Entity(), UIFormatKeys::UI_FORMAT_TRADE_PARTNERS_OFFER_FELL_SHORT,
                             {side->Entity().CharacterName(), goods});
    }
    if (isShort) {
        return false;
    }
    // Tested before anything has moved, and only with the items coming in, so the room that a
    // receiver's own offer would free is not taken into account.
    for (const auto& [giver, receiver] : {std::pair(this, &partner), std::pair(&partner, this)}) {
        if (IncreasingItemsWillOverwhelming(receiver->Entity(), giver->_dealingItems)) {
            giver->Tell(UITextKeys::UI_ERROR_ANOTHER_CHARACTER_WILL_OVERWHELMING);
            receiver->Tell(UITextKeys::UI_ERROR_WILL_OVERWHELMING);
            return false;
        }
    }
    // Each side is tested as the receiver of the other's gold.
    if (!VerifyGold(partner.Entity(), _dealingGold) || !VerifyGold(Entity(), partner._dealingGold)) {
        Tell(UITextKeys::UI_ERROR_EXCEEDED_MAXIMUM_GOLD_LIMIT);
        return false;
    }
    return true;
}

// Call it only after `CanExchangeWith` has succeeded, with nothing in between: the index and the
// amount of each stack are used here without another test.
TradedGoods PlayerCharacterDealingComponent::ExchangeDealingItemsAndGold(BasePlayerCharacterEntity& receiver) {
    BasePlayerCharacterEntity& giver = Entity();
    TradedGoods moved{.gold = _dealingGold};
    for (const CharacterItem& offered : _dealingItems) {
        const int index = IndexOfNonEquipItem(giver, offered.id);
        // Copied from the stack as it is now, not from the offer, so the item arrives with its
        // present lock time. Only the amount comes from the offer.
        CharacterItem given = giver.NonEquipItems()[index];
        given.amount = offered.amount;
        // The receiver gets the item before the giver loses it, so one that cannot be added stays
        // with the giver and out of `moved`.
        if (IncreaseItems(receiver, given)) {
            receiver.OnRewardItem(RewardGivenType::Dealing, given);
            DecreaseItemsByIndex(giver, index, given.amount, false);
            moved.Add(given);
        }
        LogDeal(giver, receiver, given, _dealingGold);
    }
    // Done after the loop, once the stacks have all been handled, and for both inventories, as
    // both have changed.
    FillEmptySlots(giver);
    FillEmptySlots(receiver);

    giver.SetGold(giver.Gold() - _dealingGold);
    receiver.SetGold(GenericUtils::Increase(receiver.Gold(), _dealingGold));
    receiver.OnRewardGold(RewardGivenType::Dealing, _dealingGold);
    return moved;
}

void PlayerCharacterDealingComponent::TargetRpcReceiveDealingRequest(Engine::ObjectId objectId) {
    // If the asker is not spawned on this client, the request raises no event.
    if (auto* requester = Entity().FindSpawned<BasePlayerCharacterEntity>(objectId)) {
        onRequestDealing.Raise(*requester);
    }
}

void PlayerCharacterDealingComponent::TargetRpcAcceptedDealingRequest(Engine::ObjectId objectId) {
    auto* partner = Entity().FindSpawned<BasePlayerCharacterEntity>(objectId);
    if (!partner) {
        return;
    }
    // A client has to set both directions itself, or `Partner` would find no match there. A host
    // shares the server's pairings, which are already set and also record who was asked.
    if (!IsServer()) {
        _pairing.Set(partner);
        partner->Dealing()._pairing.Set(&Entity());
    }
    onStartDealing.Raise(*partner);
}

// A host hears these after the fact, when its own values may be newer.

void PlayerCharacterDealingComponent::TargetRpcUpdateDealingState(DealingState state) {
    if (!IsServer()) {
        _dealingState = state;
        // Does for the client what `ClearDealingData` does on the server, which sends no empty
        // list.
        if (state == DealingState::None) {
            _dealingItems.clear();
        }
    }
    // Raised on a host too, with the value that was sent rather than the one held now.
    onUpdateDealingState.Raise(state);
}

void PlayerCharacterDealingComponent::TargetRpcUpdateDealingGold(int gold) {
    if (!IsServer()) {
        _dealingGold = gold;
    }
    onUpdateDealingGold.Raise(gold);
}

void PlayerCharacterDealingComponent::TargetRpcUpdateDealingItems(const DealingCharacterItems& items) {
    if (!IsServer()) {
        // Replaces the whole list, as each push carries the complete offer.
        _dealingItems = items;
    }
    onUpdateDealingItems.Raise(items);
}

} // namespace Fenwyr
