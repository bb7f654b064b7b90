/*
 * Times a frame of a hundred animated characters: every graph is evaluated for a sixtieth of a
 * second, then every bone's world matrix is read. The setup copies the model's bones into nodes
 * for each character and gives its graph two layers, a run and, over it, a sword swing masked by
 * the spine.
 */
#include "engine/animation/animation_graph.hpp"
#include "engine/animation/animator.hpp"
#include "engine/assets/model_data.hpp"
#include "engine/assets/resource.hpp"

#include <benchmark/benchmark.h>

namespace Fenwyr::Engine {
namespace {

// Adds a bone before its children and keeps each pose local to its parent, so the nodes repeat the
// model's hierarchy.
void BuildBones(const ModelData& model, const std::vector<int>& indices, Node& parent, std::vector<Node*>& built) {
    for (const int index : indices) {
        const ModelNode& source = model.nodes[index];
        Node& bone = Node::Create(source.name, &parent);
        bone.SetLocalPose(source.position, source.rotation, source.scale);
        built.push_back(&bone);
        BuildBones(model, source.children, bone, built);
    }
}

/// Each character runs and swings a sword, and has its bones' world matrices read as drawing would.
void Characters(benchmark::State& state) {
    const std::shared_ptr<ModelData> model = *ModelData::Load("models/human.glb");
    const std::shared_ptr<AnimationClip> run = *Resources::Get<AnimationClip>("models/human.glb#Run");
    const std::shared_ptr<AnimationClip> swing = *Resources::Get<AnimationClip>("models/human.glb#OneHandAttack1");
    const auto upperBody = std::make_shared<BodyMask>(BodyMask{{"Spine"}, {}});

    Node& crowd = Node::Create("Crowd");
    std::vector<Node*> bones;
    // A deque leaves its elements in place as it grows at the end, so no graph has to move.
    std::deque<AnimationGraph> graphs;
    for (int index = 0; index < 100; ++index) {
        Node& character = Node::Create("Character", &crowd);
        BuildBones(*model, model->roots, character, bones);
        AnimationGraph& graph = graphs.emplace_back(&character.AddComponent<Animator>());
        // Staggered start times keep the characters out of step: the last one starts 1.287 s into
        // the run.
        graph.Layer(0) = {.mixer = {{.clip = run, .time = index * 0.013}}, .weight = 1.0f};
        graph.Layer(1) = {
            .mixer = {{.clip = swing, .time = index * 0.007, .forcesLoop = true}}, .weight = 0.8f, .mask = upperBody};
        graph.Play();
    }
    for (auto _ : state) {
        for (AnimationGraph& graph : graphs) {
            graph.Evaluate(1.0f / 60.0f);
        }
        for (const Node* bone : bones) {
            Matrix4 matrix = bone->WorldMatrix();
            benchmark::DoNotOptimize(matrix);
        }
    }
    // All characters hang under this node, so one call clears them before the function may be
    // called again.
    DestroyNow(crowd);
}

BENCHMARK(Characters)->Name("Animation/Characters")->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace Fenwyr::Engine
