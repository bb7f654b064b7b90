/*
 * Checks rays, casts, overlaps and closest points in the 3D and the flat physics world. Each test
 * places colliders, runs queries that write into the fixture's small buffers, and compares counts,
 * distances, points and normals with values worked out from the shapes. One test instead compares
 * a ball's overlap search with a general convex test over thousands of placements. The settings
 * are shared state, so the fixture copies them before a test and puts them back after it.
 */
#include "engine/assets/terrain_data.hpp"
#include "engine/physics/colliders_2d.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/shapes/shape.hpp"
#include "support/scenery.hpp"

namespace Fenwyr::Engine {
namespace {

using namespace Testing;

// Gives each test a ray along X from the origin and buffers of eight entries. The buffers are not
// cleared between queries, so only the entries covered by the latest count belong to it.
class Queries : public testing::Test {
protected:
    ~Queries() override { Physics::Settings() = _settings; }

    // This copy is made when the fixture is built, before the test body can change a setting, and
    // the destructor relies on that.
    const PhysicsSettings _settings = Physics::Settings();
    const Ray _alongX{Math::kZero, Math::kRight};
    std::array<RaycastHit, 8> _hits;
    std::array<Collider*, 8> _found{};
};

TEST_F(Queries, AFullBufferKeepsTheNearestInOrder) {
    // The balls are placed out of order, so neither the order of creation nor the first three met
    // would pass for the nearest three.
    for (const float x : {30.0f, 10.0f, 50.0f, 20.0f, 40.0f}) {
        Place<SphereCollider>({x, 0, 0});
    }
    ASSERT_EQ(Physics::RaycastAll(_alongX, Math::kInfinity, std::span(_hits).first(3)), 3);
    for (int index = 0; index < 3; ++index) {
        // Balls of radius 0.5 at 10, 20 and 30 are met at 9.5, 19.5 and 29.5.
        EXPECT_NEAR(_hits[index].distance, 9.5f + 10.0f * index, 1e-3f);
        EXPECT_TRUE(IsNear(_hits[index].normal, Math::kLeft));
        EXPECT_TRUE(IsNear(_hits[index].point, _hits[index].node->Position() + Math::kLeft * 0.5f));
    }
    // All five balls are in reach, but there is room for one. The ball at 50 is 2 from the centre
    // and the one at 40 is 8, so 50 is kept.
    ASSERT_EQ(Physics::OverlapSphere({48, 0, 0}, 10000, std::span(_found).first(1)), 1);
    EXPECT_EQ(_found[0]->GetNode().Position().x, 50.0f);
    EXPECT_FALSE(Physics::Raycast(_alongX, 9.4f));
}

TEST_F(Queries, LayersAndTriggerModesSelect) {
    auto& box = Place<BoxCollider>({5, 0, 0});
    box.GetNode().SetLayer(Layers::kIgnoreRays);
    // A ray without a mask leaves this layer out, whereas an overlap check without one still finds
    // it.
    EXPECT_FALSE(Physics::Raycast(_alongX, 10));
    EXPECT_TRUE(Physics::CheckSphere({5, 0, 0}, 1));
    // Layer 31 uses the top bit of the mask, which is the sign bit of an int, and must still
    // select its layer.
    box.GetNode().SetLayer(31);
    EXPECT_FALSE(Physics::Raycast(_alongX, 10, 1 << 30));
    EXPECT_TRUE(Physics::Raycast(_alongX, 10, 1 << 31, Physics::Triggers::Ignore));

    box.SetTrigger(true);
    // Without an explicit mode the setting decides whether triggers are hit; Ignore and Collide
    // override it either way.
    EXPECT_TRUE(Physics::Raycast(_alongX, 10));
    EXPECT_FALSE(Physics::Raycast(_alongX, 10, kAllLayers, Physics::Triggers::Ignore));
    Physics::Settings().queriesHitTriggers = false;
    EXPECT_FALSE(Physics::Raycast(_alongX, 10));
    EXPECT_TRUE(Physics::Raycast(_alongX, 10, kAllLayers, Physics::Triggers::Collide));

    box.SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(_alongX, 10, kAllLayers, Physics::Triggers::Collide));
}

TEST_F(Queries, MovesAreSeenAtOnceOrAfterASync) {
    Node& parent = Node::Create("Parent");
    auto& box = Place<BoxCollider>({5, 0, 0});
    box.GetNode().SetParent(&parent);
    EXPECT_FLOAT_EQ(Physics::Raycast(_alongX, 99).value().distance, 4.5f);
    // Only the parent changes, yet the box follows: its centre goes from 5 to 10 and its half size
    // from 0.5 to 1, so the near face is at 9.
    parent.SetLocalScale(Vector3(2.0f));
    EXPECT_FLOAT_EQ(Physics::Raycast(_alongX, 99).value().distance, 9.0f);

    Physics::Settings().autoSyncTransforms = false;
    parent.SetPosition({20, 0, 0});
    // With automatic syncing off the ray still meets the old face at 9, while GetBounds below
    // already tells the new place.
    EXPECT_FLOAT_EQ(Physics::Raycast(_alongX, 99).value().distance, 9.0f);
    EXPECT_EQ(box.GetBounds(), (Bounds{{30, 0, 0}, Math::kOne}));
    Physics::SyncTransforms();
    parent.SetPosition({40, 0, 0});
    // The sync saw the parent at 20, which puts the box at 30 and its face at 29. The later move
    // to 40 stays unseen.
    EXPECT_FLOAT_EQ(Physics::Raycast(_alongX, 99).value().distance, 29.0f) << "the shape of the sync, not of now";
}

TEST_F(Queries, OverlapsTestShapesNotBounds) {
    // Turned by 45 degrees, the plank runs through (3, 0, -3). The point (3, 0, 3) lies inside its
    // bounds but more than 4 from the plank itself.
    auto& plank = AddBlock(Math::kZero, {10, 1, 0.2f}, {0, 45, 0});
    EXPECT_TRUE(Physics::CheckSphere({3, 0, -3}, 0.1f));
    EXPECT_FALSE(Physics::CheckSphere({3, 0, 3}, 2));
    // The box's centre is 2.83 from the plank's middle. Turned by 45 degrees, its half length of 3
    // points at the plank and reaches it; turned the other way it lies parallel and misses.
    EXPECT_EQ(Physics::OverlapBox({2, 0, 2}, {0.1f, 0.1f, 3}, Math::FromEuler(0, 45, 0), _found), 1);
    EXPECT_EQ(Physics::OverlapBox({2, 0, 2}, {0.1f, 0.1f, 3}, Math::FromEuler(0, -45, 0), _found), 0);
    EXPECT_TRUE(IsNear(plank.ClosestPoint({0, 7, 0}), {0, 0.5f, 0}));
    // A point inside the shape is its own closest point.
    EXPECT_TRUE(IsNear(plank.ClosestPoint({1, 0.2f, -1}), {1, 0.2f, -1}));
}

TEST_F(Queries, ABallFindsWhatTheExactTestSaysItTouches) {
    // A ball's search tells most of what it meets from bounds alone. Here balls meet capsules, balls, boxes, a point,
    // a sheet and a skewed box, near the world's origin and far from it: just inside, on and just outside their
    // surfaces, and where the ball's edge passes the centre or the bounds of what it meets. Each answer is checked
    // against the exact test, right after a move (so that the shape has not been made again yet) and once more.
    auto& upright = Place<CapsuleCollider>(Math::kZero);
    auto& tilted = Place<CapsuleCollider>(Math::kZero);
    tilted.SetCenter({0.3f, -0.2f, 0.1f});
    tilted.SetDirection(CapsuleDirection::Z);
    tilted.GetNode().SetLocalPose(Math::kZero, Math::FromEuler(30, 50, 10), {1.5f, 0.5f, 2});
    auto& ball = Place<SphereCollider>(Math::kZero);
    auto& point = Place<SphereCollider>(Math::kZero);
    point.SetRadius(0);
    auto& box = Place<BoxCollider>(Math::kZero);
    box.SetSize({3, 0.4f, 1});
    box.GetNode().SetEulerAngles({20, 35, -60});
    auto& sheet = Place<BoxCollider>(Math::kZero);
    sheet.SetSize({2, 0, 1});
    // A rotation that is not of unit length skews and stretches the box's axes.
    auto& skewed = Place<BoxCollider>(Math::kZero);
    skewed.GetNode().SetRotation(Quaternion(1.4f, 0.3f, 0.5f, 0.2f));
    const std::array<Collider*, 7> colliders{&upright, &tilted, &ball, &point, &box, &sheet, &skewed};
    // Builds the shape afresh from the collider and tests it as a convex against a ball, so the
    // answer uses neither the search nor a shape kept from before.
    const auto reference = [](const Collider& collider, const Vector3& center, float radius) {
        return collider.MakeShape().Overlaps(Collision::Convex(Collision::Capsule::Sphere(center, radius)));
    };

    int touching = 0;
    int apart = 0;
    for (const Vector3& place : {Vector3(0, 1, 0), Vector3(1e5f, 3, -2e5f)}) {
        // Both tolerances grow with the distance from the origin, as float steps do: near 2e5
        // neighbouring floats are 1/64 apart. At the near place blur is 0.0002 and scale about 1;
        // at the far one they are about 22 and 3.2.
        const float blur = 1e-4f * (1.0f + Math::Length(place));
        const float scale = 1.0f + 1e-5f * Math::Length(place);
        for (Collider* collider : colliders) {
            for (Collider* each : colliders) {
                // Only the collider under test stays enabled, so the search can answer just 0 or
                // 1.
                each->SetEnabled(each == collider);
            }
            Node& node = collider->GetNode();
            node.SetPosition(place);
            const Bounds bounds = collider->GetBounds();
            for (int step = 0; step < 27; ++step) {
                // Counts in base three to give every mix of -1, 0 and 1: step 0 is (-1, -1, -1),
                // and step 13 is zero, which has no direction and is skipped.
                const Vector3 way(step % 3 - 1, step / 3 % 3 - 1, step / 9 - 1);
                if (way == Math::kZero) {
                    continue;
                }
                const Vector3 out = Math::Normalized(way);
                // The closest point to a place 100 out lies on the surface, and the line back to
                // that place gives the outward normal there.
                const Vector3 onSurface = collider->ClosestPoint(bounds.center + out * 100.0f);
                const Vector3 normal = Math::Normalized(bounds.center + out * 100.0f - onSurface);
                const Vector3 corner = bounds.center + bounds.extents * way;
                for (const float radius : {0.05f, 1.0f, 5.0f}) {
                    std::vector<Vector3> centers;
                    for (const float gap : {-0.3f, -1e-3f, -1e-5f, 0.0f, 1e-5f, 9e-5f, 1.1e-4f, 1e-3f, 0.3f}) {
                        // The ball's edge ends up at the gap from the surface: with radius 1 and
                        // gap -0.3 the centre is 0.7 away, and the ball reaches 0.3 inside.
                        centers.push_back(onSurface + normal * (radius + gap * scale));
                    }
                    for (const float side : {-2.0f, -0.5f, 0.5f, 2.0f}) {
                        centers.push_back(bounds.center + out * (radius + side * blur));
                        centers.push_back(corner + out * (radius + side * blur));
                    }
                    for (const Vector3& center : centers) {
                        // Moving away and back leaves the pose as it was but makes the collider
                        // count as moved, so the first round searches right after a move and the
                        // second with nothing changed between.
                        node.SetPosition(place + Math::kUp);
                        node.SetPosition(place);
                        const bool expected = reference(*collider, center, radius);
                        (expected ? touching : apart) += 1;
                        for (int round = 0; round < 2; ++round) {
                            ASSERT_EQ(Physics::OverlapSphere(center, radius, _found), expected ? 1 : 0)
                                << collider->GetNode().Position().x << ' ' << step << ' ' << radius << ' '
                                << Math::Distance(center, onSurface) - radius << ' ' << round;
                        }
                    }
                }
            }
        }
    }
    // Both answers must come up often, or a search that gave one answer throughout could agree
    // with a one-sided set of cases.
    EXPECT_GT(touching, 1000);
    EXPECT_GT(apart, 1000);
}

TEST_F(Queries, StartingInsideHitsShapesButNotRays) {
    auto& capsule = Place<CapsuleCollider>(Math::kZero);
    capsule.SetDirection(CapsuleDirection::X);
    // The ray starts inside the capsule and does not hit it. From outside, the capsule's end is
    // met at x = 1, a distance of 4.
    EXPECT_FALSE(Physics::Raycast(_alongX, 10));
    EXPECT_FLOAT_EQ(capsule.Raycast({{5, 0, 0}, Math::kLeft}, 10).value().distance, 4.0f);

    // The direction is zero, so a cast tests only its starting place, 0.2 beyond the capsule's
    // end: a ball of 0.3 touches, while one of 0.1 finds nothing even with a length of 5.
    const Ray still({1.2f, 0, 0}, Math::kZero);
    ASSERT_EQ(Physics::SphereCast(still, 0.3f, 0, _hits), 1);
    EXPECT_EQ(_hits[0].distance, 0.0f);
    EXPECT_EQ(Physics::BoxCast(still, Vector3(0.3f), Math::kIdentity, 0, _hits), 1);
    EXPECT_EQ(Physics::SphereCast(still, 0.1f, 5, _hits), 0);
    EXPECT_EQ(Physics::RaycastAll(still, 0, _hits), 0);
}

TEST_F(Queries, TerrainIsHitWhereItIsDrawn) {
    TerrainCollider& terrain = AddHills(256);
    const Vector3 origin(-500, 20, 700);
    terrain.GetNode().SetPosition(origin);
    for (int step = 0; step < 200; ++step) {
        // Every fourth point is a corner that six triangles share.
        const Vector2 place(1.5f * (step % 170), 0.5f * step);
        const Vector3 ground = origin + Math::FromXZ(place, terrain.Data()->HeightAt(place.x, place.y));
        // One ray falls straight down and the other slants across the cells. The slanted one can
        // start beyond the terrain's edge, as at x = 0.
        for (const Vector3& eye : {ground + Math::kUp * 50.0f, ground + Vector3(-60, 90, 35)}) {
            const std::optional<RaycastHit> hit = Physics::Raycast({eye, ground - eye}, Math::kInfinity);
            ASSERT_TRUE(hit) << step;
            ASSERT_TRUE(IsNear(hit->point, ground, 0.01f));
        }
        ASSERT_TRUE(Physics::CheckSphere(ground + Math::kUp * 0.4f, 0.5f));
        ASSERT_FALSE(Physics::CheckSphere(ground + Math::kUp, 0.5f));
    }
    EXPECT_TRUE(Physics::CheckSphere(Math::kZero, 10000));
    // The point is 300 outside the terrain's low X side, so the closest point lies on that edge.
    EXPECT_NEAR(terrain.ClosestPoint(origin + Vector3(-300, 0, 100)).x, origin.x, 1e-2f);
}

TEST_F(Queries, TerrainTreesAreSolid) {
    TerrainCollider& terrain = AddHills(20);
    // The trees go into a copy, which then replaces the collider's data, so SetData has to bring
    // them into the physics world.
    const auto wooded = std::make_shared<TerrainData>(*terrain.Data());
    wooded->treePrototypes.push_back(
        {.collider = {.shape = TreeCollider::Shape::Capsule, .radius = 0.5f, .height = 8}});
    // The position is a fraction of the terrain's size: 0.5 of 20 puts the tree at 10. The width
    // scale doubles its radius to 1, so the ray from the left meets it at 9.
    wooded->treeInstances.push_back({.position = {0.5f, 1.0f, 0.5f}, .widthScale = 2});
    terrain.SetData(wooded);
    EXPECT_NEAR(Physics::Raycast({{-5, 11, 10}, Math::kRight}, 99).value().point.x, 9.0f, 1e-3f);
}

TEST_F(Queries, AMirroredMeshKeepsItsOutside) {
    auto& mesh = Place<MeshCollider>({10, 0, 0});
    mesh.SetMesh(*MeshData::Load("builtin:cube"));
    // The turn lays the mesh's Z axis along the ray, so the size of 6 puts the near face at 10 - 3
    // = 7. The negative scale reverses the triangles' winding, yet the normal must still face the
    // ray.
    mesh.GetNode().SetLocalPose({10, 0, 0}, Math::FromEuler(0, 90, 0), {2, 2, -6});
    const RaycastHit hit = Physics::Raycast(_alongX, 99).value();
    EXPECT_NEAR(hit.distance, 7.0f, 1e-3f);
    EXPECT_TRUE(IsNear(hit.normal, Math::kLeft));
    ASSERT_EQ(Physics::BoxCast(_alongX, Vector3(0.5f), Math::kIdentity, 99, _hits), 1);
    // Each cast stops earlier by its own reach: 0.5 for the box and 2 for the ball.
    EXPECT_NEAR(_hits[0].distance, 6.5f, 1e-3f);
    ASSERT_EQ(Physics::SphereCast(_alongX, 2, 99, _hits), 1);
    EXPECT_NEAR(_hits[0].distance, 5.0f, 1e-3f);
}

TEST_F(Queries, WhatIsNotFiniteFindsAndIsNothing) {
    AddHills(20);
    Place<BoxCollider2D>(Math::kZero);
    auto& ball = Place<SphereCollider>({0, 50, 0});
    // The last value is finite but so large that it must be treated like the other two.
    for (const float bad : {std::nanf(""), Math::kInfinity, 1e30f}) {
        const Vector3 point(bad, 0, 0);
        EXPECT_EQ(Physics::RaycastAll({point, Math::kLeft}, 10, _hits), 0);
        EXPECT_EQ(Physics::SphereCast({{5, 9, 5}, Math::kDown}, bad, 10, _hits), 0);
        EXPECT_EQ(Physics::OverlapBox(Math::kZero, point, Math::kIdentity, _found), 0);
        EXPECT_EQ(Physics2D::Linecast(Math::XY(point), {0, 0}, _hits), 0);
        ball.SetRadius(bad);
        EXPECT_FALSE(Physics::CheckSphere({0, 50, 0}, 1));
        // A bad radius must do no lasting harm: once it is valid again, the ball is found.
        ball.SetRadius(1);
        EXPECT_TRUE(Physics::CheckSphere({0, 50, 0}, 1));
    }
}

TEST_F(Queries, TheFlatWorldIgnoresDepthAndHitsFromInside) {
    auto& box = Place<BoxCollider2D>({0, 0, 7});
    box.SetSize({4, 0.2f});
    box.GetNode().SetEulerAngles({0, 0, 45});
    auto& circle = Place<CircleCollider2D>({5, 0, -3});
    // This box belongs to the 3D world and lies between the two flat shapes, but the flat queries
    // must not report it.
    Place<BoxCollider>({2, 0, 0});

    // A line of no length works as a point test: (1, 1) lies on the turned box, and (1, -1) does
    // not.
    ASSERT_EQ(Physics2D::Linecast({1, 1}, {1, 1}, _hits), 1);
    EXPECT_EQ(_hits[0].collider, &box);
    EXPECT_EQ(Physics2D::Linecast({1, -1}, {1, -1}, _hits), 0);
    // The start lies inside the box, which counts as a hit at distance 0. The direction need not
    // have unit length.
    ASSERT_EQ(Physics2D::RaycastAll({0, 0}, {3, 0}, 10, _hits), 2);
    EXPECT_EQ(_hits[0].distance, 0.0f);
    EXPECT_TRUE(IsNear(_hits[1].point, {4.5f, 0, 0}));
    // The box that the ray is cast from is left out, so the circle is the only hit.
    ASSERT_EQ(Physics2D::RaycastFrom(box, {1, 0}, 10, _hits), 1);
    EXPECT_EQ(_hits[0].collider, &circle);
    ASSERT_EQ(Physics2D::BoxCast({0, -5}, {0.2f, 1}, 90, {0, 1}, 10, _hits), 1);
    EXPECT_TRUE(IsNear(_hits[0].normal, Math::Normalized(Vector3(1, -1, 0))));
    // The box's centre is 1.41 from the collider's middle. At 45 degrees the two lie parallel and
    // miss; at -45 its half length of 2 reaches across.
    EXPECT_EQ(Physics2D::OverlapBox({1, -1}, {4, 0.1f}, 45, _found), 0);
    EXPECT_EQ(Physics2D::OverlapBox({1, -1}, {4, 0.1f}, -45, _found), 1);
    EXPECT_TRUE(IsNear(circle.ClosestPoint({9, 0, 4}), {5.5f, 0, 0}));
}

TEST_F(Queries, TilesAreSolidWhereTheRowsSaySo) {
    // The rows differ in length, and a column beyond a row's end counts as empty, just like a dot
    // or a space.
    const std::vector<std::string> rows{"####", "#. #", "##", "## #"};
    Place<TilemapCollider2D>({10, 10, 0}).SetTiles(rows, {2, 2});
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t column = 0; column < 4; ++column) {
            const bool isSolid = column < rows[row].size() && rows[row][column] == '#';
            // The first row is the top one: row 0 has its middle at y = 17 and row 3 at y = 11.
            // Columns start at x = 11, with 2 between middles.
            const Vector2 middle = Vector2(11, 17) + Vector2(column, row) * Vector2(2, -2);
            // A radius of 0.9 stays inside a cell 2 wide, so solid neighbours cannot change the
            // answer.
            EXPECT_EQ(Physics2D::OverlapCircle(middle, 0.9f, _found), isSolid ? 1 : 0) << row << ' ' << column;
        }
    }
    // The third column is open in the lower three rows, so the circle rises through the gap until
    // it meets the underside of the top row at y = 16.
    ASSERT_EQ(Physics2D::CircleCast({15, 0}, 0.5f, {0, 1}, 99, _hits), 1);
    EXPECT_TRUE(IsNear(_hits[0].point, {15, 16, 0}));
}

} // namespace
} // namespace Fenwyr::Engine
