#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "records/character/character_summon.hpp"
#include "records/character_data_extensions.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "support/player.hpp"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <cmath>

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

/// Brings the otter of a player down, as a foe would.
void FellTheOtterOf(BasePlayerCharacterEntity& owner) {
    ASSERT_EQ(owner.Summons().Count(), 1);
    BaseMonsterCharacterEntity* otter = owner.Summons()[0].CacheEntity();
    ASSERT_NE(otter, nullptr);
    otter->SetCurrentHp(0);
    PassTime(1);
    ASSERT_TRUE(owner.Summons().IsEmpty());
    ASSERT_EQ(CountNonEquipItems(owner, IdOf("Dock Otter")), 1);
}

/// The owner's side: told of the fall, and told why the otter cannot be called while it rests.
void SeeTheOtterFallAndRest() {
    constexpr const char* kFallen = "Your pet has fallen. It rests in your bag, and you can call it again in 60 s.";
    WaitUntil([] { return ShowsText(kFallen); }, 3);
    // A fight goes on around a fallen pet, so its news stays long enough to be read.
    PassTime(8);
    EXPECT_TRUE(ShowsText(kFallen)) << "the fall was no longer told 8 s on";
    PassTime(12);
    const int otter = IndexOfNonEquipItem(Me(), IdOf("Dock Otter"));
    const int secondsLeft = static_cast<int>(std::ceil(Me().NonEquipItems()[otter].lockRemainsDuration));
    ASSERT_GT(secondsLeft, 30);
    ASSERT_LE(secondsLeft, 45);
    EXPECT_FALSE(Me().CallCmdUseItem(otter));
    PassTime(0.1f);
    EXPECT_TRUE(ShowsText(fmt::format("Dock Otter is resting: you can call it again in {} s.", secondsLeft)));
    SavePicture("pet_resting_told");
}

// A pet that falls goes back to the bag, locked for a minute: its owner is told so, and told why it cannot be called
// again meanwhile.
TEST(FallenPet, ItsOwnerIsToldThatItRestsAndForHowLong) {
    BasePlayerCharacterEntity& hero = EnterTown();
    Give(hero, "Dock Otter");
    ASSERT_NO_FATAL_FAILURE(CallTheOtter(hero));
    ASSERT_NO_FATAL_FAILURE(FellTheOtterOf(hero));
    SeeTheOtterFallAndRest();
}

// The owner may be a guest, whom the host tells.
TEST(FallenPet, AGuestOwnerIsToldToo) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    BasePlayerCharacterEntity& visitor = AdmitDeckhand(guest);
    Give(visitor, "Dock Otter");
    guest.Do([] {
        WaitUntil([] { return IndexOfNonEquipItem(Me(), IdOf("Dock Otter")) >= 0; }, 5);
        ASSERT_TRUE(Me().CallCmdUseItem(IndexOfNonEquipItem(Me(), IdOf("Dock Otter"))));
    });
    WaitUntil([&] { return visitor.Summons().Count() == 1; }, 5);
    ASSERT_NO_FATAL_FAILURE(FellTheOtterOf(visitor));
    guest.Do(SeeTheOtterFallAndRest);
}

} // namespace
} // namespace Fenwyr::Testing
