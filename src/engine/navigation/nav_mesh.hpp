#pragma once

#include "engine/base/math/math.hpp"

#include <optional>
#include <vector>

namespace Fenwyr::Engine {

/// An area mask has one bit for each of the 16 areas; ground is in area 0 unless a `NavMeshModifier` says otherwise.
inline constexpr int kAllAreas = ~0;

enum class NavMeshPathStatus : std::uint8_t {
    Complete,
    /// It ends as near to the target as one can get.
    Partial,
    Invalid,
};

/// A way along the navigation mesh.
struct NavMeshPath {
    /// The first is the start; fewer than two means that there is no path.
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::Invalid;

    /// The length of the way from the first corner through each of the others in turn.
    float Length() const;
};

/// The walkable ground of the open scenes, which exists while they hold an enabled `NavMeshSurface`.
namespace NavMesh {

/// The nearest point of the mesh, if one lies within the distance.
std::optional<Vector3> SamplePosition(const Vector3& position, float maxDistance, int areaMask = kAllAreas);

/// Both ends are first moved to the mesh, which must be within 5 metres of them. False when there is no path.
bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path);

} // namespace NavMesh
} // namespace Fenwyr::Engine
