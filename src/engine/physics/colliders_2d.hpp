#pragma once

#include "engine/base/objects/enum.hpp"
#include "engine/physics/collider.hpp"

// Sizes are in the node's space, and grow with its scale.

namespace Fenwyr::Engine {

namespace Collision {
class PieceSource;
}

/// A rectangle.
class BoxCollider2D final : public Collider2D {
public:
    void Describe(Fields& fields) override;
    Collision::Shape MakeShape() const override;

    Vector2 Size() const { return _size; }
    void SetSize(const Vector2& size) { Reshape(_size, size); }

private:
    Vector2 _size{1.0f, 1.0f};
};

/// A disc, scaled by the larger of its node's two scales.
class CircleCollider2D final : public Collider2D {
public:
    void Describe(Fields& fields) override;
    Collision::Shape MakeShape() const override;

    float Radius() const { return _radius; }
    void SetRadius(float radius) { Reshape(_radius, radius); }

private:
    float _radius = 0.5f;
};

FENWYR_ENUM(CapsuleDirection2D, std::uint8_t, Vertical, Horizontal);

/// A rectangle with two round ends; a disc when it is no longer than wide.
class CapsuleCollider2D final : public Collider2D {
public:
    void Describe(Fields& fields) override;
    Collision::Shape MakeShape() const override;

    Vector2 Size() const { return _size; }
    void SetSize(const Vector2& size) { Reshape(_size, size); }
    CapsuleDirection2D Direction() const { return _direction; }
    void SetDirection(CapsuleDirection2D direction) { Reshape(_direction, direction); }

private:
    Vector2 _size{0.5f, 1.0f};
    CapsuleDirection2D _direction = CapsuleDirection2D::Vertical;
};

/// A grid of solid tiles, whose bottom left corner is at the offset.
class TilemapCollider2D final : public Collider2D {
public:
    void Describe(Fields& fields) override;
    Collision::Shape MakeShape() const override;

    /// One text a row, the top one first. Every character but a space or a full stop is a solid tile.
    void SetTiles(std::vector<std::string> rows, const Vector2& cellSize);

private:
    std::vector<std::string> _rows;
    Vector2 _cellSize{1.0f, 1.0f};
    mutable std::shared_ptr<const Collision::PieceSource> _pieces;
};

} // namespace Fenwyr::Engine
