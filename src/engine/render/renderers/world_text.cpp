#include "engine/render/renderers/world_text.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/render/drawing.hpp"
#include "engine/render/frame/render_queue.hpp"
#include "engine/render/text_layout.hpp"

namespace Fenwyr::Engine {
namespace {

/// Large enough for a label at arm's length; the atlas's mipmaps serve the distant ones.
constexpr float kGlyphPixels = 40.0f;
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
}

Vector2 WorldText::Extent() {
    if (IsStale()) {
        Rebuild();
    }
    return _glyphsSize * (size / kGlyphPixels);
}

bool WorldText::IsStale() const {
    return _builtFrom != std::tie(text, font, color, outlineColor);
}

void WorldText::Rebuild() {
    _builtFrom = {text, font, color, outlineColor};
    const TextStyle style{
        .size = kGlyphPixels, .alignment = 0.5f, .outlineWidth = outlineColor.a > 0.0f ? kOutlinePixels : 0.0f};
    const TextLayout layout(font ? *font : *Font::Default(), text, style);
    _glyphs.Clear();
    _glyphsSize = layout.Size();
    layout.AddTo(_glyphs, layout.Size() * Vector2(-0.5f, 0.5f), color, outlineColor);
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
