/*
 * Checks that an entity which another one destroys, dooms or disables during a frame is not
 * updated later in that frame. The spoiler is spawned before its victim and so has its turn first;
 * it strikes on its third frame, while the victim counts its own updates in a static. Both
 * components and their templates are registered before the proving ground starts.
 */
#include "engine/base/objects/type_registry.hpp"
#include "entities/base/entity_component.hpp"
#include "support/game/proving_ground.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

using Engine::Content::AddFile;

/// Counts the frames in which its entity is updated, where the count outlasts it.
struct Counted : BaseGameEntityComponent<BaseGameEntity> {
    static inline int s_updates = 0;

    bool AlwaysUpdate() const override { return true; }
    void EntityUpdate() override { ++s_updates; }
};

/// On its third frame once it has a victim, spawned after it, does to it whatever it was given, before the victim's
/// turn.
struct Spoiler : BaseGameEntityComponent<BaseGameEntity> {
    std::function<void(BaseGameEntity&)> spoil;
    // Still set after the victim is destroyed, but followed only when the count reaches exactly 3.
    BaseGameEntity* victim = nullptr;
    int updates = 0;

    bool AlwaysUpdate() const override { return true; }
    void EntityUpdate() override {
        if (victim && ++updates == 3) {
            spoil(*victim);
        }
    }
};

TEST(EntityWalk, AnEntityThatAnotherDestroysDoomsOrDisablesIsNotUpdatedAfterwards) {
    Engine::RegisterType<Counted>("Counted");
    Engine::RegisterType<Spoiler>("Spoiler");
    AddFile("templates/counted.json", R"({"template": "templates/dummy", "components": {"Counted": {}}})");
    AddFile("templates/spoiler.json", R"({"template": "templates/dummy", "components": {"Spoiler": {}}})");
    StartProvingGround();
    PlayAlone();
    const std::vector<std::pair<std::string, std::function<void(BaseGameEntity&)>>> spoils = {
        {"destroyed now", [](BaseGameEntity& entity) { Engine::DestroyNow(entity.GetNode()); }},
        {"doomed", [](BaseGameEntity& entity) { Engine::Destroy(entity.GetNode()); }},
        {"disabled", [](BaseGameEntity& entity) { entity.SetEnabled(false); }},
    };
    for (const auto& [name, spoil] : spoils) {
        SCOPED_TRACE(name);
        Spoiler& spoiler = Spawn<Spoiler>("templates/spoiler", {0, 0, 3});
        spoiler.spoil = spoil;
        spoiler.victim = &Spawn<BaseGameEntity>("templates/counted", {2, 0, 3});
        const Engine::Ref<BaseGameEntity> victim = spoiler.victim;
        Counted::s_updates = 0;
        StepFrames(6);
        EXPECT_GE(spoiler.updates, 6);
        // Frames 1 and 2 reach the victim; in frame 3 the spoiler comes first, so a count of 3
        // would mean that the walk still visited it.
        EXPECT_EQ(Counted::s_updates, 2);
        Engine::Destroy(spoiler.GetNode());
        // Empty once the victim has been destroyed; a disabled one still exists and is removed
        // before the next round.
        if (victim) {
            Engine::Destroy(victim->GetNode());
        }
        StepFrames(1);
    }
}

} // namespace
} // namespace Fenwyr::Testing
