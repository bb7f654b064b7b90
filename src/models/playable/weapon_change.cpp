/*
 * Carries a change of weapons from the request in `SetOutfit` to the moment the new ones appear.
 * The graph learns of them at once, while an animated change keeps the outfit in `_pendingOutfit`
 * until the routine has played far enough. `_oldEquipWeapons` records the weapons on show, against
 * which a new request is compared. On each path the outfit reaches the base class through
 * `SetNewEquipWeapons`, which keeps that record in step.
 */
#include "engine/base/tasks/wait.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "models/playable/playable_character_model.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"

namespace Fenwyr::Playables {

const CharacterOutfit& PlayableCharacterModel::Outfit() const {
    return _pendingOutfit ? *_pendingOutfit : BaseCharacterModel::Outfit();
}

void PlayableCharacterModel::SetOutfit(CharacterOutfit outfit) {
    const EquipWeapons weapons = outfit.WeaponsInHand();
    const IWeaponItem* leftWeapon = GetLeftHandWeaponItem(weapons);
    const IWeaponItem* rightWeapon = GetRightHandWeaponItem(weapons);
    const IWeaponItem* mainWeapon = rightWeapon ? rightWeapon : leftWeapon;
    _equippedWeaponType = mainWeapon ? mainWeapon->GetWeaponType() : nullptr;
    if (_behaviour) {
        _behaviour->SetEquipWeapons(mainWeapon, leftWeapon, GetLeftHandShieldItem(weapons));
    }

    // Weapons still on show count as no change: with A shown and B pending, a request for A drops
    // B without an animation.
    const bool isAnimated =
        _oldEquipWeapons && !HasJustAppeared() && !UpdateEquipmentImmediately() && IsDiffer(*_oldEquipWeapons, weapons);
    if (!isAnimated) {
        // A swap that is still to come would put its abandoned weapons back on.
        if (std::exchange(_pendingOutfit, std::nullopt)) {
            StopActionRoutine();
        }
        SetNewEquipWeapons(std::move(outfit));
    } else if (_pendingOutfit && !IsDiffer(_pendingOutfit->WeaponsInHand(), weapons)) {
        // The weapons are the same but the rest of the outfit may not be, so the running routine
        // goes on and shows the newer outfit at its swap.
        _pendingOutfit = std::move(outfit);
    } else {
        // Stopping comes first because it shows the outfit still pending. With A shown, B pending
        // and C requested, B goes on now and the routine plays the change from B to C.
        StopActionRoutine();
        _pendingOutfit = std::move(outfit);
        _actionRoutine = PlayEquipWeaponsAnimationRoutine(IsDiffer(*_oldEquipWeapons, weapons));
    }
}

PlayableCharacterModel::Holstering PlayableCharacterModel::ChooseHolstering(const EquipWeapons& weapons,
                                                                            bool isLeftHand, bool isSheathing) const {
    // The holster is taken by reference, as the result points at a state inside it.
    const auto partOf = [isSheathing](const HolsterAnimation& holster) {
        return isSheathing ? Holstering{&holster.sheathState, holster.sheathedDurationRate}
                           : Holstering{&holster.unsheathState, holster.unsheathedDurationRate};
    };
    const auto hand = isLeftHand ? &BodyAnimations::leftHandWeaponSheathingAnimation
                                 : &BodyAnimations::rightHandWeaponSheathingAnimation;
    const IWeaponItem* weapon = isLeftHand ? GetLeftHandWeaponItem(weapons) : GetRightHandWeaponItem(weapons);
    const WeaponType* type = weapon ? weapon->GetWeaponType() : nullptr;
    const WeaponAnimations* set = type ? TryGetWeaponAnimations(type->DataId()) : nullptr;
    if (set && partOf(set->*hand).state->clip) {
        return partOf(set->*hand);
    }
    const bool isShield = isLeftHand && GetLeftHandShieldItem(weapons);
    return partOf(isShield ? defaultAnimations->leftHandShieldSheathingAnimation : *defaultAnimations.*hand);
}

Engine::Task<> PlayableCharacterModel::PlayEquipWeaponsAnimationRoutine(HandDifference difference) {
    _isDoingAction = true;
    const EquipWeapons weapons = _pendingOutfit->WeaponsInHand();
    float swapDelay = 0.0f;
    float length = 0.0f;
    int slot = 0;
    // Both hands play at once and share the later swap. A left clip of 0.6 s at a rate of 0.5 and
    // a right one of 1 s at 0.4 give 0.3 and 0.4, so the swap comes at 0.4 s and the routine ends
    // 0.6 s after it. Without clips the swap is immediate.
    for (const bool isLeftHand : {true, false}) {
        if (!(isLeftHand ? difference.leftIsDiffer : difference.rightIsDiffer)) {
            continue;
        }
        // A hand left empty puts its old weapon away; otherwise just the drawing of the new one is
        // played, even if it replaces another.
        const bool isSheathing = isLeftHand ? IsEmptyLeftHandSlot(weapons) : IsEmptyRightHandSlot(weapons);
        const Holstering part = ChooseHolstering(isSheathing ? *_oldEquipWeapons : weapons, isLeftHand, isSheathing);
        const float partLength = part.state->clip ? Play(*part.state, {.layerId = slot}) : 0.0f;
        length = std::max(length, partLength);
        swapDelay = std::max(swapDelay, partLength * part.swapRate);
        ++slot;
    }

    if (swapDelay > 0.0f) {
        co_await Engine::RealSeconds(swapDelay);
    }
    ShowPendingOutfit();
    if (length > swapDelay) {
        co_await Engine::RealSeconds(length - swapDelay);
    }
    _isDoingAction = false;
}

void PlayableCharacterModel::ShowPendingOutfit() {
    if (std::optional<CharacterOutfit> pending = std::exchange(_pendingOutfit, std::nullopt)) {
        SetNewEquipWeapons(std::move(*pending));
    }
}

void PlayableCharacterModel::SetNewEquipWeapons(CharacterOutfit outfit) {
    _oldEquipWeapons = outfit.WeaponsInHand();
    BaseCharacterModel::SetOutfit(std::move(outfit));
}

} // namespace Fenwyr::Playables
