#pragma once

#include "engine/animation/animation_graph.hpp"
#include "engine/animation/animator.hpp"
#include "models/playable/body_layer.hpp"

namespace Fenwyr {

class IShieldItem;
class IWeaponItem;

namespace Playables {

/// How one action is to be played.
struct ActionRequest {
    /// Actions in different slots play at the same time; a later slot lies over an earlier one.
    int layerId = 0;
    float speedRate = 1.0f;
    /// In place of the clip's length, if above 0.
    float duration = 0.0f;
    /// Goes on until it is stopped.
    bool loop = false;
    /// For stopping just this one.
    int actionId = 0;
};

/// The animation graph of one model: its move states on two body layers, and its actions on the layers above them.
class AnimationPlayableBehaviour {
public:
    static constexpr int BASE_LAYER = 0;
    static constexpr int LEFT_HAND_WIELDING_LAYER = 1;
    static constexpr int ACTION_LAYER = 2;

    explicit AnimationPlayableBehaviour(const PlayableCharacterModel& model);
    AnimationPlayableBehaviour(const AnimationPlayableBehaviour&) = delete;
    AnimationPlayableBehaviour& operator=(const AnimationPlayableBehaviour&) = delete;

    /// The graph, and the layers below, once they have taken the steps that they owe.
    Engine::AnimationGraph& Graph() {
        PayOwedSteps();
        return _graph;
    }
    const BodyLayer& BaseLayer() const {
        PayOwedSteps();
        return _baseLayer;
    }
    const BodyLayer& LeftHandWieldingLayer() const {
        PayOwedSteps();
        return _leftHandLayer;
    }

    /// Whether the next step may be owed instead of taken: nothing reads the pose (an answer that holds while no
    /// animator's root motion comes into use), the graph has nobody listening to its steps, the character lives, and
    /// nothing that the graph reads has changed since the last step that was taken. Owed steps are taken, one by one
    /// and each as it came, when anything asks for the graph or is about to change what it reads; the result is the
    /// same as if they had been taken in time.
    bool MayOwe(float deltaTime) const {
        return _mayOwe && _settledAtRootMotionUses == static_cast<std::uint16_t>(Engine::Animator::RootMotionUses()) &&
               (_owedSteps == 0 || (_owedStep == deltaTime && _owedSteps < kMostOwedSteps));
    }
    void Owe(float deltaTime) {
        _owedStep = deltaTime;
        ++_owedSteps;
    }
    /// Takes the owed steps and then this one. `posesSkeleton` tells whether anything reads the pose.
    void Evaluate(float deltaTime, bool posesSkeleton);
    /// For a change of what the graph reads, before it happens: the owed steps are taken, and the next is taken too.
    void Unsettle() {
        PayOwedSteps();
        _mayOwe = false;
    }

    void SetEquipWeapons(const IWeaponItem* rightHand, const IWeaponItem* leftHand, const IShieldItem* leftHandShield);
    void PlayJump();
    /// Replaces what the slot plays, and gives the seconds that it will take; 0 when a dead or frozen model refuses.
    float PlayAction(const ActionState& state, const ActionRequest& request = {});
    /// Fades out every slot's action.
    void StopAction();
    void StopActionIfActionIdIs(int actionId);

private:
    enum class PlayingActionState : std::uint8_t { None, Playing, Stopping, Looping };

    struct ActionStatePlayingData {
        PlayingActionState playingActionState = PlayingActionState::None;
        int latestActionId = 0;
        float actionTransitionDuration = 0.0f;
        float actionClipLength = 0.0f;
        float actionPlayElapsed = 0.0f;
        float actionLayerClipSpeed = 1.0f;

        void Stop();
    };

    /// Catching up once in a while keeps the pose from lagging far behind, and a long idle from costing one frame much.
    static constexpr std::uint8_t kMostOwedSteps = 32;

    void PrepareGraph(float deltaTime);
    void AdvanceAction(ActionStatePlayingData& slot, Engine::GraphLayer& layer, float deltaTime) const;
    void PayOwedSteps() const;

    // What a frame that owes its step reads comes first. Then the table, which the layers refer into, and the rest in
    // the order in which a frame that takes its step reads them.
    mutable float _owedStep = 0.0f;
    mutable std::uint8_t _owedSteps = 0;
    bool _mayOwe = false;
    /// The low bits of the count of root motion uses at the last step taken: uses come seldom, and a frame that owes
    /// its step asks again.
    std::uint16_t _settledAtRootMotionUses = 0;
    std::shared_ptr<const CacheData> _table;
    Engine::AnimationGraph _graph;
    const PlayableCharacterModel& _model;
    /// A layer without states never plays anything, whatever the character does, so a frame skips it.
    bool _hasLeftHandStates;
    /// Whether the left hand holds something that its layer has a set for; a copy of the layer's own answer.
    bool _isLeftHandWielding = false;
    std::vector<ActionStatePlayingData> _actionStatePlayings;
    BodyLayer _baseLayer;
    BodyLayer _leftHandLayer;
};

} // namespace Playables

} // namespace Fenwyr
