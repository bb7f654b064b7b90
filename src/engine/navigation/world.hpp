#pragma once

#include "engine/navigation/crowd.hpp"
#include "engine/navigation/mesh/mesh_query.hpp"
#include "engine/physics/shapes/convex.hpp"

#include <map>

namespace Fenwyr::Engine {
class NavMeshAgent;
class NavMeshObstacle;
class NavMeshSurface;
} // namespace Fenwyr::Engine

namespace Fenwyr::Engine::Navigation {

class TiledMesh;

/// After the colliders, and before anything of the game.
inline constexpr int kNavigationOrder = -999'000;
/// How far from the mesh either end of a path may be.
inline constexpr float kPathEndRange = 5.0f;

/// The navigation mesh of the open scenes, with the enabled components that use it.
class World {
public:
    static World& Get();
    ~World();

    void Add(const NavMeshSurface& surface);
    void Remove(const NavMeshSurface& surface);
    void Add(NavMeshAgent& agent);
    void Remove(const NavMeshAgent& agent);

    /// Has the obstacle looked at before the mesh is next used.
    void Unsettle(NavMeshObstacle& obstacle);
    void Remove(const NavMeshObstacle& obstacle);
    void SetCut(const NavMeshObstacle& obstacle, const Collision::Convex& shape);
    void RemoveCut(const NavMeshObstacle& obstacle);

    /// Bakes and carves what is due. Null when there is no mesh.
    const MeshQuery* Query();
    /// Changes whenever polygons change; never 0.
    std::uint32_t Revision() const { return _revision; }

    void StepAgents(float seconds);

private:
    World();

    void Bake();
    /// Passes 0 by when it wraps around.
    void Revise() { _revision = _revision == UINT32_MAX ? 1 : _revision + 1; }
    void PlanPendingPaths(const MeshQuery& query);

    std::vector<const NavMeshSurface*> _surfaces;
    bool _isBakeDue = false;
    std::unique_ptr<TiledMesh> _mesh;
    std::unique_ptr<MeshQuery> _query;
    std::uint32_t _revision = 1;

    std::vector<NavMeshObstacle*> _unsettled;
    /// Kept for the next mesh.
    std::map<std::intptr_t, Collision::Convex> _cuts;

    std::vector<NavMeshAgent*> _agents;
    /// The agents that are on the mesh in this step, and their places in the crowd.
    std::vector<NavMeshAgent*> _walkers;
    std::vector<CrowdMember> _members;
    /// The places in `_walkers` of those that wait for a path, in order.
    std::vector<std::uint32_t> _pendingWalkers;
    std::size_t _nextToPlan = 0;
    Crowd _crowd;
};

} // namespace Fenwyr::Engine::Navigation
