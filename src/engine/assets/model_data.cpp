/*
 * Looks up parts of a model by name and flattens its default scene into one mesh. MergedMesh walks
 * the tree from the roots, moves each mesh by its rest matrix, gathers triangles by material and
 * then lays the groups end to end. Indices are followed unchecked, and a loop among parents would
 * keep RestMatrix from ending, so the model must already have been checked.
 */
#include "engine/assets/model_data.hpp"

#include <algorithm>
#include <map>

namespace Fenwyr::Engine {
namespace {

void AppendVertices(MeshData& merged, const MeshData& mesh, const Matrix4& matrix) {
    // The inverse transpose keeps normals perpendicular under uneven scale: scaling x by 2 turns
    // (1, 1, 0) into (0.5, 1, 0) before normalising.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (std::size_t vertex = 0; vertex < mesh.positions.size(); ++vertex) {
        merged.positions.push_back(Math::TransformPoint(matrix, mesh.positions[vertex]));
        merged.normals.push_back(Math::Normalized(normalMatrix * mesh.normals[vertex]));
        // Missing coordinates and colours are filled in, so that each merged list stays as long as
        // the positions.
        merged.uvs.push_back(mesh.uvs.empty() ? Vector2() : mesh.uvs[vertex]);
        merged.colors.push_back(mesh.colors.empty() ? Color::White() : mesh.colors[vertex]);
    }
}

void AppendTriangles(std::vector<std::uint32_t>& indices, const MeshData& mesh, const SubMesh& part,
                     std::uint32_t firstVertex, bool mirrored) {
    for (int first = part.firstIndex; first < part.firstIndex + part.indexCount; first += 3) {
        // Mirroring turns triangles inside out, and swapping two corners turns them back. With
        // firstVertex 100, corners 0, 1, 2 become 100, 102, 101 when mirrored.
        for (const int corner : {0, mirrored ? 2 : 1, mirrored ? 1 : 2}) {
            indices.push_back(firstVertex + mesh.indices[first + corner]);
        }
    }
}

} // namespace

// Both parts are views into the key, which must outlive them. Only the first mark splits: "a#b#c"
// gives "a" and "b#c".
ModelKey ModelKey::Split(std::string_view key) {
    const std::size_t mark = key.find('#');
    if (mark == std::string_view::npos) {
        return {key, {}};
    }
    return {key.substr(0, mark), key.substr(mark + 1)};
}

int ModelData::FindNode(std::string_view nodeName) const {
    const auto found = std::ranges::find(nodes, nodeName, &ModelNode::name);
    return found == nodes.end() ? -1 : static_cast<int>(found - nodes.begin());
}

const ModelAnimation* ModelData::FindAnimation(std::string_view animationName) const {
    const auto found = std::ranges::find(animations, animationName, &ModelAnimation::name);
    return found == animations.end() ? nullptr : &*found;
}

std::shared_ptr<MeshData> ModelData::FindMesh(std::string_view meshName) const {
    for (const std::shared_ptr<MeshData>& mesh : meshes) {
        if (mesh->name == meshName) {
            return mesh;
        }
    }
    const int node = FindNode(meshName);
    return node >= 0 && nodes[node].mesh >= 0 ? meshes[nodes[node].mesh] : nullptr;
}

Matrix4 ModelData::RestMatrix(int node) const {
    Matrix4 matrix(1.0f);
    for (; node >= 0; node = nodes[node].parent) {
        // The parent goes on the left, so a point passes through the node's own transform first. A
        // node of -1 gives the identity.
        matrix = Math::Compose(nodes[node].position, nodes[node].rotation, nodes[node].scale) * matrix;
    }
    return matrix;
}

MeshData ModelData::MergedMesh() const {
    MeshData merged;
    merged.name = name;
    std::map<int, std::vector<std::uint32_t>> indicesByMaterial;
    std::vector<int> pending = roots;
    // The list grows while it is walked, so it is read by index; an iterator could dangle after
    // the insertion.
    for (std::size_t next = 0; next < pending.size(); ++next) {
        const ModelNode& node = nodes[pending[next]];
        pending.insert(pending.end(), node.children.begin(), node.children.end());
        if (node.mesh < 0) {
            continue;
        }
        const MeshData& mesh = *meshes[node.mesh];
        // A skinned mesh is placed by its bones, not by its node. The first bind pose leads from
        // the mesh to the first joint, and that joint's rest matrix leads on to the model, so a
        // skin needs at least one joint.
        const Matrix4 matrix =
            node.skin < 0 ? RestMatrix(pending[next]) : RestMatrix(skins[node.skin].joints[0]) * mesh.bindPoses[0];
        const auto firstVertex = static_cast<std::uint32_t>(merged.positions.size());
        AppendVertices(merged, mesh, matrix);
        for (const SubMesh& part : mesh.subMeshes) {
            AppendTriangles(indicesByMaterial[part.material], mesh, part, firstVertex, glm::determinant(matrix) < 0.0f);
        }
    }
    // The map is in ascending order, so material -1 comes first. Six indices for -1 and three for
    // 0 give runs that start at 0 and 6.
    for (const auto& [material, indices] : indicesByMaterial) {
        merged.subMeshes.push_back(
            {static_cast<int>(merged.indices.size()), static_cast<int>(indices.size()), material});
        merged.indices.insert(merged.indices.end(), indices.begin(), indices.end());
    }
    merged.Finish();
    return merged;
}

} // namespace Fenwyr::Engine
