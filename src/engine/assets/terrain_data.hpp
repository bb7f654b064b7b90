#pragma once

#include "engine/assets/mesh_data.hpp"
#include "engine/assets/picture.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr::Engine {

/// The solid shape of a tree, in the space of its model.
struct TreeCollider {
    enum class Shape : std::uint8_t { None, Capsule, Box, Mesh, Sphere };

    Shape shape = Shape::None;
    /// For a mesh, `center` and `size` are the bounds of the prototype's mesh.
    Vector3 center{0.0f};
    Vector3 size{1.0f};
    float radius = 0.5f;
    /// Of an upright capsule, caps included.
    float height = 2.0f;
};

/// A kind of tree, bush or stone that a terrain scatters.
struct TreePrototype {
    std::string name;
    /// The key of its model, or of a built-in mesh.
    std::string model;
    std::shared_ptr<MeshData> mesh;
    TreeCollider collider;
};

/// One tree of a terrain.
struct TreeInstance {
    /// From 0 to 1 along each axis of the terrain's size.
    Vector3 position{0.0f};
    /// Radians about the vertical axis.
    float rotation = 0.0f;
    float widthScale = 1.0f;
    float heightScale = 1.0f;
    int prototypeIndex = 0;
};

/// A coloured height field with trees. It spans from its origin to `size` along +X and +Z.
///
/// A ".terrain" file is one line of JSON, a line feed, then for each sample (X fastest) a little-endian float height in
/// metres, then for each sample three bytes of colour. The JSON reads:
///
///     {"size": [200, 30, 200], "columns": 129, "rows": 129,
///      "prototypes": [{"name": "Pine", "model": "models/pine.glb",
///                      "collider": {"shape": "Capsule", "center": [0, 2, 0], "radius": 0.3, "height": 4}}],
///      "trees": [{"prototype": 0, "position": [0.5, 0.1, 0.25], "rotation": 1.57, "widthScale": 1, "heightScale": 1}]}
struct TerrainData {
    Vector3 size{1.0f};
    /// Samples along X and along Z, at least two each.
    int columns = 0;
    int rows = 0;
    /// Metres above the origin, at `row * columns + column`.
    std::vector<float> heights;
    std::vector<Pixel> colors;
    std::vector<TreePrototype> treePrototypes;
    std::vector<TreeInstance> treeInstances;

    static Result<std::shared_ptr<TerrainData>> Load(std::string_view key);
    static Result<TerrainData> Parse(std::string_view bytes);

    /// Where a sample lies; column and row are clamped to the field.
    Vector3 SamplePosition(int column, int row) const;
    /// The height of the surface above a point, which is clamped to the field.
    float HeightAt(float x, float z) const;

    /// The whole surface. Each cell is split along the diagonal from (column, row) to (column + 1, row + 1).
    MeshData BuildMesh() const;
    /// The surface of a block of cells, in the terrain's space.
    MeshData BuildMesh(int firstColumn, int firstRow, int cellsAcross, int cellsAlong) const;
};

} // namespace Fenwyr::Engine
