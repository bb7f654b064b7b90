#pragma once

#include "engine/base/tasks/wait.hpp"
#include "engine/replication/connection.hpp"
#include "engine/scene/component.hpp"
#include "gamedata/combat/aim_position.hpp"

#include <cstdint>
#include <vector>

namespace Fenwyr {

/// One trigger of an action, as its owner sends it and the server passes it on.
struct SimulateActionTriggerData {
    int simulateSeed = 0;
    std::uint8_t triggerIndex = 0;
    Engine::ObjectId targetObjectId = 0;
    AimPosition aimPosition;

    void Serialize(Engine::ByteWriter& writer) const;
    void Deserialize(Engine::ByteReader& reader);
    bool operator==(const SimulateActionTriggerData&) const = default;
};

/// How far a replayed action has come.
struct SimulatingActionTriggerHistory {
    int TriggeredIndex = 0;
    int TriggerLength = 0;

    explicit SimulatingActionTriggerHistory(int triggerLength) : TriggerLength(triggerLength) {}
};

/// Takes an action's timing once it is known.
class ICharacterActionComponentPreparation {
public:
    virtual ~ICharacterActionComponentPreparation() = default;

    /// `totalDuration` is the one that was asked with; the resolved total is `remainsDurationWithoutSpeedRate`.
    virtual void OnPrepareActionDurations(std::vector<float> triggerDurations, float totalDuration,
                                          float remainsDurationWithoutSpeedRate, float endTime) = 0;
};

/// What a character's actions share: the least time between two that the server accepts, and the wait for a timing
/// that only the running animation knows. All times are unscaled seconds.
class CharacterActionComponentManager final : public Engine::Component {
public:
    static constexpr float DEFAULT_TOTAL_DURATION = 2.0f;
    static constexpr float DEFAULT_TRIGGER_DURATION = 1.0f;
    static constexpr float DEFAULT_STATE_SETUP_DELAY = 1.0f;

    /// Most actions that pass together on the strength of their claimed send times, the first one included.
    static constexpr int kMostActionsAtOnce = 4;

    float actionAcceptanceDuration = 0.05f;

    void Describe(Engine::Fields& fields) override;

    /// `secondsLate` is how long ago the owner says that it acted. Actions that a lost packet has held up arrive
    /// together, and pass if they were far enough apart when they were sent; but a few at most at once, and over any
    /// stretch of real time no more than one for each acceptance duration in it beyond those few.
    bool IsAcceptNewAction(double secondsLate = 0) const;
    void ActionAccepted(double secondsLate = 0);

    static float PrepareActionDefaultEndTime(float totalDuration, float animSpeedRate, float additionalTime = 0.0f);
    /// Tells the listener at once when there is a trigger and the total is not negative. Otherwise it waits a while
    /// for `SetPreparingActionDurations`, and then settles for one trigger.
    Engine::Task<> PrepareActionDurations(Engine::Ref<ICharacterActionComponentPreparation> listener,
                                          std::vector<float> triggerDurations, float totalDuration,
                                          float totalDurationChange, float animSpeedRate, Engine::CancelToken token);
    /// For the animation state that an action has entered.
    void SetPreparingActionDurations(std::vector<float> preparingTriggerDurations, float preparingTotalDuration);

private:
    /// How many actions could pass now; one more for each acceptance duration that goes by, up to the most at once.
    double BurstAllowance() const;

    double _lastAcceptTime = 0;
    /// Each accepted action moves it on by the acceptance duration at least, so no claim raises the rate for long.
    double _lastSentTime = 0;
    /// The allowance as it was at the last accepted action.
    double _burstAllowance = kMostActionsAtOnce;
    std::vector<float> _preparingTriggerDurations;
    float _preparingTotalDuration = 0;
    float _preparingTotalDurationChange = 0;
};

} // namespace Fenwyr
