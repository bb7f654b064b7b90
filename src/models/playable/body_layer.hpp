#pragma once

#include "core/movement_state.hpp"
#include "models/playable/state_table.hpp"

#include <optional>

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

    std::string_view PlayingStateId() const { return _playingStateId; }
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
    /// A state that is in the table, and its id as the table keeps it.
    struct Choice : LayerStates::Entry {
        explicit operator bool() const { return state != nullptr; }
    };

    /// What choosing a state reads of the character and of the layer's own progress.
    struct ChoiceInputs {
        bool isDead;
        MovementState movement;
        ExtraMovementState extraMovement;
        PlayingSpecialMoveState specialMove;

        bool operator==(const ChoiceInputs&) const = default;
    };

    ChoiceInputs CurrentInputs() const;
    Choice GetPlayingStateId();
    Choice ChooseSpecialMove();
    Choice ChooseMove();
    Choice Find(std::initializer_list<std::string_view> words);
    /// The weapon type's state, or else the default one.
    Choice TryGetStateInfoId(std::string_view word);
    bool IsPlayingAnySpecialMoveState() const { return _specialMove > PlayingSpecialMoveState::JumpStarting; }
    void Play(const AnimWithMaskState& state);
    void EndFade();

    const PlayableCharacterModel& _model;
    const LayerStates& _states;
    Engine::GraphLayer& _layer;
    MovementState _previousMovementState = MovementState::None;
    PlayingSpecialMoveState _specialMove = PlayingSpecialMoveState::None;
    /// Starts the chosen state even if it is the current one.
    bool _forcePlay = false;
    /// Inputs from which the last choice kept everything as it was: until they change, choosing again would too.
    std::optional<ChoiceInputs> _unchangingInputs;
    float _speedMultiplier = 1.0f;
    float _transitionDuration = 0.0f;
    float _playElapsed = 0.0f;
    float _clipSpeed = 1.0f;
    float _clipLength = 0.0f;
    // Both kept by the table.
    std::string_view _weaponTypeId;
    std::string_view _playingStateId;
};

} // namespace Playables

} // namespace Fenwyr
