/*
 * Turns a loaded model into nodes with renderers, in two passes. `BuildTree` first creates the
 * nodes from the roots down and notes each in `built` under its index in the model; `AddRenderer`
 * then looks up the bones there. The passes cannot be merged, because a skin may name joints that
 * come later in the tree.
 */
#include "engine/render/renderers/model_importer.hpp"

#include "engine/assets/model_data.hpp"
#include "engine/render/renderers/mesh_renderer.hpp"
#include "engine/render/renderers/skinned_mesh_renderer.hpp"

namespace Fenwyr::Engine {
namespace {

void BuildTree(const ModelData& model, int index, Node& parent, std::vector<Node*>& built) {
    const ModelNode& source = model.nodes[index];
    Node& node = Node::Create(source.name, &parent);
    node.SetLocalPose(source.position, source.rotation, source.scale);
    built[index] = &node;
    for (const int child : source.children) {
        BuildTree(model, child, node, built);
    }
}

void AddRenderer(const ModelData& model, const ModelNode& source, Node& node, const std::vector<Node*>& built) {
    const std::shared_ptr<MeshData>& mesh = model.meshes[source.mesh];
    // A mesh with blend shapes takes the skinned renderer even without a skin, and then has no
    // bones.
    if (source.skin < 0 && mesh->blendShapes.empty()) {
        auto& renderer = node.AddComponent<MeshRenderer>();
        renderer.mesh = mesh;
        renderer.materials = Material::OfMesh(*mesh);
        return;
    }
    auto& renderer = node.AddComponent<SkinnedMeshRenderer>();
    renderer.mesh = mesh;
    renderer.materials = Material::OfMesh(*mesh);
    if (source.skin >= 0) {
        const ModelSkin& skin = model.skins[source.skin];
        renderer.rootBone = built[skin.rootJoint];
        for (const int joint : skin.joints) {
            // The order of the joints must be kept, since glTF vertices name a joint by its place
            // in the skin's list.
            renderer.bones.emplace_back(built[joint]);
        }
    }
}

} // namespace

Result<> ImportModel(Node& root, std::string_view key) {
    const Result<std::shared_ptr<ModelData>> loaded = ModelData::Load(key);
    if (!loaded) {
        return Failure{loaded.Reason()};
    }
    const ModelData& model = **loaded;
    std::vector<Node*> built(model.nodes.size());
    for (const int top : model.roots) {
        BuildTree(model, top, root, built);
    }
    for (std::size_t index = 0; index < built.size(); ++index) {
        // Nodes that no root reaches were not built and are still null here.
        if (built[index] && model.nodes[index].mesh >= 0) {
            AddRenderer(model, model.nodes[index], *built[index], built);
        }
    }
    return {};
}

} // namespace Fenwyr::Engine
