#include "records/character_data_extensions.hpp"
#include "support/game/proving_ground.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

/// Counts a player's rebuilds and buff-list events, and the most hit points that a buff-list listener has seen.
class Recache : public testing::Test {
protected:
    Recache() {
        Engine::Content::AddFile("data/effects.json", R"({
          "Vigour": {"type": "StatusEffect", "buff": {"duration": 10, "increaseStats": {"baseStats": {"hp": 50}}}}})");
        StartProvingGround();
        PlayAlone();
        StepFrames(2);
        Me().onRecached.Add(&Me(), [this] { ++rebuilds; });
        Me().onBuffsOperation.Add(&Me(), [this](ListOperation, int) {
            ++buffEvents;
            maxHpSeen = Me().MaxHp();
        });
    }

    static void AddVigour() { Me().Buffs().Add(CharacterBuff::Create(BuffType::StatusEffect, IdOf("Vigour"))); }

    int rebuilds = 0;
    int buffEvents = 0;
    int maxHpSeen = 0;
};

TEST_F(Recache, ChangesInOneFrameWaitForOneRebuildWhoseEventSeesTheNewStats) {
    for (int change = 0; change < 3; ++change) {
        AddVigour();
    }
    EXPECT_EQ(buffEvents, 0);
    StepFrames(1);

    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(buffEvents, 1);
    EXPECT_EQ(maxHpSeen, 250);
}

TEST_F(Recache, AForcedRebuildRaisesTheEventAtOnceAndTheUpdateNothingMore) {
    AddVigour();
    Me().ForceMakeCaches();
    EXPECT_EQ(buffEvents, 1);
    EXPECT_EQ(maxHpSeen, 150);

    StepFrames(2);
    EXPECT_EQ(buffEvents, 1);
    EXPECT_EQ(rebuilds, 1);
}

} // namespace
} // namespace Fenwyr::Testing
