/*
 * Turns one frame's input into a walking direction, a stance and movement flags, and works out
 * which way the character faces. UpdateMovementInputs combines the axes with the camera directions
 * stored earlier in the frame; UpdateStances and UpdateMovementFlags then add bits to the shared
 * _movementState, which the frame update clears beforehand. The facing lives in
 * _targetLookDirection and turns towards the walk or towards an action, and Aimming repeats the
 * action turn frame by frame until the character may act.
 */
#include "control/camera/camera_controllers.hpp"
#include "control/input/input_manager.hpp"
#include "control/shooter/shooter_player_character_controller.hpp"
#include "core/gameplay/gameplay_utils.hpp"
#include "engine/base/tasks/clock.hpp"
#include "entities/player/base_player_character_entity.hpp"

namespace Fenwyr {

namespace {

// True when at least one bit is shared, so a combined flag matches on any of its parts.
bool Has(MovementState state, MovementState flag) {
    return (state & flag) != MovementState::None;
}

/// The way one rotation turned towards another by `t` of the way faces.
Vector3 TurnTowards(const Vector3& from, const Vector3& to, float t, float* remainingAngle = nullptr) {
    const Quaternion wanted = Math::LookRotation(to);
    // The clamp keeps a long frame from turning past the goal. With t at 0.25, a 90 degree gap
    // turns by 22.5 and leaves 67.5 in remainingAngle.
    const Quaternion turned = Math::Slerp(Math::LookRotation(from), wanted, std::clamp(t, 0.0f, 1.0f));
    if (remainingAngle) {
        *remainingAngle = Math::Angle(turned, wanted);
    }
    return turned * Math::kForward;
}

} // namespace

void ShooterPlayerCharacterController::UpdateMovementInputs() {
    BasePlayerCharacterEntity& character = Character();
    const float pitch = _cameraEulerAngles.x;
    if (const Engine::Node* camera = CacheGameplayCameraController->CameraTransform()) {
        character.SetLookPosition(camera->Position() + camera->Forward() * 20.0f);
    }
    character.SetPitch(pitch);

    const Vector2 axes = ReadMoveAxes();
    _inputV = axes.y;
    _inputH = axes.x;
    _moveDirection = _cameraForward * _inputV + _cameraRight * _inputH;
    if (_moveDirection != Math::kZero) {
        // Angles above 180 are first brought below zero: a pitch of 330 becomes -30 and gives y =
        // 0.33, upwards, while 45 gives -0.5. Without input this is skipped, so that looking up
        // alone does not move the character.
        _moveDirection.y = (pitch > 180.0f ? pitch - 360.0f : pitch) / -90.0f;
    }
    if (viewMode == ShooterControllerViewMode::Fps || mode == ControllerMode::Combat) {
        _moveLookDirection = _cameraForward;
    } else {
        _moveLookDirection = Math::Flattened(_moveDirection);
    }
    // Unit length keeps diagonals from being faster: both axes at 1 would otherwise give about
    // 1.41.
    _moveDirection = Math::Normalized(_moveDirection);
}

// While blocked, or in mode None, the stored state comes back untouched, so a stance survives an
// open dialog.
bool ShooterPlayerCharacterController::DetectExtraActive(std::string_view key, ExtraMoveActiveMode activeMode,
                                                         bool isBlockController, bool& state) {
    if (isBlockController) {
        return state;
    }
    if (activeMode == ExtraMoveActiveMode::Toggle && InputManager::GetButtonDown(key)) {
        state = !state;
    } else if (activeMode == ExtraMoveActiveMode::Hold) {
        state = InputManager::GetButton(key);
    }
    return state;
}

void ShooterPlayerCharacterController::UpdateStances(bool isBlockController) {
    using enum MovementState;
    BasePlayerCharacterEntity& character = Character();
    const MovementState current = character.GetMovementState();
    if (Has(current, IsUnderWater)) {
        if (!isBlockController) {
            _movementState |= ReadVerticalMove();
        }
        _extraMovementState = ExtraMovementState::None;
        SwitchOffToggles();
        return;
    }
    if (Has(current, IsClimbing) && !isBlockController) {
        // A ladder is climbed with the same two buttons as swimming.
        _movementState |= ReadVerticalMove();
    }
    // In the air the sprint and walk toggles are kept and apply again on landing, while jump and
    // dash are not read.
    if (!Has(current, IsGrounded)) {
        _toggleCrouchOn = _toggleCrawlOn = false;
        return;
    }
    // Later stances win within a frame. If the Sprint and Walk toggles are both pressed, sprint
    // clears walk, then the walk press turns it on again and clears sprint.
    if (DetectExtraActive("Sprint", sprintActiveMode, isBlockController, _toggleSprintOn)) {
        _extraMovementState = ExtraMovementState::IsSprinting;
        _toggleWalkOn = _toggleCrouchOn = _toggleCrawlOn = false;
    }
    if (DetectExtraActive("Walk", walkActiveMode, isBlockController, _toggleWalkOn)) {
        _extraMovementState = ExtraMovementState::IsWalking;
        _toggleSprintOn = _toggleCrouchOn = _toggleCrawlOn = false;
    }
    if (DetectExtraActive("Crouch", crouchActiveMode, isBlockController, _toggleCrouchOn)) {
        _extraMovementState = ExtraMovementState::IsCrouching;
        _toggleSprintOn = _toggleWalkOn = _toggleCrawlOn = false;
    }
    if (DetectExtraActive("Crawl", crawlActiveMode, isBlockController, _toggleCrawlOn)) {
        _extraMovementState = ExtraMovementState::IsCrawling;
        _toggleSprintOn = _toggleWalkOn = _toggleCrouchOn = false;
    }
    if (isBlockController) {
        return;
    }
    if (InputManager::GetButtonDown("Jump")) {
        const ExtraMovementState stance = character.GetExtraMovementState();
        // This frame's stance was already chosen above, so standing up shows in the next one. In
        // Hold mode, a button that is still held brings the stance back.
        if (unToggleCrouchWhenJump && stance == ExtraMovementState::IsCrouching) {
            _toggleCrouchOn = false;
        } else if (unToggleCrawlWhenJump && stance == ExtraMovementState::IsCrawling) {
            _toggleCrawlOn = false;
        } else {
            _movementState |= IsJump;
        }
    }
    if (InputManager::GetButtonDown("Dash")) {
        _movementState |= IsDash;
    }
}

void ShooterPlayerCharacterController::UpdateMovementFlags() {
    if (_moveDirection == Math::kZero) {
        return;
    }
    // Body and walk may point different ways here, so the flags are taken relative to the body.
    // Otherwise Forward is enough.
    if (mode == ControllerMode::Combat || _isAimming) {
        _movementState |=
            GameplayUtils::GetMovementStateByDirection(_moveDirection, Character().MovementTransform().Forward());
    } else {
        _movementState |= MovementState::Forward;
    }
}

float ShooterPlayerCharacterController::CurrentTurnSpeed() const {
    const BasePlayerCharacterEntity& character = Character();
    if (Has(character.GetMovementState(), MovementState::IsUnderWater)) {
        return turnSpeedWhileSwimming;
    }
    switch (character.GetExtraMovementState()) {
    case ExtraMovementState::IsSprinting:
        return turnSpeedWhileSprinting;
    case ExtraMovementState::IsWalking:
        return turnSpeedWhileWalking;
    case ExtraMovementState::IsCrouching:
        return turnSpeedWhileCrouching;
    case ExtraMovementState::IsCrawling:
        return turnSpeedWhileCrawling;
    default:
        return turnSpeed;
    }
}

void ShooterPlayerCharacterController::SetTargetLookDirectionWhileMoving() {
    if (viewMode != ShooterControllerViewMode::Tps || _moveDirection == Math::kZero) {
        return;
    }
    const float speed = CurrentTurnSpeed();
    // Speed times frame time is a share of the gap that is left, so the turn slows down as the gap
    // closes.
    _targetLookDirection =
        speed > 0.0f ? TurnTowards(_targetLookDirection, _moveLookDirection, speed * Engine::Time::DeltaTime())
                     : _moveLookDirection;
}

bool ShooterPlayerCharacterController::SetTargetLookDirectionWhileDoingAction() {
    if (viewMode == ShooterControllerViewMode::Tps) {
        Vector3 wanted = _targetLookDirection;
        if (turnForwardWhileDoingAction) {
            wanted = _cameraForward;
        } else if (_moveLookDirection != Math::kZero) {
            wanted = _moveLookDirection;
        }
        if (turnSpeedWhileDoingAction > 0.0f) {
            float remaining = 0.0f;
            _targetLookDirection = TurnTowards(_targetLookDirection, wanted,
                                               turnSpeedWhileDoingAction * Engine::Time::DeltaTime(), &remaining);
            // False makes the caller try again next frame. From 40 degrees with a share of 0.2 a
            // frame, 32, 25.6, 20.5 and 16.4 remain, and the fifth call passes with 13.1.
            if (remaining > 15.0f) {
                return false;
            }
        } else {
            _targetLookDirection = wanted;
        }
    } else if (viewMode != ShooterControllerViewMode::Fps) {
        return false;
    }
    return Character().CanDoNextAction();
}

Engine::Task<> ShooterPlayerCharacterController::Aimming() {
    _isAimming = true;
    // The character can disappear during the wait, so it is checked again before each turn.
    while (HasCharacter() && !SetTargetLookDirectionWhileDoingAction()) {
        _lastAimmingTime = Engine::Time::UnscaledTime();
        co_await Engine::NextFrame();
    }
}

} // namespace Fenwyr
