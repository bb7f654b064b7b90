/*
 * Checks the physics helpers against small scenes of unit boxes whose hits, misses and distances
 * can be worked out by hand. Most tests place colliders, run a query and then read its results by
 * index, so each count is asserted before any index is used. Three-dimensional and flat colliders
 * are put through the same questions, and the later tests cover cursor picking, placement and the
 * restoring of ignored pairs.
 */
#include "core/gameplay/gameplay_utils.hpp"
#include "core/physics/ignore_collider_manager.hpp"
#include "core/physics/physic_functions.hpp"
#include "core/physics/physic_utils.hpp"
#include "engine/physics/colliders_2d.hpp"
#include "engine/physics/colliders_3d.hpp"
#include "engine/render/camera.hpp"
#include "support/frames.hpp"
#include "support/scenery.hpp"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace Fenwyr {
namespace {

using Engine::kAllLayers;

/// A collider of size 1.
template <typename Shape = Engine::BoxCollider>
Engine::Collider& BoxAt(const Vector3& position) {
    // Every face lies 0.5 from the position, which is where the expected numbers in the tests come
    // from. The node stays in the scene when a caller drops the returned reference.
    Engine::Node& node = Engine::Node::Create("Box");
    node.SetPosition(position);
    return node.AddComponent<Shape>();
}

// The boxes have their tops at 3.5, -1, -0.1 (the trigger) and 0.5 (self). The foot is a child of
// self, so passing it rules out the parent's box too.
TEST(PhysicFunctions, TheGroundIsTheNearestSolidHitThatIsNotOnesOwn) {
    BoxAt({0, 3, 0});
    BoxAt({0, -1.5f, 0});
    BoxAt({0, -0.6f, 0}).SetTrigger(true);
    Engine::Node& self = BoxAt({0, 0, 0}).GetNode();
    Engine::Node& foot = Engine::Node::Create("Foot", &self);

    // With the trigger and the own box skipped, the top at -1 is 1 away and wins over the one at
    // 3.5.
    EXPECT_NEAR(PhysicUtils::FindGroundedPosition({}, 8, 10.0f, kAllLayers, &foot).y, -1.0f, 1e-3f);
    // Ten units down from 20 ends at 10, above every box, and then the position comes back
    // unchanged.
    EXPECT_EQ(PhysicUtils::FindGroundedPosition({0, 20, 0}, 8, 10.0f, kAllLayers), Vector3(0, 20, 0));

    PhysicFunctions functions(8);
    // All four boxes count, even those above the point asked about. The order goes by closeness to
    // that point: the surface at -1 is 0.1 away and comes first, the trigger's top at -0.1 is 0.8
    // away and comes second.
    ASSERT_EQ(functions.RaycastDown({0, -0.9f, 0}, kAllLayers, 10.0f), 4);
    EXPECT_NEAR(functions.GetRaycastPoint(0).y, -1.0f, 1e-3f);
    EXPECT_TRUE(functions.GetRaycastIsTrigger(1));
}

// Each position holds a 3D and a 2D box, so a count of 3 rather than 6 also shows that a query
// sees only its own dimension. The boxes are created out of order so that sorted results can't
// come about by chance.
TEST(PhysicFunctions, BothDimensionsAnswerTheSameQuestions) {
    for (const float x : {6.0f, 2.0f, 4.0f}) {
        BoxAt({x, 0, 0});
        BoxAt<Engine::BoxCollider2D>({x, 0, 0});
    }
    for (const DimensionType dimension : {DimensionType::Dimension3D, DimensionType::Dimension2D}) {
        const auto functions = IPhysicFunctions::Create(dimension, 3);
        // The ray ends at x = 1, short of the first face at 1.5.
        EXPECT_FALSE(functions->SingleRaycast(Vector3(), Vector3(1, 0, 0), kAllLayers));
        // Faces at 1.5 and 3.5 lie within the 5 units, while the third, at 5.5, does not.
        ASSERT_EQ(functions->Raycast(Vector3(), Vector3(5, 0, 0), kAllLayers), 2);
        EXPECT_NEAR(functions->GetRaycastDistance(1), 3.5f, 1e-3f);

        ASSERT_EQ(functions->OverlapObjects({7, 0, 0}, 9.0f, kAllLayers, true), 3);
        EXPECT_EQ(functions->GetOverlapObject(2).Position().x, 2.0f);
        // The nearest overlap is the box at x = 6, which an upward ray from the origin misses. A
        // miss has no node, and its point is the end of the ray with the direction used at its
        // given length: 2 * 3 = 6.
        const PhysicRaycastResult miss = functions->GetOverlapColliderRaycast(0, {}, {0, 2, 0}, 3.0f);
        EXPECT_EQ(miss.node, nullptr);
        EXPECT_EQ(miss.point, Vector3(0, 6, 0));

        // Raycasts and overlaps alternate on one object, so each kind must still answer correctly
        // after the other has run.
        ASSERT_EQ(functions->Raycast(Vector3(), Vector3(5, 0, 0), kAllLayers), 2);
        EXPECT_EQ(functions->GetRaycastObject(0).Position().x, 2.0f);
        EXPECT_EQ(functions->GetRaycastNormal(0), Vector3(-1, 0, 0));
        EXPECT_NEAR(functions->GetRaycastColliderClosestPoint(0, {0, 3, 0}).y, 0.5f, 1e-3f);
        EXPECT_NEAR(functions->GetRaycastColliderBounds(1).center.x, 4.0f, 1e-3f);
        ASSERT_EQ(functions->OverlapObjects({7, 0, 0}, 9.0f, kAllLayers, true), 3);
        EXPECT_NEAR(functions->GetOverlapColliderClosestPoint(0, {9, 0, 0}).x, 6.5f, 1e-3f);
        ASSERT_EQ(functions->RaycastDown({4, 0, 0}, kAllLayers, 10.0f), 1);
        EXPECT_EQ(functions->GetRaycastObject(0).Position().x, 4.0f);
    }

    // Every entry is dereferenced by the lambda below, so it may run only once a count of 3 has
    // been asserted.
    std::array<Engine::Collider*, 3> found{};
    const auto xs = [&found] {
        std::vector<float> result;
        for (const Engine::Collider* collider : found) {
            result.push_back(collider->GetNode().Position().x);
        }
        return result;
    };
    ASSERT_EQ(PhysicUtils::SortedOverlapSphereNonAlloc({7, 0, 0}, 9.0f, found, kAllLayers), 3);
    EXPECT_EQ(xs(), (std::vector{6.0f, 4.0f, 2.0f}));
    EXPECT_NE(dynamic_cast<Engine::BoxCollider*>(found[0]), nullptr);
    // Emptied so that the second query can't pass on pointers left by the first.
    found = {};
    ASSERT_EQ(PhysicUtils::SortedOverlapCircleNonAlloc({1, 0}, 9.0f, found, kAllLayers), 3);
    EXPECT_EQ(xs(), (std::vector{2.0f, 4.0f, 6.0f}));
    EXPECT_NE(dynamic_cast<Engine::BoxCollider2D*>(found[0]), nullptr);
}

TEST(PhysicFunctions, TheCursorPointsAtWhatItsRayHitsOrElseAtItsDepth) {
    Engine::Node& eye = Engine::Node::Create("Eye");
    eye.SetPosition({0, 10, 0});
    eye.SetEulerAngles({90, 0, 0});
    const auto& camera = eye.AddComponent<Engine::Camera>();
    Engine::Collider& floor = BoxAt({0, 0, 0});
    floor.GetNode().SetLocalScale({20, 1, 20});
    floor.GetNode().SetLayer(3);

    const Vector3 below = camera.WorldToScreenPoint({2, 0.5f, 1});
    EXPECT_TRUE(Testing::IsNear(GameplayUtils::CursorWorldPosition(camera, kAllLayers, below), {2, 0.5f, 1}));
    // The floor is on layer 3 and the mask holds only layer 4, so the depth of 4 decides: 10 - 4 =
    // 6.
    const Vector3 atDepth = GameplayUtils::CursorWorldPosition(camera, 1 << 4, Vector3(Math::XY(below), 4.0f));
    EXPECT_TRUE(Testing::IsNear(atDepth, camera.ScreenToWorldPoint(Vector3(Math::XY(below), 4.0f))))
        << "another layer is missed";
    EXPECT_NEAR(atDepth.y, 6.0f, 1e-3f);
    const Vector3 shallow(Math::XY(below), 4.0f);
    EXPECT_NEAR(GameplayUtils::CursorWorldPosition(camera, kAllLayers, shallow, 5.0f).y, 6.0f, 1e-3f)
        << "beyond the distance the floor is missed";
    // The same shallow point without the short limit reaches the floor, and the hit takes
    // precedence over the depth.
    EXPECT_NEAR(GameplayUtils::CursorWorldPosition(camera, kAllLayers, shallow).y, 0.5f, 1e-3f);

    // The bounds leave out the node's position but include its scale: a width of 20 gives extents
    // of 10.
    floor.GetNode().SetPosition({3, 0, 0});
    const Bounds local = GameplayUtils::MakeLocalBoundsByCollider(floor.GetNode());
    EXPECT_TRUE(Testing::IsNear(local.center, {}));
    EXPECT_TRUE(Testing::IsNear(local.extents, {10, 0.5f, 10}));
    EXPECT_EQ(GameplayUtils::MakeLocalBoundsByCollider(eye).extents, Vector3()) << "no collider, no bounds";
}

TEST(PhysicFunctions, AFlatGamePicksWhatLiesUnderTheCursor) {
    Engine::Node& eye = Engine::Node::Create("Eye");
    eye.SetPosition({0, 0, -10});
    auto& camera = eye.AddComponent<Engine::Camera>();
    camera.orthographic = true;
    BoxAt<Engine::BoxCollider2D>({4, 1, 0});
    PhysicFunctions2D functions(4);
    Vector3 picked;
    // The box covers x from 3.5 to 4.5 and y from 0.5 to 1.5. The point (4.2, 1.3) is inside, and
    // the picked position is that point rather than the box's centre; (2, 1) is outside.
    ASSERT_EQ(functions.RaycastPickObjects(camera, Math::XY(camera.WorldToScreenPoint({4.2f, 1.3f, 0})), kAllLayers,
                                           100.0f, picked),
              1);
    EXPECT_TRUE(Testing::IsNear(picked, {4.2f, 1.3f, 0}));
    EXPECT_EQ(functions.GetRaycastObject(0).Position().x, 4.0f);
    EXPECT_EQ(functions.RaycastPickObjects(camera, Math::XY(camera.WorldToScreenPoint({2, 1, 0})), kAllLayers, 100.0f,
                                           picked),
              0);
}

TEST(PhysicFunctions, APlacementTestUsesTheScaledBoxAndLeavesThePose) {
    const Engine::Collider& source = BoxAt({});
    source.GetNode().SetEulerAngles({0, 45, 0});
    const Engine::Collider& neighbour = BoxAt({0.9f, 0, 0});
    EXPECT_TRUE(GenericUtils::ColliderIntersect(source, neighbour, 1.0f));
    EXPECT_FALSE(GenericUtils::ColliderIntersect(source, neighbour, 0.7f));
    EXPECT_NEAR(source.GetNode().EulerAngles().y, 45.0f, 1e-3f);
}

TEST(IgnoreColliderManager, PairsEndAsTheyWere) {
    Engine::Collider& arrow = BoxAt({});
    const std::vector<Engine::Collider*> archer{&BoxAt({}), &BoxAt({}), &BoxAt({})};
    // This pair is ignored before the manager sees it, so a reset has to leave it ignored.
    archer[0]->SetIgnored(arrow, true);
    IgnoreColliderManager manager(std::vector{&arrow});
    manager.SetIgnoreColliders(archer);
    // By the second call every pair is already ignored. Taking that as the original state would
    // keep archer[1] ignored after the reset.
    manager.SetIgnoreColliders(archer);
    EXPECT_TRUE(arrow.IsIgnoring(*archer[1]));

    Engine::Destroy(archer[2]->GetNode());
    // The step lets the destruction finish, so the reset meets a collider that no longer exists.
    Testing::StepFrames(1);
    manager.ResetIgnoreColliders();
    EXPECT_TRUE(arrow.IsIgnoring(*archer[0]));
    EXPECT_FALSE(arrow.IsIgnoring(*archer[1]));
}

} // namespace
} // namespace Fenwyr
