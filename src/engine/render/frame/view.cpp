/*
 * Takes a snapshot of a camera and the world around it for drawing one frame. `ViewOf` reads the
 * camera's node and settings, while the helpers gather light, air and grading from whichever sun,
 * environment and volume are active. Where one of these is absent, defaults stand in, so a view
 * can be made without them.
 */
#include "engine/render/frame/view.hpp"

#include "engine/base/tasks/clock.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/material.hpp"
#include "engine/render/world/environment.hpp"
#include "engine/render/world/light.hpp"
#include "engine/render/world/post_processing.hpp"

namespace Fenwyr::Engine {
namespace {

/// The sine of the height above the horizon at which the sun reaches its full strength.
constexpr float kFullSunHeight = 0.15f;
/// Shaders lose precision on large times.
constexpr double kTimePeriod = 10000.0;

// Without fog both distances keep their default of 0, which means none.
void AddAir(Lighting& lighting, const Environment& environment, bool withFog) {
    const Color tint = environment.skyMaterial ? environment.skyMaterial->color : Color::White();
    lighting.ambientAbove = environment.ambientAbove * environment.ambientLight;
    lighting.ambientBelow = environment.ambientBelow * environment.ambientLight;
    lighting.zenith = environment.zenithColor * tint;
    lighting.horizon = environment.horizonColor * tint;
    lighting.clouds = environment.cloudColor * tint;
    if (withFog) {
        lighting.fogStart = environment.fogStart;
        lighting.fogEnd = environment.fogEnd;
    }
}

void AddSun(Lighting& lighting, const Light& sun, bool withShadows) {
    lighting.towardsSun = -sun.GetNode().Forward();
    // The sun fades in over the horizon: a height of 0.075 gives half strength, and at or below 0
    // it gives none.
    const float risen = Math::Clamp01(lighting.towardsSun.y / kFullSunHeight);
    lighting.sun = sun.color * (sun.intensity * risen);
    // A sun that has not risen gets no shadow strength, which makes `ShadowPlan::For` return an
    // empty plan.
    lighting.shadowStrength = withShadows && risen > 0.0f ? Math::Clamp01(sun.shadowStrength) : 0.0f;
}

Lighting LightingFor(const Camera& camera) {
    static const Environment s_clearDay;
    const Environment* environment = Environment::Active();
    Lighting lighting;
    AddAir(lighting, environment ? *environment : s_clearDay,
           camera.background == CameraBackground::Sky && !camera.orthographic);
    // With no sun, the light stays black and its shadow strength 0.
    if (const Light* sun = Light::Sun()) {
        AddSun(lighting, *sun, camera.renderShadows);
    }
    return lighting;
}

Grading GradingFor(const Camera& camera) {
    const PostProcessVolume* volume = PostProcessVolume::Active();
    const auto* layer = camera.FindComponent<PostProcessLayer>();
    // Grading needs both an active volume and an enabled layer on this camera.
    if (!volume || !layer || !layer->IsEnabled()) {
        return {};
    }
    return {volume->exposure, volume->contrast, volume->saturation, volume->vignette};
}

} // namespace

View ViewOf(const Camera& camera) {
    const Node& node = camera.GetNode();
    const bool drawsSky = camera.background == CameraBackground::Sky;
    // A background that is neither sky nor a solid colour ends up clear.
    const Color fill = camera.background == CameraBackground::SolidColor ? camera.backgroundColor : Color::Clear();
    return {
        .position = node.Position(),
        .right = node.Right(),
        .up = node.Up(),
        .forward = node.Forward(),
        .viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix(),
        .orthographic = camera.orthographic,
        .halfSize = camera.HalfSizeAt(1.0f),
        .nearClip = camera.nearClipPlane,
        .farClip = camera.farClipPlane,
        .cullingMask = camera.cullingMask,
        .drawsSky = drawsSky,
        .background = drawsSky ? Color::Black() : fill,
        .lighting = LightingFor(camera),
        .grading = GradingFor(camera),
        .time = static_cast<float>(std::fmod(Time::PreciseScaledTime(), kTimePeriod)),
        .pixelRect = camera.PixelRect(),
        .target = camera.targetTexture.get(),
    };
}

} // namespace Fenwyr::Engine
