/*
 * Applies buffs to a player character and checks what they change, how repeats combine, what
 * refuses them and when they end. The fixture registers its effects before the proving ground
 * starts and the player joins; its tests then apply effects by name through one helper and read
 * back the buff list or the stats. The party test builds its own world with a second peer, because
 * it needs two players who can share a party.
 */
#include "entities/combat/buffs/skill_and_buff_component.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/party_handlers.hpp"
#include "net/protocol/party_messages.hpp"
#include "records/character_data_extensions.hpp"
#include "support/game/proving_ground.hpp"
#include "support/peer.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

class Buffs : public testing::Test {
protected:
    // The JSON keys are the names that the tests pass to IdOf. Each effect carries the settings of
    // one rule: Ward restricts the tag that Venom has, Aegis lists Charm among its removals, and
    // Charm names Knack twice, the second time without an amount.
    Buffs() {
        Engine::Content::AddFile("data/effects.json", R"({
          "Vigour": {"type": "StatusEffect", "buff": {"duration": 4, "increaseStats": {"baseStats": {"hp": 50}}}},
          "Layered": {"type": "StatusEffect", "buff": {"duration": 10, "maxStack": 2}},
          "Lasting": {"type": "StatusEffect",
                      "buff": {"duration": 10, "isExtendDuration": true, "doNotRemoveOnDead": true}},
          "Ward": {"type": "StatusEffect", "buff": {"duration": 10, "restrictTags": ["Poison"]}},
          "Venom": {"type": "StatusEffect", "buff": {"duration": 10, "tag": "Poison"}},
          "Stun": {"type": "StatusEffect", "buff": {"duration": 1, "ailment": "Stun"}},
          "Vow": {"type": "StatusEffect", "buff": {"duration": 30, "useRealTime": true, "isExtendDuration": true}},
          "Knack": {"type": "Attribute"},
          "Charm": {"type": "Skill", "skillBuffType": "BuffToUser", "buff": {"duration": 10,
                    "strengthenedByAttributes": [{"attribute": "Knack", "amount": 20}, {"attribute": "Knack"}]}},
          "Aegis": {"type": "StatusEffect", "buff": {"duration": 10,
                    "buffRemovals": [{"source": {"type": "SkillBuff", "data": "Charm"}, "removalChance": 1}]}}})");
        StartProvingGround();
        PlayAlone();
    }

    // The player is both the one who applies the buff and the one who receives it. Two frames are
    // stepped so that the list and the stats have followed before a test reads them.
    static void Apply(std::string_view effect, BuffType type = BuffType::StatusEffect, int level = 1) {
        Me().ApplyBuff(IdOf(effect), type, level, Me().GetInfo(), CharacterItem::Empty);
        StepFrames(2);
    }

    // Stacked copies are separate entries in the buff list, so the number of indexes is the number
    // of stacks.
    static std::size_t Count(std::string_view effect, BuffType type = BuffType::StatusEffect) {
        return IndexesOfBuff(Me(), type, IdOf(effect)).size();
    }
};

TEST_F(Buffs, ChangeStatsAndAbilitiesWhileTheyLast) {
    Apply("Vigour");
    Apply("Stun");
    // The player's own 100 hit points plus the 50 of Vigour.
    EXPECT_EQ(Me().MaxHp(), 150);
    EXPECT_FALSE(Me().CanMove());
    EXPECT_FALSE(Me().CanAttack());

    // Longer than both durations, 4 for Vigour and 1 for Stun, so that both have run out.
    PassTime(7);
    EXPECT_EQ(Me().MaxHp(), 100);
    EXPECT_TRUE(Me().CanMove());
}

// The ticker sleeps while the buff list is empty. A buff applied after such a rest must still be
// ticked on the old rhythm, a whole number of beats after the earlier ticks, and not on one that
// starts with the new buff.
TEST_F(Buffs, TheirTickerRestsWhileThereAreNoneAndKeepsItsBeat) {
    const CharacterSkillAndBuffComponent& ticker = Me().SkillAndBuffComponent();
    // The frames in which the first buff's time left falls.
    const auto ticks = [](std::size_t count) {
        std::vector<std::int64_t> frames;
        // Remembers the time left, waits until it differs and notes the frame, once for each tick
        // asked for. A buff has to stay at index 0 all the while.
        for (float left = Me().Buffs()[0].buffRemainsDuration; frames.size() < count;
             left = Me().Buffs()[0].buffRemainsDuration) {
            WaitUntil([&] { return Me().Buffs()[0].buffRemainsDuration != left; }, 2);
            frames.push_back(Engine::Time::FrameNumber());
        }
        return frames;
    };
    Apply("Layered");
    const std::vector<std::int64_t> first = ticks(2);
    // Measured from two ticks in a row, so the test does not depend on a particular interval.
    const std::int64_t beat = first[1] - first[0];
    Me().RemoveBuffAt(0, BuffRemoveReasons::RemoveByOtherBuffs);
    WaitUntil([&] { return ticker.IsUpdateAsleep(); }, 2);

    StepFrames(static_cast<int>(2 * beat) + 17);
    Apply("Layered");
    EXPECT_FALSE(ticker.IsUpdateAsleep());
    const std::int64_t later = ticks(1)[0];
    // With a beat of 60 frames and the last tick at frame 200, for example, a tick at 380 leaves
    // 180 % 60 = 0 and passes, while one at 397 leaves 17 and fails.
    EXPECT_EQ((later - first[1]) % beat, 0);
    // A whole beat comes off at each tick, the first one included.
    EXPECT_NEAR(Me().Buffs()[0].buffRemainsDuration, 10 - static_cast<float>(beat) * kFrameSeconds, 1e-4);
}

// After three rounds Vigour has replaced itself and is there once, Layered has filled its maxStack
// of 2 and gained no third copy, and Lasting is one entry whose time has added up: 3 x 10 = 30,
// less what ran off meanwhile, hence the tolerance.
TEST_F(Buffs, ReplaceStackOrExtend) {
    for (int time = 0; time < 3; ++time) {
        Apply("Vigour");
        Apply("Layered");
        Apply("Lasting");
    }
    EXPECT_EQ(Count("Vigour"), 1u);
    EXPECT_EQ(Count("Layered"), 2u);
    ASSERT_EQ(Count("Lasting"), 1u);
    EXPECT_NEAR(Me().Buffs()[IndexOfBuff(Me(), BuffType::StatusEffect, IdOf("Lasting"))].buffRemainsDuration, 30, 1.5f);
}

TEST_F(Buffs, ARealTimeBuffIsExtendedByItsWholeDuration) {
    const auto end = [] {
        return static_cast<double>(
            Me().Buffs()[IndexOfBuff(Me(), BuffType::StatusEffect, IdOf("Vow"))].buffRemainsDuration);
    };
    Apply("Vow");
    const double first = end();
    Apply("Vow");
    // The second application has to add at least the full 30. The upper bound leaves a wide
    // margin, so this does not ask for an exact sum.
    EXPECT_GE(end() - first, 30);
    EXPECT_LT(end() - first, 30 + 128);
}

TEST_F(Buffs, ATagThatAPresentBuffRestrictsIsRefused) {
    // Ward must be in place first: its restrictTags holds Poison, the tag of Venom, which
    // therefore never enters the list.
    Apply("Ward");
    Apply("Venom");
    EXPECT_EQ(Count("Venom"), 0u);
}

TEST_F(Buffs, ABuffThatAPresentOneGuardsAgainstLeavesTheOldCopyInPlace) {
    Apply("Charm", BuffType::SkillBuff);
    Apply("Aegis");
    // Aegis turns this second Charm away. The refusal has to come before the old copy is cleared
    // to make room, or the count would drop to 0.
    Apply("Charm", BuffType::SkillBuff);
    EXPECT_EQ(Count("Charm", BuffType::SkillBuff), 1u);
}

TEST_F(Buffs, AttributesRaiseTheLevelAndAShareOfNothingIsSkipped) {
    // 65 points of Knack at 20 a level give 3 whole levels, which on top of the applied level 2
    // make 5. The second Knack entry has no amount to divide by and must add nothing.
    Me().Attributes().Add(CharacterAttribute::Create(IdOf("Knack"), 65));
    Apply("Charm", BuffType::SkillBuff, 2);
    ASSERT_EQ(Count("Charm", BuffType::SkillBuff), 1u);
    EXPECT_EQ(Me().Buffs()[IndexOfBuff(Me(), BuffType::SkillBuff, IdOf("Charm"))].level, 5);
}

TEST_F(Buffs, EndAtDeathUnlessTheySayOtherwise) {
    Apply("Vigour");
    Apply("Lasting");
    // 500 is far beyond the 150 hit points that the player has with Vigour, so the blow kills.
    // Lasting stays because its data sets doNotRemoveOnDead.
    Strike(Spawn("templates/dummy", {0, 0, 5}), Me(), 500);
    EXPECT_EQ(Count("Vigour"), 0u);
    EXPECT_EQ(Count("Lasting"), 1u);
}

TEST_F(Buffs, DoNotUndoTheExperienceSwitch) {
    // Set before the buff, whose stat change has the cached data rebuilt; the flag must come
    // through that rebuild.
    Me().CallCmdDisableExp(true);
    Apply("Vigour");
    EXPECT_TRUE(Me().CachedData().DisableExp);
}

TEST(PartyBuffs, ReachTheWholePartyOnlyWhenTheLeaderHasThem) {
    const auto addRally = [] {
        Engine::Content::AddFile("data/rally.json",
                                 R"({"Rally": {"type": "Skill", "skillBuffType": "BuffToUser",
                                    "buff": {"duration": 30, "applyForParty": true}}})");
    };
    addRally();
    // The guest adds the same data before starting its own ground, so that both sides know Rally.
    Peer guest([&addRally] {
        addRally();
        StartProvingGround();
    });
    StartProvingGround();
    BasePlayerCharacterEntity& hero = HostOnLan();
    BasePlayerCharacterEntity& visitor = Admit(guest);
    const auto rally = [](BasePlayerCharacterEntity& character) {
        character.ApplyBuff(IdOf("Rally"), BuffType::SkillBuff, 1, character.GetInfo(), CharacterItem::Empty);
        StepFrames(2);
    };
    const auto holds = [](const BasePlayerCharacterEntity& character, BuffType type) {
        return IndexesOfBuff(character, type, IdOf("Rally")).size();
    };
    rally(hero);
    // A buff with applyForParty does not even reach its own user while there is no party.
    EXPECT_EQ(holds(hero, BuffType::SkillBuff), 0u) << "outside a party";

    GameInstance::ClientPartyHandlers->RequestCreateParty({}, {});
    WaitUntil([&] { return hero.PartyId() > 0; });
    GameInstance::ClientPartyHandlers->RequestSendPartyInvitation({visitor.Id()}, {});
    // Gives the invitation time to arrive before the guest accepts it.
    PassTime(0.3f);
    guest.Do(
        [](const std::string& inviterId) {
            GameInstance::ClientPartyHandlers->RequestAcceptPartyInvitation({1, inviterId}, {});
        },
        hero.Id());
    WaitUntil([&] { return visitor.PartyId() == hero.PartyId(); });

    rally(visitor);
    // Sizes cannot be negative, so a sum of 0 means that neither of the two holds it.
    EXPECT_EQ(holds(visitor, BuffType::SkillBuff) + holds(hero, BuffType::PartySkillBuff), 0u) << "a member's own";
    rally(hero);
    // The leader holds Rally as a SkillBuff and the other member as a PartySkillBuff, so a search
    // for just one type would miss one of them.
    EXPECT_EQ(holds(hero, BuffType::SkillBuff), 1u);
    EXPECT_EQ(holds(visitor, BuffType::PartySkillBuff), 1u);
}

} // namespace
} // namespace Fenwyr::Testing
