#pragma once

#include "engine/animation/animation_graph.hpp"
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

    Engine::AnimationGraph& Graph() { return _graph; }
    const BodyLayer& BaseLayer() const { return _baseLayer; }
    const BodyLayer& LeftHandWieldingLayer() const { return _leftHandLayer; }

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

    void PrepareGraph(float deltaTime);
    void AdvanceAction(ActionStatePlayingData& slot, Engine::GraphLayer& layer, float deltaTime) const;

    // After the table, which the layers refer into, in the order in which a frame reads them. A frame reads nothing
    // before the graph's own state.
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
