#pragma once

#include "engine/base/math/geometry.hpp"

#include <vector>

namespace Fenwyr::Engine {

struct View;

inline constexpr int kMostCascades = 4;

/// How the sun's shadow map covers a view: one square for each slice of distance.
struct ShadowPlan {
    struct Cascade {
        /// The distance from the camera at which the next one takes over.
        float end = 0.0f;
        /// The square, across the sun's rays.
        Vector2 center;
        float halfSide = 0.0f;
        /// Its lower left corner in the map, in texels.
        Vector2Int corner;
    };

    /// Empty when there are no shadows.
    std::vector<Cascade> cascades;
    /// To metres across the sun's rays (X, Y), and to depth along them from 0 to 1 (Z).
    Matrix4 worldToSun;
    int cascadeTexels = 0;
    Vector2Int mapSize;
    bool soft = false;

    /// Follows the quality settings.
    static ShadowPlan For(const View& view);

    Matrix4 ViewProjection(const Cascade& cascade) const;
    /// One bit for each cascade into which something within the bounds could cast a shadow.
    unsigned CascadesTouching(const Bounds& bounds) const;
};

} // namespace Fenwyr::Engine
