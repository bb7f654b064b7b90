#pragma once

#include "engine/render/quality.hpp"
#include "engine/render/screen.hpp"

#include <string_view>

namespace Fenwyr {

FENWYR_ENUM(AntiAliasingChoice, int, Disabled = 0, x2 = 2, x4 = 4, x8 = 8);
FENWYR_ENUM(TextureQualityChoice, int, FullRes = 0, HalfRes = 1, QuaterRes = 2, EighthRes = 3);
FENWYR_ENUM(ShadowCascadeChoice, int, One = 1, Two = 2, Three = 3, Four = 4);
FENWYR_ENUM(ShadowResolutionChoice, int, Off = 0, VeryLow = 256, Low = 512, Medium = 1024, High = 2048,
            VeryHigh = 4096);
FENWYR_ENUM(SoftShadowChoice, int, Off = 0, On = 1);

/// One graphics value of the engine, and the preference that keeps the player's choice of it.
/// `Number` is `int`, which also stands for flags and enumerations, or `float`.
template <typename Number>
struct GraphicOption {
    std::string_view key;
    Number (*get)();
    void (*set)(Number);
    /// Choosing it makes the quality level custom, and only a custom level brings it back at the next start.
    bool belongsToQualityLevel = true;

    /// Sets it and saves it.
    void Choose(Number value) const;
    /// Sets it to what was saved, if anything.
    void Load() const;
};

namespace GraphicOptions {

extern const GraphicOption<int> kFullScreenMode;
extern const GraphicOption<int> kTargetFrameRate;
extern const GraphicOption<int> kAnisotropicFiltering;
extern const GraphicOption<int> kAntiAliasing;
extern const GraphicOption<int> kTextureQuality;
extern const GraphicOption<int> kShadows;
extern const GraphicOption<int> kSoftParticles;
extern const GraphicOption<int> kRealtimeReflectionProbes;
extern const GraphicOption<float> kShadowDistance;
extern const GraphicOption<float> kResolutionScaling;

extern const GraphicOption<int> kPipelineAntiAliasing;
extern const GraphicOption<int> kPipelineShadowCascade;
extern const GraphicOption<int> kPipelineShadowResolution;
extern const GraphicOption<int> kPipelineSoftShadow;
extern const GraphicOption<float> kPipelineShadowDistance;
extern const GraphicOption<float> kPipelineResolutionScaling;

} // namespace GraphicOptions

namespace GraphicSettingInitializer {

/// Applies all stored choices; without any it changes nothing.
void Initialize();

} // namespace GraphicSettingInitializer
} // namespace Fenwyr
