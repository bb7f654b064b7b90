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

} // namespace
} // namespace Fenwyr::Testing
