#pragma once

#include "core/grid/shapes.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Fenwyr::SuperGrid2D {

/// Checks the sizes and counts the cells. Throws `std::invalid_argument` unless all are positive and finite.
GridDimensions MakeDimensions(const Vector2& topLeft, float width, float height, const Vector2& cellSize);

/// Finds shapes by the cells that they cover. It is the part of a grid that does not depend on the type of its units.
class CellIndex {
public:
    /// What the index knows of a unit. Its owner keeps it in place while it is inserted.
    struct Entry {
        std::unique_ptr<const IConvex2D> shape;
        /// Keeps a unit that lies in several cells from being reported twice.
        std::uint64_t lastQueryNumber = 0;
    };
    using EntryTest = std::function<bool(const Entry&)>;

    /// What one query had to look through.
    struct Effort {
        int cells = 0;
        int units = 0;
    };

    explicit CellIndex(const GridDimensions& dimensions);

    const GridDimensions& Dimensions() const { return _dimensions; }
    void Insert(Entry& entry);
    void Erase(const Entry& entry);
    void Clear();

    /// The nearest accepted entry that is strictly closer than `maxDistance`, or null.
    const Entry* Nearest(const Vector2& position, float maxDistance, const EntryTest& accepts) const;
    /// Passes each entry that touches the shape to `visit`, until that answers false.
    Effort VisitContacts(const IConvex2D& shape, const EntryTest& visit);

private:
    std::size_t IndexOf(Vector2Int cell) const;
    const Entry* NearestWithin(const Circle& circle, const EntryTest& accepts) const;

    GridDimensions _dimensions;
    std::vector<std::vector<Entry*>> _cells;
    std::uint64_t _queryNumber = 0;
};

} // namespace Fenwyr::SuperGrid2D
