/*
 * Keeps the hole that an obstacle cuts in the mesh in line with its shape and pose. Changes do not
 * cut at once: they hand the obstacle to the world through `Unsettle`, and `Settle` later makes,
 * replaces or removes the cut. `_isUnsettled` keeps it from being handed over twice, and
 * `_isCutCurrent` from being cut again without need.
 */
#include "engine/navigation/nav_mesh_obstacle.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/navigation/world.hpp"

namespace Fenwyr::Engine {
namespace {

// Smaller moves than these are not worth rebuilding a tile for.
constexpr float kLeastMove = 0.1f;
constexpr float kLeastTurn = 2.0f;
constexpr double kTimeToStationary = 0.5;

} // namespace

void NavMeshObstacle::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("shape", _shape);
    fields.Add("center", _center);
    fields.Add("size", _size);
    fields.Add("radius", _radius);
    fields.Add("height", _height);
    fields.Add("carving", _isCarving);
    fields.Add("carveOnlyStationary", _carvesOnlyStationary);
}

void NavMeshObstacle::SetBox(const Vector3& center, const Vector3& size) {
    _shape = NavMeshObstacleShape::Box;
    _center = center;
    _size = size;
    NoteReshaped();
}

void NavMeshObstacle::SetCapsule(const Vector3& center, float radius, float height) {
    _shape = NavMeshObstacleShape::Capsule;
    _center = center;
    _radius = radius;
    _height = height;
    NoteReshaped();
}

void NavMeshObstacle::SetCarving(bool isCarving) {
    _isCarving = isCarving;
    NoteReshaped();
}

void NavMeshObstacle::SetCarveOnlyStationary(bool onlyStationary) {
    _carvesOnlyStationary = onlyStationary;
    // The shape is the same, so a cut that is already current can stay.
    OnTransformChanged();
}

void NavMeshObstacle::OnEnable() {
    WatchTransform();
    // Without an earlier pose, the first `Settle` sees no move, so a newly enabled obstacle cuts
    // without waiting.
    _pose.reset();
    _carveTime = 0.0;
    NoteReshaped();
}

void NavMeshObstacle::OnDisable() {
    // Cleared so that the next enabling can hand it over again.
    _isUnsettled = false;
    Navigation::World::Get().Remove(*this);
}

void NavMeshObstacle::OnTransformChanged() {
    if (IsActiveAndEnabled() && !std::exchange(_isUnsettled, true)) {
        Navigation::World::Get().Unsettle(*this);
    }
}

void NavMeshObstacle::NoteReshaped() {
    _isCutCurrent = false;
    OnTransformChanged();
}

bool NavMeshObstacle::Settle(Navigation::World& world) {
    const Node& node = GetNode();
    const Pose pose{node.Position(), node.Rotation(), node.WorldScale()};
    if (!_pose) {
        // Later poses are compared with the last one accepted, so slow drift adds up: of three
        // moves of 0.04 along a line, the third makes 0.12 and counts.
        _pose = pose;
    } else if (Math::Distance(pose.position, _pose->position) > kLeastMove ||
               Math::Angle(pose.rotation, _pose->rotation) > kLeastTurn || pose.scale != _pose->scale) {
        _pose = pose;
        _carveTime = Time::PreciseScaledTime() + kTimeToStationary;
        _isCutCurrent = false;
    }

    // A move seen at 10.0 seconds puts the cut off until 10.5, and each further move starts the
    // wait anew. Meanwhile the old cut is removed.
    _isUnsettled = _isCarving && _carvesOnlyStationary && Time::PreciseScaledTime() < _carveTime;
    if (_isUnsettled || !_isCarving) {
        world.RemoveCut(*this);
        _isCutCurrent = false;
    } else if (!std::exchange(_isCutCurrent, true)) {
        // The box takes half extents, so a size of 2 becomes 1 each way, and `abs` allows negative
        // sizes.
        Collision::Convex shape = Collision::Box{_center, glm::mat3(1.0f), glm::abs(_size) * 0.5f};
        if (_shape == NavMeshObstacleShape::Capsule) {
            shape = Collision::Capsule::Around(_center, Math::kUp, std::abs(_radius), _height);
        }
        // The shape was built in the node's own space, so the node's matrix takes it to the world.
        Collision::Transform(shape, node.WorldMatrix());
        world.SetCut(*this, shape);
    }
    return !_isUnsettled;
}

} // namespace Fenwyr::Engine
