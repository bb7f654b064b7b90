#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/render/renderers/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace Fenwyr::Engine {

/// Shows a sprite, unlit, in its node's XY plane with its pivot on the node.
class SpriteRenderer final : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color = Color::White();
    /// Mirrors about the pivot.
    bool flipX = false;
    bool flipY = false;

    void Describe(Fields& fields) override;
    Bounds WorldBounds() const override;

protected:
    void Collect(RenderQueue& queue) override;

private:
    /// From the sprite's bottom left corner to its top right; a flip makes a side negative.
    Rect LocalRect() const;

    DrawList _quad;
};

} // namespace Fenwyr::Engine
