/*
 * Keeps an agent placed on the mesh and walks it along its path. `Relocate` searches for the place
 * again only when the mesh's revision or the node's position differs from what was remembered, and
 * `PlanPath` starts from that place. For a step, `PrepareStep` describes the agent to the crowd,
 * and `Step` then follows the path or takes the crowd's swerve. Moves end in `GoTo`, which writes
 * the node and remembers its position, so that the agent's own walking is not taken for a move
 * from outside.
 */
#include "engine/navigation/nav_mesh_agent.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/navigation/world.hpp"

#include <algorithm>

namespace Fenwyr::Engine {
namespace {

using Navigation::MeshPoint;
using Navigation::MeshQuery;
using Navigation::World;

constexpr float kPlacementRange = 2.0f;
constexpr float kArrivalTolerance = 1e-3f;
/// Less than this share of the intended progress is no progress.
constexpr float kLeastProgress = 0.25f;
/// An agent that others hold up for this long walks through them for as long, so that no doorway stays jammed.
constexpr float kPatience = 1.0f;

float LevelDistance(const Vector3& from, const Vector3& to) {
    return Math::Distance(Math::XZ(from), Math::XZ(to));
}

Vector3 LevelDirection(const Vector3& from, const Vector3& to) {
    return Math::Normalized(Math::Flattened(to - from));
}

// A node without a parent has its own pose for its world pose. Read from there, a step need not bring the world pose
// up to date, nor read the memory that holds it, for an agent that stands or has just moved.

Vector3 PositionOf(const Node& node) {
    return node.Parent() ? node.Position() : node.LocalPosition();
}

Vector3 ScaleOf(const Node& node) {
    return node.Parent() ? node.WorldScale() : node.LocalScale();
}

} // namespace

void NavMeshAgent::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("speed", speed);
    fields.Add("stoppingDistance", stoppingDistance);
    fields.Add("radius", radius);
    fields.Add("height", height);
    fields.Add("baseOffset", baseOffset);
    fields.Add("areaMask", areaMask);
    fields.Add("obstacleAvoidanceType", obstacleAvoidanceType);
}

int NavMeshAgent::ExecutionOrder() const {
    return Navigation::kNavigationOrder;
}

bool NavMeshAgent::IsOnNavMesh() {
    return Locate() != nullptr;
}

bool NavMeshAgent::SetDestination(const Vector3& destination) {
    // Comes first because the path starts from `_place`, which this brings up to date.
    const MeshQuery* query = Locate();
    _destination = destination;
    return query && PlanPath(*query);
}

Vector3 NavMeshAgent::Destination() const {
    // This is the path's last corner, which can differ from the point that was asked for.
    return HasPath() ? _corners.back().position : GetNode().Position();
}

void NavMeshAgent::ResetPath() {
    _corners.clear();
    // A count of 0 is enough for `HasPath` to be false, whatever `_nextCorner` still holds.
    _cornerCount = 0;
    _isPathPending = false;
    ForgetRemainingDistance();
}

float NavMeshAgent::RemainingDistance() const {
    if (_remainingDistance >= 0.0f) {
        return _remainingDistance;
    }
    float distance = 0.0f;
    if (HasPath()) {
        distance += LevelDistance(_place.position, _nextCornerPosition);
    }
    // With 2 metres to the next corner and 3 from there to the last, the sum is 5. Without a path
    // the count is 0, so nothing is added.
    for (std::size_t corner = _nextCorner + 1u; corner < _cornerCount; ++corner) {
        distance += LevelDistance(_corners[corner - 1].position, _corners[corner].position);
    }
    _remainingDistance = distance;
    return distance;
}

void NavMeshAgent::Move(const Vector3& offset) {
    if (const MeshQuery* query = Locate()) {
        // The offset starts from the place on the mesh, not from the node, since `GoTo` adds the
        // base offset again. The path is kept.
        GoTo(query->MoveAlong(_place, _place.position + offset, areaMask));
    }
}

bool NavMeshAgent::Warp(const Vector3& position) {
    ResetPath();
    _velocity = Math::kZero;
    GetNode().SetPosition(position);
    // The node moves even if no mesh is near. `IsOnNavMesh` then sees the new position and settles
    // the agent on the mesh.
    return Math::IsFinite(position) && IsOnNavMesh();
}

void NavMeshAgent::OnEnable() {
    _stepNode = &GetNode();
    _knownRevision = 0;
    World::Get().Add(*this);
}

void NavMeshAgent::OnDisable() {
    ResetPath();
    _velocity = Math::kZero;
    _heldUpTime = 0.0f;
    World::Get().Remove(*this);
}

const MeshQuery* NavMeshAgent::Locate() {
    // `_stepNode` is set in `OnEnable`, so `Relocate` must not run for an agent that has not been
    // enabled.
    return IsActiveAndEnabled() ? Relocate(World::Get()) : nullptr;
}

const MeshQuery* NavMeshAgent::Relocate(World& world) {
    const MeshQuery* query = world.Query();
    const Vector3 position = PositionOf(*_stepNode);
    if (_knownRevision != world.Revision() || position != _knownPosition) {
        // Remembered even when the search fails, so an agent off the mesh does not search again
        // until it or the mesh changes.
        _knownRevision = world.Revision();
        _knownPosition = position;
        // A base offset of 0.5 on a node scaled by 2 puts the feet 1 metre below it.
        const Vector3 feet = position - Math::kUp * (baseOffset * ScaleOf(*_stepNode).y);
        const std::optional<MeshPoint> found = query ? query->Nearest(feet, kPlacementRange, areaMask) : std::nullopt;
        _isPlaced = found.has_value();
        ForgetRemainingDistance();
        if (found) {
            GoTo(*found);
            // The corners were found from another place or on another mesh. They serve until a new
            // path is planned.
            _isPathPending = HasPath();
        } else {
            ResetPath();
        }
    }
    return _isPlaced ? query : nullptr;
}

void NavMeshAgent::GoTo(const MeshPoint& point) {
    Node& node = *_stepNode;
    _place = point;
    _isPlaced = true;
    ForgetRemainingDistance();
    node.SetPosition(point.position + Math::kUp * (baseOffset * ScaleOf(node).y));
    // Read back from the node, because a parent's transform can round the position. `Relocate`
    // compares exactly, and would take the difference for a move.
    _knownPosition = PositionOf(node);
}

bool NavMeshAgent::PlanPath(const MeshQuery& query) {
    ResetPath();
    const std::optional<MeshPoint> end = query.Nearest(_destination, Navigation::kPathEndRange, areaMask);
    if (end) {
        query.FindPath(_place, *end, areaMask, _corners);
        _cornerCount = static_cast<std::uint16_t>(_corners.size());
        // Corner 0 is where the agent stands. With one corner or none, 1 is already past the end
        // and there is no path, though the answer is still true.
        SetNextCorner(1);
    }
    return end.has_value();
}

Navigation::CrowdMember NavMeshAgent::PrepareStep() {
    const Vector3 scale = glm::abs(ScaleOf(*_stepNode));
    // The wider level axis counts: a radius of 0.5 at scale (2, 1, 3) gives 1.5. `abs` above
    // handles mirrored nodes, and a negative or NaN radius becomes 0 below.
    const float scaledRadius = radius * std::max(scale.x, scale.z);
    constexpr float kWidest = 20.0f;
    Navigation::CrowdMember member{.position = _place.position,
                                   .radius = scaledRadius > 0.0f ? std::min(scaledRadius, kWidest) : 0.0f,
                                   .velocity = Math::XZ(_velocity),
                                   .height = height * scale.y};
    if (HasPath() && !isStopped) {
        member.wantedVelocity = Math::XZ(LevelDirection(_place.position, _nextCornerPosition) * UsableSpeed());
        // A negative time means that it is pushing through the others, so it avoids nobody.
        member.avoidance = _heldUpTime < 0.0f ? ObstacleAvoidanceType::None : obstacleAvoidanceType;
    }
    return member;
}

void NavMeshAgent::Step(const MeshQuery& query, const std::optional<Vector3>& swerve, float seconds) {
    _velocity = Math::kZero;
    if (!HasPath() || isStopped) {
        return;
    }
    // With 0.55 metres left and a stopping distance of 0.5, 0.05 is to go. A stride at speed 3.5
    // for 0.02 seconds is 0.07, so this step arrives and walks only the 0.05.
    const float toGo = RemainingDistance() - std::max(stoppingDistance, 0.0f);
    const float stride = UsableSpeed() * seconds;
    // Written as a negation so that a NaN counts as arriving and ends the path.
    const bool isArriving = !(toGo > stride + kArrivalTolerance);
    if (toGo > kArrivalTolerance) {
        const MeshPoint reached =
            swerve && !isArriving ? Swerve(query, *swerve, seconds) : FollowPath(query, std::min(stride, toGo));
        _velocity = (reached.position - _place.position) / seconds;
        GoTo(reached);
    }
    if (!swerve) {
        // With nobody in the way, a positive time drops to 0 at once, while a negative one climbs
        // back by the step: -1 becomes -0.98 after 0.02 seconds.
        _heldUpTime = std::min(_heldUpTime + seconds, 0.0f);
    }
    // A path that waits to be replanned is kept, as dropping it would also drop the request.
    if (isArriving && !_isPathPending) {
        ResetPath();
    }
    // The path is at hand now; the game asks for what is left of it before the next step.
    RemainingDistance();
}

// Walks corner by corner until the distance is used up. With 0.5 to walk and a corner 0.3 away, it
// goes 0.3, turns to the next corner and goes 0.2. Each round returns or moves on by one corner,
// so the loop ends.
MeshPoint NavMeshAgent::FollowPath(const MeshQuery& query, float distance) {
    MeshPoint place = _place;
    for (;;) {
        const Vector3 corner = _nextCornerPosition;
        const float toCorner = LevelDistance(place.position, corner);
        const float leg = std::min(distance, toCorner);
        const Vector3 target = leg < toCorner ? place.position + LevelDirection(place.position, corner) * leg : corner;
        const MeshPoint reached = query.MoveAlong(place, target, areaMask, _clearance);
        const float progress = toCorner - LevelDistance(reached.position, corner);
        // A leg of 1 metre must bring it at least 0.249 closer. The tolerance keeps a leg of no
        // length from counting as blocked.
        if (progress < kLeastProgress * leg - kArrivalTolerance) {
            // It has been pushed off its path, and a wall is now between it and the corner.
            _isPathPending = true;
            return reached;
        }
        if (leg < toCorner || _nextCorner + 1 == _cornerCount) {
            return reached;
        }
        place = reached;
        distance -= leg;
        SetNextCorner(_nextCorner + 1u);
    }
}

MeshPoint NavMeshAgent::Swerve(const MeshQuery& query, const Vector3& velocity, float seconds) {
    const MeshPoint reached = query.MoveAlong(_place, _place.position + velocity * seconds, areaMask, _clearance);
    const Vector3 corner = _nextCornerPosition;
    const float progress = LevelDistance(_place.position, corner) - LevelDistance(reached.position, corner);
    // At speed 3.5 for 0.02 seconds, it must get 0.0175 metres closer to the corner. Less adds the
    // step to the time; enough takes it off again, down to 0.
    _heldUpTime = progress < kLeastProgress * UsableSpeed() * seconds ? _heldUpTime + seconds
                                                                      : std::max(_heldUpTime - seconds, 0.0f);
    if (_heldUpTime > kPatience) {
        // The change of sign makes `PrepareStep` ask for no avoidance, until `Step` has counted
        // back up to 0.
        _heldUpTime = -kPatience;
    }
    // In a crowd it may never stand on the corner itself.
    if (_nextCorner + 1 < _cornerCount && query.IsClear(reached, _corners[_nextCorner + 1].position, areaMask)) {
        SetNextCorner(_nextCorner + 1u);
    }
    return reached;
}

Vector3 NavMeshAgent::PathEnd() const {
    if (!HasPath()) {
        return Math::kZero;
    }
    return _nextCorner + 1 == _cornerCount ? _nextCornerPosition : _corners.back().position;
}

void NavMeshAgent::SetNextCorner(std::size_t corner) {
    _nextCorner = static_cast<std::uint16_t>(corner);
    // A corner past the last has no position to copy; `HasPath` is false then.
    if (corner < _corners.size()) {
        _nextCornerPosition = _corners[corner].position;
    }
    ForgetRemainingDistance();
}

float NavMeshAgent::UsableSpeed() const {
    constexpr float kTopSpeed = 1000.0f;
    // A negative or NaN speed gives 0, and an infinite one the top speed.
    return speed > 0.0f ? std::min(speed, kTopSpeed) : 0.0f;
}

} // namespace Fenwyr::Engine
