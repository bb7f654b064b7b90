#pragma once

#include "engine/render/text_layout.hpp"
#include "engine/widgets/graphics/graphic.hpp"

namespace Fenwyr::Engine {

/// Shows a text, wrapped to its width. Settings that it does not have come from its style.
class Label : public Graphic {
public:
    Label() : Graphic(false) {}

    void Describe(Fields& fields) override;

    const std::string& GetText() const { return _text; }
    /// Costs nothing when the text is the same. Pass what players typed through `Markup::Literal`.
    void SetText(std::string_view text);
    /// The text as it reads, without tags.
    std::string PlainText() const;

    /// Whether colour tags are read; on unless authored.
    bool IsRichText() const { return _isRichText; }
    void SetRichText(bool isRichText);
    bool Wraps() const { return _wraps; }
    void SetWraps(bool wraps);
    float FontSize() const { return _fontSize.value_or(GetStyle().fontSize); }
    void SetFontSize(float size);
    Alignment GetAlignment() const { return _alignment.value_or(GetStyle().alignment); }
    void SetAlignment(Alignment alignment);

    float ContentWidth() const override;
    float ContentHeight(float width) const override;

protected:
    void OnStyleChanged() override { InvalidateText(); }
    Color StyleColor() const override { return GetStyle().textColor; }
    void BuildMesh(DrawList& mesh, const Rect& box, const Color& color) override;

    const Insets& Padding() const { return _padding ? *_padding : GetStyle().padding; }
    /// The text as it is set in a label of this width, padding included.
    const TextLayout& LayoutWithin(float width) const;
    /// Where the layout's top left corner goes in the label's box: on a whole pixel.
    Vector2 TextOrigin(const Rect& box) const;
    void DrawText(DrawList& mesh, const TextLayout& layout, Vector2 origin, const Color& color) const;

private:
    /// A layout, and what it was made with.
    struct CachedLayout {
        std::optional<TextStyle> style;
        TextLayout layout;
    };

    /// The text set in a box of this width, remade only when something that sets it has changed.
    const TextLayout& LayOut(CachedLayout& cache, std::optional<float> width) const;
    void InvalidateText();

    std::string _text;
    std::shared_ptr<Font> _font;
    std::optional<float> _fontSize;
    std::optional<Alignment> _alignment;
    std::optional<Insets> _padding;
    std::optional<float> _outlineWidth;
    bool _wraps = true;
    bool _isRichText = true;

    mutable CachedLayout _unbounded;
    mutable CachedLayout _bounded;
};

} // namespace Fenwyr::Engine
