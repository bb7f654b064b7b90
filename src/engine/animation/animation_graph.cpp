/*
 * Steps a stack of clip mixers and, where an enabled animator is there to take the result, blends
 * them into its skeleton from the lowest layer up. Each evaluation first lets the owner and the
 * listeners rearrange the layers, then advances the clips. One mix list is refilled for each
 * layer, so a layer must be blended before the next is advanced.
 */
#include "engine/animation/animation_graph.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/skeleton.hpp"

namespace Fenwyr::Engine {

AnimationGraph::AnimationGraph(Animator* output) : _output(output) {}

GraphLayer& AnimationGraph::Layer(int index) {
    if (index < 0) {
        throw std::out_of_range("AnimationGraph::Layer");
    }
    // Asking an empty graph for index 4 takes the three inline layers and allocates two more. New
    // layers have weight 0.
    while (index >= LayerCount()) {
        if (_layerCount >= kInlineLayers) {
            _moreLayers.push_back(std::make_unique<GraphLayer>());
        }
        ++_layerCount;
    }
    return LayerAt(index);
}

GraphLayer& AnimationGraph::LayerAt(int index) {
    return index < kInlineLayers ? _inlineLayers[index] : *_moreLayers[index - kInlineLayers];
}

void AnimationGraph::Evaluate(float deltaTime) {
    if (!_isPlaying) {
        return;
    }
    if (preparer.prepare) {
        preparer.prepare(preparer.owner, deltaTime);
    }
    onPrepare.Raise(deltaTime);

    // Decided after the callbacks, since they may switch the animator off or change
    // `posesSkeleton`.
    Skeleton* skeleton = posesSkeleton && _output && _output->IsEnabled() ? &_output->GetSkeleton() : nullptr;
    if (skeleton) {
        skeleton->BeginPose();
    }
    for (int index = 0; index < _layerCount; ++index) {
        GraphLayer& layer = LayerAt(index);
        Advance(layer.mixer, deltaTime, skeleton != nullptr);
        if (skeleton) {
            skeleton->BlendLayer(_mix, layer.weight, layer.mask, layer.isAdditive);
        }
    }
    if (skeleton) {
        _output->FinishPose();
    }
}

void AnimationGraph::Advance(ClipMixer& mixer, float deltaTime, bool mixes) {
    if (mixes) {
        _mix.clear();
    }
    for (ClipNode& node : mixer) {
        const double previousTime = node.time;
        const float step = deltaTime * node.speed;
        // A step that is not finite leaves the time as it was, since adding it would spoil the
        // time for good.
        node.time += Math::IsFinite(step) ? step : 0.0f;
        if (mixes) {
            // The entry points at the node's own clip, so the mixer must not change until this
            // layer has been blended.
            _mix.push_back({node.clip ? &node.clip : &AnimationClip::Empty(), node.weight, node.time, previousTime,
                            node.IsLooping()});
        }
    }
}

} // namespace Fenwyr::Engine
