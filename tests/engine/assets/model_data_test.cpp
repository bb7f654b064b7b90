/*
 * Reads glTF models and checks the engine's form of them: mirrored axes, merged meshes,
 * animations, and a reason for each refusal. Most tests write one small triangle file, with a
 * piece of its text swapped to make a variant, and read it back through ModelData. Others go
 * through installed sample files and through randomly damaged copies of one of them. The last test
 * checks the winding of the built-in meshes.
 */
#include "engine/assets/content.hpp"
#include "engine/assets/model_data.hpp"
#include "engine/base/files.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/text/text.hpp"
#include "support/temporary_folder.hpp"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Fenwyr::Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// These files come from the assimp models installed on the machine; the tests that use them fail
// where the folder is absent.
const std::string kSamples = "/usr/share/assimp/models/glTF2";

/// One triangle that faces +Z, on a node that is moved, turned a quarter about Y, and animated.
constexpr std::string_view kTriangle = R"({
  "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
  "nodes": [{"name": "Sign", "mesh": 0, "translation": [1, 2, 3], "rotation": [0, 0.7071068, 0, 0.7071068]}],
  "meshes": [{"name": "Board", "primitives": [{"attributes": {"POSITION": 0, "COLOR_0": 0}}]}],
  "animations": [{"name": "Slide", "samplers": [{"input": 1, "output": 0}],
                  "channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}]}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
                {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "type": "SCALAR", "count": 3}],
  "bufferViews": [{"buffer": 0, "byteLength": 48}],
  "buffers": [{"uri": "sign.bin", "byteLength": 48}]
})";

class ModelDataTest : public testing::Test {
protected:
    // Swaps one piece of the glTF text before reading it. The defaults replace "Sign" by itself
    // and so leave the file as it is.
    Result<ModelData> ReadTriangle(std::string_view from = "Sign", std::string_view to = "Sign") {
        // Twelve floats fill the 48 bytes of the buffer. The first nine are the three corners,
        // which also serve as colours and as animation values; the last three, from byte 36, are
        // the key times 0, 1 and 2.5.
        const float numbers[] = {0, 0, 0, 1, 0, 0, 0, 0.5f, 0, 0, 1, 2.5f};
        const std::string_view bytes(reinterpret_cast<const char*>(numbers), sizeof numbers);
        EXPECT_TRUE(Files::Write(_folder / "models/sign.bin", bytes));
        // Lies outside the models folder, so that a path leading there finds a real file and is
        // refused for where it points.
        EXPECT_TRUE(Files::Write(_folder / "secret.bin", bytes));
        EXPECT_TRUE(Files::Write(_folder / "models/sign.gltf", Text::Replace(kTriangle, from, to)));
        return ModelData::Read(_folder / "models/sign.gltf");
    }

    Testing::TemporaryFolder _folder;
};

TEST_F(ModelDataTest, MirrorsIntoLeftHandedAxes) {
    const Result<ModelData> model = ReadTriangle();
    ASSERT_TRUE(model) << model.Reason();

    const ModelNode& node = model->nodes[0];
    EXPECT_EQ(node.position, Vector3(-1, 2, 3));
    EXPECT_TRUE(Math::Approximately(node.rotation * Math::kForward, Math::kLeft));

    const MeshData& mesh = *model->meshes[0];
    // X changes sign, which would turn the face around, so the last two corners trade places to
    // keep it facing forward.
    EXPECT_THAT(mesh.positions, ElementsAre(Vector3(0, 0, 0), Vector3(0, 0.5f, 0), Vector3(-1, 0, 0)));
    EXPECT_EQ(mesh.normals[0], Math::kForward);
    // After that trade, corner 1 is the source's third, with a green of 0.5. Colours in glTF are
    // linear, and 0.5 becomes about 0.73 in sRGB.
    EXPECT_NEAR(mesh.colors[1].g, 0.73f, 0.01f);

    const ModelAnimation* slide = model->FindAnimation("Slide");
    ASSERT_NE(slide, nullptr);
    EXPECT_EQ(slide->length, 2.5f);
    // Values lie flat, three to a key, so index 3 is the X of the second key: 1, mirrored to -1.
    EXPECT_EQ(slide->channels[0].values[3], -1.0f);
}

TEST_F(ModelDataTest, KeysNameAMeshOrTheMergedScene) {
    ASSERT_TRUE(ReadTriangle());
    Content::Mount(_folder.Path());

    // One key names the mesh and the other the node that carries it; both must give the same
    // shared object, as it is the pointers that are compared.
    EXPECT_EQ(*MeshData::Load("models/sign.gltf#Board"), *MeshData::Load("models/sign.gltf#Sign"));
    const std::shared_ptr<MeshData> merged = *MeshData::Load("models/sign.gltf");
    // Without a name the node's transform is baked in: the corner (-1, 0, 0) turns to (0, 0, -1)
    // and moves by (-1, 2, 3).
    EXPECT_TRUE(Math::Approximately(merged->positions[2], Vector3(-1, 2, 2)));
    EXPECT_TRUE(Math::Approximately(merged->normals[2], Math::kLeft));
    EXPECT_THAT(MeshData::Load("models/sign.gltf#Post").Reason(), HasSubstr("Post"));
}

TEST_F(ModelDataTest, RefusesWhatPointsOutsideItsData) {
    // Each case is the text to find, its replacement and a part of the expected reason. The huge
    // count is 2^62 + 1: times 12 bytes it wraps to 12 in 64 bits, so a plain product would seem
    // to fit. The offset of 4 makes the view end at 52 in a buffer of 48 bytes. The value 1e300
    // fits a double but not a float.
    const std::array<std::string_view, 3> cases[] = {
        {R"("VEC3", "count": 3)", R"("VEC3", "count": 6)", "outside its buffer view"},
        {R"("VEC3", "count": 3)", R"("VEC3", "count": 4611686018427387905)", "outside its buffer view"},
        {R"("buffer": 0,)", R"("buffer": 0, "byteOffset": 4,)", "outside its buffer"},
        {R"("mesh": 0)", R"("mesh": 1)", "/nodes/0/mesh"},
        {R"("mesh": 0)", R"("children": [0])", "recursive"},
        {R"("sampler": 0)", R"("sampler": 1)", "no sampler"},
        {R"("path": "translation")", R"("path": "rotation")", "wrong type"},
        {"[1, 2, 3]", "[1, 2, 1e300]", "too large"},
        {"sign.bin", "../secret.bin", "secret.bin"},
    };
    for (const auto& [from, to, complaint] : cases) {
        const Result<ModelData> model = ReadTriangle(from, to);
        ASSERT_FALSE(model) << to;
        EXPECT_THAT(model.Reason(), HasSubstr(complaint));
    }
}

TEST_F(ModelDataTest, SparseEntriesReplaceTheElementsTheyNameAndNoneOutsideThem) {
    // One entry, whose index is the byte at `byteOffset`, puts the last three numbers of the file in its place.
    constexpr std::string_view kDense = R"({"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3})";
    // The text in kDense must match the first accessor of kTriangle letter for letter; otherwise
    // the swap changes nothing and the plain triangle is read. Doubled braces are literal ones to
    // fmt.
    const auto sparse = [](int indexOffset) {
        return fmt::format(R"({{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3, "sparse": {{
            "count": 1, "indices": {{"bufferView": 0, "byteOffset": {}, "componentType": 5121}},
            "values": {{"bufferView": 0, "byteOffset": 36}}}}}})",
                           indexOffset);
    };
    // The first byte of the file belongs to the float 0 and is 0, so element 0 takes the last
    // three numbers, (0, 1, 2.5).
    const Result<ModelData> model = ReadTriangle(kDense, sparse(0));
    ASSERT_TRUE(model) << model.Reason();
    EXPECT_THAT(model->meshes[0]->positions, ElementsAre(Vector3(0, 1, 2.5f), Vector3(0, 0.5f, 0), Vector3(-1, 0, 0)));

    // The byte at 14 is 128, and the accessor has three elements.
    const Result<ModelData> outside = ReadTriangle(kDense, sparse(14));
    ASSERT_FALSE(outside);
    EXPECT_THAT(outside.Reason(), HasSubstr("a sparse index is out of range"));
}

TEST_F(ModelDataTest, LoadsTheSoundSampleFilesAndNamesTheBrokenOnes) {
    // The slashes tie a part to the start of a folder or file name, so that a similar name
    // elsewhere in the path does not match.
    const std::string_view broken[] = {
        "/BoxWithInfinites", "/IncorrectVertexArrays/", "/IndexOutOfRange/", "/MissingBin/",
        "/RecursiveNodes/",  "/SchemaFailures/",        "/wrongTypes/",      "/draco/",
        "/NoScene.gltf"};
    std::vector<std::string> paths = Files::ListRecursively(kSamples, ".gltf");
    std::ranges::copy(Files::ListRecursively(kSamples, ".glb"), std::back_inserter(paths));
    // With too few files the loop below would pass while testing next to nothing.
    ASSERT_GT(paths.size(), 40u);
    for (const std::string& path : paths) {
        const bool isBroken =
            std::ranges::any_of(broken, [&](std::string_view part) { return Text::Contains(path, part); });
        const Result<ModelData> model = ModelData::Read(path);
        // Checked both ways: a file on the list must fail with its path in the reason, and a file
        // off the list must load with finite bounds.
        if (model) {
            EXPECT_FALSE(isBroken) << path;
            EXPECT_TRUE(Math::IsFinite(model->MergedMesh().bounds.extents)) << path;
        } else {
            EXPECT_TRUE(isBroken) << model.Reason();
            EXPECT_THAT(model.Reason(), HasSubstr(path));
        }
    }
}

TEST_F(ModelDataTest, DamagedBinaryFilesFailOrStayConsistent) {
    const std::string sound = *Files::Read(kSamples + "/BoxTextured-glTF-Binary/BoxTextured.glb");
    const std::string path = _folder / "box.glb";
    // A fixed seed gives the same damage on each run, so a failure can be repeated.
    SeededRandom random(1);
    for (int round = 0; round < 100; ++round) {
        std::string damaged = sound;
        // A digit gives way to another digit, which spares the JSON's punctuation and aims at
        // counts, offsets and indices instead.
        const std::size_t digit = damaged.find_first_of("0123456789", random.Next(1400));
        damaged.at(digit) = static_cast<char>('0' + random.Next(10));
        // One round in ten also cuts the file short, and a cut file may not load at all. Other
        // rounds may load, but then their indices must stay within the positions.
        const bool isCut = round % 10 == 0;
        damaged.resize(isCut ? random.Next(static_cast<int>(sound.size())) : sound.size());
        ASSERT_TRUE(Files::Write(path, damaged));
        if (const Result<ModelData> model = ModelData::Read(path)) {
            EXPECT_FALSE(isCut);
            const MeshData mesh = model->MergedMesh();
            EXPECT_THAT(mesh.indices, testing::Each(testing::Lt(mesh.positions.size())));
        }
    }
}

TEST(BuiltinMeshes, FaceOutwards) {
    for (const char* name : {"cube", "sphere", "capsule", "cylinder", "plane", "quad"}) {
        const std::shared_ptr<MeshData> mesh = *MeshData::Load(std::string("builtin:") + name);
        for (std::size_t first = 0; first < mesh->indices.size(); first += 3) {
            const auto corner = [&](int index) { return mesh->positions[mesh->indices[first + index]]; };
            const Vector3 front = Math::Cross(corner(1) - corner(0), corner(2) - corner(0));
            // The cross product points to the side that the winding faces. The small negative
            // bound lets through triangles without area, whose product is zero.
            ASSERT_GT(Math::Dot(front, mesh->normals[mesh->indices[first]]), -1e-6f) << name;
        }
    }
}

} // namespace
} // namespace Fenwyr::Engine
