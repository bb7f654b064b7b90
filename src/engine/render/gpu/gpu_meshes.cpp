/*
 * Keeps one vertex array with its buffers for a mesh the first time a batch draws it, and finds it
 * again by the mesh's address. Streamed data takes a second path: SetInstances and SetFlatVertices
 * replace the contents of shared buffers, and the draws that follow read from them. So the
 * instances of a view must be set before its batches are drawn. The draws bind a layout but no
 * program, which the caller must have chosen.
 */
#include "engine/render/gpu/gpu_meshes.hpp"

#include "engine/assets/mesh_data.hpp"
#include "engine/render/frame/render_queue.hpp"

#include <GLES3/gl3.h>

#include <cstddef>

namespace Fenwyr::Engine {
namespace {

/// The attribute locations of the mesh shader.
enum Location : GLuint { Position, Normal, Uv, Tint, Bones, Weights, FirstRow, InstanceValues = FirstRow + 3 };

struct MeshVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Pixel color;
};

const void* AsPointer(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

/// Bytes are read as colour channels, from 0 to 1.
template <typename Vertex>
void PointAt(GLuint location, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), AsPointer(offset));
}

template <typename Value>
void Fill(const GlObject& buffer, GLenum target, std::span<const Value> values, GLenum usage) {
    glBindBuffer(target, buffer.Id());
    glBufferData(target, static_cast<GLsizeiptr>(values.size_bytes()), values.data(), usage);
}

template <typename Value>
GlObject StaticBuffer(GLenum target, const std::vector<Value>& values) {
    GlObject buffer(GlObject::Kind::Buffer);
    Fill<Value>(buffer, target, values, GL_STATIC_DRAW);
    return buffer;
}

// Normals must be as many as positions. Texture coordinates and colours may be missing altogether,
// giving zero and white, but if present they need an entry for every position.
std::vector<MeshVertex> Interleave(const MeshData& mesh) {
    std::vector<MeshVertex> vertices;
    vertices.reserve(mesh.positions.size());
    for (std::size_t index = 0; index < mesh.positions.size(); ++index) {
        vertices.push_back({mesh.positions[index], mesh.normals[index], mesh.uvs.empty() ? Vector2() : mesh.uvs[index],
                            Pixel::From(mesh.colors.empty() ? Color::White() : mesh.colors[index])});
    }
    return vertices;
}

} // namespace

GpuMeshes::GpuMeshes() {
    glBindVertexArray(_flatLayout.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _flatVertices.Id());
    PointAt<FlatVertex>(0, 3, GL_FLOAT, offsetof(FlatVertex, position));
    PointAt<FlatVertex>(1, 2, GL_FLOAT, offsetof(FlatVertex, texel));
    PointAt<FlatVertex>(2, 4, GL_UNSIGNED_BYTE, offsetof(FlatVertex, color));
}

// Erasing an entry destroys its GlObjects, which are then deleted from the device by
// GlObject::DeleteAbandoned.
void GpuMeshes::Sweep() {
    std::erase_if(_copies, [](const auto& entry) { return entry.second.source.expired(); });
}

GpuMeshes::Copy GpuMeshes::Upload(const std::shared_ptr<MeshData>& mesh) {
    Copy copy{mesh, GlObject(GlObject::Kind::VertexArray)};
    // The layout is bound first because a vertex array records the index buffer bound while it is
    // current.
    glBindVertexArray(copy.layout.Id());
    copy.indices = StaticBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh->indices);
    copy.vertices = StaticBuffer(GL_ARRAY_BUFFER, Interleave(*mesh));
    // An attribute keeps the array buffer bound at the moment it is pointed. These four must
    // therefore come before the bone weights take over that binding.
    PointAt<MeshVertex>(Position, 3, GL_FLOAT, offsetof(MeshVertex, position));
    PointAt<MeshVertex>(Normal, 3, GL_FLOAT, offsetof(MeshVertex, normal));
    PointAt<MeshVertex>(Uv, 2, GL_FLOAT, offsetof(MeshVertex, uv));
    PointAt<MeshVertex>(Tint, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color));
    if (!mesh->boneWeights.empty()) {
        copy.boneWeights = StaticBuffer(GL_ARRAY_BUFFER, mesh->boneWeights);
        // Bone numbers are not normalised, so bone 7 reaches the shader as 7.0.
        PointAt<BoneWeights>(Bones, 4, GL_UNSIGNED_SHORT, offsetof(BoneWeights, bones));
        PointAt<BoneWeights>(Weights, 4, GL_FLOAT, offsetof(BoneWeights, weights));
    }
    // A divisor of 1 advances these attributes once per instance instead of once per vertex. The
    // layout remembers it, while Draw sets the pointers.
    for (GLuint location = FirstRow; location <= InstanceValues; ++location) {
        glVertexAttribDivisor(location, 1);
    }
    return copy;
}

void GpuMeshes::SetInstances(std::span<const InstanceData> instances) {
    Fill(_instances, GL_ARRAY_BUFFER, instances, GL_STREAM_DRAW);
}

int GpuMeshes::Draw(const MeshBatch& batch) {
    Copy& copy = _copies[batch.style.mesh];
    // A new entry has an empty source, which counts as expired. The same test catches a new mesh
    // that was given the address of a dead one, whose old copy is then replaced.
    if (copy.source.expired()) {
        copy = Upload(*batch.owner);
    }
    glBindVertexArray(copy.layout.Id());

    // ES 3.0 cannot start a draw at a given instance, so the attributes are pointed there.
    glBindBuffer(GL_ARRAY_BUFFER, _instances.Id());
    const std::size_t start = batch.firstInstance * sizeof(InstanceData);
    for (GLuint row = 0; row < 3; ++row) {
        PointAt<InstanceData>(FirstRow + row, 4, GL_FLOAT, start + row * sizeof(Vector4));
    }
    PointAt<InstanceData>(InstanceValues, 3, GL_FLOAT, start + offsetof(InstanceData, firstBone));

    const SubMesh& part = batch.style.mesh->subMeshes[batch.style.subMesh];
    // The offset is in bytes: a part whose first index is 300 starts at byte 1200.
    glDrawElementsInstanced(GL_TRIANGLES, part.indexCount, GL_UNSIGNED_INT,
                            AsPointer(part.firstIndex * sizeof(std::uint32_t)), batch.instanceCount);
    // A part of 36 indices drawn 5 times gives 12 * 5 = 60 triangles.
    return part.indexCount / 3 * batch.instanceCount;
}

// Refilling keeps the buffer's name, so the layout made in the constructor stays valid.
void GpuMeshes::SetFlatVertices(std::span<const FlatVertex> vertices) {
    Fill(_flatVertices, GL_ARRAY_BUFFER, vertices, GL_STREAM_DRAW);
}

void GpuMeshes::DrawFlat(int firstVertex, int vertexCount) {
    glBindVertexArray(_flatLayout.Id());
    glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
}

void GpuMeshes::DrawFullScreen() {
    glBindVertexArray(_emptyLayout.Id());
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace Fenwyr::Engine
