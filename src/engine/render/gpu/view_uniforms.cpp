/*
 * Gathers the camera, lighting, quality and shadow values of a view into the one block that the
 * shaders read. Directions and sizes are prepared here, so that fragments only have to scale and
 * add.
 */
#include "engine/render/gpu/view_uniforms.hpp"

#include "engine/render/frame/view.hpp"
#include "engine/render/quality.hpp"

namespace Fenwyr::Engine {
namespace {

// Far beyond any real depth, so the shader's comparison with an unused cascade end fails.
constexpr float kNeverReached = 1e9f;

Vector3 Rgb(const Color& color) {
    return {color.r, color.g, color.b};
}

// Needs at least one cascade, and no more than the arrays hold.
void DescribeShadows(const ShadowPlan& shadows, ViewUniforms& uniforms) {
    const int count = static_cast<int>(shadows.cascades.size());
    const auto texels = static_cast<float>(shadows.cascadeTexels);
    uniforms.worldToSun = shadows.worldToSun;
    uniforms.shadowTexel = 1.0f / Vector2(shadows.mapSize);
    uniforms.shadowDistance = shadows.cascades.back().end;
    uniforms.cascadeEnds = Vector4(kNeverReached);
    for (int index = 0; index < count; ++index) {
        const ShadowPlan::Cascade& cascade = shadows.cascades[index];
        const float texelSize = 2.0f * cascade.halfSide / texels;
        const Vector2 scale = uniforms.shadowTexel / texelSize;
        const Vector2 middle = (Vector2(cascade.corner) + 0.5f * texels) * uniforms.shadowTexel;
        // Maps the sun's space to the cascade's square in the map. With a half side of 16, 1024
        // texels and a map of 2048, the scale is 1/64; a corner at 1024 puts the middle at 0.75,
        // and a point 16 further lands on 1.0.
        uniforms.cascadeRects[index] = Vector4(scale, middle - cascade.center * scale);
        uniforms.cascadeTexelSizes[index] = texelSize;
        // The last cascade keeps the unreachable end, so it also serves everything beyond it.
        if (index + 1 < count) {
            uniforms.cascadeEnds[index] = cascade.end;
        }
    }
}

} // namespace

ViewUniforms ViewUniforms::For(const View& view, const ShadowPlan& shadows) {
    const Lighting& lighting = view.lighting;
    ViewUniforms uniforms{
        .eye = view.position,
        .time = view.time,
        .forward = view.forward,
        .orthographic = view.orthographic ? 1.0f : 0.0f,
        .rightEdge = view.right * view.halfSize.x,
        .nearClip = view.nearClip,
        .topEdge = view.up * view.halfSize.y,
        .farClip = view.farClip,
        .towardsSun = lighting.towardsSun,
        .shadowStrength = lighting.shadowStrength,
        .sunColor = Rgb(lighting.sun),
        .ambientAbove = Rgb(lighting.ambientAbove),
        .fogStart = lighting.fogStart,
        .ambientBelow = Rgb(lighting.ambientBelow),
        .fogDensity = lighting.fogEnd > lighting.fogStart ? 1.0f / (lighting.fogEnd - lighting.fogStart) : 0.0f,
        .zenithColor = Rgb(lighting.zenith),
        .reflections = Quality::Settings().realtimeReflectionProbes ? 1.0f : 0.0f,
        .horizonColor = lighting.horizon,
        .cloudColor = lighting.clouds,
    };
    // Without cascades `shadowDistance` stays 0, which Sunlight would divide by, so such a view
    // needs programs without SHADOWS.
    if (!shadows.cascades.empty()) {
        DescribeShadows(shadows, uniforms);
    }
    return uniforms;
}

} // namespace Fenwyr::Engine
