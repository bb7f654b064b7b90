/*
 * Makes the module's types known to the engine's registry: the movers, the posture adjustments and
 * the ladder types.
 */
#include "world/movement/module.hpp"

#include "engine/base/objects/type_registry.hpp"
#include "entities/character/base_character_entity.hpp"
#include "world/movement/ladders/character_ladder_component.hpp"
#include "world/movement/movers/character_controller_entity_movement.hpp"
#include "world/movement/movers/nav_mesh_entity_movement.hpp"
#include "world/movement/movers/rigid_body_entity_movement_2d.hpp"
#include "world/movement/posture_adjustments.hpp"

namespace Fenwyr {

void InstallMovement() {
    Engine::RegisterTypes<CharacterControllerEntityMovement, RigidBodyEntityMovement, NavMeshEntityMovement,
                          RigidBodyEntityMovement2D>();
    Engine::RegisterTypes<CharacterControllerAdjustment, MovementColliderAdjustment, MovementTransformAdjustment>();
    // Ladder and LadderEntrance describe the climbable thing, while CharacterLadderComponent goes
    // on the climber, where the 3D movement looks it up on waking.
    Engine::RegisterTypes<Ladder, LadderEntrance, CharacterLadderComponent>();
}

} // namespace Fenwyr
