#include "engine/navigation/world.hpp"

#include "engine/base/digests.hpp"
#include "engine/base/files.hpp"
#include "engine/base/log.hpp"
#include "engine/navigation/mesh/baker.hpp"
#include "engine/navigation/mesh/tiled_mesh.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/navigation/nav_mesh_surface.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/colliders_3d.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/platform/application.hpp"
#include "engine/scene/scenes.hpp"

#include <algorithm>

namespace Fenwyr::Engine::Navigation {
namespace {

constexpr int kLastArea = 15;

std::intptr_t IdOf(const NavMeshObstacle& obstacle) {
    return reinterpret_cast<std::intptr_t>(&obstacle);
}

bool IsScenery(const Collider& collider) {
    return collider.IsEnabled() && !collider.IsTrigger() && !collider.IsDoomed() &&
           !collider.FindInParents<CharacterController>() && !collider.FindInParents<PhysicsBody>() &&
           !collider.FindInParents<NavMeshAgent>() && !collider.FindInParents<NavMeshObstacle>();
}

std::vector<BakeSource> GatherSources(int layerMask) {
    std::vector<BakeSource> sources;
    for (const Collider3D* collider : Scenes::FindAll<Collider3D>()) {
        const NavMeshModifier* modifier = collider->FindInParents<NavMeshModifier>();
        const bool isOnLayer = (layerMask >> collider->GetNode().Layer() & 1) != 0;
        if (!isOnLayer || !IsScenery(*collider) || (modifier && modifier->ignoreFromBuild)) {
            continue;
        }
        const auto* terrain = dynamic_cast<const TerrainCollider*>(collider);
        BakeSource source{terrain ? terrain->MakeGroundShape() : collider->MakeShape(), 0};
        if (modifier) {
            source.area = modifier->walkable ? std::optional(Math::Clamp(modifier->area, 0, kLastArea)) : std::nullopt;
        }
        if (!source.shape.IsEmpty()) {
            sources.push_back(std::move(source));
        }
    }
    return sources;
}

} // namespace

World::World() = default;

World::~World() = default;

World& World::Get() {
    static World s_world;
    return s_world;
}

void World::Add(const NavMeshSurface& surface) {
    _surfaces.push_back(&surface);
    _isBakeDue = true;
}

void World::Remove(const NavMeshSurface& surface) {
    std::erase(_surfaces, &surface);
    _isBakeDue = true;
}

void World::Add(NavMeshAgent& agent) {
    _agents.push_back(&agent);
}

void World::Remove(const NavMeshAgent& agent) {
    std::erase(_agents, &agent);
}

void World::Unsettle(NavMeshObstacle& obstacle) {
    _unsettled.push_back(&obstacle);
}

void World::Remove(const NavMeshObstacle& obstacle) {
    std::erase(_unsettled, &obstacle);
    RemoveCut(obstacle);
}

void World::SetCut(const NavMeshObstacle& obstacle, const Collision::Convex& shape) {
    RemoveCut(obstacle);
    if (Collision::IsInWorld(Collision::BoundsOf(shape))) {
        _cuts.emplace(IdOf(obstacle), shape);
        if (_mesh) {
            _mesh->SetObstacle(IdOf(obstacle), shape);
        }
    }
}

void World::RemoveCut(const NavMeshObstacle& obstacle) {
    if (_cuts.erase(IdOf(obstacle)) > 0 && _mesh) {
        _mesh->RemoveObstacle(IdOf(obstacle));
    }
}

const MeshQuery* World::Query() {
    if (std::exchange(_isBakeDue, false)) {
        Bake();
    }
    std::erase_if(_unsettled, [this](NavMeshObstacle* obstacle) { return obstacle->Settle(*this); });
    if (_mesh && _mesh->RebuildChangedTiles()) {
        Revise();
    }
    return _query.get();
}

void World::Bake() {
    Revise();
    _query.reset();
    _mesh.reset();
    if (_surfaces.empty()) {
        return;
    }
    const NavMeshSurface& surface = *_surfaces.back();
    const std::vector<BakeSource> sources = GatherSources(surface.layerMask);
    const std::string fileName = Digests::Md5Hex(Scenes::ActiveName()) + ".navmesh";
    const std::string path = Files::Join(Files::Join(Application::DataFolder(), "navigation"), fileName);
    Result<std::vector<TileLayer>> layers = BakeCached(sources, surface.settings, path);
    if (!layers) {
        Log::Error("NavMeshSurface", "No mesh for {}: {}", surface.GetNode().Path(), layers.Reason());
        return;
    }
    _mesh = std::make_unique<TiledMesh>(std::move(*layers), surface.settings);
    _query = std::make_unique<MeshQuery>(*_mesh);
    for (const auto& [id, shape] : _cuts) {
        _mesh->SetObstacle(id, shape);
    }
}

void World::StepAgents(float seconds) {
    const MeshQuery* query = Query();
    if (!query || seconds <= 0.0f) {
        return;
    }
    _walkers.clear();
    _members.clear();
    _pendingWalkers.clear();
    // One walk finds each agent and tells the crowd about it, while its memory is at hand; the few whose paths are
    // planned below are told again. With thousands of agents none is still in the cache from the step before, so each
    // is asked for some agents ahead, and its node once the agent, which names the node, has had time to arrive.
    constexpr std::size_t kAgentsAhead = 8;
    constexpr std::size_t kNodesAhead = 4;
    const std::size_t agents = _agents.size();
    for (std::size_t index = 0; index < agents; ++index) {
        if (index + kAgentsAhead < agents) {
            _agents[index + kAgentsAhead]->PrefetchStep();
        }
        if (index + kNodesAhead < agents) {
            _agents[index + kNodesAhead]->_stepNode->PrefetchWorld();
        }
        NavMeshAgent* agent = _agents[index];
        if (agent->Relocate(*this)) {
            if (agent->IsPathPending()) {
                _pendingWalkers.push_back(static_cast<std::uint32_t>(_walkers.size()));
            }
            _walkers.push_back(agent);
            _members.push_back(agent->PrepareStep());
        }
    }
    PlanPendingPaths(*query);
    _crowd.SetMembers(_members);
    // The crowd's walk has pushed the agents out of the cache again by now, so the walkers are asked for ahead in the
    // same way, and with their nodes the first line, which a move reads for the children. What the move then reads,
    // one object naming the next, is asked for a stage at a time, nearer and nearer the walker that moves.
    const std::size_t walkers = _walkers.size();
    const auto nodeAt = [this, walkers](std::size_t index) {
        return index < walkers ? _walkers[index]->_stepNode : nullptr;
    };
    for (std::size_t index = 0; index < walkers; ++index) {
        if (index + kAgentsAhead < walkers) {
            _walkers[index + kAgentsAhead]->PrefetchWalk();
        }
        if (const Node* node = nodeAt(index + kNodesAhead)) {
            __builtin_prefetch(node);
            node->PrefetchPose();
        }
        if (const Node* node = nodeAt(index + 3)) {
            node->PrefetchMoveWatcher();
        }
        if (const Node* node = nodeAt(index + 2)) {
            node->PrefetchFreshChildren();
        }
        if (const Node* node = nodeAt(index + 1)) {
            node->PrefetchFreshChildrenWatchers();
        }
        NavMeshAgent& walker = *_walkers[index];
        walker.Step(*query, _crowd.Steer(_members[index], [&walker] { return walker.PathEnd(); }), seconds);
    }
}

void World::PlanPendingPaths(const MeshQuery& query) {
    // One new obstacle puts every path in doubt, and finding them all at once would stall the frame. The turn goes
    // round the walkers, starting after the last one planned; only those that were pending when the step found them
    // are looked at, and planning one changes no other.
    constexpr std::size_t kMostPlans = 48;
    const std::size_t walkers = _walkers.size();
    if (walkers == 0) {
        return;
    }
    // A turn that went round the whole list without using up the plans ends where it began; one that began past the
    // end begins again at the first walker, as one that began at the last does.
    const std::size_t last = std::min(_nextToPlan, walkers - 1);
    _nextToPlan = last;
    const std::size_t pending = _pendingWalkers.size();
    if (pending == 0) {
        return;
    }
    const std::size_t first = static_cast<std::size_t>(
        std::upper_bound(_pendingWalkers.begin(), _pendingWalkers.end(), last) - _pendingWalkers.begin());
    const std::size_t plans = std::min(pending, kMostPlans);
    for (std::size_t planned = 0; planned < plans; ++planned) {
        const std::size_t walker = _pendingWalkers[(first + planned) % pending];
        _walkers[walker]->PlanPath(query);
        _members[walker] = _walkers[walker]->PrepareStep();
    }
    // A turn that used up the plans ends on the last one it planned.
    if (plans == kMostPlans) {
        _nextToPlan = _pendingWalkers[(first + plans - 1) % pending];
    }
}

} // namespace Fenwyr::Engine::Navigation
