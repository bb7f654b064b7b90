#pragma once

#include "world/movement/base_entity_movement_3d.hpp"

namespace Fenwyr {

namespace Engine {
class Animator;
class Collider;
} // namespace Engine

class CharacterLadderComponent;

/// When the push of a jump follows its start.
FENWYR_ENUM(ApplyJumpForceMode, std::uint8_t, ApplyImmediately, ApplyAfterFixedDuration, ApplyAfterJumpDuration);

/// Walking, jumping, falling, swimming, climbing and riding platforms, for a body that a subclass provides.
class BuiltInEntityMovementFunctions3D : public BaseEntityMovement3D {
public:
    /// A point of a path counts as reached from this far.
    float stoppingDistance = 0.1f;
    /// Added to the entity's own.
    float jumpHeight = 2.0f;
    ApplyJumpForceMode applyJumpForceMode = ApplyJumpForceMode::ApplyImmediately;
    float applyJumpForceFixedDuration = 0.0f;
    float backwardMoveSpeedRate = 0.75f;
    /// Both are multiplied by the entity's gravity rate.
    float gravity = 9.81f;
    float maxFallVelocity = 40.0f;
    /// The downward speed that holds it to slopes and stairs.
    float stickGroundForce = 9.6f;
    /// Seconds off the ground before it counts as airborne.
    float airborneDelay = 0.01f;
    bool doNotChangeVelocityWhileAirborne = false;
    float landedPauseMovementDuration = 0.0f;
    float beforeCrawlingPauseMovementDuration = 0.0f;
    float afterCrawlingPauseMovementDuration = 0.0f;
    /// The share of its height that must be below the surface for it to swim.
    float underWaterThreshold = 0.75f;
    bool autoSwimToSurface = false;
    /// When the animation moves the entity.
    bool alwaysUseRootMotion = false;
    bool useRootMotionForMovement = false;
    bool useRootMotionForAirMovement = false;
    bool useRootMotionForJump = false;
    bool useRootMotionForFall = false;
    bool useRootMotionUnderWater = false;
    bool useRootMotionClimbing = false;

    void Describe(Engine::Fields& fields) override;
    void EntityAwake() override;
    void EntityUpdate() override;

    /// The points that it has yet to walk to.
    std::span<const Vector3> NavPaths() const { return _navPaths; }
    bool HasNavPaths() const { return !_navPaths.empty(); }

    float StoppingDistance() const final { return stoppingDistance; }
    float CurrentMoveSpeed() const final { return _currentMoveSpeed; }
    void KeyMovement(const Vector3& moveDirection, MovementState movementState) final;
    void PointClickMovement(const Vector3& position) final;
    void SetExtraMovementState(ExtraMovementState extraMovementState) final;
    /// On a ladder it faces the rungs instead.
    void SetLookRotation(const Quaternion& rotation) final;
    std::optional<Vector3> FindGroundedPosition(const Vector3& fromPosition, float findDistance) const final;

protected:
    BuiltInEntityMovementFunctions3D() : BaseEntityMovement3D("BuiltInEntityMovementFunctions3D") {}

    void OnSetup() override;
    void ComponentOnEnable() override;

    // The body
    virtual bool GroundCheck() const = 0;
    /// By this frame's displacement, as far as it gets.
    virtual void Move(const Vector3& motion) = 0;
    virtual void OnJumpForceApplied(float verticalVelocity) = 0;
    /// For the body to call with everything that it touches while it moves.
    void OnControllerColliderHit(const Vector3& hitPoint, Engine::Node& hitNode);

private:
    /// What one frame has decided so far.
    struct Step {
        float deltaTime = 0.0f;
        Vector3 position;
        MovementState state = MovementState::None;
        ExtraMovementState extraState = ExtraMovementState::None;
        /// Of unit length, or zero at rest.
        Vector3 direction;
        float speed = 0.0f;
        /// The level distance to the next point of the path.
        float targetDistance = 0.0f;
        Vector3 target;
        bool usesRootMotion = false;
    };

    /// What surrounds the entity in one frame.
    struct Situation {
        bool isGrounded = true;
        bool isAirborne = false;
        bool isUnderWater = false;
        bool isClimbing = false;
        bool isCrawling = false;
    };

    /// What an update needs to know of the ones before it. A new life or a teleport starts it afresh.
    struct Momentum {
        float verticalVelocity = 0.0f;
        float airborneElapsed = 0.0f;
        Vector3 velocityBeforeAirborne;
        /// The platform stood on, and where it was.
        Engine::Ref<Engine::Node> groundedTransform;
        Vector3 previousPlatformPosition;
        Engine::Ref<Engine::Collider> waterCollider;
    };

    void StartAfresh();

    // Each frame, in this order, and then the turn
    void UpdateMovement(Step& step);
    void AfterMovementUpdate(const Step& step);
    void SenseSurroundings(Step& step);
    void UpdateGenericMovement(Step& step);
    void ChooseDirection(Step& step);
    void FollowPath(Step& step);
    void ApplyAbilities(Step& step);
    void UpdateFall(const Step& step);
    Vector3 ApplyForces(Step& step);
    Vector3 HorizontalVelocity(Step& step);
    void UpdatePause(Step& step);
    Vector3 TakePlatformMotion();
    void PublishState(const Step& step);
    MovementState SituationFlags() const;

    // Jumping
    void StartJumpIfWanted(const Step& step);
    void UpdateJumpForce(const Step& step);
    float JumpForceDelay() const;
    float JumpSpeed() const;

    // Water and ladders
    void OnWaterTouched(Engine::Collider& water);
    void OnWaterLeft(Engine::Collider& water);
    /// The height at which it floats; none outside water.
    std::optional<float> SurfaceHeight() const;
    float SwimVelocity(Step& step);
    void UpdateClimbMovement(Step& step);
    Vector3 ClimbMotion(Step& step);

    // Root motion
    bool UseRootMotion() const;
    bool IsSteeredByRootMotion(const Step& step) const;
    void OnAnimatorMove();

    // Paths
    void DropPath() final;
    bool IsFollowingPath() const final { return HasNavPaths(); }
    /// Over the navigation mesh. Without a way there, the path stays as it is.
    void SetMovePaths(const Vector3& position);
    /// Walks straight to a point that another peer has reached by its keys.
    void SimulateKeyMovement(const Vector3& position);

    // Other peers
    void OnTeleport(const Vector3& position, float yAngle, bool stillMoveAfterTeleport) final;
    void FollowServerState(const MovementSnapshot& state, float seconds) final;
    void FollowOwner(const MovementSnapshot& report, float seconds) final;
    void CheckOwnerMove(const MovementSnapshot& report, float seconds) final;
    void FollowInput(const MovementInputMessage& message, float seconds) final;
    void FaceForDash(std::optional<float> yAngle) final;
    /// A climber's messages from before it heard that it has got off would put it back on the ladder.
    bool IsOvertaken(MovementState ownerState) const final;
    void TurnAsReceived(bool isKeyMovement, float yAngle, float seconds);
    float CheckedMoveSpeed(const MovementSnapshot& report);

    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<CharacterLadderComponent> _ladderComponent;

    std::vector<Vector3> _navPaths;
    bool _simulatingKeyMovement = false;
    /// The angle to take at the end of the path, while root motion walks it.
    std::optional<float> _remoteTargetYAngle;

    Situation _now;
    Situation _before;
    Momentum _momentum;
    Vector3 _previousMovement;
    float _currentMoveSpeed = 0.0f;
    float _pauseMovementCountDown = 0.0f;
    std::int64_t _lastTeleportFrame = 0;

    bool _isJumpRequested = false;
    /// Set from the start of a jump until its force.
    std::optional<float> _applyJumpForceCountDown;
    ExtraMovementState _extraMovementStateWhenJump = ExtraMovementState::None;

    // Carried from one of the server's checks to the next.
    float _lastServerValidateHorDistDiff = 0.0f;
    float _lastServerValidateVerDistDiff = 0.0f;
    float _lastServerHorSpdBeforeAirborne = 0.0f;
};

} // namespace Fenwyr
