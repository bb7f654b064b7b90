#include "core/text/language_manager.hpp"
#include "engine/assets/content.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/graphics/label.hpp"
#include "entities/damage/damage_hit.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/handlers/mail_handlers.hpp"
#include "game/handlers/user_handlers.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/asking.hpp"
#include "records/social/mail.hpp"
#include "services/guild_war/guild_war.hpp"
#include "services/guild_war/guild_war_map_info.hpp"
#include "services/guild_war/guild_war_monster.hpp"
#include "standins/auction_stand_in.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/play.hpp"
#include "support/game/siege.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "ui/hud/ui_chat.hpp"
#include "ui/items/shop/ui_npc_sell_item.hpp"
#include "world/npcs/npc_entity.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <regex>

namespace Fenwyr::Testing {
namespace {

using namespace GuildWar;

/// Keeps the mails that the server sends, since a host has no mail service of its own.
class RecordingMail final : public Engine::Component, public IServerMailHandlers {
public:
    Engine::Task<bool> SendMail(Mail mail) override {
        mails.push_back(std::move(mail));
        co_return true;
    }
    std::vector<Mail> mails;
};

/// Talks to Herald Yelkin on the present map, until his first menu shows.
void TalkToYelkin() {
    NpcEntity& yelkin = NpcNamed("Herald Yelkin");
    StandBy(yelkin);
    Me().NpcAction().CallCmdNpcActivate(yelkin.GetObjectId());
    WaitUntil([] { return FindText("Farewell.") != nullptr; });
    PassTime(0.5f);
}

/// Picks a line of his first menu.
void AskYelkin(std::string_view line) {
    TalkToYelkin();
    WaitUntil([line] { return FindText(line) != nullptr; });
    Click(std::string(line));
    PassTime(0.5f);
}

/// Server: one heavy cutlass blow of the player's.
void Blow(BaseCharacterEntity& attacker, DamageableEntity& target) {
    DamageHit hit{.fromPosition = attacker.Position(),
                  .instigator = attacker.GetInfo(),
                  .weapon = CharacterItem::Create(IdOf("Deckhand Cutlass"), 1, 1)};
    hit.damageAmounts[GameInstance::Singleton()->defaultDamageElement] = {100000, 100000};
    target.ApplyDamage(hit);
    PassTime(0.05f);
}

TEST(SiegePlay, OutsidersAreSentHomeAndAGuildThatBreaksTheWindlassHoldsTheWeir) {
    StartStarterGame();
    WebStandIn web;
    GuildWarStandIn service(web);
    setenv("guildWarServiceUrl", web.Url().c_str(), 1);
    BasePlayerCharacterEntity* hero = &HostOnLan(NewDeckhand("Warrior", "Captain"));
    unsetenv("guildWarServiceUrl");
    auto& mail = Network().GetNode().AddComponent<RecordingMail>();
    Network().ServerMailHandlers = &mail;
    hero->SetLevel(30);
    hero->SetGold(50000);
    ASSERT_EQ(Outcome(Ask(Ids::CreateGuild, {"Wardens"})), "done");
    WaitUntil([] { return GameInstance::JoinedGuild.has_value(); });
    const int guildId = GameInstance::JoinedGuild->id;

    // The siege opens while the guild is on the Weir, and sends everybody home: nobody holds the castle yet.
    GuildWarPart& war = GuildWarPart::Of(Network());
    auto& weir = *Engine::Content::Find<GuildWarMapInfo>("Cormorant Weir");
    const EventTime allDay = weir.sunday;
    SetSiegeHours(weir, {});
    TalkToYelkin();
    EXPECT_FALSE(FindText("Open the defenders' stores."));
    Click("Send me to the Weir.");
    Click("Confirm");
    ArriveIn("Cormorant Weir");
    PassTime(2);
    EXPECT_FALSE(war.GuildWarRunning);
    SetSiegeHours(weir, allDay);
    WaitUntil([&] { return war.GuildWarRunning; });
    hero = &ArriveIn("Drykeel");
    EXPECT_EQ(war.DefenderGuildId, 0);

    // The guild comes back to a running siege, which opens once and so lets it stay.
    AskYelkin("Send me to the Weir.");
    Click("Confirm");
    hero = &ArriveIn("Cormorant Weir");
    PassTime(3);
    EXPECT_EQ(BaseGameNetworkManager::CurrentMapInfo()->Id(), "Cormorant Weir");
    std::vector<GuildWarCastleHeart*> hearts = Engine::Scenes::FindAll<GuildWarCastleHeart>();
    ASSERT_EQ(hearts.size(), 1u);
    GuildWarCastleHeart& heart = *hearts.front();
    SavePicture("siege_weir");
    StandBy(heart);
    EXPECT_TRUE(heart.CanReceiveDamageFrom(hero->GetInfo()));
    // Blows land only while the heart may be hurt by this guild, as the attack itself checks.
    for (int blow = 0; blow < 200 && heart.CanReceiveDamageFrom(hero->GetInfo()); ++blow) {
        Blow(*hero, heart);
    }
    WaitUntil([&] { return war.DefenderGuildId == guildId; });
    WaitUntil([] { return ShowsText("Wardens has taken the castle and wins the round."); }, 5);

    // The occupation is posted with the server's key, and the winners' mail is recorded.
    WaitUntil([&] { return service.occupations.size() == 1; });
    EXPECT_EQ(service.occupations[0].mapName, "Cormorant Weir");
    EXPECT_EQ(service.occupations[0].guildId, guildId);
    EXPECT_EQ(service.occupations[0].guildName, "Wardens");
    EXPECT_TRUE(service.occupations[0].attackerWin);
    ASSERT_EQ(mail.mails.size(), 1u);
    EXPECT_EQ(mail.mails[0].Title, "The Weir holds");
    EXPECT_EQ(mail.mails[0].Gold, 500);
    EXPECT_EQ(mail.mails[0].ReceiverId, hero->UserId());
    EXPECT_EQ(mail.mails[0].SenderId, "GUILDWAR");
    // The holders stay on the Weir, their heart whole again, and can no longer hurt it.
    EXPECT_EQ(BaseGameNetworkManager::CurrentMapInfo()->Id(), "Cormorant Weir");
    EXPECT_EQ(heart.CurrentHp(), heart.MaxHp());
    EXPECT_FALSE(heart.CanReceiveDamageFrom(hero->GetInfo()));

    // Only now does the herald open the defenders' stores; on the Weir he offers no passage to it.
    TalkToYelkin();
    EXPECT_FALSE(FindText("Send me to the Weir."));
    AskYelkin("Open the defenders' stores.");
    WaitUntil([] { return ShowsText("For those who hold the Weir."); });
    const auto wares = [] {
        std::vector<std::string> titles;
        for (const UINpcSellItem* ware : Engine::Scenes::FindAll<UINpcSellItem>()) {
            if (ware->IsVisible() && ware->Data().item) {
                titles.push_back(ware->Data().item->defaultTitle);
            }
        }
        return titles;
    };
    EXPECT_THAT(wares(), testing::Contains("Sun Elixir"));
    SavePicture("siege_defenders_stores");

    // Held for a whole round, the Weir pays its holders again and the holding is reported as a defence. The holders
    // are told so, long enough to read it at a few frames a second.
    PassTime(war.RoundSecondsLeft().value_or(0) - 3);
    WaitUntil([] { return ShowsText("The round is over: Wardens held the castle and wins it."); }, 10);
    SavePicture("siege_round_held");
    PassTime(7);
    EXPECT_TRUE(ShowsText("The round is over: Wardens held the castle and wins it."));
    WaitUntil([&] { return service.occupations.size() == 2; });
    EXPECT_FALSE(service.occupations[1].attackerWin);
    EXPECT_EQ(service.occupations[1].guildId, guildId);
    EXPECT_EQ(mail.mails.size(), 2u);
    // The end of the round is announced once.
    EXPECT_EQ(std::ranges::count_if(UIChatHistory::ChatMessages(),
                                    [&](const ChatMessage& line) { return line.message == weir.roundEndedMessage; }),
              1);
}

/// The Weir's pikehand nearest to the player.
BaseMonsterCharacterEntity& NearestPikehand() {
    BaseMonsterCharacterEntity* nearest = nullptr;
    for (BaseMonsterCharacterEntity* monster : Engine::Scenes::FindAll<BaseMonsterCharacterEntity>()) {
        const bool isPikehand =
            monster->characterDatabase && monster->characterDatabase->defaultTitle == "Weir Pikehand";
        if (isPikehand && !monster->IsDead() &&
            (!nearest || Math::Distance(monster->Position(), Me().Position()) <
                             Math::Distance(nearest->Position(), Me().Position()))) {
            nearest = monster;
        }
    }
    if (!nearest) {
        throw std::runtime_error("no pikehand on this map");
    }
    return *nearest;
}

/// Hosts with the guest beside, and takes both onto the Weir with the siege held off. Gives the Weir's schedule that
/// opens it.
EventTime OntoTheWeirTogether(Peer& guest) {
    StartStarterGame();
    HostOnLan(NewDeckhand("Warrior", "Captain")).SetLevel(34);
    AdmitDeckhand(guest);
    auto& weir = *Engine::Content::Find<GuildWarMapInfo>("Cormorant Weir");
    const EventTime allDay = weir.sunday;
    SetSiegeHours(weir, {});
    TravelTo("Cormorant Weir");
    guest.Do([] { ArriveIn("Cormorant Weir"); });
    return allDay;
}

/// Hosts with the guest beside, and takes both onto the Weir while the siege runs with nobody holding the castle.
BasePlayerCharacterEntity& OpenTheSiegeTogether(Peer& guest) {
    const EventTime allDay = OntoTheWeirTogether(guest);
    GuildWarPart& war = GuildWarPart::Of(Network());
    // The siege opens with nobody holding the castle and sends everybody home; the way back finds it running.
    SetSiegeHours(*Engine::Content::Find<GuildWarMapInfo>("Cormorant Weir"), allDay);
    WaitUntil([&] { return war.GuildWarRunning; });
    ArriveIn("Drykeel");
    BasePlayerCharacterEntity& host = TravelTo("Cormorant Weir");
    guest.Do([] { ArriveIn("Cormorant Weir"); });
    PassTime(2);
    EXPECT_EQ(war.DefenderGuildId, 0);
    return host;
}

// On a LAN, the host's warp takes everybody along. When the siege opens and sends everybody home, a guest whom the
// server comes to before the host, as when the guest's program has the map up first, is told why it was sent back, and
// never that only the host may lead it away.
TEST(SiegePlay, AGuestSentHomeAlongWithTheHostHearsWhyAndNoRefusal) {
    Peer guest([] { StartStarterGame(); });
    const EventTime allDay = OntoTheWeirTogether(guest);
    PassTime(1);
    const ConnectionId hostConnection = *Network().ServerUserHandlers->TryGetConnectionId(Me().Id());
    Network().UnregisterPlayerCharacter(hostConnection);
    Network().RegisterPlayerCharacter(hostConnection, Me());
    ASSERT_EQ(Network().ServerUserHandlers->GetPlayerCharacters().front()->CharacterName(), "Guest");
    guest.Do(KeepGameMessages);

    SetSiegeHours(*Engine::Content::Find<GuildWarMapInfo>("Cormorant Weir"), allDay);
    WaitUntil([] { return GuildWarPart::Of(Network()).GuildWarRunning; });
    ArriveIn("Drykeel");
    guest.Do([] {
        ArriveIn("Drykeel");
        PassTime(2);
    });
    EXPECT_TRUE(guest.Holds([] { return WasTold(UITextKeys::UI_LABEL_SENT_BACK_BY_HOLDERS); }));
    EXPECT_FALSE(guest.Holds([] { return WasTold(UITextKeys::UI_ERROR_ONLY_HOST_CHANGES_MAP); }));
}

// A round that the holders win by the Weir's own clock sends host and guest home, where each is told who won and that
// only the holders stay, in his own language, long enough to read it while the town loads in.
TEST(SiegePlay, ThoseARoundsWinnersSendHomeAreToldTheOutcomeAtHome) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    WebStandIn web;
    GuildWarStandIn service(web);
    service.occupations.push_back({.mapName = "Cormorant Weir", .guildId = 7, .guildName = "Tide"});
    setenv("guildWarServiceUrl", web.Url().c_str(), 1);
    HostOnLan(NewDeckhand("Warrior", "Captain")).SetLevel(34);
    unsetenv("guildWarServiceUrl");
    AdmitDeckhand(guest).SetLevel(34);
    guest.Do([] { LanguageManager::ChangeLanguage("TR"); });
    auto& weir = *Engine::Content::Find<GuildWarMapInfo>("Cormorant Weir");
    const EventTime allDay = weir.sunday;
    SetSiegeHours(weir, {});
    TravelTo("Cormorant Weir");
    guest.Do([] { ArriveIn("Cormorant Weir"); });

    // The siege opens with Tide holding the castle and sends both home; they come back to fight the round.
    GuildWarPart& war = GuildWarPart::Of(Network());
    SetSiegeHours(weir, allDay);
    WaitUntil([&] { return war.GuildWarRunning; });
    ArriveIn("Drykeel");
    guest.Do([] { ArriveIn("Drykeel"); });
    TravelTo("Cormorant Weir");
    guest.Do([] { ArriveIn("Cormorant Weir"); });
    ASSERT_EQ(war.DefenderGuildId, 7);

    // The round runs out by the Weir's own clock.
    PassTime(war.RoundSecondsLeft().value_or(0) - 5);
    ArriveIn("Drykeel");
    WaitUntil([] { return ShowsText("The round is over: Tide held the castle and wins it."); }, 5);
    EXPECT_TRUE(ShowsText("Only the guild that holds the castle stays: you have been sent back."));
    SavePicture("siege_round_won_told_at_home");
    guest.Do([] {
        ArriveIn("Drykeel");
        WaitUntil([] { return ShowsText("Tur bitti: Tide kaleyi tuttu ve turu kazandı."); }, 5);
        SavePicture("siege_round_won_told_at_home_guest_tr");
    });
    PassTime(7);
    EXPECT_TRUE(ShowsText("The round is over: Tide held the castle and wins it."));
    EXPECT_TRUE(guest.Holds([] { return ShowsText("Tur bitti: Tide kaleyi tuttu ve turu kazandı."); }));
}

/// The siege's corner of the screen, or empty where it is hidden.
std::string SiegeCorner() {
    const Engine::Node* left = FindWidget("LeftColumn/Siege/RoundLeft");
    const Engine::Node* holder = FindWidget("LeftColumn/Siege/Holder");
    return left && holder ? left->FindComponent<Engine::Label>()->GetText() + " / " +
                                holder->FindComponent<Engine::Label>()->GetText()
                          : "";
}

// Host and guest alike see how long the round has left and that nobody holds the castle; a round that ends so is
// told to both as a round without a winner, and the next one counts down from the start.
TEST(SiegePlay, BothSidesSeeTheRoundRunOutAndAreToldThatNobodyWonIt) {
    Peer guest([] { StartStarterGame(); });
    OpenTheSiegeTogether(guest);
    const std::regex early("Round ends in 4:[0-5][0-9] / Nobody holds the castle");
    EXPECT_TRUE(std::regex_match(SiegeCorner(), early)) << SiegeCorner();
    EXPECT_TRUE(guest.Holds([] {
        return std::regex_match(SiegeCorner(), std::regex("Round ends in 4:[0-5][0-9] / Nobody holds the castle"));
    })) << guest.Ask(SiegeCorner);
    SavePicture("siege_round_left");

    PassTime(4 * 60 + 45);
    WaitUntil([] { return ShowsText("The round is over. Nobody holds the castle, so nobody wins it."); }, 20);
    guest.Do([] {
        WaitUntil([] { return ShowsText("The round is over. Nobody holds the castle, so nobody wins it."); }, 5);
        SavePicture("siege_round_over_guest");
    });
    // Told in the thick of a fight, it stays long enough to be read at a few frames a second.
    PassTime(7);
    EXPECT_TRUE(ShowsText("The round is over. Nobody holds the castle, so nobody wins it."));
    EXPECT_TRUE(
        guest.Holds([] { return ShowsText("The round is over. Nobody holds the castle, so nobody wins it."); }));
    PassTime(2);
    EXPECT_TRUE(std::regex_match(SiegeCorner(), std::regex("Round ends in 4:[45][0-9] / .*"))) << SiegeCorner();
    EXPECT_TRUE(guest.Holds([] {
        return std::regex_match(SiegeCorner(), std::regex("Round ends in 4:[45][0-9] / .*"));
    })) << guest.Ask(SiegeCorner);
}

// A guest's leaving moves nobody off the Weir. A host left standing among the pikehands with little health falls to
// them; the Weir raises its fallen in town at once, and the host is told so there rather than finding himself moved.
TEST(SiegePlay, AGuestsLeavingMovesNobodyAndAFallOnTheWeirIsToldInTown) {
    Peer guest([] { StartStarterGame(); });
    BasePlayerCharacterEntity* host = &OpenTheSiegeTogether(guest);

    guest.Do([] { Network().StopHost(); });
    WaitUntil([] { return Network().Server().ConnectionIds().size() == 1; }, 10);
    PassTime(20);
    EXPECT_EQ(BaseGameNetworkManager::CurrentMapInfo()->Id(), "Cormorant Weir");
    EXPECT_FALSE(host->IsDead());

    static bool s_fell = false;
    host->onDead.Add(host, [] { s_fell = true; });
    BaseMonsterCharacterEntity& pikehand = NearestPikehand();
    host->Teleport(pikehand.Position() + Vector3(1.5f, 0, 0), Math::kIdentity, false);
    host->SetCurrentHp(300);
    ArriveIn("Drykeel");
    EXPECT_TRUE(s_fell);
    WaitUntil([] { return ShowsText("You fell, and have been carried back to safety."); }, 5);
    SavePicture("siege_fell");
}

// A host who falls to the pikehands while his guest stands by is raised in town at once and carries the guest along;
// he hears why there, after the town is up, rather than on the Weir in the moment before it is left, and the guest
// hears why it is in town too.
TEST(SiegePlay, AHostFellOnTheWeirWithAGuestBesideIsToldWhyInTown) {
    Peer guest([] { StartStarterGame(); });
    BasePlayerCharacterEntity* host = &OpenTheSiegeTogether(guest);

    BaseMonsterCharacterEntity& pikehand = NearestPikehand();
    host->Teleport(pikehand.Position() + Vector3(1.5f, 0, 0), Math::kIdentity, false);
    host->SetCurrentHp(300);
    ArriveIn("Drykeel");
    guest.Do([] { ArriveIn("Drykeel"); });
    WaitUntil([] { return ShowsText("You fell, and have been carried back to safety."); }, 5);
    SavePicture("siege_fell_with_guest");
    guest.Do([] {
        WaitUntil([] { return ShowsText("The host has gone on to another map, and has taken you along."); }, 5);
        EXPECT_FALSE(ShowsText("You fell"));
    });
}

// On a LAN a guest goes where its host goes. A guest outside the guild that takes the castle while its host is in it
// stays, told who has taken the castle, and is not refused a warp home that it never asked for.
TEST(SiegePlay, AGuestWhoseHostTakesTheCastleStaysAndIsToldWhoTookIt) {
    Peer guest([] { StartStarterGame(); });
    OpenTheSiegeTogether(guest);
    Me().SetGold(50000);
    ASSERT_EQ(Outcome(Ask(Ids::CreateGuild, {"Wardens"})), "done");
    WaitUntil([] { return GameInstance::JoinedGuild.has_value(); });
    guest.Do(KeepGameMessages);

    GuildWarCastleHeart& heart = *Engine::Scenes::FindAll<GuildWarCastleHeart>().front();
    StandBy(heart);
    for (int blow = 0; blow < 200 && heart.CanReceiveDamageFrom(Me().GetInfo()); ++blow) {
        Blow(Me(), heart);
    }
    WaitUntil([] { return ShowsText("Wardens has taken the castle and wins the round."); }, 5);
    guest.Do([] {
        WaitUntil([] { return ShowsText("Wardens has taken the castle and wins the round."); }, 5);
        PassTime(7);
        EXPECT_TRUE(ShowsText("Wardens has taken the castle and wins the round."));
        EXPECT_EQ(BaseGameNetworkManager::CurrentMapInfo()->Id(), "Cormorant Weir");
        EXPECT_FALSE(WasTold(UITextKeys::UI_ERROR_ONLY_HOST_CHANGES_MAP));
        SavePicture("siege_castle_taken_guest");
    });
}

// The holders' name in the siege's corner reads as its founder typed it, marks and all.
TEST(SiegePlay, TheCornerNamesTheHoldersAsTheirNameWasTyped) {
    StartStarterGame();
    WebStandIn web;
    GuildWarStandIn service(web);
    service.occupations.push_back(
        {.mapName = "Cormorant Weir", .guildId = 7, .guildName = "<color=red>Tide</color> <lt>"});
    setenv("guildWarServiceUrl", web.Url().c_str(), 1);
    HostOnLan(NewDeckhand("Warrior", "Captain")).SetLevel(34);
    unsetenv("guildWarServiceUrl");
    auto& weir = *Engine::Content::Find<GuildWarMapInfo>("Cormorant Weir");
    const EventTime allDay = weir.sunday;
    SetSiegeHours(weir, {});
    TravelTo("Cormorant Weir");
    GuildWarPart& war = GuildWarPart::Of(Network());
    SetSiegeHours(weir, allDay);
    WaitUntil([&] { return war.GuildWarRunning; });
    EXPECT_EQ(war.DefenderGuildId, 7);
    ArriveIn("Drykeel");
    TravelTo("Cormorant Weir");
    PassTime(1);
    EXPECT_TRUE(ShowsText("Held by <color=red>Tide</color> <lt>")) << SiegeCorner();
    SavePicture("siege_holder_as_typed");
}

} // namespace
} // namespace Fenwyr::Testing
