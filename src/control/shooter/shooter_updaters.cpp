/*
 * Drives the crosshair's size, the camera's kick and the reload cycle of a shooter character.
 * Trigger, Update and Reload reach the playing character through Controller and return early when
 * there is none. A shot widens the crosshair and kicks the camera at once, while Update resizes
 * the crosshair frame by frame. Reload only opens a cycle; Update then loads step by step between
 * action animations until neither hand asks for more.
 */
#include "control/shooter/shooter_updaters.hpp"

#include "control/shooter/shooter_gameplay_camera_controller.hpp"
#include "control/shooter/shooter_player_character_controller.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "gamedata/items/equipment/weapon_traits.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

namespace {

using enum MovementState;

bool Has(MovementState state, MovementState flags) {
    return (state & flags) != None;
}

/// Moving, as far as the spread of the crosshair goes: jumps and dashes count.
bool IsMovingForCrosshair(const BasePlayerCharacterEntity& character) {
    return Has(character.GetMovementState(), Forward | Backward | Left | Right | IsJump | IsDash);
}

// Jumps and dashes don't count here, unlike for the crosshair: with IsJump alone the character
// gets the recoil of its stance.
bool IsMovingForRecoil(const BasePlayerCharacterEntity& character) {
    return Has(character.GetMovementState(), Forward | Backward | Left | Right);
}

BasePlayerCharacterEntity* CharacterOf(const ShooterPlayerCharacterController* controller) {
    return controller ? controller->PlayingCharacterEntity() : nullptr;
}

} // namespace

// Crosshair

void ShooterCrosshairUpdater::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, spreadUpdateScale);
}

BasePlayerCharacterEntity* ShooterCrosshairUpdater::PlayingCharacterEntity() const {
    return CharacterOf(Controller);
}

CrosshairSetting ShooterCrosshairUpdater::CurrentCrosshairSetting(const BasePlayerCharacterEntity& character) {
    return character.GetCrosshairSetting();
}

// Opens the crosshair to its widest in one step and leaves the closing to Update. With a maxSpread
// of 40 and an addSpreadWhileAttackAndMoving of 15, a shot on the move gives 55 by 55. The limits
// come from the fired weapon's own setting, not from the character's.
void ShooterCrosshairUpdater::Trigger(const CharacterItem& weapon) {
    const IWeaponItem* item = weapon.GetWeaponItem();
    const BasePlayerCharacterEntity* character = PlayingCharacterEntity();
    if (!item || !character) {
        return;
    }
    const CrosshairSetting& setting = item->GetCrosshairSetting();
    // A shot while standing doesn't clear _addSpread, so what is left of an earlier moving shot
    // still widens this one.
    if (IsMovingForCrosshair(*character)) {
        _addSpread = setting.addSpreadWhileAttackAndMoving;
    }
    const float size = setting.maxSpread + _addSpread;
    CurrentCrosshairSize = {size, size};
}

void ShooterCrosshairUpdater::Update() {
    const BasePlayerCharacterEntity* character = PlayingCharacterEntity();
    if (!character) {
        return;
    }
    const CrosshairSetting setting = CurrentCrosshairSetting(*character);
    UpdateCrosshair(setting, IsMovingForCrosshair(*character) ? setting.expandPerFrame : -setting.shrinkPerFrame);
}

void ShooterCrosshairUpdater::UpdateCrosshair(const CrosshairSetting& setting, float power) {
    Engine::RectTransform* rect = Controller ? Controller->crosshairRect : nullptr;
    if (!rect) {
        return;
    }
    const bool isPlacing = Controller->ConstructingBuildingEntity() != nullptr;
    const bool isShown = (!setting.hidden && !Controller->HideCrosshair()) || isPlacing;
    if (rect->GetNode().IsActiveSelf() != isShown) {
        rect->GetNode().SetActive(isShown);
    }
    const float deltaTime = Engine::Time::DeltaTime();
    // The extra spread of firing on the move fades even while the character keeps moving.
    _addSpread = std::max(0.0f, _addSpread - setting.shrinkPerFrame * spreadUpdateScale * deltaTime);
    // With a spreadUpdateScale of 50, a frame of 0.02 seconds and a power of 3, the size grows by
    // 3; a negative power shrinks it.
    const float delta = deltaTime * spreadUpdateScale * power;
    const float upper = setting.maxSpread + _addSpread;
    // The minimum is applied last, so it wins should upper lie below minSpread, a case std::clamp
    // doesn't allow. As upper falls with _addSpread, it also pulls in a size that is still
    // expanding.
    const auto clamp = [&](float value) { return std::max(setting.minSpread, std::min(value + delta, upper)); };
    CurrentCrosshairSize = {clamp(CurrentCrosshairSize.x), clamp(CurrentCrosshairSize.y)};
    rect->SetSize(CurrentCrosshairSize);
}

// Recoil

void ShooterRecoilUpdater::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, recoilRateWhileSwimming, recoilRateWhileSprinting, recoilRateWhileWalking,
                  recoilRateWhileMoving, recoilRateWhileCrouching, recoilRateWhileCrawling, recoilPitchScale,
                  recoilYawScale, recoilRollScale);
}

// Applies at most one rate, chosen by movement first and stance second. A recoil of 2 while
// sprinting at the default 2.0 becomes 4: with scales of 1 the camera gets a pitch of -4, and a
// yaw and a roll each drawn between -4 and 4.
void ShooterRecoilUpdater::Trigger(const CharacterItem& weapon) {
    const IWeaponItem* item = weapon.GetWeaponItem();
    const BasePlayerCharacterEntity* character = CharacterOf(Controller);
    if (!item || !character) {
        return;
    }
    float recoil = item->Recoil();
    const ExtraMovementState stance = character->GetExtraMovementState();
    if (IsMovingForRecoil(*character)) {
        // Water is tested before the stance, so swimming outranks sprinting. A crouching or
        // crawling character that moves falls through to recoilRateWhileMoving.
        if (Has(character->GetMovementState(), IsUnderWater)) {
            recoil *= recoilRateWhileSwimming;
        } else if (stance == ExtraMovementState::IsSprinting) {
            recoil *= recoilRateWhileSprinting;
        } else if (stance == ExtraMovementState::IsWalking) {
            recoil *= recoilRateWhileWalking;
        } else {
            recoil *= recoilRateWhileMoving;
        }
    } else if (stance == ExtraMovementState::IsCrouching) {
        recoil *= recoilRateWhileCrouching;
    } else if (stance == ExtraMovementState::IsCrawling) {
        recoil *= recoilRateWhileCrawling;
    }
    const float pitch = recoil * recoilPitchScale;
    const float yaw = recoil * recoilYawScale;
    const float roll = recoil * recoilRollScale;
    IShooterGameplayCameraController* camera = Controller->CacheShooterGameplayCameraController;
    if (camera && (pitch > 0.0f || yaw > 0.0f || roll > 0.0f)) {
        const float kickYaw = Engine::Random::Range(-yaw, yaw);
        const float kickRoll = Engine::Random::Range(-roll, roll);
        camera->Recoil(-pitch, kickYaw, kickRoll);
    }
}

// Reload

BasePlayerCharacterEntity* ShooterReloadUpdater::PlayingCharacterEntity() const {
    return CharacterOf(Controller);
}

void ShooterReloadUpdater::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Action("Reload", this, &ShooterReloadUpdater::Reload);
    fields.Action("Interrupt", this, &ShooterReloadUpdater::Interrupt);
}

// Loads nothing itself; the next Update that finds no action animation takes the first step. The
// _isReloading test keeps a repeated call from forgetting the ammunition kinds midway.
void ShooterReloadUpdater::Reload() {
    const BasePlayerCharacterEntity* character = PlayingCharacterEntity();
    if (!character || character->IsDead() || character->IsPlayingActionAnimation() || _isReloading) {
        return;
    }
    _isReloading = true;
    _reloadedDataIdR.reset();
    _reloadedDataIdL.reset();
    if (BaseWeaponAbility* ability = Controller->WeaponAbility(); ability && ability->ShouldDeactivateOnReload()) {
        Controller->ForceDeactivateWeaponAbility();
    }
}

void ShooterReloadUpdater::Update() {
    const BasePlayerCharacterEntity* character = PlayingCharacterEntity();
    if (!character) {
        return;
    }
    if (character->IsDead()) {
        _isReloading = false;
        return;
    }
    if (!_isReloading || character->IsPlayingActionAnimation()) {
        return;
    }
    // Both hands run before either result is tested, so a right hand that goes on doesn't hold
    // back the left. While one goes on, the other is asked again at each step too.
    const bool isRightGoingOn = ReloadHand(false);
    const bool isLeftGoingOn = ReloadHand(true);
    if (!isRightGoingOn && !isLeftGoingOn) {
        _isReloading = false;
    }
}

// Returns whether this hand wants another step. It dereferences the character unchecked, so call
// it only once a playing character is known to exist, as Update does.
bool ShooterReloadUpdater::ReloadHand(bool isLeftHand) {
    BasePlayerCharacterEntity& character = *PlayingCharacterEntity();
    const EquipWeapons& weapons = character.GetEquipWeapons();
    const CharacterItem& weapon = isLeftHand ? weapons.leftHand : weapons.rightHand;
    if (weapon.IsAmmoFull()) {
        return false;
    }
    const std::optional<ReloadableAmmo> ammo = weapon.HasAmmoToReload(character);
    if (!ammo) {
        return false;
    }
    std::optional<int>& reloaded = isLeftHand ? _reloadedDataIdL : _reloadedDataIdR;
    if (reloaded && *reloaded != ammo->reloadingAmmoDataId) {
        // The kind that this cycle began with has run out; another kind waits for the next reload.
        return false;
    }
    reloaded = ammo->reloadingAmmoDataId;
    return ProceedReloading(isLeftHand, weapon.GetWeaponItem(), ammo->amountInInventory);
}

bool ShooterReloadUpdater::ProceedReloading(bool isLeftHand, const IWeaponItem* weaponItem, int ammoAmount) {
    BasePlayerCharacterEntity* character = PlayingCharacterEntity();
    if (!weaponItem || !character || !character->Reload(isLeftHand)) {
        return false;
    }
    // ammoAmount was read before this step's load. With 12 rounds in the bag and 5 per step, 12 -
    // 5 = 7 asks for another step; with 5 left, 5 - 5 = 0 ends it. A limit of zero or less means a
    // single step.
    return weaponItem->MaxAmmoEachReload() > 0 && ammoAmount - weaponItem->MaxAmmoEachReload() > 0;
}

} // namespace Fenwyr
