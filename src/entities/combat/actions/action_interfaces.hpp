#pragma once

#include "engine/replication/connection.hpp"
#include "gamedata/combat/aim_position.hpp"
#include "gamedata/combat/restrictions.hpp"

#include <vector>

/// The four actions of a character. A game replaces one by putting its own component on the character's template.
/// All times are unscaled seconds.
namespace Fenwyr {

class BaseSkill;

/// Swings or fires the weapon.
class ICharacterAttackComponent {
public:
    virtual ~ICharacterAttackComponent() = default;

    virtual bool IsAttacking() const = 0;
    virtual float LastAttackEndTime() const = 0;
    virtual bool IsSkipMovementValidationWhileAttacking() const = 0;
    virtual bool IsUseRootMotionWhileAttacking() const = 0;
    virtual float MoveSpeedRateWhileAttacking() const = 0;
    virtual MovementRestriction MovementRestrictionWhileAttacking() const = 0;
    virtual float AttackTotalDuration() const = 0;
    virtual void SetAttackTotalDuration(float value) = 0;
    virtual const std::vector<float>& AttackTriggerDurations() const = 0;
    virtual void SetAttackTriggerDurations(std::vector<float> value) = 0;

    virtual void CancelAttack() = 0;
    virtual void ClearAttackStates() = 0;
    virtual void Attack(bool isLeftHand) = 0;
    /// Whether the latest attack ended a sequence of animations, and so knocks its target down.
    virtual bool GetFallOver() const = 0;
};

/// Winds up a weapon that fires on release.
class ICharacterChargeComponent {
public:
    virtual ~ICharacterChargeComponent() = default;

    virtual bool IsCharging() const = 0;
    virtual bool WillDoActionWhenStopCharging() const = 0;
    virtual bool IsSkipMovementValidationWhileCharging() const = 0;
    virtual bool IsUseRootMotionWhileCharging() const = 0;
    virtual float MoveSpeedRateWhileCharging() const = 0;
    virtual MovementRestriction MovementRestrictionWhileCharging() const = 0;

    virtual void ClearChargeStates() = 0;
    virtual void StartCharge(bool isLeftHand) = 0;
    /// On the server it also stops a remote player's charge.
    virtual void StopCharge() = 0;
};

/// Fills a weapon's magazine from the inventory.
class ICharacterReloadComponent {
public:
    virtual ~ICharacterReloadComponent() = default;

    virtual int ReloadingAmmoAmount() const = 0;
    virtual bool IsReloading() const = 0;
    virtual float LastReloadEndTime() const = 0;
    virtual bool IsSkipMovementValidationWhileReloading() const = 0;
    virtual bool IsUseRootMotionWhileReloading() const = 0;
    virtual float MoveSpeedRateWhileReloading() const = 0;
    virtual MovementRestriction MovementRestrictionWhileReloading() const = 0;
    virtual float ReloadTotalDuration() const = 0;
    virtual void SetReloadTotalDuration(float value) = 0;
    virtual const std::vector<float>& ReloadTriggerDurations() const = 0;
    virtual void SetReloadTriggerDurations(std::vector<float> value) = 0;

    virtual void CancelReload() = 0;
    virtual void ClearReloadStates() = 0;
    virtual void Reload(bool isLeftHand) = 0;
};

/// Casts skills, learnt or carried by an item.
class ICharacterUseSkillComponent {
public:
    virtual ~ICharacterUseSkillComponent() = default;

    /// Null and 0 while none is in use.
    virtual BaseSkill* UsingSkill() const = 0;
    virtual int UsingSkillLevel() const = 0;
    virtual bool IsCastingSkillCanBeInterrupted() const = 0;
    virtual bool IsCastingSkillInterrupted() const = 0;
    virtual float CastingSkillDuration() const = 0;
    virtual float CastingSkillCountDown() const = 0;
    virtual bool IsUsingSkill() const = 0;
    virtual float LastUseSkillEndTime() const = 0;
    virtual bool IsSkipMovementValidationWhileUsingSkill() const = 0;
    virtual bool IsUseRootMotionWhileUsingSkill() const = 0;
    virtual float MoveSpeedRateWhileUsingSkill() const = 0;
    virtual MovementRestriction MovementRestrictionWhileUsingSkill() const = 0;
    virtual float UseSkillTotalDuration() const = 0;
    virtual void SetUseSkillTotalDuration(float value) = 0;
    virtual const std::vector<float>& UseSkillTriggerDurations() const = 0;
    virtual void SetUseSkillTriggerDurations(std::vector<float> value) = 0;

    virtual void InterruptCastingSkill() = 0;
    virtual void CancelSkill() = 0;
    virtual void ClearUseSkillStates() = 0;
    virtual void UseSkill(int dataId, bool isLeftHand, Engine::ObjectId targetObjectId, const AimPosition& aimPosition,
                          int amount) = 0;
    virtual void UseSkillItem(int itemIndex, int amount, bool isLeftHand, Engine::ObjectId targetObjectId,
                              const AimPosition& aimPosition) = 0;
};

} // namespace Fenwyr
