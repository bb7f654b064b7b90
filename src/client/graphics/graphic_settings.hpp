#pragma once

#include "client/graphics/graphic_controls.hpp"

#include <vector>

namespace Fenwyr {

/// A choice that switches post-processing off (0) or on, and stores its number as the quality level.
class QualityLevelSetting final : public GraphicChoiceControl {
public:
    static constexpr std::string_view SAVE_KEY = "GRAPHIC_SETTING_QUALITY_LEVEL";
    static constexpr std::string_view SAVE_KEY_CUSTOM_LEVEL = "GRAPHIC_SETTING_QUALITY_LEVEL_CUSTOM";
    static constexpr std::string_view POST_PROCESSING_KEY = "POST_PROCESSING";

    int setting = 0;

    /// Restores the stored level and the post-processing switch.
    static void Load();
    /// Stores the level, which is then no longer custom.
    static void Store(int level);
    static void MarkAsCustomLevel();
    static bool IsCustomQualityLevel();
    /// Stores the switch and applies it to the open scenes.
    static void SetPostProcessing(int isEnabled);

    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    std::optional<bool> IsCurrent() const override { return std::nullopt; }
    void Choose() override;
};

/// Makes the button on its node step through the quality levels.
class QualityLevelSettingIncreaseButton final : public IGraphicSetting {
public:
    /// The levels' names, from the lowest.
    std::vector<std::string> qualitySettings{"Low", "Medium", "High"};
    /// Creation sets it to the engine's present level.
    int currentIndex = 0;
    TextRef text;

    void Describe(Engine::Fields& fields) override;

    void OnClick();
    void UpdateValue();
    void Apply() override;

private:
    void OnCreate() override;
};

class FullScreenSetting final
    : public GraphicChoice<GraphicOptions::kFullScreenMode, Engine::FullScreenMode::ExclusiveFullScreen> {};
class TargetFramerateSetting final : public GraphicChoice<GraphicOptions::kTargetFrameRate, 60> {};
class AnisotropicFilteringSetting final
    : public GraphicChoice<GraphicOptions::kAnisotropicFiltering, Engine::AnisotropicFiltering::Disable> {};
class AntiAliasingSetting final : public GraphicChoice<GraphicOptions::kAntiAliasing, AntiAliasingChoice::Disabled> {};
class TextureQualitySetting final
    : public GraphicChoice<GraphicOptions::kTextureQuality, TextureQualityChoice::FullRes> {};
class ShadowsSetting final : public GraphicChoice<GraphicOptions::kShadows, Engine::ShadowQuality::Disable> {};
class SoftParticlesSetting final : public GraphicChoice<GraphicOptions::kSoftParticles, false> {};
class RealtimeReflectionProbesSetting final : public GraphicChoice<GraphicOptions::kRealtimeReflectionProbes, false> {};

class ResolutionScalingSetting final : public GraphicSlider {
public:
    ResolutionScalingSetting() : GraphicSlider(GraphicOptions::kResolutionScaling, Unit::Scale) {}
};

class ShadowDistanceSetting final : public GraphicSlider {
public:
    ShadowDistanceSetting() : GraphicSlider(GraphicOptions::kShadowDistance, Unit::Distance) {}
};

// These change the values that the present quality level keeps for itself.

/// Its setting is a sample count: 1, 2, 4 or 8.
class PipelineAntiAliasingSetting final : public GraphicChoice<GraphicOptions::kPipelineAntiAliasing, 1> {};
class PipelineShadowCascadeSetting final
    : public GraphicChoice<GraphicOptions::kPipelineShadowCascade, ShadowCascadeChoice::One> {};
class PipelineShadowResolutionSetting final
    : public GraphicChoice<GraphicOptions::kPipelineShadowResolution, ShadowResolutionChoice::High> {};
class PipelineSoftShadowSetting final
    : public GraphicChoice<GraphicOptions::kPipelineSoftShadow, SoftShadowChoice::On> {};

class PipelineResolutionScalingSetting final : public GraphicSlider {
public:
    PipelineResolutionScalingSetting() : GraphicSlider(GraphicOptions::kPipelineResolutionScaling, Unit::Scale) {}
};

class PipelineShadowDistanceSetting final : public GraphicSlider {
public:
    PipelineShadowDistanceSetting() : GraphicSlider(GraphicOptions::kPipelineShadowDistance, Unit::Distance) {}
};

} // namespace Fenwyr
