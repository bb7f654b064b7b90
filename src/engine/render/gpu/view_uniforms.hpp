#pragma once

#include "engine/render/frame/shadow_plan.hpp"

#include <array>

namespace Fenwyr::Engine {

/// What every shader knows of the view, laid out as their `ViewBlock` is.
struct ViewUniforms {
    Matrix4 worldToSun;
    /// Scale and offset from the sun's space into the shadow map.
    std::array<Vector4, kMostCascades> cascadeRects;
    Vector4 cascadeEnds;
    Vector4 cascadeTexelSizes;
    Vector3 eye;
    float time = 0.0f;
    Vector3 forward;
    float orthographic = 0.0f;
    Vector3 rightEdge;
    float nearClip = 0.0f;
    Vector3 topEdge;
    float farClip = 0.0f;
    Vector3 towardsSun;
    float shadowStrength = 0.0f;
    Vector3 sunColor;
    float shadowDistance = 0.0f;
    Vector3 ambientAbove;
    float fogStart = 0.0f;
    Vector3 ambientBelow;
    float fogDensity = 0.0f;
    Vector3 zenithColor;
    float reflections = 0.0f;
    Color horizonColor;
    Color cloudColor;
    Vector2 shadowTexel;
    Vector2 padding;

    static ViewUniforms For(const View& view, const ShadowPlan& shadows);
};

} // namespace Fenwyr::Engine
