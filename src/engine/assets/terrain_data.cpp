/*
 * Turns the bytes of a terrain file into a TerrainData, and answers for its surface as points,
 * heights and meshes. Parse splits off the JSON line, ReadHeader fills the size, the sample counts
 * and the trees, and ReadSamples then fills heights and colours, for which it needs those counts.
 * HeaderReader carries the first wrong key through the whole header, so failure is checked once at
 * its end. SamplePosition clamps its indices, and HeightAt and BuildMesh rely on that at the
 * borders.
 */
#include "engine/assets/terrain_data.hpp"

#include "engine/base/text/json.hpp"

#include <algorithm>
#include <cstring>
#include <optional>

namespace Fenwyr::Engine {
namespace {

constexpr int kMostSamplesAcross = 4097;
constexpr std::size_t kColorSize = 3;

/// Reads the members of the header and remembers the first that is wrong.
class HeaderReader {
public:
    float Number(const Json& object, std::string_view key, float fallback) {
        const std::optional<float> number = object[key].AsFloat();
        Expect(number || !object.Has(key), key);
        return number.value_or(fallback);
    }

    int Integer(const Json& object, std::string_view key, int min, int max) {
        // When AsInt gives nothing, the number becomes `min - 1`, which the range check below
        // rejects; with a minimum of 2 that is 1.
        const int number = object[key].AsInt().value_or(min - 1);
        Expect(number >= min && number <= max, key);
        return number;
    }

    // An absent key keeps the vector passed in. A component that is no number is marked wrong and
    // set to 0, so that reading can go on.
    Vector3 Vector(const Json& object, std::string_view key, Vector3 vector) {
        if (const Json* list = object.Find(key)) {
            for (int axis = 0; axis < 3; ++axis) {
                const std::optional<float> number = (*list)[static_cast<std::size_t>(axis)].AsFloat();
                Expect(number.has_value(), key);
                vector[axis] = number.value_or(0.0f);
            }
        }
        return vector;
    }

    void Expect(bool sound, std::string_view key) {
        if (!sound && _wrongKey.empty()) {
            _wrongKey = key;
        }
    }

    const std::string& WrongKey() const { return _wrongKey; }

private:
    std::string _wrongKey;
};

TreeCollider ReadCollider(HeaderReader& reader, const Json& json) {
    constexpr std::string_view kShapeNames[] = {"None", "Capsule", "Box", "Mesh", "Sphere"};
    TreeCollider collider;
    if (json.IsNull()) {
        return collider;
    }
    const auto shape = std::ranges::find(kShapeNames, json["shape"].String());
    reader.Expect(shape != std::end(kShapeNames), "shape");
    // An unknown name gives 5, one past the last shape, but the Expect above has then already made
    // the header fail. The order of kShapeNames must match that of the enum.
    collider.shape = static_cast<TreeCollider::Shape>(shape - std::begin(kShapeNames));
    collider.center = reader.Vector(json, "center", collider.center);
    collider.size = reader.Vector(json, "size", collider.size);
    collider.radius = reader.Number(json, "radius", collider.radius);
    collider.height = reader.Number(json, "height", collider.height);
    return collider;
}

Result<> ReadHeader(const Json& header, TerrainData& terrain) {
    HeaderReader reader;
    terrain.size = reader.Vector(header, "size", Math::kZero);
    // A missing size reads as zero and is caught here. The height may be zero, for flat ground,
    // but x and z are divisors later on.
    reader.Expect(terrain.size.x > 0.0f && terrain.size.y >= 0.0f && terrain.size.z > 0.0f, "size");
    terrain.columns = reader.Integer(header, "columns", 2, kMostSamplesAcross);
    terrain.rows = reader.Integer(header, "rows", 2, kMostSamplesAcross);
    for (const Json& json : header["prototypes"].Items()) {
        terrain.treePrototypes.push_back(
            {json["name"].String(), json["model"].String(), nullptr, ReadCollider(reader, json["collider"])});
    }
    // Prototypes must be read before trees. With none this is -1, so the range from 0 to -1 is
    // empty and any tree makes the header wrong.
    const int lastPrototype = static_cast<int>(terrain.treePrototypes.size()) - 1;
    for (const Json& json : header["trees"].Items()) {
        terrain.treeInstances.push_back({.position = reader.Vector(json, "position", Math::kZero),
                                         .rotation = reader.Number(json, "rotation", 0.0f),
                                         .widthScale = reader.Number(json, "widthScale", 1.0f),
                                         .heightScale = reader.Number(json, "heightScale", 1.0f),
                                         .prototypeIndex = reader.Integer(json, "prototype", 0, lastPrototype)});
    }
    if (!reader.WrongKey().empty()) {
        return Failure{"\"" + reader.WrongKey() + "\" is missing or wrong"};
    }
    return {};
}

Result<> ReadSamples(std::string_view bytes, TerrainData& terrain) {
    const std::size_t count = static_cast<std::size_t>(terrain.columns) * terrain.rows;
    // Each sample takes 7 bytes, 4 of height and 3 of colour, so 129 by 129 samples need exactly
    // 116487 bytes.
    if (bytes.size() != count * (sizeof(float) + kColorSize)) {
        return Failure{"the samples do not match the columns and rows"};
    }
    terrain.heights.resize(count);
    std::memcpy(terrain.heights.data(), bytes.data(), count * sizeof(float));
    if (!std::ranges::all_of(terrain.heights, [](float height) { return Math::IsFinite(height); })) {
        return Failure{"a height is not finite"};
    }
    const auto* color = reinterpret_cast<const std::uint8_t*>(bytes.data()) + count * sizeof(float);
    terrain.colors.reserve(count);
    for (std::size_t sample = 0; sample < count; ++sample, color += kColorSize) {
        terrain.colors.push_back({color[0], color[1], color[2], 255});
    }
    return {};
}

} // namespace

Result<TerrainData> TerrainData::Parse(std::string_view bytes) {
    const std::size_t headerEnd = bytes.find('\n');
    if (headerEnd == std::string_view::npos) {
        return Failure{"not a terrain"};
    }
    const Result<Json> header = Json::Parse(bytes.substr(0, headerEnd));
    if (!header) {
        return Failure{header.Reason()};
    }
    TerrainData terrain;
    Result<> read = ReadHeader(*header, terrain);
    if (read) {
        read = ReadSamples(bytes.substr(headerEnd + 1), terrain);
    }
    if (!read) {
        return Failure{read.Reason()};
    }
    return terrain;
}

Vector3 TerrainData::SamplePosition(int column, int row) const {
    column = Math::Clamp(column, 0, columns - 1);
    row = Math::Clamp(row, 0, rows - 1);
    // At least two samples each way keep the divisors above zero. With 129 columns over 200
    // metres, column 64 lies at 200 * 64 / 128 = 100.
    return {size.x * static_cast<float>(column) / static_cast<float>(columns - 1), heights[row * columns + column],
            size.z * static_cast<float>(row) / static_cast<float>(rows - 1)};
}

float TerrainData::HeightAt(float x, float z) const {
    const float across = Math::Clamp01(x / size.x) * static_cast<float>(columns - 1);
    const float along = Math::Clamp01(z / size.z) * static_cast<float>(rows - 1);
    const int column = Math::FloorToInt(across);
    const int row = Math::FloorToInt(along);
    const float u = across - static_cast<float>(column);
    const float v = along - static_cast<float>(row);
    const float first = SamplePosition(column, row).y;
    const float opposite = SamplePosition(column + 1, row + 1).y;
    // The larger of u and v tells which triangle holds the point. With heights 0 at `first`, 4 at
    // `side` and 8 at `opposite`, u = 0.75 and v = 0.25 give 0 + 4 * 0.75 + 4 * 0.25 = 4. On the
    // diagonal, where u equals v, `side` cancels out, so the two triangles meet without a step.
    const float side = (u > v ? SamplePosition(column + 1, row) : SamplePosition(column, row + 1)).y;
    return first + (side - first) * std::max(u, v) + (opposite - side) * std::min(u, v);
}

MeshData TerrainData::BuildMesh() const {
    return BuildMesh(0, 0, columns - 1, rows - 1);
}

MeshData TerrainData::BuildMesh(int firstColumn, int firstRow, int cellsAcross, int cellsAlong) const {
    const int lastColumn = std::min(firstColumn + cellsAcross, columns - 1);
    const int lastRow = std::min(firstRow + cellsAlong, rows - 1);
    MeshData mesh;
    for (int row = firstRow; row <= lastRow; ++row) {
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const auto here = static_cast<std::uint32_t>(mesh.positions.size());
            const Vector3 position = SamplePosition(column, row);
            // The neighbours come from the whole field, not the block, so adjoining blocks get the
            // same normals on their shared edge. At the field's border, clamping leaves a slope
            // over one cell.
            const Vector3 across = SamplePosition(column + 1, row) - SamplePosition(column - 1, row);
            const Vector3 along = SamplePosition(column, row + 1) - SamplePosition(column, row - 1);
            mesh.positions.push_back(position);
            mesh.normals.push_back(Math::Normalized(Math::Cross(along, across)));
            mesh.uvs.emplace_back(position.x / size.x, 1.0f - position.z / size.z);
            if (!colors.empty()) {
                mesh.colors.push_back(colors[row * columns + column].ToColor());
            }
            if (row > firstRow && column > firstColumn) {
                // `behind` is the same column one row earlier. In a block three samples wide,
                // vertex 4 has `behind` 1 and gives the triangles 0, 3, 4 and 0, 4, 1, which share
                // the diagonal that HeightAt also uses.
                const std::uint32_t behind = here - static_cast<std::uint32_t>(lastColumn - firstColumn + 1);
                mesh.indices.insert(mesh.indices.end(), {behind - 1, here - 1, here, behind - 1, here, behind});
            }
        }
    }
    mesh.Finish();
    return mesh;
}

} // namespace Fenwyr::Engine
