#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/render/font.hpp"
#include "engine/render/renderers/drawable.hpp"

#include <string>

namespace Fenwyr::Engine {

/// A label in the world, centred on its node, with `Markup`.
class WorldText final : public Drawable {
public:
    std::string text;
    /// Without one, the default font.
    std::shared_ptr<Font> font;
    /// The size of the letters in metres, before the node's scale.
    float size = 0.25f;
    Color color = Color::White();
    /// A transparent one draws no outline.
    Color outlineColor{0.0f, 0.0f, 0.0f, 0.8f};
    /// Off, it lies in the node's XY plane.
    bool faceCamera = true;

    void Describe(Fields& fields) override;

    /// The width and height of the text in metres, before the node's scale.
    Vector2 Extent();

protected:
    void Collect(RenderQueue& queue) override;

private:
    bool IsStale() const;
    void Rebuild();

    /// The glyphs and their size, in pixels of the glyphs.
    DrawList _glyphs;
    Vector2 _glyphsSize{};
    std::tuple<std::string, std::shared_ptr<Font>, Color, Color> _builtFrom;
};

} // namespace Fenwyr::Engine
