/*
 * Moves a missile in fixed steps and, in each `Update`, sweeps the way covered since the last look
 * for bodies and obstacles. The nearest thing that stops it takes the hit directly or sets off the
 * explosion, and running out of time does the latter as well. `EndFlight` clears `_isFlying`,
 * which the steps of movement and detection check, so nothing more is hit while the object waits
 * to return to its pool. The homing kind adds a search for a target and a turn towards it after
 * the sweep.
 */
#include "entities/combat/carriers/missile_damage_entity.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/physics/physics.hpp"
#include "entities/combat/delivery/damage_shot.hpp"
#include "entities/damage/damageable_entity.hpp"
#include "entities/damage/damageable_hit_box.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_access.hpp"

#include <algorithm>

namespace Fenwyr {
namespace {

constexpr float kExtraFlightTime = 0.1f;
/// From a locked target's feet to where the missile flies.
constexpr Vector3 kLockOffset{0.0f, 0.5f, 0.0f};
constexpr float kLockTurnRate = 10.0f;
constexpr std::size_t kSeekQuerySize = 32;
/// What a look from the missile's middle stops short of the place it touched, so that the ground a body stands on does
/// not hide its feet.
constexpr float kLineOfSightSlack = 0.05f;

// In 2D a missile flies along its node's downward axis. `TurnTowards` has to build its rotation
// for that same axis, or a turned missile would fly off sideways.
Vector3 HeadingOf(const Engine::Node& missile) {
    return GameAccess::Is2D() ? -missile.Up() : missile.Forward();
}

void TurnTowards(Engine::Node& missile, const Vector3& direction, float share) {
    const Quaternion wanted =
        GameAccess::Is2D() ? GetDamageRotation2D(Math::XY(direction)) : Math::LookRotation(direction);
    missile.SetRotation(Math::Slerp(missile.Rotation(), wanted, share));
}

/// Entities that it may not harm, and what rays see through.
bool LetsMissilesPass(int layer) {
    const GameInstance& settings = GameAccess::Settings();
    return settings.IsDamageableLayer(layer) ||
           std::ranges::count(settings.ignoreRaycastLayers, layer, &EngineLayer::layerIndex) > 0;
}

/// Whether an obstacle lies between two points.
bool IsHidden(const Vector3& from, const Vector3& to, int obstacleMask, bool is2D) {
    // Points 2 apart are checked over 1.95. Points closer than the slack count as visible without
    // a ray.
    const float distance = Math::Distance(from, to) - kLineOfSightSlack;
    if (distance <= 0) {
        return false;
    }
    return is2D ? Engine::Physics2D::Raycast(Math::XY(from), Math::XY(to - from), distance, obstacleMask).has_value()
                : Engine::Physics::Raycast(Ray(from, to - from), distance, obstacleMask).has_value();
}

} // namespace

void MissileDamageEntity::Describe(Engine::Fields& fields) {
    BaseDamageEntity::Describe(fields);
    fields.Add("hitDetectionMode", hitDetectionMode);
    fields.Add("sphereCastRadius", sphereCastRadius);
    fields.Add("boxCastSize", boxCastSize);
    fields.Add("destroyDelay", destroyDelay);
    fields.Add("onExploded", onExploded);
    fields.Add("onDestroy", onDestroy);
    fields.Add("explodeDistance", explodeDistance);
}

void MissileDamageEntity::Setup(DamageHit hit, const HitRegisterData& hitRegisterData, float missileDistance,
                                float missileSpeed, IDamageableEntity* lockingTarget) {
    BaseDamageEntity::Setup(std::move(hit), hitRegisterData);
    _missileDistance = missileDistance;
    _missileSpeed = missileSpeed;
    _lockingTarget = lockingTarget;
    // The object is reused, so whatever belongs to one flight is reset here; an id left over from
    // the last flight would shield that entity in this one.
    _alreadyHitObjects.clear();
    _isExploded = false;
    // The node has to stand at its launch place by now, or the first sweep would run from wherever
    // it was before.
    _previousPosition = GetNode().Position();
    _launchTime = Engine::Time::PreciseUnscaledTime();
    _movedTime = 0;
    _isFlying = missileSpeed > 0;
    if (_isFlying) {
        // A distance of 20 at speed 10 gives 2.1 seconds; the extra time lets the missile cover
        // its full range before the clock ends the flight.
        _missileDuration = missileDistance / missileSpeed + kExtraFlightTime;
    } else {
        // Without speed there is no flight: it explodes where it stands, which harms nobody unless
        // `explodeDistance` is above 0.
        Explode();
        EndFlight(destroyDelay);
    }
}

float MissileDamageEntity::FlightTime() const {
    return static_cast<float>(Engine::Time::PreciseUnscaledTime() - _launchTime);
}

void MissileDamageEntity::EndFlight(float delay) {
    // Cleared before the delay starts, so the missile neither moves nor hits during
    // `destroyDelay`.
    _isFlying = false;
    PushBack(delay);
}

void MissileDamageEntity::OnPushBack() {
    // The object may also be pushed back without passing `EndFlight`, so the flag is cleared here
    // too.
    _isFlying = false;
    onDestroy.Raise();
    BaseDamageEntity::OnPushBack();
}

void MissileDamageEntity::Update() {
    if (_isFlying) {
        UpdateFlight();
    }
}

void MissileDamageEntity::FixedUpdate() {
    if (!_isFlying) {
        return;
    }
    // A target that has gone back to its pool may come out of it anywhere.
    if (_lockingTarget && (!_lockingTarget->Entity() || !_lockingTarget->Entity()->IsSpawned())) {
        // From here on the missile flies straight along the heading it has, and may hit others
        // than its former target.
        _lockingTarget = nullptr;
    }
    Move(Engine::Time::DeltaTime());
}

void MissileDamageEntity::UpdateFlight() {
    // The way flown counts before the time does, or one long frame would lose the end of it.
    HitDetect();
    // `HitDetect` may just have ended the flight; without the first test it would be ended a
    // second time.
    if (_isFlying && FlightTime() >= _missileDuration) {
        Explode();
        EndFlight(destroyDelay);
    }
}

void MissileDamageEntity::Move(float deltaTime) {
    Engine::Node& node = GetNode();
    const float step = _missileSpeed * deltaTime;
    // Sums the time really spent moving, from which `ApplyDamageOnce` makes the hit's timestamp.
    _movedTime += deltaTime;
    if (!_lockingTarget) {
        node.SetPosition(node.Position() + HeadingOf(node) * step);
        return;
    }
    const Vector3 aimPoint = _lockingTarget->EntityTransform()->Position() + kLockOffset;
    // A locked missile goes straight at the aim point whichever way it faces, and `MoveTowards`
    // keeps a long step from passing it.
    node.SetPosition(Math::MoveTowards(node.Position(), aimPoint, step));
    // At the aim point itself there is no direction left to turn to.
    if (!Math::Approximately(node.Position(), aimPoint)) {
        // With steps of 0.02 seconds the share is 0.2: a missile 90 degrees off has 72 left after
        // one step, and turns less with each further one.
        TurnTowards(node, aimPoint - node.Position(), deltaTime * kLockTurnRate);
    }
}

std::span<const Engine::RaycastHit> MissileDamageEntity::Sweep(HitBuffer& hits, int layerMask, bool is2D) {
    const Vector3 position = GetNode().Position();
    // Marks the stretch as looked at, so that the next look begins where this one ended. A second
    // call without movement in between sweeps no distance.
    const Vector3 from = std::exchange(_previousPosition, position);
    return Sweep(from, position, hitDetectionMode, hits, layerMask, is2D);
}

std::span<const Engine::RaycastHit> MissileDamageEntity::Sweep(const Vector3& from, const Vector3& to,
                                                               HitDetectionMode mode, HitBuffer& hits, int layerMask,
                                                               bool is2D) const {
    const Ray way(from, to - from);
    const float distance = Math::Distance(from, to);
    const Vector2 origin2D = Math::XY(way.origin);
    const Vector2 direction2D = Math::XY(way.direction);
    int count = 0;
    switch (mode) {
    case HitDetectionMode::Raycast:
        count = is2D ? Engine::Physics2D::RaycastAll(origin2D, direction2D, distance, hits, layerMask)
                     : Engine::Physics::RaycastAll(way, distance, hits, layerMask);
        break;
    case HitDetectionMode::SphereCast:
        count = is2D ? Engine::Physics2D::CircleCast(origin2D, sphereCastRadius, direction2D, distance, hits, layerMask)
                     : Engine::Physics::SphereCast(way, sphereCastRadius, distance, hits, layerMask);
        break;
    case HitDetectionMode::BoxCast:
        // The 2D cast takes the full size and no rotation, while the 3D one takes half extents and
        // turns with the node: a size of 2 is passed as 1.
        count =
            is2D
                ? Engine::Physics2D::BoxCast(origin2D, Math::XY(boxCastSize), 0, direction2D, distance, hits, layerMask)
                : Engine::Physics::BoxCast(way, boxCastSize * 0.5f, GetNode().Rotation(), distance, hits, layerMask);
        break;
    }
    // A view into the caller's buffer, which has to outlive it.
    return std::span(hits).first(count);
}

void MissileDamageEntity::HitDetect() {
    const GameInstance& settings = GameAccess::Settings();
    const int layerMask = settings.GetDamageEntityHitLayerMask();
    // The hit mask is split in two parts that do not overlap: layers of damageable bodies, and the
    // rest as obstacles. Each part is swept in its own way below.
    const int bodyMask = layerMask & settings.GetDamageableLayerMask();
    const int obstacleMask = layerMask & ~bodyMask;
    const bool is2D = GameAccess::Is2D();
    const Vector3 position = GetNode().Position();
    const Vector3 from = std::exchange(_previousPosition, position);
    // The swept shape makes bodies easier to hit; the ground and walls stop the missile only where its middle meets
    // them. Otherwise a bolt shot up a slope at a foe on the rise, with a clear line to it, grazes the ground below the
    // foe's feet and is spent there.
    HitBuffer bodies;
    HitBuffer obstacles;
    std::span<const Engine::RaycastHit> bodyHits = Sweep(from, position, hitDetectionMode, bodies, bodyMask, is2D);
    const std::span<const Engine::RaycastHit> obstacleHits =
        Sweep(from, position, HitDetectionMode::Raycast, obstacles, obstacleMask, is2D);
    // A body that the shape touches counts only when the missile's middle sees the place touched, or a bolt that
    // grazes a thin wall would strike whoever stands pressed against its far side.
    const Ray way(from, position - from);
    // `remove_if` keeps the order of the hits that stay, which the merge below needs: both of its
    // inputs have to be sorted by distance.
    const auto end =
        std::ranges::remove_if(bodies.begin(), bodies.begin() + bodyHits.size(), [&](const Engine::RaycastHit& hit) {
            return IsHidden(way.PointAt(hit.distance), hit.point, obstacleMask, is2D);
        });
    // The returned range is the removed tail, so its beginning marks how many hits were kept.
    bodyHits = bodyHits.first(static_cast<std::size_t>(end.begin() - bodies.begin()));
    // Twice the size of one buffer, so two full lists still fit.
    std::array<Engine::RaycastHit, 2 * std::tuple_size_v<HitBuffer>> hits;
    // Bodies at 2 and 5 and a wall at 4 become 2, 4, 5, so the wall stops the missile before the
    // second body. At equal distances the body comes first, as the merge prefers its first input.
    const auto last = std::ranges::merge(bodyHits, obstacleHits, hits.begin(), {}, &Engine::RaycastHit::distance,
                                         &Engine::RaycastHit::distance)
                          .out;
    // A hit may let the missile pass, so the walk goes on until one of them ends the flight.
    for (auto hit = hits.begin(); hit != last && _isFlying; ++hit) {
        TriggerEnter(*hit->node);
    }
}

void MissileDamageEntity::TriggerEnter(Engine::Node& other) {
    DamageableHitBox* target = FindTargetHitBox(other, true);
    // Without a valid target, things on layers that missiles pass are flown through, for instance
    // the attacker, the dead, or bodies other than the locked one. Whatever is left is an obstacle
    // and stops the missile.
    if (!target && (other.FindComponent<IUnHittable>() || LetsMissilesPass(other.Layer()))) {
        return;
    }
    // With an explosion the direct hit is left out, because `Explode` looks for the targets around
    // the missile itself.
    if (target && explodeDistance <= 0) {
        ApplyDamageOnce(*target);
    }
    Explode();
    EndFlight(destroyDelay);
}

DamageableHitBox* MissileDamageEntity::FindTargetHitBox(const Engine::Node& other, bool checkLockingTarget) const {
    DamageableHitBox* hitBox = FindLivingHitBox(other);
    if (!hitBox || hitBox->Entity()->GetObjectId() == Instigator().ObjectId ||
        !hitBox->CanReceiveDamageFrom(Instigator())) {
        return nullptr;
    }
    // Flying, a locked missile ignores everyone but its target. Explosions pass false for the
    // check and so harm others nearby as well.
    const bool isLockedOnAnother = checkLockingTarget && _lockingTarget && _lockingTarget->Entity() != hitBox->Entity();
    return isLockedOnAnother ? nullptr : hitBox;
}

// False both when there is nobody to harm and when the entity was already hit in this flight.
bool MissileDamageEntity::FindAndApplyDamage(const Engine::Node& other, bool checkLockingTarget) {
    DamageableHitBox* target = FindTargetHitBox(other, checkLockingTarget);
    return target && ApplyDamageOnce(*target);
}

bool MissileDamageEntity::ApplyDamageOnce(DamageableHitBox& target) {
    // Remembered by entity and not by box: if an explosion covers two boxes of one body, the first
    // one found takes the hit and the second is skipped.
    const Engine::ObjectId objectId = target.Entity()->GetObjectId();
    if (std::ranges::count(_alreadyHitObjects, objectId) > 0) {
        return false;
    }
    _alreadyHitObjects.push_back(objectId);
    // By the clock alone a short flight can look too fast, and the server would refuse an honest hit.
    _hitRegisterData.HitTimestamp = _hitRegisterData.LaunchTimestamp + Math::CeilToInt(_movedTime * 1000);
    ApplyDamageTo(target);
    return true;
}

void MissileDamageEntity::Explode() {
    // The flag is set even without an explosion radius, and only `Setup` resets it, so a flight
    // explodes once at most.
    if (!std::exchange(_isExploded, true) && explodeDistance > 0) {
        onExploded.Raise();
        ExplodeApplyDamage();
    }
}

void MissileDamageEntity::ExplodeApplyDamage() {
    std::array<Engine::Collider*, kExplosionReach> colliders;
    // Layers and walls do not matter here: whatever collider lies within the radius is tried. The
    // buffer's limit counts colliders, so an entity with several of them takes up several places.
    for (const Engine::Collider* collider : Overlap(colliders, explodeDistance, Engine::kAllLayers)) {
        FindAndApplyDamage(collider->GetNode(), false);
    }
}

void HomingMissileDamageEntity::Describe(Engine::Fields& fields) {
    MissileDamageEntity::Describe(fields);
    fields.Add("seekDelay", seekDelay);
    fields.Add("seekTargetDetectDistance", seekTargetDetectDistance);
    fields.Add("seekAngle", seekAngle);
    fields.Add("seekDamping", seekDamping);
}

float HomingMissileDamageEntity::SeekDirection() const {
    // The cosine of half the angle, to compare with a dot product of unit vectors: a `seekAngle`
    // of 120 gives 0.5, which allows 60 degrees to either side of the heading.
    return std::cos(seekAngle * 0.5f * Math::kDegreesToRadians);
}

void HomingMissileDamageEntity::UpdateFlight() {
    MissileDamageEntity::UpdateFlight();
    // The base's update may have ended the flight. Before `seekDelay` has passed no target is
    // searched for.
    if (!_isFlying || FlightTime() < seekDelay) {
        return;
    }
    const Engine::Node* target = _lockingTarget ? _lockingTarget->EntityTransform() : nullptr;
    if (!target) {
        // The find becomes the locked target, so `Move` flies at it from the next fixed step on
        // and other bodies no longer stop the missile. If nobody was found the search is repeated
        // in the next update.
        _lockingTarget = FindNearestTarget();
        return;
    }
    const Vector3 direction = Math::Normalized(target->Position() - GetNode().Position());
    // Greater means closer to the heading: with a limit of 0.5, a target 45 degrees off gives
    // about 0.71 and is turned to, while one 90 degrees off gives 0.
    if (Math::Dot(direction, HeadingOf(GetNode())) > SeekDirection()) {
        TurnTowards(GetNode(), direction, Engine::Time::DeltaTime() * seekDamping);
    }
}

IDamageableEntity* HomingMissileDamageEntity::FindNearestTarget() const {
    DamageableEntity* nearest = nullptr;
    float nearestDistance = Math::kInfinity;
    std::array<Engine::Collider*, kSeekQuerySize> colliders;
    for (const Engine::Collider* collider :
         Overlap(colliders, seekTargetDetectDistance, GameAccess::Settings().GetTargetLayerMask())) {
        // The collider may sit on a child node, so the entity is looked for upwards from it.
        // Several colliders of one entity do no harm, as they yield the same distance.
        auto* entity = collider->FindInParents<DamageableEntity>();
        if (!entity || entity->IsDead() || entity->GetObjectId() == Instigator().ObjectId ||
            !entity->CanReceiveDamageFrom(Instigator())) {
            continue;
        }
        if (const float distance = Math::Distance(entity->Position(), GetNode().Position());
            distance < nearestDistance) {
            nearest = entity;
            nearestDistance = distance;
        }
    }
    return nearest;
}

} // namespace Fenwyr
