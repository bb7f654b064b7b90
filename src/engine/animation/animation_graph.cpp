#include "engine/animation/animation_graph.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/skeleton.hpp"

namespace Fenwyr::Engine {

AnimationGraph::AnimationGraph(Animator* output) : _output(output) {}

GraphLayer& AnimationGraph::Layer(int index) {
    while (index >= LayerCount()) {
        _layers.push_back(std::make_unique<GraphLayer>());
    }
    return *_layers.at(index);
}

void AnimationGraph::Evaluate(float deltaTime) {
    if (!_isPlaying) {
        return;
    }
    onPrepare.Raise(deltaTime);

    Skeleton* skeleton = posesSkeleton && _output && _output->IsEnabled() ? &_output->GetSkeleton() : nullptr;
    if (skeleton) {
        skeleton->BeginPose();
    }
    for (const std::unique_ptr<GraphLayer>& each : _layers) {
        GraphLayer& layer = *each;
        Advance(layer.mixer, deltaTime);
        if (skeleton) {
            skeleton->BlendLayer(_mix, layer.weight, layer.mask, layer.isAdditive);
        }
    }
    if (skeleton) {
        _output->FinishPose();
    }
}

void AnimationGraph::Advance(ClipMixer& mixer, float deltaTime) {
    _mix.clear();
    for (ClipNode& node : mixer) {
        const double previousTime = node.time;
        const float step = deltaTime * node.speed;
        node.time += Math::IsFinite(step) ? step : 0.0f;
        _mix.push_back(
            {node.clip ? &node.clip : &AnimationClip::Empty(), node.weight, node.time, previousTime, node.IsLooping()});
    }
}

} // namespace Fenwyr::Engine
