#pragma once

#include "entities/combat/actions/action_component.hpp"
#include "entities/combat/actions/action_interfaces.hpp"

#include <optional>

namespace Fenwyr {

class ISkillItem;

/// The use of a skill that is in progress.
struct UseSkillState {
    int SimulateSeed = 0;
    BaseSkill* Skill = nullptr;
    int SkillLevel = 0;
    int Amount = 1;
    bool IsLeftHand = false;
    Engine::ObjectId TargetObjectId = 0;
    AimPosition Aim;
    /// The item that carries the skill, and pays for it.
    std::optional<int> ItemDataId;
};

/// A character's skills and skill items: the cast, the animation, the triggers and the tail. The owner plays a use at
/// once and tells the server, which validates it, takes its costs and has the other clients replay it.
class DefaultCharacterUseSkillComponent : public TimedActionComponent, public ICharacterUseSkillComponent {
public:
    BaseSkill* UsingSkill() const override { return _simulateState ? _simulateState->Skill : nullptr; }
    int UsingSkillLevel() const override { return _simulateState ? _simulateState->SkillLevel : 0; }
    bool IsCastingSkillCanBeInterrupted() const override { return _isCastingSkillCanBeInterrupted; }
    bool IsCastingSkillInterrupted() const override { return _isCastingSkillInterrupted; }
    float CastingSkillDuration() const override { return _castingSkillDuration; }
    float CastingSkillCountDown() const override { return _castingSkillCountDown; }
    bool IsUsingSkill() const override { return _simulateState.has_value(); }
    float LastUseSkillEndTime() const override { return _lastEndTime; }
    bool IsSkipMovementValidationWhileUsingSkill() const override { return _animationFlags.skipMovementValidation; }
    bool IsUseRootMotionWhileUsingSkill() const override { return _animationFlags.shouldUseRootMotion; }
    float MoveSpeedRateWhileUsingSkill() const override { return _moveSpeedRate; }
    MovementRestriction MovementRestrictionWhileUsingSkill() const override { return _movementRestriction; }
    float UseSkillTotalDuration() const override { return _totalDuration; }
    void SetUseSkillTotalDuration(float value) override { _totalDuration = value; }
    const std::vector<float>& UseSkillTriggerDurations() const override { return _triggerDurations; }
    void SetUseSkillTriggerDurations(std::vector<float> value) override { _triggerDurations = std::move(value); }

    void UseSkill(int dataId, bool isLeftHand, Engine::ObjectId targetObjectId, const AimPosition& aimPosition,
                  int amount) override;
    void UseSkillItem(int itemIndex, int amount, bool isLeftHand, Engine::ObjectId targetObjectId,
                      const AimPosition& aimPosition) override;
    void InterruptCastingSkill() override;
    void CancelSkill() override { _cancellation.Cancel(); }
    void ClearUseSkillStates() override {
        _simulateState.reset();
        ReportState();
    }

    void EntityUpdate() override;

    /// The owner's commands; the first two take the timestamp that gives the seed, then the arguments above.
    Engine::Command<std::int64_t, int, bool, Engine::ObjectId, AimPosition, int> CallCmdUseSkill{
        *this, &DefaultCharacterUseSkillComponent::CmdUseSkill, kRoute};
    Engine::Command<std::int64_t, int, int, bool, Engine::ObjectId, AimPosition> CallCmdUseSkillItem{
        *this, &DefaultCharacterUseSkillComponent::CmdUseSkillItem, kRoute};
    Engine::Command<SimulateActionTriggerData> CallCmdSimulateActionTrigger{
        *this, &DefaultCharacterUseSkillComponent::CmdSimulateActionTrigger, kRoute};

protected:
    void ReportState() override;
    virtual void SetUseSkillActionStates(AnimActionType animActionType, int animActionDataId,
                                         const UseSkillState& state);
    /// Server: starts the cooldown, and takes a skill's hit points and mana.
    virtual void AddOrUpdateSkillUsage(SkillUsageType type, int dataId, int skillLevel);
    virtual Engine::Task<> UseSkillRoutine(UseSkillState state);
    virtual void ApplySkillUsing(const HitValidateData& use, const SimulateActionTriggerData& trigger);
    virtual void ProceedInterruptCastingSkill();

private:
    /// The skill item at that index of the inventory, or null with the reason why the character may not use it.
    const ISkillItem* ValidateSkillItem(int itemIndex, int amount, bool isLeftHand, Engine::ObjectId targetObjectId,
                                        UITextKeys& gameMessage) const;

    void CmdUseSkill(std::int64_t peerTimestamp, int dataId, bool isLeftHand, Engine::ObjectId targetObjectId,
                     const AimPosition& aimPosition, int amount);
    void RpcUseSkill(std::int64_t peerTimestamp, int dataId, int skillLevel, int skillAmount, bool isLeftHand,
                     Engine::ObjectId targetObjectId, const AimPosition& aimPosition);
    /// Starts the routine of a use that this side has validated or been told of; `itemDataId` names the item that
    /// pays for it, if one does.
    void ProceedUseSkill(std::int64_t peerTimestamp, BaseSkill& skill, int skillLevel, int amount, bool isLeftHand,
                         Engine::ObjectId targetObjectId, const AimPosition& aimPosition,
                         std::optional<int> itemDataId = std::nullopt);
    void CmdUseSkillItem(std::int64_t peerTimestamp, int itemIndex, int amount, bool isLeftHand,
                         Engine::ObjectId targetObjectId, const AimPosition& aimPosition);
    void RpcUseSkillItem(std::int64_t peerTimestamp, int itemDataId, bool isLeftHand, Engine::ObjectId targetObjectId,
                         const AimPosition& aimPosition, int amount);
    /// The same for a skill item; the item pays for the use.
    void ProceedUseSkillItem(std::int64_t peerTimestamp, const ISkillItem& item, int amount, bool isLeftHand,
                             Engine::ObjectId targetObjectId, const AimPosition& aimPosition);
    void CmdSimulateActionTrigger(const SimulateActionTriggerData& claimed);
    void RpcSimulateActionTrigger(const SimulateActionTriggerData& trigger);
    void CmdInterruptCastingSkill();
    void RpcInterruptCastingSkill();

    Engine::Task<> PerformSkill(UseSkillState state, Engine::CancelToken token);
    void BeginCast(const UseSkillState& state, float animSpeedRate);
    /// False when the server passed it over: unpaid, or left to its owner's command.
    bool Trigger(const UseSkillState& state, HitValidateData& use, std::uint8_t triggerIndex);
    /// Server: takes the trigger's costs the first time that it is asked, and gives the same answer ever after.
    bool PayFor(HitValidateData& use, std::uint8_t triggerIndex);

    Engine::CallToAll<std::int64_t, int, int, int, bool, Engine::ObjectId, AimPosition> CallRpcUseSkill{
        *this, &DefaultCharacterUseSkillComponent::RpcUseSkill, kRoute};
    Engine::CallToAll<std::int64_t, int, bool, Engine::ObjectId, AimPosition, int> CallRpcUseSkillItem{
        *this, &DefaultCharacterUseSkillComponent::RpcUseSkillItem, kRoute};
    Engine::CallToAll<SimulateActionTriggerData> CallRpcSimulateActionTrigger{
        *this, &DefaultCharacterUseSkillComponent::RpcSimulateActionTrigger, kRoute};
    Engine::Command<> CallCmdInterruptCastingSkill{*this, &DefaultCharacterUseSkillComponent::CmdInterruptCastingSkill,
                                                   kRoute};
    Engine::CallToAll<> CallRpcInterruptCastingSkill{
        *this, &DefaultCharacterUseSkillComponent::RpcInterruptCastingSkill, kRoute};

    std::optional<UseSkillState> _simulateState;
    float _castingSkillDuration = 0;
    float _castingSkillCountDown = 0;
    bool _isCastingSkillCanBeInterrupted = false;
    bool _isCastingSkillInterrupted = false;
};

} // namespace Fenwyr
