#pragma once

#include "core/movement_state.hpp"
#include "models/playable/state_table.hpp"

namespace Fenwyr {

namespace Engine {
struct GraphLayer;
}

namespace Playables {

/// A state that plays to its end before the next is chosen. `JumpStarting` is a jump that is asked for.
enum class PlayingSpecialMoveState : std::uint8_t {
    None,
    JumpStarting,
    JumpPlaying,
    LandedPlaying,
    DashStartPlaying,
    DashEndPlaying,
};

/// One layer of move states: it chooses the state that fits what the character does, and cross-fades to it.
class BodyLayer {
public:
    BodyLayer(const PlayableCharacterModel& model, const LayerStates& states, Engine::GraphLayer& layer);

    const std::string& PlayingStateId() const { return _playingStateId; }
    bool HasWeaponType() const { return !_weaponTypeId.empty(); }
    /// A type without states of its own plays the default ones.
    void SetWeaponType(std::string_view weaponTypeId);
    void PlayJump() { _specialMove = PlayingSpecialMoveState::JumpStarting; }

    /// Starts the state that is due, once the current one has faded in.
    void PrepareNewState();
    void Advance(float deltaTime);
    /// Skips to the last frame of the current state.
    void SnapToEnd();

private:
    /// A state that is in the table, and its id. The id lasts until the next lookup.
    struct Choice {
        std::string_view id;
        const AnimWithMaskState* state = nullptr;

        explicit operator bool() const { return state != nullptr; }
    };

    Choice GetPlayingStateId();
    Choice ChooseSpecialMove();
    Choice ChooseMove();
    Choice Find(std::initializer_list<std::string_view> words);
    /// The weapon type's state, or else the default one.
    Choice TryGetStateInfoId(std::string_view word);
    bool IsPlayingAnySpecialMoveState() const { return _specialMove > PlayingSpecialMoveState::JumpStarting; }
    void Play(const AnimWithMaskState& state);
    void EndFade();

    // What every frame reads comes first; the ids only when a state is chosen.
    const PlayableCharacterModel& _model;
    const LayerStates& _states;
    Engine::GraphLayer& _layer;
    MovementState _previousMovementState = MovementState::None;
    PlayingSpecialMoveState _specialMove = PlayingSpecialMoveState::None;
    /// Starts the chosen state even if it is the current one.
    bool _forcePlay = false;
    float _speedMultiplier = 1.0f;
    float _transitionDuration = 0.0f;
    float _playElapsed = 0.0f;
    float _clipSpeed = 1.0f;
    float _clipLength = 0.0f;

    std::string _weaponTypeId;
    std::string _playingStateId;
    /// Kept between frames, so that choosing allocates nothing.
    std::string _candidateId;
};

} // namespace Playables

} // namespace Fenwyr
