#pragma once

#include "engine/base/math/math.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace Fenwyr::SuperGrid2D {

/// The rectangle that a grid covers, and its cells.
struct GridDimensions {
    /// The corner with the smallest x and y.
    Vector2 topLeft;
    float width = 0.0f;
    float height = 0.0f;
    Vector2 cellSize;
    int columns = 0;
    int rows = 0;
};

/// A stretch along an axis.
struct Interval {
    float min = 0.0f;
    float max = 0.0f;
};

/// Positive when the two are apart; zero or less when they touch or overlap.
float IntervalDistance(Interval a, Interval b);

/// Is given one cell after another, until it answers false.
using CellVisitor = std::function<bool(Vector2Int cell)>;

/// A convex shape in the plane, as a grid needs to know it.
class IConvex2D {
public:
    virtual ~IConvex2D() = default;

    /// 0 inside the shape or on it.
    virtual float DistanceSquared(const Vector2& position) const = 0;
    /// Visits the grid's cells that the shape may touch.
    virtual void Supercover(const GridDimensions& grid, const CellVisitor& visit) const = 0;
    /// True only when the two certainly do not touch. They touch when neither is certain of that.
    virtual bool NoContactCertainty(const IConvex2D& shape) const = 0;
    virtual Interval Project(const Vector2& normal) const = 0;
};

/// A position. Outside a grid it belongs to the nearest border cell.
class Point final : public IConvex2D {
public:
    Vector2 position;

    explicit Point(const Vector2& position) : position(position) {}

    float DistanceSquared(const Vector2& from) const override;
    void Supercover(const GridDimensions& grid, const CellVisitor& visit) const override;
    bool NoContactCertainty(const IConvex2D& shape) const override;
    Interval Project(const Vector2& normal) const override;
};

/// A disc. It covers the cells of its bounding square.
class Circle final : public IConvex2D {
public:
    Vector2 center;
    float radius;

    Circle(const Vector2& center, float radius) : center(center), radius(radius) {}

    float DistanceSquared(const Vector2& position) const override;
    void Supercover(const GridDimensions& grid, const CellVisitor& visit) const override;
    bool NoContactCertainty(const IConvex2D& shape) const override;
    Interval Project(const Vector2& normal) const override;
};

/// The segment from `v` to `w`. It covers the cells that it passes, in that order.
class Line final : public IConvex2D {
public:
    Vector2 v;
    Vector2 w;

    Line(const Vector2& v, const Vector2& w) : v(v), w(w) {}

    float DistanceSquared(const Vector2& position) const override;
    void Supercover(const GridDimensions& grid, const CellVisitor& visit) const override;
    bool NoContactCertainty(const IConvex2D& shape) const override;
    Interval Project(const Vector2& normal) const override;
};

/// A box along the axes. It covers its cells column by column.
class AABB final : public IConvex2D {
public:
    Vector2 topLeft;
    Vector2 bottomRight;

    AABB(const Vector2& topLeft, const Vector2& bottomRight) : topLeft(topLeft), bottomRight(bottomRight) {}
    AABB(const Vector2& topLeft, float width, float height) : AABB(topLeft, topLeft + Vector2(width, height)) {}

    float DistanceSquared(const Vector2& position) const override;
    void Supercover(const GridDimensions& grid, const CellVisitor& visit) const override;
    bool NoContactCertainty(const IConvex2D& shape) const override;
    Interval Project(const Vector2& normal) const override;
};

/// A shape that remembers its cells in one grid, for asking that grid again and again.
class CachedShape final : public IConvex2D {
public:
    CachedShape(const GridDimensions& grid, std::shared_ptr<const IConvex2D> shape);

    float DistanceSquared(const Vector2& position) const override { return _shape->DistanceSquared(position); }
    void Supercover(const GridDimensions& grid, const CellVisitor& visit) const override;
    bool NoContactCertainty(const IConvex2D& shape) const override { return _shape->NoContactCertainty(shape); }
    Interval Project(const Vector2& normal) const override { return _shape->Project(normal); }

private:
    std::shared_ptr<const IConvex2D> _shape;
    std::vector<Vector2Int> _supercover;
};

} // namespace Fenwyr::SuperGrid2D
