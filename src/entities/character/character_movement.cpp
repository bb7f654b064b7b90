/*
 * Answers how fast a character moves and which movements it may make at the moment. Speed is a
 * product of the cached stat, a rate for the current action and a rate for the gait. The
 * permission checks combine the cached Disallow flags, the ground state and the restrictions of
 * whatever attack, skill, reload or charge is running. Each action component is asked only while
 * its action is under way, except that the speed rates of attacks and skills linger briefly.
 */
#include "engine/base/tasks/clock.hpp"
#include "entities/character/base_character_entity.hpp"
#include "entities/combat/actions/action_interfaces.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/combat/restrictions.hpp"

namespace Fenwyr {
namespace {

float GaitRate(const BaseCharacterEntity& character, MovementState state, ExtraMovementState gait) {
    const BaseGameplayRule& rule = BaseGameEntity::CurrentGameplayRule();
    // Water outranks the gait, so a character that sprints or crawls under water gets the swim
    // rate alone.
    if (HasFlag(state, MovementState::IsUnderWater)) {
        return rule.GetSwimMoveSpeedRate(character);
    }
    switch (gait) {
    case ExtraMovementState::IsSprinting:
        return rule.GetSprintMoveSpeedRate(character);
    case ExtraMovementState::IsWalking:
        return rule.GetWalkMoveSpeedRate(character);
    case ExtraMovementState::IsCrouching:
        return rule.GetCrouchMoveSpeedRate(character);
    case ExtraMovementState::IsCrawling:
        return rule.GetCrawlMoveSpeedRate(character);
    default:
        return 1.0f;
    }
}

} // namespace

float BaseCharacterEntity::GetMoveSpeed(MovementState movementState, ExtraMovementState extraMovementState) const {
    const CharacterDataCache& stats = CachedData();
    // The rates multiply: a speed of 4, an attack rate of 0.5 and a sprint rate of 1.5 give 3, and
    // an overweight rate of 0.5 would halve that to 1.5.
    const float speed = stats.MoveSpeed() * ActionMoveSpeedRate() * GaitRate(*this, movementState, extraMovementState);
    return stats.IsOverweight ? speed * CurrentGameplayRule().GetOverweightMoveSpeedRate(*this) : speed;
}

// Only the first match counts, in the order attack, skill, reload, charge; the rates are not
// combined.
float BaseCharacterEntity::ActionMoveSpeedRate() const {
    const auto hasJustEnded = [](float endTime) {
        // With a delay of 0.2, an attack that ended at 10.0 still sets the speed until 10.2. This
        // keeps the speed from jumping between attacks in quick succession. The clock is unscaled,
        // so slowed game time does not stretch the delay.
        return Engine::Time::UnscaledTime() - endTime < CurrentGameInstance().returnMoveSpeedDelayAfterAction;
    };
    // An attack that has just ended still takes precedence over a skill already in use, until its
    // delay is over.
    if (IsAttacking() || hasJustEnded(LastAttackEndTime())) {
        return _attackComponent->MoveSpeedRateWhileAttacking();
    }
    if (IsUsingSkill() || hasJustEnded(LastUseSkillEndTime())) {
        return _useSkillComponent->MoveSpeedRateWhileUsingSkill();
    }
    if (IsReloading()) {
        return _reloadComponent->MoveSpeedRateWhileReloading();
    }
    return IsCharging() ? _chargeComponent->MoveSpeedRateWhileCharging() : 1.0f;
}

// The pointer to member picks which flag to read, so jumping, dashing and turning share one check.
// One running action that sets the flag is enough, and unlike the speed rate the restriction ends
// together with the action.
bool BaseCharacterEntity::IsRestrictedByAction(bool MovementRestriction::* restriction) const {
    return (IsAttacking() && _attackComponent->MovementRestrictionWhileAttacking().*restriction) ||
           (IsUsingSkill() && _useSkillComponent->MovementRestrictionWhileUsingSkill().*restriction) ||
           (IsReloading() && _reloadComponent->MovementRestrictionWhileReloading().*restriction) ||
           (IsCharging() && _chargeComponent->MovementRestrictionWhileCharging().*restriction);
}

bool BaseCharacterEntity::ShouldUseRootMotion() const {
    return (IsAttacking() && _attackComponent->IsUseRootMotionWhileAttacking()) ||
           (IsUsingSkill() && _useSkillComponent->IsUseRootMotionWhileUsingSkill()) ||
           (IsReloading() && _reloadComponent->IsUseRootMotionWhileReloading()) ||
           (IsCharging() && _chargeComponent->IsUseRootMotionWhileCharging());
}

bool BaseCharacterEntity::SkipMovementValidation() const {
    return (IsAttacking() && _attackComponent->IsSkipMovementValidationWhileAttacking()) ||
           (IsUsingSkill() && _useSkillComponent->IsSkipMovementValidationWhileUsingSkill()) ||
           (IsReloading() && _reloadComponent->IsSkipMovementValidationWhileReloading()) ||
           (IsCharging() && _chargeComponent->IsSkipMovementValidationWhileCharging());
}

bool BaseCharacterEntity::IsOnDryGround() const {
    // Read once, so both flags come from the same state. A character can stand on the bottom under
    // water, which is why being grounded alone is not enough.
    const MovementState state = GetMovementState();
    return HasFlag(state, MovementState::IsGrounded) && !HasFlag(state, MovementState::IsUnderWater);
}

bool BaseCharacterEntity::CanMove_Implementation() const {
    return !IsDead() && !CachedData().DisallowMove;
}
bool BaseCharacterEntity::CanSprint_Implementation() const {
    // Stamina must be above zero, so sprinting is refused once it has run out.
    return IsOnDryGround() && !CachedData().DisallowSprint && CurrentStamina() > 0;
}
bool BaseCharacterEntity::CanWalk_Implementation() const {
    return IsOnDryGround() && !CachedData().DisallowWalk;
}
bool BaseCharacterEntity::CanCrouch_Implementation() const {
    return IsOnDryGround() && !CachedData().DisallowCrouch;
}
bool BaseCharacterEntity::CanCrawl_Implementation() const {
    return IsOnDryGround() && !CachedData().DisallowCrawl;
}

// Being on the ground is not required by this check; it looks at the cached flag, the running
// actions and crawling.
bool BaseCharacterEntity::CanJump_Implementation() const {
    return !CachedData().DisallowJump && !IsRestrictedByAction(&MovementRestriction::jumpRestricted) &&
           GetExtraMovementState() != ExtraMovementState::IsCrawling;
}

bool BaseCharacterEntity::CanDash_Implementation() const {
    return !CachedData().DisallowDash && !IsRestrictedByAction(&MovementRestriction::dashRestricted) &&
           GetExtraMovementState() != ExtraMovementState::IsCrawling;
}

bool BaseCharacterEntity::CanTurn_Implementation() const {
    // Depends on the running actions alone; no cached flag takes part.
    return !IsRestrictedByAction(&MovementRestriction::turnRestricted);
}

void BaseCharacterEntity::OnTeleport(const Vector3& position, const Quaternion& rotation) {
    // A target chosen at the old place is dropped. The ground record moves to the destination, so
    // the distance travelled is not measured from the old ground.
    SetTargetEntity(nullptr);
    _lastGrounded = true;
    _lastGroundedPosition = position;
}

bool BaseCharacterEntity::CanEnterVehicle(const IVehicleEntity* vehicle, std::uint8_t seatIndex,
                                          UITextKeys& gameMessage) const {
    // The base check goes first and leaves its own message in gameMessage; the distance is tested
    // only for a vehicle that the base accepts.
    if (!DamageableEntity::CanEnterVehicle(vehicle, seatIndex, gameMessage)) {
        return false;
    }
    if (!IsGameEntityInDistance(vehicle)) {
        gameMessage = UITextKeys::UI_ERROR_CHARACTER_IS_TOO_FAR;
        return false;
    }
    return true;
}

void BaseCharacterEntity::SetPassengingVehicle(std::uint8_t seatIndex, IVehicleEntity* vehicle) {
    DamageableEntity::SetPassengingVehicle(seatIndex, vehicle);
    // Marked after the base has taken in the new seat, so a later rebuild of the caches works from
    // the current vehicle.
    MarkRecaching();
}

} // namespace Fenwyr
