/*
 * Derives what a mesh can work out from its own lists, and finds blend shapes by name. Finish
 * belongs after the lists are filled: it replaces the bounds and bone reach but keeps normals and
 * sub-meshes that exist. Indices and bone numbers are used unchecked, so they must be in range by
 * then.
 */
#include "engine/assets/mesh_data.hpp"

namespace Fenwyr::Engine {
namespace {

std::vector<Vector3> SmoothNormals(const MeshData& mesh) {
    std::vector<Vector3> normals(mesh.positions.size());
    for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
        const std::uint32_t* corners = &mesh.indices[first];
        const Vector3& origin = mesh.positions[corners[0]];
        // The product is not normalised: its length is twice the triangle's area, so large
        // triangles weigh more in the sum.
        const Vector3 weighted = Math::Cross(mesh.positions[corners[1]] - origin, mesh.positions[corners[2]] - origin);
        for (int corner = 0; corner < 3; ++corner) {
            normals[corners[corner]] += weighted;
        }
    }
    for (Vector3& normal : normals) {
        const float length = Math::Length(normal);
        // A vertex without any triangle of some area has a zero sum and gets the up direction
        // instead of a division by zero.
        normal = length > 0.0f ? normal / length : Math::kUp;
    }
    return normals;
}

std::vector<float> MeasureBoneReach(const MeshData& mesh) {
    std::vector<float> reach(mesh.bindPoses.size(), -1.0f);
    for (std::size_t vertex = 0; vertex < mesh.boneWeights.size() && !reach.empty(); ++vertex) {
        const auto& [bones, weights] = mesh.boneWeights[vertex];
        for (std::size_t slot = 0; slot < bones.size(); ++slot) {
            if (weights[slot] > 0.0f) {
                // In the bone's space the bone is the origin, so the length is the distance: a
                // vertex 3 units away gives 3, and one on the bone gives 0, not -1.
                const Vector3 fromBone = Math::TransformPoint(mesh.bindPoses[bones[slot]], mesh.positions[vertex]);
                reach[bones[slot]] = std::max(reach[bones[slot]], Math::Length(fromBone));
            }
        }
    }
    return reach;
}

} // namespace

void MeshData::Finish() {
    // Starting from a real vertex keeps the origin out of the bounds of a mesh that lies away from
    // it.
    Vector3 lowest = positions.empty() ? Math::kZero : positions.front();
    Vector3 highest = lowest;
    for (const Vector3& position : positions) {
        lowest = glm::min(lowest, position);
        highest = glm::max(highest, position);
    }
    bounds = Bounds::FromMinMax(lowest, highest);
    boneReach = MeasureBoneReach(*this);
    if (normals.empty()) {
        normals = SmoothNormals(*this);
    }
    if (subMeshes.empty() && !indices.empty()) {
        subMeshes.push_back({.indexCount = static_cast<int>(indices.size())});
    }
}

int MeshData::BlendShapeIndex(std::string_view shapeName) const {
    int index = static_cast<int>(blendShapes.size()) - 1;
    while (index >= 0 && blendShapes[index].name != shapeName) {
        --index;
    }
    return index;
}

} // namespace Fenwyr::Engine
