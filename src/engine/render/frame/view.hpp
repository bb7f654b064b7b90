#pragma once

#include "engine/base/math/geometry.hpp"

#include <optional>

namespace Fenwyr::Engine {

class Camera;
class Texture;

/// The light and air of the world, as one camera sees them.
struct Lighting {
    Vector3 towardsSun = Math::kUp;
    Color sun = Color::Black();
    /// 0 when the sun casts no shadows.
    float shadowStrength = 0.0f;
    Color ambientAbove = Color::White();
    Color ambientBelow = Color::Gray();
    Color zenith;
    Color horizon;
    Color clouds;
    /// Distances between which things fade into the horizon's colour; no fog when the end is not beyond the start.
    float fogStart = 0.0f;
    float fogEnd = 0.0f;
};

/// Corrections to a finished picture; the defaults change nothing.
struct Grading {
    float exposure = 1.0f;
    float contrast = 1.0f;
    float saturation = 1.0f;
    float vignette = 0.0f;
};

/// All that drawing needs to know of one camera in one frame.
struct View {
    Vector3 position;
    Vector3 right;
    Vector3 up;
    Vector3 forward;
    Matrix4 viewProjection;
    bool orthographic = false;
    /// Half the width and height of the view at a distance of 1.
    Vector2 halfSize;
    float nearClip = 0.0f;
    float farClip = 0.0f;
    int cullingMask = -1;

    bool drawsSky = false;
    Color background;
    Lighting lighting;
    Grading grading;
    /// Seconds of game time, for water and clouds.
    float time = 0.0f;

    /// Where the picture goes, in pixels of `target` or else of the screen.
    Rect pixelRect;
    Texture* target = nullptr;

    bool SeesLayer(int layer) const { return (static_cast<unsigned>(cullingMask) >> layer & 1u) != 0; }
    float DepthOf(const Vector3& point) const { return Math::Dot(point - position, forward); }
};

/// What a camera sees now, under the active sun, environment and post-processing volume.
View ViewOf(const Camera& camera);

} // namespace Fenwyr::Engine
