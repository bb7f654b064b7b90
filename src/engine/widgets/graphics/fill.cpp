/*
 * Works out the shape of a partly filled picture. Straight fills give a smaller rectangle, while
 * radial fills add a fan of triangles round the centre, with texture positions to match, straight
 * to the draw list.
 */
#include "engine/widgets/graphics/fill.hpp"

#include "engine/render/draw_list.hpp"

#include <algorithm>
#include <cmath>

namespace Fenwyr::Engine {

Rect FilledPart(const Rect& rect, FillMethod method, float amount) {
    Rect part = rect;
    if (method == FillMethod::Vertical) {
        part.height *= amount;
        return part;
    }
    part.width *= amount;
    if (method == FillMethod::HorizontalFromRight) {
        // Keeps the right edge in place: with x 10, width 100 and amount 0.25, the part is 25 wide
        // and starts at 85.
        part.x += rect.width - part.width;
    }
    return part;
}

void AddRadialFill(DrawList& list, const Rect& rect, const TextureRegion& region, const Color& tint, float amount,
                   bool clockwise) {
    const auto vertexAt = [&](Vector2 fromCentre) {
        const Vector2 share = fromCentre * 0.5f + 0.5f;
        // Texels count downwards while positions count upwards, hence the flipped y.
        const Vector2 texel = region.texels.Min() + Vector2(share.x, 1.0f - share.y) * region.texels.Size();
        return DrawVertex{rect.Min() + share * rect.Size(), texel, Pixel::From(tint)};
    };
    const auto edgeAt = [&](float turn) {
        const float angle = (clockwise ? 2.0f : -2.0f) * Math::kPi * turn;
        const Vector2 direction(std::sin(angle), std::cos(angle));
        // Dividing by the larger component pushes the direction out to the edge of the box: an
        // eighth of a turn gives the corner (1, 1).
        return vertexAt(direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // Eighths of a turn end on corners and mid-sides, so no triangle cuts a corner off.
    constexpr float kEighth = 0.125f;
    // An amount of 0.3 gives two full eighths and a last triangle from 0.25 to 0.3; zero gives
    // none.
    for (float turn = 0.0f; turn < amount; turn += kEighth) {
        list.AddTriangle(region.texture, {vertexAt({}), edgeAt(turn), edgeAt(std::min(turn + kEighth, amount))});
    }
}

} // namespace Fenwyr::Engine
