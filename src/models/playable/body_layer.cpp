/*
 * Chooses the clip that fits what a character does on one body layer, and cross-fades to it. A
 * choice is a lookup: words for weapon type, direction and stance are joined into an id, and
 * plainer ids are tried until the table knows one. PrepareNewState chooses and starts a state;
 * Advance then moves the fade and ends special moves whose time is up. A new state waits until the
 * mixer is down to one clip, so no more than two blend. Landings and dashes are found by comparing
 * with `_previousMovementState`, and `_specialMove` holds them across frames.
 */
#include "models/playable/body_layer.hpp"

#include "engine/animation/animation_graph.hpp"
#include "models/playable/playable_character_model.hpp"

namespace Fenwyr::Playables {
namespace {

using Special = PlayingSpecialMoveState;

/// The words for standing still and for moving in one stance.
struct Stance {
    std::string_view idle;
    std::string_view move;
};

// Water wins over climbing, and both win over the extra state: a character that crouches under
// water swims. The default stance has no move word, so its ids are direction words alone.
Stance StanceOf(MovementState movement, ExtraMovementState extra) {
    if (HasFlag(movement, MovementState::IsUnderWater)) {
        return {CLIP_SWIM_IDLE, MOVE_TYPE_SWIM};
    }
    if (HasFlag(movement, MovementState::IsClimbing)) {
        return {CLIP_CLIMB_IDLE, MOVE_TYPE_CLIMB};
    }
    switch (extra) {
    case ExtraMovementState::IsSprinting:
        return {CLIP_IDLE, MOVE_TYPE_SPRINT};
    case ExtraMovementState::IsWalking:
        return {CLIP_IDLE, MOVE_TYPE_WALK};
    case ExtraMovementState::IsCrouching:
        return {CLIP_CROUCH_IDLE, MOVE_TYPE_CROUCH};
    case ExtraMovementState::IsCrawling:
        return {CLIP_CRAWL_IDLE, MOVE_TYPE_CRAWL};
    default:
        return {CLIP_IDLE, {}};
    }
}

/// Up to two direction words; none while standing still.
std::pair<std::string_view, std::string_view> DirectionOf(MovementState movement) {
    const auto either = [movement](MovementState first, std::string_view firstWord, MovementState second,
                                   std::string_view secondWord) {
        if (HasFlag(movement, first)) {
            return firstWord;
        }
        return HasFlag(movement, second) ? secondWord : std::string_view();
    };
    // Up or down drops the other axes, so up with forward gives only the up word. Of two opposite
    // flags the first one tested wins.
    const std::string_view vertical = either(MovementState::Up, DIR_UP, MovementState::Down, DIR_DOWN);
    if (!vertical.empty()) {
        return {vertical, {}};
    }
    return {either(MovementState::Forward, DIR_FORWARD, MovementState::Backward, DIR_BACKWARD),
            either(MovementState::Left, DIR_LEFT, MovementState::Right, DIR_RIGHT)};
}

/// The id being put together, kept between lookups so that choosing allocates nothing. Layers choose one at a time.
std::string& CandidateId() {
    static std::string s_candidateId;
    return s_candidateId;
}

} // namespace

BodyLayer::BodyLayer(const PlayableCharacterModel& model, const LayerStates& states, Engine::GraphLayer& layer)
    : _model(model), _states(states), _layer(layer) {}

void BodyLayer::SetWeaponType(std::string_view weaponTypeId) {
    _weaponTypeId = _states.KeptSetId(weaponTypeId);
    // The weapon type is not among the compared inputs, so without this an idle character would
    // keep the old weapon's state.
    _unchangingInputs.reset();
}

BodyLayer::ChoiceInputs BodyLayer::CurrentInputs() const {
    return {_model.IsDead(), _model.GetMovementState(), _model.GetExtraMovementState(), _specialMove};
}

void BodyLayer::PrepareNewState() {
    // A changed multiplier reaches the running clip only through Play, so Play is forced even if
    // the same state is chosen. The flag waits while a fade is under way.
    if (!Math::Approximately(_speedMultiplier, _model.MoveAnimationSpeedMultiplier())) {
        _speedMultiplier = _model.MoveAnimationSpeedMultiplier();
        _forcePlay = true;
    }
    // During a fade `_previousMovementState` stays as it was, so a landing in the middle of it
    // still counts as one when the fade ends.
    if (_states.IsEmpty() || _layer.mixer.size() > 1) {
        return;
    }
    // Most frames choose the state that plays already; the table and the ids are read only when something changed.
    const ChoiceInputs inputs = CurrentInputs();
    if (!_forcePlay && _unchangingInputs == inputs) {
        return;
    }
    // A landing or a dash shows only while the movement differs from the previous one, and the
    // next choice may differ though the inputs are the same. So a choice is remembered only once
    // two in a row saw the same movement.
    const bool wasMovementKept = _previousMovementState == inputs.movement;
    bool isPlayed = false;
    Choice choice = GetPlayingStateId();
    _previousMovementState = _model.GetMovementState();
    if (!choice) {
        choice = TryGetStateInfoId(CLIP_IDLE);
    }
    if (!choice) {
        _playElapsed = 0.0f;
    } else if (std::exchange(_forcePlay, false) || choice.id != _playingStateId) {
        _playingStateId = choice.id;
        Play(*choice.state);
        isPlayed = true;
    }
    const bool keptAll = choice && !isPlayed && wasMovementKept && CurrentInputs() == inputs;
    _unchangingInputs = keptAll ? std::optional(inputs) : std::nullopt;
}

BodyLayer::Choice BodyLayer::GetPlayingStateId() {
    if (_model.IsDead()) {
        _specialMove = Special::None;
        return TryGetStateInfoId(CLIP_DEAD);
    }
    if (const Choice special = ChooseSpecialMove()) {
        return special;
    }
    // Looking up the current id gives the same state back, so PrepareNewState does not start
    // another until Advance clears the special move.
    if (IsPlayingAnySpecialMoveState()) {
        return Find({_playingStateId});
    }
    constexpr MovementState kSupported =
        MovementState::IsGrounded | MovementState::IsUnderWater | MovementState::IsClimbing;
    return (_model.GetMovementState() & kSupported) == MovementState::None ? TryGetStateInfoId(CLIP_FALL)
                                                                           : ChooseMove();
}

BodyLayer::Choice BodyLayer::ChooseSpecialMove() {
    // Marks the special move only if the table has a state for it; otherwise `_specialMove` keeps
    // its value and choosing goes on.
    const auto begin = [this](std::string_view word, Special special) {
        const Choice choice = TryGetStateInfoId(word);
        if (choice) {
            _specialMove = special;
        }
        return choice;
    };
    if (_specialMove == Special::JumpStarting) {
        _specialMove = Special::None;
        if (const Choice jump = begin(CLIP_JUMP, Special::JumpPlaying)) {
            _forcePlay = true;
            return jump;
        }
    }

    const MovementState now = _model.GetMovementState();
    const bool isDashing = HasFlag(now, MovementState::IsDash);
    const bool wasDashing = HasFlag(_previousMovementState, MovementState::IsDash);
    if (isDashing && !wasDashing) {
        return begin(CLIP_DASH_START, Special::DashStartPlaying);
    }
    // The loop waits until the dash start has played out. If there is no start state, it comes
    // with the next choice.
    if (isDashing && !IsPlayingAnySpecialMoveState()) {
        return TryGetStateInfoId(CLIP_DASH_LOOP);
    }
    if (!isDashing && wasDashing) {
        return begin(CLIP_DASH_END, Special::DashEndPlaying);
    }
    // `_previousMovementState` begins as None, so a character that is on the ground at its first
    // choice counts as landing.
    if (HasFlag(now, MovementState::IsGrounded) && !HasFlag(_previousMovementState, MovementState::IsGrounded)) {
        return begin(CLIP_LANDED, Special::LandedPlaying);
    }
    return {};
}

BodyLayer::Choice BodyLayer::ChooseMove() {
    const MovementState movement = _model.GetMovementState();
    const auto [along, across] = DirectionOf(_speedMultiplier > 0.0f ? movement : MovementState::None);
    const Stance stance = StanceOf(movement, _model.GetExtraMovementState());
    const std::string_view moveType = along.empty() && across.empty() ? stance.idle : stance.move;

    // For crouching forward the order is: weapon, forward and crouch; forward and crouch; weapon
    // and forward; forward alone. A default crouch thus comes before the weapon's own run.
    if (const Choice own = Find({_weaponTypeId, along, across, moveType})) {
        return own;
    }
    if (const Choice common = Find({along, across, moveType})) {
        return common;
    }
    if (const Choice ownRun = Find({_weaponTypeId, along, across})) {
        return ownRun;
    }
    return Find({along, across});
}

BodyLayer::Choice BodyLayer::Find(std::initializer_list<std::string_view> words) {
    std::string& candidateId = CandidateId();
    candidateId.clear();
    for (const std::string_view word : words) {
        candidateId += word;
    }
    return {_states.FindEntry(candidateId)};
}

BodyLayer::Choice BodyLayer::TryGetStateInfoId(std::string_view word) {
    const Choice own = Find({_weaponTypeId, word});
    return own ? own : Find({word});
}

void BodyLayer::Play(const AnimWithMaskState& state) {
    Engine::ClipMixer& mixer = _layer.mixer;
    // A state with the clip that is running takes it over where it is.
    if (mixer.empty() || mixer.back().clip != state.clip) {
        mixer.push_back({.clip = state.clip,
                         .weight = mixer.empty() ? 1.0f : 0.0f,
                         .placesFeet = state.applyFootIk,
                         .placesLimbs = state.applyPlayableIk});
        _playElapsed = 0.0f;
    }
    // Mask and blend kind belong to the whole layer, so they switch at once while the weights
    // still fade.
    _layer.mask = state.avatarMask;
    _layer.isAdditive = state.isAdditive;
    _clipSpeed = state.GetSpeed(_speedMultiplier > 0.0f ? _speedMultiplier : 1.0f);
    _clipLength = state.GetClipLength(1.0f);
    _transitionDuration = _model.TransitionDurationOf(state);
}

void BodyLayer::Advance(float deltaTime) {
    Engine::ClipMixer& mixer = _layer.mixer;
    if (mixer.empty()) {
        return;
    }
    // With a transition of 0.2 seconds, a frame of 0.05 moves each weight by 0.25, so the fade
    // takes four frames. A transition of 0 is over in one.
    const float step = _transitionDuration > 0.0f ? deltaTime / _transitionDuration : 1.0f;
    for (Engine::ClipNode& node : mixer) {
        node.weight = Math::Clamp01(node.weight + (&node == &mixer.back() ? step : -step));
    }
    if (mixer.back().weight >= 1.0f) {
        EndFade();
    }
    mixer.back().speed = _model.IsFreezeAnimation() ? 0.0f : _clipSpeed;

    _playElapsed += deltaTime;
    // Clearing this also changes the compared inputs, so the next choice is made afresh.
    if (_playElapsed >= _clipLength && IsPlayingAnySpecialMoveState()) {
        _specialMove = Special::None;
    }
}

void BodyLayer::SnapToEnd() {
    if (!_layer.mixer.empty()) {
        EndFade();
        _layer.mixer.back().time = _layer.mixer.back().Length();
    }
}

void BodyLayer::EndFade() {
    // Needs at least one clip, which both callers check, as `end() - 1` is not valid on an empty
    // mixer.
    _layer.mixer.erase(_layer.mixer.begin(), _layer.mixer.end() - 1);
    _layer.mixer.back().weight = 1.0f;
}

} // namespace Fenwyr::Playables
