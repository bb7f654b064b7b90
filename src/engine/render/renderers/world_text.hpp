#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/render/font.hpp"
#include "engine/render/renderers/drawable.hpp"

#include <array>
#include <string>

namespace Fenwyr::Engine {

/// A label in the world, with `Markup`, held at its pivot by its node.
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
    /// The point of the text that lies on its node, from its bottom left (0, 0) to its top right (1, 1).
    Vector2 pivot{0.5f, 0.5f};

    void Describe(Fields& fields) override;

    /// The width and height of the text in metres, before the node's scale.
    Vector2 Extent();
    /// The corners of the text as a camera with this node draws it: bottom left, top left, top right, bottom right.
    std::array<Vector3, 4> WorldCorners(const Node& eye);

protected:
    void Collect(RenderQueue& queue) override;

private:
    bool IsStale() const;
    void Rebuild();

    /// The glyphs and their size, in pixels of the glyphs.
    DrawList _glyphs;
    Vector2 _glyphsSize{};
    std::tuple<std::string, std::shared_ptr<Font>, Color, Color, Vector2> _builtFrom;
};

} // namespace Fenwyr::Engine
