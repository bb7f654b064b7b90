#pragma once

#include "engine/render/gpu/gl_object.hpp"

#include <memory>
#include <span>
#include <unordered_map>

namespace Fenwyr::Engine {

struct FlatVertex;
struct InstanceData;
struct MeshBatch;
struct MeshData;

/// The device's copies of meshes, and the buffers that are refilled for every view.
class GpuMeshes {
public:
    GpuMeshes();

    /// Frees the copies of meshes that no longer exist.
    void Sweep();

    void SetInstances(std::span<const InstanceData> instances);
    /// Draws with the current program and gives the number of triangles.
    int Draw(const MeshBatch& batch);

    void SetFlatVertices(std::span<const FlatVertex> vertices);
    void DrawFlat(int firstVertex, int vertexCount);

    /// One triangle that covers the viewport; its shader makes the corners.
    void DrawFullScreen();

private:
    struct Copy {
        std::weak_ptr<MeshData> source;
        GlObject layout;
        GlObject vertices;
        GlObject boneWeights;
        GlObject indices;
    };

    static Copy Upload(const std::shared_ptr<MeshData>& mesh);

    std::unordered_map<const MeshData*, Copy> _copies;
    GlObject _instances{GlObject::Kind::Buffer};
    GlObject _flatVertices{GlObject::Kind::Buffer};
    GlObject _flatLayout{GlObject::Kind::VertexArray};
    GlObject _emptyLayout{GlObject::Kind::VertexArray};
};

} // namespace Fenwyr::Engine
