/*
 * Runs the duel window and the challenge that comes before it. Update counts CountDown down first
 * and DuelingTime after it, and raises the count-down and start events on the way. The end does
 * not come from these timers: the playing character's dueling component raises onEndDueling, and
 * EndDueling announces the result and hides the window after a wait. UpdateData numbers the duels,
 * which ties that wait to the duel it began in.
 */
#include "ui/hud/pairing/ui_dueling.hpp"

#include "engine/base/tasks/clock.hpp"
#include "engine/base/tasks/wait.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_dueling_component.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_access.hpp"
#include "ui/character/panel/ui_character.hpp"
#include "ui/framework/behaviours/ui_timer.hpp"
#include "ui/framework/view_helpers.hpp"

#include <cmath>

namespace Fenwyr {
namespace {

void ShowOpponent(UICharacter* view, BasePlayerCharacterEntity* opponent) {
    if (view) {
        view->SetNotForOwningCharacter(true);
        view->SetData(CharacterHandle(opponent));
    }
}

void ShowTimer(UITimer* timer, float seconds) {
    if (timer) {
        timer->UpdateTime(seconds);
        UI::SetActive(timer, true);
    }
}

PlayerCharacterDuelingComponent* PlayingDueling() {
    BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    return player ? &player->Dueling() : nullptr;
}

} // namespace

void UIDueling::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, uiTimerCountDown, uiTimerDuelingTime, uiAnotherCharacter, delayBeforeHideAfterEnd,
                  onCountDown, onStart, onWin, onLose);
}

Engine::Task<> UIDueling::EndDueling(BasePlayerCharacterEntity* loser) {
    // Noted before the wait and compared after it. If duel 1 ends and duel 2 opens during the
    // wait, 1 no longer matches and the window stays open.
    const int duel = _duelNumber;
    // Below zero neither branch of Update runs, so both timers stop and no late onStart is raised
    // during the wait.
    CountDown = -1;
    DuelingTime = -1;
    const BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    if (loser && player) {
        (loser->GetObjectId() == player->GetObjectId() ? onLose : onWin).Raise();
    }
    if (!loser) {
        ShowTimer(uiTimerCountDown, 0);
    }
    // The delay is rounded up to whole milliseconds: 0.0015 seconds becomes 0.002.
    co_await Engine::Seconds(std::ceil(delayBeforeHideAfterEnd * 1000) / 1000);
    if (duel == _duelNumber) {
        Hide();
    }
}

void UIDueling::OnEnable() {
    UISelectionEntry::OnEnable();
    UI::SetActive(uiTimerCountDown.Get(), false);
    UI::SetActive(uiTimerDuelingTime.Get(), false);
    // No whole second from Update equals -1, so the first step of a new count-down raises
    // onCountDown.
    _dirtyCountDown = -1;
    if (PlayerCharacterDuelingComponent* dueling = PlayingDueling()) {
        dueling->onEndDueling.Add(this, [this](BasePlayerCharacterEntity* loser) { EndDueling(loser); });
    }
}

void UIDueling::OnDisable() {
    UISelectionEntry::OnDisable();
    if (PlayerCharacterDuelingComponent* dueling = PlayingDueling()) {
        dueling->onEndDueling.RemoveAll(this);
    }
}

void UIDueling::OnDestroy() {
    onCountDown.Clear();
    onStart.Clear();
    onWin.Clear();
    onLose.Clear();
}

void UIDueling::Update() {
    UISelectionEntry::Update();
    const float delta = Engine::Time::UnscaledDeltaTime();
    if (CountDown > 0) {
        CountDown = std::max(0.0f, CountDown - delta);
        ShowTimer(uiTimerCountDown, CountDown);
        // Rounded up, so a count-down from 3 raises 3 in its first second, then 2 and 1. The 0
        // comes in the same frame as onStart, just before it.
        const int wholeSeconds = static_cast<int>(std::ceil(CountDown));
        if (wholeSeconds != _dirtyCountDown) {
            _dirtyCountDown = wholeSeconds;
            onCountDown.Raise(wholeSeconds);
        }
        if (CountDown <= 0) {
            onStart.Raise();
        }
    } else if (DuelingTime > 0) {
        // Starts in the frame after the count-down ends. Reaching 0 raises no event here.
        DuelingTime = std::max(0.0f, DuelingTime - delta);
        ShowTimer(uiTimerDuelingTime, DuelingTime);
    }
}

void UIDueling::UpdateData() {
    ++_duelNumber;
    ShowOpponent(uiAnotherCharacter, Data());
}

void UIDuelingRequest::Describe(Engine::Fields& fields) {
    UISelectionEntry::Describe(fields);
    FENWYR_FIELDS(fields, uiAnotherCharacter, formatKeyTimeLeft, uiTextTimeLeft);
    fields.Action("OnClickAccept", this, &UIDuelingRequest::OnClickAccept);
    fields.Action("OnClickDecline", this, &UIDuelingRequest::OnClickDecline);
}

void UIDuelingRequest::OnClickAccept() {
    if (PlayerCharacterDuelingComponent* dueling = PlayingDueling()) {
        dueling->CallCmdAcceptDuelingRequest();
    }
    Hide();
}

void UIDuelingRequest::OnClickDecline() {
    if (PlayerCharacterDuelingComponent* dueling = PlayingDueling()) {
        dueling->CallCmdDeclineDuelingRequest();
    }
    Hide();
}

void UIDuelingRequest::UpdateData() {
    ShowOpponent(uiAnotherCharacter, Data());
}

// Seconds become whole milliseconds, so 20 gives 20000.
int UIDuelingRequest::OpenMilliseconds() const {
    return static_cast<int>(GameAccess::Settings().duelingRequestDuration * 1000);
}

} // namespace Fenwyr
