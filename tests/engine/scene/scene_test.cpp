/*
 * Checks the life of scene objects: the order of their callbacks, destruction, routines and
 * timers, copying, world poses with the watchers told of them, and scene loading. The callback
 * tests build nodes with Make, act on them or step frames, and compare the call log that Probe
 * writes with an exact string. TakeCalls empties that shared log as it reads it, so an expectation
 * covers what happened since the one before. Pose tests use the counters of PoseWatcher instead,
 * and there reading a pose is itself a step that changes what is told next.
 */
#include "engine/base/objects/fields.hpp"
#include "engine/scene/destruction_count.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/instantiate.hpp"
#include "engine/scene/scenes.hpp"
#include "support/frames.hpp"
#include "support/logged_errors.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Engine {
namespace {

using Testing::StepFrames;

std::string s_calls;

std::string TakeCalls() {
    return std::exchange(s_calls, {});
}

// Not a Component itself, so a Ref<IGreeter> to a Probe has to follow the component's life through
// an unrelated base.
struct IGreeter {
    virtual ~IGreeter() = default;
};

/// Writes each of its callbacks to the call log, and runs a script in one of them.
struct Probe : Component, IGreeter {
    Ref<Node> partner;
    std::string scriptedCallback;
    // Must be set wherever scriptedCallback names a callback, because calling an empty
    // std::function throws.
    std::function<void(Probe&)> script;
    int ticks = 0;

    void Describe(Fields& fields) override {
        Component::Describe(fields);
        fields.Add("partner", partner);
    }
    void Note(const std::string& callback) {
        // The name is logged before the script runs, so callbacks that the script sets off stand
        // after their cause in the log.
        s_calls += GetNode().name + "." + callback + " ";
        if (callback == scriptedCallback) {
            script(*this);
        }
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void Update() override { Note("update"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Routine TickAsRoutine() {
        for (;; co_await NextFrame()) {
            ++ticks;
        }
    }
    Task<> TickAsTask() {
        for (;; co_await NextFrame()) {
            ++ticks;
        }
    }
};

struct EarlyProbe : Probe {
    int ExecutionOrder() const override { return -1; }
};

template <typename T = Probe>
T& Make(std::string name, Node* parent = nullptr) {
    return Node::Create(std::move(name), parent).AddComponent<T>();
}

/// Starts each test with an empty call log: the scene of the test before ends with callbacks of its own.
class Scene : public testing::Test {
protected:
    void SetUp() override { s_calls.clear(); }
};

// Holds back the callbacks of what is built below it, so a whole tree can wake with a single
// SetActive(true).
Node& InactiveNode() {
    Node& node = Node::Create("root");
    node.SetActive(false);
    return node;
}

TEST_F(Scene, CallbacksGoByOrderNumberThenParentsFirst) {
    Node& root = InactiveNode();
    Probe& parent = Make("a", &root);
    Make("b", &parent.GetNode());
    Make<EarlyProbe>("c", &parent.GetNode());
    EXPECT_EQ(TakeCalls(), "");

    root.SetActive(true);
    // The whole tree is created before the first enable. c has the order number -1 and so precedes
    // even its parent a; a and b have equal numbers, and there the parent goes first.
    EXPECT_EQ(TakeCalls(), "c.create a.create b.create c.enable a.enable b.enable ");
    StepFrames(1);
    EXPECT_EQ(TakeCalls(), "c.start a.start b.start c.update a.update b.update ");
    root.SetActive(false);
    root.SetActive(true);
    parent.SetEnabled(false);
    StepFrames(1);
    // Turning the tree off and on repeats neither create nor start. The disabled a gets no update
    // in the frame that follows.
    EXPECT_EQ(TakeCalls(), "c.disable a.disable b.disable c.enable a.enable b.enable a.disable c.update b.update ");
}

TEST_F(Scene, AFrameRunsItsStepsInOrder) {
    struct EveryPass : Component {
        void FixedUpdate() override { s_calls += "fixed "; }
        void Update() override { s_calls += "update "; }
        void LateUpdate() override { s_calls += "late "; }
        void OnOverlay() override { s_calls += "overlay "; }
    };
    Make<EveryPass>("a").After(0, [] { s_calls += "timer "; });
    std::vector<ListenerId> listeners;
    for (int phase = 0; phase <= static_cast<int>(Phase::Present); ++phase) {
        listeners.push_back(
            Frame::On(static_cast<Phase>(phase)).Add([phase] { s_calls += std::to_string(phase) + " "; }));
    }
    Frame::Step(0.04f);
    // The step of 0.04 seconds holds two fixed passes but one update, and phase 2 is called after
    // each fixed pass, hence twice.
    EXPECT_EQ(TakeCalls(), "0 1 fixed 2 fixed 2 update timer 3 4 late 5 6 overlay 7 ");
    for (int phase = 0; phase <= static_cast<int>(Phase::Present); ++phase) {
        Frame::On(static_cast<Phase>(phase)).Remove(listeners[phase]);
    }
}

TEST_F(Scene, ADoomedNodeGetsOnlyItsLastCallbacks) {
    Node& root = InactiveNode();
    Probe& suicidal = Make("a", &root);
    suicidal.scriptedCallback = "create";
    // The node dooms itself within its own create, so it gets no enable, start or update, and no
    // disable before its destroy.
    suicidal.script = [](Probe& self) { Destroy(self.GetNode()); };
    Probe& killer = Make("b", &root);
    const Ref<IGreeter> victim = Make("c", &root);
    killer.scriptedCallback = "update";
    // Destroy takes effect at the end of the frame: c misses its update, yet the reference still
    // holds inside the script. The new d is created, enabled and started in this frame but not
    // updated.
    killer.script = [&](Probe&) {
        Destroy(Cast<Probe>(victim)->GetNode());
        Make("d");
        EXPECT_TRUE(victim);
    };

    const std::uint64_t destroyedBefore = DestroyedComponentTotal();
    root.SetActive(true);
    EXPECT_EQ(TakeCalls(), "a.create b.create c.create b.enable c.enable ");
    EXPECT_EQ(DestroyedComponentTotal(), destroyedBefore);
    StepFrames(1);
    EXPECT_EQ(TakeCalls(), "b.start c.start b.update d.create d.enable d.start a.destroy c.disable c.destroy ");
    // The count moves with each component whose token has ended, so that lists keyed by tokens know to look.
    EXPECT_EQ(DestroyedComponentTotal() - destroyedBefore, 2U);
    EXPECT_FALSE(victim);
    EXPECT_EQ(root.ChildCount(), 1);
}

TEST_F(Scene, DestroyingFromInsideADestructionIsSafe) {
    Probe& parent = Make("a");
    Probe& child = Make("b", &parent.GetNode());
    const Ref<Probe> rescued = Make("c", &parent.GetNode());
    child.scriptedCallback = "destroy";
    // b is already being destroyed when this runs. It moves c out of the tree, then destroys its
    // own parent and itself again; the log and the count of 2 show that a and b end once each,
    // while c lives on.
    child.script = [&](Probe& self) {
        rescued->GetNode().SetParent(nullptr);
        DestroyNow(parent.GetNode());
        DestroyNow(self);
    };
    TakeCalls();
    const std::uint64_t destroyedBefore = DestroyedComponentTotal();
    DestroyNow(child.GetNode());
    EXPECT_EQ(TakeCalls(), "b.disable b.destroy a.disable a.destroy ");
    EXPECT_EQ(DestroyedComponentTotal() - destroyedBefore, 2U);
    StepFrames(1);
    EXPECT_EQ(Scenes::FindAll<Probe>(), std::vector{rescued.Get()});
}

TEST_F(Scene, RoutinesTimersAndTasksEndAsTheirKindsSay) {
    struct Case {
        const char* what;
        std::function<void(Probe&)> act;
        bool routineGoesOn, timerGoesOn, taskGoesOn;
    };
    // The three flags say whether the routine, the timer and the task still run two frames after
    // the act. Deactivating the node ends the routine alone, while ending a pooled life ends all
    // three although the node itself remains.
    const Case cases[] = {
        {"disabled", [](Probe& probe) { probe.SetEnabled(false); }, true, true, true},
        {"inactive", [](Probe& probe) { probe.GetNode().SetActive(false); }, false, true, true},
        {"stop all", [](Probe& probe) { probe.StopAllRoutines(); }, false, true, true},
        {"cancel timers", [](Probe& probe) { probe.CancelTimers(); }, true, false, true},
        {"pooled", [](Probe& probe) { probe.GetNode().EndLife(); }, false, false, false},
        {"destroyed", [](Probe& probe) { Destroy(probe); }, false, false, false},
    };
    for (const Case& test : cases) {
        Probe& probe = Make("a");
        const Routine routine = probe.TickAsRoutine();
        const Timer timer = probe.Every(0, 1, [] {});
        const Task<> task = probe.TickAsTask();
        test.act(probe);
        StepFrames(2);
        EXPECT_EQ(std::tuple(routine.IsRunning(), timer.IsRunning(), task.IsRunning()),
                  std::tuple(test.routineGoesOn, test.timerGoesOn, test.taskGoesOn))
            << test.what;
    }

    Probe& asleep = Make("b", &InactiveNode());
    // Under an inactive node a routine is done at once and its body does not run, not even up to
    // the first wait.
    EXPECT_TRUE(asleep.TickAsRoutine().IsDone());
    EXPECT_EQ(asleep.ticks, 0);
}

TEST_F(Scene, ADelayedDestructionEndsWithThePooledLife) {
    const Ref<Node> reused = Node::Create("a");
    const Ref<Node> dropped = Node::Create("b");
    Destroy(reused, 0.1f);
    Destroy(dropped, 0.1f);
    // Ending the life calls off the destruction pending on this node; the other node shows that
    // the delay did run out. At 60 frames a second, 5 frames are 0.083 seconds and 6 are 0.1.
    reused->EndLife();
    StepFrames(5);
    EXPECT_TRUE(dropped);
    StepFrames(1);
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(reused);
}

TEST_F(Scene, ACopyPointsIntoItselfAndKeepsOuterReferences) {
    Node& outside = Node::Create("outside");
    // A template's components get no callbacks, which the empty log below proves; those of its
    // copy do.
    Node& source = Node::CreateTemplate("a");
    source.AddComponent<Probe>().partner = outside;
    Probe& second = source.AddComponent<Probe>();
    second.partner = Node::Create("b", &source);
    EXPECT_EQ(TakeCalls(), "");

    // Asked for by its second Probe, the whole node is copied and the matching second Probe
    // returned. Its partner b lay inside the source and becomes the copy's own b; the first
    // Probe's partner lay outside and stays the same node.
    Probe& copy = Instantiate(second, {.position = Vector3(1, 2, 3)});
    EXPECT_EQ(TakeCalls(), "a.create a.create a.enable a.enable ");
    EXPECT_EQ(copy.partner, copy.GetNode().FindChild("b"));
    EXPECT_EQ(copy.FindComponent<Probe>()->partner, &outside);
    EXPECT_EQ(copy.partner->Position(), Vector3(1, 2, 3));

    Instantiate(copy.GetNode(), {.parent = copy.partner});
    EXPECT_EQ(copy.FindAllInChildren<Probe>().size(), 4U) << "a copy inside its source must not copy itself";
}

TEST_F(Scene, ACopiedComponentIsTheOneAskedForWhenItsNeighboursAreDoomed) {
    Node& marker = Node::Create("marker");
    Node& source = Node::Create("a");
    Probe& doomed = source.AddComponent<Probe>();
    Probe& kept = source.AddComponent<Probe>();
    kept.partner = marker;
    Destroy(&doomed);
    // The doomed Probe stands first and has no partner, so getting the marker proves that the copy
    // returned is that of `kept` and not of its neighbour.
    EXPECT_EQ(Instantiate(kept).partner, &marker);

    Destroy(&kept);
    Probe& copy = Instantiate(kept);
    EXPECT_EQ(copy.partner, &marker);
    EXPECT_EQ(copy.GetNode().FindComponents<Probe>(), std::vector{&copy}) << "only the one asked for is copied";
}

TEST_F(Scene, ReparentingKeepsTheWorldPoseAndRefusesARing) {
    const Testing::ExpectedErrors errors("own subtree");
    Node& parent = Node::Create("a");
    parent.SetLocalPose({10, 0, 0}, Math::FromEuler(0, 90, 0), Vector3(2));
    Node& child = Node::Create("b");
    child.SetPosition({12, 0, 0});
    child.SetParent(&parent);
    // The child is 2 units along x from the parent. Scale 2 makes that 1, and undoing the 90
    // degree turn about y brings x onto z: (0, 0, 1).
    EXPECT_TRUE(Math::Approximately(child.LocalPosition(), Vector3(0, 0, 1)));
    EXPECT_EQ(child.WorldScale(), Math::kOne);

    parent.SetEulerAngles({0, 0, 0});
    child.SetPosition({std::nanf(""), 0, 0});
    // With the turn gone, the local (0, 0, 1) times 2 gives (10, 0, 2); the NaN is refused and
    // leaves that as it was.
    EXPECT_TRUE(Math::Approximately(child.Position(), Vector3(10, 0, 2)));
    parent.SetParent(&child);
    EXPECT_EQ(parent.Parent(), nullptr);
    EXPECT_EQ(errors.Messages().size(), 1U);
}

/// Counts what it is told of its node's pose.
struct PoseWatcher : Component {
    // Rises when the node or one above it moves, but just once until the pose is read again;
    // localChanges rises when the node's own local pose is set, read or not.
    int changes = 0;
    int localChanges = 0;

    void OnCreate() override { WatchTransform(); }
    void OnTransformChanged() override { ++changes; }
    void OnLocalPoseChanged() override { ++localChanges; }
};

TEST_F(Scene, EveryPoseReadFollowsTheMovesAboveItAndWatchersHearOfThem) {
    Node& root = Node::Create("root");
    Node& arm = Node::Create("arm", &root);
    Node& hand = Node::Create("hand", &arm);
    hand.SetLocalPosition({0, 1, 0});
    arm.AddComponent<Probe>();
    PoseWatcher& first = arm.AddComponent<PoseWatcher>();
    Probe& between = arm.AddComponent<Probe>();
    PoseWatcher& second = arm.AddComponent<PoseWatcher>();
    const auto expectHand = [&](float x) { EXPECT_EQ(hand.Position(), Vector3(x, 1, 0)) << "moved to " << x; };

    expectHand(0);
    root.SetPosition({1, 0, 0});
    EXPECT_EQ(first.changes, 1);
    EXPECT_EQ(second.changes, 1);
    // Until a pose below is read again, the subtree is stale already and nobody is told twice.
    root.SetPosition({2, 0, 0});
    EXPECT_EQ(second.changes, 1);
    expectHand(2);
    // Read down to the arm only, then through the root alone.
    (void)arm.Position();
    root.SetPosition({3, 0, 0});
    (void)root.Position();
    // The read before this refreshed the root alone. The arm has been stale since the move to 3,
    // so this move adds nothing and the count stays 2.
    root.SetPosition({4, 0, 0});
    expectHand(4);
    EXPECT_EQ(second.changes, 2);

    // Components that come and go before, between and after the watchers leave every watcher in reach.
    DestroyNow(arm.ComponentAt(0));
    DestroyNow(between);
    PoseWatcher& third = arm.AddComponent<PoseWatcher>();
    arm.AddComponent<Probe>();
    root.SetPosition({5, 0, 0});
    expectHand(5);
    arm.SetLocalPosition({1, 0, 0});
    expectHand(6);
    // The two older watchers heard the root's moves to 1, 3 and 5 and then the arm's own, which
    // makes 4. The third was added before the move to 5 and so heard two. The arm's own move is
    // the one local change.
    EXPECT_EQ(std::vector({first.changes, second.changes, third.changes}), std::vector({4, 4, 2}));
    EXPECT_EQ(std::vector({first.localChanges, second.localChanges, third.localChanges}), std::vector({1, 1, 1}));
    DestroyNow(first);
    DestroyNow(second);
    root.SetPosition({6, 0, 0});
    expectHand(7);
    EXPECT_EQ(third.changes, 3);
    TakeCalls();
}

/// The first time its node moves, adds a watcher beside itself.
struct BuddingWatcher : PoseWatcher {
    PoseWatcher* bud = nullptr;

    void OnLocalPoseChanged() override {
        PoseWatcher::OnLocalPoseChanged();
        if (!bud) {
            // This grows the list of watchers while they are being told; the newcomer has to be
            // reached in the same round, and `bud` keeps later moves from adding more.
            bud = &GetNode().AddComponent<PoseWatcher>();
        }
    }
};

TEST_F(Scene, AWatcherAddedByTheOnlyOneHearsOfTheSameMove) {
    Node& node = Node::Create("node");
    BuddingWatcher& alone = node.AddComponent<BuddingWatcher>();
    node.SetPosition({1, 0, 0});
    ASSERT_NE(alone.bud, nullptr);
    EXPECT_EQ(alone.bud->localChanges, 1);
    node.SetPosition({2, 0, 0});
    EXPECT_EQ(std::vector({alone.localChanges, alone.bud->localChanges}), std::vector({2, 2}));
}

TEST_F(Scene, ARootsWatcherHearsOfTheFirstChangeAfterAnyReadOfItsPose) {
    Node& root = Node::Create("root");
    PoseWatcher& watcher = root.AddComponent<PoseWatcher>();
    const std::vector<std::function<void()>> reads = {
        [&] { (void)root.Position(); }, [&] { (void)root.Rotation(); }, [&] { (void)root.WorldScale(); },
        [&] { (void)root.WorldMatrix(); }, [&] { (void)root.TransformPoint(Math::kOne); }};
    float angle = 0;
    for (const auto& read : reads) {
        read();
        root.SetPosition({++angle, 0, 0});
        root.SetRotation(Math::FromEuler(0, angle, 0));
        // Two changes follow each read and only the first is told, because the pose is stale by
        // the second. The angle grows every round, so that both sets are real changes.
        EXPECT_EQ(std::exchange(watcher.changes, 0), 1) << "after read " << angle;
    }
    root.SetLocalScale(Vector3(2));
    EXPECT_EQ(watcher.changes, 0) << "nothing read the pose since the last change";
}

TEST_F(Scene, WorldPosesComposeDownTheTreeAndFollowEveryNewParent) {
    Node& root = Node::Create("root");
    Node& arm = Node::Create("arm", &root);
    Node& other = Node::Create("other");
    root.SetLocalPose({1, 2, 3}, Math::FromEuler(10, 20, 30), {2, 1, 3});
    arm.SetLocalPose({0, 1, 0}, Math::FromEuler(0, 45, 0), {1, 2, 1});
    other.SetLocalPose({5, 0, 0}, Math::FromEuler(0, 0, 90), Vector3(2));
    struct Pose {
        Matrix4 matrix;
        Quaternion rotation;
        Vector3 scale;
    };
    const auto own = [](const Node& node) {
        return Pose{Math::Compose(node.LocalPosition(), node.LocalRotation(), node.LocalScale()), node.LocalRotation(),
                    node.LocalScale()};
    };
    // Expected poses are multiplied from the top down, and the grouping matters: the checks use
    // plain equality, and products of floats grouped otherwise can differ in their last bits.
    // Scales multiply per axis, without regard for rotation.
    const auto below = [](const Pose& above, const Pose& local) {
        return Pose{above.matrix * local.matrix, above.rotation * local.rotation, above.scale * local.scale};
    };
    const auto expectPose = [](const Node& node, const Pose& pose, const char* when) {
        EXPECT_EQ(node.WorldMatrix(), pose.matrix) << node.name << " " << when;
        EXPECT_EQ(node.Position(), Vector3(pose.matrix[3])) << node.name << " " << when;
        EXPECT_EQ(node.Rotation(), pose.rotation) << node.name << " " << when;
        EXPECT_EQ(node.WorldScale(), pose.scale) << node.name << " " << when;
    };

    expectPose(root, own(root), "as a root");
    expectPose(arm, below(own(root), own(arm)), "below a root");
    // The root read its pose without keeping a copy; below another node it must make one.
    root.SetParent(&other, Keep::LocalPose);
    expectPose(arm, below(below(own(other), own(root)), own(arm)), "below a new parent");
    other.SetPosition({6, 0, 0});
    expectPose(root, below(own(other), own(root)), "after the new parent moved");
    expectPose(arm, below(below(own(other), own(root)), own(arm)), "after the new parent moved");
    root.SetParent(nullptr, Keep::LocalPose);
    other.SetPosition({7, 0, 0});
    expectPose(root, own(root), "as a root again");
    expectPose(arm, below(own(root), own(arm)), "below a root again");
}

TEST_F(Scene, AMoveReachesEveryChildThatReadItsPoseWhereverItNowStands) {
    Node& parent = Node::Create("parent");
    std::vector<Node*> children;
    std::vector<PoseWatcher*> watchers;
    for (int index = 0; index < 10; ++index) {
        children.push_back(&Node::Create(fmt::format("c{}", index), &parent));
        watchers.push_back(&children.back()->AddComponent<PoseWatcher>());
    }
    const auto read = [&](std::initializer_list<int> which) {
        for (const int index : which) {
            (void)children[index]->Position();
        }
    };
    const auto told = [&] {
        std::vector<int> changes;
        changes.reserve(watchers.size());
        for (PoseWatcher* watcher : watchers) {
            changes.push_back(std::exchange(watcher->changes, 0));
        }
        return changes;
    };
    float x = 0;
    const auto moveParent = [&] { parent.SetPosition({++x, 0, 0}); };

    read({2, 8, 9});
    moveParent();
    EXPECT_EQ(told(), std::vector({0, 0, 1, 0, 0, 0, 0, 0, 1, 1}));

    // Children that read their pose and then move among their siblings, or whose siblings leave before them.
    read({3, 5});
    // The mark that a child has read its pose must go with the child, not stay with its slot: 5
    // moves to the front, shifting 0 to 4 back by one, and still 3 and 5 are the ones told.
    children[5]->SetSiblingIndex(0);
    moveParent();
    EXPECT_EQ(told(), std::vector({0, 0, 0, 1, 0, 1, 0, 0, 0, 0}));
    read({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    children[0]->SetParent(nullptr);
    children[9]->SetAsFirstSibling();
    // Leaving keeps the world pose, which the one that left hears of.
    EXPECT_EQ(told(), std::vector({1, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    moveParent();
    EXPECT_EQ(told(), std::vector({0, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    children[1]->SetParent(nullptr);
    moveParent();
    (void)told();
    read({6, 8});
    moveParent();
    EXPECT_EQ(told(), std::vector({0, 0, 0, 0, 0, 0, 1, 0, 1, 0}));
    // A child need not be told to be right: one whose pose was stale gets the new position when it
    // reads it. These reads also mark children 2 to 9, hence the extra move below.
    for (int index = 2; index < 10; ++index) {
        EXPECT_EQ(children[index]->Position(), Vector3(x, 0, 0)) << children[index]->name;
    }

    // A window brought to the front goes from among the first children to the end, past those that share a bit.
    moveParent();
    (void)told();
    read({2, 3});
    children[2]->SetAsLastSibling();
    moveParent();
    EXPECT_EQ(told(), std::vector({0, 0, 1, 1, 0, 0, 0, 0, 0, 0}));
    read({2});
    moveParent();
    EXPECT_EQ(told(), std::vector({0, 0, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(children[2]->Position(), Vector3(x, 0, 0));
}

TEST_F(Scene, LoadingReplacesAllButWhatIsKept) {
    Node& contents = Node::CreateTemplate("");
    Make("new", &contents);
    Make("old");
    Probe& kept = Make("kept");
    Scenes::KeepAcrossLoads(kept.GetNode());
    const Routine routine = kept.TickAsRoutine();
    Scenes::OnFirstSceneRead().Add([] { s_calls += "first "; });
    Scenes::OnLoaded().Add([](const std::string& name, SceneMode) { s_calls += name + " "; });
    TakeCalls();

    Scenes::Open("town", contents, SceneMode::Single);
    Scenes::Open("cellar", contents, SceneMode::Additive);
    // The first-read callback comes once, before the old scene ends. New nodes are awake before
    // the loaded callback names their scene, and `kept` gets no callback at all.
    EXPECT_EQ(TakeCalls(), "first old.disable old.destroy new.create new.enable town new.create new.enable cellar ");
    EXPECT_EQ(Scenes::ActiveName(), "town");
    EXPECT_EQ(Scenes::Roots().size(), 3U);
    EXPECT_TRUE(routine.IsRunning());
}

} // namespace
} // namespace Fenwyr::Engine
