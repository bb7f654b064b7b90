#pragma once

#include "engine/base/math/math.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class dtNavMeshQuery;

namespace Fenwyr::Engine::Navigation {

class TiledMesh;

/// A place on the ground, with the polygon that holds it. Rebuilding a tile makes its polygons invalid.
struct MeshPoint {
    Vector3 position;
    std::uint32_t polygon = 0;
};

/// A circle that lies inside one polygon, found on a walker's last move, so that a step that ends in it needs no
/// search of the mesh.
struct Clearance {
    Vector2 center;
    float radius = 0.0f;
    std::uint32_t polygon = 0;
};

/// Searches and moves on one mesh. `areas` has a bit for each area that may be used.
class MeshQuery {
public:
    explicit MeshQuery(const TiledMesh& mesh);
    ~MeshQuery();

    std::optional<MeshPoint> Nearest(const Vector3& position, float maxDistance, int areas) const;
    /// Goes towards the target, sliding along the mesh's edges.
    MeshPoint MoveAlong(const MeshPoint& from, const Vector3& target, int areas) const;
    /// The same, where a target inside the clearance needs no search; the clearance is then found for the next move.
    MeshPoint MoveAlong(const MeshPoint& from, const Vector3& target, int areas, Clearance& clearance) const;
    /// Whether the straight way stays on the mesh.
    bool IsClear(const MeshPoint& from, const Vector3& target, int areas) const;
    /// Fills `corners`, which start with `from`, and tells whether they reach `to` or only come as near as they can.
    bool FindPath(const MeshPoint& from, const MeshPoint& to, int areas, std::vector<MeshPoint>& corners) const;

private:
    MeshPoint SlideTowards(const MeshPoint& from, const Vector3& target, int areas) const;
    /// The circle round the point in which every point lies inside the point's polygon, or none.
    Clearance ClearanceAt(const MeshPoint& point) const;
    MeshPoint OnGround(std::uint32_t polygon, const Vector3& position) const;
    MeshPoint NearestOn(std::uint32_t polygon, const Vector3& position) const;
    void CutCorners(int areas, std::vector<MeshPoint>& corners) const;

    const TiledMesh& _mesh;
    std::unique_ptr<dtNavMeshQuery> _query;
};

} // namespace Fenwyr::Engine::Navigation
