/*
 * Enabling or disabling a surface only marks a bake as due in the shared world; the next query, at
 * the latest the one on start, carries it out.
 */
#include "engine/navigation/nav_mesh_surface.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/navigation/world.hpp"

namespace Fenwyr::Engine {

void NavMeshSurface::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("agentRadius", settings.agentRadius);
    fields.Add("agentHeight", settings.agentHeight);
    fields.Add("stepHeight", settings.stepHeight);
    fields.Add("maxSlope", settings.maxSlope);
    fields.Add("cellSize", settings.cellSize);
    // Bit n admits layer n, so 5 takes layers 0 and 2.
    fields.Add("layerMask", layerMask);
}

int NavMeshSurface::ExecutionOrder() const {
    return Navigation::kNavigationOrder;
}

void NavMeshSurface::OnEnable() {
    Navigation::World::Get().Add(*this);
}

void NavMeshSurface::OnStart() {
    // Baking now keeps out whatever the game spawns from here on.
    Navigation::World::Get().Query();
}

void NavMeshSurface::OnDisable() {
    // The next bake uses the last surface left, or drops the mesh when none is.
    Navigation::World::Get().Remove(*this);
}

void NavMeshModifier::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("ignoreFromBuild", ignoreFromBuild);
    fields.Add("walkable", walkable);
    // Clamped only while baking, so 20 counts as 15; ignored when `walkable` is off.
    fields.Add("area", area);
}

} // namespace Fenwyr::Engine
