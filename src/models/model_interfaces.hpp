#pragma once

#include "core/movement_state.hpp"
#include "engine/base/math/math.hpp"

#include <cstdint>

// What a model can do, for entities that drive it without knowing its class.

namespace Fenwyr {

namespace Engine {
class AnimationClip;
class Animator;
class SkinnedMeshRenderer;
} // namespace Engine

class IVehicleEntity;
enum class LadderEntranceType : std::uint8_t;

/// A model that shows how its entity moves.
class IMoveableModel {
public:
    virtual ~IMoveableModel() = default;
    virtual void SetMoveAnimationSpeedMultiplier(float moveAnimationSpeedMultiplier) = 0;
    virtual void SetMovementState(MovementState movementState, ExtraMovementState extraMovementState,
                                  Vector2 direction2D, bool isFreezeAnimation) = 0;
};

/// A model that flinches.
class IHittableModel {
public:
    virtual ~IHittableModel() = default;
    virtual void PlayHitAnimation() = 0;
};

/// A model that jumps.
class IJumppableModel {
public:
    virtual ~IJumppableModel() = default;
    /// How long a movement that waits for the take-off should wait.
    virtual float GetJumpAnimationDuration() const = 0;
    virtual void PlayJumpAnimation() = 0;
};

/// A model that stoops for things.
class IPickupableModel {
public:
    virtual ~IPickupableModel() = default;
    virtual void PlayPickupAnimation() = 0;
};

/// A model that shows death.
class IDeadableModel {
public:
    virtual ~IDeadableModel() = default;
    virtual void SetIsDead(bool isDead) = 0;
};

/// A model with a list of animations that are played by index, such as emotes.
class ICustomAnimationModel {
public:
    virtual ~ICustomAnimationModel() = default;
    virtual void PlayCustomAnimation(int id, bool loop) = 0;
    virtual void StopCustomAnimation() = 0;
    virtual void StopActionAnimation() = 0;
    /// Null for an index without a clip.
    virtual const Engine::AnimationClip* GetCustomAnimationClip(int id) const = 0;
};

/// A model that climbs into and out of vehicles; a duration of 0 means that it has no such animation.
class IVehicleEnterExitModel {
public:
    virtual ~IVehicleEnterExitModel() = default;
    virtual float GetEnterVehicleAnimationDuration(IVehicleEntity* vehicle) const = 0;
    virtual void PlayEnterVehicleAnimation(IVehicleEntity* vehicle) = 0;
    virtual float GetExitVehicleAnimationDuration(IVehicleEntity* vehicle) const = 0;
    virtual void PlayExitVehicleAnimation(IVehicleEntity* vehicle) = 0;
};

/// The same for ladders.
class ILadderEnterExitModel {
public:
    virtual ~ILadderEnterExitModel() = default;
    virtual float GetEnterLadderAnimationDuration(LadderEntranceType entranceType) const = 0;
    virtual void PlayEnterLadderAnimation(LadderEntranceType entranceType) = 0;
    virtual float GetExitLadderAnimationDuration(LadderEntranceType entranceType) const = 0;
    virtual void PlayExitLadderAnimation(LadderEntranceType entranceType) = 0;
};

/// A model whose skeleton belongs to an animator.
class IModelWithAnimator {
public:
    virtual ~IModelWithAnimator() = default;
    virtual Engine::Animator* GetAnimator() const = 0;
};

/// A model whose body is a skinned mesh, to whose bones armour can be bound.
class IModelWithSkinnedMeshRenderer {
public:
    virtual ~IModelWithSkinnedMeshRenderer() = default;
    virtual Engine::SkinnedMeshRenderer* GetSkinnedMeshRenderer() const = 0;
};

/// A component below a character model that shows a weapon's kick in place of an attack animation.
class IAttackRecoiler {
public:
    virtual ~IAttackRecoiler() = default;
    virtual float DefaultRecoilDuration() const = 0;
    virtual void PlayRecoiling() = 0;
};

} // namespace Fenwyr
