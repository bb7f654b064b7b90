/*
 * Builds the mesh data of the built-in shapes by name. Cube, plane and quad are put together from
 * unit squares; sphere, capsule and cylinder are outlines turned about the Y axis. The helpers
 * append to the same arrays, and Finish runs once these are complete.
 */
#include "engine/assets/builtin_meshes.hpp"

namespace Fenwyr::Engine {
namespace {

constexpr int kSegments = 20;
constexpr int kRingsInQuarter = 6;
constexpr float kRadius = 0.5f;

/// A point of an outline that is turned about Y: X is the distance from the axis.
struct ProfilePoint {
    Vector2 position;
    Vector2 normal;
};

// The up vector has to be of length 1 and at right angles to the normal. The corners go bottom
// left, top left, top right, bottom right, with V running down.
void AddSquare(MeshData& mesh, const Vector3& center, const Vector3& normal, const Vector3& up) {
    const Vector3 right = Math::Cross(normal, up);
    const auto first = static_cast<std::uint32_t>(mesh.positions.size());
    for (const Vector2& uv : {Vector2(0, 1), Vector2(0, 0), Vector2(1, 0), Vector2(1, 1)}) {
        mesh.positions.push_back(center + right * (uv.x - 0.5f) + up * (0.5f - uv.y));
        mesh.normals.push_back(normal);
        mesh.uvs.push_back(uv);
    }
    mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void AddCube(MeshData& mesh) {
    for (const Vector3& normal : {Math::kRight, Math::kLeft, Math::kForward, Math::kBack}) {
        AddSquare(mesh, normal * 0.5f, normal, Math::kUp);
    }
    // These two need another up vector, as the cross product of parallel ones is zero.
    for (const Vector3& normal : {Math::kUp, Math::kDown}) {
        AddSquare(mesh, normal * 0.5f, normal, Math::kForward);
    }
}

/// The profile runs from the top down.
void AddTurned(MeshData& mesh, const std::vector<ProfilePoint>& profile) {
    // The profile needs two points or more, since V divides by their number less one.
    for (std::size_t ring = 0; ring < profile.size(); ++ring) {
        const auto& [position, normal] = profile[ring];
        // The last vertex lies on the first but has a U of 1 instead of 0, so that the texture
        // meets at the seam; a ring thus has 21.
        for (int segment = 0; segment <= kSegments; ++segment) {
            const float around = static_cast<float>(segment) / kSegments;
            const Vector3 outwards(std::cos(around * 2.0f * Math::kPi), 0.0f, std::sin(around * 2.0f * Math::kPi));
            const auto here = static_cast<std::uint32_t>(mesh.positions.size());
            mesh.positions.push_back(outwards * position.x + Math::kUp * position.y);
            mesh.normals.push_back(outwards * normal.x + Math::kUp * normal.y);
            mesh.uvs.emplace_back(around, static_cast<float>(ring) / static_cast<float>(profile.size() - 1));
            if (ring > 0 && segment > 0) {
                // At ring 1, segment 1, here is 22 and above is 1, giving the triangles 21, 0, 1
                // and 21, 1, 22.
                const std::uint32_t above = here - kSegments - 1;
                mesh.indices.insert(mesh.indices.end(), {here - 1, above - 1, above, here - 1, above, here});
            }
        }
    }
}

/// Two half spheres whose centres are `gap` apart.
std::vector<ProfilePoint> RoundedProfile(float gap) {
    std::vector<ProfilePoint> profile;
    // Both halves include the ring at 90 degrees. In a capsule the two are the ends of the
    // straight side; in a sphere they coincide, and the strip between them has no area.
    for (const int half : {0, 1}) {
        const Vector2 center(0.0f, (half == 0 ? 0.5f : -0.5f) * gap);
        for (int ring = 0; ring <= kRingsInQuarter; ++ring) {
            const float angle = static_cast<float>(half * kRingsInQuarter + ring) / kRingsInQuarter * 0.5f * Math::kPi;
            const Vector2 normal(std::sin(angle), std::cos(angle));
            profile.push_back({center + normal * kRadius, normal});
        }
    }
    return profile;
}

std::vector<ProfilePoint> CylinderProfile() {
    // Each rim point is there twice, with the normal of the cap and that of the side, to keep the
    // edge sharp.
    return {{{0.0f, 1.0f}, {0.0f, 1.0f}},     {{kRadius, 1.0f}, {0.0f, 1.0f}},   {{kRadius, 1.0f}, {1.0f, 0.0f}},
            {{kRadius, -1.0f}, {1.0f, 0.0f}}, {{kRadius, -1.0f}, {0.0f, -1.0f}}, {{0.0f, -1.0f}, {0.0f, -1.0f}}};
}

} // namespace

std::optional<MeshData> BuildBuiltinMesh(std::string_view name) {
    MeshData mesh;
    mesh.name = name;
    if (name == "cube") {
        AddCube(mesh);
    } else if (name == "plane") {
        AddSquare(mesh, Math::kZero, Math::kUp, Math::kForward);
    } else if (name == "quad") {
        AddSquare(mesh, Math::kZero, Math::kBack, Math::kUp);
    } else if (name == "sphere") {
        AddTurned(mesh, RoundedProfile(0.0f));
    } else if (name == "capsule") {
        AddTurned(mesh, RoundedProfile(1.0f));
    } else if (name == "cylinder") {
        AddTurned(mesh, CylinderProfile());
    } else {
        return std::nullopt;
    }
    mesh.Finish();
    return mesh;
}

} // namespace Fenwyr::Engine
