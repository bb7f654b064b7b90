#pragma once

#include "engine/base/objects/enum.hpp"

namespace Fenwyr::Engine {

FENWYR_ENUM(AnisotropicFiltering, int, Disable = 0, Enable = 1, ForceEnable = 2);
FENWYR_ENUM(ShadowQuality, int, Disable = 0, HardOnly = 1, All = 2);

/// The values that a switch of quality level resets. Any value may be written; drawing clamps what it reads.
struct QualitySettings {
    AnisotropicFiltering anisotropicFiltering = AnisotropicFiltering::Enable;
    /// Samples a pixel: 0, 2, 4 or 8.
    int antiAliasing = 0;
    /// How many times the resolution of surface textures is halved.
    int textureMipmapLimit = 0;
    ShadowQuality shadows = ShadowQuality::All;
    float shadowDistance = 60.0f;
    /// Particles fade out where they meet a surface.
    bool softParticles = true;
    /// Water and glossy surfaces mirror the sky.
    bool realtimeReflectionProbes = true;
    /// The world is drawn at this fraction of the screen's resolution; widgets are always sharp.
    float resolutionScalingFactor = 1.0f;
    /// Display refreshes to wait for each frame; 0 waits for none.
    int vSyncCount = 1;
    /// Above 1, detail groups keep their finer levels for longer.
    float lodBias = 1.0f;
};

/// The settings that each quality level keeps for itself.
struct PipelineSettings {
    /// 1, 2, 4 or 8. The larger of this and `antiAliasing` holds.
    int msaaSampleCount = 1;
    /// Multiplies `resolutionScalingFactor`.
    float renderScale = 1.0f;
    /// The shorter of the two shadow distances holds.
    float shadowDistance = 150.0f;
    int shadowCascadeCount = 2;
    int mainLightShadowmapResolution = 2048;
    bool supportsMainLightShadows = true;
    /// The sun is the only light, so these two are merely kept.
    int additionalLightsShadowmapResolution = 512;
    bool supportsAdditionalLightShadows = false;
    bool supportsSoftShadows = true;
};

/// The graphics quality. Changes show in the next frame.
namespace Quality {

int Level();
/// Clamps the level, resets `Settings` to its values and picks its `Pipeline`.
void SetLevel(int level);

QualitySettings& Settings();
PipelineSettings& Pipeline();

} // namespace Quality
} // namespace Fenwyr::Engine
