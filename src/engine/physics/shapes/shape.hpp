#pragma once

#include "engine/physics/shapes/sweep.hpp"

#include <memory>

namespace Fenwyr::Engine::Collision {

/// Many pieces in a space of their own, handed out by region: a mesh, a terrain or a field of tiles.
class PieceSource {
public:
    virtual ~PieceSource() = default;

    virtual Bounds GetBounds() const = 0;
    /// Appends at least the pieces that touch the region.
    virtual void Collect(const Bounds& region, std::vector<Convex>& pieces) const = 0;
};

/// A collider's geometry at one pose in the world: nothing, one piece, or a source's many.
class Shape {
public:
    Shape() = default;
    /// Both give an empty shape unless the result lies in the world.
    explicit Shape(const Convex& piece);
    Shape(std::shared_ptr<const PieceSource> source, const Matrix4& toWorld);

    bool IsEmpty() const { return _isEmpty; }
    const Bounds& GetBounds() const { return _bounds; }
    /// Null unless the shape is one piece.
    const Convex* SinglePiece() const { return _isEmpty || _source ? nullptr : &_piece; }
    /// Appends, in world space, at least the pieces that touch the region.
    void Collect(const Bounds& region, std::vector<Convex>& pieces) const;

    std::optional<Impact> Raycast(const Ray& ray, float maxDistance) const;
    std::optional<Impact> Sweep(const Convex& probe, const Vector3& direction, float maxDistance) const;
    bool Overlaps(const Convex& probe) const;
    bool Overlaps(const Shape& other) const;
    /// The point itself when it is inside a solid piece, or the shape is empty.
    Vector3 ClosestPoint(const Vector3& point) const;

private:
    /// The first impact of something with the given bounds that moves along a direction.
    template <typename Cast>
    std::optional<Impact> March(const Bounds& mover, const Vector3& direction, float maxDistance, Cast cast) const;

    Bounds _bounds;
    bool _isEmpty = true;
    /// Whether `_toWorld` does more than move.
    bool _isTurnedOrScaled = false;
    std::shared_ptr<const PieceSource> _source;
    Convex _piece;
    /// Four columns of three: the last row is always the same.
    glm::mat4x3 _toWorld{1.0f};
};

} // namespace Fenwyr::Engine::Collision
