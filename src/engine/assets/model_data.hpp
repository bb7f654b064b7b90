#pragma once

#include "engine/assets/mesh_data.hpp"
#include "engine/assets/picture.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr::Engine {

/// A key split at its '#': "models/human.glb#Walk" is the piece "Walk" of the file "models/human.glb".
struct ModelKey {
    std::string_view file;
    /// Empty when the key names the whole file.
    std::string_view piece;

    static ModelKey Split(std::string_view key);
};

/// One node of a model's tree at rest. Indices are into the model's lists, and -1 means none.
struct ModelNode {
    /// Never empty: a nameless node is called "Node" followed by its index.
    std::string name;
    int parent = -1;
    std::vector<int> children;
    Vector3 position{0.0f};
    Quaternion rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Vector3 scale{1.0f};
    int mesh = -1;
    int skin = -1;
};

/// The bones of a skinned mesh, in the order of its bind poses.
struct ModelSkin {
    std::vector<int> joints;
    int rootJoint = -1;
};

/// How a model's surface looks.
struct ModelMaterial {
    enum class Alpha : std::uint8_t { Opaque, Mask, Blend };

    std::string name;
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    Color emission{0.0f, 0.0f, 0.0f, 1.0f};
    float roughness = 1.0f;
    /// Index of the colour picture, or -1.
    int picture = -1;
    Alpha alpha = Alpha::Opaque;
    float alphaCutoff = 0.5f;
    bool doubleSided = false;
    bool unlit = false;
};

/// The keys that move one property of one node.
struct ModelChannel {
    enum class Property : std::uint8_t { Position, Rotation, Scale, BlendShapeWeights };
    enum class Interpolation : std::uint8_t { Step, Linear, CubicSpline };

    int node = 0;
    Property property = Property::Position;
    Interpolation interpolation = Interpolation::Linear;
    /// Floats in one value: 3, 4 for a rotation (x, y, z, w), or the number of blend shapes.
    int width = 3;
    /// Seconds; at least one, never descending.
    std::vector<float> times;
    /// One value for each key; a cubic spline has three (in-tangent, value, out-tangent).
    std::vector<float> values;
};

/// A named clip of a model.
struct ModelAnimation {
    std::string name;
    /// The time of the last key, in seconds.
    float length = 0.0f;
    /// From the flag "loop" of its extras.
    bool loops = false;
    std::vector<ModelChannel> channels;
};

/// A whole glTF 2.0 file, checked: every index is in range, every number is finite and the nodes form a forest.
///
/// X is mirrored to reach the engine's left-handed axes, so a model that faces +Z in its file still does. The file's
/// linear colours become the display (sRGB) colours that the engine uses everywhere.
struct ModelData {
    /// The file's name without folder or extension.
    std::string name;
    std::vector<ModelNode> nodes;
    /// The top nodes of the file's default scene.
    std::vector<int> roots;
    std::vector<std::shared_ptr<MeshData>> meshes;
    std::vector<ModelMaterial> materials;
    /// Those that no material shows are empty.
    std::vector<Picture> pictures;
    std::vector<ModelSkin> skins;
    std::vector<ModelAnimation> animations;

    /// The shared model of a content key; a "#piece" ending is ignored.
    static Result<std::shared_ptr<ModelData>> Load(std::string_view key);
    /// Reads a ".glb" or ".gltf" file. A failure's reason names the file.
    static Result<ModelData> Read(const std::string& path);

    /// The index of the first node of that name, or -1.
    int FindNode(std::string_view nodeName) const;
    const ModelAnimation* FindAnimation(std::string_view animationName) const;
    /// Looks among the meshes' names, then among the names of the nodes that show them.
    std::shared_ptr<MeshData> FindMesh(std::string_view meshName) const;

    /// From a node's space at rest to the model's.
    Matrix4 RestMatrix(int node) const;
    /// The default scene at rest as one unskinned mesh, with one sub-mesh for each material.
    MeshData MergedMesh() const;
};

} // namespace Fenwyr::Engine
