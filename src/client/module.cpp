/*
 * Makes the client's component types known to the engine and connects the work that follows at
 * start-up. The types are registered first, then the patch handling is installed, and last the
 * graphics initializer is attached to the reading of the first scene.
 */
#include "client/module.hpp"

#include "client/audio/audio_controls.hpp"
#include "client/audio/audio_setters.hpp"
#include "client/graphics/graphic_settings.hpp"
#include "client/graphics/screen_resolution_setting.hpp"
#include "client/set_terrain_obstacles.hpp"
#include "client/startup/optimized_addressable_downloader.hpp"
#include "client/startup/patch_data_manager.hpp"
#include "engine/scene/scenes.hpp"

namespace Fenwyr {

void InstallClient() {
    using Engine::RegisterTypes;

    RegisterTypes<OptimizedAddressableDownloader, SetTerrainObstacles>();
    RegisterTypes<AudioManager, AudioSlider, AudioToggle, AudioText, AudioSettingManager>();
    RegisterTypes<AudioSourceSetter, AudioSourceSetterWithoutControls, AudioSourcesSetterByTags,
                  StateMachineAudioSourcePlayer>();
    // Only the finished settings are listed here and below; the bases they share, such as
    // GraphicChoiceControl and GraphicSlider, are not registered.
    RegisterTypes<GraphicSettingManager, QualityLevelSetting, QualityLevelSettingIncreaseButton, FullScreenSetting,
                  ScreenResolutionSetting, TargetFramerateSetting>();
    RegisterTypes<AnisotropicFilteringSetting, AntiAliasingSetting, TextureQualitySetting, ShadowsSetting,
                  ShadowDistanceSetting, SoftParticlesSetting, RealtimeReflectionProbesSetting,
                  ResolutionScalingSetting>();
    RegisterTypes<PipelineAntiAliasingSetting, PipelineResolutionScalingSetting, PipelineShadowCascadeSetting,
                  PipelineShadowDistanceSetting, PipelineShadowResolutionSetting, PipelineSoftShadowSetting>();

    PatchDataManager::Install();
    // The function is handed over here, not called, so InstallClient has to run before the first
    // scene is read.
    Engine::Scenes::OnFirstSceneRead().Add(GraphicSettingInitializer::Initialize);
}

} // namespace Fenwyr
