#pragma once

#include "engine/navigation/crowd.hpp"
#include "engine/navigation/mesh/mesh_query.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/scene/component.hpp"

namespace Fenwyr::Engine {

namespace Navigation {
class World;
}

/// Walks its node along the navigation mesh, once a frame after the updates, at full speed from the first step.
///
/// It never turns the node, and writes its position only to walk or to settle on the mesh. When something else moves
/// the node, the agent carries on from there. Off the mesh, or disabled, it does nothing.
class NavMeshAgent final : public Component {
    // The settings and the state lie in the order in which a frame reads them, so that each lies in as few lines of
    // memory as it can wherever the agent lies: first what a step reads of an agent that stands, as half of a crowd
    // does, in two lines, ending with what the game's own updates read of it, and then what they and a step read of
    // one that walks. What only paths and settings use comes last.
public:
    /// Its size to other agents, before the node's scale.
    float radius = 0.5f;
    float height = 2.0f;

private:
    /// What `_place` was found for.
    Vector3 _knownPosition;
    /// The node while the agent is enabled, so that a step need not read the first bytes of the component for it.
    Node* _stepNode = nullptr;
    std::uint32_t _knownRevision = 0;
    /// Where it stands on the mesh, while `_isPlaced`.
    Navigation::MeshPoint _place;
    /// A path has no more than some hundred corners.
    std::uint16_t _nextCorner = 0;
    /// The size of `_corners`, so that an agent without a path is known as one without a look at them.
    std::uint16_t _cornerCount = 0;
    Vector3 _velocity;

public:
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::Medium;
    /// A stopped agent keeps its path.
    bool isStopped = false;

private:
    bool _isPathPending = false;
    /// False while it is off the mesh.
    bool _isPlaced = false;

public:
    /// Metres a second, measured level.
    float speed = 3.5f;

private:
    /// Negative until it is known.
    mutable float _remainingDistance = -1.0f;

public:
    /// It arrives when this much of the path is left.
    float stoppingDistance = 0.0f;

private:
    /// Seconds for which others have held it up; negative while it pushes through them.
    float _heldUpTime = 0.0f;
    /// That of `_corners[_nextCorner]` while it has a path, so that the walk to the last corner need not read them.
    Vector3 _nextCornerPosition;

public:
    int areaMask = kAllAreas;

private:
    /// Where the walk can go on without a search of the mesh.
    Navigation::Clearance _clearance;

public:
    /// How far above the mesh the node is.
    float baseOffset = 0.0f;

private:
    Vector3 _destination;
    std::vector<Navigation::MeshPoint> _corners;

public:
    void Describe(Fields& fields) override;
    int ExecutionOrder() const override;

    /// Whether the mesh is within two metres of it.
    bool IsOnNavMesh();
    /// Finds a path inside the call, to the point or as near as it can get. With no mesh within 5 metres of the point
    /// it answers false and has no path.
    bool SetDestination(const Vector3& destination);
    /// Where the path leads; without one, where it stands.
    Vector3 Destination() const;
    void ResetPath();
    /// False again once it has arrived.
    bool HasPath() const { return _nextCorner < _cornerCount; }
    /// True while it waits its turn for a new path, after the mesh has changed or it was moved. It walks on meanwhile.
    bool IsPathPending() const { return _isPathPending; }
    /// The level length of the rest of the path; 0 without one. Kept from one call to the next while the agent stays
    /// where it is on the same path.
    float RemainingDistance() const;
    /// How it moved along its path in the last frame.
    Vector3 Velocity() const { return _velocity; }

    /// Asks for what the game's own updates read of it each frame, from its path to its stopping distance, for a walk
    /// over many entities that comes to this one a little later. Those 32 bytes lie in the lines of their ends wherever
    /// the agent lies. It changes nothing.
    void PrefetchState() const {
        __builtin_prefetch(&_nextCorner);
        __builtin_prefetch(&stoppingDistance);
    }

    /// Moves at once, sliding along the edges of the mesh.
    void Move(const Vector3& offset);
    /// Puts the node there and drops the path. Answers whether that is on the mesh.
    bool Warp(const Vector3& position);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Navigation::World;

    /// Finds its place again if the mesh or the node has changed. Gives null when it is not on a mesh.
    const Navigation::MeshQuery* Locate();
    /// The same for an agent that is known to be enabled, as each one that the world steps is.
    const Navigation::MeshQuery* Relocate(Navigation::World& world);
    void GoTo(const Navigation::MeshPoint& point);
    bool PlanPath(const Navigation::MeshQuery& query);
    Navigation::CrowdMember PrepareStep();
    /// Asks for the memory that finding the agent and preparing its step read, for a walk over many agents that comes
    /// to this one a little later. It changes nothing.
    void PrefetchStep() const {
        __builtin_prefetch(&radius);
        __builtin_prefetch(&_place);
        __builtin_prefetch(&areaMask);
    }
    /// The same for the step of a walker, which also reads where it can walk on without a search, and how far above
    /// the mesh its node stands.
    void PrefetchWalk() const {
        PrefetchStep();
        __builtin_prefetch(&baseOffset);
    }

    /// Where the path ends, which only steering a walker asks, and only when someone is in its way; the origin without
    /// one.
    Vector3 PathEnd() const;
    void Step(const Navigation::MeshQuery& query, const std::optional<Vector3>& swerve, float seconds);
    Navigation::MeshPoint FollowPath(const Navigation::MeshQuery& query, float distance);
    Navigation::MeshPoint Swerve(const Navigation::MeshQuery& query, const Vector3& velocity, float seconds);
    float UsableSpeed() const;
    /// Goes on to that corner of the path, or to its end.
    void SetNextCorner(std::size_t corner);
    /// To be called whenever the place, the corners or the next corner change.
    void ForgetRemainingDistance() { _remainingDistance = -1.0f; }
};

} // namespace Fenwyr::Engine
