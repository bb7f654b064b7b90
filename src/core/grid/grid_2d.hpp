/*
 * Stores units of any type beside their shapes and hands queries to an untyped cell index. The
 * base class turns the index's entries back into units, while the derived grids own the wrappers
 * that hold both. The index keeps bare pointers to these wrappers, so they must stay at one
 * address while inserted and leave the index before they are destroyed. Contact queries write
 * marks and averages and so are not const; nearest queries change nothing.
 */
#pragma once

#include "core/grid/cell_index.hpp"
#include "engine/base/ordered_map.hpp"

#include <cmath>
#include <concepts>
#include <deque>
#include <optional>
#include <stdexcept>

namespace Fenwyr::SuperGrid2D {

/// The queries of a uniform grid of units, each with a shape. A predicate must not use the grid.
template <typename T>
class GridBase2D {
public:
    using Predicate = std::function<bool(const T&)>;

    GridBase2D(const Vector2& topLeft, float width, float height, const Vector2& cellSize)
        : _index(MakeDimensions(topLeft, width, height, cellSize)) {}
    GridBase2D(const Vector2& topLeft, float width, float height, float cellSize)
        : GridBase2D(topLeft, width, height, Vector2(cellSize)) {}
    // A square around the center: radius 50 about (0, 0) gives the corner (-50, -50) and sides of
    // 100.
    GridBase2D(const Vector2& center, float radius, float cellSize)
        : GridBase2D(center - radius, 2.0f * radius, 2.0f * radius, cellSize) {}

    const GridDimensions& Dimensions() const { return _index.Dimensions(); }
    /// Figures for choosing a cell size, kept up by `ContactWhich` and by a `FirstContact` that finds nothing.
    float AverageCellsSearched() const { return _averageCellsSearched; }
    float AverageUnitsPerCell() const { return _averageUnitsPerCell; }

    // Without a distance, the search reaches as far as the grid's diagonal.
    std::optional<T> GetNearest(const Vector2& position) const { return GetNearestWhich(position, Any); }
    std::optional<T> GetNearest(const Vector2& position, float maxDistance) const {
        return GetNearestWhich(position, maxDistance, Any);
    }
    std::optional<T> GetNearestWhich(const Vector2& position, const Predicate& predicate) const {
        // A grid of 300 by 400 is searched to a distance of 500, and a unit must be strictly
        // closer than that.
        return GetNearestWhich(position, std::hypot(Dimensions().width, Dimensions().height), predicate);
    }
    std::optional<T> GetNearestWhich(const Vector2& position, float maxDistance, const Predicate& predicate) const {
        const Entry* nearest =
            _index.Nearest(position, maxDistance, [&](const Entry& entry) { return predicate(UnitOf(entry)); });
        // The unit is copied out, so the result doesn't depend on the grid afterwards.
        return nearest ? std::optional<T>(UnitOf(*nearest)) : std::nullopt;
    }

    // First means first in the order of the shape's cells, and within a cell in the order of
    // insertion; it need not be the nearest. A hit ends the walk early, so its cell count is left
    // out of the average.
    std::optional<T> FirstContact(const IConvex2D& shape) {
        std::vector<T> units;
        const CellIndex::Effort effort = Collect(shape, Any, 1, units);
        if (units.empty()) {
            NoteCellsSearched(effort.cells);
            return std::nullopt;
        }
        return units.front();
    }

    std::optional<T> FirstContactWhich(const IConvex2D& shape, const Predicate& predicate) {
        std::vector<T> units;
        Collect(shape, predicate, 1, units);
        return units.empty() ? std::nullopt : std::optional<T>(units.front());
    }

    std::vector<T> Contact(const IConvex2D& shape) {
        std::vector<T> units;
        // `SIZE_MAX` serves as "no limit", so the walk goes through all of the shape's cells.
        Collect(shape, Any, SIZE_MAX, units);
        return units;
    }

    std::vector<T> ContactWhich(const IConvex2D& shape, const Predicate& predicate) {
        std::vector<T> units;
        const CellIndex::Effort effort = Collect(shape, predicate, SIZE_MAX, units);
        NoteCellsSearched(effort.cells);
        // This figure is replaced by each call, not smoothed like the cell count. Six listings in
        // four cells give 1.5, and a unit that lies in two of the cells is listed twice.
        _averageUnitsPerCell = static_cast<float>(effort.units) / static_cast<float>(effort.cells);
        return units;
    }

protected:
    using Entry = CellIndex::Entry;

    // Deriving from the entry lets the index handle a wrapper without knowing `T`, and lets
    // `UnitOf` get back to the unit by a cast.
    struct UnitWrapper : Entry {
        T unit;
    };

    // Copies the shape under its static type, so callers must pass a concrete shape; a reference
    // to `IConvex2D` itself would not compile. The query mark starts at 0 and the first query has
    // number 1, so a new unit is never taken for one already seen.
    template <std::derived_from<IConvex2D> Shape>
    static UnitWrapper Wrap(T unit, const Shape& shape) {
        return {{std::make_unique<Shape>(shape)}, std::move(unit)};
    }

    CellIndex& Index() { return _index; }

private:
    static bool Any(const T& /*unit*/) { return true; }
    // The cast holds because the derived grids insert nothing but wrappers; a plain entry put into
    // the index would break it.
    static const T& UnitOf(const Entry& entry) { return static_cast<const UnitWrapper&>(entry).unit; }

    // Appends accepted units until there are `most` of them. The count is checked after each
    // visit: with a limit of 1, a rejected unit leaves it at 0 and the walk goes on, while an
    // accepted one makes it 1 and ends the walk. `units` must come in empty, as its size is what
    // is counted.
    CellIndex::Effort Collect(const IConvex2D& shape, const Predicate& predicate, std::size_t most,
                              std::vector<T>& units) {
        return _index.VisitContacts(shape, [&](const Entry& entry) {
            if (predicate(UnitOf(entry))) {
                units.push_back(UnitOf(entry));
            }
            return units.size() < most;
        });
    }

    // Goes half of the way to the newest count, so older queries fade out: from 0, two searches of
    // 8 cells give 4 and then 6.
    void NoteCellsSearched(int cells) {
        _averageCellsSearched += (static_cast<float>(cells) - _averageCellsSearched) * 0.5f;
    }

    CellIndex _index;
    float _averageCellsSearched = 0.0f;
    float _averageUnitsPerCell = 0.0f;
};

/// A grid that is filled once and then only asked.
template <typename T>
class StaticGrid2D final : public GridBase2D<T> {
public:
    using GridBase2D<T>::GridBase2D;

    int Count() const { return static_cast<int>(_wrappers.size()); }

    template <std::derived_from<IConvex2D> Shape>
    void Add(T unit, const Shape& shape) {
        // The wrapper gets its final place first, because the index stores the address of what it
        // is given.
        this->Index().Insert(_wrappers.emplace_back(this->Wrap(std::move(unit), shape)));
    }

    void Clear() {
        // The index goes first, so that no cell points to a destroyed wrapper.
        this->Index().Clear();
        _wrappers.clear();
    }

private:
    // A deque leaves its elements in place when it grows at the end. A vector would move them and
    // leave the index with dangling pointers.
    std::deque<typename GridBase2D<T>::UnitWrapper> _wrappers;
};

/// A grid whose units are kept under keys, so that they can be moved and removed.
template <typename TKey, typename T>
class DynamicGrid2D final : public GridBase2D<T> {
public:
    using GridBase2D<T>::GridBase2D;

    int Count() const { return static_cast<int>(_wrappers.size()); }
    /// An absent key throws `std::out_of_range`, here and in `Update`.
    const T& operator[](const TKey& key) const { return _wrappers.at(key)->unit; }

    /// In the order in which they were added.
    std::vector<T> Units() const {
        std::vector<T> units;
        for (const auto& [key, wrapper] : _wrappers) {
            units.push_back(wrapper->unit);
        }
        return units;
    }

    /// A key that is present throws `std::invalid_argument`.
    template <std::derived_from<IConvex2D> Shape>
    void Add(const TKey& key, T unit, const Shape& shape) {
        // Checked before anything changes. Overwriting a wrapper would destroy it while cells
        // still point to it.
        if (_wrappers.contains(key)) {
            throw std::invalid_argument("The grid already has a unit under this key");
        }
        _wrappers[key] = std::make_unique<UnitWrapper>(this->Wrap(std::move(unit), shape));
        this->Index().Insert(*_wrappers[key]);
    }

    template <std::derived_from<IConvex2D> Shape>
    void Update(const TKey& key, const Shape& newShape) {
        UnitWrapper& wrapper = *_wrappers.at(key);
        // `Erase` finds the old cells through the old shape, so it must come before the new shape
        // is set, and `Insert` after it.
        this->Index().Erase(wrapper);
        wrapper.shape = std::make_unique<Shape>(newShape);
        this->Index().Insert(wrapper);
    }

    // Takes the unit out of its cells before its wrapper is destroyed. An absent key changes
    // nothing and gives false.
    bool Remove(const TKey& key) {
        if (const auto* wrapper = _wrappers.Find(key)) {
            this->Index().Erase(**wrapper);
        }
        return _wrappers.erase(key) > 0;
    }

    void Clear() {
        this->Index().Clear();
        _wrappers.clear();
    }

private:
    using UnitWrapper = typename GridBase2D<T>::UnitWrapper;

    // Each wrapper has its own allocation, so its address holds however the map arranges its
    // elements.
    Engine::OrderedMap<TKey, std::unique_ptr<UnitWrapper>> _wrappers;
};

} // namespace Fenwyr::SuperGrid2D
