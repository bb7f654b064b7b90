/*
 * Checks the mesh itself, without agents: which points lie on it, how long paths are and where
 * they end, and how it follows changes to the scene. The fixture places a surface and installs
 * navigation; tests add scenery and then ask `NavMesh`, mostly through `IsWalkable` and
 * `PathLength`. Queries made straight after a change must already see it, except for a moved
 * obstacle that waits to stand still. Expected lengths come from the sizes of the blocks, with
 * tolerances for the clearance kept from walls.
 */
#include "engine/assets/terrain_data.hpp"
#include "engine/base/files.hpp"
#include "engine/base/math/random.hpp"
#include "engine/navigation/module.hpp"
#include "engine/navigation/nav_mesh.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/navigation/nav_mesh_surface.hpp"
#include "engine/navigation/world.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/platform/application.hpp"
#include "support/frames.hpp"
#include "support/scenery.hpp"

#include <cstring>
#include <filesystem>

namespace Fenwyr::Engine {
namespace {

using namespace Testing;

class NavigationMesh : public testing::Test {
protected:
    NavigationMesh() { InstallNavigation(); }

    // The small distance makes height matter: a floor point under a bridge and one on top of it
    // are told apart.
    static bool IsWalkable(const Vector3& point) { return NavMesh::SamplePosition(point, 0.1f).has_value(); }

    /// The level length of the path, which is left in `_path`.
    float PathLength(const Vector3& from, const Vector3& to, int areaMask = kAllAreas) {
        // The result is not looked at here; tests read `_path.status` where it matters. Each call
        // overwrites the path of the one before.
        NavMesh::CalculatePath(from, to, areaMask, _path);
        float length = 0.0f;
        // Counting from the second corner gives zero for a path that is empty or has a single
        // corner.
        for (std::size_t corner = 1; corner < _path.corners.size(); ++corner) {
            length += Math::Length(Math::Flattened(_path.corners[corner] - _path.corners[corner - 1]));
        }
        return length;
    }

    NavMeshSurface& _surface = Place<NavMeshSurface>(Math::kZero);
    NavMeshPath _path;
};

TEST_F(NavigationMesh, SamplingFindsTheNearestPointWithinTheDistance) {
    AddFloor();
    AddBlock({10, 2, 10}, {6, 4, 6});
    // The point hangs 4 above the floor, so a reach of 4.1 finds the floor below it and 3.9 does
    // not.
    EXPECT_TRUE(IsNear(NavMesh::SamplePosition({3, 4, -2}, 4.1f).value(), {3, 0, -2}));
    EXPECT_FALSE(NavMesh::SamplePosition({3, 4, -2}, 3.9f));
    EXPECT_TRUE(IsNear(NavMesh::SamplePosition({-90, 0, 3}, Math::kInfinity).value(), {-19.4f, 0, 3}, 0.3f));
    // The block's sides are 3 from its middle and its top is 4 up, so a reach of 3 meets no mesh.
    EXPECT_FALSE(NavMesh::SamplePosition({10, 0, 10}, 3)) << "inside the block";
    EXPECT_FALSE(NavMesh::SamplePosition({std::nanf(""), 0, 0}, 5));
    EXPECT_FALSE(NavMesh::SamplePosition(Math::kZero, std::nanf("")));
    _surface.SetEnabled(false);
    EXPECT_FALSE(IsWalkable(Math::kZero));
}

TEST_F(NavigationMesh, PathsGoRoundWallsOrAsNearAsTheyCan) {
    AddFloor();
    AddBlock({0, 1.5f, 0}, {1, 3, 10});
    AddBlock({0, 1.5f, 15}, {40, 3, 1});
    // With corners about half a unit off the wall the way is 6.8 to its end, 2 past it and 6.8
    // back, 15.6 in all.
    EXPECT_NEAR(PathLength({-5, 0, 0}, {5, 0, 0}), 15.5f, 0.6f);
    EXPECT_EQ(_path.status, NavMeshPathStatus::Complete);
    EXPECT_TRUE(IsNear(_path.corners.front(), {-5, 0, 0}));
    EXPECT_TRUE(IsNear(_path.corners.back(), {5, 0, 0}));

    PathLength({5, 0, 0}, {5, 0, 18});
    EXPECT_EQ(_path.status, NavMeshPathStatus::Partial);
    // The second wall spans the floor with its near face at z = 14.5. The path ends before it,
    // less the clearance, at the point nearest to the goal.
    EXPECT_TRUE(IsNear(_path.corners.back(), {5, 0, 13.9f}, 0.4f));

    // A goal off the mesh altogether is a failure, not a partial path, and the corners left by the
    // call before must be gone.
    EXPECT_FALSE(NavMesh::CalculatePath({5, 0, 0}, {30, 0, 0}, kAllAreas, _path));
    EXPECT_TRUE(_path.corners.empty());
}

TEST_F(NavigationMesh, ARampLeadsToABridgeOverWalkableGround) {
    AddFloor();
    AddBlock({5, 3.9f, 0}, {10, 0.2f, 4});
    // Tilted by 40 degrees, the ramp runs from the ground near x = -4.9 up to the bridge's end at
    // x = 0, just under its top at 4.
    AddBlock({-2.4f, 1.9f, 0}, {6.4f, 0.2f, 4}, {0, 0, 40});
    EXPECT_TRUE(IsWalkable({6, 0, 0}));
    // The goal is 2 away on the level but 4 higher. Walking back to the foot of the ramp takes
    // about 13 and returning along the bridge 11.
    EXPECT_GT(PathLength({8, 0, 0}, {6, 4, 0}), 20.0f);
    EXPECT_EQ(_path.status, NavMeshPathStatus::Complete);
    EXPECT_TRUE(IsNear(_path.corners.back(), {6, 4, 0}));
}

TEST_F(NavigationMesh, AreasAndWhatMovesAreRespected) {
    AddFloor();
    AddBlock({0, 0.1f, 0}, {4, 0.2f, 20}).GetNode().AddComponent<NavMeshModifier>().area = 3;
    AddBlock({10, 0.1f, 15}, {4, 0.2f, 4}).GetNode().AddComponent<NavMeshModifier>().walkable = false;
    AddBlock({10, 1, 0}, Vector3(2)).GetNode().AddComponent<NavMeshModifier>().ignoreFromBuild = true;
    AddBlock({10, 1, 5}, Vector3(2)).GetNode().AddComponent<Rigidbody>();
    AddBlock({10, 1, -5}, Vector3(2)).SetTrigger(true);
    AddWalker({10, 0, -10});
    // None of these four may leave a hole: a block ignored by its modifier, one with a rigidbody,
    // a trigger and a walker.
    for (const float z : {0.0f, 5.0f, -5.0f, -10.0f}) {
        EXPECT_TRUE(IsWalkable({10, 0, z})) << z;
    }
    EXPECT_FALSE(NavMesh::SamplePosition({10, 0, 15}, 1));
    EXPECT_NEAR(PathLength({-5, 0, 0}, {5, 0, 0}), 10.0f, 0.01f);
    // Without area 3 the path must go round the end of the strip at z = 10: 10.4 + 4 + 10.4 =
    // 24.9, against 10 straight across.
    EXPECT_GT(PathLength({-5, 0, 0}, {5, 0, 0}, ~(1 << 3)), 24.0f);
}

TEST_F(NavigationMesh, WoodedHillsStayConnectedAndTrueToTheGround) {
    const TerrainData& hills = *AddHills(96).Data();
    const auto anywhere = [&hills] {
        const Vector2 place(Random::Range(3.0f, 93.0f), Random::Range(3.0f, 93.0f));
        return Math::FromXZ(place, hills.HeightAt(place.x, place.y));
    };
    for (int tree = 0; tree < 150; ++tree) {
        Place<NavMeshObstacle>(anywhere()).SetCapsule({0, 2, 0}, 0.3f, 4);
    }
    float walked = 0.0f;
    float direct = 0.0f;
    for (int trip = 0; trip < 200; ++trip) {
        const Vector3 from = anywhere();
        const Vector3 to = anywhere();
        walked += PathLength(from, to);
        direct += Math::Length(Math::Flattened(to - from));
        ASSERT_EQ(_path.status, NavMeshPathStatus::Complete) << trip;
        for (const Vector3& corner : _path.corners) {
            ASSERT_NEAR(corner.y, hills.HeightAt(corner.x, corner.z), 0.03f) << trip;
        }
    }
    // The limit holds for the sum over the trips, so a single short trip round a tree may exceed
    // it.
    EXPECT_LT(walked, direct * 1.06f);
}

// A walker's clearance lets a step skip the search of the mesh, and must land exactly where the search would.
TEST_F(NavigationMesh, MovesWithAClearanceEndWhereTheSearchEnds) {
    const TerrainData& hills = *AddHills(64).Data();
    for (int tree = 0; tree < 60; ++tree) {
        const Vector2 place(Random::Range(3.0f, 61.0f), Random::Range(3.0f, 61.0f));
        Place<NavMeshObstacle>(Math::FromXZ(place, hills.HeightAt(place.x, place.y))).SetCapsule({0, 2, 0}, 0.3f, 4);
    }
    ASSERT_TRUE(IsWalkable({32, hills.HeightAt(32, 32), 32}));
    const Navigation::MeshQuery& query = *Navigation::World::Get().Query();
    std::optional<Navigation::MeshPoint> place = query.Nearest({32, hills.HeightAt(32, 32), 32}, 2, kAllAreas);
    ASSERT_TRUE(place);
    // Carried from step to step and filled in by `MoveAlong`, so that a later step can profit from
    // an earlier search.
    Navigation::Clearance clearance;
    int skipped = 0;
    for (int step = 0; step < 4000; ++step) {
        // Mostly short strides, now and then a long one across edges.
        const float stride = step % 10 == 0 ? Random::Range(1.0f, 6.0f) : Random::Range(0.0f, 0.3f);
        const Vector2 way = Random::InsideUnitCircle() * stride;
        const Vector3 target = place->position + Math::FromXZ(way);
        // Counted before the move, which may replace the clearance. A step can skip the search if
        // the walker is still in the clearance's polygon and the target lies within its circle,
        // seen from above.
        skipped += clearance.polygon == place->polygon &&
                   Math::Distance(Math::XZ(target), clearance.center) < clearance.radius;
        const Navigation::MeshPoint searched = query.MoveAlong(*place, target, kAllAreas);
        const Navigation::MeshPoint moved = query.MoveAlong(*place, target, kAllAreas, clearance);
        ASSERT_EQ(moved.polygon, searched.polygon) << step;
        // Compares bytes, so that even a difference in the last bit or in a zero's sign shows.
        ASSERT_EQ(std::memcmp(&moved.position, &searched.position, sizeof(Vector3)), 0) << step;
        place = searched;
    }
    // Without enough skipped searches, the comparisons above would merely set the search against
    // itself.
    EXPECT_GT(skipped, 1000);
}

TEST_F(NavigationMesh, AnObstacleCarvesItsTurnedShapeWhereItsParentEndsUp) {
    AddFloor();
    ASSERT_TRUE(IsWalkable(Math::kZero));
    Node& parent = Node::Create("Parent");
    auto& fence = Node::Create("Fence", &parent).AddComponent<NavMeshObstacle>();
    fence.SetBox({0, 1, 0}, {12, 2, 0.2f});
    fence.GetNode().SetEulerAngles({0, 45, 0});
    parent.SetPosition({8, 0, 8});
    EXPECT_TRUE(IsWalkable(Math::kZero));
    // Turned by 45 degrees about (8, 8), the fence follows the line x + z = 16. The point (11, 5)
    // is on it, while (11, 11) lies on the other diagonal, 4.2 away.
    EXPECT_FALSE(IsWalkable({11, 0, 5}));
    EXPECT_TRUE(IsWalkable({11, 0, 11}));

    parent.SetPosition(Math::kZero);
    // The old hole closes as soon as the fence moves; the new one is cut after it has stood still
    // for a while.
    EXPECT_TRUE(IsWalkable({11, 0, 5}));
    EXPECT_TRUE(IsWalkable(Math::kZero)) << "it has not stood still yet";
    StepFrames(40);
    EXPECT_FALSE(IsWalkable(Math::kZero));

    // From here on a move carves at once, with no frame in between.
    fence.SetCarveOnlyStationary(false);
    parent.SetPosition({-8, 0, 0});
    EXPECT_FALSE(IsWalkable({-8, 0, 0}));
    fence.SetEnabled(false);
    EXPECT_TRUE(IsWalkable({-8, 0, 0}));
}

TEST_F(NavigationMesh, TheCacheIsUsedOnlyWhileSoundAndCurrent) {
    // Switching the surface off and on makes it fetch its mesh anew, from the cache or by baking.
    const auto rebake = [this] {
        _surface.SetEnabled(false);
        _surface.SetEnabled(true);
        return IsWalkable(Math::kZero);
    };
    AddFloor();
    ASSERT_TRUE(rebake());
    const std::string path = Files::ListRecursively(Application::DataFolder(), ".navmesh").at(0);
    const std::string sound = *Files::Read(path);
    const auto longAgo = std::filesystem::last_write_time(path) - std::chrono::hours(1);
    std::filesystem::last_write_time(path, longAgo);
    EXPECT_TRUE(rebake());
    // An unchanged time shows that the file was not written again, hence that it served as it was.
    EXPECT_EQ(std::filesystem::last_write_time(path), longAgo);

    // Spoils 500 bytes from offset 20 on and keeps the file's length, so the damage has to be
    // noticed from the contents.
    ASSERT_TRUE(Files::Write(path, std::string(sound).replace(20, 500, 500, '\xff')));
    EXPECT_TRUE(rebake());
    // The mesh is baked again and the file replaced, byte for byte as before, so baking the same
    // scene must give the same bytes.
    EXPECT_TRUE(*Files::Read(path) == sound);

    AddBlock({0, 1, 0}, Vector3(2));
    // The file is sound again but describes the floor without the block; using it would leave the
    // origin walkable.
    EXPECT_FALSE(rebake());
}

} // namespace
} // namespace Fenwyr::Engine
