/*
 * Carries the use of a skill, learnt or from an item, from the request to its hits. The owner
 * validates and plays it at once, the server validates it again and accepts it before playing it
 * and sending it on, and the onlookers replay it. Both kinds of use meet in ProceedUseSkill, which
 * packs one state for UseSkillRoutine. Triggers arrive later as separate commands, are matched to
 * a running use and are paid for before they apply. Interrupts are decided by the server, and no
 * peer predicts them.
 */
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

/// A learnt skill is paid for once, so it runs once; only items can pay for more.
constexpr int kSkillAmount = 1;

} // namespace

void DefaultCharacterUseSkillComponent::EntityUpdate() {
    // The last step may pass zero: 0.01 left and a frame of 0.016 give -0.006. The tests therefore
    // ask for more than zero, not for an exact end.
    if (_castingSkillCountDown > 0) {
        _castingSkillCountDown -= Engine::Time::UnscaledDeltaTime();
    }
    // Only a cast has anything to count, and the start of one wakes it.
    if (!(_castingSkillCountDown > 0)) {
        SleepUpdate();
    }
}

void DefaultCharacterUseSkillComponent::UseSkill(int dataId, bool isLeftHand, Engine::ObjectId targetObjectId,
                                                 const AimPosition& aimPosition, int amount) {
    // One timestamp serves both the prediction and the command. The seed comes from it, so reading
    // the clock twice could give the owner and the server different seeds.
    const std::int64_t timestamp = Timestamp();
    if (IsPredictingOwner()) {
        BaseSkill* skill = nullptr;
        int skillLevel = 0;
        if (UITextKeys refusal{}; !ValidateSkillToUse(Entity(), dataId, isLeftHand, targetObjectId, skill, skillLevel,
                                                      kSkillAmount, refusal)) {
            ClientGenericActions::ClientReceiveGameMessage(refusal);
            // A use refused here ends before the command, so the server is not asked.
            return;
        }
        ProceedUseSkill(timestamp, *skill, skillLevel, kSkillAmount, isLeftHand, targetObjectId, aimPosition);
    }
    if (IsOwnerClientOrOwnedByServer()) {
        CallCmdUseSkill(timestamp, dataId, isLeftHand, targetObjectId, aimPosition, amount);
    }
}

void DefaultCharacterUseSkillComponent::CmdUseSkill(std::int64_t peerTimestamp, int dataId, bool isLeftHand,
                                                    Engine::ObjectId targetObjectId, const AimPosition& aimPosition,
                                                    int amount) {
    BaseSkill* skill = nullptr;
    int skillLevel = 0;
    // The checks run in this order and stop at the first failure: an aim that is not finite never
    // reaches the validation, and a use that fails validation never reaches Accept.
    if (UITextKeys refusal{};
        !IsFiniteAim(aimPosition) ||
        !ValidateSkillToUse(Entity(), dataId, isLeftHand, targetObjectId, skill, skillLevel, kSkillAmount, refusal) ||
        !Accept(peerTimestamp)) {
        return;
    }
    // The skill level is the one that the server's validation found, and the amount is the
    // constant; neither is taken from the request.
    ProceedUseSkill(peerTimestamp, *skill, skillLevel, kSkillAmount, isLeftHand, targetObjectId, aimPosition);
    CallRpcUseSkill(peerTimestamp, dataId, skillLevel, kSkillAmount, isLeftHand, targetObjectId, aimPosition);
}

void DefaultCharacterUseSkillComponent::RpcUseSkill(std::int64_t peerTimestamp, int dataId, int skillLevel,
                                                    int skillAmount, bool isLeftHand, Engine::ObjectId targetObjectId,
                                                    const AimPosition& aimPosition) {
    // Onlookers do not validate: they take the level and amount as sent, and skip a skill that
    // their game data lacks.
    if (BaseSkill* skill = GameInstance::Skills.ValueOr(dataId); IsOnlooker() && skill) {
        ProceedUseSkill(peerTimestamp, *skill, skillLevel, skillAmount, isLeftHand, targetObjectId, aimPosition);
    }
}

void DefaultCharacterUseSkillComponent::ProceedUseSkill(std::int64_t peerTimestamp, BaseSkill& skill, int skillLevel,
                                                        int amount, bool isLeftHand, Engine::ObjectId targetObjectId,
                                                        const AimPosition& aimPosition, std::optional<int> itemDataId) {
    // Peers that are given the same timestamp work out the same seed. An amount of 0 or -3 becomes
    // 1, so a use runs at least once. Only the item path passes an item data id.
    UseSkillRoutine({
        .SimulateSeed = GetSimulateSeed(peerTimestamp),
        .Skill = &skill,
        .SkillLevel = skillLevel,
        .Amount = std::max(amount, 1),
        .IsLeftHand = isLeftHand,
        .TargetObjectId = targetObjectId,
        .Aim = aimPosition,
        .ItemDataId = itemDataId,
    });
}

void DefaultCharacterUseSkillComponent::UseSkillItem(int itemIndex, int amount, bool isLeftHand,
                                                     Engine::ObjectId targetObjectId, const AimPosition& aimPosition) {
    const std::int64_t timestamp = Timestamp();
    if (IsPredictingOwner()) {
        UITextKeys refusal{};
        const ISkillItem* item = ValidateSkillItem(itemIndex, amount, isLeftHand, targetObjectId, refusal);
        if (!item) {
            ClientGenericActions::ClientReceiveGameMessage(refusal);
            return;
        }
        // Only player characters keep the time of their last item use, hence the cast; for others
        // the use goes on without it.
        if (auto* player = dynamic_cast<BasePlayerCharacterEntity*>(&Entity())) {
            player->SetLastUseItemTime(Engine::Time::UnscaledTime());
        }
        ProceedUseSkillItem(timestamp, *item, amount, isLeftHand, targetObjectId, aimPosition);
    }
    if (IsOwnerClientOrOwnedByServer()) {
        CallCmdUseSkillItem(timestamp, itemIndex, amount, isLeftHand, targetObjectId, aimPosition);
    }
}

void DefaultCharacterUseSkillComponent::CmdUseSkillItem(std::int64_t peerTimestamp, int itemIndex, int amount,
                                                        bool isLeftHand, Engine::ObjectId targetObjectId,
                                                        const AimPosition& aimPosition) {
    UITextKeys refusal{};
    const ISkillItem* item =
        IsFiniteAim(aimPosition) ? ValidateSkillItem(itemIndex, amount, isLeftHand, targetObjectId, refusal) : nullptr;
    if (!item || !Accept(peerTimestamp)) {
        return;
    }
    ProceedUseSkillItem(peerTimestamp, *item, amount, isLeftHand, targetObjectId, aimPosition);
    // The item is sent by its data id, not by its index, because onlookers look it up in the game
    // data and not in an inventory.
    CallRpcUseSkillItem(peerTimestamp, item->DataId(), isLeftHand, targetObjectId, aimPosition, std::max(amount, 1));
}

void DefaultCharacterUseSkillComponent::RpcUseSkillItem(std::int64_t peerTimestamp, int itemDataId, bool isLeftHand,
                                                        Engine::ObjectId targetObjectId, const AimPosition& aimPosition,
                                                        int amount) {
    const ISkillItem* item = AsSkill(GameInstance::Items.ValueOr(itemDataId));
    // ProceedUseSkillItem dereferences the skill data, and no validation runs on this path, so
    // both the item and its skill are tested here.
    if (IsOnlooker() && item && item->SkillData()) {
        ProceedUseSkillItem(peerTimestamp, *item, amount, isLeftHand, targetObjectId, aimPosition);
    }
}

// Returns the item, or null when the use is refused, with the message left in gameMessage. The
// skill and level found on the way are dropped, since ProceedUseSkillItem reads them from the
// item.
const ISkillItem* DefaultCharacterUseSkillComponent::ValidateSkillItem(int itemIndex, int amount, bool isLeftHand,
                                                                       Engine::ObjectId targetObjectId,
                                                                       UITextKeys& gameMessage) const {
    ISkillItem* item = nullptr;
    BaseSkill* skill = nullptr;
    int skillLevel = 0;
    return ValidateSkillItemToUse(Entity(), itemIndex, std::max(amount, 1), isLeftHand, targetObjectId, item, skill,
                                  skillLevel, gameMessage)
               ? item
               : nullptr;
}

void DefaultCharacterUseSkillComponent::ProceedUseSkillItem(std::int64_t peerTimestamp, const ISkillItem& item,
                                                            int amount, bool isLeftHand,
                                                            Engine::ObjectId targetObjectId,
                                                            const AimPosition& aimPosition) {
    ProceedUseSkill(peerTimestamp, *item.SkillData(), item.GetSkillLevel(), amount, isLeftHand, targetObjectId,
                    aimPosition, item.DataId());
}

void DefaultCharacterUseSkillComponent::CmdSimulateActionTrigger(const SimulateActionTriggerData& claimed) {
    // The range and the kind of target were judged for the one that the use was asked for.
    const auto use = IsFiniteAim(claimed.aimPosition) ? FindAction(claimed) : nullptr;
    // PayFor stands last, so nothing is paid for a claim that fails another test. If trigger 0 of
    // a use is claimed twice, the second claim finds its bit set and returns before paying.
    if (!use || !use->Skill || claimed.targetObjectId != use->TargetObjectId ||
        use->AppliedTriggers[claimed.triggerIndex] || !PayFor(*use, claimed.triggerIndex)) {
        return;
    }
    // The bit is set only after the payment, so a trigger that could not be paid for stays open to
    // a later claim.
    use->AppliedTriggers.set(claimed.triggerIndex);
    // The onlookers and the server apply this same trigger, built from the running use and the
    // claim, instead of the claim itself.
    const SimulateActionTriggerData trigger = HonestTrigger(*use, claimed);
    CallRpcSimulateActionTrigger(trigger);
    ApplySkillUsing(*use, trigger);
}

void DefaultCharacterUseSkillComponent::RpcSimulateActionTrigger(const SimulateActionTriggerData& trigger) {
    // A trigger that matches no running use on this peer is dropped.
    if (const auto use = IsOnlooker() ? FindAction(trigger) : nullptr; use && use->Skill) {
        ApplySkillUsing(*use, trigger);
    }
}

// Changes nothing on the calling side; the cast goes on there until the server's answer arrives.
void DefaultCharacterUseSkillComponent::InterruptCastingSkill() {
    CallCmdInterruptCastingSkill();
}

void DefaultCharacterUseSkillComponent::CmdInterruptCastingSkill() {
    // The last test lets one cast be interrupted once, so a repeated request is not sent to the
    // peers again.
    if (IsUsingSkill() && _isCastingSkillCanBeInterrupted && !_isCastingSkillInterrupted) {
        ProceedInterruptCastingSkill();
        CallRpcInterruptCastingSkill();
    }
}

void DefaultCharacterUseSkillComponent::RpcInterruptCastingSkill() {
    // The owner has not predicted the interrupt, so it must run here as well as on the onlookers.
    // Only the server is left out, having done it in the command.
    if (!IsServer()) {
        ProceedInterruptCastingSkill();
    }
}

void DefaultCharacterUseSkillComponent::ProceedInterruptCastingSkill() {
    _castingSkillDuration = 0;
    _castingSkillCountDown = 0;
    // Set before CancelSkill, so that whatever resumes on the cancel already finds the cast marked
    // as interrupted.
    _isCastingSkillInterrupted = true;
    CancelSkill();
    ForAnimatedModels([](BaseCharacterModel& model) {
        model.StopActionAnimation();
        model.StopSkillCastAnimation();
        model.StopWeaponChargeAnimation();
    });
}

} // namespace Fenwyr
