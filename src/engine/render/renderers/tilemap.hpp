#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/render/renderers/drawable.hpp"
#include "engine/render/sprite.hpp"

#include <map>
#include <string>
#include <vector>

namespace Fenwyr::Engine {

/// A grid of sprites in its node's XY plane, drawn as a picture of letters. Its bottom left corner is on the node.
class Tilemap final : public Drawable {
public:
    /// Top row first. Each letter is a cell; one that `tiles` lacks is empty.
    std::vector<std::string> rows;
    /// The sprite of each letter.
    std::map<std::string, std::shared_ptr<Sprite>> tiles;
    Vector2 cellSize{1.0f};
    /// Tints every tile.
    Color color = Color::White();

    void Describe(Fields& fields) override;

protected:
    void Collect(RenderQueue& queue) override;

private:
    DrawList _cells;
};

} // namespace Fenwyr::Engine
