#include "core/text/language_manager.hpp"
#include "engine/base/text/text.hpp"
#include "engine/input/key_code.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/controls/button.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/game_instance.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/quests/quest.hpp"
#include "net/base_game_network_manager.hpp"
#include "net/host/lan_rpg_network_manager.hpp"
#include "records/character/character_quest.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/starter_game.hpp"
#include "support/lossy_relay.hpp"
#include "support/peer.hpp"
#include "support/widget_screen.hpp"
#include "world/npcs/npc_entity.hpp"
#include "world/warp_portal_entity.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace Fenwyr {
namespace {

using namespace Testing;

constexpr const char* kTown = "Drykeel";
constexpr const char* kShoals = "Wrackweed Shoals";
constexpr const char* kSluice = "Ninefold Sluice";
constexpr const char* kLeadsTheWay = "Only the host can lead the way to another map";

/// A scroll home, which the starter game leaves to the Homing Cork.
void AddTownScroll() {
    Engine::Content::AddFile("data/town_scroll.json", R"({"Town Scroll": {"type": "WarpToMapItem",
      "defaultTitle": "Town Scroll", "maxStack": 5, "warpToMapInfo": "Drykeel", "warpToPosition": [9, 0, 6]}})");
}

void StartWithScrolls() {
    AddTownScroll();
    StartStarterGame();
}

/// Host: takes everybody to the map.
BasePlayerCharacterEntity& LeadTo(Peer& guest, const std::string& map) {
    BasePlayerCharacterEntity& host = TravelTo(map);
    guest.Do([](const std::string& there) { ArriveIn(there); }, map);
    PassTime(1);
    return host;
}

std::string MapHere() {
    return BaseGameNetworkManager::CurrentMapInfo()->Id();
}

// Oshka's short cut to town takes a guest nowhere, since only the host changes the map: the guest is told so before
// any fare is asked, in either language, and keeps the fare. The host pays it and takes everyone along.
TEST(GuestWarps, OshkasShortCutTakesNoFareFromAGuestAndTellsWhy) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    AdmitDeckhand(guest);
    LeadTo(guest, kShoals);
    BasePlayerCharacterEntity& visitor = GuestHere(guest);
    visitor.SetGold(200);
    visitor.Teleport(NpcNamed("Mudguide Oshka").Position() + Vector3(0, 0, -2), Math::kIdentity, false);
    PassTime(1);

    const auto askOshka = [](const std::string& language) {
        const bool turkish = language == "TR";
        LanguageManager::ChangeLanguage(language);
        Me().NpcAction().CallCmdNpcActivate(NpcNamed("Mudguide Oshka").GetObjectId());
        WaitUntil(IsTalking, 10);
        Click(turkish ? "Beni kasabaya götür." : "Guide me back to town.");
        // The guest is told at once, and is offered neither the fare nor a confirmation.
        WaitUntil([turkish] { return ShowsText(turkish ? "yalnızca kurucu yol gösterebilir" : kLeadsTheWay); }, 10);
        EXPECT_EQ(FindText(turkish ? "Onayla" : "Confirm"), nullptr);
        EXPECT_FALSE(ShowsText(turkish ? "sende 200 var" : "you have 200"));
        SavePicture("guest_short_cut_refused_" + language);
        Click(turkish ? "İptal" : "Cancel");
        PassTime(3);
        EXPECT_EQ(MapHere(), kShoals);
    };
    for (const char* language : {"ENG", "TR"}) {
        SCOPED_TRACE(language);
        guest.Do(askOshka, language);
        EXPECT_EQ(visitor.Gold(), 200);
    }

    Me().SetGold(40);
    StandBy(NpcNamed("Mudguide Oshka"));
    Me().NpcAction().CallCmdNpcActivate(NpcNamed("Mudguide Oshka").GetObjectId());
    WaitUntil(IsTalking, 10);
    Click("Guide me back to town.");
    WaitUntil([] { return FindText("Confirm") != nullptr; }, 10);
    Click("Confirm");
    EXPECT_EQ(ArriveIn(kTown).Gold(), 15);
    guest.Do([] { ArriveIn(kTown); });
    EXPECT_EQ(GuestHere(guest).Gold(), 200);
}

// Whatever else would take a guest off the map keeps what it would cost and tells the guest why: a scroll to the town,
// a cork home from a map whose fallen wake in the town, the travel request and a portal. The host's scroll is spent
// and takes everyone along.
TEST(GuestWarps, AGuestKeepsTheScrollsAndIsToldByEveryWayOffTheMap) {
    Peer guest(StartWithScrolls);
    StartWithScrolls();
    HostOnLan(NewDeckhand("Warrior"));
    AdmitDeckhand(guest);
    BasePlayerCharacterEntity& host = LeadTo(guest, kSluice);
    BasePlayerCharacterEntity& visitor = GuestHere(guest);
    // Strong enough not to fall to the clankers meanwhile, since the dead use nothing.
    host.SetLevel(30);
    visitor.SetLevel(30);
    Give(visitor, "Town Scroll", 2);
    Give(visitor, "Homing Cork", 2);
    PassTime(1);
    guest.Do([] { KeepGameMessages(); });

    const auto tryToLeave = [](const std::string& way) {
        if (way == "scroll" || way == "cork") {
            const std::string item = way == "scroll" ? "Town Scroll" : "Homing Cork";
            ASSERT_TRUE(Me().CallCmdUseItem(IndexOfNonEquipItem(Me(), IdOf(item))));
        } else {
            ASSERT_TRUE(Me().CallCmdWarp("Drykeel"));
        }
        WaitUntil([] { return WasTold(UITextKeys::UI_ERROR_ONLY_HOST_CHANGES_MAP); }, 10);
    };
    for (const char* way : {"scroll", "cork", "travel"}) {
        SCOPED_TRACE(way);
        guest.Do(tryToLeave, way);
        PassTime(1);
        EXPECT_EQ(MapHere(), kSluice);
        EXPECT_EQ(CountNonEquipItems(visitor, IdOf("Town Scroll")), 2);
        EXPECT_EQ(CountNonEquipItems(visitor, IdOf("Homing Cork")), 2);
    }

    // The way out of the sluice is a portal that a player only walks into.
    const WarpPortalEntity* gate = Engine::Scenes::Find<WarpPortalEntity>();
    ASSERT_NE(gate, nullptr);
    visitor.Teleport(gate->Position(), Math::kIdentity, false);
    guest.Do([] { WaitUntil([] { return WasTold(UITextKeys::UI_ERROR_ONLY_HOST_CHANGES_MAP); }, 10); });
    EXPECT_EQ(MapHere(), kSluice);

    Give(host, "Town Scroll", 1);
    ASSERT_TRUE(host.CallCmdUseItem(IndexOfNonEquipItem(host, IdOf("Town Scroll"))));
    EXPECT_EQ(CountNonEquipItems(ArriveIn(kTown), IdOf("Town Scroll")), 0);
    guest.Do([] { ArriveIn(kTown); });
    EXPECT_EQ(CountNonEquipItems(GuestHere(guest), IdOf("Town Scroll")), 2);
}

// The travel window does not offer a guest a map that only the host can take it to: its button stays off, the window
// stays open and says that the host leads the way. The map that everyone is in can still be travelled in.
TEST(GuestWarps, TheGuestsTravelWindowSaysThatTheHostLeadsTheWay) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    BasePlayerCharacterEntity& host = HostOnLan(NewDeckhand("Warrior"));
    host.SetLevel(5);
    AdmitDeckhand(guest).SetLevel(5);
    PassTime(1);

    const auto chooseTheShoals = [](const std::string& language) {
        LanguageManager::ChangeLanguage(language);
        PressKey(Engine::KeyCode::F2);
        WaitUntil([] { return FindWidget("Guides/Teleport") != nullptr; }, 5);
        EXPECT_TRUE(WidgetAs<Engine::Button>("Guides/Teleport/Go").IsInteractable()) << "the town, where all are";
        EXPECT_EQ(FindWidget("Guides/Teleport/WarpRefusal"), nullptr);
        Click(language == "TR" ? "Yosunlu Sığlık" : "Wrackweed Shoals");
        PassTime(0.3f);
        EXPECT_FALSE(WidgetAs<Engine::Button>("Guides/Teleport/Go").IsInteractable());
        EXPECT_TRUE(ShowsText(language == "TR" ? "yalnızca kurucu yol gösterebilir" : kLeadsTheWay));
        SavePicture("guest_travel_window_" + language);
        PressKey(Engine::KeyCode::F2);
        PassTime(0.3f);
    };
    for (const char* language : {"ENG", "TR"}) {
        SCOPED_TRACE(language);
        guest.Do(chooseTheShoals, language);
    }

    // The host is offered the same map, and goes.
    PressKey(Engine::KeyCode::F2);
    WaitUntil([] { return FindWidget("Guides/Teleport") != nullptr; }, 5);
    Click("Wrackweed Shoals");
    PassTime(0.3f);
    EXPECT_EQ(FindWidget("Guides/Teleport/WarpRefusal"), nullptr);
    Click("Travel there");
    ArriveIn(kShoals);
    guest.Do([] { ArriveIn(kShoals); });
}

/// Asks the journal for the way of the quest, which is the only one under way.
void AskTheWay(const std::string& quest) {
    PressKey(Engine::KeyCode::J);
    WaitUntil([&quest] { return FindText(quest + " (Ongoing)") != nullptr; }, 5);
    PassTime(0.3f);
    Click(WidgetNamed("Quests/QuestDetails/Actions/Way"));
}

/// Asks the journal for the way to Oshka, who stands on the Shoals, and waits to be told that she stands there.
void ShowTheWayToOshka() {
    AskTheWay("A Trick of the Trade");
    WaitUntil([] { return ShowsText("Mudguide Oshka is not on this map, but in Wrackweed Shoals"); }, 5);
}

/// Gives each player the quest as its only one.
void GiveOnlyQuest(const std::string& quest, std::initializer_list<BasePlayerCharacterEntity*> players) {
    const CharacterQuest record = CharacterQuest::Create(*GameInstance::Quests.ValueOr(IdOf(quest)));
    for (BasePlayerCharacterEntity* player : players) {
        player->Quests().Clear();
        player->Quests().Add(record);
    }
    PassTime(1);
}

// The way to the NPC of a quest on another map cannot be drawn, so "Show the way" says where the NPC is, and tells a
// guest too that the host leads everybody there.
TEST(GuestWarps, TheWayToAnNpcOnAnotherMapSaysWhereItIs) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    BasePlayerCharacterEntity& visitor = AdmitDeckhand(guest);
    GiveOnlyQuest("A Trick of the Trade", {&Me(), &visitor});

    guest.Do([] {
        ShowTheWayToOshka();
        WaitUntil([] { return ShowsText(kLeadsTheWay); }, 5);
        SavePicture("guest_way_to_another_map");
    });
    ShowTheWayToOshka();
    PassTime(0.5f);
    EXPECT_FALSE(ShowsText(kLeadsTheWay)) << "the host goes there itself";
}

// An NPC of this map that stands beyond the way's reach, and beyond what a guest sees, is not said to be elsewhere:
// the host is told how far off it stands, and the guest that it stands too far off to be seen.
TEST(GuestWarps, TheWayToAnNpcFarOffOnThisMapSaysNothingOfAnotherMap) {
    constexpr const char* kElsewhere = "Saltraker Pell is not on this map";
    constexpr const char* kOutOfSight =
        "Saltraker Pell is on this map, but too far off for the way to be drawn from here.";
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    AdmitDeckhand(guest);
    LeadTo(guest, kShoals);
    NpcNamed("Saltraker Pell").GetNode().SetPosition({1500, 0, 1500});
    GiveOnlyQuest("Salt Run", {&Me(), &GuestHere(guest)});
    PassTime(1);

    guest.Do([] {
        AskTheWay("Salt Run");
        WaitUntil([] { return ShowsText(kOutOfSight); }, 5);
        EXPECT_FALSE(ShowsText(kElsewhere));
        EXPECT_FALSE(ShowsText(kLeadsTheWay));
    });
    AskTheWay("Salt Run");
    WaitUntil([] { return ShowsText("you need to be within 1,024 m."); }, 5);
    const float away = Math::Distance(Me().Position(), NpcNamed("Saltraker Pell").Position());
    EXPECT_TRUE(ShowsText(fmt::format("Saltraker Pell is {} m away", Engine::Text::N0(std::ceil(away)))));
    EXPECT_FALSE(ShowsText(kElsewhere));
}

// A guest at the Sluice's gate does not see the Gatewright at its far end: "Show the way" for the hunt says that it is
// on this map beyond the way's reach, and does not send the guest to the harbourmistress in town who takes the quest
// back. The host, who sees it, is shown the way to it.
TEST(GuestWarps, TheWayToAFoeOfThisMapBeyondAGuestsSightSaysSo) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior"));
    AdmitDeckhand(guest);
    LeadTo(guest, kSluice);
    GiveOnlyQuest("Let It In", {&Me(), &GuestHere(guest)});
    PassTime(1);
    guest.Do([] {
        KeepGameMessages();
        AskTheWay("Let It In");
        EXPECT_TRUE(HoldsWithin(
            [] { return ShowsText("The Ninth Gatewright is on this map, but too far off for the way to be drawn"); },
            5));
        SavePicture("guest_way_to_a_foe_out_of_sight");
        EXPECT_FALSE(WasTold(UIFormatKeys::UI_FORMAT_NPC_ON_NAMED_MAP).has_value()) << "sent to town";
    });
    KeepGameMessages();
    AskTheWay("Let It In");
    std::optional<std::vector<std::string>> told;
    WaitUntil([&] { return (told = WasTold(UIFormatKeys::UI_FORMAT_WAY_SHOWN)).has_value(); }, 5);
    ASSERT_FALSE(told->empty());
    EXPECT_EQ(told->front(), "The Ninth Gatewright");
}

constexpr std::array<const char*, 3> kFarOffInTown = {"Warden Ebb", "Ropewalker Fenn", "Crier Wend"};

/// NPCs that only the database of placements puts on the maps, each the end of a quest's way: in the town, far beyond
/// what a guest sees, Warden Ebb on a lamplighter's template that names his dialog instead, Ropewalker Fenn by a graph
/// and Crier Wend by the dialog of his template; on the Shoals the lamplighter Ouse, as her template has her.
void AddPlacedNpcs() {
    Engine::Content::AddFile("templates/npcs/crier.json", R"({"template": "bases/npc", "components": {
      "NetworkIdentity": {"assetId": "templates/npcs/crier"}, "NpcEntity": {"startDialog": "Crier Wend"}}})");
    Engine::Content::AddFile("templates/npcs/lamplighter.json", R"({"template": "bases/npc", "components": {
      "NetworkIdentity": {"assetId": "templates/npcs/lamplighter"}, "NpcEntity": {"startDialog": "Lamplighter Ouse"}}})");
    std::string data = R"({"Fenn Talk": {"type": "NpcDialogGraph", "nodes": ["Ropewalker Fenn"]},
      "Placed Folk": {"type": "NpcDatabase", "maps": [
        {"mapInfo": "Drykeel", "npcs": [
          {"entityPrefab": "templates/npcs/lamplighter", "position": [1500, 0, 1500], "title": "Warden Ebb",
           "startDialog": "Warden Ebb"},
          {"entityPrefab": "templates/npcs/crier", "position": [1500, 0, 1510], "title": "Ropewalker Fenn",
           "graph": "Fenn Talk"},
          {"entityPrefab": "templates/npcs/crier", "position": [1510, 0, 1500], "title": "Crier Wend"}]},
        {"mapInfo": "Wrackweed Shoals", "npcs": [
          {"entityPrefab": "templates/npcs/lamplighter", "title": "Lamplighter Ouse"}]}]})";
    for (const char* npc : {"Warden Ebb", "Ropewalker Fenn", "Crier Wend", "Lamplighter Ouse"}) {
        data += fmt::format(R"(, "{0}": {{"type": "NpcDialog", "title": "{0}"}},
          "Word for {0}": {{"type": "Quest", "defaultTitle": "Word for {0}", "targetDialog": "{0}",
            "tasks": {{"taskType": "IncreaseSkill", "increaseSkill": ["Deck Legs", 1]}}}})",
                            npc);
    }
    Engine::Content::AddFile("data/placed_npcs.json", data + "}");
}

bool StandsInScene(const char* npc) {
    return std::ranges::any_of(Engine::Scenes::FindAll<NpcEntity>(Engine::Inactive::Include),
                               [npc](const NpcEntity* entity) { return entity->Title() == npc; });
}

void StartWithPlacedNpcs() {
    AddPlacedNpcs();
    StartStarterGame({}, R"({"npcDatabase": "Placed Folk"})");
}

// A guest does not see the NPCs far off on its own map, whom the server placed from its database, so it looks them up
// there: the way to each says nothing of another map, and the way to one that the database puts on another map says so.
TEST(GuestWarps, TheWayToAPlacedNpcSaysWhetherTheDatabasePutsItOnThisMap) {
    Peer guest(StartWithPlacedNpcs);
    StartWithPlacedNpcs();
    HostOnLan(NewDeckhand("Warrior"));
    BasePlayerCharacterEntity& visitor = AdmitDeckhand(guest);
    PassTime(1);
    EXPECT_TRUE(std::ranges::all_of(kFarOffInTown, StandsInScene)) << "the host has placed them";
    EXPECT_TRUE(guest.Holds([] { return std::ranges::none_of(kFarOffInTown, StandsInScene); }))
        << "the guest sees none of them";

    const auto askTheWay = [](const std::string& npc) {
        AskTheWay("Word for " + npc);
        WaitUntil([&npc] { return ShowsText(npc + " is on this map, but too far off"); }, 5);
        EXPECT_FALSE(ShowsText(npc + " is not on this map"));
        EXPECT_FALSE(ShowsText(kLeadsTheWay));
        PressKey(Engine::KeyCode::J);
        PassTime(0.3f);
    };
    for (const char* npc : kFarOffInTown) {
        SCOPED_TRACE(npc);
        GiveOnlyQuest(std::string("Word for ") + npc, {&Me(), &visitor});
        guest.Do(askTheWay, npc);
    }

    GiveOnlyQuest("Word for Lamplighter Ouse", {&Me(), &visitor});
    guest.Do([] {
        AskTheWay("Word for Lamplighter Ouse");
        WaitUntil([] { return ShowsText("Lamplighter Ouse is not on this map, but in Wrackweed Shoals"); }, 5);
        WaitUntil([] { return ShowsText(kLeadsTheWay); }, 5);
    });
}

/// A place as a peer tells it.
std::string Told(const Vector3& place) {
    return fmt::format("{} {} {}", place.x, place.y, place.z);
}

Vector3 PlaceTold(const std::string& told) {
    Vector3 place;
    std::istringstream(told) >> place.x >> place.y >> place.z;
    return place;
}

std::string WhereIStand() {
    return Told(Me().Position());
}

/// Where this side shows the other player.
std::string WhereTheOtherStands() {
    for (const BasePlayerCharacterEntity* player : Engine::Scenes::FindAll<BasePlayerCharacterEntity>()) {
        if (player != &Me()) {
            return Told(player->Position());
        }
    }
    return "";
}

/// Holds a direction key, "W", "A", "S" or "D", for a second at 8 frames a second, as on a loaded machine.
void WalkASecondOnKey(const std::string& key) {
    const SlowFrames slow(8);
    const Engine::KeyCode code = key == "W"   ? Engine::KeyCode::W
                                 : key == "A" ? Engine::KeyCode::A
                                 : key == "S" ? Engine::KeyCode::S
                                              : Engine::KeyCode::D;
    HoldKey(code);
    PassTime(1);
    ReleaseKey(code);
}

// Two who come through one portal arrive at one point and stand side by side: whichever of them then holds a direction
// key for a second at 8 frames a second, over a slow line, walks off, on his own screen and on the other's. Before, the
// key that led into the other only turned him.
TEST(GuestWarps, TwoWhoArriveAtOnePointEachWalkOffWithEveryKey) {
    constexpr float kWalksAtLeast = 2.0f;
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior")).SetLevel(5);
    LossyRelay line(Network().Server().Port(), {.loss = 0, .delayMilliseconds = 80});
    const Engine::ListenerId pump = Engine::Frame::On(Engine::Phase::Input).Add([&line] { line.Pump(); });
    AdmitDeckhand(guest, "Warrior", line.Port()).SetLevel(5);
    PassTime(1);
    guest.Do([] { KeepGameMessages(); });

    // The guest comes through first and is told that the host leads the way; the host comes after him and takes him.
    const Vector3 gate = Engine::Scenes::Find<WarpPortalEntity>()->Position();
    GuestHere(guest).Teleport(gate, Math::kIdentity, false);
    guest.Do([] { WaitUntil([] { return WasTold(UITextKeys::UI_ERROR_ONLY_HOST_CHANGES_MAP); }, 10); });
    Me().Teleport(gate, Math::kIdentity, false);
    ArriveIn(kShoals);
    guest.Do([] { ArriveIn(kShoals); });
    PassTime(1);
    SavePicture("two_arrivals_at_one_point");
    const Vector3 hostArrived = Me().Position();
    const Vector3 guestArrived = GuestHere(guest).Position();
    ASSERT_LT(Math::Distance(hostArrived, guestArrived), 1.0f) << "they did not arrive side by side";

    for (const char* key : {"A", "D", "W", "S"}) {
        SCOPED_TRACE(key);
        {
            SCOPED_TRACE("the host walks");
            WalkASecondOnKey(key);
            PassTime(1);
            EXPECT_GT(Math::Distance(Me().Position(), hostArrived), kWalksAtLeast);
            EXPECT_GT(Math::Distance(PlaceTold(guest.Ask(WhereTheOtherStands)), hostArrived), kWalksAtLeast);
            Me().Teleport(hostArrived, Math::kIdentity, false);
            PassTime(1);
        }
        {
            SCOPED_TRACE("the guest walks");
            guest.Do(WalkASecondOnKey, key);
            PassTime(1);
            EXPECT_GT(Math::Distance(PlaceTold(guest.Ask(WhereIStand)), guestArrived), kWalksAtLeast);
            EXPECT_GT(Math::Distance(GuestHere(guest).Position(), guestArrived), kWalksAtLeast);
            GuestHere(guest).Teleport(guestArrived, Math::kIdentity, false);
            PassTime(1);
        }
    }
    Engine::Frame::On(Engine::Phase::Input).Remove(pump);
}

} // namespace
} // namespace Fenwyr
