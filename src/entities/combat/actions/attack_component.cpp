/*
 * Runs a character's attack on each peer that takes part, from the request to the launch of its
 * damage. The owner's client plays the routine ahead and sends a command; the server gates it,
 * runs the same routine and tells the onlookers, who replay it. The routine picks weapon,
 * animation and timing, registers a record under the attack's seed and then goes through the
 * triggers. Trigger messages carry that seed, which comes from one shared timestamp, so a peer
 * must have registered the record before it can apply them. Overlapping attacks share the
 * animation sequence, the current timing and the list of owed rounds.
 */
#include "entities/combat/actions/attack_component.hpp"

#include "core/generic_utils.hpp"
#include "engine/base/guarded.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "entities/character/action_timing.hpp"
#include "entities/combat/buffs/skill_and_buff_component.hpp"
#include "entities/combat/hits/hit_registration.hpp"
#include "game/caches/character_data_cache.hpp"
#include "gamedata/combat/damage_info.hpp"
#include "gamedata/items/equipment/weapon_abilities.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "models/base_character_model.hpp"
#include "records/character_data_extensions.hpp"

namespace Fenwyr {
namespace {

// Used when the main model has no recoiler to ask.
constexpr float kDefaultRecoilDuration = 1.0f;
/// A player lunges after a blow, unless the target is already this near.
constexpr float kLungeDistance = 1.5f;
constexpr float kLungeForce = 1.0f;
constexpr float kLungeDeceleration = 0.1f;
constexpr float kLungeDuration = 0.2f;

const DamageMap& BaseDamagesOf(const BaseCharacterEntity& attacker, bool isLeftHand) {
    const CharacterDataCache& stats = GetCaches(attacker);
    return isLeftHand && !stats.LeftHandDamages.empty() ? stats.LeftHandDamages : stats.RightHandDamages;
}

/// A magazine is paid from the weapon as it is now, and only while the hand holds it: writing the attack's own copy
/// back would refill it, or replace another weapon.
bool SpendOneRound(BaseCharacterEntity& attacker, const CharacterItem& weapon, bool isLeftHand) {
    const IWeaponItem* item = weapon.GetWeaponItem();
    // Not read afterwards: the attack's damages were fixed when its record was made.
    DamageMap ammoDamages;
    if (!item || item->AmmoCapacity() < 1) {
        return DecreaseAmmos(attacker, weapon, isLeftHand, 1, ammoDamages);
    }
    const CharacterItem held = GetAvailableWeapon(attacker, isLeftHand);
    return held.id == weapon.id && DecreaseAmmos(attacker, held, isLeftHand, 1, ammoDamages);
}

/// Wherever the character has put it since.
void RemoveFiredWeapon(BaseCharacterEntity& attacker, const CharacterItem& weapon) {
    const std::optional<FoundItem> found = FindItemById(attacker, weapon.id);
    // Worn equipment is left alone, and so is a weapon that the character no longer has.
    if (!found || found->inventoryType == InventoryType::EquipItems) {
        return;
    }
    if (found->inventoryType == InventoryType::NonEquipItems) {
        RemoveOrPlaceEmptySlot(attacker.NonEquipItems(), found->itemIndex);
        return;
    }
    // This is a copy of the weapon set, so the emptied hand takes effect through the Set call
    // below.
    EquipWeapons hands = attacker.SelectableWeaponSets()[found->equipWeaponSet];
    (found->inventoryType == InventoryType::EquipWeaponLeft ? hands.leftHand : hands.rightHand) = CharacterItem::Empty;
    attacker.SelectableWeaponSets().Set(found->equipWeaponSet, std::move(hands));
}

/// Every learnt skill is offered the trigger, also after one has taken it.
bool IsTakenOverBySkill(BaseCharacterEntity& attacker, const HitValidateData& attack,
                        const SimulateActionTriggerData& trigger) {
    bool isTaken = false;
    // Copied, so that the loop stays valid even if a skill's OnAttack leads to the attacker's
    // caches being rebuilt.
    const SkillLevelMap skills = GetCaches(attacker).Skills;
    for (const auto& [skill, level] : skills) {
        if (skill && level >= 1) {
            // The operator evaluates its right side even when isTaken is already true; a
            // short-circuiting || would pass over the remaining skills.
            isTaken |= skill->OnAttack(attacker, level, attack.IsLeftHand, attack.Weapon, trigger.simulateSeed,
                                       trigger.triggerIndex, attack.DamageAmounts, trigger.aimPosition);
        }
    }
    return isTaken;
}

} // namespace

void DefaultCharacterAttackComponent::Describe(Engine::Fields& fields) {
    TimedActionComponent::Describe(fields);
    fields.Add("doNotRandomAnimation", doNotRandomAnimation);
    fields.Add("animationResetDelay", animationResetDelay);
}

void DefaultCharacterAttackComponent::Attack(bool isLeftHand) {
    const std::int64_t timestamp = Timestamp();
    // A host or a server-owned character does not start the routine here, because its command does
    // so and the attack would run twice. Both calls use one timestamp, so that prediction and
    // server arrive at the same seed.
    if (IsPredictingOwner()) {
        AttackRoutine({GetSimulateSeed(timestamp), isLeftHand});
    }
    if (IsOwnerClientOrOwnedByServer()) {
        CallCmdAttack(timestamp, isLeftHand);
    }
}

void DefaultCharacterAttackComponent::CmdAttack(std::int64_t peerTimestamp, bool isLeftHand) {
    // A refused attack starts no routine, registers no record and is not passed on to onlookers.
    if (!Accept(peerTimestamp)) {
        return;
    }
    // The seed comes from the peer's timestamp, not from the time of arrival: 100000 gives 1696 on
    // whichever peer computes it.
    AttackRoutine({GetSimulateSeed(peerTimestamp), isLeftHand});
    CallRpcAttack(peerTimestamp, isLeftHand);
}

void DefaultCharacterAttackComponent::RpcAttack(std::int64_t peerTimestamp, bool isLeftHand) {
    // The owner has already played the attack, and the server ran it in CmdAttack.
    if (IsOnlooker()) {
        AttackRoutine({GetSimulateSeed(peerTimestamp), isLeftHand});
    }
}

void DefaultCharacterAttackComponent::SetAttackActionStates(AnimActionType animActionType, int animActionDataId,
                                                            AttackState state) {
    ClearAttackStates();
    _animActionType = animActionType;
    _animActionDataId = animActionDataId;
    _simulateState = state;
    // Reported last, so that the character reads the new action type, data id and state together.
    ReportState();
}

void DefaultCharacterAttackComponent::ReportState() {
    // The entity may be gone, since this also runs while the component is being destroyed.
    if (BaseCharacterEntity* character = FindEntity()) {
        character->ReportAction(*this, IsAttacking(), LastAttackEndTime());
    }
}

Engine::Task<> DefaultCharacterAttackComponent::AttackRoutine(AttackState state) {
    if (!_manager) {
        co_return;
    }
    // The routine holds this entry across waits in which other attacks add and erase theirs, so
    // the container has to keep iterators and references stable.
    const auto owed = _owedRounds.emplace(_owedRounds.end());
    co_await RunToEnd(PerformAttack(state, *owed, _cancellation.Token()));
    // Reached after a cancellation or an error too, because RunToEnd absorbs both. An entry left
    // behind would count as owed rounds against later attacks with the weapon.
    _owedRounds.erase(owed);
    co_await Engine::NextFrame();
    ClearAttackStates();
}

Engine::Task<> DefaultCharacterAttackComponent::PerformAttack(AttackState state, OwedRounds& owed,
                                                              Engine::CancelToken token) {
    BaseCharacterEntity& attacker = Entity();
    const ActionChoice choice = attacker.GetAttackingData(state.IsLeftHand);
    const IWeaponItem* weaponItem = choice.weapon.GetWeaponItem();
    // Must come before _lastEndTime is set below, because the choice depends on how long ago the
    // previous attack ended.
    const int animationIndex = NextAnimationIndex(choice, state.SimulateSeed);
    const ActionTiming timing =
        attacker.GetAnimationData(choice.animActionType, choice.animationDataId, animationIndex);
    const float animSpeedRate = timing.animSpeedRate * attacker.GetAnimSpeedRate(choice.animActionType);
    SetTiming(timing);
    SetAttackActionStates(choice.animActionType, choice.animationDataId, state);
    _moveSpeedRate = GetMoveSpeedRateWhileAttacking(attacker, weaponItem);
    _movementRestriction = GetMovementRestrictionWhileAttacking(attacker, weaponItem);

    // Read first, so that a buff which this attack ends still strengthens it.
    const DamageMap baseDamages = BaseDamagesOf(attacker, choice.isLeftHand);
    if (IsServer()) {
        attacker.SkillAndBuffComponent().OnAttack();
    }

    // A provisional end time, as PrepareDurations may need several frames to bring the resolved
    // one.
    _lastEndTime = CharacterActionComponentManager::PrepareActionDefaultEndTime(_totalDuration, animSpeedRate);
    ReportState();
    Engine::Guarded("DefaultCharacterAttackComponent", [&] { PlayAttack(weaponItem, animationIndex, animSpeedRate); });
    // Placed after PlayAttack, which may set a recoil timing, so that the rate of fire prevails,
    // and before PrepareDurations, which reads the result. Twice the rate halves the total; a rate
    // of 0 keeps the timing and avoids a division by zero.
    if (weaponItem && weaponItem->RateOfFire() > 0) {
        SetTiming({.totalDuration = RATE_OF_FIRE_BASE / weaponItem->RateOfFire()});
    }
    co_await PrepareDurations(animSpeedRate, token);

    // Waits for the resolved timing, because the record copies the trigger durations and
    // TriggerCount sets how many damages are prepared.
    const auto attack = RegisterAction(state.SimulateSeed,
                                       {
                                           .FireSpread = weaponItem ? weaponItem->FireSpreadAmount() : std::uint8_t{0},
                                           .Delivery = &GetWeaponDamageInfo(attacker, weaponItem),
                                           .DamageAmounts = PrepareDamages(choice, baseDamages, owed),
                                           .IsLeftHand = choice.isLeftHand,
                                           .Weapon = choice.weapon,
                                       });
    for (int index = 0; index < TriggerCount(); ++index) {
        co_await WaitForTrigger(index, animSpeedRate, token);
        PlayLaunch(weaponItem, choice.isLeftHand);
        co_await Engine::NextFrame(token);
        const bool isFired = Trigger(attack, state.SimulateSeed, static_cast<std::uint8_t>(index));
        // The debt shrinks whether or not the trigger fired, since its turn to take a round is
        // over. On clients it stays at 0.
        owed.rounds = std::max(owed.rounds - 1, 0);
        // Drops triggers beyond the total: with a total of 0.5 and three triggers of 0.3, the
        // second leaves -0.1 and the third is not waited for. A trigger that could not fire does
        // not end the loop.
        if (isFired && _remainsDurationWithoutSpeedRate <= 0) {
            break;
        }
    }

    // Not before the last trigger, since SpendOneRound takes a magazine's round only while the
    // hand holds the weapon.
    if (IsServer() && weaponItem && weaponItem->DestroyImmediatelyAfterFired()) {
        RemoveFiredWeapon(attacker, choice.weapon);
    }
    // With a total of 1.0 and one trigger of 0.4 at speed rate 2, the trigger comes after 0.2
    // seconds and the tail still lasts 0.6.
    if (_remainsDurationWithoutSpeedRate > 0) {
        // Attack speed does not shorten the tail.
        co_await Delay(_remainsDurationWithoutSpeedRate, token);
    }
    // A cancelled attack does not get this far and so gives no push.
    if (IsServer()) {
        Lunge();
    }
}

std::vector<DamageMap> DefaultCharacterAttackComponent::PrepareDamages(const ActionChoice& choice,
                                                                       const DamageMap& baseDamages, OwedRounds& owed) {
    BaseCharacterEntity& attacker = Entity();
    std::vector<DamageMap> damages =
        PrepareDamageAmounts(attacker, choice.weapon, choice.isLeftHand, baseDamages, TriggerCount(), 1);
    // The server alone keeps count of owed rounds. Empty damages are passed on as they are and add
    // no debt.
    if (!IsServer() || damages.empty()) {
        return damages;
    }
    // Attacks that arrive together each find the magazine as it is before any of them has fired. A client's
    // triggers are applied whether or not its round could be taken, so a round already owed must not be counted twice.
    int owedBefore = 0;
    for (const OwedRounds& earlier : _owedRounds) {
        owedBefore += earlier.weaponId == choice.weapon.id ? earlier.rounds : 0;
    }
    DamageMap unused;
    // With 2 rounds owed it asks for 3, the two owed and one for this attack. Without a debt, the
    // answer of PrepareDamageAmounts stands.
    if (owedBefore > 0 &&
        !DecreaseAmmos(attacker, choice.weapon, choice.isLeftHand, owedBefore + 1, unused, true, false)) {
        // A record without damages makes FindAction reject its triggers and ApplyAttack launch
        // nothing.
        return {};
    }
    // Filled in after the sum, because this entry already stands in _owedRounds and would be
    // counted as an earlier attack's debt. Each trigger with damages owes one round.
    owed = {choice.weapon.id, static_cast<int>(damages.size())};
    return damages;
}

// The stored index is that of the next attack in order: with 3 animations it runs 0, 1, 2 and back
// to 0, starting over after a long enough pause or with another data id. It moves on even when the
// random choice is used. That choice is drawn from the seed, so that peers with the same count
// pick the same animation.
int DefaultCharacterAttackComponent::NextAnimationIndex(const ActionChoice& choice, int simulateSeed) {
    const BaseCharacterModel* model = Entity().CharacterModel();
    const int count = model ? std::max(model->GetAttackRandomMax(choice.animationDataId, choice.isLeftHand), 1) : 1;
    const bool startsAnew = Engine::Time::UnscaledTime() - _lastEndTime > animationResetDelay ||
                            _lastAttackDataId != choice.animationDataId;
    const int inOrder = startsAnew ? 0 : _lastAttackAnimationIndex;
    _lastAttackAnimationIndex = inOrder + 1 < count ? inOrder + 1 : 0;
    _lastAttackDataId = choice.animationDataId;
    return doNotRandomAnimation ? inOrder : GenericUtils::RandomInt(simulateSeed, 0, count);
}

void DefaultCharacterAttackComponent::PlayAttack(const IWeaponItem* weaponItem, int animationIndex,
                                                 float animSpeedRate) {
    if (!weaponItem || !weaponItem->DoRecoilingAsAttackAnimation()) {
        PlayActionAnimation(animationIndex, animSpeedRate);
        return;
    }
    const BaseCharacterModel* mainModel = Entity().CharacterModel();
    const IAttackRecoiler* mainRecoiler = mainModel ? mainModel->CacheAttackRecoiler() : nullptr;
    // The main model sets the duration even when it is not active, while the recoil itself plays
    // on the models that ForAnimatedModels visits.
    SetTiming({.totalDuration = mainRecoiler ? mainRecoiler->DefaultRecoilDuration() : kDefaultRecoilDuration});
    ForAnimatedModels([](BaseCharacterModel& model) {
        if (IAttackRecoiler* recoiler = model.CacheAttackRecoiler()) {
            recoiler->PlayRecoiling();
        }
    });
}

void DefaultCharacterAttackComponent::PlayLaunch(const IWeaponItem* weaponItem, bool isLeftHand) const {
    if (!IsClient()) {
        return;
    }
    ForShownModels([isLeftHand](BaseCharacterModel& model) { model.PlayEquippedWeaponLaunch(isLeftHand); });
    const BaseWeaponAbility* ability =
        Entity().CachedData().TryGetWeaponAbility(isLeftHand, LaunchSfxWeaponAbility::KEY);
    // The ability's clip replaces the weapon's own. With no ability found the cast gives null, and
    // the weapon's clip is played if there is a weapon.
    if (const auto* ownSound = dynamic_cast<const LaunchSfxWeaponAbility*>(ability)) {
        PlaySound(&ownSound->launchClip);
    } else if (weaponItem) {
        PlaySound(weaponItem->LaunchClip());
    }
}

bool DefaultCharacterAttackComponent::Trigger(const std::shared_ptr<HitValidateData>& attack, int simulateSeed,
                                              std::uint8_t triggerIndex) {
    BaseCharacterEntity& attacker = Entity();
    const SimulateActionTriggerData trigger{simulateSeed, triggerIndex, 0, attacker.GetAimPosition()};
    // A skill that takes the trigger over counts as fired: no round is spent here, the event is
    // not raised and no trigger message is sent.
    if (IsTakenOverBySkill(attacker, *attack, trigger)) {
        return true;
    }
    attacker.onAttackRoutine.Raise({.isLeftHand = attack->IsLeftHand,
                                    .weapon = attack->Weapon,
                                    .simulateSeed = simulateSeed,
                                    .triggerIndex = triggerIndex,
                                    .damageAmounts = attack->DamageAmounts,
                                    .aimPosition = trigger.aimPosition,
                                    .damageInfo = attack->Delivery});

    // For a remote player's attack, the server's own routine just pays the round here. The damage
    // is launched when the owner's trigger command arrives, with the aim it brings.
    if (IsServer() && !SpendOneRound(attacker, attack->Weapon, attack->IsLeftHand)) {
        return false;
    }
    if (IsPredictingOwner()) {
        CallCmdSimulateActionTrigger(trigger);
        ApplyAttack(attack, trigger);
    } else if (IsOwnerClientOrOwnedByServer()) {
        CallRpcSimulateActionTrigger(trigger);
        ApplyAttack(attack, trigger);
    }
    return true;
}

void DefaultCharacterAttackComponent::CmdSimulateActionTrigger(const SimulateActionTriggerData& claimed) {
    // A skill's triggers have a command of their own, which takes their costs.
    const auto attack = IsFiniteAim(claimed.aimPosition) ? FindAction(claimed) : nullptr;
    // FindAction has bounded the index by the number of damages, so it can be used on
    // AppliedTriggers here.
    if (!attack || attack->Skill || attack->AppliedTriggers[claimed.triggerIndex]) {
        return;
    }
    // Marked before anything is launched, so a repeated message for the same trigger has no
    // further effect.
    attack->AppliedTriggers.set(claimed.triggerIndex);
    // Onlookers and the server's launch both get the adjusted aim rather than the claimed one.
    const SimulateActionTriggerData trigger = HonestTrigger(*attack, claimed);
    CallRpcSimulateActionTrigger(trigger);
    ApplyAttack(attack, trigger);
}

void DefaultCharacterAttackComponent::RpcSimulateActionTrigger(const SimulateActionTriggerData& trigger) {
    // The record is the onlooker's own, made by the routine that RpcAttack started. If it has none
    // under that seed, nothing is launched.
    if (const auto attack = IsOnlooker() ? FindAction(trigger) : nullptr; attack && !attack->Skill) {
        ApplyAttack(attack, trigger);
    }
}

// Callers do not await this, so it takes its arguments by value: the shared pointer keeps the
// record alive between launches, even if the hit registration has let go of it.
Engine::Task<> DefaultCharacterAttackComponent::ApplyAttack(std::shared_ptr<const HitValidateData> attack,
                                                            SimulateActionTriggerData trigger) {
    // Calls from Trigger have not passed through FindAction, and their record may have no damages.
    if (trigger.triggerIndex >= attack->DamageAmounts.size()) {
        co_return;
    }
    const IWeaponItem* weaponItem = attack->Weapon.GetWeaponItem();
    DamageLaunch launch{
        .attacker = Entity(),
        .isLeftHand = attack->IsLeftHand,
        .weapon = attack->Weapon,
        .simulateSeed = trigger.simulateSeed,
        .triggerIndex = trigger.triggerIndex,
        .fireStagger = weaponItem ? Math::FromXY(weaponItem->FireSpreadRange()) : Math::kZero,
        .damageAmounts = attack->DamageAmounts,
        .aimPosition = trigger.aimPosition,
    };
    // The spread counts the launches beyond the first: 0 gives one launch, 4 gives five. The
    // counter is an int because a std::uint8_t would wrap at 255 and never exceed a spread of 255.
    for (int spreadIndex = 0; spreadIndex <= attack->FireSpread; ++spreadIndex) {
        launch.spreadIndex = static_cast<std::uint8_t>(spreadIndex);
        co_await attack->Delivery->LaunchDamageEntity(launch);
    }
}

void DefaultCharacterAttackComponent::Lunge() {
    BaseCharacterEntity& attacker = Entity();
    if (!CanLunge() || attacker.IsUsingSkill()) {
        return;
    }
    const BaseGameEntity* target = attacker.GetTargetEntity();
    // At a distance of 1.4 the attacker stays put; at 1.5 or without a target it is pushed the way
    // it faces.
    if (!target || Math::Distance(attacker.Position(), target->Position()) >= kLungeDistance) {
        // Clears earlier forces, so that pushes from quick attacks do not add up.
        attacker.ClearAllForces();
        attacker.ApplyForce(GetNode().Forward(), ApplyMovementForceMode::Default, kLungeForce, kLungeDeceleration,
                            kLungeDuration);
    }
}

} // namespace Fenwyr
