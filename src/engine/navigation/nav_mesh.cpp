/*
 * Answers the game's questions about the mesh by passing them to the world's query and reducing
 * its mesh points to plain positions. Without a query, the answers are empty or false.
 */
#include "engine/navigation/nav_mesh.hpp"

#include "engine/navigation/world.hpp"

namespace Fenwyr::Engine {

float NavMeshPath::Length() const {
    float length = 0.0f;
    // Fewer than two corners give 0. Corners at (0, 0, 0), (3, 0, 0) and (3, 0, 4) give 3 + 4 = 7.
    for (std::size_t corner = 1; corner < corners.size(); ++corner) {
        length += Math::Distance(corners[corner - 1], corners[corner]);
    }
    return length;
}

namespace NavMesh {

using Navigation::MeshPoint;
using Navigation::MeshQuery;
using Navigation::World;

std::optional<Vector3> SamplePosition(const Vector3& position, float maxDistance, int areaMask) {
    const MeshQuery* query = World::Get().Query();
    const std::optional<MeshPoint> nearest = query ? query->Nearest(position, maxDistance, areaMask) : std::nullopt;
    return nearest ? std::optional(nearest->position) : std::nullopt;
}

bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path) {
    // Reset before anything can fail, so a false answer never leaves corners from an earlier path.
    path.corners.clear();
    path.status = NavMeshPathStatus::Invalid;
    const MeshQuery* query = World::Get().Query();
    if (!query) {
        return false;
    }
    const std::optional<MeshPoint> start = query->Nearest(from, Navigation::kPathEndRange, areaMask);
    const std::optional<MeshPoint> end = query->Nearest(to, Navigation::kPathEndRange, areaMask);
    if (!start || !end) {
        return false;
    }
    std::vector<MeshPoint> corners;
    const bool isComplete = query->FindPath(*start, *end, areaMask, corners);
    if (corners.size() < 2) {
        return false;
    }
    for (const MeshPoint& corner : corners) {
        path.corners.push_back(corner.position);
    }
    // A partial path also answers true, so only the status tells whether the target is reached.
    path.status = isComplete ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
    return true;
}

} // namespace NavMesh
} // namespace Fenwyr::Engine
