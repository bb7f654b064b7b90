/*
 * Turns a model into a moving entity: a Setup measures the meshes under the object, builds upright
 * capsules from the bounds, adds the other parts its movement needs and returns the movement
 * component, which it adds last. The movement components take up parts that they find on the node
 * and add only missing ones, so the sizes chosen here are the ones they work with.
 */
#include "world/movement/movers/entity_movement_factories.hpp"

#include "engine/physics/character_controller.hpp"
#include "engine/physics/colliders_3d.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/renderers/mesh_renderer.hpp"
#include "engine/render/renderers/skinned_mesh_renderer.hpp"
#include "world/movement/movers/character_controller_entity_movement.hpp"
#include "world/movement/movers/nav_mesh_entity_movement.hpp"

namespace Fenwyr {
namespace {

enum class Meshes : std::uint8_t { All, SkinnedOnly };

std::optional<Bounds> MeasureMeshes(const Engine::Node& object, Meshes meshes) {
    std::optional<Bounds> merged;
    for (const Engine::Renderer* renderer : object.FindAllInChildren<Engine::Renderer>()) {
        // Renderers of other kinds never count, so an effect attached to the model cannot widen
        // its body.
        const bool counts = dynamic_cast<const Engine::SkinnedMeshRenderer*>(renderer) ||
                            (meshes == Meshes::All && dynamic_cast<const Engine::MeshRenderer*>(renderer));
        // The first counted renderer becomes the box. Growing a default box instead would pull
        // that box's own place into the result.
        if (counts && merged) {
            merged->Encapsulate(renderer->WorldBounds());
        } else if (counts) {
            merged = renderer->WorldBounds();
        }
    }
    // World bounds already contain the object's scale, and the node applies it to the capsule
    // again. At scale 2 a mesh 4 high has a half height of 2, stored as 1; the capsule gets height
    // 2 and stands 4 high in the world. A largest scale of zero or less leaves the bounds as
    // measured, which avoids the division.
    const Vector3 scale = object.LocalScale();
    const float largestScale = std::max({scale.x, scale.y, scale.z});
    if (merged && largestScale > 0.0f) {
        merged = Bounds{merged->center / largestScale, merged->extents / largestScale};
    }
    return merged;
}

/// An upright capsule that stands on the node's origin.
template <typename Capsule>
Capsule& AddCapsule(Engine::Node& object, const Bounds& bounds) {
    // Only the extents are used. Extents of (0.8, 0.9, 0.3) give height 1.8, radius 0.3 and a
    // centre 0.9 up; the smaller side sets the radius, so arms spread wide do not make the body
    // wide.
    Capsule& capsule = object.AddComponent<Capsule>();
    capsule.SetHeight(2.0f * bounds.extents.y);
    capsule.SetRadius(std::min(bounds.extents.x, bounds.extents.z));
    capsule.SetCenter(Math::kUp * bounds.extents.y);
    return capsule;
}

} // namespace

IEntityMovementComponent& CharacterControllerEntityMovementFactory::Setup(Engine::Node& object, Bounds& bounds) const {
    const std::optional<Bounds> skinned = MeasureMeshes(object, Meshes::SkinnedOnly);
    // Without a skinned mesh all meshes count, and without any mesh the default bounds are used.
    bounds = skinned ? *skinned : MeasureMeshes(object, Meshes::All).value_or(Bounds{});
    AddCapsule<Engine::CharacterController>(object, bounds);
    return object.AddComponent<CharacterControllerEntityMovement>();
}

IEntityMovementComponent& NavMeshEntityMovementFactory::Setup(Engine::Node& object, Bounds& bounds) const {
    bounds = MeasureMeshes(object, Meshes::All).value_or(Bounds{});
    auto& capsule = AddCapsule<Engine::CapsuleCollider>(object, bounds);
    capsule.SetTrigger(true);
    auto& agent = object.AddComponent<Engine::NavMeshAgent>();
    // Read back from the capsule, so that the agent and the trigger have the same size.
    agent.height = capsule.Height();
    agent.radius = capsule.Radius();
    return object.AddComponent<NavMeshEntityMovement>();
}

IEntityMovementComponent& RigidBodyEntityMovementFactory::Setup(Engine::Node& object, Bounds& bounds) const {
    bounds = MeasureMeshes(object, Meshes::All).value_or(Bounds{});
    object.AddComponent<Engine::Rigidbody>();
    AddCapsule<Engine::CapsuleCollider>(object, bounds);
    // RigidBodyEntityMovement makes a controller only where none exists, so this one is kept.
    AddCapsule<Engine::CharacterController>(object, bounds);
    return object.AddComponent<RigidBodyEntityMovement>();
}

} // namespace Fenwyr
