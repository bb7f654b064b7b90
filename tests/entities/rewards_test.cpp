/*
 * Plays out kills, quests, spawn areas and item uses in a running game and checks what they leave
 * in bags, purses and levels. A test adds its own data first, then starts the proving ground,
 * takes a character and acts, and usually lets game time pass before it looks, since requests
 * travel and warps and respawns take seconds. With two players the guest's Peer is made before the
 * host starts, and is admitted after the host opens its game. The host's objects hold the server's
 * figures, while Ask reads the guest's own copy. Many sums rest on the Dummy, which has 100 hit
 * points and is worth 60 experience and 10 gold.
 */
#include "engine/scene/scenes.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "game/handlers/party_handlers.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/protocol/guild_messages.hpp"
#include "net/protocol/party_messages.hpp"
#include "records/character_data_extensions.hpp"
#include "records/social/guild_data.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/two_players.hpp"
#include "support/peer.hpp"
#include "world/drops/item_drop_entity.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

using Engine::Content::AddFile;
using enum UITextKeys;

// Finds the entities of a type and leaves out those that exist without being spawned. The pointers
// own nothing, and the list shows one moment only, so the tests call it again after time has
// passed instead of keeping it.
template <typename T>
std::vector<T*> Spawned() {
    std::vector<T*> all = Engine::Scenes::FindAll<T>();
    std::erase_if(all, [](const T* entity) { return !entity->IsSpawned(); });
    return all;
}

// Hunt asks for two Dummy kills and four Pebbles, and pays 7 gold and two Tonics. Its callers add
// it before StartProvingGround, and before the Peer is made where there is a guest.
void AddHuntingQuest() {
    AddFile("data/quests.json", R"({"Hunt": {"type": "Quest", "rewardGold": 7,
        "rewardItems": [{"item": "Tonic", "amount": 2}],
        "randomTasks": [{"tasks": [{"taskType": "KillMonster", "monsterCharacterAmount": ["Dummy", 2]},
                                   {"taskType": "CollectItem", "itemAmount": {"item": "Pebble", "amount": 4}}]}]}})");
}

TEST(Rewards, AKillPaysOnceAndItsLootCanBePickedUp) {
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    BaseMonsterCharacterEntity& dummy = Spawn("templates/dummy", {0, 0, 1});

    Strike(hero, dummy, 500);
    // The strike has already killed the dummy and had its death handled, so this handles the same
    // death a second time. Were it paid again, the hero would reach 120 experience, which is level
    // 2 with 20 left, and the check for 60 would fail.
    dummy.ValidateRecovery(hero.GetInfo());
    PassTime(1);
    EXPECT_EQ(hero.Exp(), 60);
    EXPECT_EQ(hero.Gold(), 1010);
    ASSERT_EQ(Spawned<ItemDropEntity>().size(), 1u);

    hero.CallCmdPickupNearbyItems();
    PassTime(2);
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Pebble")), 3);
    EXPECT_TRUE(Spawned<BaseMonsterCharacterEntity>().empty());

    // The second kill brings 60 + 60 = 120 experience. Level 1 takes 100 of it, so the hero stands
    // at level 2 with 20 carried over.
    Strike(hero, Spawn("templates/dummy", {0, 0, 1}), 500);
    EXPECT_EQ(hero.Level(), 2);
    EXPECT_EQ(hero.Exp(), 20);
}

TEST(Rewards, APetsKillingBlowPaysItsPlayerAndTheMonsterGoes) {
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    BaseMonsterCharacterEntity& pet = Spawn("templates/dummy", {0, 0, 2});
    pet.Summon(hero, SummonType::Skill, 1);
    BaseMonsterCharacterEntity& prey = Spawn("templates/dummy", {0, 0, 4});

    // The hero deals only 20 of the damage and the pet the rest, yet the hero must get the full 60
    // experience. A pet's blow thus counts as its player's, and no share is lost to the pet.
    Strike(hero, prey, 20);
    Strike(pet, prey, 500);
    PassTime(3);
    EXPECT_EQ(hero.Exp(), 60);
    EXPECT_EQ(hero.Gold(), 1010);
    // Compares addresses. The pet is a monster entity as well, so the list is not empty: it must
    // hold the pet and no longer the prey.
    EXPECT_EQ(Spawned<BaseMonsterCharacterEntity>(), std::vector{&pet});
}

TEST(Rewards, AnItemThatDoesNotStackDropsOneByOne) {
    // A maxStack of 0 gives no size by which to divide an amount into stacks. Three Grit must
    // still come down as three drops, neither one heap of three nor none at all.
    AddFile("data/grit.json", R"({"Grit": {"type": "JunkItem", "maxStack": 0},
      "Sandbag": {"type": "MonsterCharacter", "stats": {"baseStats": {"hp": 100, "fallResistance": 1}},
        "itemDropManager": {"randomItems": {"item": "Grit", "minAmount": 3, "maxAmount": 3, "dropRate": 1}}}})");
    AddFile("templates/sandbag.json", R"({"template": "templates/dummy",
      "components": {"MonsterCharacterEntity": {"characterDatabase": "Sandbag"}}})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();

    Strike(hero, Spawn("templates/sandbag", {0, 0, 1}), 500);
    PassTime(1);
    EXPECT_EQ(Spawned<ItemDropEntity>().size(), 3u);
}

// A weapon that evolves gathers the score of each monster that it kills, until its score has passed the cap; near
// the largest number the sum stops there. A weapon that does not evolve keeps its seed.
TEST(Rewards, AnEvolvingWeaponGathersTheScoreOfWhatItKills) {
    AddFile("data/vine.json", R"({"Vine": {"type": "WeaponItem", "weaponType": "Blade", "evolutionPoint": true},
      "Sapling": {"type": "MonsterCharacter", "stats": {"baseStats": {"hp": 100, "fallResistance": 1}},
        "evulationScore": 300000000}})");
    AddFile("templates/sapling.json", R"({"template": "templates/dummy",
      "components": {"MonsterCharacterEntity": {"characterDatabase": "Sapling"}}})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    constexpr int kLargest = std::numeric_limits<int>::max();
    // The weapon's score is kept in its randomSeed: score is the value before the kill, after the
    // one expected once the kill has been counted.
    struct Kill {
        const char* weapon;
        int score;
        int after;
    };
    // One Sapling adds 300000000. From 5 that makes 300000005. A score of exactly 2000000000 may
    // still gather, but 2300000000 does not fit an int, so it stops at 2147483647. At 2000000001
    // the cap is passed and nothing is added. The Sword does not evolve and keeps its 5.
    for (const auto [weapon, score, after] : {Kill{"Vine", 5, 300000005},
                                              {"Vine", 2000000000, kLargest},
                                              {"Vine", 2000000001, 2000000001},
                                              {"Sword", 5, 5}}) {
        // The hands are changed on a copy and take effect only through SetEquipWeapons. A new
        // weapon in each round keeps the score of the round before out of the sum.
        EquipWeapons hands = hero.GetEquipWeapons();
        hands.rightHand = CharacterItem::Create(IdOf(weapon));
        hands.rightHand.randomSeed = score;
        hero.SetEquipWeapons(hands);
        Strike(hero, Spawn("templates/sapling", {0, 0, 1}), 500);
        PassTime(0.5f);
        EXPECT_EQ(hero.GetEquipWeapons().rightHand.randomSeed, after) << weapon << " at " << score;
    }
}

TEST(Rewards, AreSplitByDamageAndAFarStrongerKillerGetsNone) {
    Peer guest([] { StartProvingGround(); });
    StartProvingGround();
    BasePlayerCharacterEntity& hero = HostOnLan();
    BasePlayerCharacterEntity& visitor = Admit(guest);

    BaseMonsterCharacterEntity& shared = Spawn("templates/dummy", {0, 0, 3});
    // Of the 100 hit points the visitor takes 75 and the hero 25, so the 60 experience splits into
    // 45 and 15. The last blow is the hero's and earns nothing extra.
    Strike(visitor, shared, 75);
    Strike(hero, shared, 25);
    PassTime(0.5f);
    EXPECT_EQ(hero.Exp(), 15);
    EXPECT_EQ(guest.Ask([] { return std::to_string(Me().Exp()); }), "45");

    hero.SetLevel(16);
    // Read after the shared kill, so that its gold does not count here. A hero of level 16 must
    // then get no gold at all from a monster of the same kind.
    const int gold = hero.Gold();
    Strike(hero, Spawn("templates/dummy", {0, 0, 3}), 500);
    EXPECT_EQ(hero.Gold(), gold);
}

TEST(Rewards, TheKillersWarpOutlastsTheMonster) {
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    BaseMonsterCharacterEntity& dummy = Spawn("templates/dummy", {0, 0, 1});
    // The way leads to the map that the hero is already on, so the warp shows as a move from x 0
    // to x -20.
    dummy.warpMap = GameInstance::MapInfos.ValueOr(hero.CurrentMapName());
    dummy.warpPosition = {-20, 0, 0};

    Strike(hero, dummy, 500);
    // After 2.5 seconds the monster is gone and the hero has not moved yet; the warp falls due
    // within the next second. It therefore must not depend on the fallen monster still being
    // there.
    PassTime(2.5f);
    EXPECT_TRUE(Spawned<BaseMonsterCharacterEntity>().empty());
    EXPECT_NEAR(hero.Position().x, 0, 0.1f);
    PassTime(1);
    EXPECT_NEAR(hero.Position().x, -20, 0.1f);
}

// On a timed map, a fallen foe whose way leads on within the map has not ended the run, and the killer is told so.
TEST(Rewards, AFoesWayOnWithinATimedMapIsNoWonRun) {
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    // Switched on before the kill, so that the message that must come and the one that must not
    // can both be looked for afterwards.
    KeepGameMessages();
    BaseMapInfo& map = *GameInstance::MapInfos.ValueOr(hero.CurrentMapName());
    map.mapTime = 5;
    BaseMonsterCharacterEntity& dummy = Spawn("templates/dummy", {0, 0, 1});
    // The foe's way points to the very map record that was just given a time. That makes it a way
    // on within the map and not one that leads out of it.
    dummy.warpMap = &map;
    dummy.warpPosition = {-20, 0, 0};

    Strike(hero, dummy, 500);
    PassTime(3.5f);
    EXPECT_NEAR(hero.Position().x, -20, 0.1f);
    EXPECT_TRUE(WasTold(UITextKeys::UI_LABEL_FOE_FALLEN_SENT_ON));
    EXPECT_FALSE(WasTold(UITextKeys::UI_LABEL_RUN_WON));
}

/// The host's character founds a party, by default one that shares all, and the guest's joins it.
void FormParty(BasePlayerCharacterEntity& hero, BasePlayerCharacterEntity& visitor, Peer& guest,
               RequestCreatePartyMessage sharing = {.shareExp = true, .shareItem = true}) {
    GameInstance::ClientPartyHandlers->RequestCreateParty(sharing, {});
    // The invitation needs a party to invite to, and creating one is a request that takes time. As
    // the hero's party id is above zero from here on, the last wait below cannot be met by two
    // characters who both have no party.
    WaitUntil([&] { return hero.PartyId() > 0; });
    GameInstance::ClientPartyHandlers->RequestSendPartyInvitation({visitor.Id()}, {});
    // Gives the invitation time to arrive, as the guest can only accept what has reached it.
    PassTime(0.3f);
    // The lambda runs on the guest and captures nothing; the inviter's id is handed over as an
    // argument beside it.
    guest.Do(
        [](const std::string& inviterId) {
            GameInstance::ClientPartyHandlers->RequestAcceptPartyInvitation({1, inviterId}, {});
        },
        hero.Id());
    WaitUntil([&] { return visitor.PartyId() == hero.PartyId(); });
}

TEST(Rewards, APartysKillCountsOnceForEachMembersQuest) {
    AddHuntingQuest();
    Peer guest([] { StartProvingGround(); });
    StartProvingGround();
    BasePlayerCharacterEntity& hero = HostOnLan();
    BasePlayerCharacterEntity& visitor = Admit(guest);
    FormParty(hero, visitor, guest);
    hero.AcceptQuest(IdOf("Hunt"));
    visitor.AcceptQuest(IdOf("Hunt"));

    BaseMonsterCharacterEntity& dummy = Spawn("templates/dummy", {0, 0, 3});
    // Both members have a hand in the kill, 50 damage each, and both belong to the party. A member
    // could so be counted twice, once for its damage and once for its party, but each quest must
    // show 1.
    Strike(visitor, dummy, 50);
    Strike(hero, dummy, 50);

    EXPECT_EQ(hero.Quests()[0].CountKillMonster(IdOf("Dummy")), 1);
    EXPECT_EQ(visitor.Quests()[0].CountKillMonster(IdOf("Dummy")), 1);
    EXPECT_EQ(hero.Exp(), visitor.Exp());
    // Half of the Dummy's 60 experience is the least that either may get; the exact share in a
    // party is checked further below.
    EXPECT_GE(hero.Exp(), 30);
}

/// A foe that lets fall four of an item that does not stack, and pays 10 gold.
void AddSandbag() {
    AddFile("data/grit.json", R"({"Grit": {"type": "JunkItem", "maxStack": 1},
      "Sandbag": {"type": "MonsterCharacter", "stats": {"baseStats": {"hp": 100, "fallResistance": 1}},
        "randomGold": [[10, 10]],
        "itemDropManager": {"randomItems": {"item": "Grit", "minAmount": 4, "maxAmount": 4, "dropRate": 1}}}})");
    // The template takes over the Dummy's and changes only the database entry, so a Sandbag
    // differs from it in its data alone.
    AddFile("templates/sandbag.json", R"({"template": "templates/dummy",
      "components": {"MonsterCharacterEntity": {"characterDatabase": "Sandbag"}}})");
}

// Drops that go straight into the bags are dealt round the looters in turn; one that does not fit is not handed out,
// and the next goes to the next looter.
TEST(Rewards, DropsThatGoStraightIntoTheBagsAreDealtInTurnAndOnlyWhereTheyFit) {
    AddSandbag();
    constexpr std::string_view kStraightIntoTheBag = R"({"monsterDeadDropItemMode": "Immediately"})";
    // The guest is started with the same setting as the host, so both play by the same rule for
    // drops.
    Peer guest([&] { StartProvingGround(kStraightIntoTheBag); });
    StartProvingGround(kStraightIntoTheBag);
    KeepGameMessages();
    BasePlayerCharacterEntity& hero = HostOnLan();
    BasePlayerCharacterEntity& visitor = Admit(guest);
    FormParty(hero, visitor, guest);

    // Four Grit among two looters make two turns each. Nothing may be left on the ground in this
    // mode.
    Strike(hero, Spawn("templates/sandbag", {0, 0, 2}), 500);
    PassTime(0.5f);
    EXPECT_EQ(Held(hero, "Grit"), 2);
    EXPECT_EQ(Held(visitor, "Grit"), 2);
    EXPECT_TRUE(Spawned<ItemDropEntity>().empty());

    // Two Grit and ten Caps leave the hero no room for another. Its two turns of the next four
    // Grit come to nothing, and the visitor gets only its own two, 2 + 2 = 4, not the hero's as
    // well.
    Give(hero, "Cap", 10);
    Strike(hero, Spawn("templates/sandbag", {0, 0, 2}), 500);
    PassTime(0.5f);
    EXPECT_TRUE(WasTold(UI_ERROR_WILL_OVERWHELMING));
    EXPECT_EQ(Held(hero, "Grit"), 2);
    EXPECT_EQ(Held(visitor, "Grit"), 4);
}

// What a foe lets fall as its fall sends the killer off the map goes into the looters' bags, none of it lost: what
// does not fit one looter goes to another who can carry it, and what fits nobody lies on the ground as it would have.
TEST(Rewards, WhatAFoeLetsFallAsItSendsTheKillerAwayGoesToTheLootersWhoCanCarryIt) {
    AddSandbag();
    Peer guest([] { StartProvingGround(); });
    StartProvingGround();
    BasePlayerCharacterEntity& hero = HostOnLan();
    BasePlayerCharacterEntity& visitor = Admit(guest);
    FormParty(hero, visitor, guest);
    // Kills a new Sandbag whose fall sends the killer to another map, then waits half a second for
    // the loot to be dealt.
    const auto strikeDown = [&] {
        BaseMonsterCharacterEntity& sandbag = Spawn("templates/sandbag", {0, 0, 2});
        sandbag.warpMap = GameInstance::MapInfos.ValueOr("Arena");
        Strike(hero, sandbag, 500);
        PassTime(0.5f);
    };

    // Twelve Caps fill the hero's bag, so the visitor must end with all four Grit. Unlike in the
    // test above, the hero's turns are passed on here and do not lapse.
    Give(hero, "Cap", 12);
    strikeDown();
    EXPECT_EQ(Held(hero, "Grit"), 0);
    EXPECT_EQ(Held(visitor, "Grit"), 4) << "what the killer could not carry was lost";
    EXPECT_TRUE(Spawned<ItemDropEntity>().empty());

    // The visitor's four Grit and eight Caps make twelve items, as many as fill the hero's bag.
    // Now neither can carry a Grit, so the visitor stays at 4 and the four new ones lie on the
    // ground as four drops.
    Give(visitor, "Cap", 8);
    strikeDown();
    EXPECT_EQ(Held(visitor, "Grit"), 4);
    EXPECT_EQ(Spawned<ItemDropEntity>().size(), 4u) << "what fitted nobody was lost instead of lying on the ground";
}

TEST(Rewards, APartyMemberSharesEachKindOfRewardOnlyWithinItsOwnDistance) {
    Peer guest([] { StartProvingGround(); });
    StartProvingGround();
    BasePlayerCharacterEntity& hero = HostOnLan();
    BasePlayerCharacterEntity& visitor = Admit(guest);
    FormParty(hero, visitor, guest);
    // The visitor will stand about 20 away, beyond the 5 for experience, so the killer keeps all
    // 60. A distance of 0 for items sets no limit: the 10 gold is still split into 5 and 5.
    GameInstance::Singleton()->partyShareExpDistance = 5;
    GameInstance::Singleton()->partyShareItemDistance = 0;
    visitor.Teleport({20, 0, 0}, Math::kIdentity, false);
    PassTime(0.5f);
    const int heroGold = hero.Gold();
    const int visitorGold = visitor.Gold();

    Strike(hero, Spawn("templates/dummy", {0, 0, 1}), 500);
    PassTime(0.5f);
    EXPECT_EQ(hero.Exp(), 60);
    EXPECT_EQ(visitor.Exp(), 0);
    EXPECT_EQ(hero.Gold() - heroGold, 5);
    EXPECT_EQ(visitor.Gold() - visitorGold, 5);
}

// Each switch of the party decides one kind of sharing, however near the members stand; what the party does not share
// goes to the killer as if it had no party. The leader changes the switches between the kills.
TEST(Rewards, APartySharesOnlyWhatItsSwitchesShare) {
    Peer guest([] { StartProvingGround(); });
    StartProvingGround();
    BasePlayerCharacterEntity& hero = HostOnLan();
    BasePlayerCharacterEntity& visitor = Admit(guest);
    FormParty(hero, visitor, guest, {.shareExp = false, .shareItem = false});
    visitor.Teleport({20, 0, 0}, Math::kIdentity, false);
    // The two switches, and what each member must hold after one kill that starts from no
    // experience and no gold.
    struct Case {
        bool shareExp;
        bool shareItem;
        int heroExp;
        int visitorExp;
        int heroGold;
        int visitorGold;
    };
    // Gold is merely divided, 10 into 5 and 5, but shared experience grows: each member gets 45,
    // which is 90 in all against the 60 of a lone killer.
    for (const Case& sharing : {Case{false, false, 60, 0, 10, 0}, Case{true, false, 45, 45, 10, 0},
                                Case{false, true, 60, 0, 5, 5}, Case{true, true, 45, 45, 5, 5}}) {
        GameInstance::ClientPartyHandlers->RequestChangePartySetting({sharing.shareExp, sharing.shareItem}, {});
        // Waits for the server's record of the party, which must show both switches before the
        // next kill. In the first round it already agrees, as the party was founded with both off.
        WaitUntil([&] {
            const PartyData* party = GameInstance::ServerPartyHandlers->TryGetParty(hero.PartyId());
            return party->shareExp == sharing.shareExp && party->shareItem == sharing.shareItem;
        });
        // Without this the rounds would add up. The hero's 60 and then 45 would make 105, which is
        // level 2 with 5 left instead of the 45 expected.
        for (BasePlayerCharacterEntity* member : {&hero, &visitor}) {
            member->SetExp(0);
            member->SetGold(0);
        }
        // Lets the zeroes reach the guest, whose own copy is compared below.
        PassTime(0.3f);

        Strike(hero, Spawn("templates/dummy", {0, 0, 1}), 500);
        PassTime(0.5f);
        const std::string what = fmt::format("sharing exp {}, items {}", sharing.shareExp, sharing.shareItem);
        EXPECT_EQ(hero.Exp(), sharing.heroExp) << what;
        EXPECT_EQ(hero.Gold(), sharing.heroGold) << what;
        EXPECT_EQ(guest.Ask([] { return fmt::format("{} exp, {} gold", Me().Exp(), Me().Gold()); }),
                  fmt::format("{} exp, {} gold", sharing.visitorExp, sharing.visitorGold))
            << what;
    }
}

TEST(Quests, PayOnlyWhenDoneAndOnlyOnce) {
    AddHuntingQuest();
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    hero.AcceptQuest(IdOf("Hunt"));
    // One Pebble more than the quest collects, so exactly one must be left when it has taken its
    // four.
    Give(hero, "Pebble", 5);

    Strike(hero, Spawn("templates/dummy", {0, 0, 9}), 500);
    // The Pebbles suffice, but only one of the two kills is done, so the quest is refused.
    EXPECT_FALSE(hero.CompleteQuest(IdOf("Hunt"), 0));
    Strike(hero, Spawn("templates/dummy", {0, 0, 9}), 500);
    // Read after the second kill, so that the kill's own gold is not taken for part of the reward.
    // The 7 may be added once, though the quest is handed in twice.
    const int gold = hero.Gold();
    EXPECT_TRUE(hero.CompleteQuest(IdOf("Hunt"), 0));
    EXPECT_FALSE(hero.CompleteQuest(IdOf("Hunt"), 0));

    EXPECT_EQ(hero.Gold(), gold + 7);
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Pebble")), 1);
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Tonic")), 2);
}

TEST(Quests, AreHandedInOnlyBelowTheirTopLevelAndByTheLeaderOfAGuild) {
    AddFile("data/oath.json", R"({"Oath": {"type": "Quest", "rewardGold": 7,
        "requirement": {"maxLevel": 5, "requiredGuildLeader": true}}})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    hero.AcceptQuest(IdOf("Oath"));
    // Sends the request to hand in, gives it time, and reports whether the quest is now complete.
    // After a refusal the quest stays open, so the next call can try again.
    const auto handIn = [&hero] {
        hero.CallCompleteQuest(IdOf("Oath"));
        PassTime(0.2f);
        return hero.Quests()[0].isComplete;
    };

    hero.SetLevel(4);
    EXPECT_FALSE(handIn()) << "outside a guild";
    GameInstance::ClientGuildHandlers->RequestCreateGuild({"Wardens"}, {});
    WaitUntil([&] { return hero.GuildId() > 0; });
    GuildData& guild = *GameInstance::ServerGuildHandlers->TryGetGuild(hero.GuildId());
    // Changes the leader in the server's own guild record, which is what the request is judged by.
    // The hero stays a member and merely stops leading.
    guild.leaderId = "someone else";
    EXPECT_FALSE(handIn()) << "as a member who does not lead";
    guild.leaderId = hero.Id();
    // The maxLevel of 5 is itself shut out: level 5 is refused and level 4 passes, even though the
    // hero leads the guild in both cases.
    hero.SetLevel(5);
    EXPECT_FALSE(handIn()) << "at the top level";
    hero.SetLevel(4);
    const int gold = hero.Gold();
    EXPECT_TRUE(handIn());
    EXPECT_EQ(hero.Gold(), gold + 7);
}

TEST(Quests, AnItemThatItsUseHandsInIsNotUsedAndItsSlotsNewItemIsKept) {
    AddFile("data/quests.json", R"({"Taste": {"type": "Quest", "autoAcceptQuest": true,
        "rewardItems": [{"item": "Cap", "amount": 1}],
        "randomTasks": [{"tasks": [{"taskType": "UseItem", "useItem": {"item": "Tonic", "amount": 1}},
                                   {"taskType": "CollectItem", "itemAmount": {"item": "Tonic", "amount": 1}}]}]}})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    hero.AcceptQuest(IdOf("Taste"));
    // The only Tonic in the bag serves both tasks: its use fulfils one, and the quest collects it
    // for the other.
    const int tonic = Give(hero, "Tonic");
    hero.SetCurrentHp(10);

    // The use completes the quest at once, without a call to CompleteQuest. By then the Tonic is
    // collected and the reward has been given, so the slot may hold the Cap. The use must stop
    // there, or it would take the Cap in the Tonic's place.
    ASSERT_TRUE(hero.CallCmdUseItem(tonic));
    PassTime(0.3f);
    EXPECT_TRUE(hero.Quests()[0].isComplete);
    EXPECT_EQ(Held(hero, "Tonic"), 0);
    EXPECT_EQ(Held(hero, "Cap"), 1);
    // A Tonic drunk at 10 hit points brings them to 40 or more, as the test of stacks below shows.
    // Fewer than 40 means that none was drunk.
    EXPECT_LT(hero.CurrentHp(), 40);
}

// The quest view's two requests: to follow a quest, and to hand it in with the first reward.
TEST(Quests, AGuestFollowsAndHandsInAQuestByItsOwnRequests) {
    AddFile("data/chore.json", R"({"Chore": {"type": "Quest", "rewardGold": 7}})");
    Peer guest([] { StartProvingGround(); });
    StartProvingGround();
    HostOnLan();
    BasePlayerCharacterEntity& visitor = Admit(guest);
    visitor.AcceptQuest(IdOf("Chore"));
    const int gold = visitor.Gold();
    // Gives the accepted quest time to reach the guest, which refers to it in both requests.
    PassTime(0.3f);

    guest.Do([] {
        Me().CallCmdChangeQuestTracking(IdOf("Chore"), true);
        Me().CallCompleteQuest(IdOf("Chore"));
    });
    PassTime(0.5f);
    // The gold is read on the host and the two marks on the guest, so the requests must have
    // arrived and their outcome must have come back.
    EXPECT_EQ(visitor.Gold(), gold + 7);
    EXPECT_EQ(guest.Ask([] {
        const CharacterQuest& entry = Me().Quests()[0];
        return std::string(entry.isTracking ? "followed" : "-") + (entry.isComplete ? " and done" : "");
    }),
              "followed and done");
}

// The monster that a completed quest raises stands at the player, at a level within its kind's spread, never to
// respawn.
TEST(Quests, AQuestCompletedRaisesItsMonsterOnceAtThePlayer) {
    AddFile("data/warden.json", R"({"Warden": {"type": "MonsterCharacter", "defaultLevel": 10,
        "stats": {"baseStats": {"hp": 10, "fallResistance": 1}}},
      "Wake": {"type": "Quest", "summonMonsterAfterCompleteQuest": "templates/warden"}})");
    AddFile("templates/warden.json", R"({"template": "templates/dummy",
      "components": {"MonsterCharacterEntity": {"characterDatabase": "Warden"}}})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    hero.Teleport({4, 0, 4}, Math::kIdentity, false);
    hero.AcceptQuest(IdOf("Wake"));
    ASSERT_TRUE(Spawned<BaseMonsterCharacterEntity>().empty());

    ASSERT_TRUE(hero.CompleteQuest(IdOf("Wake"), 0));
    PassTime(0.5f);
    ASSERT_EQ(Spawned<BaseMonsterCharacterEntity>().size(), 1u);
    // The list is a temporary, but the reference is to the monster that its pointer leads to and
    // outlasts it.
    BaseMonsterCharacterEntity& warden = *Spawned<BaseMonsterCharacterEntity>()[0];
    EXPECT_EQ(warden.DataId(), IdOf("Warden"));
    EXPECT_LE(Math::Distance(warden.Position(), hero.Position()), 1.0f);
    // The default level of 10 is the lowest allowed, and 14 the highest: 15 already lies outside.
    EXPECT_GE(warden.Level(), 10);
    EXPECT_LT(warden.Level(), 15);
    EXPECT_TRUE(warden.dontSpawnAfterDead);
}

TEST(SpawnAreas, ReplaceAMonsterWhoeverKilledIt) {
    AddFile("scenes/yard.json", R"({"children": [
        {"components": {"BoxCollider": {"center": [0, -0.5, 0], "size": [80, 1, 80]}, "NavMeshSurface": {}}},
        {"position": [20, 0, 0], "components": {"MonsterSpawnArea": {"spawningPrefabs": [{"prefab": "templates/dummy", "amount": 2, "level": 1}]}}}]})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    ASSERT_EQ(Spawned<BaseMonsterCharacterEntity>().size(), 2u);

    BaseMonsterCharacterEntity& starved = *Spawned<BaseMonsterCharacterEntity>()[1];
    Strike(hero, *Spawned<BaseMonsterCharacterEntity>()[0], 500);
    // This monster dies without a killer: its hit points are set to zero and its death is handled
    // with an empty EntityInfo. The area has to replace it just like the one that the hero struck
    // down.
    starved.SetCurrentHp(0);
    starved.ValidateRecovery(EntityInfo::Empty);
    PassTime(3);
    EXPECT_TRUE(Spawned<BaseMonsterCharacterEntity>().empty());

    // Three seconds after the deaths the area is empty; after nine it must be back at its full
    // two, both with whole hit points and near its centre.
    PassTime(6);
    ASSERT_EQ(Spawned<BaseMonsterCharacterEntity>().size(), 2u);
    for (const BaseMonsterCharacterEntity* monster : Spawned<BaseMonsterCharacterEntity>()) {
        EXPECT_EQ(monster->CurrentHp(), 100);
        EXPECT_LE(Math::Distance(monster->Position(), Vector3{20, 0, 0}), 5.5f);
    }
}

TEST(SpawnAreas, GiveMonstersTheLevelOfTheirKindAndTheFactionOfTheArea) {
    AddFile("data/kinds.json", R"({"Reef": {"type": "Faction"},
        "Nine": {"type": "MonsterCharacter", "defaultLevel": 9, "stats": {"baseStats": {"hp": 10}}},
        "Ten": {"type": "MonsterCharacter", "defaultLevel": 10, "stats": {"baseStats": {"hp": 10}}},
        "Twenty": {"type": "MonsterCharacter", "defaultLevel": 20, "stats": {"baseStats": {"hp": 10}}}})");
    std::map<int, int> lowestByKind;
    // Writes one template for each kind, alike but for the database entry, and notes the kind's
    // default level under its id for the checks below.
    for (const auto& [name, level] : {std::pair("Nine", 9), {"Ten", 10}, {"Twenty", 20}}) {
        AddFile("templates/" + std::string(name) + ".json",
                R"({"template": "templates/dummy", "components": {"MonsterCharacterEntity": {"characterDatabase": ")" +
                    std::string(name) + R"("}}})");
        lowestByKind[IdOf(name)] = level;
    }
    // The area asks for level 50 throughout, yet the monsters must take the level of their own
    // kind. The amounts 5, 5 and 10 make the 20 counted below.
    AddFile("scenes/yard.json", R"({"children": [
        {"components": {"BoxCollider": {"center": [0, -0.5, 0], "size": [80, 1, 80]}, "NavMeshSurface": {}}},
        {"position": [20, 0, 0], "components": {"MonsterSpawnArea": {"faction": "Reef", "randomRadius": 4,
          "spawningPrefabs": [{"prefab": "templates/Nine", "amount": 5, "level": 50}, {"prefab": "templates/Ten", "amount": 5, "level": 50}, {"prefab": "templates/Twenty", "amount": 10, "level": 50}]}}}]})");
    StartProvingGround();
    PlayAlone();

    std::set<int> twenties;
    ASSERT_EQ(Spawned<BaseMonsterCharacterEntity>().size(), 20u);
    for (const BaseMonsterCharacterEntity* monster : Spawned<BaseMonsterCharacterEntity>()) {
        const int lowest = lowestByKind.at(monster->DataId());
        EXPECT_GE(monster->Level(), lowest);
        // Kinds of default level 9 and 10 come at exactly that level here, while the kind of level
        // 20 may come at 20 or 21.
        EXPECT_LE(monster->Level(), lowest < 20 ? lowest : lowest + 1);
        if (lowest == 20) {
            twenties.insert(monster->Level());
        }
        EXPECT_EQ(monster->FactionId(), IdOf("Reef"));
        EXPECT_EQ(monster->CurrentHp(), monster->MaxHp());
    }
    // Both levels must turn up. A single value would mean that the spread is not used, which the
    // bounds above would let through.
    EXPECT_EQ(twenties.size(), 2u) << "ten draws of 20 or 21";
}

TEST(SpawnAreas, LayOutItemDropsOnTheirGround) {
    AddFile("templates/pebbles.json", R"({"template": "templates/item_drop", "components": {"ItemDropEntity": {
        "itemDropManager": {"randomItems": {"item": "Pebble", "minAmount": 2, "maxAmount": 2, "dropRate": 1}}}}})");
    AddFile("scenes/yard.json", R"({"children": [
        {"components": {"BoxCollider": {"center": [0, -0.5, 0], "size": [80, 1, 80]}, "NavMeshSurface": {}}},
        {"position": [-20, 3, 0], "components": {"ItemDropSpawnArea": {"randomRadius": 4,
          "spawningPrefabs": [{"prefab": "templates/pebbles", "amount": 3}]}}}]})");
    StartProvingGround();
    PlayAlone();

    ASSERT_EQ(Spawned<ItemDropEntity>().size(), 3u);
    for (const ItemDropEntity* drop : Spawned<ItemDropEntity>()) {
        // The area lies at x -20 with a radius of 4, so x may run from -24 to -16 and z from -4 to
        // 4, with a little slack for rounding.
        EXPECT_LE(std::abs(drop->Position().x + 20), 4.01f);
        EXPECT_LE(std::abs(drop->Position().z), 4.01f);
        // The area itself hangs at height 3. The ground box is 1 high around -0.5, so its top is
        // at 0, and the drops must lie there.
        EXPECT_NEAR(drop->Position().y, 0, 0.5f);
        ASSERT_EQ(drop->DropItems().size(), 1u);
        EXPECT_EQ(drop->DropItems()[0].amount, 2);
    }
}

TEST(Items, AnAmountThatTheStackLacksIsNeitherUsedNorDropped) {
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    const int index = Give(hero, "Tonic", 12);
    hero.SetCurrentHp(10);

    // None, fewer than none, and more than the slot holds. The hero has 12 Tonics in all, so
    // refusing 11 shows that an amount is measured against the one stack and not against the whole
    // bag.
    for (const int amount : {0, -1, 11}) {
        hero.CallCmdUseItem(index, amount);
        hero.CallCmdDropItem(index, amount);
        PassTime(0.3f);
    }
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Tonic")), 12);
    // Had any of the three uses gone through, the hit points would have reached 40, as they do
    // after the plain use that follows.
    EXPECT_LT(hero.CurrentHp(), 40);

    hero.CallCmdUseItem(index);
    PassTime(0.3f);
    EXPECT_GE(hero.CurrentHp(), 40);
    hero.CallCmdDropItem(index, 4);
    PassTime(0.3f);
    // One drunk and four dropped leave 12 - 1 - 4 = 7. The four lie on the ground as a single
    // drop.
    EXPECT_EQ(CountNonEquipItems(hero, IdOf("Tonic")), 7);
    EXPECT_EQ(Spawned<ItemDropEntity>().size(), 1u);
}

TEST(Items, AnExperiencePotionAndASkillResetScrollAreUsedUpFromTheBag) {
    AddFile("data/scrolls.json", R"({"Insight": {"type": "ExpPotionItem", "exp": 150, "maxStack": 5},
        "Mind Salts": {"type": "Item", "itemType": "SkillReset", "maxStack": 5},
        "Slash": {"type": "Skill"}, "Swim": {"type": "Skill", "cannotReset": true}})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    const int insight = Give(hero, "Insight", 2);
    hero.Skills().Add(CharacterSkill::Create(IdOf("Slash"), 3));
    hero.Skills().Add(CharacterSkill::Create(IdOf("Swim"), 1));
    hero.SetSkillPoint(0);

    ASSERT_TRUE(hero.CallCmdUseItem(insight));
    PassTime(0.3f);
    // The potion's 150 experience pays the 100 that level 1 takes and leaves 50. One of the two
    // potions is used up.
    EXPECT_EQ(std::pair(hero.Level(), hero.Exp()), std::pair(2, 50));
    EXPECT_EQ(Held(hero, "Insight"), 1);

    const int salts = Give(hero, "Mind Salts", 2);
    ASSERT_TRUE(hero.CallCmdUseItem(salts));
    PassTime(0.3f);
    EXPECT_EQ(Held(hero, "Mind Salts"), 1);
    EXPECT_EQ(IndexOfSkill(hero, IdOf("Slash")), -1);
    EXPECT_GE(IndexOfSkill(hero, IdOf("Swim")), 0) << "a skill that cannot be reset stays";
    EXPECT_EQ(hero.SkillPoint(), 2.0f) << "a point for each level";
}

// Finishing a skill through its book hands over to the master skill, and a quest waiting on that skill completes.
TEST(Items, ABookThatFinishesASkillLeadsOnToItsMasterSkill) {
    // Lore ends at level 1, the level that the Primer teaches, so a single use finishes it and
    // brings in Mastery. Study waits for Mastery at level 1.
    AddFile("data/study.json", R"({"Primer": {"type": "Item", "itemType": "SkillLearn", "skillLevel": ["Lore", 1],
        "maxStack": 5},
        "Lore": {"type": "Skill", "maxLevel": 1, "baseChance": 1, "nextSkill": "Mastery"},
        "Mastery": {"type": "Skill", "maxLevel": 3, "skillPrefix": "M"},
        "Study": {"type": "Quest", "autoAcceptQuest": true, "rewardItems": [{"item": "Cap", "amount": 1}],
            "randomTasks": [{"tasks": [{"taskType": "IncreaseSkill", "increaseSkill": ["Mastery", 1]}]}]}})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    hero.AcceptQuest(IdOf("Study"));
    hero.SetSkillPoint(0);
    const int primer = Give(hero, "Primer", 2);

    ASSERT_TRUE(hero.CallCmdUseItem(primer));
    PassTime(0.3f);
    EXPECT_EQ(Held(hero, "Primer"), 1);
    // The finished skill gives way to its master skill: Lore is no longer listed, and Mastery
    // stands at level 1.
    EXPECT_EQ(IndexOfSkill(hero, IdOf("Lore")), -1);
    const int mastery = IndexOfSkill(hero, IdOf("Mastery"));
    ASSERT_GE(mastery, 0);
    EXPECT_EQ(hero.Skills()[mastery].level, 1);
    // The points were set to 0 before the book was read, so the cost is taken even when there are
    // none left and the balance goes below zero.
    EXPECT_EQ(hero.SkillPoint(), -1.0f) << "a master skill costs a point";
    ASSERT_EQ(hero.Quests().Count(), 1);
    // No call hands the quest in. Gaining the skill completes it, and the Cap arrives with it.
    EXPECT_TRUE(hero.Quests()[0].isComplete);
    EXPECT_EQ(Held(hero, "Cap"), 1);
}

// A cork takes a living player home as it finds it: the hit points and mana of a respawn are for the dead.
TEST(Items, AHomingCorkTakesItsPlayerToTheRespawnPointUnhurt) {
    AddFile("data/corks.json", R"({"Cork": {"type": "WarpToRespawnPointItem", "maxStack": 5}})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    hero.SetRespawnMapName("Yard");
    hero.SetRespawnPosition({6, 0, 6});
    hero.Teleport({-10, 0, -10}, Math::kIdentity, false);
    // The values that must come through the journey unchanged. The mana is read back after it has
    // been set, so the check below compares with what the hero really had.
    hero.SetCurrentHp(70);
    hero.SetCurrentMp(hero.MaxMp());
    const int mana = hero.CurrentMp();
    const int cork = Give(hero, "Cork", 2);

    ASSERT_TRUE(hero.CallCmdUseItem(cork));
    PassTime(0.5f);
    EXPECT_EQ(Held(hero, "Cork"), 1);
    EXPECT_NEAR(Math::Distance(hero.Position(), Vector3{6, 0, 6}), 0, 0.1f);
    EXPECT_EQ(std::pair(hero.CurrentHp(), hero.CurrentMp()), std::pair(70, mana));
    EXPECT_FALSE(hero.IsDead());
}

TEST(SceneMonsters, ReturnAsThemselvesWhereTheyStoodAndWhole) {
    AddToYard(R"({"name": "Sentry", "template": "templates/dummy", "position": [0, 0, 6]})");
    StartProvingGround();
    BasePlayerCharacterEntity& hero = PlayAlone();
    ASSERT_EQ(Spawned<BaseMonsterCharacterEntity>().size(), 1u);
    BaseMonsterCharacterEntity& sentry = *Spawned<BaseMonsterCharacterEntity>()[0];
    // Moved 3 away from its place in the scene before it dies, so that a return to where it fell
    // can be told from a return to where it was placed.
    sentry.Teleport({3, 0, 6}, Math::kIdentity, false);

    Strike(hero, sentry, 500);
    PassTime(3);
    EXPECT_TRUE(Spawned<BaseMonsterCharacterEntity>().empty());
    PassTime(5);
    ASSERT_EQ(Spawned<BaseMonsterCharacterEntity>().size(), 1u);
    // The same object must come back, not a new monster of its kind. This is why the reference
    // taken before the fall can still be used here.
    EXPECT_EQ(Spawned<BaseMonsterCharacterEntity>()[0], &sentry);
    EXPECT_EQ(sentry.CurrentHp(), 100);
    EXPECT_NEAR(Math::Distance(sentry.Position(), Vector3{0, 0, 6}), 0, 0.1f);
}

} // namespace
} // namespace Fenwyr::Testing
