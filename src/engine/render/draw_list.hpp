#pragma once

#include "engine/assets/picture.hpp"
#include "engine/render/atlas.hpp"

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace Fenwyr::Engine {

struct Sprite;

/// A corner of a flat triangle.
struct DrawVertex {
    Vector2 position;
    /// In texels from the texture's top left corner.
    Vector2 texel;
    Pixel color;
};

/// Textured, tinted, clipped triangles in a plane whose Y points up; later ones cover earlier ones.
///
/// Neighbours with the same texture share a draw call. Clipping cuts the triangles themselves, so it costs none.
/// A list needs no graphics device and may be kept and shown for many frames (see `Drawing`).
class DrawList {
public:
    /// A run of triangles with one texture.
    struct Batch {
        std::shared_ptr<Texture> texture;
        int firstVertex = 0;
        int vertexCount = 0;
    };

    /// Also removes the clip rectangle.
    void Clear();
    bool IsEmpty() const { return _vertices.empty(); }

    /// Whatever is added afterwards is cut to the rectangle.
    void SetClip(const std::optional<Rect>& clip) { _clip = clip; }
    const std::optional<Rect>& Clip() const { return _clip; }

    void AddTriangle(const std::shared_ptr<Texture>& texture, const std::array<DrawVertex, 3>& corners);
    /// The corners go round the quad.
    void AddQuad(const std::shared_ptr<Texture>& texture, const std::array<DrawVertex, 4>& corners);

    /// A plain fill.
    void AddRect(const Rect& rect, const Color& color);
    /// Stretches a region, upright, over a rectangle.
    void AddImage(const Rect& rect, const TextureRegion& region, const Color& tint = Color::White());
    /// Draws a sprite in nine slices, a border texel being `borderScale` units. Borders shrink when they do not fit.
    void AddSliced(const Rect& rect, const Sprite& sprite, const Color& tint = Color::White(),
                   float borderScale = 1.0f);
    /// Adds another list's triangles, moved by the X and Y of a matrix and tinted.
    void Append(const DrawList& other, const Matrix4& transform, const Color& tint = Color::White());

    /// Three for each triangle.
    std::span<const DrawVertex> Vertices() const { return _vertices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    void AddUnclipped(const std::shared_ptr<Texture>& texture, const std::array<DrawVertex, 3>& corners);

    std::vector<DrawVertex> _vertices;
    std::vector<Batch> _batches;
    std::optional<Rect> _clip;
};

} // namespace Fenwyr::Engine
