/*
 * Gates a character's attacks, charges, skills and reloads, hands accepted requests to the
 * matching component, and picks the animation that goes with an action. A request runs through a
 * Validate method, which checks ownership, state, the shared delay between actions (reloads skip
 * it), resources and stance; only then is the component called. In the other direction, components
 * send busy flags and end times through ReportAction, and the state queries prefer such a report
 * over asking the component. GetAttackingData, GetReloadingData and GetUsingSkillData yield an
 * animation type and data id, which the animation lookups turn into timing from the current model.
 */
#include "engine/base/tasks/clock.hpp"
#include "entities/character/action_timing.hpp"
#include "entities/character/base_character_entity.hpp"
#include "entities/combat/actions/action_interfaces.hpp"
#include "game/caches/character_data_cache.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/equipment/weapon_traits.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "models/base_character_model.hpp"
#include "net/client/client_generic_actions.hpp"
#include "records/character_data_extensions.hpp"

namespace Fenwyr {
namespace {

// Floor applied by GetAttackSpeed, which keeps the rate above zero whatever the character's stats
// add up to.
constexpr float kSlowestAttackSpeed = 0.1f;

// Pairs the weapon found for a hand with that hand's animation type. Without a weapon item the
// animation data id is 0.
ActionChoice ChooseWeapon(const ICharacterData& character, bool isLeftHand, AnimActionType rightHand,
                          AnimActionType leftHand) {
    CharacterItem weapon = GetAvailableWeapon(character, isLeftHand);
    const IWeaponItem* item = weapon.GetWeaponItem();
    // Braced initialisers are evaluated left to right, so the type id is read through item before
    // weapon is moved from. Keep the move last.
    return {isLeftHand, isLeftHand ? leftHand : rightHand, item ? item->GetWeaponType()->DataId() : 0,
            std::move(weapon)};
}

// A character without a weapon item counts as not firing on release, so unarmed attacks never need
// a charge.
bool FiresOnRelease(const CharacterItem& weapon) {
    const IWeaponItem* item = weapon.GetWeaponItem();
    return item && item->GetFireType() == FireType::FireOnRelease;
}

} // namespace

// A kept report wins over the component, even when the two disagree. The component is asked only
// while the slot has no report, and a missing component then reads as not busy. The three queries
// below follow the same pattern.
bool BaseCharacterEntity::IsAttacking() const {
    return IsReported(kAttackSlot) ? IsBusy(kAttackSlot) : _attackComponent && _attackComponent->IsAttacking();
}
bool BaseCharacterEntity::IsUsingSkill() const {
    return IsReported(kUseSkillSlot) ? IsBusy(kUseSkillSlot) : _useSkillComponent && _useSkillComponent->IsUsingSkill();
}
bool BaseCharacterEntity::IsReloading() const {
    return IsReported(kReloadSlot) ? IsBusy(kReloadSlot) : _reloadComponent && _reloadComponent->IsReloading();
}
bool BaseCharacterEntity::IsCharging() const {
    return IsReported(kChargeSlot) ? IsBusy(kChargeSlot) : _chargeComponent && _chargeComponent->IsCharging();
}

// Takes the end time from the same source as IsAttacking, so the busy flag and the time belong
// together.
float BaseCharacterEntity::LastAttackEndTime() const {
    return IsReported(kAttackSlot) ? _actionEndTimes[kAttackSlot] : _attackComponent->LastAttackEndTime();
}
float BaseCharacterEntity::LastUseSkillEndTime() const {
    return IsReported(kUseSkillSlot) ? _actionEndTimes[kUseSkillSlot] : _useSkillComponent->LastUseSkillEndTime();
}

// Compares addresses, so a report from a component that is not this entity's current one is
// dropped and cannot overwrite the live state. The other overloads do the same for their slots.
void BaseCharacterEntity::ReportAction(const ICharacterAttackComponent& component, bool isBusy, float lastEndTime) {
    if (&component == _attackComponent) {
        KeepReport(kAttackSlot, isBusy, lastEndTime);
    }
}
void BaseCharacterEntity::ReportAction(const ICharacterUseSkillComponent& component, bool isBusy, float lastEndTime) {
    if (&component == _useSkillComponent) {
        KeepReport(kUseSkillSlot, isBusy, lastEndTime);
    }
}
void BaseCharacterEntity::ReportAction(const ICharacterReloadComponent& component, bool isBusy, float lastEndTime) {
    if (&component == _reloadComponent) {
        KeepReport(kReloadSlot, isBusy, lastEndTime);
    }
}
void BaseCharacterEntity::ReportAction(const ICharacterChargeComponent& component, bool isBusy, float lastEndTime) {
    if (&component == _chargeComponent) {
        KeepReport(kChargeSlot, isBusy, lastEndTime);
    }
}

// Stores one action's state as a bit in two masks plus an end time. For a slot of value 2 the bit
// is 4: with _busyActions at 1, a busy report gives 5, and a later idle report clears it back to 1
// without touching the other slots. The reported bit is set in both cases, since an idle report is
// still a report.
void BaseCharacterEntity::KeepReport(ActionSlot slot, bool isBusy, float lastEndTime) {
    const auto bit = static_cast<std::uint8_t>(1U << slot);
    _reportedActions |= bit;
    _busyActions = static_cast<std::uint8_t>(isBusy ? _busyActions | bit : _busyActions & ~bit);
    _actionEndTimes[slot] = lastEndTime;
}

// The bound is inclusive: an action exactly ACTION_DELAY after the last one passes.
bool BaseCharacterEntity::CanDoNextAction() const {
    return Engine::Time::UnscaledTime() - _lastActionTime >= ACTION_DELAY;
}

// Tests and claims the delay in one step. A refused call leaves _lastActionTime alone, so repeated
// presses during the wait do not prolong it. Call it only when the action is really being
// attempted, and use CanDoNextAction to merely ask.
bool BaseCharacterEntity::UpdateLastActionTime() {
    if (!CanDoNextAction()) {
        return false;
    }
    _lastActionTime = Engine::Time::UnscaledTime();
    return true;
}

bool BaseCharacterEntity::CanDoActions() const {
    return !IsDead() && !IsPlayingActionAnimation();
}

bool BaseCharacterEntity::CanAttack() const {
    return !IsWeaponsSheathed() && CanDoActions() && !CachedData().DisallowAttack && !IsSeatForbidding(false);
}

// Unlike CanAttack, this does not go through CanDoActions: a playing action animation is not
// checked here, only death and a skill already in use.
bool BaseCharacterEntity::CanUseSkill() const {
    return !IsWeaponsSheathed() && !IsDead() && !IsUsingSkill() && !CachedData().DisallowUseSkill &&
           !IsSeatForbidding(true);
}

// The seat's flags count only while there is a vehicle entity; on foot the result is false
// whatever the seat holds.
bool BaseCharacterEntity::IsSeatForbidding(bool isSkill) const {
    const VehicleSeat& seat = PassengingVehicleSeat();
    return PassengingVehicleEntity() && !(isSkill ? seat.canUseSkill : seat.canAttack);
}

UITextKeys BaseCharacterEntity::SeatRefusal() const {
    return UITextKeys::UI_ERROR_GET_OFF_FIRST;
}

bool BaseCharacterEntity::CanUseSkillItem() const {
    return !IsWeaponsSheathed() && !CachedData().DisallowUseSkill && !CachedData().DisallowUseItem;
}

bool BaseCharacterEntity::CanUseItem() const {
    return !IsDead() && !CachedData().DisallowUseItem;
}

// The airborne rule applies in any stance and is tested first. Crouching and crawling each have a
// full ban and a ban that holds only while moving: with just restrictedWhileCrouchMoving set, a
// character crouching still passes and one crouching on the move fails. Other stances pass, moving
// or not.
bool BaseCharacterEntity::PassesStance(const ActionRestriction& restriction) const {
    const MovementState state = GetMovementState();
    if (restriction.restrictedWhileAirborne && !HasFlag(state, MovementState::IsGrounded)) {
        return false;
    }
    const bool isMoving = HasDirectionMovement(state);
    switch (GetExtraMovementState()) {
    case ExtraMovementState::IsCrouching:
        return !restriction.restrictedWhileCrouching && !(isMoving && restriction.restrictedWhileCrouchMoving);
    case ExtraMovementState::IsCrawling:
        return !restriction.restrictedWhileCrawling && !(isMoving && restriction.restrictedWhileCrawlMoving);
    default:
        return true;
    }
}

void BaseCharacterEntity::ShowRefusal(UITextKeys message) const {
    if (IsOwnerClient()) {
        ClientGenericActions::ClientReceiveGameMessage(message);
    }
}

// Cooldown refusals go to the owning client with the skill or item id, so it can tell which one is
// cooling down. For anyone else the message falls through to ShowRefusal, which drops it.
void BaseCharacterEntity::ShowUseRefusal(UITextKeys message, SkillUsageType type, int dataId) const {
    const bool isCoolingDown =
        message == UITextKeys::UI_ERROR_SKILL_IS_COOLING_DOWN || message == UITextKeys::UI_ERROR_ITEM_IS_COOLING_DOWN;
    if (isCoolingDown && IsOwnerClient()) {
        ClientGenericActions::TellCoolingDown(*this, type, dataId);
    } else {
        ShowRefusal(message);
    }
}

// Returns the weapon to attack with, or nullopt if refused, so that callers need not look it up
// again. isLeftHand is passed on by reference, and Attack and StartCharge give the component its
// value as it stands after this call.
std::optional<CharacterItem> BaseCharacterEntity::ValidateAttack(bool& isLeftHand) {
    if (!IsOwnerClientOrOwnedByServer()) {
        return std::nullopt;
    }
    if (!CanAttack()) {
        // CanAttack can fail for several reasons, but only the seat is explained to the player;
        // the others are refused silently.
        if (IsSeatForbidding(false)) {
            ShowRefusal(SeatRefusal());
        }
        return std::nullopt;
    }
    // Claimed before the ammo and stance checks, so an attack refused by those still starts the
    // delay. This also limits how often the empty click and the no-ammo message can repeat.
    if (!UpdateLastActionTime()) {
        return std::nullopt;
    }
    CharacterItem weapon = GetAvailableWeapon(*this, isLeftHand);
    const IWeaponItem* item = weapon.GetWeaponItem();
    if (!ValidateAmmo(*this, weapon, 1)) {
        ShowRefusal(UITextKeys::UI_ERROR_NO_AMMO);
        const AudioClipWithVolumeSettings* click = item ? item->EmptyClip() : nullptr;
        if (click && CharacterModel()) {
            click->Play(CharacterModel()->GenericAudioSource());
        }
        return std::nullopt;
    }
    // Without a weapon item there is no restriction to consult, so the stance is not checked.
    return !item || PassesStance(item->AttackRestriction()) ? std::optional(std::move(weapon)) : std::nullopt;
}

bool BaseCharacterEntity::ValidateUseSkill(int dataId, bool isLeftHand, Engine::ObjectId targetObjectId, int amount) {
    if (!IsOwnerClientOrOwnedByServer()) {
        return false;
    }
    if (!CanUseSkill()) {
        if (IsSeatForbidding(true)) {
            ShowRefusal(SeatRefusal());
        }
        return false;
    }
    if (!UpdateLastActionTime()) {
        return false;
    }
    BaseSkill* skill = nullptr;
    int skillLevel = 0;
    UITextKeys refusal{};
    // Success must leave skill set, because the stance check below dereferences it without a test.
    if (!ValidateSkillToUse(*this, dataId, isLeftHand, targetObjectId, skill, skillLevel, amount, refusal)) {
        ShowUseRefusal(refusal, SkillUsageType::Skill, dataId);
        return false;
    }
    return PassesStance(skill->useSkillRestriction);
}

bool BaseCharacterEntity::ValidateUseSkillItem(int itemIndex, int amount, bool isLeftHand,
                                               Engine::ObjectId targetObjectId) {
    if (!IsOwnerClientOrOwnedByServer() || !CanUseSkillItem() || !UpdateLastActionTime()) {
        return false;
    }
    ISkillItem* item = nullptr;
    BaseSkill* skill = nullptr;
    int skillLevel = 0;
    UITextKeys refusal{};
    if (!ValidateSkillItemToUse(*this, itemIndex, amount, isLeftHand, targetObjectId, item, skill, skillLevel,
                                refusal)) {
        // The index itself may be what failed validation, so it is checked before the lookup; 0
        // stands in when there is no such item.
        const int itemDataId = NonEquipItems().HasIndex(itemIndex) ? NonEquipItems()[itemIndex].dataId : 0;
        ShowUseRefusal(refusal, SkillUsageType::UsableItem, itemDataId);
        return false;
    }
    return PassesStance(skill->useSkillRestriction);
}

// Reads exactly the hand asked for, not GetAvailableWeapon, and does not claim the action delay,
// so a reload neither waits for it nor holds up the next attack. Refusals show no message.
bool BaseCharacterEntity::ValidateReload(bool isLeftHand) const {
    if (!IsOwnerClientOrOwnedByServer() || !CanDoActions()) {
        return false;
    }
    const EquipWeapons hands = GetEquipWeapons();
    // Refers into the local hands, which must therefore outlive every use of weapon.
    const CharacterItem& weapon = isLeftHand ? hands.leftHand : hands.rightHand;
    const IWeaponItem* item = IsEmptySlot(weapon) ? nullptr : weapon.GetWeaponItem();
    return item && !weapon.IsAmmoFull() && weapon.HasAmmoToReload(*this) && PassesStance(item->ReloadRestriction());
}

bool BaseCharacterEntity::Attack(bool& isLeftHand) {
    const std::optional<CharacterItem> weapon = ValidateAttack(isLeftHand);
    if (!weapon) {
        return false;
    }
    // Must be read before StopCharge, while the charge it asks about is still running. Weapons
    // that do not fire on release skip the question.
    const bool isReleasedTooSoon = FiresOnRelease(*weapon) && !_chargeComponent->WillDoActionWhenStopCharging();
    StopCharge();
    // The charge has already been stopped at this point, so releasing too early lowers the weapon
    // without firing it.
    if (isReleasedTooSoon) {
        return false;
    }
    _attackComponent->Attack(isLeftHand);
    return true;
}

// Passes the same checks as Attack, ammo included, so a weapon that could not fire cannot be drawn
// either.
bool BaseCharacterEntity::StartCharge(bool& isLeftHand) {
    const std::optional<CharacterItem> weapon = ValidateAttack(isLeftHand);
    if (!weapon || !FiresOnRelease(*weapon)) {
        return false;
    }
    _chargeComponent->StartCharge(isLeftHand);
    return true;
}

// Returns false when there is nothing to stop, which lets Attack, UseSkill and UseSkillItem call
// it without asking first.
bool BaseCharacterEntity::StopCharge() {
    if (!IsOwnerClientOrOwnedByServer() || !IsCharging()) {
        return false;
    }
    _chargeComponent->StopCharge();
    return true;
}

bool BaseCharacterEntity::UseSkill(int dataId, bool isLeftHand, Engine::ObjectId targetObjectId,
                                   const AimPosition& aimPosition, int amount) {
    if (!ValidateUseSkill(dataId, isLeftHand, targetObjectId, amount)) {
        return false;
    }
    // Comes after validation, so a refused skill leaves a running charge untouched.
    StopCharge();
    _useSkillComponent->UseSkill(dataId, isLeftHand, targetObjectId, aimPosition, amount);
    return true;
}

bool BaseCharacterEntity::UseSkillItem(int itemIndex, int amount, bool isLeftHand, Engine::ObjectId targetObjectId,
                                       const AimPosition& aimPosition) {
    if (!ValidateUseSkillItem(itemIndex, amount, isLeftHand, targetObjectId)) {
        return false;
    }
    StopCharge();
    _useSkillComponent->UseSkillItem(itemIndex, amount, isLeftHand, targetObjectId, aimPosition);
    return true;
}

bool BaseCharacterEntity::Reload(bool isLeftHand) {
    if (!ValidateReload(isLeftHand)) {
        return false;
    }
    _reloadComponent->Reload(isLeftHand);
    return true;
}

void BaseCharacterEntity::InterruptCastingSkill() {
    _useSkillComponent->InterruptCastingSkill();
}

void BaseCharacterEntity::CancelActions() {
    _attackComponent->CancelAttack();
    _useSkillComponent->CancelSkill();
    _reloadComponent->CancelReload();
    // A fallen archer lowers the bow on every side, and does not rise still drawing it.
    if (_chargeComponent->IsCharging()) {
        // Goes straight to the component, because the entity's own StopCharge returns early where
        // the character is not owned.
        _chargeComponent->StopCharge();
    }
}

void BaseCharacterEntity::ClearActionStates() {
    _attackComponent->ClearAttackStates();
    _useSkillComponent->ClearUseSkillStates();
    _reloadComponent->ClearReloadStates();
    _chargeComponent->ClearChargeStates();
}

ActionChoice BaseCharacterEntity::GetAttackingData(bool isLeftHand) const {
    return ChooseWeapon(*this, isLeftHand, AnimActionType::AttackRightHand, AnimActionType::AttackLeftHand);
}

ActionChoice BaseCharacterEntity::GetReloadingData(bool isLeftHand) const {
    return ChooseWeapon(*this, isLeftHand, AnimActionType::ReloadRightHand, AnimActionType::ReloadLeftHand);
}

// Starts from the weapon's attack choice and then settles one of three cases. A skill with its own
// activate animation takes the skill type and its DataId: id 42 in the left hand gives
// SkillLeftHand and 42. An attack skill without one keeps the weapon's swing. Anything else, a
// null skill included, gets None and 0. The weapon stays in the result each time.
ActionChoice BaseCharacterEntity::GetUsingSkillData(const BaseSkill* skill, bool isLeftHand) const {
    // The qualified name pins the call to this class's version, even if a subclass overrides it.
    ActionChoice choice = BaseCharacterEntity::GetAttackingData(isLeftHand);
    if (skill && UsesActivateAnimation(*skill)) {
        choice.animActionType = choice.isLeftHand ? AnimActionType::SkillLeftHand : AnimActionType::SkillRightHand;
        choice.animationDataId = skill->DataId();
    } else if (!skill || !skill->IsAttack()) {
        choice.animActionType = AnimActionType::None;
        choice.animationDataId = 0;
    }
    return choice;
}

// With no model to ask, the answer is yes, so the choice still names the skill.
bool BaseCharacterEntity::UsesActivateAnimation(const BaseSkill& skill) const {
    BaseCharacterModel* shown = CharacterModel();
    return !shown ||
           shown->UseSkillActivateAnimationType(skill.DataId()) == SkillActivateAnimationType::UseActivateAnimation;
}

ActionTiming BaseCharacterEntity::GetRandomAnimationData(AnimActionType type, int animationDataId,
                                                         int randomSeed) const {
    BaseCharacterModel* shown = CharacterModel();
    // A missing model is turned into None, which lands in the default branch and returns an empty
    // timing instead of dereferencing null. Reload types end there too, as they have no random
    // variant here.
    switch (shown ? type : AnimActionType::None) {
    case AnimActionType::AttackRightHand:
        return shown->GetRandomRightHandAttackAnimation(animationDataId, randomSeed);
    case AnimActionType::AttackLeftHand:
        return shown->GetRandomLeftHandAttackAnimation(animationDataId, randomSeed);
    case AnimActionType::SkillRightHand:
    case AnimActionType::SkillLeftHand:
        return shown->GetSkillActivateAnimation(animationDataId);
    default:
        return {};
    }
}

// Looks up a known variant by index where GetRandomAnimationData picks by seed. The index matters
// only for attacks; skill and reload animations are found by data id alone.
ActionTiming BaseCharacterEntity::GetAnimationData(AnimActionType type, int animationDataId, int animationIndex) const {
    BaseCharacterModel* shown = CharacterModel();
    switch (shown ? type : AnimActionType::None) {
    case AnimActionType::AttackRightHand:
        return shown->GetRightHandAttackAnimation(animationDataId, animationIndex);
    case AnimActionType::AttackLeftHand:
        return shown->GetLeftHandAttackAnimation(animationDataId, animationIndex);
    case AnimActionType::SkillRightHand:
    case AnimActionType::SkillLeftHand:
        return shown->GetSkillActivateAnimation(animationDataId);
    case AnimActionType::ReloadRightHand:
        return shown->GetRightHandReloadAnimation(animationDataId);
    case AnimActionType::ReloadLeftHand:
        return shown->GetLeftHandReloadAnimation(animationDataId);
    default:
        return {};
    }
}

// A cached speed of 0 gives 0.1, while 1.5 stays 1.5.
float BaseCharacterEntity::GetAttackSpeed() const {
    return std::max(CachedData().AtkSpeed(), kSlowestAttackSpeed);
}

// Goes by animation type, not by action, so an attack skill that borrows the weapon's swing also
// scales with attack speed, while skill and reload animations play at 1.
float BaseCharacterEntity::GetAnimSpeedRate(AnimActionType type) const {
    return type == AnimActionType::AttackRightHand || type == AnimActionType::AttackLeftHand ? GetAttackSpeed() : 1.0f;
}

} // namespace Fenwyr
