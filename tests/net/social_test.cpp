/*
 * Drives a hosting player and simulated guests through parties, guilds, chat, online status and
 * timed events, then checks both the server's answers and what the clients come to know. The
 * Company tests share a fixture in which the host is up before Ann and Bob connect; requests go
 * through Ask, and their outcome is compared with "done" or the key of a refusal. Broadcasts are
 * judged by the heardIds and heardLines a guest collects, which are cleared before counting.
 * Effects on other clients need simulated time, so PassTime, StepFrames and WaitUntil belong to
 * the checks. The timed event tests use no fixture and start their own town.
 */
#include "game/definitions/social_system_setting.hpp"
#include "game/front/base_gm_commands.hpp"
#include "game/handlers/chat_handlers.hpp"
#include "game/handlers/online_character_handlers.hpp"
#include "game/handlers/user_handlers.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/drops/item_drop_table.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/maps/map_info.hpp"
#include "net/asking.hpp"
#include "net/client/client_generic_actions.hpp"
#include "net/client/guild_info_cache_manager.hpp"
#include "support/environment.hpp"
#include "support/peer.hpp"

namespace Fenwyr::Testing {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Lets 0.2 seconds pass so that lines under way arrive, then empties heardLines while reading it,
// so a second call returns only newer lines. A line without a sender name comes out as ": text",
// which is how the tests recognise the server's own replies.
std::vector<std::string> TakeTexts(PuppetGuest& guest) {
    PassTime(0.2f);
    std::vector<std::string> texts;
    for (const ChatMessage& line : std::exchange(guest.heardLines, {})) {
        texts.push_back(line.senderName + ": " + line.message);
    }
    return texts;
}

/// A host with the guests Ann and Bob.
class Company : public testing::Test {
protected:
    // The order matters: the town must exist before the network manager is configured, and the
    // host must be listening before the guests are created, since they connect to it.
    void SetUp() override {
        StartMarketTown();
        Network().enableGmCommands = LanRpgNetworkManager::EnableGmCommandType::HostOnly;
        HostOnLan();
        ann.emplace(NewFighter("Ann"));
        bob.emplace(NewFighter("Bob"));
    }

    static std::string IdOfGuest(const PuppetGuest& guest) { return guest.Entity()->Id(); }

    // Needs a party that the host may invite to. The invitation has to come first, because the
    // acceptance names both the party and the inviter, and is refused if no such invitation
    // stands.
    static void JoinParty(PuppetGuest& guest) {
        EXPECT_EQ(Outcome(Ask(Ids::SendPartyInvitation, {IdOfGuest(guest)})), "done");
        EXPECT_EQ(Outcome(guest.Ask(Ids::AcceptPartyInvitation, {Me().PartyId(), Me().Id()})), "done");
    }

    // The guild counterpart of JoinParty: the host must already be in a guild, as its id is read
    // from the host's own character.
    static void JoinGuild(PuppetGuest& guest) {
        EXPECT_EQ(Outcome(Ask(Ids::SendGuildInvitation, {IdOfGuest(guest)})), "done");
        EXPECT_EQ(Outcome(guest.Ask(Ids::AcceptGuildInvitation, {Me().GuildId(), Me().Id()})), "done");
    }

    // Optional so that the guests can be created after the host is up, and so that a test can drop
    // one and let it connect again.
    std::optional<PuppetGuest> ann;
    std::optional<PuppetGuest> bob;
};

TEST_F(Company, APartyIsFoundedLedAndDisbandedAndItsMembersFollow) {
    EXPECT_EQ(Outcome(Ask(Ids::CreateParty, {true, false})), "done");
    EXPECT_EQ(Outcome(Ask(Ids::CreateParty)), "JOINED_ANOTHER_PARTY");
    JoinParty(*ann);
    EXPECT_EQ(Outcome(ann->Ask(Ids::SendPartyInvitation, {IdOfGuest(*bob)})), "CANNOT_SEND_PARTY_INVITATION");
    JoinParty(*bob);
    // Cleared only after both have joined, so that the counts below leave out the updates caused
    // by founding and joining.
    ann->heardIds.clear();
    bob->heardIds.clear();
    EXPECT_EQ(Outcome(ann->Ask(Ids::ChangePartySetting)), "NOT_PARTY_LEADER");
    // Reverses both flags given at founding, so shareItem can be true below only if this change
    // took effect.
    EXPECT_EQ(Outcome(Ask(Ids::ChangePartySetting, {false, true})), "done");
    EXPECT_EQ(Outcome(Ask(Ids::KickMemberFromParty, {Me().Id()})), "CANNOT_KICK_PARTY_LEADER");
    EXPECT_EQ(Outcome(Ask(Ids::KickMemberFromParty, {IdOfGuest(*bob)})), "done");
    EXPECT_EQ(Outcome(Ask(Ids::ChangePartyLeader, {IdOfGuest(*ann)})), "done");
    // A level change is no party request. The time passed afterwards lets the party's own record
    // of its leader catch up, which is checked through GetLeader below.
    ann->Entity()->SetLevel(3);
    PassTime(1.1f);
    // The setting reaches both guests; the new leader only the one still in the party, the other being told it is out.
    EXPECT_EQ(std::ranges::count(ann->heardIds, Ids::UpdateParty), 2);
    EXPECT_EQ(std::ranges::count(bob->heardIds, Ids::UpdateParty), 2);

    // This refers into the optional that is emptied when the party disbands, so it must not be
    // read after the leader leaves.
    const PartyData& party = GameInstance::JoinedParty.value();
    EXPECT_THAT(party.GetMemberIds(), ElementsAre(Me().Id(), IdOfGuest(*ann)));
    EXPECT_TRUE(party.shareItem);
    EXPECT_EQ(party.GetLeader().level, 3);
    EXPECT_EQ(bob->Entity()->PartyId(), 0);

    // Ann leads the party by now, so her leaving ends it for the host too, instead of passing the
    // lead on.
    EXPECT_EQ(Outcome(ann->Ask(Ids::LeaveParty)), "done");
    EXPECT_EQ(Me().PartyId(), 0);
    EXPECT_FALSE(GameInstance::JoinedParty);
}

// Ann and Bob are both invited at about 0 seconds, and Ann again at 6. At 12 seconds Bob's
// invitation is 12 seconds old and gone, while Ann's counts from its second sending and is 6
// seconds old. Declining uses it up, so the same answer fails the second time.
TEST_F(Company, AnInvitationLastsTenSecondsFromItsLatestSending) {
    Ask(Ids::CreateParty);
    const RequestDeclinePartyInvitationMessage decline{Me().PartyId(), Me().Id()};
    Ask(Ids::SendPartyInvitation, {IdOfGuest(*ann)});
    Ask(Ids::SendPartyInvitation, {IdOfGuest(*bob)});
    PassTime(6);
    Ask(Ids::SendPartyInvitation, {IdOfGuest(*ann)});
    PassTime(6);
    EXPECT_EQ(Outcome(bob->Ask(Ids::DeclinePartyInvitation, decline)), "PARTY_INVITATION_NOT_FOUND");
    EXPECT_EQ(Outcome(ann->Ask(Ids::DeclinePartyInvitation, decline)), "done");
    EXPECT_EQ(Outcome(ann->Ask(Ids::DeclinePartyInvitation, decline)), "PARTY_INVITATION_NOT_FOUND");
}

// An answer naming someone who sent no invitation is refused, and that one is told nothing; the true one still stands.
TEST_F(Company, AGuildInvitationIsAnsweredOnlyToTheOneWhoSentIt) {
    EXPECT_EQ(Outcome(Ask(Ids::CreateGuild, {"Saltborn"})), "done");
    Ask(Ids::SendGuildInvitation, {IdOfGuest(*ann)});
    bob->heardIds.clear();
    // The guild is the right one but the inviter is wrong: Bob never invited Ann. Matching on the
    // guild alone would let this answer through.
    const RequestDeclineGuildInvitationMessage decline{Me().GuildId(), IdOfGuest(*bob)};
    EXPECT_EQ(Outcome(ann->Ask(Ids::DeclineGuildInvitation, decline)), "GUILD_INVITATION_NOT_FOUND");
    EXPECT_EQ(Outcome(ann->Ask(Ids::AcceptGuildInvitation, {Me().GuildId(), IdOfGuest(*bob)})),
              "GUILD_INVITATION_NOT_FOUND");
    PassTime(0.2f);
    EXPECT_EQ(std::ranges::count(bob->heardIds, Ids::GameMessage), 0);
    EXPECT_EQ(ann->Entity()->GuildId(), 0);
    EXPECT_EQ(Outcome(ann->Ask(Ids::AcceptGuildInvitation, {Me().GuildId(), Me().Id()})), "done");
}

TEST_F(Company, AGuildsChangesReachItsMembers) {
    EXPECT_EQ(Outcome(Ask(Ids::CreateGuild, {"A"})), "GUILD_NAME_TOO_SHORT");
    // These letters take two bytes each in UTF-8, so the name is twice as long in bytes as in
    // letters. It is accepted, unlike the single letter before it.
    EXPECT_EQ(Outcome(Ask(Ids::CreateGuild, {"Ğğğğğğğğğğğğğğğğ"})), "done");
    EXPECT_EQ(Me().Gold(), 0);
    JoinGuild(*ann);
    // The count of updates at the end starts here, after Ann's own joining. Refused requests and
    // Bob's declined invitation must add nothing to it.
    ann->heardIds.clear();
    Ask(Ids::SendGuildInvitation, {IdOfGuest(*bob)});
    EXPECT_EQ(Outcome(bob->Ask(Ids::DeclineGuildInvitation, {Me().GuildId(), Me().Id()})), "done");
    EXPECT_EQ(Outcome(Ask(Ids::ChangeGuildMessage, {std::string(141, 'x')})), "GUILD_MESSAGE_TOO_LONG");
    EXPECT_EQ(Outcome(Ask(Ids::ChangeGuildMessage, {"first"})), "done");
    EXPECT_EQ(Outcome(Ask(Ids::ChangeGuildMessage2, {"second"})), "done");
    EXPECT_EQ(Outcome(Ask(Ids::ChangeGuildOptions, {"blue"})), "done");
    EXPECT_EQ(Outcome(Ask(Ids::ChangeGuildAutoAcceptRequests, {true})), "done");
    EXPECT_EQ(Outcome(Ask(Ids::ChangeGuildRole, {6, {"Scout"}})), "GUILD_ROLE_NOT_AVAILABLE");
    // Asks for a share of 90, but the role read back below holds 20: the request succeeds and the
    // value is cut to a limit rather than refused.
    EXPECT_EQ(Outcome(Ask(Ids::ChangeGuildRole, {2, {.roleName = "Scout", .shareExpPercentage = 90}})), "done");
    EXPECT_EQ(Outcome(Ask(Ids::IncreaseGuildSkillLevel, {IdOf("Hall")})), "done");
    EXPECT_EQ(Outcome(Ask(Ids::IncreaseGuildSkillLevel, {IdOf("Hall")})), "GUILD_SKILL_REACHED_MAX_LEVEL");
    EXPECT_EQ(Outcome(ann->Ask(Ids::DepositGuildGold, {700})), "done");
    EXPECT_EQ(Outcome(Ask(Ids::WithdrawGuildGold, {200})), "done");
    // Bob declined and is no member, yet he may still read the guild's public summary, including
    // its options.
    EXPECT_EQ(bob->Ask(Ids::GetGuildInfo, {Me().GuildId()}).record.guild.Options, "blue");

    const GuildData& guild = GameInstance::JoinedGuild.value();
    EXPECT_EQ(guild.guildMessage + guild.guildMessage2 + guild.options, "firstsecondblue");
    EXPECT_TRUE(guild.autoAcceptRequests);
    EXPECT_EQ(guild.GetRole(2).shareExpPercentage, 20);
    EXPECT_EQ(guild.GetSkillLevel(IdOf("Hall")), 1);
    // 700 deposited by Ann less 200 withdrawn by the host leaves 500.
    EXPECT_EQ(guild.gold, 500);
    EXPECT_EQ(guild.CountMember(), 2);
    // Each change once to the other member, the skill twice (its level, then the guild's points); none to a stranger.
    PassTime(0.2f);
    // Nine is two messages, the options, the automatic acceptance and the role (5), the skill's
    // two updates (7), then the deposit and the withdrawal (9).
    EXPECT_EQ(std::ranges::count(ann->heardIds, Ids::UpdateGuild), 9);
    EXPECT_EQ(std::ranges::count(bob->heardIds, Ids::UpdateGuild), 0);

    Network().StopHost();
    EXPECT_FALSE(GameInstance::JoinedGuild);
}

// A smaller role number ranks higher. New members start in role 5, which at first cannot open the
// guild storage, while the founder can.
TEST_F(Company, GuildRanksDecideWhoKicksAndWhoOpensTheStorage) {
    Ask(Ids::CreateGuild, {"Wardens"});
    JoinGuild(*ann);
    JoinGuild(*bob);
    StorageEntity& counter = BuildChest("counter");
    const StorageId vault{StorageType::Guild, std::to_string(Me().GuildId())};
    EXPECT_EQ(Open(*ann->Entity(), vault, counter), UITextKeys::UI_ERROR_CANNOT_ACCESS_STORAGE);
    EXPECT_EQ(Open(Me(), vault, counter), UITextKeys::NONE);

    // Gives role 5, which Ann holds, the right to kick. Bob is then raised to role 1, so Ann's
    // attempt fails on rank and not for lack of the right.
    EXPECT_EQ(Outcome(Ask(Ids::ChangeGuildRole, {5, {.roleName = "Bouncer", .canKick = true}})), "done");
    EXPECT_EQ(Outcome(Ask(Ids::ChangeMemberGuildRole, {IdOfGuest(*bob), 1})), "done");
    EXPECT_EQ(Outcome(ann->Ask(Ids::KickMemberFromGuild, {IdOfGuest(*bob)})), "CANNOT_KICK_HIGHER_GUILD_MEMBER");
    EXPECT_EQ(Outcome(Ask(Ids::ChangeGuildLeader, {IdOfGuest(*ann)})), "done");
    // Having handed over the lead, the host no longer outranks Bob and gets the same refusal. Ann,
    // as the new leader, succeeds.
    EXPECT_EQ(Outcome(Ask(Ids::KickMemberFromGuild, {IdOfGuest(*bob)})), "CANNOT_KICK_HIGHER_GUILD_MEMBER");
    EXPECT_EQ(Outcome(ann->Ask(Ids::KickMemberFromGuild, {IdOfGuest(*bob)})), "done");
    EXPECT_EQ(Outcome(Ask(Ids::LeaveGuild)), "done");
    // With ids that are not negative, the sum is 0 only if both characters are out of the guild.
    EXPECT_EQ(bob->Entity()->GuildId() + Me().GuildId(), 0);
}

TEST_F(Company, OnlyTheRegistriesSayWhoBelongsToAGroup) {
    Ask(Ids::CreateGuild, {"Wardens"});
    JoinGuild(*ann);
    // A fresh character that shares nothing with the earlier Ann but name and id. It carries no
    // guild id, so the guild and role 5 found after entry must come from the server's registry.
    PlayerCharacterData& returning = NewFighter("Ann");
    returning.SetId(IdOfGuest(*ann));
    ann.reset();
    // Two characters remain, the host and Bob. Connecting again before the old Ann is gone would
    // bring in a second character with the same id.
    WaitUntil([] { return GameInstance::ServerUserHandlers->PlayerCharactersCount() == 2; }, 60);
    ann.emplace(returning);
    EXPECT_EQ(ann->Entity()->GuildId(), Me().GuildId());
    EXPECT_EQ(ann->Entity()->GuildRole(), 5);
    EXPECT_THAT(ann->heardIds, testing::Contains(Ids::UpdateGuild));

    PlayerCharacterData& impostor = NewFighter("Eve");
    // The reverse case: the character's own data claims the guild, but the registry does not list
    // Eve, so the claim is reset to 0 on entry.
    impostor.SetGuildId(Me().GuildId());
    EXPECT_EQ(PuppetGuest(impostor).Entity()->GuildId(), 0);
}

TEST_F(Company, GuildSummariesAreAskedForOnceAndKeptForAWhile) {
    ann->Ask(Ids::CreateGuild, {"Wardens"});
    const int guildId = ann->Entity()->GuildId();
    int calls = 0;
    const auto lookUp = [&] {
        // The callback holds a reference to the local counter, so an answer still pending must
        // arrive before the test returns.
        GuildInfoCacheManager::LoadOrGetGuildInfoFromCache(guildId, [&](const GuildListEntry&) { ++calls; });
    };
    // The second call comes while the first request is still under way. It sends nothing and its
    // callback is dropped, hence one call and not two after the answer.
    lookUp();
    lookUp();
    PassTime(4);
    EXPECT_EQ(calls, 1);
    // Answered from the cache, so the callback runs within the call itself. Two seconds later the
    // entry is too old: the next call counts nothing yet and leaves one request pending.
    lookUp();
    EXPECT_EQ(calls, 2);
    PassTime(2);
    lookUp();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Network().Client().PendingRequestCount(), 1);
    StepFrames(3);
}

TEST_F(Company, ALineIsSignedByTheServerAndReachesItsChannel) {
    Ask(Ids::CreateParty);
    JoinParty(*ann);
    // Moves Bob out of earshot, so that the local line below can reach Ann but not him.
    Network().WarpCharacter(*bob->Entity(), "", {30, 0, 0}, false, {});
    PassTime(0.5f);
    ann->Entity()->SetFactionId(4);
    // Sent straight through the client with forged name, guild and server mark. The server must
    // replace them with what it knows of Ann: her name, guild 0 and faction 4.
    ann->client.Send(Ids::Chat, ChatMessage{.channel = ChatChannel::Whisper,
                                            .message = "psst",
                                            .senderName = "Hero",
                                            .receiverName = "Bob",
                                            .guildId = 9,
                                            .guildName = "Fake",
                                            .sendByServer = true});
    WaitUntil([&] { return !bob->heardLines.empty(); });
    EXPECT_EQ(bob->heardLines[0].guildId, 0);
    EXPECT_EQ(bob->heardLines[0].factionId, 4);
    EXPECT_FALSE(bob->heardLines[0].sendByServer);

    // One line for each channel from the host. Ann hears local and party lines as a neighbour and
    // party member; Bob, far off and in no party, hears only global and system. Nobody is in a
    // guild, so that line reaches neither guest.
    for (const ChatChannel channel :
         {ChatChannel::Local, ChatChannel::Party, ChatChannel::Guild, ChatChannel::Global, ChatChannel::System}) {
        GameInstance::ClientChatHandlers->SendChatMessage(
            {.channel = channel, .message = std::string(Engine::EnumName(channel))});
    }
    EXPECT_THAT(TakeTexts(*ann),
                ElementsAre("Ann: psst", "Hero: Local", "Hero: Party", "Hero: Global", "Hero: System"));
    EXPECT_THAT(TakeTexts(*bob), ElementsAre("Ann: psst", "Hero: Global", "Hero: System"));

    // The mute is an end time in Unix seconds, here a minute ahead. The sender alone is told; the
    // line itself is not passed on.
    ann->Entity()->SetUnmuteTime(Engine::Clock::UnixSeconds() + 60);
    ann->client.Send(Ids::Chat, ChatMessage{.channel = ChatChannel::Global, .message = "hello"});
    EXPECT_THAT(TakeTexts(*ann), ElementsAre(": You have been muted."));
    EXPECT_THAT(TakeTexts(*bob), IsEmpty());
}

/// Knows one command, which answers with the id of whoever gave it.
class WhoAmI final : public BaseGMCommands {
public:
    std::optional<std::string> IsGMCommand(std::string_view line) const override {
        return line == "/who" ? std::optional<std::string>(line) : std::nullopt;
    }
    bool CanUseGMCommand(int userLevel, std::string_view) const override { return userLevel > 0; }
    std::string HandleGMCommand(const std::string&, BasePlayerCharacterEntity* sender, const std::string&) override {
        return sender->Id();
    }
};

TEST_F(Company, ANameLendsNoRightsAndTakesNobodysEntryAway) {
    GameInstance::Singleton()->gmCommands = &Engine::Content::Create<WhoAmI>();
    // Here the server itself speaks in Ann's name, so the command runs, and its reply carries the
    // id of Ann's character.
    Network().ServerSendLocalMessage("Ann", "/who");
    EXPECT_THAT(TakeTexts(*ann), ElementsAre(": " + IdOfGuest(*ann)));

    // One guest bears the host's name, the other a name that sounds like the server's. For both,
    // the system line is dropped and "/who" is passed on as plain text instead of being run.
    for (const std::string name : {"Hero", "SYSTEM_ANNOUNCER"}) {
        PuppetGuest namesake(NewFighter(name));
        namesake.client.Send(Ids::Chat,
                             ChatMessage{.channel = ChatChannel::System, .message = "obey", .sendByServer = true});
        namesake.client.Send(Ids::Chat, ChatMessage{.message = "/who"});
        EXPECT_THAT(TakeTexts(*ann), ElementsAre(name + ": /who"));
        namesake.client.Stop();
        // The name lookup after the loop means something only once the namesake's character is
        // gone: its leaving must not remove the host's entry under the shared name.
        WaitUntil([&] { return !namesake.Entity(); });
    }
    EXPECT_EQ(GameInstance::ServerUserHandlers->TryGetPlayerCharacterByName("Hero"), &Me());
}

TEST_F(Company, ACharacterIsOnlineUntilFiveSecondsAfterItWasLastSeen) {
    IClientOnlineCharacterHandlers& online = *GameInstance::ClientOnlineCharacterHandlers;
    // Copied now, because the id is still needed after Ann's client has stopped.
    const std::string id = IdOfGuest(*ann);
    // Ann is connected, yet counts as offline here until a request has been answered; the client
    // does not find out by itself.
    EXPECT_FALSE(online.IsCharacterOnline(id));
    PassTime(1.1f);
    online.RequestOnlineCharacter(id);
    StepFrames(3);
    EXPECT_TRUE(online.IsCharacterOnline(id));
    ann->client.Stop();
    // Seven seconds exceed the five for which a character still counts as online, and stay below
    // the offset of 10 checked at the end.
    PassTime(7);
    online.RequestOnlineCharacter(id);
    StepFrames(3);
    EXPECT_FALSE(online.IsCharacterOnline(id));
    EXPECT_LT(online.GetCharacterOfflineOffsets(id), 10);
}

// The clock is moved a day at a time: the rate is 2 on day 0, back to 1 on day 1 when the
// Wednesdays event has ended, and 3 on day 2 under the Fridays event.
TEST(TimedEvents, EachRunsOnItsOwnDayAndIsAnnouncedOnce) {
    StartMarketTown({"Easter", "Wednesdays", "Fridays"});
    PlayAlone();
    PassTime(2);
    EXPECT_TRUE(Network().IsEventActive(EVENT_TYPE::EASTER));
    EXPECT_EQ(GameAccess::Rule().ExpRate, 2.0f);

    std::vector<std::string> announced;
    // Registered after the first events are already running, so their start is not recorded. Only
    // the later end and beginning are expected, each once, although time runs on for 3 seconds a
    // day.
    ClientGenericActions::onClientReceiveChatMessage.Add(
        [&](const ChatMessage& line) { announced.push_back(line.message); });
    constexpr std::int64_t kDay = 24 * 3600 * 1000;
    for (const auto& [days, rate] : {std::pair(0, 2.0f), std::pair(1, 1.0f), std::pair(2, 3.0f)}) {
        Engine::Clock::Simulate(kTestEpochMilliseconds + days * kDay);
        PassTime(3);
        EXPECT_EQ(GameAccess::Rule().ExpRate, rate);
    }
    EXPECT_THAT(announced, ElementsAre("The Wednesdays event ended at 12:00.", "The Fridays event has begun!"));
}

TEST(TimedEvents, AnEventSetsTheModeOfAMapWithPlayerFightsButStartsNoneOnAPeacefulOne) {
    StartMarketTown();
    PlayAlone();
    auto& map = dynamic_cast<MapInfo&>(*BaseGameNetworkManager::CurrentMapInfo());
    auto& war = Engine::Content::Create<ItemDropTable>();
    war.eventType = EVENT_TYPE::GUILD_WAR;
    war.pvpMode = PvpMode::GuildPvp;
    // The event's mode replaces Pvp with GuildPvp but leaves a map whose base is None at None.
    // Both changes take effect within AddEvent and RemoveEvent, and removal brings the base mode
    // back.
    for (const auto& [base, during] : {std::pair(PvpMode::Pvp, PvpMode::GuildPvp), {PvpMode::None, PvpMode::None}}) {
        map.basePvpMode = base;
        Network().AddEvent(war);
        EXPECT_EQ(map.pvpMode, during);
        Network().RemoveEvent(war);
        EXPECT_EQ(map.pvpMode, base);
    }
}

// Guests judge friend and foe by the map's mode too, so they learn it when an event starts or ends, not only on entry.
TEST(TimedEvents, AGuestLearnsTheModeThatAnEventGivesItsMap) {
    Peer guest([] { StartMarketTown(); });
    StartMarketTown();
    HostOnLan();
    Admit(guest);
    auto& map = dynamic_cast<MapInfo&>(*BaseGameNetworkManager::CurrentMapInfo());
    // Set on the host's map only. The guest has a map of its own, so it can show this mode after
    // the event only if the host sent it.
    map.basePvpMode = PvpMode::Pvp;
    auto& war = Engine::Content::Create<ItemDropTable>();
    war.eventType = EVENT_TYPE::GUILD_WAR;
    war.pvpMode = PvpMode::GuildPvp;
    // Runs inside the guest and brings the mode back as the text of its number, since the answer
    // crosses over as a string.
    const auto guestsMode = [&] {
        return guest.Ask([] {
            const auto& guestsMap = dynamic_cast<const MapInfo&>(*BaseGameNetworkManager::CurrentMapInfo());
            return std::to_string(static_cast<int>(guestsMap.pvpMode));
        });
    };
    Network().AddEvent(war);
    WaitUntil([&] { return guestsMode() == std::to_string(static_cast<int>(PvpMode::GuildPvp)); }, 5);
    Network().RemoveEvent(war);
    WaitUntil([&] { return guestsMode() == std::to_string(static_cast<int>(PvpMode::Pvp)); }, 5);
}

} // namespace
} // namespace Fenwyr::Testing
