/*
 * Works on the cells and corners of one baked floor: finds the cell under a point, blends the
 * ground's height from the four corners round it, and clears cells that a solid piece blocks. A
 * place taken beforehand serves many height queries, and on a level layer it answers them without
 * the corners.
 */
#include "engine/navigation/mesh/tile_layer.hpp"

#include "engine/physics/shapes/separation.hpp"

#include <algorithm>
#include <cmath>

namespace Fenwyr::Engine::Navigation {

Vector2Int TileLayer::CellAt(const Vector3& point) const {
    return Vector2Int(glm::clamp(Math::XZ(point - min) / CellSize(), Vector2(0.0f), Vector2(kTileCells - 1)));
}

TileLayer::Place TileLayer::GetPlace() const {
    Place place{Math::XZ(min), CellSize()};
    const float first = groundHeights.front();
    if (std::ranges::all_of(groundHeights, [first](float height) { return height == first; })) {
        // What blending equal corners gives, which turns a negative zero into zero.
        place.levelHeight = first + 0.0f;
    }
    return place;
}

float TileLayer::GroundHeightAt(const Place& place, const Corners& groundHeights, const Vector3& point) {
    if (!std::isnan(place.levelHeight)) {
        return place.levelHeight;
    }
    const Vector2 cells = (Math::XZ(point) - place.min) / place.cellSize;
    // The cell is clamped but the share is not, so beyond the edge the last slope goes on: at 32.5
    // cells the cell is 31 and the share 1.5.
    const Vector2Int cell(glm::clamp(cells, Vector2(0.0f), Vector2(kTileCells - 1)));
    const Vector2 share = cells - Vector2(cell);
    // A row has 33 corners, so the cell in column 3 of row 2 uses corners 69, 70, 102 and 103.
    const int corner = cell.y * kCorners + cell.x;
    const float nearEdge = Math::Lerp(groundHeights[corner], groundHeights[corner + 1], share.x);
    const float farEdge = Math::Lerp(groundHeights[corner + kCorners], groundHeights[corner + kCorners + 1], share.x);
    return Math::Lerp(nearEdge, farEdge, share.y);
}

void TileLayer::Carve(const Collision::Convex& piece, float margin, float from, float to,
                      Cells<std::uint8_t>& walkable) const {
    const Bounds bounds = Collision::BoundsOf(piece);
    const Vector2Int first = CellAt(bounds.Min() - margin);
    const Vector2Int last = CellAt(bounds.Max() + margin);
    for (int row = first.y; row <= last.y; ++row) {
        for (int column = first.x; column <= last.x; ++column) {
            const int cell = row * kTileCells + column;
            const Vector3 ground =
                min + Math::FromXZ((Vector2(column, row) + 0.5f) * CellSize(), heights[cell] * kCellHeight);
            if (walkable[cell] == 0 || ground.y + from > bounds.Max().y || ground.y + to < bounds.Min().y) {
                continue;
            }
            const Collision::Capsule body{ground + Math::kUp * from, ground + Math::kUp * to, margin};
            // Merely touching does not block. Cells are only ever cleared here, so pieces may be
            // carved in any order.
            if (Collision::Separate(body, piece).gap < 0.0f) {
                walkable[cell] = 0;
            }
        }
    }
}

} // namespace Fenwyr::Engine::Navigation
