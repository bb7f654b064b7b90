#pragma once

#include "world/movement/base_entity_movement.hpp"

namespace Fenwyr {

/// A movement that stays upright and turns about the vertical axis.
class BaseEntityMovement3D : public BaseEntityMovement {
public:
    /// A body on the node is made kinematic, so that nothing else moves it.
    void EntityAwake() override;

    /// Always down.
    DirectionVector2 Direction2D() const final;
    void SetDirection2D(DirectionVector2 direction) final {}
    void SetLookRotation(const Quaternion& rotation) override;
    Quaternion GetLookRotation() const final;
    void SetSmoothTurnSpeed(float speed) final { _yTurnSpeed = speed; }
    float GetSmoothTurnSpeed() const final { return _yTurnSpeed; }

protected:
    explicit BaseEntityMovement3D(const char* logTag) : BaseEntityMovement(DimensionType::Dimension3D, logTag) {}

    void OnSetup() override;
    void ComponentOnEnable() override;
    void FaceForDash(std::optional<float> yAngle) override;

    /// Turns towards the target by this frame's share, and applies that to the node.
    void UpdateRotation(float deltaTime);
    void TurnAtOnce(float yAngle);
    /// A direction without a level part changes nothing.
    void TurnTowards(const Vector3& direction);
    /// The same, unless the entity cannot turn or was told in this frame where to look.
    void FaceMove(const Vector3& direction);
    /// Towards a received angle: over those seconds where somebody watches, and otherwise at once.
    void RemoteTurnSimulation(float yAngle, float seconds);
    /// Asks for what `UpdateRotation` and `FaceMove` read of this part. It changes nothing.
    void PrefetchTurn() const {
        __builtin_prefetch(&_targetYAngle);
        __builtin_prefetch(&_lookRotationApplied);
    }

    float _targetYAngle = 0.0f;

private:
    /// None for a direction without a level part.
    static std::optional<float> YAngleOf(const Vector3& direction);

    float _yAngle = 0.0f;
    float _yTurnSpeed = 0.0f;
    bool _lookRotationApplied = true;
};

} // namespace Fenwyr
