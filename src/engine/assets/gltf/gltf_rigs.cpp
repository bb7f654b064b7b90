/*
 * Turns the skins and animations of a parsed glTF file into the model's own data, mirrored along x
 * to suit the engine's axes. ReadSkins gives the mesh of a skinned node its bind poses through
 * BindMesh, which may first move the node to a copy of the mesh. For animations, StartChannel
 * settles what a channel drives and how wide its values are, and ReadKeys depends on both to load
 * and mirror the keys. Node numbers from the file index model.nodes directly, so the nodes must
 * already be there in the file's order.
 */
#include "engine/assets/gltf/gltf_reading.hpp"

#include <tiny_gltf.h>

#include <algorithm>
#include <optional>

namespace Fenwyr::Engine::Gltf {
namespace {

using Property = ModelChannel::Property;
using Interpolation = ModelChannel::Interpolation;

std::vector<Matrix4> ReadBindPoses(const tinygltf::Model& file, const tinygltf::Skin& skin) {
    // A skin without an accessor keeps these identity matrices, as glTF lays down.
    std::vector<Matrix4> poses(skin.joints.size(), Matrix4(1.0f));
    if (skin.inverseBindMatrices < 0) {
        return poses;
    }
    const Elements matrices = ReadElements(file, skin.inverseBindMatrices, 16, 16);
    Require(matrices.count >= poses.size(), "a skin has fewer bind matrices than joints");
    for (std::size_t joint = 0; joint < poses.size(); ++joint) {
        for (int column = 0; column < 4; ++column) {
            for (int row = 0; row < 4; ++row) {
                // This is S * M * S with S = diag(-1, 1, 1, 1): an entry changes sign when just
                // one of its row and column is the x one. The x translation, at column 3 and row
                // 0, is negated; the entry at column 0 and row 0 is negated twice and so stays.
                const float mirror = (column == 0) != (row == 0) ? -1.0f : 1.0f;
                poses[joint][column][row] = mirror * matrices.At(joint, column * 4 + row);
            }
        }
    }
    return poses;
}

// Depth counts the node and its ancestors, so a root has depth 1, and the first joint wins a tie.
// The list must not be empty, which ReadSkins checks beforehand.
int TopmostJoint(const ModelData& model, const std::vector<int>& joints) {
    const auto depthOf = [&model](int node) {
        int depth = 0;
        for (; node >= 0; node = model.nodes[node].parent) {
            ++depth;
        }
        return depth;
    };
    return std::ranges::min(joints, {}, depthOf);
}

void BindMesh(ModelData& model, ModelNode& node, std::vector<Matrix4> poses) {
    // Bind poses belong to the mesh, so a mesh that two different skins use needs a copy.
    if (const MeshData& shared = *model.meshes[node.mesh]; !shared.bindPoses.empty() && shared.bindPoses != poses) {
        // `shared` refers to the mesh itself and not to its slot in the vector, so it stays valid
        // when push_back reallocates.
        model.meshes.push_back(std::make_shared<MeshData>(shared));
        node.mesh = static_cast<int>(model.meshes.size()) - 1;
    }
    MeshData& mesh = *model.meshes[node.mesh];
    // Vertices without weights follow joint 0 entirely.
    mesh.boneWeights.resize(mesh.positions.size(), kFirstBoneOnly);
    for (const BoneWeights& vertex : mesh.boneWeights) {
        Require(std::ranges::max(vertex.bones) < poses.size(), "a vertex names a joint that its skin lacks");
    }
    mesh.bindPoses = std::move(poses);
    mesh.Finish();
}

std::optional<ModelChannel> StartChannel(const ModelData& model, const tinygltf::AnimationChannel& source) {
    if (source.target_node < 0) {
        return std::nullopt;
    }
    ModelChannel channel;
    channel.node = source.target_node;
    if (source.target_path == "rotation") {
        channel.property = Property::Rotation;
        channel.width = 4;
    } else if (source.target_path == "scale") {
        channel.property = Property::Scale;
    } else if (source.target_path == "weights") {
        const int mesh = model.nodes[channel.node].mesh;
        Require(mesh >= 0 && !model.meshes[mesh]->blendShapes.empty(), "an animation drives missing blend shapes");
        channel.property = Property::BlendShapeWeights;
        // The check above keeps this at 1 or more; with a width of 0 the mirroring loop in
        // ReadKeys would not advance.
        channel.width = static_cast<int>(model.meshes[mesh]->blendShapes.size());
    } else if (source.target_path != "translation") {
        return std::nullopt;
    }
    return channel;
}

std::vector<float> ReadFloats(const tinygltf::Model& file, int accessor, int width) {
    const std::vector<double> numbers = ReadElements(file, accessor, width, width).numbers;
    return {numbers.begin(), numbers.end()};
}

void ReadKeys(const tinygltf::Model& file, const tinygltf::AnimationSampler& sampler, ModelChannel& channel) {
    if (sampler.interpolation == "STEP") {
        channel.interpolation = Interpolation::Step;
    } else if (sampler.interpolation == "CUBICSPLINE") {
        channel.interpolation = Interpolation::CubicSpline;
    }
    channel.times = ReadFloats(file, sampler.input, 1);
    Require(channel.times.front() >= 0.0f && std::ranges::is_sorted(channel.times),
            "an animation's keys are out of order");
    channel.values =
        ReadFloats(file, sampler.output, channel.property == Property::BlendShapeWeights ? 1 : channel.width);
    // A cubic key holds an in-tangent, a value and an out-tangent. Two cubic rotation keys thus
    // need 2 * 3 * 4 = 24 numbers.
    const std::size_t valuesPerKey = channel.interpolation == Interpolation::CubicSpline ? 3 : 1;
    Require(channel.values.size() == channel.times.size() * valuesPerKey * channel.width,
            "an animation's values do not match its keys");

    for (std::size_t first = 0; first < channel.values.size(); first += channel.width) {
        if (channel.property == Property::Position) {
            channel.values[first] *= -1.0f;
        } else if (channel.property == Property::Rotation) {
            // Mirroring x reverses turns about y and z but not about x, so x and w stay. Tangents
            // are stepped over in the same width and are mirrored too.
            channel.values[first + 1] *= -1.0f;
            channel.values[first + 2] *= -1.0f;
        }
    }
}

} // namespace

void ReadSkins(const tinygltf::Model& file, ModelData& model) {
    for (const tinygltf::Skin& skin : file.skins) {
        Require(!skin.joints.empty(), "a skin has no joints");
        model.skins.push_back({skin.joints, skin.skeleton >= 0 ? skin.skeleton : TopmostJoint(model, skin.joints)});
    }
    for (ModelNode& node : model.nodes) {
        if (node.skin >= 0 && node.mesh >= 0) {
            BindMesh(model, node, ReadBindPoses(file, file.skins[node.skin]));
        }
    }
}

void ReadAnimations(const tinygltf::Model& file, ModelData& model) {
    for (const tinygltf::Animation& source : file.animations) {
        ModelAnimation animation;
        animation.name = source.name.empty() ? "Animation" + std::to_string(model.animations.size()) : source.name;
        animation.loops = source.extras.Has("loop") && source.extras.Get("loop") == tinygltf::Value(true);
        for (const tinygltf::AnimationChannel& sourceChannel : source.channels) {
            // The schema check covers only the type of this number, because it indexes the
            // animation's own samplers and not a top-level list.
            Require(sourceChannel.sampler >= 0 && sourceChannel.sampler < std::ssize(source.samplers),
                    "an animation channel has no sampler");
            if (std::optional<ModelChannel> channel = StartChannel(model, sourceChannel)) {
                ReadKeys(file, source.samplers[sourceChannel.sampler], *channel);
                // The times are sorted, so the last is the channel's latest; it must be read
                // before the channel is moved away.
                animation.length = std::max(animation.length, channel->times.back());
                animation.channels.push_back(std::move(*channel));
            }
        }
        model.animations.push_back(std::move(animation));
    }
}

} // namespace Fenwyr::Engine::Gltf
