/*
 * Makes the framework's components known to the type registry and ties them into the running
 * program. `InstallUiFramework` also hooks up the shutdown phase, which drops cached settings and
 * window places, and the language event, which refreshes open views. Last, it adds an `Awake`
 * method to `GameInstance` that puts the `EventSystemManager` on the game's node.
 */
#include "ui/framework/module.hpp"

#include "core/dev_ext_utils.hpp"
#include "core/text/language_manager.hpp"
#include "engine/base/objects/type_registry.hpp"
#include "engine/scene/frame.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "game/game_instance.hpp"
#include "ui/framework/behaviours/minimap_renderer.hpp"
#include "ui/framework/behaviours/small_behaviours.hpp"
#include "ui/framework/behaviours/ui_drag_handler.hpp"
#include "ui/framework/behaviours/ui_follow_world.hpp"
#include "ui/framework/behaviours/ui_timer.hpp"
#include "ui/framework/component_collector.hpp"
#include "ui/framework/dialogs/ui_input_dialog.hpp"
#include "ui/framework/dialogs/ui_message_dialog.hpp"
#include "ui/framework/language/language_switches.hpp"
#include "ui/framework/language/text_setters.hpp"
#include "ui/framework/navigation/event_system_manager.hpp"
#include "ui/framework/navigation/navigable_controls.hpp"
#include "ui/framework/navigation/navigation_group.hpp"
#include "ui/framework/selection/entry_decorators.hpp"
#include "ui/framework/settings/camera_rotation_speed_scale_setting.hpp"
#include "ui/framework/settings/minimap_rotation_setting.hpp"
#include "ui/framework/ui_list.hpp"
#include "ui/framework/views/ui_history.hpp"
#include "ui/framework/views/ui_stack.hpp"
#include "ui/framework/views/ui_tab_manager.hpp"
#include "ui/framework/views/ui_window.hpp"
#include "ui/framework/views/visibility_helpers.hpp"
#include "ui/framework/wrapper_links.hpp"

namespace Fenwyr {

void InstallUiFramework() {
    using Engine::RegisterType;
    using Engine::RegisterTypes;
    // No names are passed for the types in these lists, while the single registrations further
    // down each give theirs as a string.
    RegisterTypes<UIBase, UIGroup, UIList, UIMessageDialog, UIInputDialog, UIHistory, UITabManager>();
    RegisterTypes<UIWindow, UIWindowHandle, UIKeptClearOfWindows, UIStackEntry, UIStackManager, UIShowHideButtons,
                  UIToggler, UIToggleGroup, UIVisibleFollowShownUIs, ToggleActivator>();
    RegisterTypes<UISelectionEntryActiveObject, UISelectionEntryGraphicColors, UISelectionEntryImageSprite,
                  UISelectionEntryButton>();
    RegisterTypes<UIDragHandler, UIFollowWorldPosition, UIFollowWorldObject, UIClick, UIButtonSoundPlayer, UIDisable,
                  UITimer, VersionText, UIRememberClosed, KeepInScreenBounds, UIKeepClearOfWindows, MinimapRenderer>();
    RegisterTypes<OnClickChangeLanguage, OnToggleChangeLanguage, TextSetterByGameDataTitle,
                  TextSetterByGameDataDescription, TextSetterByLocaleKey, UILanguageText>();
    RegisterTypes<NavigationGroup, NavigationChild, EventSystemManager, OnEnableEventOrEventSystemReady,
                  UISendNavigationSetup>();
    RegisterTypes<CameraRotationSpeedScaleSetting, MinimapRotationSetting>();
    // The settings read by every frame keep what they read for the run; the next run reads them again.
    Engine::Frame::On(Engine::Phase::Shutdown).Add(&CameraRotationSpeedScaleSetting::ForgetCachedScales);
    Engine::Frame::On(Engine::Phase::Shutdown).Add(&MinimapRotationSetting::ForgetCachedChoice);
    // Like the two hooks above, this is passed without an object, so it is a static function: no
    // window has to exist any more when the shutdown phase runs.
    Engine::Frame::On(Engine::Phase::Shutdown).Add(&UIWindow::ForgetWhereWindowsOpened);

    // An alias of `TextSetterByLocaleKey`, so one class is registered a second time. A change to
    // that class shows under both names.
    RegisterType<TextSetterByLanguageKeys>("TextSetterByLanguageKeys");
    RegisterType<TextWrapperRegister>("TextWrapperRegister");
    RegisterType<InputFieldWrapperRegister>("InputFieldWrapperRegister");
    RegisterType<DropdownWrapperRegister>("DropdownWrapperRegister");
    // The registered name and the C++ class differ here: `TextWrapper` as a registered name means
    // `TextWrapperLinks`, not the `TextWrapper` that the text setters write to. The next two lines
    // follow the same pattern.
    RegisterType<TextWrapperLinks>("TextWrapper");
    RegisterType<InputFieldWrapperLinks>("InputFieldWrapper");
    RegisterType<DropdownWrapperLinks>("DropdownWrapper");
    // The controls ending in 001 are aliases of the `Navigable` template. To register one for a
    // further control, instantiate the template for it in navigable_controls.cpp as well.
    RegisterType<Button001>("Button001");
    RegisterType<Dropdown001>("Dropdown001");
    RegisterType<InputField001>("InputField001");
    RegisterType<Scrollbar001>("Scrollbar001");
    RegisterType<Toggle001>("Toggle001");
    // The same controls: one serves plain and rich text alike.
    RegisterType<Dropdown001>("RichDropdown001");
    RegisterType<InputField001>("RichInputField001");

    // `SwitchLanguage` relies on this listener: it refreshes the views itself only if the text
    // table has stayed the same, and leaves a real change to the event.
    LanguageManager::OnLanguageChangedEvent.Add(&RefreshOpenViews);

    // A manager that is already on the node is reused. With a second one, each scene load would
    // raise `onEventSystemReady` twice.
    DevExtUtils::AddInstanceMethod<GameInstance>(
        "Awake", [](GameInstance& game) { game.GetNode().GetOrAddComponent<EventSystemManager>(); });
}

} // namespace Fenwyr
