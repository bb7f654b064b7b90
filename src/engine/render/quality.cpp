/*
 * Holds the current quality level and two sets of values that behave differently on a switch.
 * `SetLevel` overwrites the one `Settings` object from a fixed preset, so edits to it are lost,
 * even when the level stays the same. `Pipeline` picks one of the stored entries by level, so
 * edits there are found again on return to that level.
 */
#include "engine/render/quality.hpp"

#include <algorithm>
#include <array>

namespace Fenwyr::Engine::Quality {
namespace {

constexpr int kLevelCount = 5;
constexpr int kFirstLevel = 3;

// Values stand in the declaration order of `QualitySettings`. The first row, for one, halves
// surface textures twice, from 1024 to 256 a side.
constexpr std::array<QualitySettings, kLevelCount> kPresets = {{
    {AnisotropicFiltering::Disable, 0, 2, ShadowQuality::Disable, 20.0f, false, false, 0.6f, 0, 0.5f},
    {AnisotropicFiltering::Disable, 0, 1, ShadowQuality::HardOnly, 25.0f, false, false, 0.8f, 0, 0.7f},
    {AnisotropicFiltering::Enable, 0, 0, ShadowQuality::HardOnly, 40.0f, false, true, 1.0f, 1, 1.0f},
    {AnisotropicFiltering::Enable, 2, 0, ShadowQuality::All, 60.0f, true, true, 1.0f, 1, 1.5f},
    {AnisotropicFiltering::ForceEnable, 4, 0, ShadowQuality::All, 100.0f, true, true, 1.0f, 1, 2.0f},
}};

int s_level = kFirstLevel;
QualitySettings s_settings = kPresets[kFirstLevel];
std::array<PipelineSettings, kLevelCount> s_pipelines = {{
    {.shadowCascadeCount = 1, .mainLightShadowmapResolution = 512},
    {.shadowCascadeCount = 1, .mainLightShadowmapResolution = 1024},
    {.shadowCascadeCount = 2, .mainLightShadowmapResolution = 2048},
    {.shadowCascadeCount = 2, .mainLightShadowmapResolution = 2048},
    {.shadowCascadeCount = 4, .mainLightShadowmapResolution = 4096},
}};

} // namespace

int Level() {
    return s_level;
}

void SetLevel(int level) {
    s_level = std::clamp(level, 0, kLevelCount - 1);
    s_settings = kPresets[s_level];
}

QualitySettings& Settings() {
    return s_settings;
}

PipelineSettings& Pipeline() {
    return s_pipelines[s_level];
}

} // namespace Fenwyr::Engine::Quality
