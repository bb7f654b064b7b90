#include "control/camera/follow_camera_controls.hpp"
#include "control/input/input_setting_manager.hpp"
#include "control/shooter/shooter_gameplay_camera_controller.hpp"
#include "control/shooter/shooter_player_character_controller.hpp"
#include "control/shooter/shooter_updaters.hpp"
#include "engine/assets/content.hpp"
#include "engine/base/objects/binding.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/graphics/image.hpp"
#include "engine/widgets/rect_transform.hpp"
#include "entities/combat/carriers/missile_damage_entity.hpp"
#include "entities/combat/carriers/projectile_damage_entity.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_building_component.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/game_instance.hpp"
#include "gamedata/dialogs/base_npc_dialog.hpp"
#include "gamedata/items/usable_items.hpp"
#include "models/base_character_model.hpp"
#include "models/character_model_manager.hpp"
#include "models/equipment/base_equipment_entity.hpp"
#include "support/frames.hpp"
#include "support/game/controls.hpp"
#include "support/game/shooting_range.hpp"
#include "support/game/two_players.hpp"
#include "ui/character/heads_up/state_activators.hpp"
#include "ui/hud/scenes/ui_scene_gameplay.hpp"
#include "world/buildings/building_entity.hpp"
#include "world/drops/item_drop_entity.hpp"
#include "world/npcs/npc_entity.hpp"
#include "world/warp_portal_entity.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;
using Engine::KeyCode;

int RoundsInHand() {
    return Me().GetEquipWeapons().rightHand.ammo;
}

void HoldFor(KeyCode key, float seconds) {
    HoldKey(key);
    PassTime(seconds);
    ReleaseKey(key);
    PassTime(0.1f);
}

// Held down, an automatic rifle empties itself while a single-shot gun fires once.
TEST(ShooterFire, EachFireTypeFiresAsTheButtonIsHeld) {
    struct Case {
        const char* weapon;
        const char* ammo;
        int rounds;
        int roundsLeft;
    };
    BasePlayerCharacterEntity& hero = EnterShootingRange();
    Shooter().emptyAmmoAutoReload = ShooterEmptyAmmoAutoReload::DoNotReload;
    for (const Case& test : {Case{"Rifle", "Rifle Rounds", 5, 0}, Case{"Shotgun", "Buckshot", 4, 3}}) {
        SCOPED_TRACE(test.weapon);
        Wield(hero, test.weapon, test.ammo, test.rounds);
        HoldFor(KeyCode::MouseLeft, 2.5f);
        EXPECT_EQ(RoundsInHand(), test.roundsLeft);
        // Released and pressed again, the single-shot gun fires again.
        const int before = RoundsInHand();
        HoldFor(KeyCode::MouseLeft, 0.3f);
        EXPECT_EQ(RoundsInHand(), std::max(before - 1, 0));
        PassTime(0.6f);
    }
}

// A fire button held while the left-hand weapon is put away stops counting: let go, the character no longer attacks.
TEST(ShooterFire, AButtonThatIsNoLongerReadDoesNotFireOnItsOwn) {
    BasePlayerCharacterEntity& hero = EnterShootingRange();
    Shooter().emptyAmmoAutoReload = ShooterEmptyAmmoAutoReload::DoNotReload;
    CharacterItem rifle = CharacterItem::Create(IdOf("Rifle"));
    rifle.ammoDataId = IdOf("Rifle Rounds");
    rifle.ammo = 5;
    hero.SetEquipWeapons({.rightHand = rifle, .leftHand = rifle});
    StepFrames(2);
    HoldKey(KeyCode::MouseRight);
    PassTime(0.2f);
    hero.SetEquipWeapons({.rightHand = rifle});
    StepFrames(2);
    ReleaseKey(KeyCode::MouseRight);
    PassTime(0.3f);
    bool hasAttacked = false;
    for (int frame = 0; frame < 60; ++frame) {
        StepFrames(1);
        hasAttacked |= hero.IsAttacking();
    }
    EXPECT_FALSE(hasAttacked);
}

// A charged weapon charges while the button is held and fires on its release.
TEST(ShooterFire, AChargedWeaponFiresOnRelease) {
    BasePlayerCharacterEntity& hero = EnterShootingRange();
    Shooter().emptyAmmoAutoReload = ShooterEmptyAmmoAutoReload::DoNotReload;
    Spawn("templates/dummy", hero.Position() + Vector3(1, 0, 8));
    Wield(hero, "Seeker", "Seeker Rockets", 1);
    HoldKey(KeyCode::MouseLeft);
    PassTime(0.6f);
    EXPECT_TRUE(hero.IsCharging());
    EXPECT_EQ(RoundsInHand(), 1);
    ReleaseKey(KeyCode::MouseLeft);
    WaitUntil([] { return RoundsInHand() == 0; }, 2);
    EXPECT_FALSE(hero.IsCharging());
}

// The rifle in hand is told when a reload starts and when its rounds go in; the figure has no reload clip, so the
// rounds go in at once.
TEST(ShooterFire, AReloadTellsTheGunInHandAsItStartsAndAsTheRoundsGoIn) {
    BasePlayerCharacterEntity& hero = EnterShootingRange();
    Give(hero, "Rifle Rounds", 20);
    Wield(hero, "Rifle", "Rifle Rounds", 2);
    auto* gun = hero.GetNode().FindInChildren<BaseEquipmentEntity>();
    ASSERT_NE(gun, nullptr);
    std::vector<std::string> told;
    gun->onPlayReload.Add([&] { told.emplace_back("reload"); });
    gun->onPlayReloaded.Add([&] { told.emplace_back("reloaded"); });
    PressKey(KeyCode::R);
    PassTime(0.5f);
    EXPECT_EQ(told, (std::vector<std::string>{"reload", "reloaded"}));
    EXPECT_EQ(RoundsInHand(), 5);
}

// A button may start a reload and break one off by the updater's own action names.
TEST(ShooterFire, AnAuthoredCallReloadsAndAnotherBreaksTheReloadOff) {
    BasePlayerCharacterEntity& hero = EnterShootingRange();
    Give(hero, "Rifle Rounds", 20);
    Wield(hero, "Rifle", "Rifle Rounds", 2);
    const auto call = [](std::string action) {
        return Engine::Binding{Engine::Ref<Engine::Object>(Shooter().ReloadUpdater), std::move(action), {}}.Call();
    };
    ASSERT_TRUE(call("Reload"));
    ASSERT_TRUE(call("Interrupt"));
    PassTime(0.5f);
    EXPECT_EQ(RoundsInHand(), 2);
    ASSERT_TRUE(call("Reload"));
    PassTime(0.5f);
    EXPECT_EQ(RoundsInHand(), 5);
}

/// The flown path of the first shot of that kind: where it was in each frame until it went back to its pool.
template <typename Shot>
std::vector<Vector3> FollowShot(float limitSeconds) {
    Shot* shot = nullptr;
    WaitUntil([&] { return (shot = Engine::Scenes::Find<Shot>()) != nullptr; }, 2);
    std::vector<Vector3> path;
    Engine::Ref<Shot> flying = *shot;
    for (float time = 0; time < limitSeconds && flying && flying->GetNode().IsActive(); time += kFrameSeconds) {
        path.push_back(flying->GetNode().Position());
        StepFrames(1);
    }
    return path;
}

// A homing rocket turns to a target well off its line, and an arcing shell climbs before it comes down ahead.
TEST(ShooterFire, LauncherShotsHomeInAndArc) {
    BasePlayerCharacterEntity& hero = EnterShootingRange();
    Shooter().emptyAmmoAutoReload = ShooterEmptyAmmoAutoReload::DoNotReload;
    const Vector3 start = hero.Position();
    auto& aside = Spawn<BaseMonsterCharacterEntity>("templates/dummy", start + Vector3(-2.5f, 0, 6));
    PassTime(0.2f);
    Wield(hero, "Seeker", "Seeker Rockets", 1);
    HoldFor(KeyCode::MouseLeft, 0.6f);
    const std::vector<Vector3> rocket = FollowShot<HomingMissileDamageEntity>(3);
    ASSERT_GE(rocket.size(), 2u);
    EXPECT_LT(rocket.back().x, rocket.front().x - 1.5f);
    WaitUntil([&] { return aside.CurrentHp() < aside.MaxHp(); }, 1);
    EXPECT_EQ(aside.MaxHp() - aside.CurrentHp(), 50);

    Wield(hero, "Mortar");
    HoldFor(KeyCode::MouseLeft, 0.1f);
    const std::vector<Vector3> shell = FollowShot<ProjectileDamageEntity>(6);
    ASSERT_GE(shell.size(), 2u);
    const float highest = std::ranges::max(shell, {}, [](const Vector3& point) { return point.y; }).y;
    EXPECT_GT(highest, shell.front().y + 2.0f);
    EXPECT_LT(shell.back().y, shell.front().y);
    EXPECT_GT(shell.back().z - start.z, 15.0f);
}

// A shot opens the crosshair fully; standing still closes it to its least spread at its rate.
TEST(ShooterCrosshair, OpensOnAShotAndClosesWhileStill) {
    BasePlayerCharacterEntity& hero = EnterShootingRange();
    ShooterCrosshairUpdater& crosshair = *Shooter().CrosshairUpdater;
    Wield(hero, "Rifle", "Rifle Rounds", 5);
    PassTime(1.0f);
    EXPECT_FLOAT_EQ(crosshair.CurrentCrosshairSize.x, 28.0f);
    HoldKey(KeyCode::MouseLeft);
    WaitUntil([] { return RoundsInHand() < 5; }, 2);
    ReleaseKey(KeyCode::MouseLeft);
    // Shrinking at 2 × 50 units a second, from 64, takes 0.36 s.
    EXPECT_GT(crosshair.CurrentCrosshairSize.x, 56.0f);
    PassTime(0.2f);
    EXPECT_LT(crosshair.CurrentCrosshairSize.x, 48.0f);
    PassTime(0.3f);
    EXPECT_FLOAT_EQ(crosshair.CurrentCrosshairSize.x, 28.0f);
    EXPECT_EQ(Shooter().crosshairRect->Size(), crosshair.CurrentCrosshairSize);
}

// The current ability is the right-hand weapon's: recaching keeps it as it is, another weapon drops it.
TEST(ShooterWeaponAbility, FollowsTheRightHandWeapon) {
    BasePlayerCharacterEntity& hero = EnterShootingRange();
    ShooterPlayerCharacterController& shooter = Shooter();
    Wield(hero, "Rifle", "Rifle Rounds", 5);
    ASSERT_NE(shooter.WeaponAbility(), nullptr);
    HoldFor(KeyCode::MouseRight, 0.1f);
    WaitUntil([&] { return shooter.GetWeaponAbilityState() == WeaponAbilityState::Activated; }, 3);
    EXPECT_EQ(shooter.ViewMode(), ShooterControllerViewMode::Fps);

    hero.ForceMakeCaches();
    PassTime(0.1f);
    EXPECT_EQ(shooter.GetWeaponAbilityState(), WeaponAbilityState::Activated);

    Wield(hero, "Shotgun", "Buckshot", 4);
    PassTime(0.1f);
    EXPECT_EQ(shooter.WeaponAbility(), nullptr);
    EXPECT_EQ(shooter.WeaponAbilityIndex, 0);
    EXPECT_EQ(shooter.GetWeaponAbilityState(), WeaponAbilityState::Deactivated);
    EXPECT_EQ(shooter.ViewMode(), ShooterControllerViewMode::Tps);
    // With no left-hand weapon and no ability, the secondary button does nothing.
    HoldFor(KeyCode::MouseRight, 0.1f);
    EXPECT_EQ(shooter.GetWeaponAbilityState(), WeaponAbilityState::Deactivated);
}

// A scope puts back the view it found once; a view that the player picks after lowering it outlasts a change of weapon.
TEST(ShooterWeaponAbility, AViewPickedAfterTheScopeIsLoweredOutlastsAChangeOfWeapon) {
    BasePlayerCharacterEntity& hero = EnterShootingRange();
    ShooterPlayerCharacterController& shooter = Shooter();
    Wield(hero, "Rifle", "Rifle Rounds", 5);
    for (const WeaponAbilityState state : {WeaponAbilityState::Activated, WeaponAbilityState::Deactivated}) {
        HoldFor(KeyCode::MouseRight, 0.1f);
        WaitUntil([&] { return shooter.GetWeaponAbilityState() == state; }, 3);
    }
    ASSERT_EQ(shooter.ViewMode(), ShooterControllerViewMode::Tps);
    PressKey(KeyCode::F5);
    StepFrames(2);
    ASSERT_EQ(shooter.ViewMode(), ShooterControllerViewMode::Fps);

    Wield(hero, "Shotgun", "Buckshot", 4);
    PassTime(0.1f);
    EXPECT_EQ(shooter.ViewMode(), ShooterControllerViewMode::Fps);
}

// A scope that asks to end on a reload is put away by the reload key, one that does not stays up through it, and any
// is put away when its holder dies. A scope with a picture of its own shows it over the screen while it is up.
TEST(ShooterWeaponAbility, AScopeEndsOnAReloadThatItAsksForAndOnDeath) {
    Engine::Content::AddFile("data/snap.json", R"({
        "Snap Scope": {"type": "ZoomWeaponAbility", "zoomingFov": 25, "forceUseFpsViewMode": true,
                       "shouldDeactivateOnReload": true, "zoomCrosshair": "pictures/interface/disc.png"},
        "Snap Rifle": {"type": "WeaponItem", "weaponType": "Rifles", "damageAmount": {"amount": [[20, 20]]},
                       "ammoCapacity": 5, "reloadDuration": 0.3, "weaponAbility": "Snap Scope"}})");
    BasePlayerCharacterEntity& hero = EnterShootingRange();
    ShooterPlayerCharacterController& shooter = Shooter();
    Give(hero, "Rifle Rounds", 20);
    const auto scopeUp = [&] {
        return std::tuple(shooter.GetWeaponAbilityState() == WeaponAbilityState::Activated,
                          shooter.ViewMode() == ShooterControllerViewMode::Fps,
                          shooter.CurrentCameraFov() < shooter.CameraFov());
    };
    const auto raiseScope = [&] {
        HoldFor(KeyCode::MouseRight, 0.1f);
        WaitUntil([&] { return shooter.GetWeaponAbilityState() == WeaponAbilityState::Activated; }, 3);
    };
    const Engine::Image& picture = *shooter.zoomCrosshairImage;
    // The sampler's own scope has no picture; the snap scope has one and ends on a reload.
    for (const auto& [weapon, ownScope] : {std::pair("Rifle", false), std::pair("Snap Rifle", true)}) {
        SCOPED_TRACE(weapon);
        Wield(hero, weapon, "Rifle Rounds", 2);
        raiseScope();
        ASSERT_EQ(scopeUp(), std::tuple(true, true, true));
        EXPECT_EQ(picture.GetNode().IsActiveSelf(), ownScope);
        EXPECT_EQ(picture.GetSprite() != nullptr, ownScope);
        PressKey(KeyCode::R);
        PassTime(0.8f);
        EXPECT_EQ(RoundsInHand(), 5);
        EXPECT_EQ(scopeUp(), std::tuple(!ownScope, !ownScope, !ownScope));
        EXPECT_FALSE(picture.GetNode().IsActiveSelf());
    }

    Wield(hero, "Rifle", "Rifle Rounds", 5);
    raiseScope();
    hero.SetCurrentHp(0);
    PassTime(0.3f);
    ASSERT_TRUE(hero.IsDead());
    EXPECT_EQ(scopeUp(), std::tuple(false, false, false));
}

// Aim assist leaves alone the character itself, the dead and anything without an entity.
TEST(ShooterCamera, AimAssistPullsOnlyTowardsWhatMayBeHarmed) {
    BasePlayerCharacterEntity& hero = EnterShootingRange();
    auto& camera = dynamic_cast<ShooterGameplayCameraController&>(*Shooter().CacheShooterGameplayCameraController);
    auto& dummy = Spawn("templates/dummy", hero.Position() + Vector3(0, 0, 6));
    PassTime(0.2f);
    const auto hitOn = [](Engine::Node& node) { return Engine::RaycastHit{.node = &node}; };
    EXPECT_FALSE(camera.AvoidAimAssist(hitOn(dummy.GetNode())));
    EXPECT_TRUE(camera.AvoidAimAssist(hitOn(hero.GetNode())));
    Engine::Node* wall = nullptr;
    for (Engine::Node* root : Engine::Scenes::RootsOf("range")) {
        wall = wall ? wall : (root->name == "Wall" ? root : root->FindChild("Wall"));
    }
    ASSERT_NE(wall, nullptr);
    EXPECT_TRUE(camera.AvoidAimAssist(hitOn(*wall)));
    dummy.SetCurrentHp(0);
    EXPECT_TRUE(camera.AvoidAimAssist(hitOn(dummy.GetNode())));
    // The layers probed were fixed when the rig was made, with every kind switched on.
    camera.SetAimAssistBuilding(false);
    EXPECT_EQ(camera.CameraControls()->aimAssistLayerMask & GameInstance::Singleton()->buildingLayer.Mask(),
              GameInstance::Singleton()->buildingLayer.Mask());
}

/// Enters the range holding an empty rifle that is never reloaded on its own, so that firing harms nothing.
void EnterWithAnEmptyRifle() {
    BasePlayerCharacterEntity& hero = EnterShootingRange();
    Shooter().emptyAmmoAutoReload = ShooterEmptyAmmoAutoReload::DoNotReload;
    Wield(hero, "Rifle", "Rifle Rounds", 0);
    PassTime(0.3f);
}

// The dummy under the crosshair is picked out, alive or dead, except that a dead one is passed over while firing.
TEST(ShooterAim, ADeadDummyUnderTheCrosshairIsPassedOverOnlyWhileFiring) {
    EnterWithAnEmptyRifle();
    const Engine::Node& eye = Shooter().GameplayCamera()->GetNode();
    const Vector3 ahead = eye.Position() + Math::Flattened(eye.Forward()) * 6.0f;
    auto& dummy = Spawn("templates/dummy", Vector3(ahead.x, 0, ahead.z));
    PassTime(0.2f);
    ASSERT_EQ(Shooter().SelectedGameEntity(), &dummy);
    dummy.SetCurrentHp(0);
    PassTime(0.1f);
    EXPECT_EQ(Shooter().SelectedGameEntity(), &dummy);
    HoldKey(KeyCode::MouseLeft);
    PassTime(0.1f);
    EXPECT_EQ(Shooter().SelectedGameEntity(), nullptr);
    ReleaseKey(KeyCode::MouseLeft);
    PassTime(0.1f);
    EXPECT_EQ(Shooter().SelectedGameEntity(), &dummy);
}

// Aim assist turns the camera towards a dummy just beside the crosshair while the fire button is held, and only then.
TEST(ShooterCamera, AimAssistTurnsTowardsADummyBesideTheCrosshairWhileFiring) {
    EnterWithAnEmptyRifle();
    const Engine::Node& eye = Shooter().GameplayCamera()->GetNode();
    const Vector3 beside = eye.Position() + Math::Flattened(eye.Forward()) * 10.0f + eye.Right() * 0.7f;
    auto& dummy = Spawn("templates/dummy", Vector3(beside.x, 0, beside.z));
    const auto offAim = [&] {
        const Vector3 towards = Math::Flattened(dummy.Position() - eye.Position());
        return Math::Angle(Math::Flattened(eye.Forward()), towards);
    };
    PassTime(0.2f);
    const float before = offAim();
    ASSERT_GT(before, 2.0f);
    PassTime(0.5f);
    EXPECT_NEAR(offAim(), before, 0.01f);
    HoldKey(KeyCode::MouseLeft);
    PassTime(0.5f);
    ReleaseKey(KeyCode::MouseLeft);
    EXPECT_LT(offAim(), before - 1.5f);
}

// In third person, with no turn before acting, a camera that looks nearly the character's way aims at the crosshair
// (its yaw counts the short way round, so 346 and 0 are 14 apart); one that looks well away aims straight ahead of the
// character, pitched like the camera.
TEST(ShooterAim, TheAimFollowsTheCrosshairOnlyWhileTheCameraLooksTheCharactersWay) {
    BasePlayerCharacterEntity& hero = EnterShootingRange();
    ShooterPlayerCharacterController& shooter = Shooter();
    shooter.turnForwardWhileDoingAction = false;
    FollowCameraControls& rig = *shooter.CacheShooterGameplayCameraController->CameraControls();
    const float facing = hero.GetNode().EulerAngles().y;
    ASSERT_LT(facing, 1.0f);
    rig.limitXRotation = true;
    rig.minXRotation = rig.maxXRotation = 20.0f;
    rig.limitYRotation = true;
    for (const float cameraYaw : {-14.0f, 90.0f}) {
        SCOPED_TRACE(cameraYaw);
        rig.minYRotation = rig.maxYRotation = cameraYaw;
        StepFrames(5);
        ASSERT_NEAR(Math::DeltaAngle(rig.GetNode().EulerAngles().y, cameraYaw), 0.0f, 0.5f);
        ASSERT_NEAR(hero.GetNode().EulerAngles().y, facing, 0.5f);
        const AimPosition& aim = hero.GetAimPosition();
        ASSERT_EQ(aim.type, AimPositionType::Direction);
        const Vector3 direction = Math::Normalized(aim.direction.ToVector());
        const float aimYaw = std::atan2(direction.x, direction.z) * Math::kRadiansToDegrees;
        if (cameraYaw < 0.0f) {
            // Straight ahead of the character would be a yaw of 0; the crosshair lies well to its left.
            EXPECT_LT(aimYaw, -5.0f);
        } else {
            EXPECT_NEAR(aimYaw, facing, 1.0f);
            EXPECT_NEAR(std::asin(-direction.y) * Math::kRadiansToDegrees, 20.0f, 1.0f);
        }
    }
}

// Walking sideways in third person, the character faces its way at once with no turn speed, and turns there bit by
// bit with one.
TEST(ShooterMovement, InThirdPersonTheCharacterTurnsToItsWayAtItsTurnSpeed) {
    BasePlayerCharacterEntity& hero = EnterShootingRange();
    ShooterPlayerCharacterController& shooter = Shooter();
    for (const float speed : {0.0f, 4.0f}) {
        SCOPED_TRACE(speed);
        shooter.turnSpeed = speed;
        HoldFor(KeyCode::W, 1.5f);
        const Vector3 right = Math::Flattened(shooter.GameplayCamera()->GetNode().Right());
        const Vector3 start = hero.Position();
        HoldKey(KeyCode::D);
        StepFrames(3);
        const float firstTurn = Math::Angle(Math::Flattened(hero.GetNode().Forward()), right);
        PassTime(1.0f);
        const float lastTurn = Math::Angle(Math::Flattened(hero.GetNode().Forward()), right);
        ReleaseKey(KeyCode::D);
        PassTime(0.2f);
        EXPECT_GT(Math::Dot(hero.Position() - start, right), 2.0f);
        EXPECT_LT(lastTurn, 3.0f);
        if (speed == 0.0f) {
            EXPECT_LT(firstTurn, 3.0f);
        } else {
            EXPECT_GT(firstTurn, 30.0f);
        }
    }
}

// A view mode set from outside reaches the camera in the next frame; first person pins the zoom.
TEST(ShooterView, ANewViewModeTakesEffectInTheNextFrame) {
    EnterShootingRange();
    ShooterPlayerCharacterController& shooter = Shooter();
    FollowCameraControls& rig = *shooter.CacheShooterGameplayCameraController->CameraControls();
    shooter.fpsZoomDistance = 0.25f;
    EXPECT_FLOAT_EQ(shooter.CurrentCameraFov(), shooter.tpsFov);
    shooter.SetViewMode(ShooterControllerViewMode::Fps);
    EXPECT_FLOAT_EQ(shooter.CurrentCameraFov(), shooter.tpsFov);
    StepFrames(1);
    EXPECT_FLOAT_EQ(shooter.CurrentCameraFov(), shooter.fpsFov);
    EXPECT_EQ(rig.minZoomDistance, 0.25f);
    EXPECT_EQ(rig.maxZoomDistance, 0.25f);
    EXPECT_EQ(rig.zoomDistance, 0.25f);
    EXPECT_EQ(shooter.Mode(), ShooterControllerMode::Combat);
    EXPECT_EQ(shooter.mode, ShooterControllerMode::Adventure);
}

// Set up again while its first-person arms still load by key, the controller ends with one pair of arms under its
// camera, and they are the ones the character shows.
TEST(ShooterView, SettingUpAgainWhileTheArmsLoadLeavesOnePair) {
    BasePlayerCharacterEntity& hero = EnterShootingRange();
    ShooterPlayerCharacterController& shooter = Shooter();
    const Engine::Node& camera = *shooter.CacheGameplayCameraController->CameraTransform();
    const auto armsUnderCamera = [&] {
        return std::ranges::count_if(
            camera.Children(), [](const Engine::Node* child) { return child->FindComponent<BaseCharacterModel>(); });
    };
    ASSERT_EQ(armsUnderCamera(), 1);
    hero.ModelManager().addressableFpsModelPrefab.key = "templates/fps_arms";
    IPlayerController& controller = shooter;
    controller.SetPlayingCharacterEntity(&hero);
    controller.SetPlayingCharacterEntity(&hero);
    ASSERT_EQ(shooter.CacheFpsModel, nullptr);
    StepFrames(3);
    EXPECT_EQ(armsUnderCamera(), 1);
    ASSERT_NE(shooter.CacheFpsModel, nullptr);
    EXPECT_EQ(hero.ModelManager().MainFpsModel(), shooter.CacheFpsModel.Get());
    EXPECT_EQ(shooter.CacheFpsModel->GetNode().Parent(), &camera);
}

// Arms asked for by key arrive after the arms of a later set-up that were at hand: the character still shows the
// later ones, the only pair left.
TEST(ShooterView, ArmsThatArriveAfterThoseOfALaterSetupLeaveTheLaterOnesShown) {
    BasePlayerCharacterEntity& hero = EnterShootingRange();
    ShooterPlayerCharacterController& shooter = Shooter();
    IPlayerController& controller = shooter;
    hero.ModelManager().addressableFpsModelPrefab.key = "templates/fps_arms";
    controller.SetPlayingCharacterEntity(&hero);
    hero.ModelManager().addressableFpsModelPrefab.key.clear();
    controller.SetPlayingCharacterEntity(&hero);
    ASSERT_NE(shooter.CacheFpsModel, nullptr);
    StepFrames(3);
    const Engine::Node& camera = *shooter.CacheGameplayCameraController->CameraTransform();
    EXPECT_EQ(
        std::ranges::count_if(camera.Children(),
                              [](const Engine::Node* child) { return child->FindComponent<BaseCharacterModel>(); }),
        1);
    ASSERT_NE(shooter.CacheFpsModel, nullptr);
    EXPECT_EQ(hero.ModelManager().MainFpsModel(), shooter.CacheFpsModel.Get());
}

// The heads-up buttons of the zoom and of the two views follow the controller, and the reload button the weapon.
TEST(ShooterButtons, TheZoomReloadAndViewButtonsFollowTheWeaponAndController) {
    BasePlayerCharacterEntity& hero = EnterShootingRange();
    Engine::Node& buttons = Engine::Node::Create("Buttons");
    Engine::Node& zoom = AddButton<ZoomButtonActivator>(buttons, "Zoom");
    Engine::Node& reload = AddButton<ReloadButtonActivator>(buttons, "Reload");
    Engine::Node& shoulder = Engine::Node::Create("Shoulder", &buttons);
    Engine::Node& eyes = Engine::Node::Create("Eyes", &buttons);
    auto& views = buttons.AddComponent<ViewModeButtonActivator>();
    views.tpsActivateObjects = {shoulder};
    views.fpsActivateObjects = {eyes};

    Wield(hero, "Rifle", "Rifle Rounds", 5);
    EXPECT_TRUE(zoom.IsActiveSelf());
    EXPECT_TRUE(shoulder.IsActiveSelf());
    EXPECT_FALSE(eyes.IsActiveSelf());
    PressKey(KeyCode::F5);
    StepFrames(2);
    EXPECT_FALSE(shoulder.IsActiveSelf());
    EXPECT_TRUE(eyes.IsActiveSelf());
    EXPECT_TRUE(reload.IsActiveSelf());
    Wield(hero, "Shotgun", "Buckshot", 4);
    EXPECT_FALSE(zoom.IsActiveSelf());
    EXPECT_TRUE(reload.IsActiveSelf());
    // A grenade is thrown whole and holds no rounds to reload.
    Wield(hero, "Grenade");
    EXPECT_FALSE(reload.IsActiveSelf());
}

// The use button talks to the NPC under the crosshair once released, and only while it is within speaking distance.
TEST(ShooterButtons, UseTalksToTheNpcUnderTheCrosshair) {
    Engine::Content::AddFile("data/greeter.json", R"({"Greeting": {"type": "NpcDialog"}})");
    Engine::Content::AddFile("templates/greeter.json", R"({"components": {
        "NetworkIdentity": {}, "NpcEntity": {"startDialog": "Greeting"},
        "CapsuleCollider": {"center": [0, 0.9, 0], "radius": 0.45, "height": 1.8, "isTrigger": true}}})");
    BasePlayerCharacterEntity& hero = EnterShootingRange();
    BindKeys({{"Activate", KeyCode::E}});
    const auto talkingTo = [&] { return hero.NpcAction().CurrentNpcDialog(); };
    Engine::Node& greeter = SpawnNode("templates/greeter", hero.Position() + hero.GetNode().Forward() * 40.0f);
    PassTime(0.3f);
    PressKey(KeyCode::E);
    PassTime(0.3f);
    EXPECT_EQ(talkingTo(), nullptr);

    // The camera looks over the character's shoulder; the crosshair's line passes two steps ahead at its side.
    const Vector3 shoulder = Shooter().GameplayCamera()->GetNode().Position() - hero.Position();
    greeter.SetPosition(hero.Position() + Vector3(shoulder.x, 0, 2));
    PassTime(0.3f);
    ASSERT_EQ(Shooter().SelectedGameEntity(), greeter.FindComponent<NpcEntity>());
    HoldKey(KeyCode::E);
    PassTime(0.3f);
    EXPECT_EQ(talkingTo(), nullptr);
    ReleaseKey(KeyCode::E);
    WaitUntil([&] { return talkingTo() != nullptr; }, 2);
    EXPECT_EQ(talkingTo()->DataId(), IdOf("Greeting"));
}

// With nothing under the crosshair, letting go of the use button goes through the portal the character stands by.
TEST(ShooterButtons, UseWithNothingUnderTheCrosshairGoesThroughTheNearbyPortal) {
    Engine::Content::AddFile("templates/gate.json", R"({"components": {"NetworkIdentity": {},
        "SphereCollider": {"radius": 1, "isTrigger": true},
        "WarpPortalEntity": {"warpToMapInfo": "Range", "warpToPosition": [20, 0, 0]}}})");
    BasePlayerCharacterEntity& hero = EnterShootingRange();
    BindKeys({{"Activate", KeyCode::E}});
    Spawn<WarpPortalEntity>("templates/gate", hero.Position() - hero.GetNode().Forward() * 1.5f);
    PassTime(0.3f);
    ASSERT_EQ(Shooter().SelectedGameEntity(), nullptr);
    PressKey(KeyCode::E);
    WaitUntil([&] { return Math::Distance(Math::Flattened(hero.Position()), Vector3(20, 0, 0)) < 0.5f; }, 5);
}

std::vector<const BuildingEntity*> BuiltCrates() {
    std::vector<const BuildingEntity*> built;
    for (const BuildingEntity* building : Engine::Scenes::FindAll<BuildingEntity>()) {
        if (building != Shooter().ConstructingBuildingEntity()) {
            built.push_back(building);
        }
    }
    return built;
}

// A kit held on its hotkey shows its crate where the crosshair meets the ground, shooting nothing meanwhile; let go,
// the crate goes up there, and the fire button held through it fires only once it has been let go.
TEST(ShooterBuilding, AKitGoesUpUnderTheCrosshairAndThePressThatPlacedItFiresNothing) {
    AddCrateKit();
    BasePlayerCharacterEntity& hero = EnterShootingRange();
    Shooter().emptyAmmoAutoReload = ShooterEmptyAmmoAutoReload::DoNotReload;
    Wield(hero, "Rifle", "Rifle Rounds", 5);
    Give(hero, "Kit", 2);
    FollowCameraControls& rig = *Shooter().CacheShooterGameplayCameraController->CameraControls();
    rig.limitXRotation = true;
    rig.minXRotation = rig.maxXRotation = 25.0f;
    PassTime(0.3f);

    auto& kit = dynamic_cast<BuildingItem&>(*GameInstance::Items.ValueOr(IdOf("Kit")));
    // What the hotkey does in each frame that its key is held.
    AimPosition aim;
    const auto aimFor = [&](float seconds) {
        for (float time = 0; time < seconds; time += kFrameSeconds) {
            aim = kit.UpdateAimControls({}, 0);
            StepFrames(1);
        }
    };
    aimFor(0.3f);
    const BuildingEntity* ghost = Shooter().ConstructingBuildingEntity();
    ASSERT_NE(ghost, nullptr);
    const Vector3 placed = ghost->Position();
    EXPECT_NEAR(placed.y, 0.0f, 0.05f);
    const Vector3 ahead = Math::Flattened(placed - hero.Position());
    EXPECT_GT(Math::Dot(Math::Normalized(ahead), Math::Flattened(rig.GetNode().Forward())), 0.8f);
    EXPECT_LT(Math::Length(ahead), 8.0f);

    HoldKey(KeyCode::MouseLeft);
    aimFor(0.5f);
    EXPECT_EQ(RoundsInHand(), 5) << "a shot while placing";
    EXPECT_EQ(Shooter().SelectedEntity.Get(), nullptr);

    ASSERT_TRUE(ghost->CanBuild());
    kit.FinishAimControls(false);
    Shooter().UseHotkey(HotkeyType::Item, "Kit", aim, 1);
    EXPECT_EQ(Shooter().ConstructingBuildingEntity(), nullptr);
    WaitUntil([&] { return Held(hero, "Kit") == 1; }, 2);
    PassTime(0.1f);
    ASSERT_EQ(BuiltCrates().size(), 1u);
    EXPECT_LT(Math::Distance(BuiltCrates().front()->Position(), placed), 0.05f);
    PassTime(0.5f);
    EXPECT_EQ(RoundsInHand(), 5) << "the press that placed the crate fired";
    ReleaseKey(KeyCode::MouseLeft);
    PassTime(0.1f);
    HoldFor(KeyCode::MouseLeft, 0.3f);
    EXPECT_LT(RoundsInHand(), 5);
}

// The pick-up key takes the stack under the crosshair once it is within reach, and the pick-up button shows for it.
TEST(ShooterButtons, ThePickUpKeyTakesTheDropUnderTheCrosshair) {
    BasePlayerCharacterEntity& hero = EnterShootingRange();
    BindKeys({{"PickUpItem", KeyCode::Z}});
    Engine::Node& buttons = Engine::Node::Create("Buttons");
    Engine::Node& take = AddButton<PickUpButtonActivator>(buttons, "Take");
    FollowCameraControls& rig = *Shooter().CacheShooterGameplayCameraController->CameraControls();
    rig.limitXRotation = true;
    rig.minXRotation = rig.maxXRotation = 30.0f;
    PassTime(0.3f);
    ASSERT_TRUE(hero.CallCmdDropItem(Give(hero, "Buckshot", 6), 6));
    WaitUntil([] { return !Engine::Scenes::FindAll<ItemDropEntity>().empty(); });
    ItemDropEntity& drop = *Engine::Scenes::FindAll<ItemDropEntity>().front();
    // The character steps back until the crosshair meets the ground where the stack lies.
    const Engine::Node& eye = Shooter().GameplayCamera()->GetNode();
    const Vector3 crosshairOnGround = eye.Position() + eye.Forward() * (eye.Position().y / -eye.Forward().y);
    hero.Teleport(hero.Position() + Math::Flattened(drop.Position() - crosshairOnGround), hero.GetNode().Rotation(),
                  false);
    PassTime(0.3f);
    ASSERT_EQ(Shooter().SelectedGameEntity(), &drop);
    EXPECT_TRUE(take.IsActiveSelf());
    // The character stoops for a while before it takes the stack.
    PressKey(KeyCode::Z);
    WaitUntil([&] { return Held(hero, "Buckshot") == 6; }, 7);
    PassTime(0.3f);
    EXPECT_FALSE(take.IsActiveSelf());
}

// A building under the crosshair and within reach shows the hold button, not the use or pick-up ones; holding the use
// key opens its menu on the gameplay screen.
TEST(ShooterButtons, HoldingUseOnABuildingUnderTheCrosshairOpensItsMenu) {
    AddCrateKit();
    BasePlayerCharacterEntity& hero = EnterShootingRange();
    BindKeys({{"Activate", KeyCode::E}});
    Engine::Node& buttons = Engine::Node::Create("Buttons");
    Engine::Node& use = AddButton<ActivateButtonActivator>(buttons, "Use");
    Engine::Node& hold = AddButton<HoldActivateButtonActivator>(buttons, "Hold");
    Engine::Node& take = AddButton<PickUpButtonActivator>(buttons, "Take");
    const auto shown = [&] { return std::tuple(use.IsActiveSelf(), hold.IsActiveSelf(), take.IsActiveSelf()); };
    auto& screen = Engine::Node::Create("Gameplay").AddComponent<UISceneGameplay>();
    std::vector<const BuildingEntity*> menus;
    screen.onShowCurrentBuildingDialog.Add([&](BuildingEntity& building) { menus.push_back(&building); });

    const Vector3 shoulder = Shooter().GameplayCamera()->GetNode().Position() - hero.Position();
    hero.Building()->CallCmdConstructBuilding(Give(hero, "Kit"), hero.Position() + Vector3(shoulder.x, 0, 2.5f),
                                              {0, 0, 0}, 0);
    PassTime(0.3f);
    ASSERT_EQ(BuiltCrates().size(), 1u);
    const BuildingEntity& crate = *BuiltCrates().front();
    ASSERT_EQ(Shooter().SelectedGameEntity(), &crate);
    EXPECT_EQ(shown(), std::tuple(false, true, false));

    HoldKey(KeyCode::E);
    PassTime(0.5f);
    EXPECT_TRUE(menus.empty()) << "opened before the hold";
    PassTime(1.0f);
    ReleaseKey(KeyCode::E);
    PassTime(0.1f);
    ASSERT_FALSE(menus.empty());
    EXPECT_EQ(menus.front(), &crate);

    hero.Teleport(hero.Position() + Vector3(0, 0, -20), hero.GetNode().Rotation(), false);
    PassTime(0.3f);
    EXPECT_EQ(shown(), std::tuple(false, false, false));
}

} // namespace
} // namespace Fenwyr
