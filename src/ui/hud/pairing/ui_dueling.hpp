#pragma once

#include "engine/base/tasks/task.hpp"
#include "ui/framework/selection/ui_selection_entry.hpp"
#include "ui/social/invitation_countdown.hpp"

namespace Fenwyr {

class BasePlayerCharacterEntity;
class UICharacter;
class UITimer;

/// The duel with another player: the count-down to the start, the time left, and who won.
class UIDueling final : public UISelectionEntry<Engine::Ref<BasePlayerCharacterEntity>> {
public:
    using CountDownEvent = Engine::Event<int>;

    Engine::Ref<UITimer> uiTimerCountDown;
    Engine::Ref<UITimer> uiTimerDuelingTime;
    Engine::Ref<UICharacter> uiAnotherCharacter;
    float delayBeforeHideAfterEnd = 3.0f;
    /// Whole seconds left before the start.
    CountDownEvent onCountDown;
    Engine::Event<> onStart;
    Engine::Event<> onWin;
    Engine::Event<> onLose;

    /// Seconds before the start and of the duel.
    float CountDown = 0;
    float DuelingTime = 0;

    void Describe(Engine::Fields& fields) override;

    /// Null when the time ran out.
    Engine::Task<> EndDueling(BasePlayerCharacterEntity* loser);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void UpdateData() override;

    int _dirtyCountDown = -1;
    /// Counts the duels shown, so that the closing wait of one leaves the next open.
    int _duelNumber = 0;
};

/// Asks whether to fight another player, for as long as the challenge stands.
class UIDuelingRequest final : public UIInvitationEntry<Engine::Ref<BasePlayerCharacterEntity>> {
public:
    Engine::Ref<UICharacter> uiAnotherCharacter;

    /// Lists the actions `OnClickAccept` and `OnClickDecline`.
    void Describe(Engine::Fields& fields) override;

    void OnClickAccept();
    void OnClickDecline();

private:
    void UpdateData() override;
    int OpenMilliseconds() const override;
};

} // namespace Fenwyr
