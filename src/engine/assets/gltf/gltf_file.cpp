#include "engine/assets/gltf/gltf_reading.hpp"
#include "engine/assets/gltf/gltf_schema.hpp"
#include "engine/base/files.hpp"
#include "engine/base/text/text.hpp"

#include <tiny_gltf.h>

namespace Fenwyr::Engine {
namespace {

using namespace Gltf;

/// Node trees are walked by recursion.
constexpr int kDeepestTree = 256;

/// A file that a model refers to must lie in or below the model's folder.
std::string NeighbourPath(const std::string& address, void* folder) {
    const std::string relative = address.starts_with("./") ? address.substr(2) : address;
    return Files::IsSafeRelativePath(relative) ? Files::Join(*static_cast<std::string*>(folder), relative) : "";
}

tinygltf::FsCallbacks NeighbourAccess(std::string& folder) {
    tinygltf::FsCallbacks access{};
    access.user_data = &folder;
    access.ExpandFilePath = [](const std::string& address, void*) { return address; };
    access.FileExists = [](const std::string& address, void* base) {
        return Files::Exists(NeighbourPath(address, base));
    };
    access.ReadWholeFile = [](std::vector<unsigned char>* out, std::string*, const std::string& address, void* base) {
        const Result<std::string> bytes = Files::Read(NeighbourPath(address, base));
        if (bytes) {
            out->assign(bytes->begin(), bytes->end());
        }
        return static_cast<bool>(bytes);
    };
    return access;
}

/// Pictures are decoded later, and only those in use. One in a buffer view is read then, with its range checked.
bool KeepPictureBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                      int size, void*) {
    if (image->bufferView < 0) {
        image->image.assign(bytes, bytes + size);
    }
    return true;
}

tinygltf::Model Parse(const std::string& bytes, std::string folder) {
    if (const Result<> checked = CheckSchema(bytes); !checked) {
        throw BadModel(checked.Reason());
    }
    tinygltf::TinyGLTF parser;
    parser.SetFsCallbacks(NeighbourAccess(folder));
    parser.SetImageLoader(&KeepPictureBytes, nullptr);
    tinygltf::Model file;
    std::string error;
    std::string warning;
    const auto size = static_cast<unsigned>(bytes.size());
    const auto* binary = reinterpret_cast<const unsigned char*>(bytes.data());
    const bool parsed = IsBinary(bytes) ? parser.LoadBinaryFromMemory(&file, &error, &warning, binary, size)
                                        : parser.LoadASCIIFromString(&file, &error, &warning, bytes.data(), size, "");
    if (!parsed) {
        throw BadModel(Text::Replace(Text::Trim(error), "\n", " "));
    }
    return file;
}

Vector3 ToVector(const std::vector<double>& numbers, std::size_t first = 0) {
    return {ToFloat(numbers[first]), ToFloat(numbers[first + 1]), ToFloat(numbers[first + 2])};
}

void Decompose(const std::vector<double>& matrix, ModelNode& node) {
    glm::mat3 axes(ToVector(matrix, 0), ToVector(matrix, 4), ToVector(matrix, 8));
    node.position = ToVector(matrix, 12);
    node.scale = {Math::Length(axes[0]), Math::Length(axes[1]), Math::Length(axes[2])};
    Require(Math::IsFinite(node.scale), "a number is too large");
    if (glm::determinant(axes) < 0.0f) {
        node.scale.x = -node.scale.x;
    }
    for (int axis = 0; axis < 3; ++axis) {
        axes[axis] = node.scale[axis] != 0.0f ? axes[axis] / node.scale[axis] : glm::mat3(1.0f)[axis];
    }
    node.rotation = glm::quat_cast(axes);
}

void ReadPose(const tinygltf::Node& source, ModelNode& node) {
    const auto isGiven = [](const std::vector<double>& numbers, std::size_t count) {
        Require(numbers.empty() || numbers.size() == count, "a node's transform has the wrong length");
        return !numbers.empty();
    };
    if (isGiven(source.matrix, 16)) {
        Decompose(source.matrix, node);
    }
    if (isGiven(source.translation, 3)) {
        node.position = ToVector(source.translation);
    }
    if (isGiven(source.rotation, 4)) {
        node.rotation = Quaternion(ToFloat(source.rotation[3]), ToVector(source.rotation));
    }
    if (isGiven(source.scale, 3)) {
        node.scale = ToVector(source.scale);
    }
    const Quaternion turn = node.rotation;
    node.position.x = -node.position.x;
    node.rotation = Math::Normalized(Quaternion(turn.w, turn.x, -turn.y, -turn.z));
}

void LinkParents(std::vector<ModelNode>& nodes) {
    for (int index = 0; index < std::ssize(nodes); ++index) {
        for (const int child : nodes[index].children) {
            Require(nodes[child].parent < 0, "a node has two parents");
            nodes[child].parent = index;
        }
    }
    for (const ModelNode& node : nodes) {
        int depth = 0;
        for (int above = node.parent; above >= 0; above = nodes[above].parent) {
            Require(++depth < kDeepestTree, "the nodes are recursive or nested too deeply");
        }
    }
}

void ReadNodes(const tinygltf::Model& file, ModelData& model) {
    for (const tinygltf::Node& source : file.nodes) {
        ModelNode node;
        node.name = source.name.empty() ? "Node" + std::to_string(model.nodes.size()) : source.name;
        node.children = source.children;
        node.mesh = source.mesh;
        node.skin = source.skin;
        ReadPose(source, node);
        model.nodes.push_back(std::move(node));
    }
    LinkParents(model.nodes);
    const tinygltf::Scene* scene = file.scenes.empty() ? nullptr : &file.scenes[std::max(file.defaultScene, 0)];
    for (int index = 0; index < std::ssize(model.nodes); ++index) {
        if (model.nodes[index].parent < 0 && (!scene || std::ranges::count(scene->nodes, index) > 0)) {
            model.roots.push_back(index);
        }
    }
}

Picture ReadPicture(const tinygltf::Model& file, const tinygltf::Image& image) {
    const std::span<const unsigned char> bytes = image.bufferView >= 0 ? ReadView(file, image.bufferView) : image.image;
    Result<Picture> picture = Picture::Decode({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    if (!picture) {
        throw BadModel("the picture \"" + image.uri + "\" is missing or damaged");
    }
    return std::move(*picture);
}

ModelMaterial ReadMaterial(const tinygltf::Material& source) {
    const std::vector<double>& color = source.pbrMetallicRoughness.baseColorFactor;
    const std::vector<double>& emission = source.emissiveFactor;
    ModelMaterial material;
    material.name = source.name;
    if (color.size() == 4) {
        material.color = ToDisplayColor(color[0], color[1], color[2], color[3]);
    }
    if (emission.size() == 3) {
        material.emission = ToDisplayColor(emission[0], emission[1], emission[2], 1.0);
    }
    if (source.alphaMode == "MASK") {
        material.alpha = ModelMaterial::Alpha::Mask;
    } else if (source.alphaMode == "BLEND") {
        material.alpha = ModelMaterial::Alpha::Blend;
    }
    material.roughness = Math::Clamp01(ToFloat(source.pbrMetallicRoughness.roughnessFactor));
    material.alphaCutoff = ToFloat(source.alphaCutoff);
    material.doubleSided = source.doubleSided;
    material.unlit = source.extensions.contains("KHR_materials_unlit");
    return material;
}

void ReadMaterials(const tinygltf::Model& file, ModelData& model) {
    model.pictures.resize(file.images.size());
    for (const tinygltf::Material& source : file.materials) {
        ModelMaterial material = ReadMaterial(source);
        const int texture = source.pbrMetallicRoughness.baseColorTexture.index;
        material.picture = texture >= 0 ? file.textures[texture].source : -1;
        if (material.picture >= 0 && model.pictures[material.picture].pixels.empty()) {
            model.pictures[material.picture] = ReadPicture(file, file.images[material.picture]);
        }
        model.materials.push_back(std::move(material));
    }
}

} // namespace

Result<ModelData> ModelData::Read(const std::string& path) {
    const Result<std::string> bytes = Files::Read(path);
    if (!bytes) {
        return Failure{bytes.Reason()};
    }
    try {
        const tinygltf::Model file = Parse(*bytes, Files::Folder(path));
        ModelData model;
        model.name = Files::Stem(path);
        ReadNodes(file, model);
        ReadMaterials(file, model);
        for (const tinygltf::Mesh& mesh : file.meshes) {
            model.meshes.push_back(std::make_shared<MeshData>(ReadMesh(file, mesh)));
        }
        ReadSkins(file, model);
        ReadAnimations(file, model);
        return model;
    } catch (const std::exception& problem) {
        return Failure{path + ": " + problem.what()};
    }
}

} // namespace Fenwyr::Engine
