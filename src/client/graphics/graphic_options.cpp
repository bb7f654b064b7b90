/*
 * Ties each graphics option to a preference key and to a pair of functions that read and write the
 * live engine value. `Choose` applies a value and stores it, while `Load` brings a stored value
 * back into the engine. Options that belong to a quality level are restored only while the custom
 * level is active, so `Choose` marks the level as custom for them. `Initialize` restores the
 * quality level first and the single options after it.
 */
#include "client/graphics/graphic_options.hpp"

#include "client/graphics/graphic_settings.hpp"
#include "client/graphics/screen_resolution_setting.hpp"
#include "engine/platform/application.hpp"
#include "engine/platform/preferences.hpp"

#include <bit>

namespace Fenwyr {
namespace {

/// An option that is simply a member of the settings that `Group` gives.
template <typename Number, auto Group, auto Member>
constexpr GraphicOption<Number> MemberOption(std::string_view key) {
    using Value = std::remove_reference_t<decltype(Group().*Member)>;
    // The group and the member are template arguments, so the lambdas capture nothing. `Group` is
    // called again at each access, so an option works on the settings in force at that moment and
    // not on those at its creation.
    return {key, [] { return static_cast<Number>(Group().*Member); },
            [](Number value) {
                // A bool member is on only for numbers above 0. A plain cast would also turn -1
                // into true.
                Group().*Member =
                    std::is_same_v<Value, bool> ? static_cast<Value>(value > 0) : static_cast<Value>(value);
            }};
}

template <auto Member, typename Number = int>
constexpr GraphicOption<Number> QualityOption(std::string_view key) {
    return MemberOption<Number, Engine::Quality::Settings, Member>(key);
}

template <auto Member, typename Number = int>
constexpr GraphicOption<Number> PipelineOption(std::string_view key) {
    return MemberOption<Number, Engine::Quality::Pipeline, Member>(key);
}

// These two choices are the limits for reading a resolution; their enum values serve directly as
// shadow map sizes.
constexpr int kLowestShadowResolution = static_cast<int>(ShadowResolutionChoice::VeryLow);
constexpr int kHighestShadowResolution = static_cast<int>(ShadowResolutionChoice::VeryHigh);

int GetShadowResolution() {
    const Engine::PipelineSettings& pipeline = Engine::Quality::Pipeline();
    // Capped first, so a larger map reads as the highest choice and not as a value the page does
    // not offer.
    const int resolution = std::min(pipeline.mainLightShadowmapResolution, kHighestShadowResolution);
    const bool hasShadows = pipeline.supportsMainLightShadows && resolution >= kLowestShadowResolution;
    // Rounds down to a power of two, so 3000, if within the limits, reads as 2048. Disabled
    // shadows and maps below the lowest choice read as 0. The cast is reached only for a
    // resolution that passed the lower limit.
    return hasShadows ? static_cast<int>(std::bit_floor(static_cast<unsigned>(resolution))) : 0;
}

void SetShadowResolution(int resolution) {
    Engine::PipelineSettings& pipeline = Engine::Quality::Pipeline();
    // 0 stands for no shadows. The maps then keep the lowest size instead of 0, and the two flags
    // below do the switching off; `GetShadowResolution` reads the main light's flag and gives 0
    // again.
    pipeline.mainLightShadowmapResolution = resolution == 0 ? kLowestShadowResolution : resolution;
    pipeline.additionalLightsShadowmapResolution = pipeline.mainLightShadowmapResolution;
    pipeline.supportsMainLightShadows = resolution != 0;
    pipeline.supportsAdditionalLightShadows = resolution != 0;
}

} // namespace

// Applies the value to the engine before storing it. Anything but an int is stored as a float, in
// line with the two types instantiated below.
template <typename Number>
void GraphicOption<Number>::Choose(Number value) const {
    set(value);
    if constexpr (std::is_same_v<Number, int>) {
        Engine::Preferences::SetInt(key, value);
    } else {
        Engine::Preferences::SetFloat(key, value);
    }
    // Without this mark `Load` would pass over the stored value at the next start and the choice
    // would be lost. An option outside the quality levels needs no mark.
    if (belongsToQualityLevel) {
        QualityLevelSetting::MarkAsCustomLevel();
    }
    // Comes last, so that the save follows both the value and the mark.
    Engine::Preferences::Save();
}

template <typename Number>
void GraphicOption<Number>::Load() const {
    // With nothing stored, the engine's present value stays. A shadow distance chosen earlier is
    // also left out while a preset level is active, so that the preset's own distance holds; the
    // full screen mode is restored under any level.
    if (!Engine::Preferences::HasKey(key) || (belongsToQualityLevel && !QualityLevelSetting::IsCustomQualityLevel())) {
        return;
    }
    if constexpr (std::is_same_v<Number, int>) {
        set(Engine::Preferences::GetInt(key, get()));
    } else {
        set(Engine::Preferences::GetFloat(key, get()));
    }
}

// The bodies above are visible in this source file only, so other files can link just these two
// types. A further number type needs its own line here and a storage branch in `Choose` and
// `Load`.
template struct GraphicOption<int>;
template struct GraphicOption<float>;

namespace GraphicOptions {

const GraphicOption<int> kFullScreenMode{
    .key = "GRAPHIC_SETTING_FULL_SCREEN_MODE",
    .get = [] { return static_cast<int>(Engine::Screen::Mode()); },
    .set = [](int mode) { Engine::Screen::SetMode(static_cast<Engine::FullScreenMode>(mode)); },
    .belongsToQualityLevel = false};
// Like the full screen mode, the frame rate is independent of the quality level: choosing it does
// not make the level custom, and it is restored under a preset too.
const GraphicOption<int> kTargetFrameRate{.key = "GRAPHIC_SETTING_TARGET_FRAME_RATE",
                                          .get = Engine::Application::TargetFrameRate,
                                          .set = Engine::Application::SetTargetFrameRate,
                                          .belongsToQualityLevel = false};
const GraphicOption<int> kAnisotropicFiltering =
    QualityOption<&Engine::QualitySettings::anisotropicFiltering>("GRAPHIC_SETTING_ANISOTROPIC_FILTERING");
const GraphicOption<int> kAntiAliasing =
    QualityOption<&Engine::QualitySettings::antiAliasing>("GRAPHIC_SETTING_ANTI_ALIASING");
const GraphicOption<int> kTextureQuality =
    QualityOption<&Engine::QualitySettings::textureMipmapLimit>("GRAPHIC_SETTING_TEXTURE_QUALITY");
const GraphicOption<int> kShadows = QualityOption<&Engine::QualitySettings::shadows>("GRAPHIC_SETTING_SHADOWS");
const GraphicOption<int> kSoftParticles =
    QualityOption<&Engine::QualitySettings::softParticles>("GRAPHIC_SETTING_SOFT_PARTICLES");
const GraphicOption<int> kRealtimeReflectionProbes =
    QualityOption<&Engine::QualitySettings::realtimeReflectionProbes>("GRAPHIC_SETTING_REALTIME_REFLECTION_PROBES");
const GraphicOption<float> kShadowDistance =
    QualityOption<&Engine::QualitySettings::shadowDistance, float>("GRAPHIC_SETTING_SHADOW_DISTANCE");
const GraphicOption<float> kResolutionScaling =
    QualityOption<&Engine::QualitySettings::resolutionScalingFactor, float>("GRAPHIC_SETTING_RESOLUTION_SCALING");

// The pipeline options have keys of their own, so anti-aliasing here and in the quality settings
// are stored separately and do not overwrite each other.
const GraphicOption<int> kPipelineAntiAliasing =
    PipelineOption<&Engine::PipelineSettings::msaaSampleCount>("PIPELINE_GRAPHIC_SETTING_ANTI_ALIASING");
// The count is limited to 1 to 4 only when read: 0 reads as 1 and 6 as 4. Writing passes the
// number on unchanged.
const GraphicOption<int> kPipelineShadowCascade{
    .key = "PIPELINE_GRAPHIC_SETTING_SHADOW_CASCADE",
    .get = [] { return std::clamp(Engine::Quality::Pipeline().shadowCascadeCount, 1, 4); },
    .set = [](int count) { Engine::Quality::Pipeline().shadowCascadeCount = count; }};
const GraphicOption<int> kPipelineShadowResolution{"PIPELINE_GRAPHIC_SETTING_SHADOW_RESOLUTION", GetShadowResolution,
                                                   SetShadowResolution};
const GraphicOption<int> kPipelineSoftShadow{
    .key = "PIPELINE_GRAPHIC_SETTING_SOFT_SHADOW",
    .get = [] { return Engine::Quality::Pipeline().supportsSoftShadows ? 1 : 0; },
    .set =
        [](int choice) {
            // Only the `On` choice enables soft shadows; any other stored number turns them off.
            Engine::Quality::Pipeline().supportsSoftShadows = choice == static_cast<int>(SoftShadowChoice::On);
        }};
const GraphicOption<float> kPipelineShadowDistance =
    PipelineOption<&Engine::PipelineSettings::shadowDistance, float>("PIPELINE_GRAPHIC_SETTING_SHADOW_DISTANCE");
const GraphicOption<float> kPipelineResolutionScaling =
    PipelineOption<&Engine::PipelineSettings::renderScale, float>("PIPELINE_GRAPHIC_SETTING_RESOLUTION_SCALING");

} // namespace GraphicOptions

void GraphicSettingInitializer::Initialize() {
    using namespace GraphicOptions;

    // First, because a switch of level resets the values below.
    QualityLevelSetting::Load();
    // `Load` only sets engine values. `Choose` would be wrong here, because it would save again
    // and mark the level as custom.
    kFullScreenMode.Load();
    ScreenResolutionSetting::Load();
    kAnisotropicFiltering.Load();
    kAntiAliasing.Load();
    kTextureQuality.Load();
    kShadows.Load();
    kShadowDistance.Load();
    kSoftParticles.Load();
    kRealtimeReflectionProbes.Load();
    kTargetFrameRate.Load();
    kResolutionScaling.Load();
    // The level's own pipeline keeps what the player chose on the graphics page too.
    for (const GraphicOption<int>* option :
         {&kPipelineAntiAliasing, &kPipelineShadowCascade, &kPipelineShadowResolution, &kPipelineSoftShadow}) {
        option->Load();
    }
    // The float options need a loop of their own, because the two instantiations are unrelated
    // types and cannot share a list.
    for (const GraphicOption<float>* option : {&kPipelineShadowDistance, &kPipelineResolutionScaling}) {
        option->Load();
    }
}

} // namespace Fenwyr
