#include "engine/assets/gltf/gltf_reading.hpp"

#include <tiny_gltf.h>

#include <numeric>
#include <optional>

namespace Fenwyr::Engine::Gltf {
namespace {

using Attributes = std::map<std::string, int>;
using Indices = std::vector<std::uint32_t>;

bool HasSurface(const tinygltf::Primitive& primitive) {
    return primitive.mode >= TINYGLTF_MODE_TRIANGLES && primitive.mode <= TINYGLTF_MODE_TRIANGLE_FAN &&
           primitive.attributes.contains("POSITION");
}

/// Appends one primitive to a mesh.
class PrimitiveReader {
public:
    PrimitiveReader(const tinygltf::Model& file, const tinygltf::Primitive& primitive, MeshData& mesh)
        : _file(file), _primitive(primitive), _mesh(mesh), _firstVertex(mesh.positions.size()) {}

    void Read() {
        const Elements positions = ReadElements(_file, _primitive.attributes.at("POSITION"), 3, 3);
        _vertexCount = positions.count;
        const std::optional<Elements> normals = Attribute(_primitive.attributes, "NORMAL", 3, 3);
        ReadTriangles(!normals);
        for (const std::uint32_t source : _sources) {
            _mesh.positions.push_back(positions.VectorAt(source));
        }
        AddNormals(normals);
        ReadSurface();
        ReadBoneWeights();
        ReadBlendShapes();
    }

private:
    std::optional<Elements> Attribute(const Attributes& attributes, const char* name, int minWidth,
                                      int maxWidth) const {
        const auto found = attributes.find(name);
        if (found == attributes.end()) {
            return std::nullopt;
        }
        Elements elements = ReadElements(_file, found->second, minWidth, maxWidth);
        Require(elements.count >= _vertexCount, "a vertex attribute is shorter than the positions");
        return elements;
    }

    static Indices Sequence(std::size_t count) {
        Indices indices(count);
        std::iota(indices.begin(), indices.end(), 0u);
        return indices;
    }

    Indices ReadIndices() const {
        if (_primitive.indices < 0) {
            return Sequence(_vertexCount);
        }
        Indices indices;
        for (const double index : ReadElements(_file, _primitive.indices, 1, 1).numbers) {
            Require(index >= 0.0 && index < static_cast<double>(_vertexCount), "a vertex index is out of range");
            indices.push_back(static_cast<std::uint32_t>(index));
        }
        return indices;
    }

    /// Mirroring X turns triangles inside out, so each is wound the other way.
    Indices Triangulate(const Indices& indices) const {
        const bool isList = _primitive.mode == TINYGLTF_MODE_TRIANGLES;
        Require(!isList || indices.size() % 3 == 0, "a triangle list ends in the middle of a triangle");
        Indices triangles;
        for (std::size_t last = 2; last < indices.size(); last += isList ? 3 : 1) {
            std::uint32_t first = indices[_primitive.mode == TINYGLTF_MODE_TRIANGLE_FAN ? 0 : last - 2];
            std::uint32_t second = indices[last - 1];
            if (_primitive.mode == TINYGLTF_MODE_TRIANGLE_STRIP && last % 2 == 1) {
                std::swap(first, second);
            }
            triangles.insert(triangles.end(), {first, indices[last], second});
        }
        return triangles;
    }

    void ReadTriangles(bool flatShaded) {
        Indices triangles = Triangulate(ReadIndices());
        // Flat triangles cannot share corners.
        _sources = flatShaded ? std::exchange(triangles, Sequence(triangles.size())) : Sequence(_vertexCount);
        _mesh.subMeshes.push_back(
            {static_cast<int>(_mesh.indices.size()), static_cast<int>(triangles.size()), _primitive.material});
        for (const std::uint32_t index : triangles) {
            _mesh.indices.push_back(static_cast<std::uint32_t>(_firstVertex) + index);
        }
    }

    void AddNormals(const std::optional<Elements>& normals) {
        for (std::size_t vertex = 0; vertex < _sources.size(); ++vertex) {
            Vector3 normal;
            if (normals) {
                normal = normals->VectorAt(_sources[vertex]);
            } else {
                const Vector3* corners = &_mesh.positions[_firstVertex + vertex - vertex % 3];
                normal = Math::Cross(corners[1] - corners[0], corners[2] - corners[0]);
            }
            const float length = Math::Length(normal);
            _mesh.normals.push_back(length > 0.0f && Math::IsFinite(length) ? normal / length : Math::kUp);
        }
    }

    void ReadSurface() {
        if (const auto uvs = Attribute(_primitive.attributes, "TEXCOORD_0", 2, 2)) {
            _mesh.uvs.resize(_firstVertex);
            for (const std::uint32_t source : _sources) {
                _mesh.uvs.emplace_back(uvs->At(source, 0), uvs->At(source, 1));
            }
        }
        if (const auto colors = Attribute(_primitive.attributes, "COLOR_0", 3, 4)) {
            _mesh.colors.resize(_firstVertex, Color::White());
            for (const std::uint32_t source : _sources) {
                const float alpha = colors->width == 4 ? colors->At(source, 3) : 1.0f;
                _mesh.colors.push_back(
                    ToDisplayColor(colors->At(source, 0), colors->At(source, 1), colors->At(source, 2), alpha));
            }
        }
    }

    void ReadBoneWeights() {
        const auto joints = Attribute(_primitive.attributes, "JOINTS_0", 4, 4);
        const auto weights = Attribute(_primitive.attributes, "WEIGHTS_0", 4, 4);
        if (!joints || !weights) {
            return;
        }
        _mesh.boneWeights.resize(_firstVertex, kFirstBoneOnly);
        for (const std::uint32_t source : _sources) {
            BoneWeights vertex;
            float total = 0.0f;
            for (int slot = 0; slot < 4; ++slot) {
                if (weights->At(source, slot) > 0.0f) {
                    const float joint = joints->At(source, slot);
                    Require(joint >= 0.0f && joint <= 65535.0f, "a vertex names a joint that its skin lacks");
                    vertex.bones[slot] = static_cast<std::uint16_t>(joint);
                    vertex.weights[slot] = weights->At(source, slot);
                    total += vertex.weights[slot];
                }
            }
            for (float& weight : vertex.weights) {
                weight = total > 0.0f ? weight / total : 0.0f;
            }
            _mesh.boneWeights.push_back(total > 0.0f ? vertex : kFirstBoneOnly);
        }
    }

    void ReadOffsets(const Attributes& target, const char* name, std::vector<Vector3>& offsets) const {
        if (const auto elements = Attribute(target, name, 3, 3)) {
            offsets.resize(_firstVertex);
            for (const std::uint32_t source : _sources) {
                offsets.push_back(elements->VectorAt(source));
            }
        }
    }

    void ReadBlendShapes() {
        _mesh.blendShapes.resize(std::max(_mesh.blendShapes.size(), _primitive.targets.size()));
        for (std::size_t shape = 0; shape < _primitive.targets.size(); ++shape) {
            ReadOffsets(_primitive.targets[shape], "POSITION", _mesh.blendShapes[shape].positionOffsets);
            ReadOffsets(_primitive.targets[shape], "NORMAL", _mesh.blendShapes[shape].normalOffsets);
        }
    }

    const tinygltf::Model& _file;
    const tinygltf::Primitive& _primitive;
    MeshData& _mesh;
    std::size_t _firstVertex;
    std::size_t _vertexCount = 0;
    /// For each vertex added, its index in the file.
    Indices _sources;
};

/// Fills up a list that only the earlier primitives had.
template <typename Value>
void PadIfUsed(std::vector<Value>& values, std::size_t count, const Value& filler) {
    if (!values.empty()) {
        values.resize(count, filler);
    }
}

void CompleteBlendShapes(const tinygltf::Mesh& source, MeshData& mesh) {
    for (int index = 0; index < std::ssize(mesh.blendShapes); ++index) {
        BlendShape& shape = mesh.blendShapes[index];
        shape.name = "Shape" + std::to_string(index);
        if (source.extras.Has("targetNames")) {
            const tinygltf::Value& names = source.extras.Get("targetNames");
            if (names.IsArray() && names.Get(index).IsString()) {
                shape.name = names.Get(index).Get<std::string>();
            }
        }
        if (index < std::ssize(source.weights)) {
            shape.defaultWeight = ToFloat(source.weights[index]);
        }
        shape.positionOffsets.resize(mesh.positions.size());
        PadIfUsed(shape.normalOffsets, mesh.positions.size(), Vector3());
    }
}

} // namespace

MeshData ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& source) {
    MeshData mesh;
    mesh.name = source.name;
    for (const tinygltf::Primitive& primitive : source.primitives) {
        if (HasSurface(primitive)) {
            PrimitiveReader(file, primitive, mesh).Read();
        }
    }
    PadIfUsed(mesh.uvs, mesh.positions.size(), Vector2());
    PadIfUsed(mesh.colors, mesh.positions.size(), Color::White());
    PadIfUsed(mesh.boneWeights, mesh.positions.size(), kFirstBoneOnly);
    CompleteBlendShapes(source, mesh);
    mesh.Finish();
    return mesh;
}

} // namespace Fenwyr::Engine::Gltf
