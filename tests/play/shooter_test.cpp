#include "control/shooter/shooter_player_character_controller.hpp"
#include "control/shooter/shooter_updaters.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "models/character_model_manager.hpp"
#include "records/character_data_extensions.hpp"
#include "support/game/shooting_range.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;
using Engine::KeyCode;

int RoundsInRifle() {
    return Me().GetEquipWeapons().rightHand.ammo;
}

// Zoom, empty the magazine, reload, look through the eyes; dying shows the shoulder view and reviving restores the
// eyes.
TEST(Shooter, ZoomFireReloadAndSwitchTheViewThroughDeath) {
    BasePlayerCharacterEntity& hero = EnterShootingRange();
    ShooterPlayerCharacterController& controller = Shooter();
    Give(hero, "Rifle Rounds", 20);
    hero.GetNode().SetPosition({0, 0, 0});
    PassTime(0.5f);
    EXPECT_EQ(controller.ViewMode(), ShooterControllerViewMode::Tps);
    SavePicture("shooter_third_person");

    // The right button zooms with the rifle's scope.
    ASSERT_TRUE(controller.WeaponAbility());
    HoldKey(KeyCode::MouseRight);
    PassTime(0.1f);
    ReleaseKey(KeyCode::MouseRight);
    WaitUntil([&] { return controller.GetWeaponAbilityState() == WeaponAbilityState::Activated; }, 3);
    EXPECT_LT(controller.CurrentCameraFov(), controller.CameraFov());
    SavePicture("shooter_zoomed");
    HoldKey(KeyCode::MouseRight);
    PassTime(0.1f);
    ReleaseKey(KeyCode::MouseRight);
    WaitUntil([&] { return controller.GetWeaponAbilityState() == WeaponAbilityState::Deactivated; }, 3);

    // Holding the trigger of the automatic rifle empties it; an empty rifle reloads by itself.
    controller.emptyAmmoAutoReload = ShooterEmptyAmmoAutoReload::DoNotReload;
    HoldKey(KeyCode::MouseLeft);
    WaitUntil([] { return RoundsInRifle() == 0; }, 10);
    ReleaseKey(KeyCode::MouseLeft);
    // The character keeps facing its aim for a moment, and a key pressed meanwhile is not read.
    PassTime(1.0f);
    SavePicture("shooter_crosshair");
    PressKey(KeyCode::R);
    WaitUntil([] { return RoundsInRifle() == 5; }, 5);

    // The second weapon set holds grenades: switch to it, throw one, and switch back.
    while (hero.SelectableWeaponSets().Count() < 2) {
        hero.SelectableWeaponSets().Add({});
    }
    hero.SelectableWeaponSets().Set(1, {.rightHand = CharacterItem::Create(IdOf("Grenade"), 1, 3)});
    PressKey(KeyCode::X);
    WaitUntil([&] { return hero.EquipWeaponSet() == 1; }, 3);
    PassTime(0.3f);
    // A thrown grenade leaves the hand.
    PressKey(KeyCode::MouseLeft);
    PassTime(0.25f);
    SavePicture("shooter_grenade");
    WaitUntil([&] { return hero.GetEquipWeapons().rightHand.dataId != IdOf("Grenade"); }, 3);
    PassTime(1.0f);
    PressKey(KeyCode::X);
    WaitUntil([&] { return hero.EquipWeaponSet() == 0; }, 3);

    // Through the eyes, then death shows the shoulder view and the revival gives the eyes back.
    PressKey(KeyCode::F5);
    WaitUntil([&] { return controller.ViewMode() == ShooterControllerViewMode::Fps; }, 2);
    PassTime(0.3f);
    EXPECT_TRUE(hero.ModelManager().IsFps());
    SavePicture("shooter_first_person");
    hero.SetCurrentHp(0);
    WaitUntil([&] { return controller.ViewMode() == ShooterControllerViewMode::Tps; }, 2);
    EXPECT_FALSE(hero.ModelManager().IsFps());
    hero.SetCurrentHp(hero.MaxHp());
    WaitUntil([&] { return controller.ViewMode() == ShooterControllerViewMode::Fps; }, 2);
    PassTime(0.1f);
    EXPECT_TRUE(hero.ModelManager().IsFps());
}

// A shotgun takes one shell per reload action until it is full.
TEST(Shooter, AShotgunReloadsShellByShell) {
    BasePlayerCharacterEntity& hero = EnterShootingRange();
    Wield(hero, "Shotgun", "Buckshot", 1);
    Give(hero, "Buckshot", 10);
    PassTime(0.3f);
    PressKey(KeyCode::R);
    WaitUntil([&] { return hero.GetEquipWeapons().rightHand.ammo == 4; }, 5);
    PassTime(0.5f);
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Buckshot")), 7);
    EXPECT_FALSE(Shooter().ReloadUpdater->IsReloading());
}

} // namespace
} // namespace Fenwyr
