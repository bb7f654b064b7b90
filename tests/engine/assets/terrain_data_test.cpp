/*
 * Builds terrain files in memory, a line of JSON followed by raw samples, and parses them. One
 * test checks that the height lookup and the built mesh describe the same surface, and the other
 * that damaged files are refused with a fitting reason.
 */
#include "engine/assets/terrain_data.hpp"
#include "engine/base/text/text.hpp"

#include <gmock/gmock.h>

namespace Fenwyr::Engine {
namespace {

constexpr std::string_view kHeader = R"({"size": [10, 8, 20], "columns": 2, "rows": 2, )"
                                     R"("prototypes": [{"model": "builtin:cube", "collider": {"shape": "Box"}}], )"
                                     R"("trees": [{"prototype": 0, "position": [0.5, 0, 0.25], "rotation": 2}]})";

// After the header's newline come four floats for the 2 by 2 heights, then three colour bytes for
// each sample. The second sample is therefore "def", and its alpha is filled in as 255.
std::string FileOf(std::string_view header, std::array<float, 4> heights = {0, 4, 0, 8}) {
    const std::string samples(reinterpret_cast<const char*>(heights.data()), sizeof heights);
    return std::string(header) + "\n" + samples + "abcdefghijkl";
}

TEST(TerrainData, HeightsAgreeWithTheMesh) {
    const Result<TerrainData> terrain = TerrainData::Parse(FileOf(kHeader));
    ASSERT_TRUE(terrain) << terrain.Reason();
    EXPECT_EQ(terrain->colors[1], (Pixel{'d', 'e', 'f', 255}));
    EXPECT_EQ(terrain->treePrototypes[0].collider.shape, TreeCollider::Shape::Box);
    EXPECT_EQ(terrain->treeInstances[0].rotation, 2.0f);
    // A point outside is brought to the nearest edge, here the second column of the first row,
    // whose height is 4.
    EXPECT_EQ(terrain->HeightAt(99.0f, -5.0f), 4.0f);

    const MeshData mesh = terrain->BuildMesh();
    ASSERT_EQ(mesh.indices.size(), 6u);
    for (const int first : {0, 3}) {
        const auto corner = [&](int index) { return mesh.positions[mesh.indices[first + index]]; };
        const Vector3 middle = (corner(0) + corner(1) + corner(2)) / 3.0f;
        // The four heights do not lie in one plane: the centre is at 4 along one diagonal and at 2
        // along the other. The lookup must split the cell as the mesh does.
        EXPECT_NEAR(terrain->HeightAt(middle.x, middle.z), middle.y, 1e-4f);
        EXPECT_GT(Math::Cross(corner(1) - corner(0), corner(2) - corner(0)).y, 0.0f);
    }
}

TEST(TerrainData, RefusesDamagedFiles) {
    // Three rows need six samples where the file has four. Two billion rows must be refused for
    // the row count itself, before the samples come into question.
    const std::pair<std::string, std::string_view> cases[] = {
        {FileOf(Text::Replace(kHeader, R"("rows": 2)", R"("rows": 3)")), "samples"},
        {FileOf(Text::Replace(kHeader, R"("rows": 2)", R"("rows": 2000000000)")), "rows"},
        {FileOf(Text::Replace(kHeader, R"("prototype": 0)", R"("prototype": 1)")), "prototype"},
        {FileOf(Text::Replace(kHeader, "Box", "Cone")), "shape"},
        {FileOf(kHeader, {0, Math::kInfinity, 0, 0}), "finite"},
    };
    for (const auto& [file, complaint] : cases) {
        const Result<TerrainData> terrain = TerrainData::Parse(file);
        ASSERT_FALSE(terrain) << complaint;
        EXPECT_THAT(terrain.Reason(), testing::HasSubstr(complaint));
    }
}

} // namespace
} // namespace Fenwyr::Engine
