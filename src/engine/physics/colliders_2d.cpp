/*
 * Turns the settings of the 2D colliders into shapes in the plane Z = 0, starting from the
 * flattened matrix of the node. Box, circle and capsule work the scale into their measures each
 * time. The tilemap merges its tiles once, keeps the result in its own space and hands the matrix
 * over beside it.
 */
#include "engine/physics/colliders_2d.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/physics/shapes/piece_sources.hpp"

#include <algorithm>

namespace Fenwyr::Engine {
namespace {

using Collision::Box;
using Collision::Capsule;
using Collision::Shape;

// The first of these also marks the tiles that a rectangle has already taken.
constexpr std::string_view kEmptyTiles = " .";

Vector2 ScaleOf(const Matrix4& flat) {
    return {Math::Length(Vector2(flat[0])), Math::Length(Vector2(flat[1]))};
}

/// Joins the solid tiles into few rectangles, since a body that slides along a wall can catch on its seams.
std::vector<Collision::Convex> MergeTiles(std::vector<std::string> rows, const Vector2& cellSize) {
    // The text has its top row first, but Y grows upward, so row 0 has to be the bottom one.
    std::ranges::reverse(rows);
    std::vector<Collision::Convex> boxes;
    for (std::size_t bottom = 0; bottom < rows.size(); ++bottom) {
        std::size_t left = 0;
        // Searching from the start of the row again is fine, since the run just found has been
        // blanked; this also makes the loop end.
        while ((left = rows[bottom].find_first_not_of(kEmptyTiles)) != std::string::npos) {
            const std::size_t right = std::min(rows[bottom].find_first_of(kEmptyTiles, left), rows[bottom].size());
            std::size_t top = bottom;
            // Grows upward while the next row is solid over the whole run. With "##." below "###",
            // the first rectangle is 2 wide and 2 high, and the tile left at the upper right
            // becomes a second one.
            while (top < rows.size() && rows[top].size() >= right &&
                   rows[top].find_first_of(kEmptyTiles, left) >= right) {
                rows[top++].replace(left, right - left, right - left, kEmptyTiles.front());
            }
            const Rect area = Rect::FromMinMax(Vector2(left, bottom) * cellSize, Vector2(right, top) * cellSize);
            // A negative cell size mirrors the grid, and the half size must still be positive.
            boxes.emplace_back(
                Box{Math::FromXY(area.Center()), glm::mat3(1.0f), Math::FromXY(glm::abs(area.Size()) * 0.5f)});
        }
    }
    return boxes;
}

} // namespace

void BoxCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields.Add("size", _size);
}

Shape BoxCollider2D::MakeShape() const {
    const Matrix4 flat = FlatMatrix();
    // The angle comes from the X axis alone, so a skewed node still gives a true rectangle.
    const float radians = std::atan2(flat[0].y, flat[0].x);
    return Shape(Box::Flat(Vector2(flat[3]), _size * ScaleOf(flat), radians));
}

void CircleCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields.Add("radius", _radius);
}

Shape CircleCollider2D::MakeShape() const {
    const Matrix4 flat = FlatMatrix();
    const Vector2 scale = ScaleOf(flat);
    return Shape(Capsule::Sphere(Vector3(flat[3]), std::abs(_radius) * std::max(scale.x, scale.y)));
}

void CapsuleCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields.Add("size", _size);
    fields.Add("direction", _direction);
}

Shape CapsuleCollider2D::MakeShape() const {
    const Matrix4 flat = FlatMatrix();
    const Vector2 size = glm::abs(_size) * ScaleOf(flat);
    const int along = _direction == CapsuleDirection2D::Vertical ? 1 : 0;
    const Vector3 axis = Math::Normalized(Vector3(flat[along]));
    // The radius is half the crosswise size. A vertical capsule of 0.5 by 1 under a scale of (2,
    // 3) measures 1 by 3: radius 0.5, height 3.
    return Shape(Capsule::Around(Vector3(flat[3]), axis, 0.5f * size[1 - along], size[along]));
}

void TilemapCollider2D::Describe(Fields& fields) {
    Collider2D::Describe(fields);
    fields.Add("rows", _rows);
    fields.Add("cellSize", _cellSize);
}

Shape TilemapCollider2D::MakeShape() const {
    // The merged tiles do not depend on the node, so moving it costs no new merge.
    if (!_pieces) {
        _pieces = Collision::MakePieceSource(MergeTiles(_rows, _cellSize));
    }
    return {_pieces, FlatMatrix()};
}

void TilemapCollider2D::SetTiles(std::vector<std::string> rows, const Vector2& cellSize) {
    // Dropped before the change is announced, or the next shape would still show the old tiles.
    _pieces.reset();
    if (_rows != rows) {
        _rows = std::move(rows);
        OnTransformChanged();
    }
    Reshape(_cellSize, cellSize);
}

} // namespace Fenwyr::Engine
