/*
 * Turns the settings of the 3D colliders into shapes at the node's present pose. Box, sphere and
 * capsule work the node's scale into their measures, whereas mesh and terrain pair a source of
 * pieces with a matrix. Only the terrain holds on to its source here, until `SetData` replaces the
 * data.
 */
#include "engine/physics/colliders_3d.hpp"

#include "engine/assets/terrain_data.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/physics/shapes/piece_sources.hpp"

#include <algorithm>

namespace Fenwyr::Engine {

using Collision::Capsule;
using Collision::Shape;

void BoxCollider::Describe(Fields& fields) {
    Collider3D::Describe(fields);
    fields.Add("center", _center);
    fields.Add("size", _size);
}

Shape BoxCollider::MakeShape() const {
    const Node& node = GetNode();
    // A mirrored node must not give a negative half size: a size of (2, 1, 1) under a scale of
    // (-3, 2, 1) gives (3, 1, 0.5).
    const Vector3 halfSize = glm::abs(_size * node.WorldScale()) * 0.5f;
    return Shape(Collision::Box{node.TransformPoint(_center), glm::mat3_cast(node.Rotation()), halfSize});
}

void SphereCollider::Describe(Fields& fields) {
    Collider3D::Describe(fields);
    fields.Add("center", _center);
    fields.Add("radius", _radius);
}

Shape SphereCollider::MakeShape() const {
    const Vector3 scale = glm::abs(GetNode().WorldScale());
    const float radius = std::abs(_radius) * std::max({scale.x, scale.y, scale.z});
    return Shape(Capsule::Sphere(GetNode().TransformPoint(_center), radius));
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider3D::Describe(fields);
    fields.Add("center", _center);
    fields.Add("radius", _radius);
    fields.Add("height", _height);
    fields.Add("direction", _direction);
}

Shape CapsuleCollider::MakeShape() const {
    const Node& node = GetNode();
    // The remainder keeps a stray number within the three axes, since it is used as an index
    // below.
    const int along = ToNumber(_direction) % 3;
    const Vector3 scale = glm::abs(node.WorldScale());
    // The two axes across count for the radius. Along Y with a scale of (1, 4, 2), a radius of 0.5
    // becomes 1 and a height of 2 becomes 8.
    const float radius = std::abs(_radius) * std::max(scale[(along + 1) % 3], scale[(along + 2) % 3]);
    const Vector3 axis = node.TransformDirection(glm::mat3(1.0f)[along]);
    return Shape(Capsule::Around(node.TransformPoint(_center), axis, radius, _height * scale[along]));
}

void MeshCollider::Describe(Fields& fields) {
    Collider3D::Describe(fields);
    fields.Add("mesh", _mesh);
}

Shape MeshCollider::MakeShape() const {
    return {Collision::MakeMeshSource(_mesh), GetNode().WorldMatrix()};
}

void TerrainCollider::Describe(Fields& fields) {
    Collider3D::Describe(fields);
    fields.Add("data", _data);
}

Shape TerrainCollider::MakeShape() const {
    if (!_pieces) {
        // The flag asks for the trees as well; `MakeGroundShape` passes false and makes a new
        // source on each call.
        _pieces = Collision::MakeTerrainSource(_data, true);
    }
    return {_pieces, Math::Compose(GetNode().Position(), Math::kIdentity, Math::kOne)};
}

Shape TerrainCollider::MakeGroundShape() const {
    return {Collision::MakeTerrainSource(_data, false),
            Math::Compose(GetNode().Position(), Math::kIdentity, Math::kOne)};
}

void TerrainCollider::SetData(const std::shared_ptr<TerrainData>& data) {
    // Without this, `MakeShape` would go on handing out pieces made from the former data.
    _pieces.reset();
    Reshape(_data, data);
}

} // namespace Fenwyr::Engine
