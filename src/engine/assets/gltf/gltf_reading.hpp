#pragma once

#include "engine/assets/model_data.hpp"

#include <span>
#include <stdexcept>

namespace tinygltf {
class Model;
struct Mesh;
} // namespace tinygltf

/// The steps of `ModelData::Read`. They take a file whose schema has been checked, and throw `BadModel`.
namespace Fenwyr::Engine::Gltf {

/// What is wrong with a file.
class BadModel : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

inline constexpr BoneWeights kFirstBoneOnly{{0, 0, 0, 0}, {1.0f, 0.0f, 0.0f, 0.0f}};

void Require(bool condition, const char* complaint);
/// Refuses a number that is too large.
float ToFloat(double number);

/// The contents of an accessor: `count` elements of `width` finite numbers each.
struct Elements {
    std::size_t count = 0;
    int width = 0;
    std::vector<double> numbers;

    float At(std::size_t element, int component) const {
        return static_cast<float>(numbers[element * width + component]);
    }
    /// A position or direction, in the engine's axes.
    Vector3 VectorAt(std::size_t element) const { return {-At(element, 0), At(element, 1), At(element, 2)}; }
};

std::span<const unsigned char> ReadView(const tinygltf::Model& file, int view);
/// Refuses elements that are not between `minWidth` and `maxWidth` numbers wide.
Elements ReadElements(const tinygltf::Model& file, int accessor, int minWidth, int maxWidth);

Color ToDisplayColor(double red, double green, double blue, double alpha);

MeshData ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& source);
/// Needs the model's nodes and meshes.
void ReadSkins(const tinygltf::Model& file, ModelData& model);
void ReadAnimations(const tinygltf::Model& file, ModelData& model);

} // namespace Fenwyr::Engine::Gltf
