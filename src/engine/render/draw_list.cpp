/*
 * Gathers triangles into one vertex array, with batches that each cover a run of one texture.
 * Rectangles, images, sliced sprites and appended lists all come down to `AddTriangle`, which
 * drops, keeps or cuts each triangle against the clip and passes the rest to `AddUnclipped`. The
 * order of adding is the order of covering, so only the last batch may grow, even if an earlier
 * one has the same texture. Clipping happens on adding, so a later clip leaves stored triangles as
 * they are.
 */
#include "engine/render/draw_list.hpp"

#include "engine/render/sprite.hpp"

namespace Fenwyr::Engine {
namespace {

/// A triangle that has been cut; each of the four edges can add a corner.
struct Polygon {
    // Three corners and one more for each of four cuts make at most 7. `Add` drops a corner beyond
    // the array instead of writing past it.
    std::array<DrawVertex, 8> corners;
    int count = 0;

    void Add(const DrawVertex& corner) {
        if (count < std::ssize(corners)) {
            corners[count++] = corner;
        }
    }
};

DrawVertex Between(const DrawVertex& from, const DrawVertex& to, float t) {
    return {Math::Lerp(from.position, to.position, t), Math::Lerp(from.texel, to.texel, t),
            Pixel::From(Math::Lerp(from.color.ToColor(), to.color.ToColor(), t))};
}

/// Keeps what lies on the `side` (1 or -1) of `limit` along an axis.
Polygon Cut(const Polygon& polygon, int axis, float limit, float side) {
    // Walks the edges in order, keeping each start that is inside and adding a corner where an
    // edge crosses. For a limit of 10 and side 1, an edge from 4 to 14 has distances -6 and 4, so
    // t is -6 / -10 = 0.6 and the new corner lies at 10.
    Polygon kept;
    for (int index = 0; index < polygon.count; ++index) {
        const DrawVertex& from = polygon.corners[index];
        const DrawVertex& to = polygon.corners[(index + 1) % polygon.count];
        const float fromInside = (from.position[axis] - limit) * side;
        const float toInside = (to.position[axis] - limit) * side;
        if (fromInside >= 0.0f) {
            kept.Add(from);
        }
        // A corner exactly on the limit counts as inside and makes this product zero, so it is not
        // added twice.
        if (fromInside * toInside < 0.0f) {
            kept.Add(Between(from, to, fromInside / (fromInside - toInside)));
        }
    }
    return kept;
}

/// The four places at which a sliced span is cut.
std::array<float, 4> SliceEdges(float start, float length, float firstBorder, float lastBorder) {
    const float borders = firstBorder + lastBorder;
    // Borders that do not fit shrink by one factor: 30 and 10 in a length of 20 are halved to 15
    // and 5, so both inner cuts fall at 15 and the middle vanishes. The second test keeps zero
    // borders out of the division.
    const float shrink = borders > length && borders > 0.0f ? length / borders : 1.0f;
    return {start, start + firstBorder * shrink, start + length - lastBorder * shrink, start + length};
}

} // namespace

void DrawList::Clear() {
    // Clearing a vector keeps its capacity, so a list refilled every frame can reuse its memory.
    _vertices.clear();
    _batches.clear();
    _clip.reset();
}

void DrawList::AddUnclipped(const std::shared_ptr<Texture>& texture, const std::array<DrawVertex, 3>& corners) {
    if (_batches.empty() || _batches.back().texture != texture) {
        // The batch starts at the current vertex count, so it must be opened before the corners
        // are inserted.
        _batches.push_back({texture, static_cast<int>(_vertices.size()), 0});
    }
    _batches.back().vertexCount += 3;
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
}

void DrawList::AddTriangle(const std::shared_ptr<Texture>& texture, const std::array<DrawVertex, 3>& corners) {
    if (!texture) {
        return;
    }
    if (!_clip) {
        AddUnclipped(texture, corners);
        return;
    }
    // The bounding box settles the cheap cases: a triangle outside, or merely touching the clip's
    // edge, is dropped, and one wholly inside is stored untouched. Only the others are cut.
    const Vector2 low = glm::min(corners[0].position, glm::min(corners[1].position, corners[2].position));
    const Vector2 high = glm::max(corners[0].position, glm::max(corners[1].position, corners[2].position));
    const Vector2 clipLow = _clip->Min();
    const Vector2 clipHigh = _clip->Max();
    if (_clip->IsEmpty() || high.x <= clipLow.x || high.y <= clipLow.y || low.x >= clipHigh.x || low.y >= clipHigh.y) {
        return;
    }
    if (low.x >= clipLow.x && low.y >= clipLow.y && high.x <= clipHigh.x && high.y <= clipHigh.y) {
        AddUnclipped(texture, corners);
        return;
    }
    Polygon polygon{{corners[0], corners[1], corners[2]}, 3};
    // Axis 0 is X and 1 is Y; each is cut at its low limit, then at its high one.
    for (const int axis : {0, 1}) {
        polygon = Cut(Cut(polygon, axis, clipLow[axis], 1.0f), axis, clipHigh[axis], -1.0f);
    }
    // Cutting a triangle by straight lines leaves it convex, so a fan from the first corner fills
    // it: 5 corners give 3 triangles, and fewer than 3 give none.
    for (int last = 2; last < polygon.count; ++last) {
        AddUnclipped(texture, {polygon.corners[0], polygon.corners[last - 1], polygon.corners[last]});
    }
}

void DrawList::AddQuad(const std::shared_ptr<Texture>& texture, const std::array<DrawVertex, 4>& corners) {
    AddTriangle(texture, {corners[0], corners[1], corners[2]});
    AddTriangle(texture, {corners[0], corners[2], corners[3]});
}

void DrawList::AddRect(const Rect& rect, const Color& color) {
    AddImage(rect, Atlas::White(), color);
}

void DrawList::AddImage(const Rect& rect, const TextureRegion& region, const Color& tint) {
    const Pixel color = Pixel::From(tint);
    const Vector2 low = rect.Min();
    const Vector2 high = rect.Max();
    const Vector2 first = region.texels.Min();
    const Vector2 last = region.texels.Max();
    // Positions count upwards but texels count down from the top, so the low edge of the rectangle
    // takes `last.y`. Without the swap images would stand on their heads.
    AddQuad(region.texture, {DrawVertex{low, {first.x, last.y}, color}, DrawVertex{{low.x, high.y}, first, color},
                             DrawVertex{high, {last.x, first.y}, color}, DrawVertex{{high.x, low.y}, last, color}});
}

void DrawList::AddSliced(const Rect& rect, const Sprite& sprite, const Color& tint, float borderScale) {
    const Rect& texels = sprite.region.texels;
    const SpriteBorder& border = sprite.border;
    // Positions use the scaled borders and texels the plain ones, so `borderScale` changes the
    // size of a border on screen but not the part of the picture it shows.
    const auto xs = SliceEdges(rect.x, rect.width, border.left * borderScale, border.right * borderScale);
    const auto ys = SliceEdges(rect.y, rect.height, border.bottom * borderScale, border.top * borderScale);
    const auto us = SliceEdges(texels.x, texels.width, border.left, border.right);
    const auto vs = SliceEdges(texels.y, texels.height, border.top, border.bottom);
    TextureRegion slice = sprite.region;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell = Rect::FromMinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            if (!cell.IsEmpty()) {
                // Rows climb from the bottom while `vs` runs from the top: row 0 takes `vs[2]` to
                // `vs[3]`, the bottom border.
                slice.texels = Rect::FromMinMax({us[column], vs[2 - row]}, {us[column + 1], vs[3 - row]});
                AddImage(cell, slice, tint);
            }
        }
    }
}

// Triangles pass through `AddTriangle`, so this list's clip cuts them where they land. `other`
// must be a different list, because adding grows the arrays that this loop reads.
void DrawList::Append(const DrawList& other, const Matrix4& transform, const Color& tint) {
    const Vector2 right(transform[0]);
    const Vector2 up(transform[1]);
    const Vector2 origin(transform[3]);
    // A white tint changes nothing, so the trip from pixel to colour and back is skipped.
    const bool isTinted = tint != Color::White();
    const auto placed = [&](DrawVertex corner) {
        corner.position = origin + right * corner.position.x + up * corner.position.y;
        if (isTinted) {
            corner.color = Pixel::From(corner.color.ToColor() * tint);
        }
        return corner;
    };
    for (const Batch& batch : other._batches) {
        for (int first = batch.firstVertex; first < batch.firstVertex + batch.vertexCount; first += 3) {
            const DrawVertex* corners = &other._vertices[first];
            AddTriangle(batch.texture, {placed(corners[0]), placed(corners[1]), placed(corners[2])});
        }
    }
}

} // namespace Fenwyr::Engine
