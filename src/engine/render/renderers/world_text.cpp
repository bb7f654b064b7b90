/*
 * Lays text out once at a fixed glyph size and scales the result to metres when it is drawn or
 * measured. `Collect` and `Extent` both rebuild the glyphs first if something they were built from
 * has changed, so either may be called first.
 */
#include "engine/render/renderers/world_text.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/render/drawing.hpp"
#include "engine/render/frame/render_queue.hpp"
#include "engine/render/text_layout.hpp"

namespace Fenwyr::Engine {
namespace {

/// Large enough for a label at arm's length; the atlas's mipmaps serve the distant ones.
constexpr float kGlyphPixels = 40.0f;
// Measured at the glyph size, so the outline grows with the letters: 3 of 40 pixels is 7.5% of
// `size`.
constexpr float kOutlinePixels = 3.0f;

} // namespace

void WorldText::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add("text", text);
    fields.Add("font", font);
    fields.Add("size", size);
    fields.Add("color", color);
    fields.Add("outlineColor", outlineColor);
    fields.Add("faceCamera", faceCamera);
    fields.Add("pivot", pivot);
}

Vector2 WorldText::Extent() {
    if (IsStale()) {
        Rebuild();
    }
    // At a size of 0.25 a glyph pixel is 0.00625 metres, so a layout 200 pixels wide measures
    // 1.25.
    return _glyphsSize * (size / kGlyphPixels);
}

std::array<Vector3, 4> WorldText::WorldCorners(const Node& eye) {
    const Node& node = GetNode();
    const Vector2 half = 0.5f * Extent() * Math::XY(node.WorldScale());
    const Vector3 across = (faceCamera ? eye.Right() : node.Right()) * half.x;
    const Vector3 up = (faceCamera ? eye.Up() : node.Up()) * half.y;
    // Moves from the pivot to the middle: a pivot of 0 adds one half side, 0.5 adds nothing and 1
    // takes one away.
    const Vector3 centre = node.Position() + across * (1.0f - 2.0f * pivot.x) + up * (1.0f - 2.0f * pivot.y);
    return {centre - across - up, centre - across + up, centre + across + up, centre + across - up};
}

bool WorldText::IsStale() const {
    // `size` and `faceCamera` are absent because they alter the transform alone, so animating them
    // costs no new layout.
    return _builtFrom != std::tie(text, font, color, outlineColor, pivot);
}

void WorldText::Rebuild() {
    _builtFrom = {text, font, color, outlineColor, pivot};
    const TextStyle style{
        .size = kGlyphPixels, .alignment = 0.5f, .outlineWidth = outlineColor.a > 0.0f ? kOutlinePixels : 0.0f};
    const TextLayout layout(font ? *font : *Font::Default(), text, style);
    _glyphs.Clear();
    _glyphsSize = layout.Size();
    // The offset is the text's top left corner relative to the pivot; a centred pivot gives minus
    // half the width and plus half the height.
    layout.AddTo(_glyphs, layout.Size() * Vector2(-pivot.x, 1.0f - pivot.y), color, outlineColor);
}

void WorldText::Collect(RenderQueue& queue) {
    if (IsStale()) {
        Rebuild();
    }
    const Node& node = GetNode();
    const View& view = queue.GetView();
    const Quaternion rotation = faceCamera ? Math::LookRotation(view.forward, view.up) : node.Rotation();
    const Matrix4 transform = Math::Compose(node.Position(), rotation, node.WorldScale() * (size / kGlyphPixels));
    queue.AddList(_glyphs, {transform, node.Layer(), sortingOrder});
}

} // namespace Fenwyr::Engine
