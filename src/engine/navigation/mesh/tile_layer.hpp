#pragma once

#include "engine/physics/shapes/convex.hpp"

#include <array>
#include <cstdint>
#include <limits>

namespace Fenwyr::Engine::Navigation {

inline constexpr int kTileCells = 32;
inline constexpr float kCellHeight = 0.1f;

/// One floor of one square tile, as cells: the cached form from which its polygons are made again at every carving.
struct TileLayer {
    static constexpr int kCorners = kTileCells + 1;
    template <typename T>
    using Cells = std::array<T, kTileCells * kTileCells>;
    using Corners = std::array<float, kCorners * kCorners>;

    /// Where a layer lies and how large its cells are: all that finding a height needs besides the corners.
    struct Place {
        /// The level coordinates of `min`.
        Vector2 min;
        float cellSize = 0.0f;
        /// The height everywhere on a level layer, which then needs no corners; otherwise not a number.
        float levelHeight = std::numeric_limits<float>::quiet_NaN();
    };

    /// The tile's place in the grid that starts at the world's origin.
    Vector2Int tile;
    int floor = 0;
    Vector3 min;
    Vector3 max;
    /// In steps of `kCellHeight` above `min`.
    Cells<std::uint8_t> heights{};
    /// The area plus one; 0 where nobody can walk.
    Cells<std::uint8_t> areas{};
    Cells<std::uint8_t> connections{};
    /// The true height of the ground at the cells' corners, since flat polygons follow hills only roughly.
    Corners groundHeights{};

    float CellSize() const { return (max.x - min.x) / kTileCells; }
    /// Looks at every corner.
    Place GetPlace() const;
    float GroundHeightAt(const Vector3& point) const {
        return GroundHeightAt({Math::XZ(min), CellSize()}, groundHeights, point);
    }
    /// The same from a place kept apart from the layer, so that the layer's own first lines need not be read.
    static float GroundHeightAt(const Place& place, const Corners& groundHeights, const Vector3& point);
    /// The cell that holds a point, or the nearest one.
    Vector2Int CellAt(const Vector3& point) const;
    /// Clears the cells of `walkable` where something between two heights above the ground would come within `margin`
    /// of the piece.
    void Carve(const Collision::Convex& piece, float margin, float from, float to, Cells<std::uint8_t>& walkable) const;
};

} // namespace Fenwyr::Engine::Navigation
