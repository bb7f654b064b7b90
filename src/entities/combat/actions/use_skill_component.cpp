#include "entities/combat/actions/use_skill_component.hpp"

#include "engine/base/tasks/clock.hpp"
#include "entities/combat/hits/hit_registration.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "models/base_character_model.hpp"
#include "net/client/client_generic_actions.hpp"
#include "records/extensions/lookup_extensions.hpp"

namespace Fenwyr {
namespace {

/// A use whose skill is still to be filled in.
UseSkillState Requested(std::int64_t timestamp, int amount, bool isLeftHand, Engine::ObjectId targetObjectId,
                        const AimPosition& aimPosition) {
    return {
        .SimulateSeed = TimedActionComponent::GetSimulateSeed(timestamp),
        .Amount = std::max(amount, 1),
        .IsLeftHand = isLeftHand,
        .TargetObjectId = targetObjectId,
        .Aim = aimPosition,
    };
}

} // namespace

void DefaultCharacterUseSkillComponent::EntityUpdate() {
    if (_castingSkillCountDown > 0) {
        _castingSkillCountDown -= Engine::Time::UnscaledDeltaTime();
    }
    // Only a cast has anything to count, and the start of one wakes it.
    if (!(_castingSkillCountDown > 0)) {
        SleepUpdate();
    }
}

bool DefaultCharacterUseSkillComponent::ValidateSkill(int dataId, UseSkillState& state, UITextKeys& gameMessage) const {
    // A learnt skill is paid for once, so it runs once; only items can pay for more.
    state.Amount = 1;
    return ValidateSkillToUse(Entity(), dataId, state.IsLeftHand, state.TargetObjectId, state.Skill, state.SkillLevel,
                              state.Amount, gameMessage);
}

bool DefaultCharacterUseSkillComponent::ValidateSkillItem(int itemIndex, UseSkillState& state,
                                                          UITextKeys& gameMessage) const {
    ISkillItem* item = nullptr;
    if (!ValidateSkillItemToUse(Entity(), itemIndex, state.Amount, state.IsLeftHand, state.TargetObjectId, item,
                                state.Skill, state.SkillLevel, gameMessage)) {
        return false;
    }
    state.ItemDataId = item->DataId();
    return true;
}

void DefaultCharacterUseSkillComponent::UseSkill(int dataId, bool isLeftHand, Engine::ObjectId targetObjectId,
                                                 const AimPosition& aimPosition, int amount) {
    const std::int64_t timestamp = Timestamp();
    if (IsPredictingOwner()) {
        UseSkillState state = Requested(timestamp, amount, isLeftHand, targetObjectId, aimPosition);
        if (UITextKeys refusal{}; !ValidateSkill(dataId, state, refusal)) {
            ClientGenericActions::ClientReceiveGameMessage(refusal);
            return;
        }
        UseSkillRoutine(state);
    }
    if (IsOwnerClientOrOwnedByServer()) {
        CallCmdUseSkill(timestamp, dataId, isLeftHand, targetObjectId, aimPosition, amount);
    }
}

void DefaultCharacterUseSkillComponent::CmdUseSkill(std::int64_t peerTimestamp, int dataId, bool isLeftHand,
                                                    Engine::ObjectId targetObjectId, const AimPosition& aimPosition,
                                                    int amount) {
    UseSkillState state = Requested(peerTimestamp, amount, isLeftHand, targetObjectId, aimPosition);
    if (UITextKeys refusal{};
        !IsFiniteAim(aimPosition) || !ValidateSkill(dataId, state, refusal) || !Accept(peerTimestamp)) {
        return;
    }
    UseSkillRoutine(state);
    CallRpcUseSkill(peerTimestamp, dataId, state.SkillLevel, state.Amount, isLeftHand, targetObjectId, aimPosition);
}

void DefaultCharacterUseSkillComponent::RpcUseSkill(std::int64_t peerTimestamp, int dataId, int skillLevel,
                                                    int skillAmount, bool isLeftHand, Engine::ObjectId targetObjectId,
                                                    const AimPosition& aimPosition) {
    UseSkillState state = Requested(peerTimestamp, skillAmount, isLeftHand, targetObjectId, aimPosition);
    state.Skill = GameInstance::Skills.ValueOr(dataId);
    state.SkillLevel = skillLevel;
    if (IsOnlooker() && state.Skill) {
        UseSkillRoutine(state);
    }
}

void DefaultCharacterUseSkillComponent::UseSkillItem(int itemIndex, int amount, bool isLeftHand,
                                                     Engine::ObjectId targetObjectId, const AimPosition& aimPosition) {
    const std::int64_t timestamp = Timestamp();
    if (IsPredictingOwner()) {
        UseSkillState state = Requested(timestamp, amount, isLeftHand, targetObjectId, aimPosition);
        if (UITextKeys refusal{}; !ValidateSkillItem(itemIndex, state, refusal)) {
            ClientGenericActions::ClientReceiveGameMessage(refusal);
            return;
        }
        if (auto* player = dynamic_cast<BasePlayerCharacterEntity*>(&Entity())) {
            player->SetLastUseItemTime(Engine::Time::UnscaledTime());
        }
        UseSkillRoutine(state);
    }
    if (IsOwnerClientOrOwnedByServer()) {
        CallCmdUseSkillItem(timestamp, itemIndex, amount, isLeftHand, targetObjectId, aimPosition);
    }
}

void DefaultCharacterUseSkillComponent::CmdUseSkillItem(std::int64_t peerTimestamp, int itemIndex, int amount,
                                                        bool isLeftHand, Engine::ObjectId targetObjectId,
                                                        const AimPosition& aimPosition) {
    UseSkillState state = Requested(peerTimestamp, amount, isLeftHand, targetObjectId, aimPosition);
    if (UITextKeys refusal{};
        !IsFiniteAim(aimPosition) || !ValidateSkillItem(itemIndex, state, refusal) || !Accept(peerTimestamp)) {
        return;
    }
    UseSkillRoutine(state);
    CallRpcUseSkillItem(peerTimestamp, *state.ItemDataId, isLeftHand, targetObjectId, aimPosition, state.Amount);
}

void DefaultCharacterUseSkillComponent::RpcUseSkillItem(std::int64_t peerTimestamp, int itemDataId, bool isLeftHand,
                                                        Engine::ObjectId targetObjectId, const AimPosition& aimPosition,
                                                        int amount) {
    const ISkillItem* item = AsSkill(GameInstance::Items.ValueOr(itemDataId));
    if (!IsOnlooker() || !item || !item->SkillData()) {
        return;
    }
    UseSkillState state = Requested(peerTimestamp, amount, isLeftHand, targetObjectId, aimPosition);
    state.Skill = item->SkillData();
    state.SkillLevel = item->GetSkillLevel();
    state.ItemDataId = itemDataId;
    UseSkillRoutine(state);
}

void DefaultCharacterUseSkillComponent::CmdSimulateActionTrigger(const SimulateActionTriggerData& trigger) {
    // The range and the kind of target were judged for the one that the use was asked for.
    const auto use = IsFiniteAim(trigger.aimPosition) ? FindAction(trigger) : nullptr;
    if (!use || !use->Skill || trigger.targetObjectId != use->TargetObjectId ||
        use->AppliedTriggers[trigger.triggerIndex] || !PayFor(*use, trigger.triggerIndex)) {
        return;
    }
    use->AppliedTriggers.set(trigger.triggerIndex);
    CallRpcSimulateActionTrigger(trigger);
    ApplySkillUsing(*use, trigger);
}

void DefaultCharacterUseSkillComponent::RpcSimulateActionTrigger(const SimulateActionTriggerData& trigger) {
    if (const auto use = IsOnlooker() ? FindAction(trigger) : nullptr; use && use->Skill) {
        ApplySkillUsing(*use, trigger);
    }
}

void DefaultCharacterUseSkillComponent::InterruptCastingSkill() {
    CallCmdInterruptCastingSkill();
}

void DefaultCharacterUseSkillComponent::CmdInterruptCastingSkill() {
    if (IsUsingSkill() && _isCastingSkillCanBeInterrupted && !_isCastingSkillInterrupted) {
        ProceedInterruptCastingSkill();
        CallRpcInterruptCastingSkill();
    }
}

void DefaultCharacterUseSkillComponent::RpcInterruptCastingSkill() {
    if (!IsServer()) {
        ProceedInterruptCastingSkill();
    }
}

void DefaultCharacterUseSkillComponent::ProceedInterruptCastingSkill() {
    _castingSkillDuration = 0;
    _castingSkillCountDown = 0;
    _isCastingSkillInterrupted = true;
    CancelSkill();
    ForAnimatedModels([](BaseCharacterModel& model) {
        model.StopActionAnimation();
        model.StopSkillCastAnimation();
        model.StopWeaponChargeAnimation();
    });
}

} // namespace Fenwyr
