/*
 * Turns rows of letters into one list of coloured quads, rebuilt at each `Collect`, so changes to
 * the rows or tiles need no notice. The whole grid is queued as a single list under the node's
 * transform.
 */
#include "engine/render/renderers/tilemap.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/render/drawing.hpp"
#include "engine/render/frame/render_queue.hpp"

namespace Fenwyr::Engine {

void Tilemap::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Add("rows", rows);
    fields.Add("tiles", tiles);
    fields.Add("cellSize", cellSize);
    fields.Add("color", color);
}

void Tilemap::Collect(RenderQueue& queue) {
    const Matrix4& transform = GetNode().WorldMatrix();
    _cells.Clear();
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (std::size_t column = 0; column < rows[row].size(); ++column) {
            const auto tile = tiles.find(rows[row].substr(column, 1));
            if (tile != tiles.end() && tile->second) {
                // Rows are listed from the top but Y grows upwards: of three rows, row 0 lies two
                // cells up and row 2 lies at 0.
                const Vector2 corner = Vector2(column, rows.size() - 1 - row) * cellSize;
                _cells.AddImage(Rect::FromMinMax(corner, corner + cellSize), tile->second->region, color);
            }
        }
    }
    queue.AddList(_cells, {transform, GetNode().Layer(), sortingOrder});
}

} // namespace Fenwyr::Engine
