/*
 * Finds where a walker may stand, moves it and plans its paths on one mesh, by way of Detour's
 * query. Points travel as a position with its polygon: a search by position gives the first one,
 * and moves and paths take and return such points, with heights from the mesh's measured ground. A
 * path is a search over polygons, pulled straight and then shortened by straight-line tests. The
 * const methods still share the query's search nodes, so two threads must not use one object at
 * once.
 */
#include "engine/navigation/mesh/mesh_query.hpp"

#include "engine/navigation/mesh/tiled_mesh.hpp"

#include <DetourCommon.h>
#include <DetourNavMeshQuery.h>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

namespace Fenwyr::Engine::Navigation {
namespace {

using glm::value_ptr;

constexpr int kSearchNodes = 8192;
constexpr int kMostPathPolygons = 1024;
constexpr int kMostCorners = 256;

// Only the low 16 bits of the areas count, as Detour's flags are no wider; with none set no
// polygon passes.
dtQueryFilter FilterFor(int areas) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<std::uint16_t>(areas));
    return filter;
}

/// Hands each polygon of a search to a function.
template <typename Visit>
class PolygonVisitor final : public dtPolyQuery {
public:
    // The function is copied here and again by for_each, so it has to keep its results through
    // references.
    explicit PolygonVisitor(Visit visit) : _visit(visit) {}

    void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
        std::ranges::for_each(std::span(polygons, count), _visit);
    }

private:
    Visit _visit;
};

} // namespace

MeshQuery::MeshQuery(const TiledMesh& mesh) : _mesh(mesh), _query(std::make_unique<dtNavMeshQuery>()) {
    // Detour keeps the pointer, so the mesh must outlive this object.
    if (dtStatusFailed(_query->init(&mesh.Polygons(), kSearchNodes))) {
        throw std::bad_alloc();
    }
}

// Defined here because unique_ptr needs the whole of dtNavMeshQuery to delete it, and the header
// only declares it.
MeshQuery::~MeshQuery() = default;

std::optional<MeshPoint> MeshQuery::Nearest(const Vector3& position, float maxDistance, int areas) const {
    if (!Collision::IsInWorld(position) || !(maxDistance >= 0.0f)) {
        return std::nullopt;
    }
    std::optional<MeshPoint> nearest;
    float least = maxDistance;
    PolygonVisitor visitor([&](dtPolyRef polygon) {
        const MeshPoint candidate = NearestOn(polygon, position);
        const float distance = Math::Distance(candidate.position, position);
        if (distance <= least) {
            least = distance;
            nearest = candidate;
        }
    });
    const dtQueryFilter filter = FilterFor(areas);
    const Bounds& whole = _mesh.GetBounds();
    // Searching round the closest point of the bounds misses nothing: no point within them is
    // farther from it than from the position itself.
    const Vector3 center = whole.ClosestPoint(position);
    const float widest = Math::Length(whole.Size());
    constexpr float kReachGrowth = 4.0f;
    // The box grows fourfold until the best distance lies within it, so nothing outside can be
    // nearer. With a limit of 10 m the reaches are 1, 4 and 10; a polygon found 3 m away in the
    // first round makes the second reach 3, which ends the search. Without a limit it ends once
    // the reach spans the mesh.
    for (float reach = std::min(1.0f, least);; reach = std::min(reach * kReachGrowth, least)) {
        // The ground may rise well above or below a polygon's corners.
        const Vector3 extents(reach, reach + _mesh.TileSize(), reach);
        _query->queryPolygons(value_ptr(center), value_ptr(extents), &filter, &visitor);
        if (least <= reach || reach >= widest) {
            return nearest;
        }
    }
}

MeshPoint MeshQuery::MoveAlong(const MeshPoint& from, const Vector3& target, int areas) const {
    if (!Collision::IsInWorld(target)) {
        return from;
    }
    const auto isAt = [](const MeshPoint& point, const Vector3& goal) {
        return Math::XZ(point.position) == Math::XZ(goal);
    };
    MeshPoint reached = SlideTowards(from, target, areas);
    if (isAt(reached, target)) {
        return reached;
    }
    // Paths run exactly along edges, where a point may count as being in neither polygon; one just beside it does not.
    constexpr float kNudge = 1e-3f;
    const Vector3 side = Math::Normalized(Math::Cross(Math::kUp, target - from.position)) * kNudge;
    // A nudged move counts only if it arrives exactly; the point is then put back on the target,
    // within the polygon found.
    for (const Vector3& beside : {target + side, target - side}) {
        if (const MeshPoint nudged = SlideTowards(from, beside, areas); isAt(nudged, beside)) {
            return NearestOn(nudged.polygon, target);
        }
    }
    return reached;
}

MeshPoint MeshQuery::MoveAlong(const MeshPoint& from, const Vector3& target, int areas, Clearance& clearance) const {
    // Detour's search ends at once, on the target itself, when the target lies inside the polygon that it starts in.
    if (from.polygon == clearance.polygon && Math::Distance(Math::XZ(target), clearance.center) < clearance.radius &&
        Collision::IsInWorld(target)) {
        // An empty clearance never leads here, since no distance is below a radius of 0.
        return OnGround(from.polygon, target);
    }
    const MeshPoint reached = MoveAlong(from, target, areas);
    // Belongs to the point returned, and helps only when the next move starts in the same polygon.
    clearance = ClearanceAt(reached);
    return reached;
}

Clearance MeshQuery::ClearanceAt(const MeshPoint& point) const {
    // Well short of the edges, where rounding cannot put a point on the wrong side of one.
    constexpr float kMargin = 0.01f;
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    if (dtStatusFailed(_mesh.Polygons().getTileAndPolyByRef(point.polygon, &tile, &polygon))) {
        return {};
    }
    std::array<float, 3 * DT_VERTS_PER_POLYGON> corners;
    for (int corner = 0; corner < polygon->vertCount; ++corner) {
        std::copy_n(&tile->verts[3 * polygon->verts[corner]], 3, &corners[3 * corner]);
    }
    std::array<float, DT_VERTS_PER_POLYGON> edgeDistances;
    std::array<float, DT_VERTS_PER_POLYGON> edgeShares;
    if (!dtDistancePtPolyEdgesSqr(value_ptr(point.position), corners.data(), polygon->vertCount, edgeDistances.data(),
                                  edgeShares.data())) {
        return {};
    }
    // The polygon is convex, so a circle up to its nearest edge stays inside: a squared distance
    // of 0.25 gives 0.5 - 0.01 = 0.49 m. Closer to an edge than the margin, the radius is negative
    // and matches nothing.
    const float nearest = *std::min_element(edgeDistances.begin(), edgeDistances.begin() + polygon->vertCount);
    return {Math::XZ(point.position), std::sqrt(nearest) - kMargin, point.polygon};
}

MeshPoint MeshQuery::SlideTowards(const MeshPoint& from, const Vector3& target, int areas) const {
    constexpr int kMostVisited = 64;
    const dtQueryFilter filter = FilterFor(areas);
    dtPolyRef visited[kMostVisited];
    int visitedCount = 0;
    Vector3 reached;
    const dtStatus status = _query->moveAlongSurface(from.polygon, value_ptr(from.position), value_ptr(target), &filter,
                                                     value_ptr(reached), visited, &visitedCount, kMostVisited);
    // Detour does not fit the height of the point it reaches, so the ground gives it; a failed
    // search leaves the walker where it was.
    return dtStatusSucceed(status) && visitedCount > 0 ? OnGround(visited[visitedCount - 1], reached) : from;
}

bool MeshQuery::IsClear(const MeshPoint& from, const Vector3& target, int areas) const {
    constexpr int kMostVisited = 256;
    constexpr float kArrival = 0.01f;
    constexpr float kSameFloor = 0.5f;
    const dtQueryFilter filter = FilterFor(areas);
    dtPolyRef visited[kMostVisited];
    int visitedCount = 0;
    // Detour gives a huge share when no wall is met, hence the cap at 1 below. A share of 0.999
    // leaves 5 mm of a 5 m way, which counts as arrived, but 20 mm of a 20 m way, which does not.
    float share = 0.0f;
    Vector3 wallNormal;
    const dtStatus status = _query->raycast(from.polygon, value_ptr(from.position), value_ptr(target), &filter, &share,
                                            value_ptr(wallNormal), visited, &visitedCount, kMostVisited);
    // Compared with plain success, because a ray through more than 256 polygons carries an extra
    // flag and has to count as blocked.
    if (status != DT_SUCCESS || visitedCount == 0) {
        return false;
    }
    // The ray is level, so it may well have ended under a bridge on which the target lies.
    return (1.0f - std::min(share, 1.0f)) * Math::Distance(from.position, target) < kArrival &&
           std::abs(_mesh.GroundHeight(visited[visitedCount - 1], target) - target.y) < kSameFloor;
}

bool MeshQuery::FindPath(const MeshPoint& from, const MeshPoint& to, int areas, std::vector<MeshPoint>& corners) const {
    corners.assign(1, from);
    if (from.polygon == to.polygon || IsClear(from, to.position, areas)) {
        corners.push_back(to);
        return true;
    }
    const dtQueryFilter filter = FilterFor(areas);
    dtPolyRef corridor[kMostPathPolygons];
    int corridorLength = 0;
    // Fills the corridor anew and gives the point of its last polygon that is nearest the goal, or
    // `from` when there is no corridor.
    const auto searchTowards = [&](const MeshPoint& goal) {
        _query->findPath(from.polygon, goal.polygon, value_ptr(from.position), value_ptr(goal.position), &filter,
                         corridor, &corridorLength, kMostPathPolygons);
        return corridorLength > 0 ? NearestOn(corridor[corridorLength - 1], goal.position) : from;
    };
    MeshPoint end = searchTowards(to);
    if (end.polygon != to.polygon) {
        // A search that fails ends on a polygon that is only roughly the nearest.
        end = searchTowards(MoveAlong(end, to.position, areas));
    }
    float positions[3 * kMostCorners];
    dtPolyRef polygons[kMostCorners];
    int count = 0;
    _query->findStraightPath(value_ptr(from.position), value_ptr(end.position), corridor, corridorLength, positions,
                             nullptr, polygons, &count, kMostCorners);
    for (int corner = 1; corner < count; ++corner) {
        // Detour names no polygon for the end of the path.
        corners.push_back(polygons[corner] == 0 ? end
                                                : OnGround(polygons[corner], glm::make_vec3(&positions[3 * corner])));
    }
    CutCorners(areas, corners);
    // A full buffer may have cut the path short, so it does not count as arriving.
    return end.polygon == to.polygon && count < kMostCorners;
}

MeshPoint MeshQuery::OnGround(std::uint32_t polygon, const Vector3& position) const {
    return {{position.x, _mesh.GroundHeight(polygon, position), position.z}, polygon};
}

// Works in the level plane: a position over the polygon keeps its place, and any other goes to the
// polygon's edge.
MeshPoint MeshQuery::NearestOn(std::uint32_t polygon, const Vector3& position) const {
    Vector3 nearest = position;
    _query->closestPointOnPolyBoundary(polygon, value_ptr(position), value_ptr(nearest));
    return OnGround(polygon, nearest);
}

void MeshQuery::CutCorners(int areas, std::vector<MeshPoint>& corners) const {
    // A corridor of square tiles bends at their corners even in open country.
    constexpr std::size_t kLookAhead = 6;
    for (std::size_t anchor = 0; anchor + 2 < corners.size(); ++anchor) {
        // The farthest corner is tried first: if corner 4 is clear from corner 0, corners 1 to 3
        // are erased together and the search goes on from what was corner 4. The two ends of the
        // path are never erased.
        for (std::size_t far = std::min(anchor + kLookAhead, corners.size() - 1); far > anchor + 1; --far) {
            if (IsClear(corners[anchor], corners[far].position, areas)) {
                corners.erase(corners.begin() + anchor + 1, corners.begin() + far);
                break;
            }
        }
    }
}

} // namespace Fenwyr::Engine::Navigation
