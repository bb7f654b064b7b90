/*
 * Plays the whole story once for each of four classes, from the first quest to level 30, through
 * the real quests, shops and fights. The test body starts the adventure, then runs four chapters
 * that share one hero. Their order is fixed: each chapter takes up the quests, place and gear that
 * the one before it left behind. Every hand-in goes through a common level check, so a drift in
 * experience shows at the quest where it begins.
 */
#include "adventurer.hpp"
#include "game/definitions/social_system_setting.hpp"
#include "game/game_instance.hpp"
#include "gamedata/dialogs/npc_dialog.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Testing;

/// A class, and the weapon that it chooses as its reward.
struct Calling {
    std::string className;
    std::string weapon;
    // Used for "Supper Hops" alone; the other hand-ins keep the default of 0. It has to pick the
    // item named in weapon, which is wielded right afterwards.
    int rewardIndex;
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName turns its output
// into the test's name, so class names must be unique and hold only letters, digits and
// underscores.
void PrintTo(const Calling& calling, std::ostream* stream) {
    *stream << calling.className;
}

constexpr const char* kTown = "Drykeel";
constexpr const char* kShoals = "Wrackweed Shoals";
constexpr const char* kNuvela = "Harbourmistress Nuvela";
constexpr const char* kBorrun = "Anchorsmith Borrun";
constexpr const char* kOshka = "Mudguide Oshka";

class Story : public testing::TestWithParam<Calling> {
protected:
    /// Kills may add one level to what the story promises.
    void Complete(std::string_view quest, int promisedLevel, int rewardIndex = 0) {
        hero.HandIn(quest, rewardIndex);
        // A promise of 5 accepts level 5 or 6. A miss is recorded without ending the run, so later
        // quests still report theirs.
        EXPECT_GE(Me().Level(), promisedLevel) << quest;
        EXPECT_LE(Me().Level(), promisedLevel + 1) << quest;
    }

    void EarnAWeapon() {
        hero.TalkTo(kNuvela);
        Complete("Where Is the Sea?", 2);
        hero.Accept("Supper Hops");
        hero.TakePortalTo(kShoals);
        hero.Hunt("Cockle Hopper", 5);
        hero.TalkTo(kOshka);
        Complete("Supper Hops", 5, GetParam().rewardIndex);
        hero.Wield(GetParam().weapon);
        hero.Wear("Oilcloth Hat");

        hero.Accept("A Trick of the Trade");
        hero.Raise("Deck Legs");
        hero.TalkTo(kOshka);
        Complete("A Trick of the Trade", 8);
        hero.Wear("Oilcloth Boots");
        hero.SpendPoints();
    }

    void MakeARing() {
        // Accepted with no TalkTo here: Oshka, at the end of EarnAWeapon, was the last one spoken
        // to.
        hero.Accept("Iron in the Mud");
        hero.Wield("Mudpick");
        hero.Gather("Ore Vein", "Bilge Iron", 5);
        // The Mudpick took the weapon's place for gathering; RefineWeapon and the later hunts need
        // the weapon back.
        hero.Wield(GetParam().weapon);
        hero.TakePortalTo(kTown);
        hero.TalkTo("Chandler Pimsa");
        hero.Choose("Make me a Ropeknot Ring.");
        hero.Answer(NpcDialog::CONFIRM_MENU_INDEX);
        hero.Choose("Farewell.");
        hero.TalkTo(kBorrun);
        Complete("Iron in the Mud", 11);
        hero.Wear("Oilcloth Coat");

        hero.Accept("Thrice Hammered");
        for (int blow = 0; blow < 3; ++blow) {
            hero.Refine("Ropeknot Ring");
        }
        hero.TalkTo(kBorrun);
        Complete("Thrice Hammered", 14);
        for (int blow = 0; blow < 3; ++blow) {
            hero.RefineWeapon();
        }
        hero.Wear("Ropeknot Ring");
        hero.Use("Dock Otter");
        hero.SpendPoints();
    }

    void FreeTheShoals() {
        hero.TakePortalTo(kShoals);
        hero.TalkTo(kOshka);
        hero.Accept("Salt Run");
        hero.TalkTo("Saltraker Pell");
        Complete("Salt Run", 17);
        hero.Accept("The Thirsty Three");
        hero.GetOff();
        hero.SpendPoints();

        hero.Hunt("Thirsting Dravok Stone", 3);
        hero.Use("Stiltcrab");
        hero.TalkTo(kOshka);
        Complete("The Thirsty Three", 20);
        hero.Accept("The Dame's Due");
        hero.GetOff();
        hero.SpendPoints();

        hero.Hunt("Dame Limpet");
        hero.TalkTo(kOshka);
        Complete("The Dame's Due", 24);
        hero.SpendPoints();
    }

    void OpenTheSluice() {
        hero.Accept("Let It In");
        hero.TalkTo(kOshka);
        hero.Choose("I need supplies.");
        hero.Buy("Kelp Broth", 10);
        hero.TakePortalTo("Ninefold Sluice");
        hero.Hunt("The Ninth Gatewright");
        // No portal is taken back to town, so the hand-in must wait for the arrival.
        hero.AwaitArrivalIn(kTown);
        hero.TalkTo(kNuvela);
        Complete("Let It In", 30);
    }

    // Constructed with the fixture, before BeginAdventure runs in the test body.
    Adventurer hero;
};

TEST_P(Story, IsPlayedFromTheFirstQuestToLevelThirty) {
    BeginAdventure(GetParam().className);
    EarnAWeapon();
    MakeARing();
    FreeTheShoals();
    OpenTheSluice();

    // Stricter than the last Complete, which would let level 31 pass.
    EXPECT_EQ(Me().Level(), 30);
    EXPECT_EQ(hero.Held("Sluice Tally"), 1);
    EXPECT_TRUE(GameInstance::Singleton()->socialSystemSetting->CanCreateGuild(Me()));
    // As a player who knows the way; newcomers, who have to find it and learn the windows, take about an hour.
    EXPECT_GT(hero.Minutes(), 11);
    EXPECT_LT(hero.Minutes(), 20);
    // At some point the hero must have dropped below 70% of full health.
    EXPECT_LT(hero.LowestHpRate(), 0.7f) << "Nothing was dangerous";
}

// With the empty prefix, a name ends up as Story.IsPlayedFromTheFirstQuestToLevelThirty/Warrior.
INSTANTIATE_TEST_SUITE_P(, Story,
                         testing::Values(Calling{"Warrior", "Pilot Boathook", 1}, Calling{"Sura", "Pilot Cutlass", 0},
                                         Calling{"Ninja", "Pilot Knife", 2}, Calling{"Shaman", "Pilot Rattle", 4}),
                         testing::PrintToStringParamName());

} // namespace
} // namespace Fenwyr
