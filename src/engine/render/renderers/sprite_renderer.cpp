/*
 * Draws one picture as a quad whose sides come from the sprite's size and pixels per unit. The
 * culling pass of the base class is not used: with a sprite set, the quad is rebuilt and queued.
 */
#include "engine/render/renderers/sprite_renderer.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/render/drawing.hpp"
#include "engine/render/frame/render_queue.hpp"

namespace Fenwyr::Engine {

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("sprite", sprite);
    fields.Add("color", color);
    fields.Add("flipX", flipX);
    fields.Add("flipY", flipY);
}

Rect SpriteRenderer::LocalRect() const {
    if (!sprite) {
        return {};
    }
    const Vector2 size = sprite->Size() / sprite->pixelsPerUnit * Vector2(flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f);
    // With a width of 1 and a pivot of 0.25 the quad runs from -0.25 to 0.75; flipped, the width
    // is -1 and it runs from 0.25 to -0.75.
    return Rect::FromMinMax(-sprite->pivot * size, (1.0f - sprite->pivot) * size);
}

Bounds SpriteRenderer::WorldBounds() const {
    const Rect rect = LocalRect();
    // A flip makes a side negative, which would turn the box inside out.
    return Bounds::FromCenterSize(Math::FromXY(rect.Center()), Math::FromXY(glm::abs(rect.Size())))
        .Transformed(GetNode().WorldMatrix());
}

void SpriteRenderer::Collect(RenderQueue& queue) {
    if (!sprite) {
        return;
    }
    const bool hasMaterial = !materials.empty() && materials.front();
    _quad.Clear();
    _quad.AddImage(LocalRect(), sprite->region, hasMaterial ? color * materials.front()->color : color);
    queue.AddList(_quad, {GetNode().WorldMatrix(), GetNode().Layer(), sortingOrder});
}

} // namespace Fenwyr::Engine
