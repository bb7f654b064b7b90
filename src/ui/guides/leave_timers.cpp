/*
 * Runs two countdowns that end in StopGame. UIBotControl first counts down the gap between checks,
 * then shows a code and counts down the time to answer, and Reset returns it to the start of that
 * cycle. UILogout has a single count, which OnEnable refills.
 */
#include "ui/guides/leave_timers.hpp"

#include "engine/base/math/random.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "net/base_game_network_manager.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {
namespace {

// Must stay above 0, which _generatedCode uses for no code.
constexpr int kLowestCode = 1000;
constexpr int kCodeLimit = 9999;

void StopGame() {
    if (BaseGameNetworkManager* manager = BaseGameNetworkManager::Singleton()) {
        manager->StopHost();
    }
}

void ShowSeconds(TextWrapper* label, float seconds) {
    UI::SetText(label, std::to_string(Math::ToInt(std::max(seconds, 0.0f))));
}

} // namespace

void UIBotControl::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, uiBotControl, inputCode, leftTimeText, generatedCodeText, botControlTime, inputDuration);
    fields.Action("CheckCode", this, &UIBotControl::CheckCode);
}

void UIBotControl::Reset() {
    _leftBotControlTime = botControlTime;
    _leftInputDurationTime = inputDuration;
    _generatedCode = 0;
    UI::SetText(leftTimeText, "0");
    UI::SetText(generatedCodeText, "0");
    UI::SetInput(inputCode, "");
    UI::SetActive(uiBotControl, false);
}

void UIBotControl::CheckCode() {
    // With 4821 due, typing 4821 starts a new cycle and 4820 stops the game. An empty result
    // equals no code and also fails the second test.
    if (const std::optional<int> code = Engine::Text::ParseInt(UI::TextOf(inputCode)); code == _generatedCode) {
        Reset();
    } else if (code) {
        StopGame();
    }
}

void UIBotControl::Update() {
    const BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    if (!player || player->autoAttack || !uiBotControl) {
        return;
    }
    // Stays at or below zero while a code is due, so later frames pass the test below until Reset
    // refills it.
    _leftBotControlTime -= Engine::Time::DeltaTime();
    if (_leftBotControlTime > 0) {
        return;
    }
    if (_generatedCode == 0) {
        _generatedCode = Engine::Random::Range(kLowestCode, kCodeLimit);
        UI::SetText(generatedCodeText, std::to_string(_generatedCode));
    }
    // The frame that shows the panel takes nothing off the answer time. A panel hidden by other
    // means comes back here with the same code and the seconds that were left.
    if (!uiBotControl->IsActiveSelf()) {
        ShowSeconds(leftTimeText, _leftInputDurationTime);
        uiBotControl->SetActive(true);
        return;
    }
    _leftInputDurationTime -= Engine::Time::DeltaTime();
    ShowSeconds(leftTimeText, _leftInputDurationTime);
    if (_leftInputDurationTime < 0) {
        // Refills both clocks first; otherwise a component that outlives the stop would ask for it
        // again on the next frame.
        Reset();
        StopGame();
    }
}

void UILogout::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, leftTimeText, leftBotControlTime);
}

void UILogout::OnEnable() {
    // A player who chose to stay and leaves later expects the whole count again, not the rest of the old one.
    _secondsLeft = leftBotControlTime;
    _startTimer = true;
}

void UILogout::Update() {
    // The flag is cleared only once the count is below zero, so each showing stops the game at
    // most once. The test precedes the subtraction: a count that falls to -0.01 shows 0 in this
    // frame and stops the game in the next.
    if (_secondsLeft < 0 && std::exchange(_startTimer, false)) {
        StopGame();
        return;
    }
    _secondsLeft -= Engine::Time::DeltaTime();
    ShowSeconds(leftTimeText, _secondsLeft);
}

} // namespace Fenwyr
