/*
 * Chooses clips for both 2D models and works out how long actions last. A lookup by weapon or
 * skill id yields a record or null, and null leads to the model's defaults. The clip for the faced
 * direction is then taken from the chosen set, and its length gives the hit times and total
 * duration. The derived models play what is chosen here, and share one routine that has to be
 * stopped through StopActionRoutine.
 */
#include "models/sprites/base_character_model_2d.hpp"

#include "core/gameplay/gameplay_utils.hpp"
#include "engine/animation/animation_clip.hpp"
#include "engine/base/objects/fields.hpp"
#include "models/animation_cache.hpp"
#include "models/trigger_gaps.hpp"

namespace Fenwyr {

template <class Clip>
void BaseCharacterModel2D<Clip>::Describe(Engine::Fields& fields) {
    BaseCharacterModel::Describe(fields);
    fields.Add("idleAnimation2D", idleAnimation2D);
    fields.Add("moveAnimation2D", moveAnimation2D);
    fields.Add("deadAnimation2D", deadAnimation2D);
    fields.Add("defaultAttackAnimation2D", defaultAttackAnimation2D);
    // Described with no effect, as this set is kept but not used for playing.
    fields.Add("defaultSkillCastAnimation2D", defaultSkillCastAnimation2D, Engine::Effect::None);
    fields.Add("defaultSkillActivateAnimation2D", defaultSkillActivateAnimation2D);
    fields.Add("defaultReloadAnimation2D", defaultReloadAnimation2D);
    fields.Add("weaponAnimations2D", weaponAnimations2D);
    fields.Add("skillAnimations2D", skillAnimations2D);
}

template <class Clip>
void BaseCharacterModel2D<Clip>::OnEnable() {
    BaseCharacterModel::OnEnable();
    // A return to the pool ends the routine before it can lower its flags.
    if (!_actionRoutine.IsRunning()) {
        // There is no routine left to stop here; the call is made for the flags that it lowers.
        StopActionRoutine();
    }
}

// The task is stopped first. It then never reaches its own clean-up, so the two virtual calls do
// that in its place, whichever of action or cast was running.
template <class Clip>
void BaseCharacterModel2D<Clip>::StopActionRoutine() {
    _actionRoutine.Stop();
    StopActionAnimation();
    StopSkillCastAnimation();
}

template <class Clip>
DirectionType2D BaseCharacterModel2D<Clip>::GetDirectionType2D() const {
    return GameplayUtils::GetDirectionTypeByVector2(Direction2D());
}

template <class Clip>
const WeaponClips<Clip>* BaseCharacterModel2D<Clip>::TryGetWeaponAnimations(int dataId) const {
    return CacheAnimationsManager::SetAndTryGetCacheWeaponAnimations(Id(), weaponAnimations2D, skillAnimations2D,
                                                                     dataId);
}

template <class Clip>
const SkillClips<Clip>* BaseCharacterModel2D<Clip>::TryGetSkillAnimations(int dataId) const {
    return CacheAnimationsManager::SetAndTryGetCacheSkillAnimations(Id(), weaponAnimations2D, skillAnimations2D,
                                                                    dataId);
}

template <class Clip>
const ActionClips<Clip>* BaseCharacterModel2D<Clip>::GetActionAnimation(AnimActionType animActionType,
                                                                        int dataId) const {
    // The member pointer picks the hand and action within a record. A record wins even if that set
    // is empty: a weapon with a record but no reload clips gets the empty set, not
    // defaultReloadAnimation2D.
    const auto ofWeapon = [&](ActionClips<Clip> WeaponClips<Clip>::* action, const ActionClips<Clip>& fallback) {
        const WeaponClips<Clip>* record = TryGetWeaponAnimations(dataId);
        return record ? &(record->*action) : &fallback;
    };
    switch (animActionType) {
    case AnimActionType::AttackRightHand:
        return ofWeapon(&WeaponClips<Clip>::rightHandAttackAnimation, defaultAttackAnimation2D);
    case AnimActionType::AttackLeftHand:
        return ofWeapon(&WeaponClips<Clip>::leftHandAttackAnimation, defaultAttackAnimation2D);
    case AnimActionType::ReloadRightHand:
        return ofWeapon(&WeaponClips<Clip>::rightHandReloadAnimation, defaultReloadAnimation2D);
    case AnimActionType::ReloadLeftHand:
        return ofWeapon(&WeaponClips<Clip>::leftHandReloadAnimation, defaultReloadAnimation2D);
    // Both hands share one activation. The id is a skill's here, and a weapon's in the cases
    // above.
    case AnimActionType::SkillRightHand:
    case AnimActionType::SkillLeftHand: {
        const SkillClips<Clip>* record = TryGetSkillAnimations(dataId);
        return record ? &record->activateAnimation : &defaultSkillActivateAnimation2D;
    }
    // Callers that accept any kind of action have to test for this null.
    default:
        return nullptr;
    }
}

template <class Clip>
const DirectionalClips<Clip>& BaseCharacterModel2D<Clip>::GetSkillCastAnimation(int dataId) const {
    const SkillClips<Clip>* record = TryGetSkillAnimations(dataId);
    // The default is returned as its DirectionalClips base, by reference, so nothing is copied and
    // its timing is left out.
    return record ? record->castAnimation : defaultSkillActivateAnimation2D;
}

// The kind must be an attack, a reload or a skill, because the result of the lookup is
// dereferenced untested. The callers below pass no other.
template <class Clip>
ActionTiming BaseCharacterModel2D<Clip>::TimingOf(AnimActionType animActionType, int dataId) const {
    const ActionClips<Clip>& animation = *GetActionAnimation(animActionType, dataId);
    const Clip& clip = Facing(animation);
    // No clip for this direction means an empty timing, without hits.
    if (!clip) {
        return {};
    }
    // Times are those of normal play speed. A clip of 1 second with an extraDuration of 0.2 has a
    // total of 1.2.
    return {.triggerDurations = ToTriggerGaps(animation.GetTriggerDurations(clip->Length())),
            .totalDuration = animation.GetTotalDuration(clip->Length())};
}

// The index is ignored, in keeping with GetAttackRandomMax, which offers a single attack.
template <class Clip>
ActionTiming BaseCharacterModel2D<Clip>::GetAttackAnimation(int dataId, bool isLeftHand, int animationIndex) const {
    return TimingOf(isLeftHand ? AnimActionType::AttackLeftHand : AnimActionType::AttackRightHand, dataId);
}

template <class Clip>
ActionTiming BaseCharacterModel2D<Clip>::GetReloadAnimation(int dataId, bool isLeftHand) const {
    return TimingOf(isLeftHand ? AnimActionType::ReloadLeftHand : AnimActionType::ReloadRightHand, dataId);
}

template <class Clip>
ActionTiming BaseCharacterModel2D<Clip>::GetSkillActivateAnimation(int dataId) const {
    // Either skill hand would do, as both lead to the same set.
    return TimingOf(AnimActionType::SkillRightHand, dataId);
}

template <class Clip>
SkillActivateAnimationType BaseCharacterModel2D<Clip>::GetSkillActivateAnimationType(int dataId) const {
    const SkillClips<Clip>* record = TryGetSkillAnimations(dataId);
    return record ? record->activateAnimationType : SkillActivateAnimationType::UseActivateAnimation;
}

// The bodies are in this file, so each clip type needs a line here and an extern one in the
// header. These lines must stay below all the definitions, or members defined later would be left
// out.
template class BaseCharacterModel2D<AnimationClip2D*>;
template class BaseCharacterModel2D<AnimatorClip2D>;

} // namespace Fenwyr
