#include "entities/player/base_player_character_entity.hpp"
#include "records/character/character_summon.hpp"
#include "records/character_data_extensions.hpp"
#include "support/game/starter_game.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

TEST(DismissingAllSummons, SendsThePetHomeButNotPastASkillSummonBeforeIt) {
    BasePlayerCharacterEntity& hero = EnterTown();
    Give(hero, "Dock Otter");
    ASSERT_TRUE(hero.CallCmdUseItem(IndexOfNonEquipItem(hero, IdOf("Dock Otter"))));
    PassTime(1);
    ASSERT_EQ(hero.Summons().Count(), 1);
    ASSERT_EQ(IndexOfNonEquipItem(hero, IdOf("Dock Otter")), -1);

    hero.CallCmdAllUnSummon();
    PassTime(1);
    EXPECT_TRUE(hero.Summons().IsEmpty());
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Dock Otter")), 1);

    PassTime(30);
    ASSERT_TRUE(hero.CallCmdUseItem(IndexOfNonEquipItem(hero, IdOf("Dock Otter"))));
    PassTime(1);
    ASSERT_EQ(hero.Summons().Count(), 1);
    CharacterSummon called = CharacterSummon::Create(SummonType::Skill, IdOf("Call Bilgeling"));
    called.summonRemainsDuration = 60;
    hero.Summons().Insert(0, called);
    hero.CallCmdAllUnSummon();
    PassTime(1);
    ASSERT_EQ(hero.Summons().Count(), 2);
    EXPECT_EQ(hero.Summons()[1].type, SummonType::PetItem);
}

} // namespace
} // namespace Fenwyr::Testing
