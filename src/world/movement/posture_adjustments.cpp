/*
 * Turns the posture that an entity shows into the shape of a capsule or the place of a node.
 * PostureOf derives the posture from the movement states, and the template's EntityLateUpdate
 * calls Apply only when it differs from the one stored. Two of the components reshape their
 * capsule at once, while the third just stores a target in Apply and lets EntityUpdate move the
 * node there over several frames.
 */
#include "world/movement/posture_adjustments.hpp"

#include "engine/base/tasks/clock.hpp"
#include "engine/physics/character_controller.hpp"
#include "entities/base/base_game_entity.hpp"

namespace Fenwyr {
namespace {

template <typename Capsule>
void Reshape(Capsule& capsule, const ControllerShape& shape) {
    capsule.SetCenter(shape.center);
    capsule.SetRadius(shape.radius);
    capsule.SetHeight(shape.height);
}

} // namespace

Posture PostureOf(const BaseGameEntity& entity) {
    // Water is tested first, so an entity that crouches under water gives Swim, not Crouch.
    if (HasFlag(entity.GetMovementState(), MovementState::IsUnderWater)) {
        return Posture::Swim;
    }
    switch (entity.GetExtraMovementState()) {
    case ExtraMovementState::IsCrouching:
        return Posture::Crouch;
    case ExtraMovementState::IsCrawling:
        return Posture::Crawl;
    default:
        return Posture::Stand;
    }
}

void ControllerShape::Describe(Engine::Fields& fields) {
    fields.Add("center", center);
    fields.Add("radius", radius);
    fields.Add("height", height);
}

// The template's stored posture begins as Stand, so an entity that spawns standing keeps the
// controller's own shape until its first change of posture.
void CharacterControllerAdjustment::Apply(const ControllerShape& settings) {
    if (auto* controller = FindComponent<Engine::CharacterController>()) {
        Reshape(*controller, settings);
    }
}

void CapsuleShape::Describe(Engine::Fields& fields) {
    ControllerShape::Describe(fields);
    fields.Add("direction", direction);
}

void MovementColliderAdjustment::Apply(const CapsuleShape& settings) {
    if (auto* capsule = FindComponent<Engine::CapsuleCollider>()) {
        Reshape(*capsule, settings);
        capsule->SetDirection(settings.direction);
    }
}

void LocalPlace::Describe(Engine::Fields& fields) {
    fields.Add("localPosition", localPosition);
}

void MovementTransformAdjustment::Describe(Engine::Fields& fields) {
    PostureAdjustment::Describe(fields);
    fields.Add("targetTransform", targetTransform);
    fields.Add("translateSpeed", translateSpeed);
}

void MovementTransformAdjustment::EntityUpdate() {
    if (targetTransform) {
        // The step scales with the frame time: at 5 metres a second, a frame of 0.02 seconds
        // allows 0.1 metres.
        const float reach = translateSpeed * Engine::Time::DeltaTime();
        targetTransform->SetLocalPosition(Math::MoveTowards(targetTransform->LocalPosition(), _targetPosition, reach));
    }
}

} // namespace Fenwyr
