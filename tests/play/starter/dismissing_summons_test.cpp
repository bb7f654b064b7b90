#include "entities/player/base_player_character_entity.hpp"
#include "records/character/character_summon.hpp"
#include "records/character_data_extensions.hpp"
#include "support/game/starter_game.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

/// Lets the otter out of the bag.
void CallTheOtter(BasePlayerCharacterEntity& hero) {
    ASSERT_TRUE(hero.CallCmdUseItem(IndexOfNonEquipItem(hero, IdOf("Dock Otter"))));
    PassTime(1);
    ASSERT_EQ(hero.Summons().Count(), 1);
}

TEST(DismissingAllSummons, SendsThePetHomeButNotPastASkillSummonBeforeIt) {
    BasePlayerCharacterEntity& hero = EnterTown();
    Give(hero, "Dock Otter");
    ASSERT_NO_FATAL_FAILURE(CallTheOtter(hero));
    ASSERT_EQ(IndexOfNonEquipItem(hero, IdOf("Dock Otter")), -1);

    hero.CallCmdAllUnSummon();
    PassTime(1);
    EXPECT_TRUE(hero.Summons().IsEmpty());
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Dock Otter")), 1);

    PassTime(30);
    ASSERT_NO_FATAL_FAILURE(CallTheOtter(hero));
    CharacterSummon called = CharacterSummon::Create(SummonType::Skill, IdOf("Call Bilgeling"));
    called.summonRemainsDuration = 60;
    hero.Summons().Insert(0, called);
    hero.CallCmdAllUnSummon();
    PassTime(1);
    ASSERT_EQ(hero.Summons().Count(), 2);
    EXPECT_EQ(hero.Summons()[1].type, SummonType::PetItem);
}

// The summons view offers a pet and a custom summon its own dismissal; a skill summon is not dismissed so, nor is
// anything for an object that no summon has.
TEST(DismissingOneSummon, SendsThatPetHomeAndLeavesASkillSummon) {
    BasePlayerCharacterEntity& hero = EnterTown();
    Give(hero, "Dock Otter");
    ASSERT_NO_FATAL_FAILURE(CallTheOtter(hero));
    const std::uint32_t pet = hero.Summons()[0].objectId;
    ASSERT_NE(pet, 0u);
    CharacterSummon called = CharacterSummon::Create(SummonType::Skill, IdOf("Call Bilgeling"));
    called.summonRemainsDuration = 60;
    called.objectId = pet + 1000;
    hero.Summons().Insert(0, called);

    for (const std::uint32_t objectId : {pet + 2000, called.objectId}) {
        hero.CallCmdUnSummon(objectId);
        PassTime(1);
        EXPECT_EQ(hero.Summons().Count(), 2) << objectId;
    }
    hero.CallCmdUnSummon(pet);
    PassTime(1);
    ASSERT_EQ(hero.Summons().Count(), 1);
    EXPECT_EQ(hero.Summons()[0].type, SummonType::Skill);
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Dock Otter")), 1);
}

} // namespace
} // namespace Fenwyr::Testing
