/*
 * Answers questions about game entities: their ids and node, whether a watcher can see them, and
 * which of them lie within a distance. Entity pointers pass through one helper that turns an
 * unusable entity into nullptr, so the functions built on it need a single test. The distance
 * questions share one overlap query, which writes into the buffer of the physics object they are
 * given. The last function links a launcher's colliders to the ignore manager.
 */
#include "core/gameplay/game_entity_extensions.hpp"
#include "core/physics/ignore_collider_manager.hpp"
#include "core/physics/physic_functions_extensions.hpp"
#include "engine/replication/connection.hpp"
#include "entities/base/base_game_entity.hpp"
#include "entities/damage/damageable_hit_box.hpp"
#include "gamedata/combat/entity_info.hpp"

#include <algorithm>

namespace Fenwyr {
namespace {

// Checks twice, because a usable interface can still stand before an entity that is gone. Whatever
// IsNull rejects comes back as a plain nullptr, so callers can test the pointer alone.
BaseGameEntity* LiveEntityOf(const IGameEntity* entity) {
    BaseGameEntity* behind = IsNull(entity) ? nullptr : entity->Entity();
    return IsNull(behind) ? nullptr : behind;
}

// The span points into the buffer of `functions`, so it must be used up before the next overlap
// query on the same object. Results are left unsorted, as no caller here depends on nearness.
std::span<Engine::Collider* const> OverlapsWithTriggers(IPhysicFunctions& functions, const Vector3& position,
                                                        float distance, int layerMask) {
    functions.OverlapObjects(position, distance, layerMask, false, Engine::QueryTriggerInteraction::Collide);
    return functions.Overlaps();
}

/// Whether a `Part` that passes the test lies in the sphere, on the target's own layer.
template <typename Part, typename Test>
bool HasPartInDistance(IPhysicFunctions& functions, const Engine::Node& target, const Vector3& position, float distance,
                       bool includeUnHittable, Test isOfTarget) {
    const auto counts = [&](const Engine::Collider* collider) {
        const Part* part = collider->FindComponent<Part>();
        return part && isOfTarget(*part) && (includeUnHittable || !collider->FindComponent<IUnHittable>());
    };
    // The mask holds a single bit, so a target on layer 8 gives 256 and colliders on other layers
    // are not looked at. The search ends at the first match.
    return std::ranges::any_of(OverlapsWithTriggers(functions, position, distance, 1 << target.Layer()), counts);
}

} // namespace

inline namespace GameEntityExtensions {

std::int64_t GetConnectionId(IGameEntity* entity) {
    const BaseGameEntity* live = LiveEntityOf(entity);
    return live ? live->GetConnectionId() : kNoConnection;
}

// Gives 0 when there is no live entity, so callers have to read 0 as "no object".
std::uint32_t GetObjectId(IGameEntity* entity) {
    const BaseGameEntity* live = LiveEntityOf(entity);
    return live ? live->GetObjectId() : 0;
}

Engine::Node* GetSceneObject(IGameEntity* entity) {
    const BaseGameEntity* live = LiveEntityOf(entity);
    return live ? &live->GetNode() : nullptr;
}

namespace {

// `forceHide` comes first and wins even over a watcher that reveals the hidden; a blind watcher
// sees nothing either. Otherwise a hidden entity is visible just to a watcher with IsRevealsHide.
// A null `live` skips the forced part, but `entity` is still asked.
bool IsHideFromWith(const BaseGameEntity* live, const IGameEntity& entity, const IGameEntity& watcherEntity) {
    return (live && live->forceHide) || watcherEntity.IsBlind() || (entity.IsHide() && !watcherEntity.IsRevealsHide());
}

} // namespace

bool IsHideFrom(const IGameEntity& entity, const IGameEntity& watcherEntity) {
    return IsHideFromWith(LiveEntityOf(&entity), entity, watcherEntity);
}

// Here the entity is already at hand, so it is checked for destruction directly instead of being
// looked up through the interface.
bool IsHideFrom(const BaseGameEntity& entity, const IGameEntity& watcherEntity) {
    return IsHideFromWith(entity.IsDestroyed() ? nullptr : &entity, entity, watcherEntity);
}

} // namespace GameEntityExtensions

inline namespace PhysicFunctionsExtensions {

std::vector<BaseGameEntity*> FindGameEntitiesInDistance(IPhysicFunctions& functions, const Vector3& position,
                                                        float distance, int layerMask) {
    std::vector<BaseGameEntity*> entities;
    for (const Engine::Collider* collider : OverlapsWithTriggers(functions, position, distance, layerMask)) {
        BaseGameEntity* entity = LiveEntityOf(collider->FindComponent<IGameEntity>());
        // An entity with several colliders in the sphere is listed once, at the place of its first
        // collider.
        if (entity && std::ranges::find(entities, entity) == entities.end()) {
            entities.push_back(entity);
        }
    }
    return entities;
}

bool IsGameEntityInDistance(IPhysicFunctions& functions, ITargetableEntity* targetEntity, const Vector3& position,
                            float distance, bool includeUnHittable) {
    const Engine::Node* target = IsNull(targetEntity) ? nullptr : targetEntity->EntityTransform();
    // Compares transforms rather than components, so a different targetable component with the
    // same entity transform counts too. A null target never reaches this test, because the `&&`
    // below ends first.
    const auto isOfTarget = [target](const ITargetableEntity& part) { return part.EntityTransform() == target; };
    return target &&
           HasPartInDistance<ITargetableEntity>(functions, *target, position, distance, includeUnHittable, isOfTarget);
}

bool IsGameEntityHitBoxInDistance(IPhysicFunctions& functions, IGameEntity* targetEntity, const Vector3& position,
                                  float distance, bool includeUnHittable) {
    const BaseGameEntity* target = LiveEntityOf(targetEntity);
    const auto isOfTarget = [target](const DamageableHitBox& hitBox) { return hitBox.Entity() == target; };
    // The layer searched is that of the entity's own node, not one taken from its hit boxes.
    return target && HasPartInDistance<DamageableHitBox>(functions, target->GetNode(), position, distance,
                                                         includeUnHittable, isOfTarget);
}

} // namespace PhysicFunctionsExtensions

void IgnoreColliderManager::ResetAndSetIgnoreColliders(const EntityInfo& instigator) {
    // Must come before the new pairs are set: each pair records its present state as the one to
    // return to, and that must not be the state left by the previous launch.
    ResetIgnoreColliders();
    if (const BaseGameEntity* entity = _colliders.empty() ? nullptr : instigator.TryGetEntity()) {
        // Pairs every own collider with every one of the instigator, so 2 own and 3 found make 6
        // pairs.
        SetIgnoreColliders(entity->FindAllInChildren<Engine::Collider>());
    }
}

} // namespace Fenwyr
