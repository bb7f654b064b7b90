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
          "Vigour": {"type": "StatusEffect", "buff": {"duration": 10, "increaseStats": {"baseStats": {"hp": 50}}}},
          "Jab": {"type": "Skill"}, "Feint": {"type": "Skill"}})");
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

// A cooldown shows in its own list at once, and the skill that it belongs to is refreshed with the rebuilt stats; the
// end of a cooldown, or one of a skill not learnt, refreshes no skill.
TEST_F(Recache, ACooldownShowsAtOnceAndRefreshesItsSkillAfterTheRebuild) {
    Me().Skills().Add(CharacterSkill::Create(IdOf("Feint"), 1));
    Me().Skills().Add(CharacterSkill::Create(IdOf("Jab"), 1));
    const int jab = IndexOfSkill(Me(), IdOf("Jab"));
    StepFrames(1);
    using Event = std::pair<ListOperation, int>;
    std::vector<Event> usages;
    std::vector<Event> skills;
    Me().onSkillUsagesOperation.Add(&Me(),
                                    [&](ListOperation operation, int index) { usages.emplace_back(operation, index); });
    Me().onSkillsOperation.Add(&Me(),
                               [&](ListOperation operation, int index) { skills.emplace_back(operation, index); });

    Me().SkillUsages().Add(CharacterSkillUsage::Create(SkillUsageType::Skill, IdOf("Jab")));
    EXPECT_EQ(usages, (std::vector<Event>{{ListOperation::Add, 0}}));
    EXPECT_TRUE(skills.empty());
    StepFrames(1);
    EXPECT_EQ(skills, (std::vector<Event>{{ListOperation::Add, jab}}));

    Me().SkillUsages().Add(CharacterSkillUsage::Create(SkillUsageType::Skill, IdOf("Pebble")));
    Me().SkillUsages().RemoveAt(0);
    StepFrames(1);
    EXPECT_EQ(usages.size(), 3u);
    EXPECT_EQ(skills.size(), 1u);
}

} // namespace
} // namespace Fenwyr::Testing
