/*
 * Tells entities when they enter or leave the zone, driven by the enter, stay and exit events of a
 * sensor on the node.
 */
#include "entities/areas/safe_area.hpp"

#include "engine/physics/collider.hpp"
#include "engine/physics/trigger_sensor.hpp"
#include "entities/damage/damageable_entity.hpp"

namespace Fenwyr {
namespace {

DamageableEntity* EntityOf(const Engine::Collider& collider) {
    const auto* damageable = collider.FindComponent<IDamageableEntity>();
    // Null both for a collider without a damageable component and for one whose entity is of
    // another type; the handlers skip either.
    return damageable ? dynamic_cast<DamageableEntity*>(damageable->Entity()) : nullptr;
}

} // namespace

void SafeArea::OnCreate() {
    GetNode().SetLayer(Engine::Layers::kIgnoreRays);
    Engine::TriggerSensor& sensor = Engine::TriggerSensor::AddTo(GetNode());
    sensor.onEnter.Add(this, [this](const Engine::Collider& other) {
        if (DamageableEntity* entity = EntityOf(other)) {
            entity->EnterSafeArea(*this);
        }
    });
    // One of an entity's colliders may leave while another is still inside.
    sensor.onStay.Add(this, [this](const Engine::Collider& other) {
        // Stay events repeat, so the check limits this to entities that are not marked as inside.
        // It also picks up one that left an overlapping zone and lost its mark while still
        // standing in this one.
        if (DamageableEntity* entity = EntityOf(other); entity && !entity->IsInSafeArea()) {
            entity->EnterSafeArea(*this);
        }
    });
    sensor.onExit.Add(this, [this](const Engine::Collider& other) {
        if (DamageableEntity* entity = EntityOf(other)) {
            entity->LeaveSafeArea(*this);
        }
    });
}

} // namespace Fenwyr
