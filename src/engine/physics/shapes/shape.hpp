#pragma once

#include "engine/physics/shapes/sweep.hpp"

#include <memory>
#include <type_traits>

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
    Shape(const Shape& other);
    Shape(Shape&& other) noexcept;
    Shape& operator=(const Shape& other);
    Shape& operator=(Shape&& other) noexcept;
    ~Shape() = default;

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
    /// Copies the other's piece or pose, whichever it has, and the flags that go with them.
    void CopyGeometry(const Shape& other);
    /// What a shape whose source has been moved away becomes: empty.
    void Clear();

    Bounds _bounds;
    bool _isEmpty = true;
    /// Whether `_toWorld` does more than move.
    bool _isTurnedOrScaled = false;
    std::shared_ptr<const PieceSource> _source;
    // A shape is one piece or a source's many, never both, so the two share their place.
    union {
        /// Without a source.
        Convex _piece{};
        /// With a source: four columns of three, since the last row is always the same.
        glm::mat4x3 _toWorld;
    };
};

static_assert(std::is_trivially_destructible_v<Convex> && std::is_trivially_destructible_v<glm::mat4x3>,
              "a shape's piece and pose give way to each other without being destroyed");

} // namespace Fenwyr::Engine::Collision
