/*
 * Plays whole sessions through the network manager: alone, as a host, and as a guest, with saves,
 * map changes, kicks and lost connections between them. A Peer runs a second copy of the game in a
 * process of its own, so the code handed to it captures nothing; values travel to it and back as
 * text, and statics exist once in each process. A PuppetGuest is driven from within the test's own
 * process instead. Most results arrive only after some frames, which is why checks follow a
 * WaitUntil or a PassTime. Where a test hosts again, it first stops the host and waits for the
 * scene "home".
 */
#include "characters/player_data.hpp"
#include "characters/saves/character_files.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/components/player_character_dealing_component.hpp"
#include "game/definitions/small_settings.hpp"
#include "game/handlers/building_handlers.hpp"
#include "game/handlers/chat_handlers.hpp"
#include "game/handlers/user_handlers.hpp"
#include "gamedata/dialogs/npc_dialog.hpp"
#include "gamedata/items/drops/item_drop_table.hpp"
#include "gamedata/items/item_requirement.hpp"
#include "gamedata/maps/map_info.hpp"
#include "models/character_model_manager.hpp"
#include "net/asking.hpp"
#include "net/client/client_generic_actions.hpp"
#include "net/host/discovery_data.hpp"
#include "net/protocol/map_messages.hpp"
#include "net/saves/base_game_save_system.hpp"
#include "records/character/character_summon.hpp"
#include "support/peer.hpp"
#include "world/npcs/npc_entity.hpp"
#include "world/time/day_night_time_updater.hpp"
#include "world/warp_portal_entity.hpp"

#include <cmath>

namespace Fenwyr::Testing {
namespace {

// The result is dereferenced at once, so the id has to be that of a registered map. What a test
// changes through the reference is changed in its own process only.
BaseMapInfo& Map(std::string_view id) {
    return *GameInstance::MapInfos.ValueOr(id);
}

// A map alone is not enough: without an own character the answer is false, so waiting for this
// also waits until the player has arrived.
bool IsOn(std::string_view mapId) {
    return Network().OwnCharacterEntity() && BaseGameNetworkManager::CurrentMapInfo() == &Map(mapId);
}

/// The only character of this process's data folder.
std::unique_ptr<PlayerCharacterData> SavedCharacter() {
    // Moves the first entry out of the list that was just loaded, which leaves the caller as its
    // owner. Each call reads the saves anew, so it shows what is on disk at that moment.
    return std::move(LanRpgNetworkManager::SaveSystem().LoadCharacters().at(0));
}

int PlayerCount() {
    return GameInstance::ServerUserHandlers->PlayerCharactersCount();
}

/// Seeks on the given discovery port, and gives the name of the host that answers.
std::string DiscoverHost(int discoveryPort) {
    std::string name;
    Engine::NetworkDiscovery& discovery = Network().CacheDiscovery();
    discovery.broadcastPort = discoveryPort;
    // Listens before the search starts, so that no answer can be missed. The callback writes to a
    // local by reference and therefore has to be removed before this function returns.
    const Engine::ListenerId listener = discovery.onReceivedBroadcast.Add(
        [&](const Engine::EndPoint&, const std::string& text) { name = DiscoveryData::FromJson(text)->characterName; });
    discovery.StartClient();
    WaitUntil([&] { return !name.empty(); });
    discovery.onReceivedBroadcast.Remove(listener);
    return name;
}

TEST(Session, HostAndGuestChangeMapAndFindEverythingAgainAfterARestart) {
    Peer guest([] { StartMarketTown(); });
    StartMarketTown();
    LanRpgNetworkManager::SaveSystem().SaveCharacter(NewFighter("Hero"));
    // The host plays the character as loaded from disk, not the object that was saved, so the save
    // is already exercised here.
    HostOnLan(*SavedCharacter());
    guest.Do(
        [](const std::string& port) {
            EXPECT_EQ(DiscoverHost(std::stoi(port)), "Hero");
            // Only the guest's process gets this start. An x of -6 further down therefore tells
            // the guest's place apart from the 7 at which the host arrives.
            Map("Arena").startPosition = {-6, 0, 2};
        },
        std::to_string(Network().CacheDiscovery().broadcastPort));
    BasePlayerCharacterEntity& visitor = Admit(guest);

    // Both put pebbles away, the host in the very frame in which it leaves.
    StorageEntity& chest = BuildChest("chest");
    Ask(Ids::CreateParty);
    Give(visitor, "Pebble", 5);
    Open(visitor, StorageOf(visitor), chest);
    PassTime(0.3f);
    // Of the visitor's five pebbles two go into its storage, so three in its bag and two in
    // storage have to turn up on the next map.
    guest.Do([] { EXPECT_EQ(Outcome(Ask(Ids::MoveItemToStorage, StorePebbles(StorageOf(Me()), 2))), "done"); });
    Give(Me(), "Pebble", 9);
    // Nine pebbles are split by two moves of four, one into the chest and one into the host's own
    // storage, which leaves one in the bag. No time passes between these moves and the warp below,
    // so they must be saved as part of leaving.
    for (const StorageId& storageId : {chest.GetStorageId(), StorageOf(Me())}) {
        Open(Me(), storageId, chest);
        EXPECT_EQ(Outcome(Ask(Ids::MoveItemToStorage, StorePebbles(storageId, 4))), "done");
    }
    // Warping a guest does not take the host off its map. Only the host's own warp after it moves
    // the session, and the wait then asks for both on Arena.
    Network().WarpCharacter(visitor, "Arena", {}, false, {});
    EXPECT_TRUE(IsOn("Yard"));
    Network().WarpCharacter(WarpPortalType::Default, Me(), "Arena", {7, 0, 3}, false, {});
    WaitUntil([&] { return IsOn("Arena") && guest.Holds([] { return IsOn("Arena"); }); });
    PassTime(0.5f);

    EXPECT_NEAR(Me().Position().x, 7, 0.1f);
    // The chest stands on Yard, so on Arena the count is zero. It is looked for again after the
    // return to Yard.
    EXPECT_EQ(GameInstance::ServerBuildingHandlers->BuildingsCount(), 0);
    EXPECT_EQ(GameInstance::JoinedParty.value().id, Me().PartyId());
    guest.Do([] {
        EXPECT_NEAR(Me().Position().x, -6, 0.1f);
        EXPECT_EQ(Pebbles(Me().NonEquipItems()), 3);
        EXPECT_EQ(Pebbles(Network().selectedCharacterStorageItems), 2);
        // The guest's own save follows it onto the new map, at that map's start.
        const std::unique_ptr<PlayerCharacterData> saved = SavedCharacter();
        EXPECT_EQ(saved->CurrentMapName(), "Arena");
        EXPECT_NEAR(saved->CurrentPosition().x, -6, 0.1f);
    });

    // The next game may start only once the old one has come down, which the return to the scene
    // "home" shows.
    Network().StopHost();
    WaitUntil([] { return Engine::Scenes::ActiveName() == "home"; });
    PlayAlone(*SavedCharacter());
    EXPECT_TRUE(IsOn("Arena"));
    // The host warped to {7, 0, 3}, so a z of 3 shows that the place on Arena came back from the
    // save. The party, in contrast, does not outlive the session, and its id is 0 again.
    EXPECT_NEAR(Me().Position().z, 3, 0.1f);
    EXPECT_EQ(Me().PartyId(), 0);
    Network().WarpCharacter(Me(), "Yard", {}, false, {});
    WaitUntil([] { return IsOn("Yard"); });
    IServerStorageHandlers& storages = *GameInstance::ServerStorageHandlers;
    EXPECT_EQ(GameInstance::ServerBuildingHandlers->TryGetBuilding("chest")->Position().x, 1.0f);
    // Four in the chest, four in the host's storage and one in the bag make up the nine pebbles
    // given before the warp: none was lost or doubled.
    EXPECT_EQ(Pebbles(storages.GetStorageItems({StorageType::Building, "chest"})), 4);
    EXPECT_EQ(Pebbles(storages.GetStorageItems(StorageOf(Me()))), 4);
    EXPECT_EQ(Pebbles(Me().NonEquipItems()), 1);
}

/// A skill that calls a dummy, and a mark that can be put on it.
void AddSummoning() {
    // The stack limit of 11 is just what the test with eleven summons needs; with a lower one its
    // last summons would not fit. The durations of 600 keep summons and marks from running out
    // during a test.
    Engine::Content::AddFile("data/summoning.json", R"({
        "Call": { "type": "Skill", "summon": {
            "monsterCharacterEntity": "templates/dummy", "duration": 600, "amountEachTime": 1, "maxStack": 11 } },
        "Marked": { "type": "StatusEffect", "buff": { "duration": 600 } }
    })");
}

/// Plays a saved fighter alone with one summon that carries a mark, and answers that summon.
CharacterSummon PlayAloneWithAMarkedSummon() {
    LanRpgNetworkManager::SaveSystem().SaveCharacter(NewFighter("Hero"));
    BasePlayerCharacterEntity& hero = PlayAlone(*SavedCharacter());
    CharacterSummon summon = CharacterSummon::Create(SummonType::Skill, IdOf("Call"));
    EXPECT_TRUE(summon.Summon(hero, 1, 600));
    // The mark goes on the summoned entity itself. The summon handed back still leads to that
    // entity, which lets a test change its buffs later on.
    summon.CacheEntity()->Buffs().Add(CharacterBuff::Create(BuffType::StatusEffect, IdOf("Marked"), 1));
    hero.Summons().Add(summon);
    return summon;
}

TEST(Session, EachSummonTakesBackItsOwnBuffsWhenItsSummonerReturns) {
    AddSummoning();
    StartProvingGround();
    LanRpgNetworkManager::SaveSystem().SaveCharacter(NewFighter("Hero"));
    BasePlayerCharacterEntity& hero = PlayAlone(*SavedCharacter());
    // Eleven, so that the buffs of the second summon are not taken for those of the eleventh.
    for (int index = 0; index < 11; ++index) {
        CharacterSummon summon = CharacterSummon::Create(SummonType::Skill, IdOf("Call"));
        ASSERT_TRUE(summon.Summon(hero, 1, 600));
        // The level serves as a label: summon 0 carries level 1 and summon 10 carries level 11, so
        // a buff given back to the wrong summon shows up as a wrong level.
        summon.CacheEntity()->Buffs().Add(CharacterBuff::Create(BuffType::StatusEffect, IdOf("Marked"), index + 1));
        hero.Summons().Add(summon);
    }
    Network().Save();
    Network().StopHost();
    WaitUntil([] { return Engine::Scenes::ActiveName() == "home"; });

    const BasePlayerCharacterEntity& back = PlayAlone(*SavedCharacter());
    ASSERT_EQ(back.Summons().Count(), 11);
    for (int index = 0; index < 11; ++index) {
        const BaseMonsterCharacterEntity* summoned = back.Summons()[index].CacheEntity();
        // Stops the test here when a summon has no entity, since the next lines read through the
        // pointer. The index in the message tells which of the eleven it was.
        ASSERT_TRUE(summoned) << index;
        ASSERT_EQ(summoned->Buffs().Count(), 1) << index;
        EXPECT_EQ(summoned->Buffs()[0].level, index + 1);
    }
}

// Once the map is being left, the buffs of the summons are kept as they were saved, not as they are then.
TEST(Session, SummonBuffsAreNotSavedWhileTheMapIsLeft) {
    AddSummoning();
    StartProvingGround();
    const CharacterSummon summon = PlayAloneWithAMarkedSummon();
    const BasePlayerCharacterEntity& hero = Me();
    Network().Save();
    // The baseline: one buff is on disk before the map is left. Without it, the check at the end
    // could not tell a kept buff from one that was never saved.
    ASSERT_EQ(LanRpgNetworkManager::SaveSystem().LoadSummonBuffs(hero).size(), 1U);

    // Called directly, this puts the save system into the state of leaving a map while the hero
    // and its summon are still there. The buffs are then cleared and saved again; had that save
    // written them, the list read back would be empty instead of holding the one mark of level 1.
    LanRpgNetworkManager::SaveSystem().OnSceneChanging();
    summon.CacheEntity()->Buffs().Clear();
    Network().Save();
    const std::vector<CharacterBuff> saved = LanRpgNetworkManager::SaveSystem().LoadSummonBuffs(hero);
    ASSERT_EQ(saved.size(), 1U);
    EXPECT_EQ(saved[0].level, 1);
}

// Playing alone readies the world for saving; joining a host afterwards must not take that over.
TEST(Session, AGuestLeavesTheBuffsOfItsSummonsOnDiskAsItsLastOwnGameSavedThem) {
    // Both processes need the skill and the effect, because the guest brings a character whose
    // summon and mark refer to them.
    Peer host([] {
        AddSummoning();
        StartMarketTown();
    });
    AddSummoning();
    StartMarketTown();
    PlayAloneWithAMarkedSummon();
    Network().StopHost();
    WaitUntil([] { return Engine::Scenes::ActiveName() == "home"; });
    // One buff on disk, written by the guest's own game, is what the stay with the host must leave
    // alone.
    ASSERT_EQ(LanRpgNetworkManager::SaveSystem().LoadSummonBuffs(*SavedCharacter()).size(), 1U);

    const int port = std::stoi(host.Ask([] {
        HostOnLan();
        return std::to_string(Network().Server().Port());
    }));
    JoinHost(port, *SavedCharacter());
    // Leaves the joined game time to run, so that a save of the summons' buffs made as a guest
    // would have happened before the file is read again.
    PassTime(3);
    EXPECT_EQ(LanRpgNetworkManager::SaveSystem().LoadSummonBuffs(Me()).size(), 1U);
}

TEST(Session, AGuestWhoseHostVanishesKeepsItsCharacterAndLearnsWhy) {
    Peer host([] { StartMarketTown(); });
    StartMarketTown();
    const int port = std::stoi(host.Ask([] {
        HostOnLan();
        // The rule is changed in the host's process before anyone has joined. The guest finds it
        // in its own copy of the map, so it has to learn it on joining.
        Map("Yard").disableDueling = true;
        Network().SendMapInfo();
        return std::to_string(Network().Server().Port());
    }));
    PlayerCharacterData& character = NewFighter("Guest");
    // These two values, 12 here and 77 in the next line, are set before joining and looked for in
    // the save at the end, so a guest's save has to carry them through its stay.
    character.SetHighestPkPoint(12);
    SetServerInt32(character, 5, 77);
    JoinHost(port, character);
    EXPECT_TRUE(Map("Yard").disableDueling);
    EXPECT_EQ(Outcome(Ask(Ids::DepositUserGold, {400})), "done");
    PassTime(0.3f);

    std::optional<Engine::DisconnectReason> reason;
    // The reason is a local caught by reference, set when the callback runs and empty until then,
    // which is what the wait below goes by.
    ClientGenericActions::onClientDisconnected.Add(
        [&](Engine::DisconnectReason why, int, UITextKeys) { reason = why; });
    // A killed process takes no leave, so the guest can notice only that nothing comes any more.
    // That makes the reason a timeout, and the wait gets a wide limit of 120.
    host.Kill();
    WaitUntil([&] { return reason.has_value(); }, 120);
    EXPECT_EQ(reason, Engine::DisconnectReason::Timeout);
    const std::unique_ptr<PlayerCharacterData> saved = SavedCharacter();
    // The deposit moved 400 from the character's gold to the user's gold; the 600 left here and
    // the 400 there show that the save has both sides of it.
    EXPECT_EQ(saved->Gold(), 600);
    EXPECT_EQ(saved->UserGold(), 400);
    EXPECT_EQ(saved->HighestPkPoint(), 12);
    EXPECT_EQ(GetServerInt32(*saved, 5), 77);
}

// Services of a game hosted before stay behind on the network manager; a guest must not take them for its own.
TEST(Session, AGuestWhoHostedBeforeLeavesGuildRulesToItsHost) {
    Peer host([] { StartMarketTown(); });
    StartMarketTown();
    const int port = std::stoi(host.Ask([] {
        HostOnLan();
        return std::to_string(Network().Server().Port());
    }));
    // Hosting once in this process sets up the server's services. Stopping the host comes before
    // joining, so whatever stays behind is there when the process becomes a guest.
    PlayAlone();
    Network().StopHost();
    WaitUntil([] { return Engine::Scenes::ActiveName() == "home"; });

    JoinHost(port);
    EXPECT_EQ(Outcome(Ask(Ids::CreateGuild, {"Wardens"})), "done");
    WaitUntil([] { return Me().GuildId() != 0; });
    // As a guest this process must offer no server handlers, or rules would be asked of a game
    // that has ended. The requirement below then has to find the guild leader from what the host
    // has told the guest.
    EXPECT_FALSE(GameInstance::ServerUserHandlers);
    EXPECT_FALSE(GameInstance::ServerGuildHandlers);
    ItemRequirement leadersOnly;
    leadersOnly.requiredGuildLeader = true;
    // Filled in with the reason when the requirement is not met, and printed by the failing check.
    UITextKeys refusal = UITextKeys::NONE;
    EXPECT_TRUE(leadersOnly.HasRequirement(&Me(), refusal)) << Engine::EnumName(refusal);
}

TEST(Session, AKickedGuestIsToldTheReason) {
    Peer guest([] { StartMarketTown(); });
    StartMarketTown();
    HostOnLan();
    const ConnectionId connectionId = Admit(guest).GetConnectionId();
    // Static so that callbacks without captures can reach it. The guest's process sets its own
    // copy, and the host can learn of it only by asking the guest through Holds.
    static UITextKeys s_told = UITextKeys::NONE;
    guest.Do([] {
        ClientGenericActions::onClientDisconnected.Add(
            [](Engine::DisconnectReason, int, UITextKeys message) { s_told = message; });
    });
    Network().KickClient(connectionId, UITextKeys::UI_ERROR_KICKED_FROM_SERVER);
    WaitUntil([&] { return guest.Holds([] { return s_told == UITextKeys::UI_ERROR_KICKED_FROM_SERVER; }); });
    EXPECT_EQ(PlayerCount(), 1);
}

// A game master may kick the host's own player too; the host then ends, and its character is kept, rather than
// serving on with nobody playing it.
TEST(Session, AHostWhosePlayerIsKickedEndsItsGame) {
    Peer guest([] { StartMarketTown(); });
    StartMarketTown();
    HostOnLan();
    Admit(guest);
    Give(Me(), "Pebble", 3);
    static UITextKeys s_told = UITextKeys::NONE;
    // This time the listener is in the host's own process, since it is the host's player that gets
    // kicked and has to be told.
    ClientGenericActions::onClientDisconnected.Add(
        [](Engine::DisconnectReason, int, UITextKeys message) { s_told = message; });
    guest.Do(
        [] { GameInstance::ClientChatHandlers->SendChatMessage({.message = "/kick Hero", .senderName = "Guest"}); });
    WaitUntil([] { return s_told == UITextKeys::UI_ERROR_KICKED_FROM_SERVER; });
    // Both are needed: the network has to be down and the scene changed before the save is read,
    // for the three pebbles must be in what the ending host wrote.
    WaitUntil([] { return !Network().IsNetworkActive() && Engine::Scenes::ActiveName() == "home"; });
    EXPECT_EQ(Pebbles(SavedCharacter()->NonEquipItems()), 3);
    WaitUntil([&] { return guest.Holds([] { return !Network().IsClientConnected(); }); }, 30);
}

/// Tells the guest of that connection about the host's map under another name or class, with one rule turned over.
void SendMapInfoWithDealingTurned(ConnectionId connectionId, const std::string& mapName, const std::string& className) {
    BaseMapInfo& map = *BaseGameNetworkManager::CurrentMapInfo();
    ByteWriter writer;
    writer.Write(UpdateMapInfoMessage{mapName, className});
    // The rule is turned for the length of Serialize only and turned back at once. With dealing
    // allowed on the host, the message says that it is disabled, while the host's own map ends up
    // unchanged.
    map.disableDealing = !map.disableDealing;
    map.Serialize(writer);
    map.disableDealing = !map.disableDealing;
    Network().Server().Send(connectionId, GameNetworkingConsts::UpdateMapInfo, writer.Data());
}

// Lives at namespace scope because several separate pieces of guest code use it: one fills it,
// others read it and the last resets it. The host's copy stays empty.
std::optional<ExpectedErrors> s_mapErrors;

TEST(Session, AGuestTakesTheRulesOnlyOfAMapThatItKnowsByNameAndClass) {
    Peer guest([] { StartMarketTown(); });
    StartMarketTown();
    HostOnLan();
    const ConnectionId connectionId = Admit(guest).GetConnectionId();
    const std::string town = BaseGameNetworkManager::CurrentMapInfo()->Id();
    const bool authored = BaseGameNetworkManager::CurrentMapInfo()->disableDealing;
    // Gives the guest's current map and its rule as one text, such as "Yard with dealing", so that
    // name and rule are compared in a single look.
    const auto guestsMap = [&] {
        return guest.Ask([] {
            const BaseMapInfo& map = *BaseGameNetworkManager::CurrentMapInfo();
            return map.Id() + (map.disableDealing ? " without dealing" : " with dealing");
        });
    };
    const auto guestsErrors = [&] {
        // Gives the latest message, or an empty text while there is none, so a wait can tell that
        // the first error has come in.
        return guest.Ask([] { return s_mapErrors->Messages().empty() ? "" : s_mapErrors->Messages().back(); });
    };
    guest.Do([] { s_mapErrors.emplace("map info"); });

    // Right name, wrong class: the guest reports it and keeps its rule. If dealing was allowed at
    // first, the message says disabled, and the guest must still answer " with dealing".
    SendMapInfoWithDealingTurned(connectionId, town, "Fenwyr.RivalMapInfo");
    WaitUntil([&] { return !guestsErrors().empty(); });
    EXPECT_THAT(guestsErrors(), testing::HasSubstr("expect: Fenwyr.RivalMapInfo, found Fenwyr.MapInfo"));
    EXPECT_EQ(guestsMap(), town + (authored ? " without dealing" : " with dealing"));

    // With name and class both right the same turned rule is taken, so the guest's answer becomes
    // the opposite of the authored one.
    SendMapInfoWithDealingTurned(connectionId, town, "Fenwyr.MapInfo");
    WaitUntil([&] { return guestsMap() == town + (authored ? " with dealing" : " without dealing"); });

    SendMapInfoWithDealingTurned(connectionId, "Nowhere", "Fenwyr.MapInfo");
    // For an unknown name the guest still ends up with a current map of that id, and reports that
    // it could not find one. The space after the name belongs to the text that guestsMap puts
    // behind the id.
    WaitUntil([&] { return guestsMap().starts_with("Nowhere "); });
    EXPECT_THAT(guestsErrors(), testing::HasSubstr("Cannot find map info: Nowhere"));
    guest.Do([] { s_mapErrors.reset(); });
}

TEST(Session, AGuestsDayKeepsToItsHosts) {
    Peer guest([] { StartMarketTown(); });
    StartMarketTown();
    HostOnLan();
    Admit(guest);
    BaseDayNightTimeUpdater& time = *GameInstance::Singleton()->dayNightTimeUpdater;
    // Jumps six hours ahead and wraps at midnight: 23 becomes 29 and then 5.
    time.SetTimeOfDay(std::fmod(time.TimeOfDay() + 6.0f, 24.0f));
    const auto hoursBehind = [&] {
        const float guestsTime = std::stof(
            guest.Ask([] { return std::to_string(GameInstance::Singleton()->dayNightTimeUpdater->TimeOfDay()); }));
        // The remainder gives the shorter way round the clock. With the host at 1 and the guest at
        // 23 the difference is -22, which counts as 2 hours and not 22.
        return std::abs(std::remainder(time.TimeOfDay() - guestsTime, 24.0f));
    };
    // Taken right after the jump, this shows that the guest really was about six hours off;
    // otherwise the wait below could pass without any correction.
    EXPECT_GT(hoursBehind(), 5.0f);
    WaitUntil([&] { return hoursBehind() < 0.1f; }, 3);
}

TEST(Session, GuestsThatVanishInATradeOrAWarpLeaveTheHostSound) {
    Peer guest([] { StartMarketTown(); });
    StartMarketTown();
    HostOnLan();
    Me().Dealing().CallCmdSendDealingRequest(Admit(guest).GetObjectId());
    PassTime(0.3f);
    guest.Do([] { Me().Dealing().CallCmdAcceptDealingRequest(); });
    WaitUntil([] { return Me().IsDealing(); });
    // The gold is offered but the deal is never completed. Once the guest is gone, the host must
    // be out of the trade and still hold its full 1000.
    Me().Dealing().CallCmdSetDealingGold(500);
    guest.Kill();
    WaitUntil([] { return PlayerCount() == 1; }, 120);
    PassTime(1);
    EXPECT_FALSE(Me().IsDealing());
    EXPECT_EQ(Me().Gold(), 1000);

    // One is queued for the new map when it goes, and the other never says that it is ready.
    PuppetGuest queued(NewFighter("Ann"));
    PuppetGuest loading(NewFighter("Bob"));
    Network().WarpCharacter(Me(), "Arena", {}, false, {});
    StepFrames(10);
    // The host is between maps here: the guest's readiness is accepted, yet it has no entity, as
    // it waits in the queue. Both connections then stop before the host arrives, and the count of
    // 1 at the end shows that neither left a character behind.
    EXPECT_EQ(queued.Ready(NewFighter("Ann")), AckResponseCode::Success);
    EXPECT_FALSE(queued.Entity());
    queued.client.Stop();
    loading.client.Stop();
    WaitUntil([] { return IsOn("Arena"); });
    PassTime(1);
    EXPECT_EQ(PlayerCount(), 1);
}

TEST(Session, TheHostLetsInNobodyTwiceAndMakesOnlyItselfGameMaster) {
    StartMarketTown();
    Network().enableGmCommands = LanRpgNetworkManager::EnableGmCommandType::HostOnly;
    const std::string hostId = HostOnLan().Id();
    const PlayerCharacterData& ann = NewFighter("Ann");
    PuppetGuest first(ann);
    // Connected but not yet playing a character, which leaves it free to ask for one that it must
    // not get.
    PuppetGuest second;
    EXPECT_EQ(second.Ready(ann), AckResponseCode::Error);
    PlayerCharacterData& ghost = NewFighter("Ghost");
    ghost.SetEntityId(123);
    // Has to exist before the call that causes the error, so that the message counts as expected.
    const ExpectedErrors errors("Cannot find player character with entity Id: 123");
    EXPECT_EQ(second.Ready(ghost), AckResponseCode::Error);

    // On the new map the guests are ready before the host is.
    Network().WarpCharacter(Me(), "Arena", {}, false, {});
    StepFrames(3);
    PlayerCharacterData& usurper = NewFighter("Usurper");
    // The host's own character is not back yet at this moment, so its id has to be refused to
    // others even while nobody is playing it.
    usurper.SetId(hostId);
    EXPECT_EQ(second.Ready(usurper), AckResponseCode::Error);
    // The new map asks each guest to be ready again. The first gets its Ann back, and the second
    // is turned away from her as before.
    EXPECT_EQ(first.Ready(ann), AckResponseCode::Success);
    EXPECT_EQ(second.Ready(ann), AckResponseCode::Error);
    WaitUntil([] { return IsOn("Arena"); });
    EXPECT_EQ(first.Entity()->userLevel, 0);
    EXPECT_EQ(Me().userLevel, 1);

    // Giving up readiness takes Ann out of the game, leaving only the host. Since nobody plays her
    // any more, the same connection may come back with her.
    first.Ask(Engine::Protocol::kClientNotReady);
    EXPECT_EQ(PlayerCount(), 1);
    EXPECT_EQ(first.Ready(ann), AckResponseCode::Success);
}

TEST(Session, AMapTurnsAwayWhoIsTooWeakAndSendsOffWhoStaysTooLong) {
    StartMarketTown();
    PlayAlone();
    // The fighter is below level 5, so the warp that follows has to leave it on Yard.
    Map("Arena").requirement.level = 5;
    Network().WarpCharacter(WarpPortalType::Default, Me(), "Arena", {}, false, {});
    EXPECT_TRUE(IsOn("Yard"));

    // The time counts in minutes: with 1, the player is still on Yard after 59 seconds and has to
    // be gone within the next six. Arena still asks for level 5 then, but that does not hold up
    // someone whose time has run out.
    Map("Yard").mapTime = 1;
    Map("Yard").respawnMap = &Map("Arena");
    PassTime(59);
    EXPECT_TRUE(IsOn("Yard"));
    WaitUntil([] { return IsOn("Arena"); }, 6);
    // The time of entry is kept on the character under the map's id, and being sent off clears it
    // to 0.
    EXPECT_EQ(GetPublicInt32(Me(), IdOf("Yard")), 0);
}

// A timed map that names no map to send anyone to lets its time run out and keeps the time of entry, also for one who
// comes back after the time has passed.
TEST(Session, ATimedMapWithoutAWayOutKeepsItsTimeOfEntryAcrossVisits) {
    StartMarketTown();
    PlayAlone();
    Map("Yard").mapTime = 1;
    PassTime(2);
    const int entered = GetPublicInt32(Me(), IdOf("Yard"));
    // A 0 would mean that no entry was noted, and comparing it with another 0 at the end would
    // prove nothing.
    ASSERT_NE(entered, 0);
    Network().WarpCharacter(Me(), "Arena", {}, false, {});
    WaitUntil([] { return IsOn("Arena"); });
    // Longer than the 60 seconds that the map allows, so the time has run out by the return. The
    // stay is neither restarted nor its entry cleared.
    PassTime(70);
    Network().WarpCharacter(Me(), "Yard", {}, false, {});
    WaitUntil([] { return IsOn("Yard"); });
    PassTime(2);
    EXPECT_EQ(GetPublicInt32(Me(), IdOf("Yard")), entered);
}

// The host's own character takes everybody along when it comes back on the map that its map names for the fallen.
TEST(Session, TheHostComesBackAliveOnTheMapThatItsMapNamesForTheFallen) {
    StartMarketTown();
    PlayAlone();
    Map("Yard").respawnMap = &Map("Arena");
    // The place is away from the origin, so that the distance check at the end can tell it from a
    // position left at zero.
    Map("Yard").respawnStartPosition = {4, 0, 5};
    Me().SetCurrentHp(0);
    PassTime(0.2f);

    EXPECT_EQ(Outcome(Ask(Ids::Respawn, {0})), "done");
    WaitUntil([] { return IsOn("Arena"); });
    PassTime(0.5f);
    EXPECT_FALSE(Me().IsDead());
    EXPECT_NEAR(Math::Distance(Me().Position(), {4, 0, 5}), 0, 0.1f);
}

// A running event's fighting mode goes with the host to the map it moves to, and the map left behind has its own back.
TEST(Session, ARunningEventGivesItsModeToTheMapThatTheHostMovesTo) {
    StartMarketTown();
    PlayAlone();
    auto& yard = dynamic_cast<MapInfo&>(Map("Yard"));
    auto& arena = dynamic_cast<MapInfo&>(Map("Arena"));
    // Both base modes differ from the event's, so GuildPvp on a map can have come only from the
    // event, and Pvp on a map left behind shows that its base was put back.
    yard.basePvpMode = PvpMode::Pvp;
    arena.basePvpMode = PvpMode::Pvp;
    arena.pvpMode = PvpMode::Pvp;
    auto& war = Engine::Content::Create<ItemDropTable>();
    war.eventType = EVENT_TYPE::GUILD_WAR;
    war.pvpMode = PvpMode::GuildPvp;
    Network().AddEvent(war);
    EXPECT_EQ(yard.pvpMode, PvpMode::GuildPvp);

    Network().WarpCharacter(WarpPortalType::Default, Me(), "Arena", {}, false, {});
    WaitUntil([] { return IsOn("Arena"); });
    EXPECT_EQ(arena.pvpMode, PvpMode::GuildPvp);
    EXPECT_EQ(yard.pvpMode, PvpMode::Pvp);

    // The event runs on in this program; hosted anew on another map, that map has its mode.
    Network().StopHost();
    WaitUntil([] { return Engine::Scenes::ActiveName() == "home"; });
    PlayAlone();
    ASSERT_TRUE(IsOn("Yard"));
    EXPECT_EQ(yard.pvpMode, PvpMode::GuildPvp);
    EXPECT_EQ(arena.pvpMode, PvpMode::Pvp);
}

/// Holds the readiness that the hook updates for three seconds, and gives when it ends.
double HoldReadiness(std::string_view hook) {
    const double opensAt = Engine::Time::PreciseUnscaledTime() + 3;
    // The hook outlives this function, so it takes the time by value. Its entry stays false until
    // then, and one false entry is enough to hold back what the states guard.
    DevExtUtils::AddInstanceMethod<BaseGameNetworkManager>(
        hook, [opensAt](BaseGameNetworkManager&, ReadyStates& states) {
            states["gate"] = Engine::Time::PreciseUnscaledTime() > opensAt;
        });
    return opensAt;
}

TEST(Session, AnAddOnCanHoldTheFillingOfTheMapBack) {
    StartMarketTown();
    const double opensAt = HoldReadiness("UpdateServerReadyToInstantiateObjectsStates");
    std::vector<float> progress;
    // The gate is shut for three seconds, yet the steps reported must be just these three, in this
    // order, with no repeats while waiting.
    Network().onSpawnEntitiesProgress.Add(
        [&](const std::string&, bool, bool, float fraction) { progress.push_back(fraction); });
    PlayAlone();
    EXPECT_GT(Engine::Time::PreciseUnscaledTime(), opensAt);
    EXPECT_THAT(progress, testing::ElementsAre(0.25f, 0.5f, 1.0f));
}

// The player's side may hold its arrival back as well, until its own part of the map is ready.
TEST(Session, AnAddOnCanHoldThePlayersArrivalBack) {
    StartMarketTown();
    const double opensAt = HoldReadiness("UpdateClientReadyToInstantiateObjectsStates");
    PlayAlone();
    EXPECT_GT(Engine::Time::PreciseUnscaledTime(), opensAt);
    // The upper bound shows that the gate was what held the arrival back: half a second after it
    // opens, the player is already there.
    EXPECT_LT(Engine::Time::PreciseUnscaledTime(), opensAt + 0.5);
}

TEST(Session, AMapFillsWithTheNpcsAndPortalsThatItsListsName) {
    Engine::Content::AddFile("templates/keeper.json",
                             R"({ "components": { "NetworkIdentity": {}, "NpcEntity": { "startDialog": "Bye" } } })");
    Engine::Content::AddFile("templates/gate.json",
                             R"({ "components": { "NetworkIdentity": {}, "WarpPortalEntity": {} } })");
    Engine::Content::AddFile("data/placements.json", R"({
        "Hello": { "type": "NpcDialog" },
        "Bye": { "type": "NpcDialog" },
        "Folk": { "type": "NpcDatabase", "maps": [
            { "mapInfo": "Yard", "npcs": [
                { "entityPrefab": "templates/keeper", "position": [3, 0, 4], "title": "Keeper", "startDialog": "Hello" },
                { "entityPrefab": "templates/keeper", "position": [-3, 0, 4], "title": "Porter" }] },
            { "mapInfo": "Arena", "npcs": [{ "entityPrefab": "templates/keeper", "title": "Referee" }] }] },
        "Gates": { "type": "WarpPortalDatabase", "maps": [
            { "mapInfo": "Yard", "warpPortals": [
                { "entityPrefab": "templates/gate", "position": [0, 0, -5], "warpToMapInfo": "Arena",
                  "warpToPosition": [1, 0, 2] }] }] }
    })");
    StartProvingGround(R"({ "npcDatabase": "Folk", "warpPortalDatabase": "Gates" })");
    PlayAlone();

    // Keyed by title, so the order in which the entities are found does not matter. Comparing the
    // whole map also shows that the Referee, placed on Arena, is not on Yard.
    std::map<std::string, std::pair<Vector3, std::string>> npcs;
    for (NpcEntity* npc : Engine::Scenes::FindAll<NpcEntity>()) {
        npcs[npc->Title()] = {npc->Position(), npc->startDialog ? npc->startDialog->Id() : ""};
    }
    // A placement without a dialog keeps the template's.
    EXPECT_EQ(npcs, (std::map<std::string, std::pair<Vector3, std::string>>{{"Keeper", {Vector3(3, 0, 4), "Hello"}},
                                                                            {"Porter", {Vector3(-3, 0, 4), "Bye"}}}));
    const std::vector<WarpPortalEntity*> portals = Engine::Scenes::FindAll<WarpPortalEntity>();
    ASSERT_EQ(portals.size(), 1U);
    EXPECT_EQ(portals[0]->Position(), Vector3(0, 0, -5));
    // The list names the target by its id; the portal has to point to the very map object
    // registered under it.
    EXPECT_EQ(portals[0]->warpToMapInfo, &Map("Arena"));
    EXPECT_EQ(portals[0]->warpToPosition, Vector3(1, 0, 2));
}

TEST(Session, AForceHiddenMonsterIsShownNeitherToGuestsNorToTheHost) {
    StartMarketTown();
    BasePlayerCharacterEntity& hero = HostOnLan();
    // Makes the hero the one whose view decides what this process shows, so the host's screen can
    // be checked beside what the guest is sent.
    GameInstance::SetPlayingCharacter(&hero);
    PuppetGuest guest(NewFighter("Ann"));
    BaseMonsterCharacterEntity& dummy = Spawn("templates/dummy", guest.Entity()->Position() + Vector3(2, 0, 0));
    // Asks in two ways, by the guest's subscriptions and by the model on the host, and expects
    // them to agree. One answer then stands for both.
    const auto isShown = [&] {
        const bool isSentToGuest =
            Network().GetPlayer(guest.GetConnectionId())->SubscribedIds().contains(dummy.GetObjectId());
        EXPECT_EQ(isSentToGuest, !dummy.ModelManager().IsHide());
        return isSentToGuest;
    };
    PassTime(1.5f);
    EXPECT_TRUE(isShown());

    dummy.forceHide = true;
    PassTime(1.5f);
    EXPECT_FALSE(isShown());

    dummy.forceHide = false;
    PassTime(1.5f);
    EXPECT_TRUE(isShown());

    // Back in its pool and out again, it is still the same monster to the hiding test.
    dummy.NetworkDestroy();
    PassTime(0.5f);
    // Makes sure that the pool handed out the same object. With a new one, the last check would
    // say nothing about a monster that is used again.
    ASSERT_EQ(&Spawn("templates/dummy", guest.Entity()->Position() + Vector3(2, 0, 0)), &dummy);
    dummy.forceHide = true;
    PassTime(1.5f);
    EXPECT_FALSE(isShown());
}

TEST(Session, AVeiledMonsterIsSeenOnlyByThoseWhoSeeThroughVeilsAndNeverByTheBlind) {
    Engine::Content::AddFile("data/sight.json", R"({
        "Veil": { "type": "Skill", "skillBuffType": "BuffToUser", "buff": { "duration": 100, "isHide": true } },
        "Sight": { "type": "Skill", "skillBuffType": "BuffToUser", "buff": { "duration": 100, "isRevealsHide": true } },
        "Murk": { "type": "Skill", "skillBuffType": "BuffToUser", "buff": { "duration": 100, "isBlind": true } }
    })");
    StartMarketTown();
    BasePlayerCharacterEntity& hero = HostOnLan();
    GameInstance::SetPlayingCharacter(&hero);
    PuppetGuest guest(NewFighter("Ann"));
    BaseMonsterCharacterEntity& dummy = Spawn("templates/dummy", guest.Entity()->Position() + Vector3(2, 0, 0));
    const auto give = [&](BaseCharacterEntity& character, std::string_view buff) {
        character.ApplyBuff(IdOf(buff), BuffType::SkillBuff, 1, hero.GetInfo(), CharacterItem::Empty);
    };
    // Whether the guest is sent the monster, and whether the host's screen shows it.
    const auto seen = [&] {
        PassTime(1.5f);
        return std::pair(Network().GetPlayer(guest.GetConnectionId())->SubscribedIds().contains(dummy.GetObjectId()),
                         !dummy.ModelManager().IsHide());
    };
    EXPECT_EQ(seen(), std::pair(true, true));

    give(dummy, "Veil");
    EXPECT_EQ(seen(), std::pair(false, false));
    // Sight works for its bearer alone: the guest is sent the monster again while the host's
    // screen still hides it, until the hero gets the same buff.
    give(*guest.Entity(), "Sight");
    EXPECT_EQ(seen(), std::pair(true, false));
    give(hero, "Sight");
    EXPECT_EQ(seen(), std::pair(true, true));
    // Both still have Sight, so this shows that blindness wins over it. Only six seconds of the
    // veil's 100 have gone by at the last look, so no buff has run out by itself.
    give(*guest.Entity(), "Murk");
    give(hero, "Murk");
    EXPECT_EQ(seen(), std::pair(false, false));
}

} // namespace
} // namespace Fenwyr::Testing
