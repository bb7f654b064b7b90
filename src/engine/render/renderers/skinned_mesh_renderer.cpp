/*
 * Deforms a mesh in two stages: blend shapes are added to the vertices on the CPU, then bones move
 * the result. `Collect` takes the shaped mesh, which is cached until the mesh or a weight changes,
 * culls it by where its bones are, and queues it with a matrix for each bone in use. `BakeMesh`
 * starts from the same shaped mesh and the same `SkinMatrix`, but applies the bones on the CPU
 * too.
 */
#include "engine/render/renderers/skinned_mesh_renderer.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/render/frame/render_queue.hpp"

#include <algorithm>

namespace Fenwyr::Engine {
namespace {

void ApplyShape(const BlendShape& shape, float weight, MeshData& mesh) {
    for (std::size_t vertex = 0; vertex < shape.positionOffsets.size(); ++vertex) {
        mesh.positions[vertex] += shape.positionOffsets[vertex] * weight;
    }
    for (std::size_t vertex = 0; vertex < shape.normalOffsets.size(); ++vertex) {
        mesh.normals[vertex] += shape.normalOffsets[vertex] * weight;
    }
}

// Moves each vertex by the weighted sum of its bones' matrices: weights of 0.75 and 0.25 give
// three quarters of one matrix plus a quarter of the other. Blending and scale change a normal's
// length, so it is normalised again.
void ApplyPose(const std::vector<Matrix4>& pose, MeshData& mesh) {
    for (std::size_t vertex = 0; vertex < mesh.boneWeights.size(); ++vertex) {
        const auto& [bones, weights] = mesh.boneWeights[vertex];
        Matrix4 blended(0.0f);
        for (std::size_t slot = 0; slot < bones.size(); ++slot) {
            blended += pose[bones[slot]] * weights[slot];
        }
        mesh.positions[vertex] = Math::TransformPoint(blended, mesh.positions[vertex]);
        mesh.normals[vertex] = Math::Normalized(Math::TransformVector(blended, mesh.normals[vertex]));
    }
}

} // namespace

void SkinnedMeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields.Add("mesh", mesh);
    fields.Add("bones", bones);
    fields.Add("rootBone", rootBone);
    fields.Add("blendShapeWeights", _blendShapeWeights);
}

float SkinnedMeshRenderer::BlendShapeWeight(int index) const {
    if (!mesh || index < 0 || index >= std::ssize(mesh->blendShapes)) {
        return 0.0f;
    }
    return index < std::ssize(_blendShapeWeights) ? _blendShapeWeights[index] : mesh->blendShapes[index].defaultWeight;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!mesh || index < 0 || index >= std::ssize(mesh->blendShapes) || !Math::IsFinite(weight) ||
        weight == BlendShapeWeight(index)) {
        return;
    }
    // A stored value hides the shape's default, so the gap is filled with defaults first. Setting
    // shape 2 on an empty list stores the defaults of 0, 1 and 2, then overwrites 2.
    while (std::ssize(_blendShapeWeights) <= index) {
        _blendShapeWeights.push_back(mesh->blendShapes[_blendShapeWeights.size()].defaultWeight);
    }
    _blendShapeWeights[index] = weight;
    // Makes the next `ShapedMesh` rebuild although the mesh pointer is the same.
    _shapedFrom.reset();
}

const std::shared_ptr<MeshData>& SkinnedMeshRenderer::ShapedMesh() {
    if (_shapedFrom == mesh) {
        return _shaped;
    }
    _shapedFrom = mesh;
    _shaped = mesh;
    for (int index = 0; index < std::ssize(mesh->blendShapes); ++index) {
        if (const float weight = BlendShapeWeight(index); weight != 0.0f) {
            // The copy is made at the first weight that is not 0, and the offsets go into it, so
            // the shared mesh keeps its own vertices.
            if (_shaped == mesh) {
                _shaped = std::make_shared<MeshData>(*mesh);
            }
            ApplyShape(mesh->blendShapes[index], weight, *_shaped);
        }
    }
    if (_shaped != mesh) {
        _shaped->blendShapes.clear();
        _shaped->Finish();
    }
    return _shaped;
}

Matrix4 SkinnedMeshRenderer::SkinMatrix(std::size_t bone) const {
    const Node* node = Bone(bone);
    return node ? node->WorldMatrix() * mesh->bindPoses[bone] : GetNode().WorldMatrix();
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!mesh) {
        return {GetNode().Position(), Math::kZero};
    }
    // A const method cannot rebuild the cache, so a stale one gives way to the unshaped mesh.
    // `Collect` calls `ShapedMesh` first, which makes these bounds fit the shapes.
    const MeshData& shown = _shapedFrom == mesh ? *_shaped : *mesh;
    Vector3 low(Math::kInfinity);
    Vector3 high(-Math::kInfinity);
    bool hasPartAtRest = shown.boneReach.empty();
    for (std::size_t index = 0; index < shown.boneReach.size(); ++index) {
        if (shown.boneReach[index] < 0.0f) {
            continue;
        }
        if (const Node* bone = Bone(index)) {
            const Vector3 scale = glm::abs(bone->WorldScale());
            // The reach is a radius about the bone, so the largest axis has to count: a reach of
            // 0.5 under a scale of (1, 3, 1) becomes 1.5.
            const float reach = shown.boneReach[index] * std::max({scale.x, scale.y, scale.z});
            const Vector3 position = bone->Position();
            low = glm::min(low, position - reach);
            high = glm::max(high, position + reach);
        } else {
            hasPartAtRest = true;
        }
    }
    // `low` is still above `high` when no bone has added its box; the mesh's box at rest then
    // replaces the infinities.
    if (hasPartAtRest || low.x > high.x) {
        const Bounds atRest = shown.bounds.Transformed(GetNode().WorldMatrix());
        low = glm::min(low, atRest.Min());
        high = glm::max(high, atRest.Max());
    }
    return Bounds::FromMinMax(low, high);
}

void SkinnedMeshRenderer::Collect(RenderQueue& queue) {
    if (!mesh) {
        return;
    }
    const std::shared_ptr<MeshData>& shaped = ShapedMesh();
    const Bounds bounds = WorldBounds();
    const Passes passes = PassesFor(queue, bounds);
    if (!passes.Any()) {
        return;
    }
    MeshDraw draw{shaped, materials, GetNode().WorldMatrix(), bounds.center, passes, receiveShadows, sortingOrder};
    if (!shaped->boneReach.empty()) {
        // Unused bones keep their places among the rows, so that a row's index stays the bone's
        // index.
        const auto [firstBone, rows] = queue.AddBones(shaped->boneReach.size());
        draw.firstBone = firstBone;
        for (std::size_t bone = 0; bone < rows.size(); ++bone) {
            // A hat lists the whole skeleton and hangs on one bone.
            if (shaped->boneReach[bone] >= 0.0f) {
                rows[bone] = AffineRows::From(SkinMatrix(bone));
            }
        }
    }
    queue.AddMesh(draw);
}

std::shared_ptr<MeshData> SkinnedMeshRenderer::BakeMesh() {
    if (!mesh) {
        return nullptr;
    }
    auto baked = std::make_shared<MeshData>(*ShapedMesh());
    // `SkinMatrix` leads to the world, and this leads back to the node. For an empty bone slot the
    // two cancel out, which leaves its vertices at rest.
    const Matrix4 worldToNode = glm::inverse(GetNode().WorldMatrix());
    std::vector<Matrix4> pose;
    pose.reserve(baked->bindPoses.size());
    for (std::size_t bone = 0; bone < baked->bindPoses.size(); ++bone) {
        pose.push_back(worldToNode * SkinMatrix(bone));
    }
    if (!pose.empty()) {
        ApplyPose(pose, *baked);
    }
    // The pose is in the vertices now; weights and bind poses left behind would let it be applied
    // a second time.
    baked->boneWeights.clear();
    baked->bindPoses.clear();
    baked->blendShapes.clear();
    baked->Finish();
    return baked;
}

} // namespace Fenwyr::Engine
