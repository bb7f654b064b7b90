/*
 * Computes the theme's sprites as pictures of 32 by 32 texels. Each shape is a function that gives
 * the distance to its edge, negative inside; Paint turns that into brightness and opacity for each
 * texel and adds the picture to the atlas.
 */
#include "engine/widgets/theme/shapes.hpp"

#include "engine/assets/picture.hpp"
#include "engine/render/sprite.hpp"

#include <algorithm>
#include <functional>

namespace Fenwyr::Engine::Shapes {

namespace {

constexpr int kSide = 32;
constexpr float kHalfSide = kSide / 2.0f;
constexpr float kStrokeRadius = 2.5f;

/// Paints a shape from its signed distance, measured in texels from the centre with Y up.
std::shared_ptr<Sprite> Paint(const std::function<float(Vector2)>& distanceTo, float faceBrightness = 1.0f) {
    Picture picture = Picture::Filled(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Samples the middle of a texel. Row 0 is the top one, so its Y is 16 - 0 - 0.5 =
            // 15.5.
            const float distance = distanceTo({x + 0.5f - kHalfSide, kHalfSide - y - 0.5f});
            // Fades from a white rim at a distance of -0.5 to the face's brightness at -1.5.
            const float brightness = Math::Lerp(1.0f, faceBrightness, -distance - 0.5f);
            // Opacity is 1 at half a texel inside the edge, 0.5 on it and 0 at half a texel
            // outside, which smooths the outline.
            picture.At(x, y) = Pixel::From({brightness, brightness, brightness, 0.5f - distance});
        }
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->region = Atlas::Add(picture);
    return sprite;
}

/// Paints two strokes that meet at `corner`.
std::shared_ptr<Sprite> PaintBend(Vector2 start, Vector2 corner, Vector2 end) {
    return Paint([=](Vector2 point) {
        const auto distanceToStroke = [&](Vector2 tip) {
            const Vector3 nearest =
                Math::ClosestPointOnSegment(Math::FromXY(point), Math::FromXY(corner), Math::FromXY(tip));
            return Math::Distance(point, Math::XY(nearest)) - kStrokeRadius;
        };
        // The smaller distance joins both strokes into one shape without a seam at the corner.
        return std::min(distanceToStroke(start), distanceToStroke(end));
    });
}

} // namespace

std::shared_ptr<Sprite> RoundedBox() {
    constexpr float kRadius = 5.0f;
    constexpr float kFaceBrightness = 0.7f;
    const auto distanceTo = [](Vector2 point) {
        // The core reaches 16 - 5 = 11 from the centre. At (15.5, 0) the point is 4.5 beyond it,
        // and 4.5 - 5 = -0.5 is still fully opaque.
        const Vector2 beyondCore = glm::abs(point) - (kHalfSide - kRadius);
        return Math::Length(glm::max(beyondCore, 0.0f)) - kRadius;
    };
    std::shared_ptr<Sprite> sprite = Paint(distanceTo, kFaceBrightness);
    // One texel more than the radius, so that the round corners lie wholly outside the part that
    // stretches.
    sprite->border = {kRadius + 1.0f, kRadius + 1.0f, kRadius + 1.0f, kRadius + 1.0f};
    return sprite;
}

std::shared_ptr<Sprite> Disc() {
    // The radius of 15.5 lets the soft edge fade out at 16, just within the picture.
    return Paint([](Vector2 point) { return Math::Length(point) - (kHalfSide - 0.5f); });
}

std::shared_ptr<Sprite> Tick() {
    return PaintBend({-9.0f, 0.0f}, {-3.0f, -7.0f}, {9.0f, 7.0f});
}

std::shared_ptr<Sprite> DownArrow() {
    return PaintBend({-10.0f, 5.0f}, {0.0f, -5.0f}, {10.0f, 5.0f});
}

} // namespace Fenwyr::Engine::Shapes
