/*
 * Runs agents over meshes built from placed scenery and checks where they stand after a known
 * number of frames. The fixture places a surface and installs navigation; a test then adds ground,
 * blocks or obstacles, gives agents destinations and steps frames, mostly through `After`. Agents
 * walk while frames are stepped, so an assertion straight after a call such as `Move` or
 * `SetDestination` shows what that call does by itself. Expected places follow from speed times
 * time, or the test leaves ample time to arrive.
 */
#include "engine/assets/content.hpp"
#include "engine/assets/terrain_data.hpp"
#include "engine/base/math/random.hpp"
#include "engine/navigation/module.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/navigation/nav_mesh_obstacle.hpp"
#include "engine/navigation/nav_mesh_surface.hpp"
#include "engine/physics/module.hpp"
#include "engine/physics/physics.hpp"
#include "support/frames.hpp"
#include "support/scenery.hpp"

namespace Fenwyr::Engine {
namespace {

using namespace Testing;

class Agents : public testing::Test {
protected:
    Agents() { InstallNavigation(); }

    // Steps whole frames, rounding the time to the nearest one, and reads the position afterwards.
    // It moves the whole scene on, not just the given agent, so two calls in a row add up.
    static Vector3 After(float seconds, const NavMeshAgent& agent) {
        StepFrames(Math::RoundToInt(seconds / kFrameSeconds));
        return agent.GetNode().Position();
    }

    // As a member initialiser this runs before the constructor's body, so the surface is already
    // placed when `InstallNavigation` is called.
    NavMeshSurface& _surface = Place<NavMeshSurface>(Math::kZero);
};

TEST_F(Agents, WalksAtItsSpeedStopsAndArrives) {
    AddFloor();
    auto& agent = Place<NavMeshAgent>({0, 1.2f, 0});
    agent.speed = 4;
    agent.stoppingDistance = 1;
    agent.baseOffset = 0.5f;
    ASSERT_TRUE(agent.SetDestination({10, 2, 0}));
    // The destination is brought down from a height of 2 onto the floor, while the agent's own
    // node stands `baseOffset` above it, at 0.5.
    EXPECT_TRUE(IsNear(agent.Destination(), {10, 0, 0}));
    EXPECT_TRUE(IsNear(After(1, agent), {4, 0.5f, 0}));
    EXPECT_TRUE(IsNear(agent.Velocity(), {4, 0, 0}, 0.01f));
    EXPECT_NEAR(agent.RemainingDistance(), 6.0f, 1e-3f);

    // Stopping keeps the path: once released, the agent walks on without a new destination.
    agent.isStopped = true;
    EXPECT_TRUE(IsNear(After(1, agent), {4, 0.5f, 0}));
    agent.isStopped = false;
    // Two more seconds at 4 a second would lead to 12, but the agent halts at 9, its stopping
    // distance of 1 short of 10, and gives up its path there.
    EXPECT_TRUE(IsNear(After(2, agent), {9, 0.5f, 0}));
    EXPECT_FALSE(agent.HasPath());
    EXPECT_EQ(agent.Velocity(), Math::kZero);
}

TEST_F(Agents, TheDistanceLeftFollowsEachMoveAndEachNewPath) {
    AddFloor();
    AddBlock({3, 1.5f, 0}, {2, 3, 6});
    auto& agent = Place<NavMeshAgent>(Math::kZero);
    agent.speed = 5;
    ASSERT_TRUE(agent.SetDestination({6, 0, 0}));
    const float around = agent.RemainingDistance();
    // The straight way is 6 long. Round the block's bare corners at (2, 3) and (4, 3) it is 3.6 +
    // 2 + 3.6 = 9.2, and the agent's clearance adds to that.
    EXPECT_GT(around, 9.0f);
    // Past the first corner of the way round the block.
    After(1, agent);
    EXPECT_NEAR(agent.RemainingDistance(), around - 5, 0.05f);

    ASSERT_TRUE(agent.SetDestination(agent.GetNode().Position() + Vector3(0, 0, 3)));
    EXPECT_NEAR(agent.RemainingDistance(), 3, 1e-3f);
    agent.Move({0, 0, 1});
    EXPECT_NEAR(agent.RemainingDistance(), 2, 1e-3f);
    // Moving the node directly counts as well: of the 2 left, 1 goes by this shift and 0.5 by a
    // tenth of a second at speed 5, which leaves 0.5.
    agent.GetNode().SetPosition(agent.GetNode().Position() + Vector3(0, 0, 1));
    After(0.1f, agent);
    EXPECT_NEAR(agent.RemainingDistance(), 0.5f, 1e-3f);
    agent.ResetPath();
    EXPECT_EQ(agent.RemainingDistance(), 0.0f);
}

TEST_F(Agents, MovesAlongEdgesWarpsAndRestsOffTheMesh) {
    AddFloor();
    AddBlock({3, 1.5f, 0}, {2, 3, 30});
    auto& agent = Place<NavMeshAgent>(Math::kZero);
    for (int step = 0; step < 20; ++step) {
        agent.Move({0.3f, 0, 0.2f});
    }
    // Unhindered, twenty moves would add up to (6, 0, 4). The block's face at x = 2 holds the
    // agent back by its clearance, while the part of each move along the face still counts in
    // full.
    EXPECT_TRUE(IsNear(agent.GetNode().Position(), {1.4f, 0, 4}, 0.3f));

    agent.SetDestination({-9, 0, 0});
    // Warping drops the path to -9, or the agent would have walked off during the second below.
    // The NaN move and the infinite destination must leave it standing too.
    EXPECT_TRUE(agent.Warp({10, 0.4f, 0}));
    agent.Move({std::nanf(""), 0, 0});
    EXPECT_FALSE(agent.SetDestination({Math::kInfinity, 0, 0}));
    EXPECT_TRUE(IsNear(After(1, agent), {10, 0, 0}));

    // A warp to a place without mesh reports failure but still puts the node there, where the
    // agent rests until it is set back on the mesh.
    EXPECT_FALSE(agent.Warp({50, 0, 0}));
    EXPECT_FALSE(agent.SetDestination(Math::kZero));
    EXPECT_EQ(After(1, agent), Vector3(50, 0, 0));
    agent.GetNode().SetPosition({-5, 0, 0});
    ASSERT_TRUE(agent.SetDestination(Math::kZero));
    DestroyNow(_surface);
    EXPECT_EQ(After(1, agent).x, -5.0f);
    EXPECT_FALSE(agent.IsOnNavMesh());
}

TEST_F(Agents, FindsANewWayWhenAWallAppearsOrItIsPushedBehindOne) {
    AddFloor();
    auto& agent = Place<NavMeshAgent>({-10, 0, 0});
    agent.SetDestination({10, 0, 0});
    After(1, agent);
    Place<NavMeshObstacle>(Math::kZero).SetBox({0, 1, 0}, {1, 2, 12});
    ASSERT_TRUE(agent.IsOnNavMesh());
    // Asked before another frame has run: the agent knows at once that its path is in doubt,
    // though the new one is still to be found.
    EXPECT_TRUE(agent.IsPathPending());
    EXPECT_TRUE(IsNear(After(8, agent), {10, 0, 0}));

    // At z = 9 the agent is past the wall's end at z = 6, so its path leads by that end. The move
    // then takes it to z = 0, straight behind the wall, where the old path no longer fits.
    agent.Warp({-5, 0, 9});
    agent.SetDestination({5, 0, 0});
    agent.Move({0, 0, -9});
    EXPECT_TRUE(IsNear(After(10, agent), {5, 0, 0}));
}

// Relies on 48 new paths being found in a frame: 100 agents in doubt need three frames, with 48,
// 96 and then 100 done.
TEST_F(Agents, FindNewPathsAFewAFrameInTurn) {
    AddFloor();
    // Standing agents keep their paths, so that only the new obstacle puts them in doubt.
    constexpr int kCount = 100;
    std::vector<NavMeshAgent*> agents;
    for (int index = 0; index < kCount; ++index) {
        auto& agent = Place<NavMeshAgent>({3.0f * (index % 10) - 15, 0, 3.0f * (index / 10) - 15});
        agent.speed = 0;
        ASSERT_TRUE(agent.SetDestination(agent.GetNode().Position() + Vector3(0, 0, 2)));
        agents.push_back(&agent);
    }
    StepFrames(1);
    Place<NavMeshObstacle>({18, 0, 18}).SetBox({0, 1, 0}, {1, 2, 1});
    // Those that have their new paths are one run of the agents, in the order they came, carried on frame by frame.
    const auto firstOfRun = [&](int length) {
        int first = -1;
        for (int index = 0; index < kCount; ++index) {
            const bool isDone = !agents[index]->IsPathPending();
            EXPECT_TRUE(agents[index]->HasPath());
            // A run starts at a finished agent whose predecessor is still waiting. The predecessor
            // of agent 0 is agent 99, so a run that wraps round the end of the list, say 96 to 99
            // and on to 43, still counts as one. With everyone done there is no start, and the
            // result is -1.
            if (isDone && agents[(index + kCount - 1) % kCount]->IsPathPending()) {
                EXPECT_EQ(first, -1) << "more than one run";
                first = index;
            }
        }
        EXPECT_EQ(std::ranges::count_if(agents, [](auto* agent) { return !agent->IsPathPending(); }), length);
        return first;
    };
    StepFrames(1);
    const int first = firstOfRun(48);
    ASSERT_NE(first, -1);
    StepFrames(1);
    EXPECT_EQ(firstOfRun(96), first);
    StepFrames(1);
    EXPECT_EQ(firstOfRun(kCount), -1);
    // The last frame had plans to spare, so the next round starts after the last agent of the frame before.
    Place<NavMeshObstacle>({-18, 0, 18}).SetBox({0, 1, 0}, {1, 2, 1});
    StepFrames(1);
    // If the first round began at agent 10, its third frame began at 106 % 100 = 6, and so must
    // this round.
    EXPECT_EQ(firstOfRun(48), (first + 96) % kCount);
}

TEST_F(Agents, AnAuthoredSceneReplacesTheMesh) {
    InstallPhysics();
    AddFloor();
    ASSERT_TRUE(NavMesh::SamplePosition(Math::kZero, 1));
    Content::AddFile("scenes/yard.json", R"({"children": [
        {"name": "Guard", "position": [-4, 10, 0], "components": {"NavMeshAgent": {"speed": 5}}},
        {"name": "Crate", "position": [0, 10, 0], "components": {"NavMeshObstacle": {"size": 2}}},
        {"name": "Ground", "position": [0, 10, 0], "scale": 20,
         "components": {"MeshCollider": {"mesh": "builtin:plane"}, "NavMeshSurface": {"agentRadius": 0.3}}}]})");
    ASSERT_TRUE(Content::LoadScene("yard"));

    NavMeshAgent& guard = *Scenes::Find<NavMeshAgent>();
    // The new ground lies at a height of 10, so a point near the origin would have to come from
    // the mesh that was there before the scene.
    EXPECT_FALSE(NavMesh::SamplePosition(Math::kZero, 1));
    ASSERT_TRUE(guard.SetDestination({4, 10, 0}));
    // The straight way is 8 long, so more than 8.3 means that the crate is walked round. Two
    // seconds at speed 5 cover 10, enough for the detour.
    EXPECT_GT(guard.RemainingDistance(), 8.3f);
    EXPECT_TRUE(IsNear(After(2, guard), {4, 10, 0}));
    EXPECT_EQ(Physics::Raycast({{4, 12, 0}, Math::kDown}, 99).value().node->name, "Ground");
}

TEST_F(Agents, PassEachOtherUnlessAvoidanceIsOff) {
    AddFloor();
    auto& west = Place<NavMeshAgent>({-6, 0, 0});
    auto& east = Place<NavMeshAgent>({6, 0, 0});
    // Sends each agent to where the other stands and returns the least distance between them on
    // the way. A second call sends them back, as they have changed places by then.
    const auto closestWhileSwapping = [&] {
        const Vector3 westGoal = east.GetNode().Position();
        east.SetDestination(west.GetNode().Position());
        west.SetDestination(westGoal);
        float closest = Math::kInfinity;
        for (int frame = 0; frame < 330; ++frame) {
            const Vector3 position = After(kFrameSeconds, west);
            closest = std::min(closest, Math::Distance(position, east.GetNode().Position()));
        }
        EXPECT_TRUE(IsNear(west.GetNode().Position(), westGoal));
        return closest;
    };
    EXPECT_GT(closestWhileSwapping(), 0.85f);
    west.obstacleAvoidanceType = ObstacleAvoidanceType::None;
    east.obstacleAvoidanceType = ObstacleAvoidanceType::None;
    EXPECT_LT(closestWhileSwapping(), 0.1f);
}

TEST_F(Agents, TwoCrowdsGetThroughOneDoor) {
    AddFloor();
    // The two blocks leave a gap from z = -1 to z = 1, the one way between the halves of the
    // floor.
    AddBlock({0, 1.5f, 11}, {3, 3, 20});
    AddBlock({0, 1.5f, -11}, {3, 3, 20});
    std::vector<std::pair<NavMeshAgent*, Vector3>> trips;
    for (int index = 0; index < 24; ++index) {
        const Vector3 start(index % 2 == 0 ? -8 : 8, 0, 1.2f * (index / 2) - 7);
        // Twelve agents start on either side, and each goal is the start mirrored through the
        // origin, so the two streams meet in the gap.
        trips.emplace_back(&Place<NavMeshAgent>(start), -start);
        trips.back().first->SetDestination(-start);
    }
    StepFrames(60 * 30);
    for (const auto& [agent, goal] : trips) {
        EXPECT_TRUE(IsNear(agent->GetNode().Position(), goal));
    }
}

TEST_F(Agents, CrossWoodedHillsOnTheGround) {
    const TerrainData& hills = *AddHills(64).Data();
    const auto anywhere = [&hills] {
        const Vector2 place(Random::Range(3.0f, 61.0f), Random::Range(3.0f, 61.0f));
        return Math::FromXZ(place, hills.HeightAt(place.x, place.y));
    };
    for (int tree = 0; tree < 100; ++tree) {
        Place<NavMeshObstacle>(anywhere()).SetCapsule({0, 2, 0}, 0.3f, 4);
    }
    auto& agent = Place<NavMeshAgent>(anywhere());
    agent.speed = 8;
    for (int trip = 0; trip < 100; ++trip) {
        ASSERT_TRUE(agent.SetDestination(anywhere()));
        // The goal is read back from the agent, since the point asked for may lie in a tree's
        // carved hole and be moved to the mesh.
        const Vector3 goal = agent.Destination();
        // Just the frames the path takes at full speed, plus two to spare: an agent that dawdles
        // or takes a detour fails the check below.
        const int frames = Math::CeilToInt(agent.RemainingDistance() / agent.speed / kFrameSeconds) + 2;
        for (int frame = 0; frame < frames; ++frame) {
            const Vector3 feet = After(kFrameSeconds, agent);
            ASSERT_NEAR(feet.y, hills.HeightAt(feet.x, feet.z), 0.03f) << trip;
        }
        ASSERT_TRUE(IsNear(agent.GetNode().Position(), goal, 0.01f)) << trip;
    }
}

} // namespace
} // namespace Fenwyr::Engine
