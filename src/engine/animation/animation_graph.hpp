#pragma once

#include "engine/animation/body_mask.hpp"
#include "engine/animation/bound_clip.hpp"
#include "engine/base/objects/event.hpp"

#include <array>
#include <memory>

namespace Fenwyr::Engine {

class Animator;

/// One clip as it plays in a mixer.
struct ClipNode {
    /// None plays as the empty clip.
    std::shared_ptr<AnimationClip> clip;
    float weight = 1.0f;
    /// Seconds, growing across loops.
    double time = 0.0;
    float speed = 1.0f;
    /// Loops even a clip that would hold its last frame.
    bool forcesLoop = false;
    // Clips are made for their rig with the feet and hands already in place, so these two have nothing to correct.
    bool placesFeet = false;
    bool placesLimbs = false;

    float Length() const { return clip ? clip->Length() : 0.0f; }
    bool IsLooping() const { return forcesLoop || (clip && clip->loops); }
};

/// Clips that are mixed by weight. Weights that add up to more than 1 are scaled down; where they fall short of 1,
/// the layers below show through.
using ClipMixer = std::vector<ClipNode>;

/// One input of a graph's layer mixer.
struct GraphLayer {
    ClipMixer mixer;
    float weight = 0.0f;
    /// None is the whole body.
    std::shared_ptr<BodyMask> mask;
    /// Adds its clips' change from their first frame, instead of replacing what lies below.
    bool isAdditive = false;
};

/// The code that owns a graph and arranges its layers before every evaluation, and that outlives the graph. A plain
/// function and its owner, so that calling it reads nothing but the graph.
struct GraphPreparer {
    void (*prepare)(void* owner, float deltaTime) = nullptr;
    void* owner = nullptr;
};

/// Layers of clips that code arranges as it likes, and that pose an animator's skeleton only when asked to.
class AnimationGraph {
    // Only posing reads these, and only a graph of many layers the last; what every evaluation reads comes after them.
    Ref<Animator> _output;
    std::vector<WeightedClip> _mix;
    std::vector<std::unique_ptr<GraphLayer>> _moreLayers;

public:
    /// Called at the start of every evaluation, with its step, before `onPrepare` is raised.
    GraphPreparer preparer;
    /// Raised at the start of every evaluation, with its step: the moment to change layers, clips and weights.
    Event<float> onPrepare;
    /// While false, evaluating raises `onPrepare` and advances the clips as ever, but poses nothing and gives no root
    /// motion: for an owner that knows that nobody sees the bones and nothing reads them.
    bool posesSkeleton = true;

    /// It starts stopped. Without an animator, or with one that is switched off, clips advance but nothing is posed.
    explicit AnimationGraph(Animator* output);

    /// Later layers lie over earlier ones. Asking for one past the end adds layers up to it; references stay valid.
    GraphLayer& Layer(int index);
    int LayerCount() const { return _layerCount; }

    void Play() { _isPlaying = true; }
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }

    /// Raises `onPrepare`, advances every clip by its speed times the step, and poses. Does nothing while stopped.
    void Evaluate(float deltaTime);

private:
    /// A graph mostly has two or three layers; a host has thousands of graphs and evaluates each in every frame.
    static constexpr int kInlineLayers = 3;

    /// One of the layers that there are.
    GraphLayer& LayerAt(int index);
    /// Advances the clips, and lists them in `_mix` when `mixes`.
    void Advance(ClipMixer& mixer, float deltaTime, bool mixes);

    bool _isPlaying = false;
    int _layerCount = 0;
    // The first layers lie in the graph; those beyond them each on their own, so that references stay valid.
    std::array<GraphLayer, kInlineLayers> _inlineLayers;
};

} // namespace Fenwyr::Engine
