/*
 * Runs the 3D and 2D worlds through each physics step and hooks that step into the frame.
 */
#include "engine/physics/module.hpp"

#include "engine/base/tasks/clock.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/colliders_2d.hpp"
#include "engine/physics/colliders_3d.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/physics/simulation/dynamics.hpp"
#include "engine/physics/simulation/space.hpp"
#include "engine/physics/trigger_sensor.hpp"
#include "engine/scene/frame.hpp"

namespace Fenwyr::Engine {
namespace {

void StepPhysics() {
    const std::array spaces{&Collision::Space::Deep(), &Collision::Space::Flat()};
    for (Collision::Space* space : spaces) {
        space->PrepareForStep();
        space->GetDynamics().Step(Time::FixedDeltaTime());
        // The step may have moved bodies, so the space is prepared again before the triggers look
        // at it.
        space->PrepareForStep();
    }
    TriggerSensor::StepAll();
    // Contacts wait for a loop of their own, so that listeners run when both worlds have been
    // stepped and the triggers are done.
    for (Collision::Space* space : spaces) {
        space->GetDynamics().RaiseContacts();
    }
}

} // namespace

void InstallPhysics() {
    RegisterTypes<BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, TerrainCollider, CharacterController,
                  Rigidbody>();
    RegisterTypes<BoxCollider2D, CircleCollider2D, CapsuleCollider2D, TilemapCollider2D, Rigidbody2D>();
    Frame::On(Phase::Physics).Add(&StepPhysics);
}

} // namespace Fenwyr::Engine
