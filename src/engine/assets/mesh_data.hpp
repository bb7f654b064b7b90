#pragma once

#include "engine/base/math/geometry.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/result.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr::Engine {

/// A run of a mesh's indices that is drawn with one material.
struct SubMesh {
    int firstIndex = 0;
    int indexCount = 0;
    /// Index into the materials of the model that the mesh came from, or -1.
    int material = -1;
};

/// The bones that move one vertex; the weights add up to 1.
struct BoneWeights {
    std::array<std::uint16_t, 4> bones{};
    std::array<float, 4> weights{};
};

/// A named deformation: what a weight of 1 adds to every vertex.
struct BlendShape {
    std::string name;
    float defaultWeight = 0.0f;
    std::vector<Vector3> positionOffsets;
    /// Empty when the shape leaves the normals alone.
    std::vector<Vector3> normalOffsets;
};

/// A component whose blend shapes an animation can drive.
class IBlendShapeTarget {
public:
    virtual ~IBlendShapeTarget() = default;

    /// A weight of 1 applies the whole shape. An index that the mesh lacks is ignored.
    virtual void SetBlendShapeWeight(int index, float weight) = 0;
};

/// A triangle mesh in memory, shared by renderers and colliders and not changed once it is in use.
///
/// Each per-vertex list is either empty or as long as `positions`. The front of a triangle (a, b, c) is the side that
/// cross(b - a, c - a) points to.
struct MeshData {
    std::string name;
    /// The key of the model file that it came from, if any.
    std::string modelKey;
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    /// (0, 0) is the top left corner of a picture.
    std::vector<Vector2> uvs;
    std::vector<Color> colors;
    std::vector<BoneWeights> boneWeights;
    /// Three for each triangle, all in range.
    std::vector<std::uint32_t> indices;
    std::vector<SubMesh> subMeshes;
    std::vector<BlendShape> blendShapes;
    /// For each bone, the matrix from mesh space to that bone's space at rest.
    std::vector<Matrix4> bindPoses;
    /// For each bone, how far from it the vertices that it moves lie; -1 when it moves none.
    std::vector<float> boneReach;
    Bounds bounds;

    /// "models/rock.glb#Top" is one mesh of a file, in its own space; "models/rock.glb" is the file's whole scene
    /// merged into one mesh. "builtin:cube", "builtin:sphere" (both 1 across), "builtin:capsule", "builtin:cylinder"
    /// (1 across, 2 tall), "builtin:plane" (1 by 1, facing up) and "builtin:quad" (1 by 1, facing -Z) need no file.
    static Result<std::shared_ptr<MeshData>> Load(std::string_view key);

    /// Completes a mesh made in code: measures it, and adds smooth normals and one sub-mesh where there are none.
    void Finish();

    /// The index of the last blend shape of that name, or -1.
    int BlendShapeIndex(std::string_view shapeName) const;
};

} // namespace Fenwyr::Engine
