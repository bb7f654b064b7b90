/*
 * Keeps a list of entry pointers for each cell of a uniform grid and answers nearest and contact
 * queries from those lists. Which cells belong to a shape is decided by its `Supercover`, for
 * stored shapes and query shapes alike, so the two meet in a shared cell. The index doesn't own
 * the entries. `Insert` and `Erase` find an entry's cells through its shape, so the shape must
 * stay the same between them.
 */
#include "core/grid/cell_index.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Fenwyr::SuperGrid2D {

GridDimensions MakeDimensions(const Vector2& topLeft, float width, float height, const Vector2& cellSize) {
    // Written as "not positive" so that a NaN is refused too.
    const bool hasArea = width > 0.0f && height > 0.0f;
    if (!hasArea) {
        throw std::invalid_argument("Width and height must be greater than zero");
    }
    const bool hasCellArea = cellSize.x > 0.0f && cellSize.y > 0.0f;
    if (!hasCellArea) {
        throw std::invalid_argument("Cell width and height must be greater than zero");
    }
    if (std::isinf(width) || std::isinf(height)) {
        throw std::invalid_argument("Width and height must can't be infinite");
    }
    if (!Math::IsFinite(cellSize)) {
        throw std::invalid_argument("Cell size can't be infinte");
    }
    // Rounds up so that a partial cell at the far edge counts: a width of 250 with cells of 100
    // gives 3 columns. The lower bound of 1 covers a quotient so small that it becomes 0.
    const int columns = std::max(1, Math::CeilToInt(width / cellSize.x));
    const int rows = std::max(1, Math::CeilToInt(height / cellSize.y));
    return {topLeft, width, height, cellSize, columns, rows};
}

CellIndex::CellIndex(const GridDimensions& dimensions)
    : _dimensions(dimensions), _cells(static_cast<std::size_t>(dimensions.columns) * dimensions.rows) {}

void CellIndex::Insert(Entry& entry) {
    entry.shape->Supercover(_dimensions, [this, &entry](Vector2Int cell) {
        _cells[IndexOf(cell)].push_back(&entry);
        return true;
    });
}

// Must run while the entry still has the shape it was inserted with, or pointers stay behind in
// the old cells.
void CellIndex::Erase(const Entry& entry) {
    entry.shape->Supercover(_dimensions, [this, &entry](Vector2Int cell) {
        std::erase(_cells[IndexOf(cell)], &entry);
        return true;
    });
}

void CellIndex::Clear() {
    for (std::vector<Entry*>& cell : _cells) {
        cell.clear();
    }
}

const CellIndex::Entry* CellIndex::Nearest(const Vector2& position, float maxDistance, const EntryTest& accepts) const {
    if (std::isnan(maxDistance)) {
        return nullptr;
    }
    // Doubling from one cell makes a near hit cost one small pass.
    for (float radius = std::min(_dimensions.cellSize.x, _dimensions.cellSize.y); radius < maxDistance;
         radius *= 2.0f) {
        // An entry outside this circle is farther away than the one found inside it, so a larger
        // radius can't give a better answer.
        if (const Entry* nearest = NearestWithin(Circle(position, radius), accepts)) {
            return nearest;
        }
    }
    return NearestWithin(Circle(position, maxDistance), accepts);
}

// A fresh number for each query makes all older marks stale at once, with no pass to reset them.
// The effort counts a unit once for each searched cell that lists it, and covers only the cells
// reached before `visit` answered false.
CellIndex::Effort CellIndex::VisitContacts(const IConvex2D& shape, const EntryTest& visit) {
    const std::uint64_t query = ++_queryNumber;
    Effort effort;
    shape.Supercover(_dimensions, [&](Vector2Int cell) {
        const std::vector<Entry*>& entries = _cells[IndexOf(cell)];
        ++effort.cells;
        effort.units += static_cast<int>(entries.size());
        for (Entry* entry : entries) {
            // The mark is set even if the shapes turn out not to touch, so the contact test runs
            // once per entry. A query started from within `visit` would overwrite these marks.
            const bool isNew = std::exchange(entry->lastQueryNumber, query) != query;
            const bool touches =
                isNew && !shape.NoContactCertainty(*entry->shape) && !entry->shape->NoContactCertainty(shape);
            if (touches && !visit(*entry)) {
                return false;
            }
        }
        return true;
    });
    return effort;
}

// Cells lie column after column: with 4 rows, cell (2, 1) is at 2 * 4 + 1 = 9. There is no bounds
// check, so a `Supercover` may report only cells of this grid.
std::size_t CellIndex::IndexOf(Vector2Int cell) const {
    return static_cast<std::size_t>(cell.x) * _dimensions.rows + cell.y;
}

// Works in squared distances and lowers the limit at each hit. The comparison is strict, so an
// entry exactly at the radius is not found and the first of two equally near ones stays. It needs
// no query marks: an accepted entry met again in another cell can't beat its own distance.
const CellIndex::Entry* CellIndex::NearestWithin(const Circle& circle, const EntryTest& accepts) const {
    const Entry* nearest = nullptr;
    float distanceToBeat = circle.radius * circle.radius;
    circle.Supercover(_dimensions, [&](Vector2Int cell) {
        for (const Entry* entry : _cells[IndexOf(cell)]) {
            const float distance = entry->shape->DistanceSquared(circle.center);
            if (distance < distanceToBeat && accepts(*entry)) {
                nearest = entry;
                distanceToBeat = distance;
            }
        }
        return true;
    });
    return nearest;
}

} // namespace Fenwyr::SuperGrid2D
