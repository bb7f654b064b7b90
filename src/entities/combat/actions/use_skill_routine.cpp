/*
 * Plays one use of a skill as a coroutine: it picks the animation, waits out the cast, then works
 * through the triggers and the time left after them. UseSkillRoutine wraps PerformSkill and clears
 * the state a frame after it ends. RegisterAction makes one HitValidateData for the use, which
 * Trigger, PayFor and ApplySkillUsing share for the damage and for what has been paid. The server
 * takes the costs, while this routine applies a trigger only on the side that owns the character.
 * BeginCast has to come before the cast wait, since it fills in the duration of that wait.
 */
#include "entities/character/action_timing.hpp"
#include "entities/combat/actions/use_skill_component.hpp"
#include "entities/combat/buffs/skill_and_buff_component.hpp"
#include "entities/combat/hits/hit_registration.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "models/base_character_model.hpp"
#include "records/character_data_extensions.hpp"

namespace Fenwyr {
namespace {

// A dash takes only its speed from the skill; these two are the same for all skills.
constexpr float kDashDeceleration = 0.1f;
constexpr float kDashDuration = 1.0f;

/// The skill's own costs for one trigger and, the first time, the item that carries it.
bool TakeCosts(BaseCharacterEntity& user, HitValidateData& use) {
    // The count is checked before anything is taken, so a use that lacks items costs no resources.
    // With an amount of 3 and 2 items left this returns false and the debt stays, so a later
    // trigger tries again.
    if (use.OwedItemDataId && CountNonEquipItems(user, *use.OwedItemDataId) < use.SkillAmount) {
        return false;
    }
    DamageMap ammoDamages;
    if (!use.Skill->DecreaseResources(user, use.Weapon, use.IsLeftHand, ammoDamages)) {
        return false;
    }
    // Clearing the debt leaves later triggers with only the skill's own resources to pay. With
    // three triggers and an amount of 2, the first one paid takes 2 items and the others none.
    if (use.OwedItemDataId) {
        if (!DecreaseItems(user, *use.OwedItemDataId, use.SkillAmount)) {
            return false;
        }
        use.OwedItemDataId.reset();
        FillEmptySlots(user);
    }
    return true;
}

} // namespace

void DefaultCharacterUseSkillComponent::SetUseSkillActionStates(AnimActionType animActionType, int animActionDataId,
                                                                const UseSkillState& state) {
    // Clearing first also reports that no skill is in use, so a use that replaces another shows up
    // as an end followed by a new start.
    ClearUseSkillStates();
    _animActionType = animActionType;
    _animActionDataId = animActionDataId;
    _simulateState = state;
    ReportState();
}

void DefaultCharacterUseSkillComponent::ReportState() {
    if (BaseCharacterEntity* character = FindEntity()) {
        character->ReportAction(*this, IsUsingSkill(), LastUseSkillEndTime());
    }
}

void DefaultCharacterUseSkillComponent::AddOrUpdateSkillUsage(SkillUsageType type, int dataId, int skillLevel) {
    CharacterSkillUsage usage = CharacterSkillUsage::Create(type, dataId);
    usage.Use(Entity(), skillLevel);
    // Put in after the use: the cost may have killed the character, and a death may clear the list.
    PutSkillUsage(Entity(), usage);
}

// The state is taken by value here and in PerformSkill, so each coroutine keeps its own copy
// across the waits and does not depend on the caller's.
Engine::Task<> DefaultCharacterUseSkillComponent::UseSkillRoutine(UseSkillState state) {
    co_await RunToEnd(PerformSkill(state, _cancellation.Token()));
    // IsUsingSkill stays true for one more frame after the action has ended. This wait takes no
    // token, so cancelling the use does not cut it short.
    co_await Engine::NextFrame();
    ClearUseSkillStates();
}

Engine::Task<> DefaultCharacterUseSkillComponent::PerformSkill(UseSkillState state, Engine::CancelToken token) {
    BaseCharacterEntity& user = Entity();
    BaseSkill& skill = *state.Skill;
    const ActionChoice choice = user.GetUsingSkillData(&skill, state.IsLeftHand);
    // The random choice takes the seed of the use, which also travels in the trigger data, so that
    // the sides can settle on the same animation.
    const ActionTiming timing =
        user.GetRandomAnimationData(choice.animActionType, choice.animationDataId, state.SimulateSeed);
    SetTiming(timing);
    SetUseSkillActionStates(choice.animActionType, choice.animationDataId, state);
    // An item use is recorded under the item's id and a plain skill under its own, which keeps
    // their cooldowns apart. This happens once per use, before the cast, whereas the costs of the
    // triggers wait for PayFor.
    if (IsServer()) {
        AddOrUpdateSkillUsage(state.ItemDataId ? SkillUsageType::UsableItem : SkillUsageType::Skill,
                              state.ItemDataId.value_or(skill.DataId()), state.SkillLevel);
        user.SkillAndBuffComponent().OnUseSkill();
    }
    // Read before the cast, so a change in the user's stats during the cast does not reach these
    // base damages.
    const DamageMap baseDamages = skill.GetAttackDamages(user, state.SkillLevel, choice.isLeftHand);
    const float animSpeedRate = timing.animSpeedRate * user.GetAnimSpeedRate(choice.animActionType);

    BeginCast(state, animSpeedRate);
    // Without a cast time the clip and the wait are skipped, but BeginCast has already set the
    // movement rules and shown the cast effects.
    if (_castingSkillDuration > 0) {
        PlayOnModels(
            [&](BaseCharacterModel& model) { return model.PlaySkillCastClip(skill.DataId(), _castingSkillDuration); });
        co_await Delay(_castingSkillDuration, token);
    }

    ForShownModels([&skill](BaseCharacterModel& model) {
        model.InstantiateEffect(skill.skillActivateEffects);
        model.InstantiateEffect(skill.addressableSkillActivateEffects);
    });
    PlayActionAnimation(timing.animationIndex, animSpeedRate);
    co_await PrepareDurations(animSpeedRate, token);

    // The damage of the whole use is prepared once, for TriggerCount triggers, and its size later
    // limits which indexes can be paid and applied. The item, if there is one, starts as a debt
    // that the first paid trigger settles.
    const auto use = RegisterAction(state.SimulateSeed, {
                                                            .Delivery = skill.TryGetDamageInfo(user, choice.isLeftHand),
                                                            .DamageAmounts = skill.PrepareDamageAmounts(
                                                                user, choice.isLeftHand, baseDamages, TriggerCount()),
                                                            .IsLeftHand = choice.isLeftHand,
                                                            .Weapon = choice.weapon,
                                                            .Skill = &skill,
                                                            .SkillLevel = state.SkillLevel,
                                                            .SkillAmount = state.Amount,
                                                            .TargetObjectId = state.TargetObjectId,
                                                            .OwedItemDataId = state.ItemDataId,
                                                        });
    const IWeaponItem* weaponItem = choice.weapon.GetWeaponItem();
    const bool swingsWeapon = choice.animActionType == AnimActionType::AttackRightHand ||
                              choice.animActionType == AnimActionType::AttackLeftHand;
    for (int index = 0; index < TriggerCount(); ++index) {
        co_await WaitForTrigger(index, animSpeedRate, token);
        if (swingsWeapon) {
            ForShownModels([&](BaseCharacterModel& model) { model.PlayEquippedWeaponLaunch(choice.isLeftHand); });
            PlaySound(weaponItem ? weaponItem->LaunchClip() : nullptr);
        }
        co_await Engine::NextFrame(token);
        // A trigger that returned false does not end the loop, so the server still gets to charge
        // the later ones. One that went through ends it when no time remains.
        if (Trigger(state, *use, static_cast<std::uint8_t>(index)) && _remainsDurationWithoutSpeedRate <= 0) {
            break;
        }
    }
    // The rest is kept without the speed rate, so it is divided here: 0.6 seconds at a rate of 1.5
    // become a wait of 0.4.
    if (_remainsDurationWithoutSpeedRate > 0) {
        co_await Delay(_remainsDurationWithoutSpeedRate / animSpeedRate, token);
    }
}

void DefaultCharacterUseSkillComponent::BeginCast(const UseSkillState& state, float animSpeedRate) {
    const BaseSkill& skill = *state.Skill;
    _moveSpeedRate = skill.moveSpeedRateWhileUsingSkill;
    _movementRestriction = skill.movementRestrictionWhileUsingSkill;
    _isCastingSkillCanBeInterrupted = skill.canBeInterruptedWhileCasting;
    _isCastingSkillInterrupted = false;
    _castingSkillDuration = skill.GetCastDuration(state.SkillLevel);
    _castingSkillCountDown = _castingSkillDuration;
    // The component's update may be asleep, and the countdown needs it only when there is a cast.
    if (_castingSkillCountDown > 0) {
        WakeUpdate();
    }
    _lastEndTime = CharacterActionComponentManager::PrepareActionDefaultEndTime(_totalDuration, animSpeedRate,
                                                                                _castingSkillDuration);
    // The earlier report, in SetUseSkillActionStates, still carried the previous end time, so the
    // new one has to be reported.
    ReportState();
    ForShownModels([&skill](BaseCharacterModel& model) {
        model.InstantiateEffect(skill.skillCastEffects);
        model.InstantiateEffect(skill.addressableSkillCastEffects);
    });
}

bool DefaultCharacterUseSkillComponent::Trigger(const UseSkillState& state, HitValidateData& use,
                                                std::uint8_t triggerIndex) {
    BaseCharacterEntity& user = Entity();
    const BaseSkill& skill = *state.Skill;
    // A skill with its own aim controls keeps the position chosen when the use began. Otherwise
    // the aim is read anew at each trigger, so it follows the character during the animation.
    const bool keepsAim = skill.HasCustomAimControls() && state.Aim.type == AimPositionType::Position;
    const SimulateActionTriggerData trigger{state.SimulateSeed, triggerIndex, state.TargetObjectId,
                                            keepsAim ? state.Aim : user.GetAimPosition()};
    // Only the server pushes the character, and along its aim at this moment, even when the
    // trigger keeps an earlier one.
    if (IsServer() && skill.moveForwardSpeed > 0 && CanLunge()) {
        user.ApplyForce(Math::Normalized(user.GetAimPosition().direction.ToVector()), ApplyMovementForceMode::Default,
                        skill.moveForwardSpeed, kDashDeceleration, kDashDuration);
    }
    user.onUseSkillRoutine.Raise({.isLeftHand = use.IsLeftHand,
                                  .weapon = use.Weapon,
                                  .simulateSeed = state.SimulateSeed,
                                  .triggerIndex = triggerIndex,
                                  .damageAmounts = use.DamageAmounts,
                                  .aimPosition = trigger.aimPosition,
                                  .skill = state.Skill,
                                  .skillLevel = state.SkillLevel,
                                  .amount = state.Amount,
                                  .targetObjectId = state.TargetObjectId});

    if (IsServer()) {
        // PayFor stands first so that the server charges the trigger even when a client owns the
        // character. In that case it stops here, because the owner's command brings the trigger.
        if (!PayFor(use, triggerIndex) || !IsOwnerClientOrOwnedByServer()) {
            return false;
        }
        CallRpcSimulateActionTrigger(trigger);
        ApplySkillUsing(use, trigger);
    } else if (IsOwnerClient()) {
        // The owner applies its trigger at once, without waiting for an answer from the server.
        CallCmdSimulateActionTrigger(trigger);
        ApplySkillUsing(use, trigger);
    }
    return true;
}

bool DefaultCharacterUseSkillComponent::PayFor(HitValidateData& use, std::uint8_t triggerIndex) {
    // The mark is set before the costs are tried, so a failure is remembered too: asking again
    // neither charges twice nor turns a refusal into a yes.
    if (!use.ChargedTriggers[triggerIndex]) {
        use.ChargedTriggers.set(triggerIndex);
        // An index past the damage list is refused before TakeCosts runs: with 2 amounts, index 2
        // is marked but costs nothing.
        use.PaidTriggers[triggerIndex] = triggerIndex < use.DamageAmounts.size() && TakeCosts(Entity(), use);
    }
    return use.PaidTriggers[triggerIndex];
}

void DefaultCharacterUseSkillComponent::ApplySkillUsing(const HitValidateData& use,
                                                        const SimulateActionTriggerData& trigger) {
    if (trigger.triggerIndex < use.DamageAmounts.size()) {
        use.Skill->ApplySkill(Entity(), use.SkillLevel, use.SkillAmount, use.IsLeftHand, use.Weapon,
                              trigger.simulateSeed, trigger.triggerIndex, use.DamageAmounts, trigger.targetObjectId,
                              trigger.aimPosition);
    }
}

} // namespace Fenwyr
