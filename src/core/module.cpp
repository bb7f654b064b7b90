/*
 * Hands the component and settings types of the core layer to the engine's type registry, in one
 * function that takes no input and returns nothing. The types are passed as template arguments,
 * grouped by area: assets, grid, pooling, text and tools first, then device setup, then the small
 * scene behaviours. The headers above are there to declare those types, so a further type needs
 * its header here as well as its name in a call.
 */
#include "core/module.hpp"

#include "core/assets/asset_components.hpp"
#include "core/behaviours/camera_behaviours.hpp"
#include "core/behaviours/event_behaviours.hpp"
#include "core/behaviours/fade_behaviours.hpp"
#include "core/behaviours/follow_bone.hpp"
#include "core/behaviours/input_behaviours.hpp"
#include "core/behaviours/motion_behaviours.hpp"
#include "core/behaviours/node_behaviours.hpp"
#include "core/behaviours/screen_behaviours.hpp"
#include "core/behaviours/system_behaviours.hpp"
#include "core/behaviours/toggle_behaviours.hpp"
#include "core/device/auto_graphics_settings.hpp"
#include "core/device/device_views.hpp"
#include "core/device/setup_by_aspect_ratio.hpp"
#include "core/grid/grid_manager.hpp"
#include "core/pool_descriptor.hpp"
#include "core/text/language_manager.hpp"
#include "core/tools/log_gui.hpp"
#include "core/tools/title_translator.hpp"
#include "engine/base/objects/type_registry.hpp"

namespace Fenwyr {

// Works through its list from top to bottom, without conditions. Since the names are template
// arguments, a type that is renamed or removed elsewhere stops the build here. The using
// declaration stays inside the function, so the short name does not spread to the rest of the
// namespace.
void InstallCore() {
    using Engine::RegisterTypes;

    RegisterTypes<AddressableAssetDownloadManagerSettings, AddressableAssetDownloadManager, AssetReferenceReleaser>();
    RegisterTypes<GridManager, GridVisibleChecker>();
    RegisterTypes<PoolDescriptor>();
    RegisterTypes<LanguageManager>();
    RegisterTypes<LogGUI>();
    // Declared in title_translator.hpp, whose file name does not match the type.
    RegisterTypes<OpenAIChatGPT>();

    RegisterTypes<AutoGraphicsSettings, AutoLODGenerator>();
    RegisterTypes<MemoryProfiler, SystemStats>();
    RegisterTypes<CanvasScalerSetupByAspectRatio, ActivatingSetupByAspectRatio, TransformSetupByAspectRatio,
                  ChangeScreenScalersMatchMode>();

    RegisterTypes<Billboard, DistanceToCameraBasedScaling, CopyCamera>();
    RegisterTypes<OnDisableEvent, OnEnableEvent, OnToggleEvent, RepeatingEvent>();
    RegisterTypes<SimpleFade, SimpleFadeStandardMaterial, TransparentOnIntersect>();
    RegisterTypes<FollowBone>();
    RegisterTypes<FreeCameraController, RaycastButton3D, RaycastButtonManager3D>();
    RegisterTypes<AutoRotate, ZRotateLoop, FixRotation, FixScale, SetScaleOnAwake, FollowTransformYPosition,
                  SetTransformByTwoTransforms, PivotHighlighter, TransformArrowDrawer>();
    RegisterTypes<ActivateObjectByNumber, ActivateObjectIfAnyActivated, CollisionIgnore, SetLayerFollowGameObject,
                  SortSpriteOrderY, SimpleNetworkingSpawn>();
    RegisterTypes<SimplePageManager, SimpleNextPreviousTextManager, CopyTextToClipboard, SetLayoutChildElement,
                  RTCameraCapturer>();
    RegisterTypes<ApplicationQuit, OpenURL, PlatformSpecificVibration, TestNpcConditionCallback>();
    RegisterTypes<ToggleActiveObject, ToggleGraphicColor, ToggleImageSprite>();
}

} // namespace Fenwyr
