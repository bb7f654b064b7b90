/*
 * Gives each shape its distance to a position, its extent along an axis, the grid cells it covers
 * and a test that proves it apart from another shape. That test looks only at what one shape can
 * tell, so a caller must ask both shapes before it counts them as touching. A `Supercover` may
 * report too many cells, which costs time only, but none outside the grid, because the index
 * doesn't check them.
 */
#include "core/grid/shapes.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Fenwyr::SuperGrid2D {
namespace {

// In a grid at the origin with cells of 100, (250, 100) becomes (2.5, 1).
Vector2 InCellUnits(const GridDimensions& grid, const Vector2& position) {
    return (position - grid.topLeft) / grid.cellSize;
}

/// Both corners are in cell units.
void WalkBox(const GridDimensions& grid, const Vector2& low, const Vector2& high, const CellVisitor& visit) {
    // Clips the box to the grid: corners (-3, 1) and (2, 9) in a grid of 5 by 5 give columns 0 to
    // 2 and rows 1 to 4. A box that lies beyond the far edge gets a first index above the last,
    // and nothing is visited.
    const int firstRow = std::max(0, Math::ToInt(low.y));
    const int lastRow = std::min(grid.rows - 1, Math::ToInt(high.y));
    const int lastColumn = std::min(grid.columns - 1, Math::ToInt(high.x));
    for (int x = std::max(0, Math::ToInt(low.x)); x <= lastColumn; ++x) {
        for (int y = firstRow; y <= lastRow; ++y) {
            if (!visit({x, y})) {
                return;
            }
        }
    }
}

/// How a segment crosses the cell borders of one axis.
struct AxisWalk {
    std::int64_t cell = 0;
    int step = 0;
    std::int64_t crossings = 0;
    float length = 0.0f;
    float toFirstBorder = 0.0f;

    AxisWalk(float from, float to) : cell(Math::FloorToInt(from)), length(std::abs(to - from)) {
        if (length > 0.0f) {
            step = to > from ? 1 : -1;
            // From 2.3 to 5.1 the cell goes from 2 to 5, which makes 3 crossings.
            crossings = std::abs(Math::FloorToInt(to) - cell);
            // Measured in the direction of travel: from 2.3 it is 0.7 going up and 0.3 going down.
            toFirstBorder = to > from ? std::floor(from) + 1.0f - from : from - std::floor(from);
        }
    }

    /// Compares with the other axis's value to tell whose border comes first.
    float FirstError(const AxisWalk& other) const { return step == 0 ? Math::kInfinity : toFirstBorder * other.length; }
};

// A gap between the projections proves the shapes apart; no gap proves nothing. The axis must have
// length 1, because `Circle::Project` adds its radius unscaled.
bool AreApartAlong(const Vector2& axis, const IConvex2D& a, const IConvex2D& b) {
    return IntervalDistance(a.Project(axis), b.Project(axis)) > 0.0f;
}

Interval Spanning(std::initializer_list<float> values) {
    return {std::min(values), std::max(values)};
}

} // namespace

float IntervalDistance(Interval a, Interval b) {
    // The interval that starts first is measured to the start of the other: 0 to 2 and 5 to 7 give
    // 3, 0 to 5 and 3 to 7 give -2.
    return a.min < b.min ? b.min - a.max : a.min - b.max;
}

float Point::DistanceSquared(const Vector2& from) const {
    return Math::SqrDistance(from, position);
}

void Point::Supercover(const GridDimensions& grid, const CellVisitor& visit) const {
    const Vector2 cell = InCellUnits(grid, position);
    visit({std::clamp(Math::ToInt(cell.x), 0, grid.columns - 1), std::clamp(Math::ToInt(cell.y), 0, grid.rows - 1)});
}

bool Point::NoContactCertainty(const IConvex2D& shape) const {
    return shape.DistanceSquared(position) > 0.0f;
}

Interval Point::Project(const Vector2& normal) const {
    return Spanning({Math::Dot(normal, position)});
}

float Circle::DistanceSquared(const Vector2& position) const {
    // The gap is negative inside the disc, and squaring it would turn it into a distance, hence
    // the test for its sign.
    const float gap = Math::Distance(position, center) - radius;
    return gap > 0.0f ? gap * gap : 0.0f;
}

void Circle::Supercover(const GridDimensions& grid, const CellVisitor& visit) const {
    const Vector2 offset = center - grid.topLeft;
    // The square's corner cells may lie outside the disc; the exact tests sort out what is found
    // there.
    WalkBox(grid, (offset - radius) / grid.cellSize, (offset + radius) / grid.cellSize, visit);
}

bool Circle::NoContactCertainty(const IConvex2D& shape) const {
    return shape.DistanceSquared(center) > radius * radius;
}

Interval Circle::Project(const Vector2& normal) const {
    const float middle = Math::Dot(normal, center);
    return {middle - radius, middle + radius};
}

float Line::DistanceSquared(const Vector2& position) const {
    const float lengthSquared = Math::SqrDistance(v, w);
    // The nearest point of the endless line, pulled back to the segment. From (0, 0) to (10, 0),
    // the position (12, 3) gives 1.2, cut to 1, and so a squared distance of 13. A segment without
    // length counts as the point `v`.
    const float along = lengthSquared > 0.0f ? Math::Clamp01(Math::Dot(position - v, w - v) / lengthSquared) : 0.0f;
    return Math::SqrDistance(position, v + along * (w - v));
}

void Line::Supercover(const GridDimensions& grid, const CellVisitor& visit) const {
    const Vector2 from = InCellUnits(grid, v);
    const Vector2 to = InCellUnits(grid, w);
    if (!Math::IsFinite(from) || !Math::IsFinite(to)) {
        return;
    }
    AxisWalk x(from.x, to.x);
    AxisWalk y(from.y, to.y);
    // Compares the fractions of the segment at which each axis meets its first border, multiplied
    // by both lengths to avoid dividing. From (0.5, 0.5) to (2.5, 1.5) it starts at 0.5 - 1 =
    // -0.5, so x steps first, then y, then x: cells (0, 0), (1, 0), (1, 1), (2, 1).
    float error = x.FirstError(y) - y.FirstError(x);
    // The number of steps is fixed beforehand, so rounding in `error` can't keep the loop running.
    // Cells outside the grid are stepped through unvisited, as the segment may still enter it.
    for (std::int64_t cellsLeft = 1 + x.crossings + y.crossings; cellsLeft > 0; --cellsLeft) {
        const bool isInside = x.cell >= 0 && x.cell < grid.columns && y.cell >= 0 && y.cell < grid.rows;
        if (isInside && !visit(Vector2Int(x.cell, y.cell))) {
            return;
        }
        if (error > 0.0f) {
            y.cell += y.step;
            error -= x.length;
        } else {
            x.cell += x.step;
            error += y.length;
        }
    }
}

bool Line::NoContactCertainty(const IConvex2D& shape) const {
    const Vector2 direction = Math::Normalized(w - v);
    // Tries only the axis across the segment. A box that lies past one end may show no gap here
    // and is then told apart by its own axes.
    return AreApartAlong({-direction.y, direction.x}, shape, *this);
}

Interval Line::Project(const Vector2& normal) const {
    return Spanning({Math::Dot(normal, v), Math::Dot(normal, w)});
}

float AABB::DistanceSquared(const Vector2& position) const {
    // Clamping the position to the box gives the box's nearest point, which is the position itself
    // when it lies inside. `topLeft` must not exceed `bottomRight` on either axis.
    return Math::SqrDistance(position, glm::max(topLeft, glm::min(position, bottomRight)));
}

void AABB::Supercover(const GridDimensions& grid, const CellVisitor& visit) const {
    WalkBox(grid, InCellUnits(grid, topLeft), InCellUnits(grid, bottomRight), visit);
}

bool AABB::NoContactCertainty(const IConvex2D& shape) const {
    // A disc near a corner can overlap the box on both axes without touching it; the disc's own
    // test finds that out.
    return AreApartAlong({0.0f, 1.0f}, shape, *this) || AreApartAlong({1.0f, 0.0f}, shape, *this);
}

Interval AABB::Project(const Vector2& normal) const {
    const Vector2 topRight(bottomRight.x, topLeft.y);
    const Vector2 bottomLeft(topLeft.x, bottomRight.y);
    // Which corners lie outermost depends on the direction, so all four are projected.
    return Spanning({Math::Dot(normal, topLeft), Math::Dot(normal, topRight), Math::Dot(normal, bottomRight),
                     Math::Dot(normal, bottomLeft)});
}

CachedShape::CachedShape(const GridDimensions& grid, std::shared_ptr<const IConvex2D> shape)
    : _shape(std::move(shape)) {
    _shape->Supercover(grid, [this](Vector2Int cell) {
        _supercover.push_back(cell);
        return true;
    });
}

// Replays the cells recorded at construction and ignores the grid passed in. The shape may
// therefore be used only with a grid of the same dimensions.
void CachedShape::Supercover(const GridDimensions& /*grid*/, const CellVisitor& visit) const {
    for (const Vector2Int& cell : _supercover) {
        if (!visit(cell)) {
            return;
        }
    }
}

} // namespace Fenwyr::SuperGrid2D
