#pragma once

#include "engine/assets/mesh_data.hpp"
#include "engine/render/renderers/renderer.hpp"

namespace Fenwyr::Engine {

/// Shows a mesh that is bent by bone nodes and by blend shapes.
class SkinnedMeshRenderer final : public Renderer, public IBlendShapeTarget {
public:
    std::shared_ptr<MeshData> mesh;
    /// In the order of the mesh's bind poses. What hangs on an empty or missing slot stays at rest on this node.
    std::vector<Ref<Node>> bones;
    /// The top of the skeleton, for those who bind other meshes to it.
    Ref<Node> rootBone;

    void Describe(Fields& fields) override;
    Bounds WorldBounds() const override;

    /// See `MeshData::BlendShapeIndex` for finding a shape by name. An index that the mesh lacks reads 0.
    float BlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight) override;

    /// The present pose as a rigid mesh in this node's space; null without a mesh.
    std::shared_ptr<MeshData> BakeMesh();

protected:
    void Collect(RenderQueue& queue) override;

private:
    const Node* Bone(std::size_t index) const { return index < bones.size() ? bones[index].Get() : nullptr; }
    /// From the mesh's space to the world, for what hangs on a bone.
    Matrix4 SkinMatrix(std::size_t bone) const;
    /// The mesh itself while every weight is 0, so that such renderers share draw calls.
    const std::shared_ptr<MeshData>& ShapedMesh();

    /// Shapes beyond the end have their default weights.
    std::vector<float> _blendShapeWeights;
    std::shared_ptr<MeshData> _shaped;
    /// The mesh that `_shaped` was made from; null once a weight has changed.
    std::shared_ptr<MeshData> _shapedFrom;
};

} // namespace Fenwyr::Engine
