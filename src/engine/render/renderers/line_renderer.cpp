/*
 * Builds a ribbon that faces the camera, anew for each view. `Collect` works out the bounds, drops
 * lines that are too short or out of view, then writes one quad for each segment straight into the
 * queue's vertices. Neighbouring segments use the same `Sideways` at their common point, so their
 * edges meet at a bend.
 */
#include "engine/render/renderers/line_renderer.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/render/atlas.hpp"
#include "engine/render/frame/render_queue.hpp"

#include <algorithm>

namespace Fenwyr::Engine {

void LineRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("points", points);
    fields.Add("useWorldSpace", useWorldSpace);
    fields.Add("loop", loop);
    fields.Add("width", width);
    fields.Add("color", color);
}

// Needs at least one point. With four points, index 4 gives point 0 in a loop and point 3
// otherwise; index -1 gives point 3 or point 0.
Vector3 LineRenderer::WorldPoint(int index) const {
    const int count = static_cast<int>(points.size());
    const Vector3& point = points[loop ? (index + count) % count : std::clamp(index, 0, count - 1)];
    return useWorldSpace ? point : GetNode().TransformPoint(point);
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds{points.empty() ? GetNode().Position() : WorldPoint(0), Math::kZero};
    for (int index = 1; index < std::ssize(points); ++index) {
        bounds.Encapsulate(WorldPoint(index));
    }
    bounds.extents += 0.5f * width;
    return bounds;
}

Vector3 LineRenderer::Sideways(int index, const View& view) const {
    const Vector3 point = WorldPoint(index);
    // The sum of both unit directions halves the bend. At an open end one neighbour is the point
    // itself, so this needs `Math::Normalized` to give zero for a zero vector.
    const Vector3 along =
        Math::Normalized(point - WorldPoint(index - 1)) + Math::Normalized(WorldPoint(index + 1) - point);
    const Vector3 sight = view.orthographic ? view.forward : point - view.position;
    return Math::Normalized(Math::Cross(sight, along)) * (0.5f * width);
}

void LineRenderer::Collect(RenderQueue& queue) {
    const Bounds bounds = WorldBounds();
    if (points.size() < 2 || !queue.IsInView(bounds)) {
        return;
    }
    const Material& material = !materials.empty() && materials.front() ? *materials.front() : *Material::Plain();
    const TextureRegion region = material.texture ? TextureRegion::Whole(material.texture) : Atlas::White();
    const Pixel tint = Pixel::From(color * material.color);
    const auto corner = [&](int index, float distance, float side) {
        const Vector2 uv = Vector2(distance, 0.5f - 0.5f * side) * material.textureScale + material.textureOffset;
        return FlatVertex{WorldPoint(index) + Sideways(index, queue.GetView()) * side,
                          region.texels.Min() + uv * region.texels.Size(), tint};
    };

    // A loop has one segment more, from the last point back to the first, which `WorldPoint`
    // closes by wrapping the index.
    const int segments = static_cast<int>(points.size()) - (loop ? 0 : 1);
    const FlatStyle style{
        .texture = region.texture.get(), .additive = material.blending == Blending::Additive, .fadesInFog = true};
    auto next = queue.AddFlat(style, segments * kVerticesInQuad, bounds.center, sortingOrder).begin();
    float start = 0.0f;
    for (int index = 0; index < segments; ++index) {
        // The distance runs on from segment to segment, so the texture does not restart at a
        // point: lengths of 2 and 3 span 0 to 2 and 2 to 5.
        const float end = start + Math::Distance(WorldPoint(index), WorldPoint(index + 1));
        const auto quad = QuadVertices(corner(index, start, -1.0f), corner(index, start, 1.0f),
                                       corner(index + 1, end, 1.0f), corner(index + 1, end, -1.0f));
        next = std::ranges::copy(quad, next).out;
        start = end;
    }
}

} // namespace Fenwyr::Engine
