/*
 * Runs a character's animation graph: two body layers show movement and wielding, and action
 * layers fade in over them. `PlayAction` fills a layer and a slot of the same index; the graph's
 * preparer callback then advances the body layers and each slot, fading actions in and out until
 * their layers are emptied. Graph steps may be put off while no skeleton is posed, and `Evaluate`
 * takes those before its own.
 */
#include "models/playable/animation_playable_behaviour.hpp"

#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "models/playable/playable_character_model.hpp"

namespace Fenwyr::Playables {
namespace {

// An empty id stands both for no weapon and for a weapon without a type.
std::string_view TypeIdOf(const IWeaponItem* weapon) {
    const WeaponType* type = weapon ? weapon->GetWeaponType() : nullptr;
    return type ? type->Id() : std::string_view();
}

/// An action's clip or mask for the way in which the character moves. The choices are fields of one action state, and
/// the one returned is among them.
template <typename T>
const T& Variant(const BaseCharacterModel& model, const T* plain, const T* moving, const T* sprinting,
                 const T* airborne) {
    // Being airborne comes before sprinting and moving, and falls back straight to the plain
    // choice. With only plain and moving clips set, a sprinting character gets the moving one on
    // the ground and the plain one in the air.
    if (!HasFlag(model.GetMovementState(), MovementState::IsGrounded)) {
        return *airborne ? *airborne : *plain;
    }
    if (!HasDirectionMovement(model.GetMovementState())) {
        return *plain;
    }
    if (*sprinting && model.GetExtraMovementState() == ExtraMovementState::IsSprinting) {
        return *sprinting;
    }
    return *moving ? *moving : *plain;
}

} // namespace

// The later initialisers read `_table` and `_graph`. Members are initialised in the order of their
// declaration, so those two must be declared before the members that use them.
AnimationPlayableBehaviour::AnimationPlayableBehaviour(const PlayableCharacterModel& model)
    : _table(CacheData::Of(model)), _graph(model.animator), _model(model),
      _hasLeftHandStates(!_table->leftHandWieldingStates.IsEmpty()),
      _baseLayer(model, _table->baseStates, _graph.Layer(BASE_LAYER)),
      _leftHandLayer(model, _table->leftHandWieldingStates, _graph.Layer(LEFT_HAND_WIELDING_LAYER)) {
    _graph.Layer(BASE_LAYER).weight = 1.0f;
    // The graph keeps a raw pointer to this object, which must therefore stay at its address while
    // the graph can call back.
    _graph.preparer = {
        [](void* owner, float deltaTime) { static_cast<AnimationPlayableBehaviour*>(owner)->PrepareGraph(deltaTime); },
        this};
}

void AnimationPlayableBehaviour::Evaluate(float deltaTime, bool posesSkeleton) {
    // Must come before `posesSkeleton` changes, since the owed steps belong to the time when
    // nothing was posed.
    PayOwedSteps();
    _graph.posesSkeleton = posesSkeleton;
    _graph.Evaluate(deltaTime);
    _mayOwe = !posesSkeleton && !_model.IsDead() && !_graph.onPrepare.HasListeners();
    // Keeps only the low 16 bits, so a count of 65537 is stored as 1; a comparison with it has to
    // narrow the count in the same way.
    _settledAtRootMotionUses = static_cast<std::uint16_t>(Engine::Animator::RootMotionUses());
}

void AnimationPlayableBehaviour::PayOwedSteps() const {
    if (_owedSteps == 0) {
        return;
    }
    // Owed only while the graph posed nothing; nothing has changed since, so the steps are taken as they would have
    // been.
    auto& graph = const_cast<Engine::AnimationGraph&>(_graph);
    // The count is zeroed before the loop, so a nested call finds nothing owed. Steps are replayed
    // one by one: three owed steps of 0.02 s give three evaluations and not one of 0.06 s.
    for (int owed = std::exchange(_owedSteps, 0); owed > 0; --owed) {
        graph.Evaluate(_owedStep);
    }
}

void AnimationPlayableBehaviour::SetEquipWeapons(const IWeaponItem* rightHand, const IWeaponItem* leftHand,
                                                 const IShieldItem* leftHandShield) {
    Unsettle();
    _baseLayer.SetWeaponType(TypeIdOf(rightHand));
    // A shield takes the left hand even if a weapon is passed for it as well.
    _leftHandLayer.SetWeaponType(leftHandShield ? SHILED_WEAPON_TYPE_ID : TypeIdOf(leftHand));
    _isLeftHandWielding = _leftHandLayer.HasWeaponType();
}

void AnimationPlayableBehaviour::PlayJump() {
    Unsettle();
    _baseLayer.PlayJump();
    _leftHandLayer.PlayJump();
}

void AnimationPlayableBehaviour::PrepareGraph(float deltaTime) {
    // A character that is already dead when it appears is put at the end of its state, without
    // playing its death, and its left-hand layer and actions do not cover the pose.
    const bool isFoundDead = _model.IsDead() && _model.HasJustAppeared();
    for (BodyLayer* layer : {&_baseLayer, _hasLeftHandStates ? &_leftHandLayer : nullptr}) {
        if (!layer) {
            continue;
        }
        // While frozen, the layers choose no new state but are still advanced.
        if (!_model.IsFreezeAnimation()) {
            layer->PrepareNewState();
        }
        layer->Advance(deltaTime);
        if (isFoundDead) {
            layer->SnapToEnd();
        }
    }
    _graph.Layer(LEFT_HAND_WIELDING_LAYER).weight = _isLeftHandWielding && !isFoundDead ? 1.0f : 0.0f;

    for (int slot = 0; slot < std::ssize(_actionStatePlayings); ++slot) {
        AdvanceAction(_actionStatePlayings[slot], _graph.Layer(ACTION_LAYER + slot), deltaTime);
    }
}

float AnimationPlayableBehaviour::PlayAction(const ActionState& state, const ActionRequest& request) {
    Unsettle();
    // A refused action returns a duration of 0 and leaves the slots and layers as they were.
    if (_model.IsFreezeAnimation() || _model.IsDead() || request.layerId < 0) {
        return 0.0f;
    }
    const auto& clip =
        Variant(_model, &state.clip, &state.clipWhileMoving, &state.clipWhileSprinting, &state.clipWhileAirbourne);
    const auto& mask = Variant(_model, &state.avatarMask, &state.avatarMaskWhileMoving, &state.avatarMaskWhileSprinting,
                               &state.avatarMaskWhileAirbourne);
    Engine::GraphLayer& layer = _graph.Layer(ACTION_LAYER + request.layerId);
    // Replaces the layer whole, so nothing of an earlier action on it remains. A state without a
    // mask of its own uses the model's.
    layer = {.mixer = {{.clip = clip}}, .mask = mask ? mask : _model.actionAvatarMask, .isAdditive = state.isAdditive};

    if (request.layerId >= std::ssize(_actionStatePlayings)) {
        _actionStatePlayings.resize(request.layerId + 1);
    }
    // A rate of 0 or less counts as 1. The speed then divides the clip length, a requested
    // duration and the transition alike: at speed 2, a length of 2 s returns 1 s, and a requested
    // 3 s returns 1.5 s.
    const float speed = state.GetSpeed(request.speedRate > 0.0f ? request.speedRate : 1.0f);
    const float duration = request.duration > 0.0f ? request.duration : layer.mixer.front().Length();
    _actionStatePlayings[request.layerId] = {.playingActionState = request.loop ? PlayingActionState::Looping
                                                                                : PlayingActionState::Playing,
                                             .latestActionId = request.actionId,
                                             .actionTransitionDuration = _model.TransitionDurationOf(state) / speed,
                                             .actionClipLength = duration / speed,
                                             .actionLayerClipSpeed = speed};
    return duration / speed;
}

void AnimationPlayableBehaviour::AdvanceAction(ActionStatePlayingData& slot, Engine::GraphLayer& layer,
                                               float deltaTime) const {
    // An idle slot's mixer may have been cleared, so this return has to come before `front()` is
    // used below.
    if (slot.playingActionState == PlayingActionState::None) {
        return;
    }
    // Done before `isStopping` is read, so the fade-out begins in this very step.
    if (_model.IsDead()) {
        slot.Stop();
    }
    // Freezing halts only the clip; the fade and the elapsed time below go on.
    layer.mixer.front().speed = _model.IsFreezeAnimation() ? 0.0f : slot.actionLayerClipSpeed;
    const bool isStopping = slot.playingActionState == PlayingActionState::Stopping;
    // With a transition of 0.2 s and steps of 0.05 s the weight moves by 0.25, so a full fade
    // takes four steps; without a transition it takes one.
    const float step = slot.actionTransitionDuration > 0.0f ? deltaTime / slot.actionTransitionDuration : 1.0f;
    layer.weight = Math::Clamp01(layer.weight + (isStopping ? -step : step));
    slot.actionPlayElapsed += deltaTime;

    // The slot becomes free only once its weight has reached 0. A looping action has no end by
    // time and runs until it is stopped.
    if (isStopping && layer.weight <= 0.0f) {
        slot.playingActionState = PlayingActionState::None;
        layer.mixer.clear();
    } else if (slot.playingActionState == PlayingActionState::Playing &&
               slot.actionPlayElapsed >= slot.actionClipLength) {
        slot.Stop();
    }
}

void AnimationPlayableBehaviour::StopAction() {
    Unsettle();
    for (ActionStatePlayingData& slot : _actionStatePlayings) {
        slot.Stop();
    }
}

void AnimationPlayableBehaviour::StopActionIfActionIdIs(int actionId) {
    Unsettle();
    for (ActionStatePlayingData& slot : _actionStatePlayings) {
        if (slot.latestActionId == actionId) {
            slot.Stop();
        }
    }
}

void AnimationPlayableBehaviour::ActionStatePlayingData::Stop() {
    // An idle slot must stay idle: marked as stopping, it would get past the check in
    // `AdvanceAction` with an empty mixer.
    if (playingActionState != PlayingActionState::None) {
        playingActionState = PlayingActionState::Stopping;
    }
}

} // namespace Fenwyr::Playables
