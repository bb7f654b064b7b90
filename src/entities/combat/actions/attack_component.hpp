#pragma once

#include "entities/combat/actions/action_component.hpp"
#include "entities/combat/actions/action_interfaces.hpp"

#include <list>
#include <optional>
#include <string>

namespace Fenwyr {

/// The attack in progress.
struct AttackState {
    int SimulateSeed = 0;
    bool IsLeftHand = false;
};

/// A character's weapon attacks. The owner plays one at once and tells the server, which accepts it and has the other
/// clients replay it; all draw the animation and the spread from one seed.
class DefaultCharacterAttackComponent : public TimedActionComponent, public ICharacterAttackComponent {
public:
    /// A weapon's rate of fire counts its shots in so many seconds.
    static constexpr float RATE_OF_FIRE_BASE = 60.0f;

    /// Plays the attack animations in order.
    bool doNotRandomAnimation = false;
    /// A pause of more seconds than this starts that order anew.
    float animationResetDelay = 2.0f;

    void Describe(Engine::Fields& fields) override;

    bool IsAttacking() const override { return _simulateState.has_value(); }
    float LastAttackEndTime() const override { return _lastEndTime; }
    bool IsSkipMovementValidationWhileAttacking() const override { return _animationFlags.skipMovementValidation; }
    bool IsUseRootMotionWhileAttacking() const override { return _animationFlags.shouldUseRootMotion; }
    float MoveSpeedRateWhileAttacking() const override { return _moveSpeedRate; }
    MovementRestriction MovementRestrictionWhileAttacking() const override { return _movementRestriction; }
    float AttackTotalDuration() const override { return _totalDuration; }
    void SetAttackTotalDuration(float value) override { _totalDuration = value; }
    const std::vector<float>& AttackTriggerDurations() const override { return _triggerDurations; }
    void SetAttackTriggerDurations(std::vector<float> value) override { _triggerDurations = std::move(value); }
    bool GetFallOver() const override { return _lastAttackAnimationIndex == 0; }

    void Attack(bool isLeftHand) override;
    void CancelAttack() override { _cancellation.Cancel(); }
    void ClearAttackStates() override {
        _simulateState.reset();
        ReportState();
    }

    /// The owner's commands; the first takes the timestamp that gives the seed.
    Engine::Command<std::int64_t, bool> CallCmdAttack{*this, &DefaultCharacterAttackComponent::CmdAttack, kRoute};
    Engine::Command<SimulateActionTriggerData> CallCmdSimulateActionTrigger{
        *this, &DefaultCharacterAttackComponent::CmdSimulateActionTrigger, kRoute};

protected:
    void ReportState() override;
    virtual void SetAttackActionStates(AnimActionType animActionType, int animActionDataId, AttackState state);
    virtual Engine::Task<> AttackRoutine(AttackState state);
    /// Launches one trigger's damage, once for each spread index.
    virtual Engine::Task<> ApplyAttack(std::shared_ptr<const HitValidateData> attack,
                                       SimulateActionTriggerData trigger);

private:
    void CmdAttack(std::int64_t peerTimestamp, bool isLeftHand);
    void RpcAttack(std::int64_t peerTimestamp, bool isLeftHand);
    void CmdSimulateActionTrigger(const SimulateActionTriggerData& claimed);
    void RpcSimulateActionTrigger(const SimulateActionTriggerData& trigger);

    /// Server: what a running attack will still take from its weapon, one round at each trigger that it reaches.
    struct OwedRounds {
        std::string weaponId;
        int rounds = 0;
    };

    Engine::Task<> PerformAttack(AttackState state, OwedRounds& owed, Engine::CancelToken token);
    /// One damage map for each trigger, or none when the rounds that the weapon holds are owed to earlier attacks.
    std::vector<DamageMap> PrepareDamages(const ActionChoice& choice, const DamageMap& baseDamages, OwedRounds& owed);
    int NextAnimationIndex(const ActionChoice& choice, int simulateSeed);
    void PlayAttack(const IWeaponItem* weaponItem, int animationIndex, float animSpeedRate);
    void PlayLaunch(const IWeaponItem* weaponItem, bool isLeftHand) const;
    /// False when the server found no ammunition for it.
    bool Trigger(const std::shared_ptr<HitValidateData>& attack, int simulateSeed, std::uint8_t triggerIndex);
    void Lunge();

    Engine::CallToAll<std::int64_t, bool> CallRpcAttack{*this, &DefaultCharacterAttackComponent::RpcAttack, kRoute};
    Engine::CallToAll<SimulateActionTriggerData> CallRpcSimulateActionTrigger{
        *this, &DefaultCharacterAttackComponent::RpcSimulateActionTrigger, kRoute};

    std::optional<AttackState> _simulateState;
    /// One for each running attack.
    std::list<OwedRounds> _owedRounds;
    /// The next index of the ordered animations, and the weapon type that they are of.
    int _lastAttackAnimationIndex = 0;
    int _lastAttackDataId = 0;
};

} // namespace Fenwyr
