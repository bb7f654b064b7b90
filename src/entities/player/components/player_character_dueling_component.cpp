/*
 * Runs a duel between two players from request to result. The server checks a request, points the
 * two sides' pairings at each other and, on acceptance, starts a clock and a repeating check on
 * both; the owning clients get messages and copy the pairing and the times. Most steps reach the
 * other player through Opponent(), which holds only while both pairings agree, so whatever has to
 * be told is told, or the opponent fetched, before StopDueling() clears them. A duel ends by
 * running out of time, by a fighter standing in a safe area, or by one leaving.
 */
#include "entities/player/components/player_character_dueling_component.hpp"

#include "core/text/ui_format_keys.hpp"
#include "engine/base/log.hpp"
#include "engine/base/tasks/clock.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/client/client_generic_actions.hpp"

namespace Fenwyr {
namespace {

constexpr std::string_view kTag = "PlayerCharacterDuelingComponent";
// In seconds. Running out of time or stepping into a safe area may therefore be acted on up to
// about a second late.
constexpr float kCheckPeriod = 1.0f;

// The expiry test, the lapse notice and the time shown to the asker all read this one value, so
// the player is told the limit that is really applied.
float RequestDuration() {
    return GameAccess::Settings().duelingRequestDuration;
}

constexpr PairingWords kWords{
    .sent = UIFormatKeys::UI_FORMAT_DUEL_REQUEST_SENT,
    .unanswered = UIFormatKeys::UI_FORMAT_DUEL_REQUEST_UNANSWERED,
    .lapsed = UIFormatKeys::UI_FORMAT_DUEL_REQUEST_LAPSED,
    .tooFarApart = UIFormatKeys::UI_FORMAT_DUEL_TOO_FAR_APART,
    .declined = UIFormatKeys::UI_FORMAT_DUEL_REQUEST_DECLINED,
    .declinedByYou = UIFormatKeys::UI_FORMAT_DUEL_REQUEST_DECLINED_BY_YOU,
};

} // namespace

// The limit applies to an unanswered request only. With a limit of 30 seconds and a duel of 180,
// the opponent would otherwise vanish from DuelingCharacter() in the middle of the fight.
bool PlayerCharacterDuelingComponent::HasRequestExpired() const {
    return !IsRunning() && _pairing.HasLasted(RequestDuration());
}

// An expired request reads as nobody here although the pairing is still set. Code that handles the
// lapse therefore asks _pairing directly.
BasePlayerCharacterEntity* PlayerCharacterDuelingComponent::DuelingCharacter() const {
    return HasRequestExpired() ? nullptr : _pairing.Other();
}

// Gives 0 for an expired request.
Engine::ObjectId PlayerCharacterDuelingComponent::DuelingCharacterObjectId() const {
    return HasRequestExpired() ? 0 : _pairing.OtherObjectId();
}

// Null unless the other side names this player too. Someone who has since been paired with a third
// player is thus never told about, or cleared by, this side's duel.
PlayerCharacterDuelingComponent* PlayerCharacterDuelingComponent::Opponent() const {
    const BasePlayerCharacterEntity* other = DuelingCharacter();
    return other && other->Dueling()._pairing.Other() == &Entity() ? &other->Dueling() : nullptr;
}

bool PlayerCharacterDuelingComponent::DisableDueling() const {
    const BaseMapInfo* map = GameAccess::CurrentMapInfo();
    // A missing map counts as one that allows duels.
    return Entity().IsDead() || GameAccess::Settings().disableDueling || (map && map->disableDueling);
}

// Answers a disabled feature at once on the asking side. The server repeats the test in
// CmdSendDuelingRequest(), since the state may differ there.
bool PlayerCharacterDuelingComponent::CallCmdSendDuelingRequest(Engine::ObjectId objectId) {
    if (DisableDueling()) {
        ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_FEATURE_IS_DISABLED);
        return false;
    }
    return _sendRequest(objectId);
}

void PlayerCharacterDuelingComponent::CmdSendDuelingRequest(Engine::ObjectId objectId) {
    BasePlayerCharacterEntity& player = Entity();
    auto* asked = player.FindSpawned<BasePlayerCharacterEntity>(objectId);
    // The order matters: the null test comes before anything that reads the asked player. One who
    // merely has an open request counts as busy as well, while the asker's own unanswered request
    // does not stop him from asking someone else.
    if (DisableDueling()) {
        player.SendGameMessage(UITextKeys::UI_ERROR_FEATURE_IS_DISABLED);
    } else if (!asked) {
        player.SendGameMessage(UITextKeys::UI_ERROR_CHARACTER_NOT_FOUND);
    } else if (asked == &player || IsRunning() || asked->Dueling().IsRunning() || asked->Dueling().DuelingCharacter()) {
        player.SendGameMessage(UITextKeys::UI_ERROR_CHARACTER_IS_DUELING);
    } else if (!player.IsGameEntityInDistance(asked)) {
        PairingNotices::TellHowFar(player, *asked, UIFormatKeys::UI_FORMAT_TOO_FAR_TO_REACH);
    } else if (asked->IsInSafeArea()) {
        player.SendGameMessage(UITextKeys::UI_ERROR_CHARACTER_IS_IN_SAFE_AREA);
    } else if (player.IsInSafeArea()) {
        // The safe area would make the challenger lose as soon as the count began.
        player.SendGameMessage(UITextKeys::UI_ERROR_NO_DUEL_FROM_SAFE_AREA);
    } else {
        // Both sides are linked before the asked client hears of it, so an answer finds them
        // paired. Only the asked side is set with true; accepting requires WasAsked(), which keeps
        // the asker from accepting his own request.
        _pairing.Set(asked);
        asked->Dueling()._pairing.Set(&player, true);
        asked->Dueling()._pushRequest(GetObjectId());
        PairingNotices::Tell(player, kWords.sent, {asked->CharacterName(), PairingNotices::Seconds(RequestDuration())});
    }
}

void PlayerCharacterDuelingComponent::TellRequestLapsed() {
    // Marked before the early return below, so that a lapse nobody needs to hear of is not taken
    // up again on the next update.
    _pairing.MarkLapseTold();
    BasePlayerCharacterEntity* asked = _pairing.Other();
    // One who has since been asked by someone else, or who is duelling, has another request to think of.
    if (!asked || asked->Dueling()._pairing.Other() != &Entity() || asked->Dueling().IsRunning()) {
        return;
    }
    PairingNotices::TellLapse(Entity(), *asked, kWords, RequestDuration());
}

void PlayerCharacterDuelingComponent::CmdAcceptDuelingRequest() {
    const BasePlayerCharacterEntity& player = Entity();
    if (IsRunning()) {
        player.SendGameMessage(UITextKeys::UI_ERROR_CANNOT_ACCEPT_DUELING_REQUEST);
        return;
    }
    Self* opponent = Opponent();
    // Read from the pairing itself, because Opponent() is already null for an expired request.
    // With a limit of 30 seconds and an answer arriving after 31, both pairings still match and
    // the branch below treats it as a lapse, not as a bad request.
    BasePlayerCharacterEntity* asker = _pairing.WasAsked() ? _pairing.Other() : nullptr;
    if (!opponent && asker && asker->Dueling()._pairing.Other() == &player && !asker->Dueling().IsRunning()) {
        // An answer that crossed the lapse on the line. Each side hears of the lapse once: when it was told as it
        // lapsed, that word is on its way to this player too.
        if (!asker->Dueling()._pairing.LapseTold()) {
            asker->Dueling().TellRequestLapsed();
        }
        StopDueling();
        return;
    }
    // Stays NONE when the duel may begin. The branches that send their own messages to this player
    // return by themselves; the others leave their text here for the shared exit.
    UITextKeys refusal = UITextKeys::NONE;
    if (!opponent || !_pairing.WasAsked()) {
        refusal = UITextKeys::UI_ERROR_CANNOT_ACCEPT_DUELING_REQUEST;
    } else if (!player.IsGameEntityInDistance(&opponent->Entity())) {
        PairingNotices::TellHowFar(player, opponent->Entity(), UIFormatKeys::UI_FORMAT_TOO_FAR_TO_REACH);
        PairingNotices::TellHowFar(opponent->Entity(), player, kWords.tooFarApart);
        StopDueling();
        return;
    } else if (player.IsInSafeArea()) {
        // The challenger would otherwise never hear why nothing began, and the one accepting not whose challenge fell.
        player.SendGameMessage(UITextKeys::UI_ERROR_CHARACTER_IS_IN_SAFE_AREA);
        PairingNotices::TellEachOfTheOther(player, UIFormatKeys::UI_FORMAT_DUEL_ACCEPTED_IN_SAFE_AREA,
                                           opponent->Entity(), UIFormatKeys::UI_FORMAT_DUEL_CHALLENGE_MET_IN_SAFE_AREA);
        StopDueling();
        return;
    } else if (opponent->Entity().IsInSafeArea()) {
        // The challenger has stepped into one since: the count would begin with his loss.
        refusal = UITextKeys::UI_ERROR_CHARACTER_IS_IN_SAFE_AREA;
        opponent->Entity().SendGameMessage(UITextKeys::UI_ERROR_NO_DUEL_FROM_SAFE_AREA);
    }
    if (refusal != UITextKeys::NONE) {
        player.SendGameMessage(refusal);
        StopDueling();
        return;
    }

    const GameInstance& game = GameAccess::Settings();
    // Each side gets its own clock and check, and each owner is sent the other's id. The pairings
    // made by the request stay in place.
    for (const auto& [side, otherSide] : {std::pair(opponent, this), std::pair(this, opponent)}) {
        side->StartDueling(game.duelingCountDownDuration, game.duelingDuration);
        side->_pushAccepted(otherSide->GetObjectId(), game.duelingCountDownDuration, game.duelingDuration);
    }
}

void PlayerCharacterDuelingComponent::CmdDeclineDuelingRequest() {
    // Otherwise a player could slip out of a fight that is going badly.
    if (IsRunning()) {
        return;
    }
    // Fetched before StopDueling() breaks the pairing. It is null for an expired request, and then
    // only the one declining gets a message.
    const Self* opponent = Opponent();
    if (opponent) {
        opponent->Entity().SendGameMessage(UITextKeys::UI_ERROR_DUELING_REQUEST_DECLINED);
    }
    Entity().SendGameMessage(UITextKeys::UI_ERROR_DUELING_REQUEST_DECLINED);
    if (opponent) {
        PairingNotices::TellDeclined(Entity(), opponent->Entity(), kWords);
    }
    StopDueling();
}

// Runs on server and client alike, but only the server sets the state and runs the check. A
// client's clock starts when the message reaches it.
void PlayerCharacterDuelingComponent::StartDueling(float countDownDuration, float duelDuration) {
    ClearDuelingData();
    _duelingStartTime = Engine::Time::UnscaledTime();
    _countDownDuration = countDownDuration;
    _duelDuration = duelDuration;
    if (IsServer()) {
        UpdateState();
        _check = Every(0.0f, kCheckPeriod, [this] { UpdateDueling(); });
    }
}

// Leaves the pairing alone: StartDueling() comes through here with a request just accepted and
// still needs to know the opponent.
void PlayerCharacterDuelingComponent::ClearDuelingData() {
    _duelingStartTime = -1.0f;
    _check.Stop();
    if (IsServer()) {
        _duelingState.SetValue(DuelingState::None);
    }
}

void PlayerCharacterDuelingComponent::EntityUpdate() {
    // Nothing else looks at a request that nobody answers, and the asker would wait for ever.
    if (IsServer() && !IsRunning() && _pairing.HasLapsedUntold(RequestDuration())) {
        TellRequestLapsed();
    }
    if (!IsRunning()) {
        return;
    }
    if (IsServer()) {
        UpdateState();
    } else if (IsOwnerClient() && DuelingStartingOrStarted() && !_pairing.Other()) {
        FindOpponent();
    }
}

// With a countdown of 5 seconds and a duel of 60, the state is Starting up to and including 5,
// Started after that, and Timeout once more than 65 have passed.
void PlayerCharacterDuelingComponent::UpdateState() {
    const float elapsed = Engine::Time::UnscaledTime() - _duelingStartTime;
    if (elapsed > _countDownDuration + _duelDuration) {
        _duelingState.SetValue(DuelingState::Timeout);
    } else {
        _duelingState.SetValue(elapsed > _countDownDuration ? DuelingState::Started : DuelingState::Starting);
    }
}

void PlayerCharacterDuelingComponent::UpdateDueling() {
    // Kept in a local because EndDueling() resets the state, and the choice of message below still
    // depends on it. When time has run out, a fighter in a safe area does not lose.
    const bool hasRunOut = DuelingTimeout();
    if (!hasRunOut && !Entity().IsInSafeArea()) {
        return;
    }
    // Has to be fetched before EndDueling(), which clears both pairings. That call also stops the
    // other side's check, so the duel is ended once, by whichever side notices first.
    const Self* opponent = Opponent();
    EndDueling(hasRunOut ? nullptr : &Entity());
    // The duel's window shows only who won, so each side then reads why it ended, naming the other.
    if (!opponent) {
        return;
    }
    const BasePlayerCharacterEntity& other = opponent->Entity();
    if (hasRunOut) {
        PairingNotices::TellEachOfTheOther(Entity(), UIFormatKeys::UI_FORMAT_DUEL_TIMED_OUT, other,
                                           UIFormatKeys::UI_FORMAT_DUEL_TIMED_OUT);
    } else {
        PairingNotices::TellEachOfTheOther(Entity(), UIFormatKeys::UI_FORMAT_DUEL_LOST_IN_SAFE_AREA, other,
                                           UIFormatKeys::UI_FORMAT_DUEL_WON_BY_SAFE_AREA);
    }
}

// Tried again on each update until the opponent's entity is spawned on this client. The times are
// copied, as StartDueling() would set the clock back to zero: an opponent found 20 seconds in must
// show 20 seconds gone.
void PlayerCharacterDuelingComponent::FindOpponent() {
    auto* opponent = Entity().FindSpawned<BasePlayerCharacterEntity>(_pairing.OtherObjectId());
    if (!opponent) {
        return;
    }
    _pairing.Set(opponent);
    Self& otherSide = opponent->Dueling();
    otherSide._pairing.Set(&Entity());
    otherSide._duelingStartTime = _duelingStartTime;
    otherSide._countDownDuration = _countDownDuration;
    otherSide._duelDuration = _duelDuration;
}

// A null loser means that nobody lost. Both sides are told before StopDueling(), after which the
// opponent could no longer be reached.
void PlayerCharacterDuelingComponent::EndDueling(BasePlayerCharacterEntity* loser) {
    if (Self* opponent = Opponent()) {
        opponent->TellEnd(loser);
    }
    TellEnd(loser);
    StopDueling();
}

void PlayerCharacterDuelingComponent::TellEnd(BasePlayerCharacterEntity* loser) {
    // A host's own player hears at once: a loser who is leaving is gone before a message would arrive.
    if (IsOwnerClient()) {
        ShowEnd(loser);
    } else {
        // An id of 0 stands for no loser.
        _pushEnd(loser ? loser->GetObjectId() : 0);
    }
}

void PlayerCharacterDuelingComponent::StopDueling() {
    // The list is built before the loop clears anything, so Opponent() is still found. It is null
    // when the pairing is not mutual, and then only this side is cleared.
    for (Self* side : {Opponent(), this}) {
        if (side) {
            side->ClearDuelingData();
            side->_pairing.Clear();
        }
    }
}

void PlayerCharacterDuelingComponent::OnNetworkDestroy(Engine::DestroyReason /*reason*/) {
    // Taken now because EndDueling() clears the pairing, and the farewell message below still
    // needs the opponent.
    const Self* opponent = IsServer() ? Opponent() : nullptr;
    // Leaving loses only a fight that has begun; one that is still counting down or has run out has no loser.
    if (IsServer() && IsRunning()) {
        EndDueling(DuelingStarted() ? &Entity() : nullptr);
    }
    // The one left behind then hears who went, whether the duel was fought or only asked for.
    if (opponent) {
        PairingNotices::Tell(opponent->Entity(), UIFormatKeys::UI_FORMAT_DUEL_PARTNER_LEFT, {Entity().CharacterName()});
    }
    // A request that never became a duel has not been through EndDueling(), so this side is
    // cleared here; after a duel it changes nothing more.
    ClearDuelingData();
    _pairing.Clear();
}

void PlayerCharacterDuelingComponent::TargetReceiveDuelingRequest(Engine::ObjectId objectId) {
    if (auto* requester = Entity().FindSpawned<BasePlayerCharacterEntity>(objectId)) {
        onRequestDueling.Raise(*requester);
    }
}

void PlayerCharacterDuelingComponent::TargetAcceptedDuelingRequest(Engine::ObjectId objectId, float countDownDuration,
                                                                   float duelDuration) {
    auto* opponent = Entity().FindSpawned<BasePlayerCharacterEntity>(objectId);
    if (!opponent) {
        return;
    }
    // On a host the server's side has already started both, and doing it again would restart their
    // clocks. A plain client sets up the opponent's component too, since the accept message goes
    // to each owner about his own duel.
    if (!IsServer()) {
        _pairing.Set(opponent);
        opponent->Dueling()._pairing.Set(&Entity());
        StartDueling(countDownDuration, duelDuration);
        opponent->Dueling().StartDueling(countDownDuration, duelDuration);
    }
    onStartDueling.Raise(*opponent, countDownDuration, duelDuration);
}

void PlayerCharacterDuelingComponent::TargetEndDueling(Engine::ObjectId loserObjectId) {
    auto* loser = Entity().FindSpawned<BasePlayerCharacterEntity>(loserObjectId);
    if (!loser) {
        Engine::Log::Warning(kTag, "Entity bulunamadı. loserObjectId: {}", loserObjectId);
    }
    // Clears both sides on this client before the listeners hear of the end; the loser was looked
    // up beforehand and may be null.
    StopDueling();
    ShowEnd(loser);
}

void PlayerCharacterDuelingComponent::ShowEnd(BasePlayerCharacterEntity* loser) {
    if (!onEndDueling.HasListeners()) {
        Engine::Log::Warning(kTag, "onEndDueling olayı atanmamış.");
    }
    onEndDueling.Raise(loser);
}

} // namespace Fenwyr
