#pragma once

namespace Fenwyr {

class CalculatedBuff;

/// What a character's buffs forbid and allow.
struct BuffFlags {
    bool DisallowMove = false;
    bool DisallowSprint = false;
    bool DisallowWalk = false;
    bool DisallowJump = false;
    bool DisallowDash = false;
    bool DisallowCrouch = false;
    bool DisallowCrawl = false;
    bool DisallowAttack = false;
    bool DisallowUseSkill = false;
    bool DisallowUseItem = false;
    bool FreezeAnimation = false;
    bool IsHide = false;
    bool IsRevealsHide = false;
    bool IsBlind = false;
    bool CameraShake = false;
    bool MuteFootstepSound = false;

    // Whoever has rolled the chances of an action may clear its flag until the next rebuild.
    bool HavingChanceToRemoveBuffWhenAttack = false;
    bool HavingChanceToRemoveBuffWhenAttacked = false;
    bool HavingChanceToRemoveBuffWhenUseSkill = false;
    bool HavingChanceToRemoveBuffWhenUseItem = false;
    bool HavingChanceToRemoveBuffWhenPickupItem = false;

    bool Premium = false;
    bool DoNotLostExp = false;
    bool DisableExp = false;
    bool AutoFarm = false;
    bool DoNotReceiveDamage = false;
    bool BraveryCape = false;
    bool AutoPickUpItem = false;
    bool AutoPickUpYang = false;
    bool StopHPRecovery = false;
    bool FallOver = false;

    void ResetMovementAndActionFlags() { *this = {}; }
    /// Sets the flags of one more buff, and clears none. Without `applyStun` a stun forbids nothing.
    void UpdateAppliedAilments(const CalculatedBuff& calculatedBuff, bool applyStun);
};

} // namespace Fenwyr
