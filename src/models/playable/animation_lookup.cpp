/*
 * Finds the animations that a playable character uses for weapons, skills and ladders. Weapon and
 * skill lookups go from the model's own set to the one in the game data and last to the model's
 * defaults. The last step is decided for each animation and not for the whole set, so a set that
 * fills in only some of them is completed from the defaults. The public getters turn what was
 * found into timings, counts or pointers.
 */
#include "game/game_instance.hpp"
#include "models/animation_cache.hpp"
#include "models/playable/playable_character_model.hpp"
#include "world/movement/ladders/ladder.hpp"

namespace Fenwyr::Playables {
namespace {

// The index is passed through to the result; reloads and skills, which have no list to choose
// from, leave it at 0.
ActionTiming TimingOf(const ActionAnimation& animation, int animationIndex = 0) {
    return {animationIndex, animation.GetAnimSpeedRate(), animation.GetTriggerDurations(),
            animation.GetTotalDuration()};
}

} // namespace

// The model's own set wins over the weapon type's, which counts only if its
// `applyWeaponAnimations` is on. Null means that neither exists, and callers then use the
// defaults.
const WeaponAnimations* PlayableCharacterModel::TryGetWeaponAnimations(int dataId) const {
    if (const WeaponAnimations* own = CacheAnimationsManager::SetAndTryGetCacheWeaponAnimations(
            Id(), *weaponAnimations, *skillAnimations, dataId)) {
        return own;
    }
    const WeaponType* weaponType = GameInstance::WeaponTypes.ValueOr(dataId);
    const auto* settings = weaponType ? &weaponType->playableCharacterModelSettings : nullptr;
    return settings && settings->applyWeaponAnimations ? &settings->weaponAnimations : nullptr;
}

// Follows the same order as for weapons, with the id looked up among the skills.
const SkillAnimations* PlayableCharacterModel::TryGetSkillAnimations(int dataId) const {
    if (const SkillAnimations* own = CacheAnimationsManager::SetAndTryGetCacheSkillAnimations(
            Id(), *weaponAnimations, *skillAnimations, dataId)) {
        return own;
    }
    const BaseSkill* skill = GameInstance::Skills.ValueOr(dataId);
    const auto* settings = skill ? &skill->playableCharacterModelSettings : nullptr;
    return settings && settings->applySkillAnimations ? &settings->skillAnimations : nullptr;
}

// With no weapon type equipped, 0 is the id passed on to the skill sets.
int PlayableCharacterModel::EquippedWeaponTypeDataId() const {
    return _equippedWeaponType ? _equippedWeaponType->DataId() : 0;
}

// The span refers to the stored list and owns nothing. It is empty if neither the set nor the
// defaults have a list for that hand.
std::span<const ActionAnimation> PlayableCharacterModel::AttackAnimations(int dataId, bool isLeftHand) const {
    const auto hand =
        isLeftHand ? &BodyAnimations::leftHandAttackAnimations : &BodyAnimations::rightHandAttackAnimations;
    const WeaponAnimations* set = TryGetWeaponAnimations(dataId);
    // The unary star binds before `.*`, so this reads the chosen field of the object that
    // `defaultAnimations` points to.
    const auto& list = set && set->*hand ? set->*hand : *defaultAnimations.*hand;
    return list ? *list : std::span<const ActionAnimation>();
}

// A set without a clip for this hand gives way to the default for the same hand. The default is
// returned untested, so the result may itself have no clip.
const ActionAnimation& PlayableCharacterModel::ReloadAnimation(int dataId, bool isLeftHand) const {
    const auto hand = isLeftHand ? &BodyAnimations::leftHandReloadAnimation : &BodyAnimations::rightHandReloadAnimation;
    const WeaponAnimations* set = TryGetWeaponAnimations(dataId);
    return set && (set->*hand).state.clip ? set->*hand : *defaultAnimations.*hand;
}

// The caller picks the state by member pointer, so one fallback rule serves different weapon
// states.
const ActionState& PlayableCharacterModel::WeaponState(int dataId, ActionState BodyAnimations::* state) const {
    const WeaponAnimations* set = TryGetWeaponAnimations(dataId);
    return set && (set->*state).clip ? set->*state : *defaultAnimations.*state;
}

// A skill's set can answer differently for each equipped weapon type; the clip in that answer
// decides whether it is used.
const ActionAnimation& PlayableCharacterModel::SkillActivateAnimation(int dataId) const {
    const SkillAnimations* set = TryGetSkillAnimations(dataId);
    const ActionAnimation* own = set ? &set->GetActivateAnimation(EquippedWeaponTypeDataId()) : nullptr;
    return own && own->state.clip ? *own : defaultAnimations->skillActivateAnimation;
}

const ActionState& PlayableCharacterModel::GetSkillCastState(int dataId) const {
    const SkillAnimations* set = TryGetSkillAnimations(dataId);
    const ActionState* own = set ? &set->GetCastState(EquippedWeaponTypeDataId()) : nullptr;
    return own && own->clip ? *own : defaultAnimations->skillCastState;
}

const EnterExitStates& PlayableCharacterModel::LadderStates(LadderEntranceType entranceType) const {
    // Static, so that the reference returned for any other entrance outlives the call.
    static const EnterExitStates s_none;
    switch (entranceType) {
    case LadderEntranceType::Bottom:
        return defaultAnimations->climbBottomEnterExitStates;
    case LadderEntranceType::Top:
        return defaultAnimations->climbTopEnterExitStates;
    default:
        return s_none;
    }
}

const ActionAnimation* PlayableCharacterModel::GetActionAnimation(AnimActionType animActionType, int dataId,
                                                                  int index) const {
    switch (animActionType) {
    case AnimActionType::AttackRightHand:
    case AnimActionType::AttackLeftHand: {
        const auto attacks = AttackAnimations(dataId, animActionType == AnimActionType::AttackLeftHand);
        // An index out of range falls back to the first attack: with three attacks, both -1 and 5
        // give `attacks[0]`. Null is returned only if there are none.
        return attacks.empty() ? nullptr : &attacks[index >= 0 && index < std::ssize(attacks) ? index : 0];
    }
    // The hand makes no difference to a skill.
    case AnimActionType::SkillRightHand:
    case AnimActionType::SkillLeftHand:
        return &SkillActivateAnimation(dataId);
    case AnimActionType::ReloadRightHand:
    case AnimActionType::ReloadLeftHand:
        return &ReloadAnimation(dataId, animActionType == AnimActionType::ReloadLeftHand);
    default:
        return nullptr;
    }
}

// This is a count, so 3 means that the indices 0 to 2 are valid; 0 means no attack.
int PlayableCharacterModel::GetAttackRandomMax(int dataId, bool isLeftHand) const {
    return static_cast<int>(AttackAnimations(dataId, isLeftHand).size());
}

// Unlike `GetActionAnimation`, this does not replace a bad index by the first attack but returns a
// default timing.
ActionTiming PlayableCharacterModel::GetAttackAnimation(int dataId, bool isLeftHand, int animationIndex) const {
    const auto attacks = AttackAnimations(dataId, isLeftHand);
    const bool exists = animationIndex >= 0 && animationIndex < std::ssize(attacks);
    return exists ? TimingOf(attacks[animationIndex], animationIndex) : ActionTiming();
}

ActionTiming PlayableCharacterModel::GetReloadAnimation(int dataId, bool isLeftHand) const {
    return TimingOf(ReloadAnimation(dataId, isLeftHand));
}

ActionTiming PlayableCharacterModel::GetSkillActivateAnimation(int dataId) const {
    return TimingOf(SkillActivateAnimation(dataId));
}

// Read from the set even if that set has no activation clip, in which case the clip itself comes
// from the defaults.
SkillActivateAnimationType PlayableCharacterModel::GetSkillActivateAnimationType(int dataId) const {
    const SkillAnimations* set = TryGetSkillAnimations(dataId);
    return set ? set->activateAnimationType : SkillActivateAnimationType::UseActivateAnimation;
}

} // namespace Fenwyr::Playables
