/*
 * Measures and draws a text through two cached layouts. The unbounded one gives the natural width,
 * and the bounded one, set within the label's width less its padding, gives the height and the
 * triangles. Keeping them apart means that measuring the width does not throw away the wrapped
 * layout. Setters that change the text or its setting empty both caches, as well as the mesh and
 * the widget's layout.
 */
#include "engine/widgets/graphics/label.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/render/font.hpp"
#include "engine/render/markup.hpp"

#include <algorithm>
#include <cmath>

namespace Fenwyr::Engine {
namespace {

/// Added to a measured width, so that a label which gets exactly that width does not wrap by a rounding error.
constexpr float kWidthSlack = 0.1f;

} // namespace

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("text", _text);
    fields.Add("fontSize", _fontSize);
    fields.Add("font", _font);
    fields.Add("alignment", _alignment);
    fields.Add("padding", _padding);
    fields.Add("outlineWidth", _outlineWidth);
    fields.Add("wrap", _wraps);
    fields.Add("richText", _isRichText);
    fields.Action("SetText", this, &Label::SetText);
}

void Label::SetText(std::string_view text) {
    if (text != _text) {
        _text = text;
        InvalidateText();
    }
}

std::string Label::PlainText() const {
    return _isRichText ? Markup::Strip(_text) : _text;
}

void Label::SetRichText(bool isRichText) {
    if (std::exchange(_isRichText, isRichText) != isRichText) {
        InvalidateText();
    }
}

void Label::SetWraps(bool wraps) {
    if (std::exchange(_wraps, wraps) != wraps) {
        InvalidateText();
    }
}

void Label::SetFontSize(float size) {
    if (std::exchange(_fontSize, size) != size) {
        InvalidateText();
    }
}

void Label::SetAlignment(Alignment alignment) {
    if (std::exchange(_alignment, alignment) != alignment) {
        InvalidateText();
    }
}

float Label::ContentWidth() const {
    // A text 39.95 wide becomes 40.05 with the slack and is rounded up to 41. The style's size is
    // a lower bound for the total, padding included.
    const float textWidth = std::ceil(LayOut(_unbounded, std::nullopt).Size().x + kWidthSlack);
    return std::max(textWidth + Padding().Total().x, GetStyle().size.x);
}

float Label::ContentHeight(float width) const {
    return std::max(LayoutWithin(width).Size().y + Padding().Total().y, GetStyle().size.y);
}

void Label::BuildMesh(DrawList& mesh, const Rect& box, const Color& color) {
    DrawText(mesh, LayoutWithin(box.width), TextOrigin(box), color);
}

const TextLayout& Label::LayoutWithin(float width) const {
    // A label narrower than its padding gets a width of 0, never a negative one.
    return LayOut(_bounded, std::max(width - Padding().Total().x, 0.0f));
}

Vector2 Label::TextOrigin(const Rect& box) const {
    const Rect inner = Padding().Shrink(box);
    const float spare = inner.height - LayoutWithin(box.width).Size().y;
    // With 10 units to spare, a vertical share of 1 puts the text at the top, 0.5 lowers it by 5,
    // and 0 lowers it by 10 to the bottom. A text taller than the box gives a negative spare and
    // sticks out according to the same shares.
    const Vector2 origin(inner.x, inner.Max().y - spare * (1.0f - ShareOf(GetAlignment()).y));
    // Rounds in pixels, not units: at 2 pixels per unit, 10.3 becomes 20.6, then 21, and so 10.5.
    return glm::round(origin * PixelsPerUnit()) / PixelsPerUnit();
}

void Label::DrawText(DrawList& mesh, const TextLayout& layout, Vector2 origin, const Color& color) const {
    layout.AddTo(mesh, origin, color, GetStyle().outlineColor);
}

const TextLayout& Label::LayOut(CachedLayout& cache, std::optional<float> width) const {
    const TextStyle style{.size = FontSize(),
                          .pixelsPerUnit = PixelsPerUnit(),
                          .width = width,
                          .wrap = _wraps,
                          .alignment = ShareOf(GetAlignment()).x,
                          .markup = _isRichText,
                          .outlineWidth = _outlineWidth.value_or(GetStyle().outlineWidth)};
    // The style holds the width and the pixels per unit, so a resized label or a rescaled canvas
    // is noticed here by itself. The text and the font are not in it, so changing either must go
    // through the invalidation below. The returned reference is to the cache, and a later call
    // with another width overwrites what it shows.
    if (cache.style != style) {
        const std::shared_ptr<Font>& font = _font ? _font : GetStyle().font;
        cache = {style, TextLayout(font ? *font : *Font::Default(), _text, style)};
    }
    return cache.layout;
}

void Label::InvalidateText() {
    // An empty style equals no real one, so the next request has to lay the text out again.
    _unbounded.style.reset();
    _bounded.style.reset();
    InvalidateMesh();
    InvalidateLayout();
}

} // namespace Fenwyr::Engine
