#pragma once

#include "engine/assets/picture.hpp"

#include <array>
#include <span>
#include <vector>

namespace Fenwyr::Engine {

class DrawList;
class Texture;

/// A corner of an unlit, blended triangle: a sprite, a glyph, a line or a particle.
struct FlatVertex {
    Vector3 position;
    Vector2 texel;
    Pixel color;
};

inline constexpr int kVerticesInQuad = 6;

/// The two triangles of a quad whose corners go round it.
inline std::array<FlatVertex, kVerticesInQuad> QuadVertices(const FlatVertex& a, const FlatVertex& b,
                                                            const FlatVertex& c, const FlatVertex& d) {
    return {a, b, c, a, c, d};
}

/// What flat triangles must agree on to share a draw call.
struct FlatStyle {
    const Texture* texture = nullptr;
    bool additive = false;
    bool depthTest = true;
    /// Fades where it meets a surface, when the quality settings allow.
    bool soft = false;
    bool fadesInFog = false;

    bool operator==(const FlatStyle&) const = default;
};

/// A run of flat vertices that is one draw call.
struct FlatBatch {
    FlatStyle style;
    int firstVertex = 0;
    int vertexCount = 0;
};

/// Flat triangles in drawing order.
struct FlatGeometry {
    std::vector<FlatVertex> vertices;
    std::vector<FlatBatch> batches;

    void Clear();
    /// Appends to the last batch if it has this style and its index is at least `firstOpenBatch`.
    std::span<FlatVertex> Extend(const FlatStyle& style, int vertexCount, std::size_t firstOpenBatch = 0);
    void AddList(const DrawList& list, const Matrix4& transform, bool depthTest, std::size_t firstOpenBatch = 0);
};

} // namespace Fenwyr::Engine
