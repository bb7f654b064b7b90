#pragma once

#include "core/combat_types.hpp"
#include "engine/base/objects/object.hpp"

namespace Fenwyr {

namespace Engine {
class NetworkIdentity;
class Node;
} // namespace Engine

class BaseCharacterEntity;
class BaseGameEntity;
class SafeArea;
struct EntityInfo;
enum class UITextKeys : std::uint16_t;

/// What a player can select: an entity, or a hit box that stands in for one.
class ITargetableEntity {
public:
    virtual ~ITargetableEntity() = default;

    /// The entity's own node. Null only for a hit box without an entity.
    virtual Engine::Node* EntityTransform() const = 0;
    virtual bool SetAsTargetInOneClick() const = 0;
    /// Clicks pass through it.
    virtual bool NotBeingSelectedOnClick() const = 0;
};

/// An entity, or a hit box that answers for one.
class IGameEntity : public virtual ITargetableEntity {
public:
    /// Null only for a hit box without an entity.
    virtual BaseGameEntity* Entity() const = 0;
    /// Registers the game data and templates that it refers to.
    virtual void PrepareRelatesData() = 0;
    virtual EntityInfo GetInfo() const = 0;
    virtual bool IsHide() const = 0;
    virtual bool IsRevealsHide() const = 0;
    virtual bool IsBlind() const = 0;
};

/// What has hit points.
class IDamageableEntity : public virtual IGameEntity {
public:
    virtual bool IsImmune() const = 0;
    virtual int CurrentHp() const = 0;
    virtual void SetCurrentHp(int value) = 0;
    /// The point that attackers aim at.
    virtual Engine::Node* OpponentAimTransform() const = 0;
    /// The latest safe area that it entered and has not left.
    virtual SafeArea* GetSafeArea() const = 0;
    virtual bool CanReceiveDamageFrom(const EntityInfo& instigator) const = 0;

    bool IsInSafeArea() const { return GetSafeArea() != nullptr; }
    bool IsDead() const { return CurrentHp() < 1; }
    bool IsDeadOrHideFrom(const IGameEntity& watcher) const;
};

/// What all things share that a player walks up to and uses.
class IBaseActivatableEntity : public virtual ITargetableEntity {
public:
    virtual float GetActivatableDistance() const = 0;
    virtual bool ShouldClearTargetAfterActivated() const = 0;
};

/// Used by a press.
class IActivatableEntity : public virtual IBaseActivatableEntity {
public:
    virtual bool ShouldBeAttackTarget() const = 0;
    virtual bool ShouldNotActivateAfterFollowed() const = 0;
    virtual bool CanActivate() const = 0;
    virtual void OnActivate() = 0;
};

/// Used by a long press.
class IHoldActivatableEntity : public virtual IBaseActivatableEntity {
public:
    virtual bool CanHoldActivate() const = 0;
    virtual void OnHoldActivate() = 0;
};

/// Picked up from the ground.
class IPickupActivatableEntity : public virtual IBaseActivatableEntity {
public:
    virtual bool CanPickupActivate() const = 0;
    virtual void OnPickupActivate() = 0;
    /// Server: hands itself to the character, or says why not.
    virtual bool ProceedPickingUpAtServer(BaseCharacterEntity& character, UITextKeys& message) = 0;
};

/// Marks an object that melee swings, rays and missiles pass through.
class IUnHittable {
public:
    virtual ~IUnHittable() = default;
};

} // namespace Fenwyr
