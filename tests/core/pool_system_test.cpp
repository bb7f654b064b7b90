/*
 * Checks how pooled instances are created, handed out, returned and destroyed. Each test takes
 * copies of one template, pushes them back and looks at which pointer comes next or how many
 * copies remain. Destruction takes effect with a frame, so counts are read after a step where
 * surplus copies should be gone.
 */
#include "core/pool_system.hpp"
#include "engine/scene/scenes.hpp"
#include "support/frames.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace Fenwyr {
namespace {

// Members are initialised before the constructor body, so the template exists when its pool size
// is set, and that happens before a test first takes from the pool.
class Pools : public testing::Test {
protected:
    Pools() { spark.poolSize = 2; }

    PoolDescriptor* Take() { return PoolSystem::GetInstance(&spark); }
    /// Copies of this template only: other tests may leave poolable things of their own in the scenes.
    int CountInstances() const {
        // Idle instances are inactive, so the search has to include inactive nodes.
        return static_cast<int>(std::ranges::count_if(
            Engine::Scenes::FindAll<PoolDescriptor>(Engine::Inactive::Include),
            [this](const PoolDescriptor* instance) { return instance->ObjectPrefab() == &spark; }));
    }

    PoolDescriptor& spark = Engine::Node::CreateTemplate("Spark").AddComponent<PoolDescriptor>();
};

// The first take fills the pool to its size of 2 and hands out one. The callback sees the instance
// before it is activated.
TEST_F(Pools, APoolGrowsOnDemandAndKeepsOnlyItsSize) {
    PoolDescriptor* first = PoolSystem::GetInstance(
        &spark, {1, 2, 3}, {}, [](PoolDescriptor& instance) { EXPECT_FALSE(instance.GetNode().IsActive()); });
    EXPECT_TRUE(first->GetNode().IsActive());
    EXPECT_EQ(first->GetNode().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(CountInstances(), 2);

    // The list is built before the loop body runs, so both takes happen while first is still in
    // use. That forces a third instance.
    for (PoolDescriptor* instance : {first, Take(), Take()}) {
        instance->PushBack();
    }
    EXPECT_EQ(CountInstances(), 3);
    // The pool keeps two of the three returned. The surplus one is still counted until the frame
    // has passed.
    Testing::StepFrames(1);
    EXPECT_EQ(CountInstances(), 2);
    // The instance that was returned earliest is handed out first.
    EXPECT_EQ(Take(), first);

    PoolSystem::Clear();
    // After the clear there is no pool to return to, so the instance stays active and is the only
    // copy left.
    first->PushBack();
    Testing::StepFrames(1);
    EXPECT_EQ(CountInstances(), 1);
    EXPECT_TRUE(first->GetNode().IsActive());
}

// Three returns of one instance must leave a single idle entry. With duplicates, the second take
// would yield the same pointer again.
TEST_F(Pools, TwoUsersNeverShareAnInstance) {
    PoolDescriptor* instance = Take();
    Take();
    instance->PushBack();
    instance->PushBack();
    PoolSystem::PushBack(instance);
    EXPECT_EQ(Take(), instance);
    EXPECT_NE(Take(), instance);
}

TEST_F(Pools, ADelayedPushBackEndsWithTheUseThatAskedForIt) {
    spark.poolSize = 1;
    PoolDescriptor* instance = Take();
    instance->PushBack(0.5f);
    // Returning at once ends the use, and the pending 0.5 seconds must end with it. Otherwise that
    // timer would cut short the next use of the same instance.
    instance->PushBack();
    ASSERT_EQ(Take(), instance);
    instance->PushBack(1.5f);
    // These frames outlast the old 0.5 seconds but not the new 1.5, which run out during the next
    // 60.
    Testing::StepFrames(60);
    EXPECT_FALSE(instance->IsIdle());
    Testing::StepFrames(60);
    EXPECT_TRUE(instance->IsIdle());
}

TEST_F(Pools, InstancesDestroyedWhileIdleAreNotHandedOut) {
    PoolSystem::InitPool(&spark);
    const std::vector<PoolDescriptor*> idle = Engine::Scenes::FindAll<PoolDescriptor>(Engine::Inactive::Include);
    Engine::Destroy(idle.at(0)->GetNode());
    Testing::StepFrames(1);
    // One idle instance is already freed, and this one is only marked for destruction. The take
    // must pass over both, and the step after it would empty the Ref if a doomed instance had been
    // handed out.
    Engine::Destroy(idle.at(1)->GetNode());

    const Engine::Ref<PoolDescriptor> instance = Take();
    Testing::StepFrames(1);
    EXPECT_TRUE(instance && instance->GetNode().IsActive());
}

} // namespace
} // namespace Fenwyr
