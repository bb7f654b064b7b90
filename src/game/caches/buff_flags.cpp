/*
 * Folds one buff after another into a BuffFlags, so that the result is the union of what those
 * buffs impose. Two tables pair a flag with the Buff field it is read from, and
 * UpdateAppliedAilments walks both: the ailment decides whether the fields of the first count,
 * while those of the second count regardless. Flags are only raised here, so
 * ResetMovementAndActionFlags has to run before a fresh round, and the order of the buffs makes no
 * difference.
 */
#include "game/caches/buff_flags.hpp"

#include "game/caches/calculated_buff.hpp"
#include "gamedata/buffs/buff.hpp"

namespace Fenwyr {
namespace {

// Two member pointers, so a further plain flag takes a table row and no new branch.
struct FlagSource {
    bool BuffFlags::* flag;
    bool Buff::* source;
};

/// A stun or a freeze sets all of these, and a buff without an ailment those that it names.
constexpr FlagSource kBans[] = {
    {&BuffFlags::DisallowMove, &Buff::disallowMove},         {&BuffFlags::DisallowSprint, &Buff::disallowSprint},
    {&BuffFlags::DisallowWalk, &Buff::disallowWalk},         {&BuffFlags::DisallowJump, &Buff::disallowJump},
    {&BuffFlags::DisallowDash, &Buff::disallowDash},         {&BuffFlags::DisallowCrouch, &Buff::disallowCrouch},
    {&BuffFlags::DisallowCrawl, &Buff::disallowCrawl},       {&BuffFlags::DisallowAttack, &Buff::disallowAttack},
    {&BuffFlags::DisallowUseSkill, &Buff::disallowUseSkill}, {&BuffFlags::DisallowUseItem, &Buff::disallowUseItem},
};

/// These count whatever the ailment.
constexpr FlagSource kStates[] = {
    {&BuffFlags::IsHide, &Buff::isHide},
    {&BuffFlags::IsRevealsHide, &Buff::isRevealsHide},
    {&BuffFlags::IsBlind, &Buff::isBlind},
    {&BuffFlags::CameraShake, &Buff::cameraShake},
    {&BuffFlags::MuteFootstepSound, &Buff::muteFootstepSound},
    {&BuffFlags::Premium, &Buff::premium},
    {&BuffFlags::DoNotLostExp, &Buff::doNotLostExp},
    {&BuffFlags::DisableExp, &Buff::disableExp},
    {&BuffFlags::AutoFarm, &Buff::autoFarm},
    {&BuffFlags::DoNotReceiveDamage, &Buff::doNotReceiveDamage},
    {&BuffFlags::BraveryCape, &Buff::braveryCape},
    {&BuffFlags::AutoPickUpItem, &Buff::autoPickupItem},
    {&BuffFlags::AutoPickUpYang, &Buff::autoPickupYang},
    {&BuffFlags::StopHPRecovery, &Buff::stopHPRecovery},
    {&BuffFlags::FallOver, &Buff::isFallOver},
};

} // namespace

void BuffFlags::UpdateAppliedAilments(const CalculatedBuff& calculatedBuff, bool applyStun) {
    const Buff* buff = calculatedBuff.GetBuff();
    if (!buff) {
        return;
    }
    // A buff with an ailment has its own ban fields ignored. A stun with `applyStun` false is
    // neither plain nor stunned, so even its `disallowMove` has no effect.
    const bool isPlain = buff->ailment == AilmentPresets::None;
    const bool isFrozen = buff->ailment == AilmentPresets::Freeze;
    const bool isStunned = buff->ailment == AilmentPresets::Stun && applyStun;
    for (const auto& [flag, source] : kBans) {
        this->*flag |= isFrozen || isStunned || (isPlain && buff->*source);
    }
    FreezeAnimation |= isFrozen || (isPlain && buff->freezeAnimation);
    // Mute bans skills alone; the loop above gave it nothing, as it is neither plain, frozen nor
    // stunned.
    DisallowUseSkill |= buff->ailment == AilmentPresets::Mute;

    for (const auto& [flag, source] : kStates) {
        this->*flag |= buff->*source;
    }
    // These tell that some buff has a chance, not which or how large: chances of 0 and 0.25
    // together raise the flag, two zeros do not.
    HavingChanceToRemoveBuffWhenAttack |= calculatedBuff.GetRemoveBuffWhenAttackChance() > 0.0f;
    HavingChanceToRemoveBuffWhenAttacked |= calculatedBuff.GetRemoveBuffWhenAttackedChance() > 0.0f;
    HavingChanceToRemoveBuffWhenUseSkill |= calculatedBuff.GetRemoveBuffWhenUseSkillChance() > 0.0f;
    HavingChanceToRemoveBuffWhenUseItem |= calculatedBuff.GetRemoveBuffWhenUseItemChance() > 0.0f;
    HavingChanceToRemoveBuffWhenPickupItem |= calculatedBuff.GetRemoveBuffWhenPickupItemChance() > 0.0f;
}

} // namespace Fenwyr
