#pragma once

#include "engine/base/objects/enum.hpp"
#include "engine/physics/collider.hpp"

// Centres and sizes are in the node's space, and grow with its scale.

namespace Fenwyr::Engine {

struct MeshData;
struct TerrainData;

namespace Collision {
class PieceSource;
}

/// A box.
class BoxCollider final : public Collider3D {
public:
    void Describe(Fields& fields) override;
    Collision::Shape MakeShape() const override;

    Vector3 Center() const { return _center; }
    void SetCenter(const Vector3& center) { Reshape(_center, center); }
    Vector3 Size() const { return _size; }
    void SetSize(const Vector3& size) { Reshape(_size, size); }

private:
    Vector3 _center;
    Vector3 _size = Math::kOne;
};

/// A ball, scaled by the largest of its node's scales.
class SphereCollider final : public Collider3D {
public:
    void Describe(Fields& fields) override;
    Collision::Shape MakeShape() const override;

    Vector3 Center() const { return _center; }
    void SetCenter(const Vector3& center) { Reshape(_center, center); }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { Reshape(_radius, radius); }

private:
    Vector3 _center;
    float _radius = 0.5f;
};

FENWYR_ENUM(CapsuleDirection, std::uint8_t, X, Y, Z);

/// A cylinder with round ends, along one of its node's axes.
class CapsuleCollider final : public Collider3D {
public:
    void Describe(Fields& fields) override;
    Collision::Shape MakeShape() const override;

    Vector3 Center() const { return _center; }
    void SetCenter(const Vector3& center) { Reshape(_center, center); }
    float Radius() const { return _radius; }
    void SetRadius(float radius) { Reshape(_radius, radius); }
    /// From tip to tip.
    float Height() const { return _height; }
    void SetHeight(float height) { Reshape(_height, height); }
    CapsuleDirection Direction() const { return _direction; }
    void SetDirection(CapsuleDirection direction) { Reshape(_direction, direction); }

private:
    Vector3 _center;
    float _radius = 0.5f;
    float _height = 2.0f;
    CapsuleDirection _direction = CapsuleDirection::Y;
};

/// The triangles of a mesh: a surface with no inside, whose fronts alone stop rays. On a dynamic body it is a box.
class MeshCollider final : public Collider3D {
public:
    void Describe(Fields& fields) override;
    Collision::Shape MakeShape() const override;

    /// May be null.
    const std::shared_ptr<MeshData>& Mesh() const { return _mesh; }
    void SetMesh(const std::shared_ptr<MeshData>& mesh) { Reshape(_mesh, mesh); }

private:
    std::shared_ptr<MeshData> _mesh;
};

/// The ground of a terrain and the colliders of its trees, from the node's position; rotation and scale do not count.
class TerrainCollider final : public Collider3D {
public:
    void Describe(Fields& fields) override;
    Collision::Shape MakeShape() const override;
    /// The shape without the trees.
    Collision::Shape MakeGroundShape() const;

    const std::shared_ptr<TerrainData>& Data() const { return _data; }
    void SetData(const std::shared_ptr<TerrainData>& data);

private:
    std::shared_ptr<TerrainData> _data;
    mutable std::shared_ptr<const Collision::PieceSource> _pieces;
};

} // namespace Fenwyr::Engine
