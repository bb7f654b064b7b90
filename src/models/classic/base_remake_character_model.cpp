/*
 * Chooses the clips and action records that a 3D model uses for the weapon in hand or the skill in
 * use, and leaves playing them to a derived back-end. Movement clips are pushed: a change of
 * outfit finds the leading weapon type and passes its record to SetupClips, with _clipsWeaponType
 * remembering the last type handed over. Attacks, reloads, casts and charges are pulled by data id
 * when asked for. Both paths look in the record of the weapon or skill first and in
 * defaultAnimations second, after SetupComponent has filled the gaps inside each record.
 */
#include "models/classic/base_remake_character_model.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/render/renderers/skinned_mesh_renderer.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "models/animation_cache.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"

namespace Fenwyr {
namespace {

// The durations are not divided by the speed rate, which travels beside them. A clip of 2 s with a
// rate of 2 and an extendDuration of 0.5 gives a total of 2.5 and a rate of 2.
ActionTiming TimingOf(const ActionAnimation& animation, int animationIndex = 0) {
    return {animationIndex, animation.GetAnimSpeedRate(), animation.GetTriggerDurations(),
            animation.GetTotalDuration()};
}

// The right hand wins over the left, and the game's default weapon counts only when both hands are
// empty. The result is null when there is no default either, or no game instance yet.
const WeaponType* LeadingWeaponType(const EquipWeapons& weapons) {
    const GameInstance* game = GameInstance::Singleton();
    for (const IWeaponItem* weapon : {GetRightHandWeaponItem(weapons), GetLeftHandWeaponItem(weapons),
                                      game ? game->DefaultWeaponItem() : nullptr}) {
        if (weapon) {
            return weapon->GetWeaponType();
        }
    }
    return nullptr;
}

} // namespace

void BaseRemakeCharacterModel::Describe(Engine::Fields& fields) {
    BaseCharacterModel::Describe(fields);
    fields.Add("skinnedMeshRenderer", skinnedMeshRenderer);
    fields.Add("defaultAnimations", defaultAnimations);
    fields.Add("weaponAnimations", weaponAnimations);
    fields.Add("skillAnimations", skillAnimations);
}

void BaseRemakeCharacterModel::SetupComponent() {
    if (!defaultAnimations.Clip(ClipGroup::Idle)) {
        WarnOnce("it has no idle clip");
    }
    defaultAnimations.PrepareMissingMovementAnimations();
    // Each weapon record is completed from its own clips before ClipFor turns to the default
    // record. A weapon with a move clip but no sprint clip therefore sprints with its own move
    // clip, not with the default sprint clip.
    for (WeaponAnimations& record : weaponAnimations) {
        record.PrepareMissingMovementAnimations();
    }
}

void BaseRemakeCharacterModel::OnEnable() {
    BaseCharacterModel::OnEnable();
    // A return to the pool ends the routine before it can lower its flags.
    if (_isDoingAction && !_actionRoutine.IsRunning()) {
        StopAllActions();
    }
}

// The routine ends first, so that it cannot go on with an action whose state the three hooks then
// reset. All three run, whichever kind of action was under way.
void BaseRemakeCharacterModel::StopAllActions() {
    _actionRoutine.Stop();
    StopActionAnimation();
    StopSkillCastAnimation();
    StopWeaponChargeAnimation();
}

void BaseRemakeCharacterModel::SetDefaultAnimations() {
    // Forgetting the type makes the next SetClipBasedOnWeaponType set its clips up again, even for
    // the weapon type that was shown before.
    _clipsWeaponType = nullptr;
    SetupClips(defaultAnimations);
    BaseCharacterModel::SetDefaultAnimations();
}

void BaseRemakeCharacterModel::SetOutfit(CharacterOutfit outfit) {
    // Read before the outfit is moved from on the next line, after which its contents can no
    // longer be relied on.
    const EquipWeapons held = outfit.WeaponsInHand();
    BaseCharacterModel::SetOutfit(std::move(outfit));
    SetClipBasedOnWeapon(held);
}

void BaseRemakeCharacterModel::SetClipBasedOnWeapon(const EquipWeapons& weapons) {
    SetClipBasedOnWeaponType(LeadingWeaponType(weapons));
}

void BaseRemakeCharacterModel::SetClipBasedOnWeaponType(const WeaponType* weaponType) {
    // The exchange stores the new type and yields the old one, so a repeated call with the same
    // type does no work. A null type stops the test before the exchange, and both the clips and
    // the remembered type stay as they are.
    if (weaponType && weaponType != std::exchange(_clipsWeaponType, weaponType)) {
        static const MovementAnimations s_empty;
        const MovementAnimations* record = TryGetWeaponAnimations(weaponType->DataId());
        // A type without a record passes an empty one, for which ClipFor finds each clip in the
        // default record. It is static, so references that ClipFor takes from it stay valid.
        SetupClips(record ? *record : s_empty);
    }
}

// The reference points into one of the two records and may hold a null clip, when neither has one
// for the slot.
const SharedClip& BaseRemakeCharacterModel::ClipFor(const MovementAnimations& record, const ClipSlot& slot) const {
    const SharedClip& own = record.Clip(slot.group, slot.direction);
    return own ? own : defaultAnimations.Clip(slot.group, slot.direction);
}

// Callers take null to mean that the weapon type has no record, and go on to the default record.
const WeaponAnimations* BaseRemakeCharacterModel::TryGetWeaponAnimations(int dataId) const {
    return CacheAnimationsManager::SetAndTryGetCacheWeaponAnimations(Id(), weaponAnimations, skillAnimations, dataId);
}

const SkillAnimations* BaseRemakeCharacterModel::TryGetSkillAnimations(int dataId) const {
    return CacheAnimationsManager::SetAndTryGetCacheSkillAnimations(Id(), weaponAnimations, skillAnimations, dataId);
}

// The span borrows the record's list and must not outlive a change to it.
std::span<const ActionAnimation> BaseRemakeCharacterModel::AttackAnimations(int dataId, bool isLeftHand) const {
    const auto hand =
        isLeftHand ? &MovementAnimations::leftHandAttackAnimations : &MovementAnimations::rightHandAttackAnimations;
    const WeaponAnimations* record = TryGetWeaponAnimations(dataId);
    // What is tested is whether the list was given, not whether it has entries. A weapon with an
    // empty list thus yields an empty span and hides the default attacks, while one with no list
    // at all gets them.
    const auto& list = record && record->*hand ? record->*hand : defaultAnimations.*hand;
    return list ? *list : std::span<const ActionAnimation>();
}

// The clip decides for the whole action. A weapon record that sets a fixedDuration or sounds but
// no clip is passed over, and the default reload is used with its own duration, rate and sounds.
const ActionAnimation& BaseRemakeCharacterModel::ReloadAnimation(int dataId, bool isLeftHand) const {
    const auto hand =
        isLeftHand ? &MovementAnimations::leftHandReloadAnimation : &MovementAnimations::rightHandReloadAnimation;
    const WeaponAnimations* record = TryGetWeaponAnimations(dataId);
    return record && (record->*hand).clip ? record->*hand : defaultAnimations.*hand;
}

const ActionAnimation& BaseRemakeCharacterModel::SkillActivateAnimation(int dataId) const {
    const SkillAnimations* record = TryGetSkillAnimations(dataId);
    return record && record->activateAnimation.clip ? record->activateAnimation
                                                    : defaultAnimations.skillActivateAnimation;
}

const SharedClip& BaseRemakeCharacterModel::GetWeaponChargeClip(int dataId, bool isLeftHand) const {
    const auto hand = isLeftHand ? &MovementAnimations::leftHandChargeClip : &MovementAnimations::rightHandChargeClip;
    const WeaponAnimations* record = TryGetWeaponAnimations(dataId);
    return record && record->*hand ? record->*hand : defaultAnimations.*hand;
}

const SharedClip& BaseRemakeCharacterModel::GetSkillCastClip(int dataId) const {
    const SkillAnimations* record = TryGetSkillAnimations(dataId);
    return record && record->castClip ? record->castClip : defaultAnimations.skillCastClip;
}

// This has to choose by the same test as GetSkillCastClip, so that the flag comes from the record
// that supplied the clip. A skill's own flag has no effect while its castClip is empty.
bool BaseRemakeCharacterModel::IsSkillCastClipPlayingAllLayers(int dataId) const {
    const SkillAnimations* record = TryGetSkillAnimations(dataId);
    return record && record->castClip ? record->playCastClipAllLayers : defaultAnimations.playSkillCastClipAllLayers;
}

const ActionAnimation& BaseRemakeCharacterModel::GetActionAnimation(AnimActionType animActionType, int dataId,
                                                                    int index) const {
    static const ActionAnimation s_none;
    switch (animActionType) {
    case AnimActionType::AttackRightHand:
    case AnimActionType::AttackLeftHand: {
        const auto attacks = AttackAnimations(dataId, animActionType == AnimActionType::AttackLeftHand);
        // With three attacks, an index of 3 or -1 gives attacks[0]. The empty list is handled
        // first because it has no first entry to fall back on.
        return attacks.empty() ? s_none : attacks[index >= 0 && index < std::ssize(attacks) ? index : 0];
    }
    // Both hands share one activation animation; the hand makes no difference here.
    case AnimActionType::SkillRightHand:
    case AnimActionType::SkillLeftHand:
        return SkillActivateAnimation(dataId);
    case AnimActionType::ReloadRightHand:
    case AnimActionType::ReloadLeftHand:
        return ReloadAnimation(dataId, animActionType == AnimActionType::ReloadLeftHand);
    default:
        return s_none;
    }
}

int BaseRemakeCharacterModel::GetAttackRandomMax(int dataId, bool isLeftHand) const {
    return static_cast<int>(AttackAnimations(dataId, isLeftHand).size());
}

// Unlike GetActionAnimation, an index out of range is not turned into the first attack but gives a
// default ActionTiming. Indices from 0 up to, but not including, GetAttackRandomMax are accepted.
ActionTiming BaseRemakeCharacterModel::GetAttackAnimation(int dataId, bool isLeftHand, int animationIndex) const {
    const auto attacks = AttackAnimations(dataId, isLeftHand);
    const bool exists = animationIndex >= 0 && animationIndex < std::ssize(attacks);
    return exists ? TimingOf(attacks[animationIndex], animationIndex) : ActionTiming();
}

ActionTiming BaseRemakeCharacterModel::GetReloadAnimation(int dataId, bool isLeftHand) const {
    return TimingOf(ReloadAnimation(dataId, isLeftHand));
}

ActionTiming BaseRemakeCharacterModel::GetSkillActivateAnimation(int dataId) const {
    return TimingOf(SkillActivateAnimation(dataId));
}

SkillActivateAnimationType BaseRemakeCharacterModel::GetSkillActivateAnimationType(int dataId) const {
    const SkillAnimations* record = TryGetSkillAnimations(dataId);
    // The record decides here even when it has no activation clip, so its type may go together
    // with the default record's animation.
    return record ? record->activateAnimationType : SkillActivateAnimationType::UseActivateAnimation;
}

} // namespace Fenwyr
