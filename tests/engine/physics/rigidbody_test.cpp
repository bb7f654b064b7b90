/*
 * Drops, pushes and stops 3D and 2D bodies in a small scene and compares where they end up with
 * positions worked out by hand. A test places colliders, adds a body to one of them, and then lets
 * simulated time pass through After, which hands back the body's new position. Time passes for the
 * whole scene, so what a second body did meanwhile can be read straight afterwards. Contact events
 * are gathered by listeners that must be added before the frames are stepped.
 */
#include "engine/assets/terrain_data.hpp"
#include "engine/physics/colliders_2d.hpp"
#include "engine/physics/module.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "support/frames.hpp"
#include "support/scenery.hpp"

namespace Fenwyr::Engine {
namespace {

using namespace Testing;

class Bodies : public testing::Test {
protected:
    Bodies() { InstallPhysics(); }

    template <typename Shape, typename Body = Rigidbody>
    static Body& AddBody(const Vector3& position) {
        // The body goes on the node that already holds the shape, so the shape can be found again
        // through the body with FindComponent.
        return Place<Shape>(position).GetNode().template AddComponent<Body>();
    }

    static Vector3 After(float seconds, const PhysicsBody& body) {
        // Seconds become a whole number of frames, rounded to the nearest so that a quotient just
        // under an integer loses no frame.
        StepFrames(Math::RoundToInt(seconds / kFrameSeconds));
        return body.GetNode().Position();
    }
};

TEST_F(Bodies, ABoxFallsAndRestsWithAnUpwardImpulse) {
    BoxCollider& floor = AddFloor();
    Rigidbody& body = AddBody<BoxCollider>({0, 3, 0});
    body.mass = 2;
    int enters = 0;
    Contact last;
    body.onContactEnter.Add([&enters] { ++enters; });
    body.onContactStay.Add([&last](const Contact& contact) { last = contact; });
    // The unit box comes to rest with its centre half its height above the floor, whose top is at
    // y = 0.
    EXPECT_TRUE(IsNear(After(2, body), {0, 0.5f, 0}, 0.05f));
    EXPECT_EQ(enters, 1);
    EXPECT_EQ(last.collider, &floor);
    EXPECT_TRUE(IsNear(last.normal, Math::kUp, 0.01f));
    // In one step of 0.02 s the floor must cancel what gravity adds: 2 * 9.81 * 0.02 = 0.39
    // upwards.
    EXPECT_TRUE(IsNear(last.impulse, Math::kUp * (2 * 9.81f * 0.02f), 0.02f));

    body.FindComponent<Collider>()->SetIgnored(floor, true);
    // From y = 0.5, a free fall of one second covers about 4.9 metres and ends near -4.4.
    EXPECT_LT(After(1, body).y, -3.0f);
}

TEST_F(Bodies, ForcesAnswerToMassModeAndFreezing) {
    auto& body = Place<Rigidbody>(Math::kZero);
    body.useGravity = false;
    body.mass = 4;
    body.AddForce({4, 0, 0}, ForceMode::Impulse);
    body.AddForce({0, 1, 0}, ForceMode::VelocityChange);
    // The three pushes give 1 m/s on each axis: the impulse is divided by the mass, 4 / 4; the
    // velocity change ignores it; and the force of 200 acts for one step, 200 / 4 * 0.02.
    body.AddForce({0, 0, 200});
    EXPECT_TRUE(IsNear(After(1, body), Math::kOne, 0.05f));
    body.constraints = RigidbodyConstraints::FreezePositionY;
    const Vector3 moved = After(1, body);
    EXPECT_TRUE(IsNear(moved, {2, 1, 2}, 0.05f));
    body.SetKinematic(true);
    // The comparison is exact because a kinematic body must drop the speed it had on x and z.
    EXPECT_EQ(After(1, body), moved);
}

TEST_F(Bodies, AThrownTriggerPassesThroughAndOnceSolidIsStoppedByAThinWall) {
    AddBlock({3, 0, 0}, {0.05f, 10, 10});
    AddBlock({30.2f, 0, 0}, {0.05f, 10, 10});
    Rigidbody& body = AddBody<SphereCollider>(Math::kZero);
    auto& ball = *body.FindComponent<SphereCollider>();
    ball.SetRadius(0.1f);
    ball.SetTrigger(true);
    body.useGravity = false;
    body.AddForce({40, 0, 0}, ForceMode::Impulse);
    EXPECT_GT(After(0.25f, body).x, 8.0f);
    ball.SetTrigger(false);
    // At 40 m/s a step of 0.02 s covers 0.8 m, far more than the wall's 0.05 m, so testing end
    // positions alone would miss the wall. The ball stops at about 30.2 - 0.025 - 0.1 = 30.07,
    // where free flight would have reached 34.
    EXPECT_NEAR(After(0.6f, body).x, 29.8f, 0.3f);
}

TEST_F(Bodies, BodiesRestOnTerrainAndOnEachOther) {
    const TerrainData& hills = *AddHills(40).Data();
    Rigidbody& lower = AddBody<MeshCollider>({9, 8, 24});
    lower.FindComponent<MeshCollider>()->SetMesh(*MeshData::Load("builtin:cube"));
    Rigidbody& upper = AddBody<CapsuleCollider>({9, 11, 24});
    // Without frozen rotation the two could tip over on the slope, and the heights below would no
    // longer follow from their sizes.
    lower.constraints = RigidbodyConstraints::FreezeRotation;
    upper.constraints = RigidbodyConstraints::FreezeRotation;
    const Vector3 rest = After(3, lower);
    EXPECT_NEAR(rest.y, hills.HeightAt(rest.x, rest.z) + 0.55f, 0.1f);
    // Half the cube, 0.5, and half the capsule, 1, separate the two centres. Once the cube is
    // gone, the capsule sinks by the cube's height of 1.
    EXPECT_NEAR(upper.GetNode().Position().y, rest.y + 1.5f, 0.1f);
    DestroyNow(lower.GetNode());
    EXPECT_NEAR(After(1, upper).y, rest.y + 0.5f, 0.15f);
}

TEST_F(Bodies, ABodyWithAControllerDoesNotFall) {
    Rigidbody& body = AddWalker({0, 5, 0}).GetNode().AddComponent<Rigidbody>();
    EXPECT_EQ(After(1, body), Vector3(0, 5, 0));
}

TEST_F(Bodies, AFlatBodySlidesAlongTilesAndKeepsItsDepth) {
    Place<TilemapCollider2D>(Math::kZero).SetTiles({"##########", ".........#", ".........#"}, {1, 1});
    Rigidbody2D& body = AddBody<CapsuleCollider2D, Rigidbody2D>({1, 0.5f, -2});
    body.gravityScale = 0;
    body.constraints = RigidbodyConstraints::FreezeRotation;
    Vector3 push;
    body.onContactEnter.Add([&push](const Contact& contact) { push = contact.impulse; });
    for (int frame = 0; frame < 240; ++frame) {
        // The speed is set anew before each frame because contacts take away the part that runs
        // into a tile. The capsule meets the ceiling at y = 2 first and then slides to the wall at
        // x = 9.
        body.velocity = {3, 3, 0};
        StepFrames(1);
    }
    EXPECT_TRUE(IsNear(body.GetNode().Position(), {8.75f, 1.5f, -2}, 0.03f));
    EXPECT_EQ(body.GetNode().Rotation(), Math::kIdentity);
    EXPECT_LT(push.y, 0.0f);

    body.GetNode().SetPosition({1, 0, 0});
    body.velocity = {3, 0, 0};
    body.constraints = RigidbodyConstraints::FreezeAll;
    EXPECT_EQ(After(1, body), Vector3(1, 0, 0));
}

TEST_F(Bodies, ValuesThatAreNotFiniteDoNoHarm) {
    AddFloor();
    Place<BoxCollider2D>({0, -0.5f, 0}).SetSize({40, 1});
    // A box without any extent lies just beside the falling body and must not disturb it.
    Place<BoxCollider2D>({0.6f, 0, 0}).SetSize({0, 0});
    const std::array<PhysicsBody*, 2> bodies{&AddBody<BoxCollider>({0, 1, 0}),
                                             &AddBody<BoxCollider2D, Rigidbody2D>({0, 1, 0})};
    for (PhysicsBody* body : bodies) {
        body->mass = std::nanf("");
        body->velocity = {Math::kInfinity, 0, 0};
        body->angularVelocity = {0, 0, std::nanf("")};
        EXPECT_TRUE(IsNear(After(1, *body), {0, 0.5f, 0}, 0.05f));
        body->GetNode().SetPosition({1e30f, 0, 0});
        // Nothing moves this far out: even y stays 0, though gravity would have pulled it down by
        // about 0.05.
        EXPECT_EQ(After(0.1f, *body), Vector3(1e30f, 0, 0));
    }
}

} // namespace
} // namespace Fenwyr::Engine
