/*
 * Passes hits and questions on to the entity that a box belongs to, and remembers where the box
 * has been. OnCreate measures the collider once in local space, and GetBounds places that measure
 * in the world for each sample. The entity calls Setup before the box is used, then
 * AddTransformHistory as time passes. Rewind blends two poses and moves the node there, and
 * Restore must bring it back before the next rewind or sample. ReceiveDamage checks the hit,
 * scales a copy by the box's rate and hands it to the entity's ApplyDamage.
 */
#include "entities/damage/damageable_hit_box.hpp"

#include "engine/physics/colliders_2d.hpp"
#include "engine/physics/colliders_3d.hpp"
#include "entities/damage/damageable_entity.hpp"

namespace Fenwyr {
namespace {

/// The collider's box in its node's space; nothing for a shape that cannot be a hit box.
std::optional<Bounds> LocalBounds(const Engine::Collider& collider) {
    if (const auto* box = dynamic_cast<const Engine::BoxCollider*>(&collider)) {
        return Bounds::FromCenterSize(box->Center(), box->Size());
    }
    if (const auto* sphere = dynamic_cast<const Engine::SphereCollider*>(&collider)) {
        // The braces take half extents and not a full size, so the radius goes in as it is. The
        // circle below does the same.
        return Bounds{sphere->Center(), Vector3(sphere->Radius())};
    }
    if (const auto* capsule = dynamic_cast<const Engine::CapsuleCollider*>(&collider)) {
        // The box is as wide as the diameter on all axes, and then the capsule's own axis gets the
        // height. A radius of 0.5 and a height of 2 along y give a size of (1, 2, 1).
        Vector3 size(2 * capsule->Radius());
        size[ToNumber(capsule->Direction())] = capsule->Height();
        return Bounds::FromCenterSize(capsule->Center(), size);
    }
    if (const auto* box = dynamic_cast<const Engine::BoxCollider2D*>(&collider)) {
        return Bounds::FromCenterSize(Math::FromXY(box->Offset()), Math::FromXY(box->Size()));
    }
    if (const auto* circle = dynamic_cast<const Engine::CircleCollider2D*>(&collider)) {
        return Bounds{Math::FromXY(circle->Offset()), Vector3(circle->Radius())};
    }
    if (const auto* capsule = dynamic_cast<const Engine::CapsuleCollider2D*>(&collider)) {
        const Vector2 size = capsule->Size();
        // A capsule no longer along its axis than across it has no straight part left and is
        // treated as a disc of the larger measure. A vertical one of size (2, 1) counts as a disc
        // of diameter 2, while (1, 2) keeps its size.
        const bool isDisc =
            capsule->Direction() == Engine::CapsuleDirection2D::Vertical ? size.y <= size.x : size.x <= size.y;
        return Bounds::FromCenterSize(Math::FromXY(capsule->Offset()),
                                      isDisc ? Vector3(std::max(size.x, size.y)) : Math::FromXY(size));
    }
    return std::nullopt;
}

/// Asks the entity through one of its interfaces, if there is an entity and it has that interface.
template <typename Interface, typename Answer>
Answer Ask(DamageableEntity* entity, Answer (Interface::*question)() const, Answer otherwise = {}) {
    // The cast also covers a missing entity, because a dynamic cast of null gives null. The answer
    // is then the fallback, which is false, zero, null or an empty value unless the caller names
    // another.
    const auto* asked = dynamic_cast<const Interface*>(entity);
    return asked ? (asked->*question)() : std::move(otherwise);
}

} // namespace

void DamageableHitBox::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("position", position);
    fields.Add("damageRate", damageRate);
}

void DamageableHitBox::OnCreate() {
    _damageableEntity = FindInParents<DamageableEntity>(Engine::Inactive::Include);
    _collider = FindComponent<Engine::Collider>();
    // Without a collider the offset and size keep their defaults, and the box still forwards
    // questions to its entity.
    if (!_collider) {
        return;
    }
    if (const std::optional<Bounds> bounds = LocalBounds(*_collider)) {
        _boundsOffset = bounds->center;
        _boundsSize = bounds->Size();
    } else if (Cast<Engine::Collider2D>(_collider)) {
        Engine::Log::Error(GetNode().name,
                           "Only box, circle and capsule colliders can be used for a hit box in 2D games");
    } else {
        Engine::Log::Error(GetNode().name,
                           "Only box, sphere and capsule colliders can be used for a hit box in 3D games");
    }
}

void DamageableHitBox::Setup(std::uint8_t index) {
    // A box that is switched off has not been created yet.
    _damageableEntity = FindInParents<DamageableEntity>(Engine::Inactive::Include);
    // The box takes the entity's tag and layer, so filters treat both alike. An entity must exist
    // among the parents, since it is used without a test.
    GetNode().tag = _damageableEntity->GetNode().tag;
    GetNode().SetLayer(_damageableEntity->GetNode().Layer());
    // This pose is what Restore returns to, so Setup has to run while the box sits in its normal
    // place.
    _defaultLocalPosition = GetNode().LocalPosition();
    _defaultLocalRotation = GetNode().LocalRotation();
    _index = index;
}

Bounds DamageableHitBox::GetBounds() const {
    const Engine::Node& node = GetNode();
    // The size grows with the world scale but does not turn with the node: a size of (1, 2, 1) at
    // a uniform scale of 2 is (2, 4, 2) at any rotation.
    return Bounds::FromCenterSize(node.Position() + node.Rotation() * _boundsOffset, _boundsSize * node.WorldScale());
}

void DamageableHitBox::ReceiveDamage(const DamageHit& hit) {
    if (_damageableEntity && _damageableEntity->IsServer() && !IsDead() && CanReceiveDamageFrom(hit.instigator)) {
        ReceiveDamageWithoutConditionCheck(hit);
    }
}

// Skips the tests for server, life and instigator, so a caller must have settled them already.
void DamageableHitBox::ReceiveDamageWithoutConditionCheck(const DamageHit& hit) {
    if (!_damageableEntity) {
        return;
    }
    // The hit is copied because the caller may pass the same one on to other targets. At a rate of
    // 1.5 an amount of 20 becomes 30 here, and the caller's hit still says 20.
    DamageHit scaled = hit;
    scaled.position = position;
    for (auto& [element, amount] : scaled.damageAmounts) {
        amount = amount * damageRate;
    }
    _damageableEntity->ApplyDamage(scaled);
}

DamageableHitBox::TransformHistory DamageableHitBox::LivePose(std::int64_t time) const {
    return {time, GetNode().Position(), GetNode().Rotation(), GetBounds()};
}

// With a limit of 3, samples at 10, 20 and 30 fill the ring. Time 40 then overwrites slot 0,
// giving 40, 20, 30 with the oldest in slot 1. A limit that shrinks later does not shorten the
// ring.
void DamageableHitBox::AddTransformHistory(std::int64_t time, int maxHistorySize) {
    // The test for an empty ring keeps a limit of 0 from indexing into nothing and from a modulo
    // by zero. One sample is held even then.
    if (!_histories.empty() && std::ssize(_histories) >= maxHistorySize) {
        _histories[_oldest] = LivePose(time);
        _oldest = (_oldest + 1) % _histories.size();
    } else if (_oldest == 0) {
        _histories.push_back(LivePose(time));
    } else {
        // The ring ends just before its oldest sample.
        _histories.insert(_histories.begin() + static_cast<std::ptrdiff_t>(_oldest), LivePose(time));
        ++_oldest;
    }
}

DamageableHitBox::TransformHistory DamageableHitBox::GetTransformHistory(std::int64_t currentTime,
                                                                         std::int64_t targetTime) const {
    if (_histories.empty()) {
        return LivePose(currentTime);
    }
    // Unless the loop finds a pair around the target, the newest sample is blended with the live
    // pose. This also serves a history of one sample, for which the loop does not run.
    std::size_t earlierAge = _histories.size() - 1;
    bool isBetweenSamples = false;
    for (std::size_t age = 0; age + 1 < _histories.size(); ++age) {
        const TransformHistory& first = HistoryAt(age);
        if (first.time != 0 && first.time <= targetTime && targetTime <= HistoryAt(age + 1).time) {
            earlierAge = age;
            isBetweenSamples = true;
            break;
        }
    }
    const TransformHistory& earlier = HistoryAt(earlierAge);
    // Between samples at 100 and 200, a target of 150 gives a fraction of 0.5. With the newest at
    // 200 and the current time 240, a target of 230 gives 0.75 of the way to the live pose.
    const TransformHistory later = isBetweenSamples ? HistoryAt(earlierAge + 1) : LivePose(currentTime);

    // In doubles, because the target time comes from a peer and may be anything.
    const double span = static_cast<double>(later.time - earlier.time);
    const double passed = static_cast<double>(targetTime) - static_cast<double>(earlier.time);
    // A span of 0 occurs when two samples share a time or the newest was taken at the current
    // time. The earlier pose is then used, and nothing is divided by zero.
    const auto fraction = static_cast<float>(span > 0 ? std::clamp(passed / span, 0.0, 1.0) : 0.0);
    return {targetTime,
            Math::Lerp(earlier.position, later.position, fraction),
            Math::Slerp(earlier.rotation, later.rotation, fraction),
            {Math::Lerp(earlier.bounds.center, later.bounds.center, fraction),
             Math::Lerp(earlier.bounds.extents, later.bounds.extents, fraction)}};
}

void DamageableHitBox::Rewind(std::int64_t currentTime, std::int64_t rewindTime) {
    // The live pose is read from the node itself, so a second rewind without Restore in between
    // could blend towards the already rewound place.
    const TransformHistory past = GetTransformHistory(currentTime, rewindTime);
    GetNode().SetPositionAndRotation(past.position, past.rotation);
}

void DamageableHitBox::Restore() {
    // The pose is local, so the box returns to its place on the entity even if the entity has
    // moved meanwhile. The scale is passed back as it is, because Rewind leaves it alone.
    GetNode().SetLocalPose(_defaultLocalPosition, _defaultLocalRotation, GetNode().LocalScale());
}

// Answers with the owning entity and not with the box, which is what ClaimColliders and Behind
// rely on to get from a box to its entity.
BaseGameEntity* DamageableHitBox::Entity() const {
    return _damageableEntity;
}
Engine::Node* DamageableHitBox::EntityTransform() const {
    return Ask(_damageableEntity, &ITargetableEntity::EntityTransform);
}
EntityInfo DamageableHitBox::GetInfo() const {
    return Ask(_damageableEntity, &IGameEntity::GetInfo);
}
bool DamageableHitBox::IsHide() const {
    return Ask(_damageableEntity, &IGameEntity::IsHide);
}
bool DamageableHitBox::IsRevealsHide() const {
    return Ask(_damageableEntity, &IGameEntity::IsRevealsHide);
}
bool DamageableHitBox::IsBlind() const {
    return Ask(_damageableEntity, &IGameEntity::IsBlind);
}
bool DamageableHitBox::IsImmune() const {
    return Ask(_damageableEntity, &IDamageableEntity::IsImmune);
}
int DamageableHitBox::CurrentHp() const {
    return Ask(_damageableEntity, &IDamageableEntity::CurrentHp);
}
SafeArea* DamageableHitBox::GetSafeArea() const {
    return Ask(_damageableEntity, &IDamageableEntity::GetSafeArea);
}
Engine::Node* DamageableHitBox::OpponentAimTransform() const {
    return Ask(_damageableEntity, &IDamageableEntity::OpponentAimTransform);
}
bool DamageableHitBox::SetAsTargetInOneClick() const {
    return Ask(_damageableEntity, &ITargetableEntity::SetAsTargetInOneClick);
}
bool DamageableHitBox::NotBeingSelectedOnClick() const {
    return Ask(_damageableEntity, &ITargetableEntity::NotBeingSelectedOnClick);
}
float DamageableHitBox::GetActivatableDistance() const {
    return Ask(_damageableEntity, &IBaseActivatableEntity::GetActivatableDistance);
}
bool DamageableHitBox::ShouldClearTargetAfterActivated() const {
    return Ask(_damageableEntity, &IBaseActivatableEntity::ShouldClearTargetAfterActivated);
}
bool DamageableHitBox::ShouldBeAttackTarget() const {
    // The one question here with a fallback of true: an entity that is not activatable still
    // counts as an attack target.
    return Ask(_damageableEntity, &IActivatableEntity::ShouldBeAttackTarget, true);
}
bool DamageableHitBox::ShouldNotActivateAfterFollowed() const {
    return Ask(_damageableEntity, &IActivatableEntity::ShouldNotActivateAfterFollowed);
}
bool DamageableHitBox::CanActivate() const {
    return Ask(_damageableEntity, &IActivatableEntity::CanActivate);
}
bool DamageableHitBox::CanHoldActivate() const {
    return Ask(_damageableEntity, &IHoldActivatableEntity::CanHoldActivate);
}

bool DamageableHitBox::CanReceiveDamageFrom(const EntityInfo& instigator) const {
    // Called directly because Ask takes only questions without arguments. A box without an entity
    // can receive no damage.
    return _damageableEntity && _damageableEntity->CanReceiveDamageFrom(instigator);
}

void DamageableHitBox::SetCurrentHp(int value) {
    if (_damageableEntity) {
        _damageableEntity->SetCurrentHp(value);
    }
}

void DamageableHitBox::OnActivate() {
    // An entity that lacks the interface ignores the activation, in line with CanActivate, which
    // answers false for it.
    if (auto* activatable = Cast<IActivatableEntity>(_damageableEntity)) {
        activatable->OnActivate();
    }
}

void DamageableHitBox::OnHoldActivate() {
    if (auto* activatable = Cast<IHoldActivatableEntity>(_damageableEntity)) {
        activatable->OnHoldActivate();
    }
}

} // namespace Fenwyr
