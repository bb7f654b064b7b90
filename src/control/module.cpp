/*
 * Installs the input manager and then enters the component types of the control code in the
 * engine's type registry, group by group: input, cameras, player controllers, shooter updaters and
 * touch controls.
 */
#include "control/module.hpp"

#include "control/area_skill_aim_controllers.hpp"
#include "control/camera/camera_controllers.hpp"
#include "control/camera/camera_effects.hpp"
#include "control/camera/follow_camera_controls.hpp"
#include "control/input/camera_and_input_demo.hpp"
#include "control/input/input_setting_manager.hpp"
#include "control/point_click/player_character_controller.hpp"
#include "control/shooter/shooter_gameplay_camera_controller.hpp"
#include "control/shooter/shooter_player_character_controller.hpp"
#include "control/shooter/shooter_updaters.hpp"
#include "control/touch/mobile_areas.hpp"
#include "control/touch/mobile_buttons.hpp"
#include "control/touch/mobile_input_config.hpp"
#include "control/touch/mobile_movement_joystick.hpp"
#include "engine/base/objects/type_registry.hpp"

namespace Fenwyr {

void InstallControl() {
    using Engine::RegisterTypes;
    // `InputManager` is set up by its own call and stands in none of the lists below.
    InputManager::Install();
    // `NearbyEntityDetector` is a component too, but it is not listed here: its own `Create`
    // attaches it to a node in code. `InputStateManager` is a plain class that its owner updates,
    // so it needs no entry either.
    RegisterTypes<InputSettingManager, CameraAndInputDemo>();
    RegisterTypes<FollowCamera, FollowCameraControls, CameraShake, ResponsiveCamera>();
    RegisterTypes<DefaultGameplayCameraController, DefaultMinimapCameraController>();
    RegisterTypes<PlayerCharacterController, DefaultAreaSkillAimController>();
    RegisterTypes<ShooterPlayerCharacterController, ShooterGameplayCameraController, ShooterAreaSkillAimController>();
    RegisterTypes<ShooterCrosshairUpdater, ShooterRecoilUpdater, ShooterReloadUpdater>();
    RegisterTypes<MobileInputButton, MobileInputButtonByKeyCode, MobileMovementJoystick>();
    RegisterTypes<MobileInputToggle, MobileInputToggleByKeyCode, MobileInputToggleAxis>();
    RegisterTypes<MobileInputArea, MobileSwipeArea, MobilePinchArea, MobileSwipeAndPinchArea>();
    RegisterTypes<MobileInputConfig, MobileInputConfigManager>();
}

} // namespace Fenwyr
