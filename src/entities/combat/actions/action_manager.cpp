/*
 * Decides how soon a character's next action may follow the last, and resolves the timing of an
 * action that has begun. For the first, it compares both arrival times and claimed send times, and
 * limits by an allowance how many actions may pass on their claims; IsAcceptNewAction just asks,
 * and ActionAccepted must follow to record the outcome. For the second, it answers the listener at
 * once or polls the preparing fields each frame until the animation state fills them or time runs
 * out.
 */
#include "entities/combat/actions/action_manager.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/base/saving/bytes.hpp"
#include "engine/base/tasks/clock.hpp"

#include <algorithm>

namespace Fenwyr {
namespace {

/// No action is believed to have been on its way for longer.
constexpr double kMaxSecondsLate = 3.0;

double SentTime(double secondsLate) {
    // A claim from the future counts as sent now, and one of 8 seconds as 3: at time 100 it gives
    // 97.
    return Engine::Time::PreciseUnscaledTime() - std::clamp(secondsLate, 0.0, kMaxSecondsLate);
}

bool IsUsable(const std::vector<float>& triggerDurations, float totalDuration) {
    return !triggerDurations.empty() && totalDuration >= 0;
}

} // namespace

void SimulateActionTriggerData::Serialize(Engine::ByteWriter& writer) const {
    writer.Write(simulateSeed, triggerIndex, targetObjectId, aimPosition);
}

void SimulateActionTriggerData::Deserialize(Engine::ByteReader& reader) {
    reader.Read(simulateSeed, triggerIndex, targetObjectId, aimPosition);
}

void CharacterActionComponentManager::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("actionAcceptanceDuration", actionAcceptanceDuration);
}

bool CharacterActionComponentManager::IsAcceptNewAction(double secondsLate) const {
    // Take a duration of 0.05 and actions sent at 10.0 and 10.1 that both arrive at 10.4. After
    // the first, no time has passed since the last acceptance, but the send times lie 0.1 apart,
    // so the second passes if an allowance of 1 is left.
    return Engine::Time::PreciseUnscaledTime() - _lastAcceptTime > actionAcceptanceDuration ||
           (secondsLate > 0 && SentTime(secondsLate) - _lastSentTime > actionAcceptanceDuration &&
            BurstAllowance() >= 1);
}

void CharacterActionComponentManager::ActionAccepted(double secondsLate) {
    // Must precede the change of _lastAcceptTime, from which BurstAllowance works out what has
    // been regained.
    _burstAllowance = std::max(BurstAllowance() - 1, 0.0);
    _lastAcceptTime = Engine::Time::PreciseUnscaledTime();
    _lastSentTime = std::max(SentTime(secondsLate), _lastSentTime + actionAcceptanceDuration);
}

double CharacterActionComponentManager::BurstAllowance() const {
    // With a duration of 0.05, 0.1 seconds regain 2 actions. A duration of 0 would divide by zero,
    // so it grants the full allowance instead.
    const double regained = actionAcceptanceDuration > 0
                                ? (Engine::Time::PreciseUnscaledTime() - _lastAcceptTime) / actionAcceptanceDuration
                                : kMostActionsAtOnce;
    return std::min(_burstAllowance + regained, static_cast<double>(kMostActionsAtOnce));
}

float CharacterActionComponentManager::PrepareActionDefaultEndTime(float totalDuration, float animSpeedRate,
                                                                   float additionalTime) {
    const float duration = totalDuration > 0 ? totalDuration : DEFAULT_TOTAL_DURATION;
    return duration / animSpeedRate + Engine::Time::UnscaledTime() + additionalTime;
}

Engine::Task<> CharacterActionComponentManager::PrepareActionDurations(
    Engine::Ref<ICharacterActionComponentPreparation> listener, std::vector<float> triggerDurations,
    float totalDuration, float totalDurationChange, float animSpeedRate, Engine::CancelToken token) {
    const auto tell = [&](std::vector<float> triggers, float remains) {
        if (listener) {
            listener->OnPrepareActionDurations(std::move(triggers), totalDuration, remains,
                                               PrepareActionDefaultEndTime(remains, animSpeedRate));
        }
    };
    if (IsUsable(triggerDurations, totalDuration)) {
        tell(std::move(triggerDurations), totalDuration + totalDurationChange);
        co_return;
    }

    // Overwrites what an earlier action left there, which the loop would otherwise take for this
    // action's timing.
    SetPreparingActionDurations(std::move(triggerDurations), totalDuration);
    _preparingTotalDurationChange = totalDurationChange;
    float countDown = DEFAULT_STATE_SETUP_DELAY;
    do {
        co_await Engine::NextFrame(token);
        countDown -= Engine::Time::UnscaledDeltaTime();
    } while (countDown > 0 && !IsUsable(_preparingTriggerDurations, _preparingTotalDuration));

    if (countDown > 0) {
        tell(_preparingTriggerDurations, _preparingTotalDuration + _preparingTotalDurationChange);
    } else {
        // The single trigger uses up the whole remainder of 1 second, so no tail follows.
        tell({DEFAULT_TRIGGER_DURATION}, DEFAULT_TRIGGER_DURATION);
    }
}

void CharacterActionComponentManager::SetPreparingActionDurations(std::vector<float> preparingTriggerDurations,
                                                                  float preparingTotalDuration) {
    _preparingTriggerDurations = std::move(preparingTriggerDurations);
    _preparingTotalDuration = preparingTotalDuration;
}

} // namespace Fenwyr
