/*
 * Drives a zoom ability step by step against a fake shooter and reads the camera values it leaves
 * behind. Setup connects the two, pre-activation follows, and each update then takes the current
 * state and returns the next one, which the test passes back in itself. The fake stores what the
 * test inspects and ignores the rest.
 */
#include "engine/base/objects/object.hpp"
#include "engine/render/sprite.hpp"
#include "gamedata/items/equipment/weapon_abilities.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace Fenwyr {

namespace {

struct FakeShooter : Engine::Object, IZoomWeaponAbilityController {
    ShooterControllerViewMode viewMode = ShooterControllerViewMode::Fps;
    float fov = 60;
    float rotationScale = 1;
    bool hidesCrosshair = false;

    ShooterControllerViewMode ViewMode() const override { return viewMode; }
    void SetViewMode(ShooterControllerViewMode value) override { viewMode = value; }
    // Stays at 60 while the current view changes, giving the ability a fixed value to return to.
    float CameraFov() const override { return 60; }
    float CurrentCameraFov() const override { return fov; }
    void SetCurrentCameraFov(float value) override { fov = value; }
    float CameraRotationSpeedScale() const override { return rotationScale; }
    void SetCameraRotationSpeedScale(float value) override { rotationScale = value; }
    bool HideCrosshair() const override { return hidesCrosshair; }
    void SetHideCrosshair(bool value) override { hidesCrosshair = value; }
    void UpdateCameraSettings() override {}
    void InitialZoomCrosshair() override {}
    void SetZoomCrosshairSprite(std::shared_ptr<Engine::Sprite>) override {}
    bool ShowZoomCrosshair() const override { return false; }
    void SetShowZoomCrosshair(bool) override {}
};

TEST(ZoomWeaponAbility, NarrowsTheViewUntilThePlayerSwitchesItsMode) {
    using enum WeaponAbilityState;
    FakeShooter shooter;
    ZoomWeaponAbility zoom;
    zoom.hideCrosshairWhileZooming = true;
    zoom.Setup(shooter, {});
    zoom.OnPreActivate();
    // The first 0.4 covers half the way from 60 to 20, the second completes it and changes the
    // state.
    EXPECT_EQ(zoom.UpdateActivation(Activating, 0.4f), Activating);
    EXPECT_EQ(shooter.fov, 40);
    EXPECT_EQ(zoom.UpdateActivation(Activating, 0.4f), Activated);
    EXPECT_TRUE(shooter.fov == 20 && shooter.rotationScale == 0.5f && shooter.hidesCrosshair);
    EXPECT_EQ(zoom.UpdateActivation(Activated, 0.4f), Activated);

    // Changing the mode from outside stands for the player's switch; the ability answers by
    // starting to deactivate.
    shooter.viewMode = ShooterControllerViewMode::Tps;
    EXPECT_EQ(zoom.UpdateActivation(Activated, 0.4f), Deactivating);
    EXPECT_EQ(zoom.UpdateActivation(Deactivating, 1), Deactivated);
    EXPECT_TRUE(shooter.fov == 60 && !shooter.hidesCrosshair);
}

} // namespace

} // namespace Fenwyr
