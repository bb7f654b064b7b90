/*
 * Runs the character controller, nav mesh and rigidbody factories on identical scaled figures, and
 * checks the components that each Setup adds and the capsule it fits. Setup returns the movement
 * component and writes the measured bounds into its second argument, which the calls share.
 */
#include "engine/assets/mesh_data.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/physics/colliders_3d.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/renderers/mesh_renderer.hpp"
#include "engine/scene/node.hpp"
#include "support/game/play.hpp"
#include "world/movement/movers/character_controller_entity_movement.hpp"
#include "world/movement/movers/entity_movement_factories.hpp"
#include "world/movement/movers/nav_mesh_entity_movement.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace Fenwyr {
namespace {

/// A figure at twice its size with one mesh, 2 high and 0.6 across at the narrower side before the scale.
Engine::Node& Figure() {
    // The scale of 2 exposes a factory that measures in world space: it would report a height of 4
    // and a radius of 0.6 instead of 2 and 0.3.
    Engine::Node& figure = Engine::Node::Create("Figure");
    figure.SetLocalScale(Vector3(2));
    auto& renderer = Engine::Node::Create("Hull", &figure).AddComponent<Engine::MeshRenderer>();
    auto mesh = std::make_shared<Engine::MeshData>();
    // Bounds takes a centre and half sizes, so the mesh reaches from 0 to 2 in height, and the
    // narrower half side, 0.3, becomes the radius.
    mesh->bounds = {Vector3(0, 1, 0), Vector3(0.4f, 1, 0.3f)};
    renderer.mesh = mesh;
    return figure;
}

// Each maker of movement gives the figure an upright capsule that fits its meshes, without the figure's own scale.
TEST(EntityMovementFactories, EachFitsAnUprightCapsuleToTheMeshes) {
    Testing::PrepareGame();
    Bounds bounds;
    Engine::Node& walker = Figure();
    IEntityMovementComponent& walking = CharacterControllerEntityMovementFactory{}.Setup(walker, bounds);
    EXPECT_NE(dynamic_cast<CharacterControllerEntityMovement*>(&walking), nullptr);
    EXPECT_NEAR(bounds.extents.y, 1.0f, 1e-4f);
    const auto* controller = walker.FindComponent<Engine::CharacterController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_NEAR(controller->Height(), 2.0f, 1e-4f);
    EXPECT_NEAR(controller->Radius(), 0.3f, 1e-4f);
    EXPECT_NEAR(controller->Center().y, 1.0f, 1e-4f);

    Engine::Node& follower = Figure();
    IEntityMovementComponent& following = NavMeshEntityMovementFactory{}.Setup(follower, bounds);
    EXPECT_NE(dynamic_cast<NavMeshEntityMovement*>(&following), nullptr);
    const auto* agent = follower.FindComponent<Engine::NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_NEAR(agent->height, 2.0f, 1e-4f);
    EXPECT_NEAR(agent->radius, 0.3f, 1e-4f);
    // The agent does the moving here, so the capsule only reports overlaps, whereas the
    // rigidbody's capsule below must be solid to collide.
    EXPECT_TRUE(follower.FindComponent<Engine::CapsuleCollider>()->IsTrigger());

    Engine::Node& body = Figure();
    RigidBodyEntityMovementFactory{}.Setup(body, bounds);
    EXPECT_NE(body.FindComponent<Engine::Rigidbody>(), nullptr);
    EXPECT_FALSE(body.FindComponent<Engine::CapsuleCollider>()->IsTrigger());
    // The rigidbody figure carries a character controller as well, fitted to the same height.
    EXPECT_NEAR(body.FindComponent<Engine::CharacterController>()->Height(), 2.0f, 1e-4f);
}

} // namespace
} // namespace Fenwyr
