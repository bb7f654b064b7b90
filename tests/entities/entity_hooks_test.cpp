#include "engine/base/objects/type_registry.hpp"
#include "entities/base/entity_component.hpp"
#include "support/game/proving_ground.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

using Engine::Content::AddFile;

/// Counts its frames where the count outlasts it. It runs also while nobody sees the entity.
template <int kPlace>
struct Tally : BaseGameEntityComponent<BaseGameEntity> {
    static inline int s_updates = 0;

    bool AlwaysUpdate() const override { return true; }
    void EntityUpdate() override { ++s_updates; }
};

/// On its third frame, destroys the tally listed after it, whose turn comes later in that same frame.
struct Breaker : BaseGameEntityComponent<BaseGameEntity> {
    int updates = 0;

    bool AlwaysUpdate() const override { return true; }
    void EntityUpdate() override {
        if (++updates == 3) {
            Engine::DestroyNow(*FindComponent<Tally<2>>());
        }
    }
};

TEST(EntityHooks, AComponentDestroyedByAnotherHookIsNeverCalledAgain) {
    Engine::RegisterType<Tally<1>>("FirstTally");
    Engine::RegisterType<Breaker>("Breaker");
    Engine::RegisterType<Tally<2>>("LastTally");
    AddFile("templates/breaking.json", R"({"template": "templates/dummy", "components": {
        "FirstTally": {}, "Breaker": {}, "LastTally": {}}})");
    StartProvingGround();
    PlayAlone();
    const Breaker& breaker = Spawn<Breaker>("templates/breaking", {0, 0, 3});
    StepFrames(10);
    EXPECT_GE(breaker.updates, 10);
    EXPECT_EQ(Tally<1>::s_updates, breaker.updates);
    EXPECT_EQ(Tally<2>::s_updates, 2);
}

TEST(EntityHooks, AnEntityWhoseMovementIsDestroyedStandsWithoutOne) {
    StartProvingGround();
    PlayAlone();
    auto& entity = Spawn<BaseGameEntity>("templates/dummy", {0, 0, 3});
    ASSERT_NE(entity.Movement(), nullptr);
    Engine::DestroyNow(dynamic_cast<Engine::Component&>(*entity.Movement()));
    EXPECT_EQ(entity.Movement(), nullptr);
    StepFrames(3);
    EXPECT_EQ(entity.GetMovementState(), MovementState::IsGrounded);
}

/// The frames of the one entity, as the first component counts them.
int s_frame = 0;

/// On a chosen frame, wakes the sleeper, whether it lies before or after it.
template <int kPlace>
struct Waker : BaseGameEntityComponent<BaseGameEntity> {
    int wakesOn = 0;

    void Describe(Engine::Fields& fields) override {
        BaseGameEntityComponent<BaseGameEntity>::Describe(fields);
        fields.Add("wakesOn", wakesOn);
    }
    bool AlwaysUpdate() const override { return true; }
    void EntityUpdate() override;
};

/// Notes each frame in which it runs, and then goes back to sleep.
struct Sleeper : BaseGameEntityComponent<BaseGameEntity> {
    std::vector<int> frames;

    bool AlwaysUpdate() const override { return true; }
    void EntityUpdate() override {
        frames.push_back(s_frame);
        SleepUpdate();
    }
};

template <int kPlace>
void Waker<kPlace>::EntityUpdate() {
    if (kPlace == 1) {
        ++s_frame;
    }
    if (s_frame == wakesOn) {
        FindComponent<Sleeper>()->WakeUpdate();
    }
}

TEST(EntityHooks, ASleepingComponentRunsAgainFromTheTurnAfterItIsWoken) {
    Engine::RegisterType<Waker<1>>("EarlyWaker");
    Engine::RegisterType<Sleeper>("Sleeper");
    Engine::RegisterType<Waker<2>>("LateWaker");
    AddFile("templates/sleeping.json", R"({"template": "templates/dummy", "components": {
        "EarlyWaker": {"wakesOn": 5}, "Sleeper": {}, "LateWaker": {"wakesOn": 8}}})");
    StartProvingGround();
    PlayAlone();
    Sleeper& sleeper = Spawn<Sleeper>("templates/sleeping", {0, 0, 3});
    // Woken before its turn, it runs in the same frame; after its turn, in the next.
    StepUntil([&] { return s_frame == 12; });
    EXPECT_EQ(sleeper.frames, (std::vector<int>{1, 5, 9}));
    EXPECT_TRUE(sleeper.IsUpdateAsleep());
    // Woken from outside the entity's update, twice, it runs once in the next frame.
    sleeper.WakeUpdate();
    sleeper.WakeUpdate();
    StepUntil([&] { return s_frame == 15; });
    EXPECT_EQ(sleeper.frames, (std::vector<int>{1, 5, 9, 13}));
}

/// One of more counters on one entity than the bits of its list have places for.
template <int kPlace>
struct Counter : BaseGameEntityComponent<BaseGameEntity> {
    int updates = 0;

    bool AlwaysUpdate() const override { return true; }
    void EntityUpdate() override { ++updates; }
};

constexpr int kCounters = 70;

template <int... kPlaces>
std::string RegisterCounters(std::integer_sequence<int, kPlaces...>) {
    (Engine::RegisterType<Counter<kPlaces>>(fmt::format("Counter{}", kPlaces)), ...);
    std::string components;
    ((components += fmt::format(R"({}"Counter{}": {{}})", kPlaces == 0 ? "" : ",", kPlaces)), ...);
    return components;
}

template <int... kPlaces>
std::vector<int> Updates(const Engine::Node& node, std::integer_sequence<int, kPlaces...>) {
    return {node.FindComponent<Counter<kPlaces>>()->updates...};
}

TEST(EntityHooks, ComponentsBeyondTheFirstSixtyThreeSleepAndWakeToo) {
    const auto places = std::make_integer_sequence<int, kCounters>();
    AddFile("templates/crowded.json",
            fmt::format(R"({{"template": "templates/dummy", "components": {{ {} }}}})", RegisterCounters(places)));
    StartProvingGround();
    PlayAlone();
    const Engine::Node& node = SpawnNode("templates/crowded", {0, 0, 3});
    StepFrames(3);
    const int before = node.FindComponent<Counter<0>>()->updates;
    ASSERT_GE(before, 3);
    EXPECT_EQ(Updates(node, places), std::vector<int>(kCounters, before));

    auto& early = *node.FindComponent<Counter<1>>();
    auto& late = *node.FindComponent<Counter<kCounters - 1>>();
    early.SleepUpdate();
    late.SleepUpdate();
    StepFrames(2);
    EXPECT_EQ(early.updates, before);
    EXPECT_EQ(late.updates, before);
    EXPECT_EQ(node.FindComponent<Counter<kCounters - 2>>()->updates, before + 2);
    early.WakeUpdate();
    late.WakeUpdate();
    StepFrames(2);
    EXPECT_EQ(early.updates, before + 2);
    EXPECT_EQ(late.updates, before + 2);
    EXPECT_EQ(node.FindComponent<Counter<0>>()->updates, before + 4);
}

} // namespace
} // namespace Fenwyr::Testing
