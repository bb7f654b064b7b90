/*
 * Plays a starter character through equipment, refining, sockets, skill books, shops and quests,
 * and compares its stats, bag and gold before and after each step. Most steps go through the
 * client handlers or the Adventurer, so a test lets some simulated time pass before it reads the
 * result from Me(). Rolls and the clock are set by hand: a test chooses its luck before the
 * request that draws on it, and jumps a day instead of waiting. Restarts in between show that
 * progress comes back from the save.
 */
#include "adventurer.hpp"
#include "characters/inventory/item_operations.hpp"
#include "characters/progression.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/tasks/clock.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/inventory_handlers.hpp"
#include "game/handlers/storage_handlers.hpp"
#include "gamedata/dialogs/npc_dialog.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/quests/quest.hpp"
#include "net/client/client_generic_actions.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "net/protocol/inventory_messages.hpp"
#include "net/protocol/storage_messages.hpp"
#include "net/saves/base_game_save_system.hpp"
#include "net/server/storage_access.hpp"
#include "records/character_data_extensions.hpp"
#include "records/social/chat_message.hpp"
#include "world/npcs/npc_entity.hpp"

#include <gtest/gtest.h>

namespace Fenwyr {
namespace {

using namespace Engine;
using namespace Testing;

// Both ends of a roll that runs from 0 up to 1. At the low end the tests expect a bead to take, at
// the high end they expect it to fail.
constexpr double kLucky = 0.0;
constexpr double kUnlucky = 0.999;

/// How a character of the starter game grows: by points, equipment, the workshop, books and quests.
class Growing : public testing::Test {
protected:
    // Every later draw returns this one sample until the next call, so the call must come before
    // the request whose outcome it decides. The sample is captured by value because the source
    // outlives this call.
    static void FixLuck(double sample) {
        Random::SetSource([sample] { return sample; });
    }

    // The index holds only until the bag changes, so callers look it up again for each request.
    static int Slot(std::string_view item) { return IndexOfNonEquipItem(Me(), IdOf(item)); }
    static CharacterItem Weapon() { return Me().GetEquipWeapons().rightHand; }
    static bool Offers(std::string_view quest) {
        return GameInstance::Quests.ValueOr(IdOf(quest))->CanReceiveQuest(Me());
    }

    // Stops the host, waits for the home scene and plays the first saved character again. What a
    // test reads afterwards comes from the save, so the values to compare with must be copied out
    // before the call.
    static void LeaveAndComeBack() {
        Network().StopHost();
        WaitUntil([] { return Scenes::ActiveName() == "home"; });
        PlayAlone(*LanRpgNetworkManager::SaveSystem().LoadCharacters().at(0));
    }

    // One day is 24 * 60 * 60 * 1000 = 86,400,000 milliseconds.
    static void SkipADay() { Clock::Simulate(Clock::UnixMilliseconds() + 86'400'000); }

    // Writes the finished record straight into the quest list, without tasks, dialog or reward.
    static void MarkCompleted(std::string_view quest) {
        CharacterQuest record = CharacterQuest::Create(IdOf(quest), 0);
        record.isComplete = true;
        Me().Quests().Add(record);
    }

    // Puts one enhancer in the bag and asks for it to be set into the weapon in the right hand.
    // The last -1 names no particular socket. The request needs the time that passes here before
    // its effect can be read.
    static void EnhanceWeapon(std::string_view enhancer) {
        Give(Me(), enhancer);
        GameInstance::ClientInventoryHandlers->RequestEnhanceSocketItem(
            {InventoryType::EquipWeaponRight, 0, IdOf(enhancer), -1}, {});
        PassTime(0.3f);
    }

    Adventurer hero;
};

// Adds the class name as a parameter, so that only the tests written with TEST_P run once per
// class.
class EachClass : public Growing, public testing::WithParamInterface<const char*> {};

TEST_P(EachClass, GainsFromEveryPieceAndPointAndKeepsItAfterARestart) {
    BeginAdventure(GetParam());
    Give(Me(), "Oilcloth Hat");
    Give(Me(), "Oilcloth Boots");
    const int bareHp = Me().MaxHp();
    const float bareArmor = Me().CachedData().GetArmor("Physical");

    hero.Wear("Oilcloth Hat");
    EXPECT_EQ(Me().CachedData().GetArmor("Physical"), bareArmor + 2);
    EXPECT_EQ(Me().MaxHp(), bareHp);
    // The hat alone has left the hit points as they were, so the rise of 60 belongs to wearing
    // both pieces.
    hero.Wear("Oilcloth Boots");
    EXPECT_EQ(Me().MaxHp(), bareHp + 60) << "Two pieces make a set";

    hero.TalkTo("Harbourmistress Nuvela");
    hero.HandIn("Where Is the Sea?");
    // Measured after the quest is handed in, so that nothing the quest gives is counted among the
    // 10 hit points that the spent points bring.
    const int hpBeforePoints = Me().MaxHp();
    hero.SpendPoints();
    EXPECT_EQ(Me().MaxHp(), hpBeforePoints + 10);

    const CharacterStats stats = Me().CachedData().Stats;
    const int broths = hero.Held("Kelp Broth");
    const std::vector<CharacterItem> worn = Me().EquipItems().Items();
    LeaveAndComeBack();
    EXPECT_EQ(Me().CachedData().Stats, stats);
    EXPECT_EQ(Me().EquipItems().Items(), worn);
    EXPECT_EQ(hero.Held("Kelp Broth"), broths);
    EXPECT_EQ(Me().Level(), 2);
}

// The class name becomes the end of the test's name, which GoogleTest allows only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(, EachClass, testing::Values("Warrior", "Sura", "Ninja", "Shaman"),
                         [](const testing::TestParamInfo<const char*>& run) { return run.param; });

TEST_F(Growing, AFullBagRefusesMoreUntilThingsAreStoredDismantledAndSold) {
    BeginAdventure();
    const auto takeOffShield = [] {
        GameInstance::ClientInventoryHandlers->RequestUnEquipWeapon({0, true, -1}, {});
        PassTime(0.3f);
        return IsEmptySlot(Me().GetEquipWeapons().leftHand);
    };
    Me().AcceptQuest(IdOf("A Roof of One's Own"));
    Give(Me(), "Grilled Fish", 4);
    // Stops when a single further hat would no longer fit, so the bag is full for whatever comes
    // next.
    while (!IncreasingItemsWillOverwhelming(Me(), IdOf("Oilcloth Hat"), 1)) {
        Give(Me(), "Oilcloth Hat");
        StepFrames(1);
    }
    const int hats = hero.Held("Oilcloth Hat");
    const int gold = Me().Gold();
    const std::vector<CharacterItem> bag = Me().NonEquipItems().Items();

    // Taking off the shield and completing the quest both need room in the bag. Each must be
    // refused as a whole, and the bag must stay exactly as it was.
    EXPECT_FALSE(takeOffShield());
    EXPECT_FALSE(Me().CompleteQuest(IdOf("A Roof of One's Own"), 0));
    EXPECT_EQ(Me().NonEquipItems().Items(), bag);

    // Looks for a hat before each request, since the one before may have emptied the slot, and
    // waits so that the next lookup sees the result.
    const auto threeTimes = [](const std::function<void(int)>& request) {
        for (int count = 0; count < 3; ++count) {
            request(Slot("Oilcloth Hat"));
            PassTime(0.3f);
        }
    };
    // The storage is opened through the dialog first, and only then do requests move hats into it.
    hero.TalkTo("Tallyman Tezbek");
    hero.Choose("My storage and my bank.");
    hero.Answer(NpcDialog::CONFIRM_MENU_INDEX);
    const StorageId storage = *GetStorageId(Me(), StorageType::Player, 0);
    threeTimes([&](int slot) {
        GameInstance::ClientStorageHandlers->RequestMoveItemToStorage(
            {storage.storageType, storage.storageOwnerId, slot, 1, -1, InventoryType::NonEquipItems, 0}, {});
    });
    EXPECT_EQ(std::ranges::count(GameInstance::ServerStorageHandlers->GetStorageItems(storage), IdOf("Oilcloth Hat"),
                                 &CharacterItem::dataId),
              3);
    threeTimes([](int slot) { GameInstance::ClientInventoryHandlers->RequestDismantleItem({slot, 1}, {}); });
    hero.TalkTo("Chandler Pimsa");
    hero.Choose("Show me your goods.");
    threeTimes([](int slot) { GameInstance::ClientInventoryHandlers->RequestSellItem({slot, 1}, {}); });

    EXPECT_TRUE(takeOffShield());
    EXPECT_TRUE(Me().CompleteQuest(IdOf("A Roof of One's Own"), 0));
    // Three hats were stored, three dismantled and three sold, which makes nine.
    EXPECT_EQ(hero.Held("Oilcloth Hat"), hats - 9);
    EXPECT_EQ(hero.Held("Bilge Iron"), 3);
    EXPECT_EQ(hero.Held("Plank Wall"), 3);
    // The gain is 30 + 72 = 102 gold. The 24 is four fifths of a price of 30.
    EXPECT_EQ(Me().Gold(), gold + 3 * 10 + 3 * 24) << "A shop keeps a fifth of the price";
}

TEST_F(Growing, PitchCarriesACutlassToPlusNineAndARiskyFailureDestroysOnlyAnother) {
    BeginAdventure();
    std::vector<std::string> announcements;
    ClientGenericActions::onClientReceiveChatMessage.Add(
        &Me(), [&](const ChatMessage& line) { announcements.push_back(line.message); });
    Me().SetGold(10'000);
    Give(Me(), "Bilge Iron", 30);
    Give(Me(), "Caulker's Pitch", 6);
    hero.TalkTo("Anchorsmith Borrun");

    // Without Pitch, this roll would fail the last two steps.
    FixLuck(0.5);
    for (int step = 0; step < 9; ++step) {
        // Steps 0 to 2 go without Pitch and steps 3 to 8 take one each, which uses up exactly the
        // six given.
        const std::vector<int> enhancers(step < 3 ? 0 : 1, IdOf("Caulker's Pitch"));
        GameInstance::ClientInventoryHandlers->RequestRefineItem({InventoryType::EquipWeaponRight, 0, enhancers}, {});
        PassTime(0.3f);
    }
    // Levels count from 1, so nine successful steps give level 10, which is shown as +9.
    EXPECT_EQ(Weapon().level, 10);
    EXPECT_EQ(hero.Held("Caulker's Pitch"), 0);
    EXPECT_EQ(std::ranges::count_if(announcements, [](const std::string& line) { return line.starts_with("Hero +9"); }),
              1);

    const int iron = hero.Held("Bilge Iron");
    // This second cutlass starts at level 8, or +7. With the roll still fixed at 0.5 and no Pitch
    // left, its next step fails. It is lost along with three iron, while the one in the hand keeps
    // its level.
    Give(Me(), "Deckhand Cutlass", 1, 8);
    hero.Refine("Deckhand Cutlass");
    EXPECT_EQ(hero.Held("Deckhand Cutlass"), 0);
    EXPECT_EQ(hero.Held("Bilge Iron"), iron - 3);
    EXPECT_EQ(hero.Held("Deckhand Boathook"), 1);
    EXPECT_EQ(Weapon().level, 10);
}

TEST_F(Growing, BonusesAndBeadsChangeTheStatsAndADulledBeadCostsGoldToRemove) {
    // Index of the first bead among the weapon's sockets; the second bead lands right after it, at
    // 6.
    constexpr int kFirstBeadSocket = 5;

    BeginAdventure();
    Me().SetLevel(5);
    Give(Me(), "Pilot Cutlass");
    hero.Wield("Pilot Cutlass");
    const CharacterStats plain = Me().CachedData().Stats;

    FixLuck(kLucky);
    EnhanceWeapon("Etching Scrimshaw Needle");
    const CharacterStats firstBonus = Me().CachedData().Stats;
    EXPECT_NE(firstBonus, plain);
    // The other end of the roll makes the second needle pick a different bonus. With the same
    // sample it could pick the first again, and the comparison would show nothing.
    FixLuck(kUnlucky);
    EnhanceWeapon("Scouring Scrimshaw Needle");
    const CharacterStats secondBonus = Me().CachedData().Stats;
    EXPECT_NE(secondBonus, firstBonus);
    EXPECT_NE(secondBonus, plain);

    FixLuck(kLucky);
    EnhanceWeapon("Glint Tidebead");
    EXPECT_FLOAT_EQ(Me().CachedData().Stats.criRate, secondBonus.criRate + 0.06f);
    FixLuck(kUnlucky);
    EnhanceWeapon("Surge Tidebead");
    // A failed bead still takes its socket, as a Dulled Bead, until it is removed.
    EXPECT_EQ(Weapon().sockets.at(kFirstBeadSocket + 1), IdOf("Dulled Bead"));

    const int gold = Me().Gold();
    // Removal goes by socket index, so the good bead next to it must stay. The emptied socket
    // reads 0.
    GameInstance::ClientInventoryHandlers->RequestRemoveEnhancerFromItem(
        {InventoryType::EquipWeaponRight, 0, kFirstBeadSocket + 1}, {});
    PassTime(0.3f);
    EXPECT_EQ(Weapon().sockets.at(kFirstBeadSocket), IdOf("Glint Tidebead"));
    EXPECT_EQ(Weapon().sockets.at(kFirstBeadSocket + 1), 0);
    EXPECT_EQ(Me().Gold(), gold - 100);
}

TEST_F(Growing, ARingTakesABeadOnlyOnceItIsBored) {
    BeginAdventure();
    FixLuck(kLucky);
    for (const char* item : {"Ropeknot Ring", "Hull Tidebead", "Boring Scrimshaw Needle"}) {
        Give(Me(), item);
    }
    // Calls the rule itself instead of sending a request, so the answer comes back at once. Only
    // one Hull Tidebead is given, and the try that is refused must leave it for the last one.
    const auto enhance = [](std::string_view enhancer) {
        UITextKeys message = UITextKeys::NONE;
        return EnhanceSocketItem(Me(), InventoryType::NonEquipItems, Slot("Ropeknot Ring"), IdOf(enhancer), -1,
                                 message);
    };
    EXPECT_FALSE(enhance("Hull Tidebead"));
    EXPECT_TRUE(enhance("Boring Scrimshaw Needle"));
    EXPECT_TRUE(enhance("Hull Tidebead"));
}

TEST_F(Growing, ASecondPrimerMustWaitEvenAcrossARestart) {
    BeginAdventure();
    Give(Me(), "Knotlore Primer", 2);
    // With the roll fixed to succeed, a level that does not rise can only come from the wait.
    FixLuck(kLucky);
    const auto readAndLearn = [this] {
        hero.Use("Knotlore Primer");
        return Me().CachedData().GetSkill("Knotlore");
    };
    EXPECT_EQ(readAndLearn(), 1);
    EXPECT_EQ(readAndLearn(), 1);
    LeaveAndComeBack();
    EXPECT_EQ(readAndLearn(), 1);
    // Of the two primers only the first has been used: the refused readings, before and after the
    // restart, cost nothing.
    EXPECT_EQ(hero.Held("Knotlore Primer"), 1);
    SkipADay();
    EXPECT_EQ(readAndLearn(), 2);
}

TEST_F(Growing, AStoryQuestPaysItsChosenRewardOnceAndOnlyWhenDone) {
    BeginAdventure();
    hero.TalkTo("Harbourmistress Nuvela");
    hero.HandIn("Where Is the Sea?");
    hero.Accept("Supper Hops");
    TravelTo("Wrackweed Shoals");
    hero.TalkTo("Mudguide Oshka");
    // The quest is accepted but its hunt is not done, so handing it in must throw.
    EXPECT_THROW(hero.HandIn("Supper Hops", 3), std::runtime_error);

    hero.Hunt("Cockle Hopper", 5);
    hero.TalkTo("Mudguide Oshka");
    // Rewards are numbered from 0, so 3 is the fourth choice, the bow. The cutlass must not come
    // with it.
    hero.HandIn("Supper Hops", 3);
    EXPECT_EQ(hero.Held("Pilot Bow"), 1);
    EXPECT_EQ(hero.Held("Pilot Cutlass"), 0);
    EXPECT_FALSE(Offers("Supper Hops"));
}

TEST_F(Growing, TheDailyQuestReturnsTheNextDay) {
    BeginAdventure();
    MarkCompleted("Supper Hops");
    Give(Me(), "Raw Fish", 7);
    hero.TalkTo("Chandler Pimsa");
    hero.Accept("Today's Catch");
    hero.TalkTo("Chandler Pimsa");
    hero.HandIn("Today's Catch");
    // Five of the seven fish are handed over.
    EXPECT_EQ(hero.Held("Raw Fish"), 2);
    // The refusal is checked before the clock moves, so that the new offer can only come from the
    // day that has passed.
    EXPECT_FALSE(Offers("Today's Catch"));
    SkipADay();
    EXPECT_TRUE(Offers("Today's Catch"));
}

} // namespace
} // namespace Fenwyr
