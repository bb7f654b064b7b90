/*
 * Ties navigation to the engine's frame: the component types are registered once, and from then on
 * each `Completions` phase steps the world's agents by the delta time read at that moment.
 */
#include "engine/navigation/module.hpp"

#include "engine/base/tasks/clock.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/navigation/nav_mesh_surface.hpp"
#include "engine/navigation/world.hpp"
#include "engine/scene/frame.hpp"

namespace Fenwyr::Engine {
namespace {

void StepAgents() {
    Navigation::World::Get().StepAgents(Time::DeltaTime());
}

} // namespace

void InstallNavigation() {
    RegisterTypes<NavMeshSurface, NavMeshModifier, NavMeshAgent, NavMeshObstacle>();
    Frame::On(Phase::Completions).Add(&StepAgents);
}

} // namespace Fenwyr::Engine
