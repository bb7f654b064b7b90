#include "engine/input/key_code.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "net/asking.hpp"
#include "net/client/hubs/client_guild_actions.hpp"
#include "records/social/guild_data.hpp"
#include "support/game/play.hpp"
#include "support/game/puppet_guest.hpp"
#include "support/game/starter_game.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace Fenwyr::Testing {
namespace {

int Members() {
    return GameInstance::JoinedGuild ? GameInstance::JoinedGuild->CountMember() : 0;
}

/// The puppet founds a guild, from which it may invite.
void FoundGuild(PuppetGuest& founder, const char* guildName) {
    founder.Entity()->SetGold(20000);
    ASSERT_EQ(Outcome(founder.Ask(Ids::CreateGuild, {guildName})), "done");
}

// The invitation window shows who asks, and turning it down leaves the player out; the next one is joined.
TEST(GuildInvitation, IsTurnedDownOrJoinedFromItsWindow) {
    StartStarterGame();
    HostOnLan(NewDeckhand("Ninja", "Hero"));
    PuppetGuest skipper(NewDeckhand("Sura", "Skipper"));
    FoundGuild(skipper, "Wardens");

    ASSERT_EQ(Outcome(skipper.Ask(Ids::SendGuildInvitation, {Me().Id()})), "done");
    WaitUntil([] { return FindWidget("GuildInvitation/TurnDown") != nullptr; });
    EXPECT_TRUE(ShowsText("Skipper"));
    EXPECT_TRUE(ShowsText("Wardens"));
    Click("GuildInvitation/TurnDown");
    EXPECT_FALSE(FindWidget("GuildInvitation"));
    PassTime(0.5f);
    EXPECT_FALSE(GameInstance::JoinedGuild);

    ASSERT_EQ(Outcome(skipper.Ask(Ids::SendGuildInvitation, {Me().Id()})), "done");
    WaitUntil([] { return FindWidget("GuildInvitation/Join") != nullptr; });
    Click("GuildInvitation/Join");
    WaitUntil([] { return Members() == 2; });
    WaitUntil([] { return FindWidget("GuildInvitation") == nullptr; });
}

// The window says how long is left to answer, and closes by itself when the host no longer holds the invitation, saying
// that it ran out.
TEST(GuildInvitation, ItsWindowCountsDownAndClosesWhenTheInvitationLapses) {
    StartStarterGame();
    HostOnLan(NewDeckhand("Ninja", "Hero"));
    PuppetGuest skipper(NewDeckhand("Sura", "Skipper"));
    FoundGuild(skipper, "Wardens");
    ASSERT_EQ(Outcome(skipper.Ask(Ids::SendGuildInvitation, {Me().Id()})), "done");
    WaitUntil([] { return ShowsText("10 s left to answer"); }, 2);
    SavePicture("guild_invitation_time_left");
    PassTime(9.5f);
    EXPECT_TRUE(ShowsText("1 s left to answer"));
    EXPECT_TRUE(GameInstance::ServerGuildHandlers->HasGuildInvitation(skipper.Entity()->GuildId(), Me().Id()));
    PassTime(0.6f);
    EXPECT_FALSE(FindWidget("GuildInvitation"));
    EXPECT_FALSE(GameInstance::ServerGuildHandlers->HasGuildInvitation(skipper.Entity()->GuildId(), Me().Id()));
    WaitUntil([] { return ShowsText("The invitation ran out before you answered."); }, 2);
}

// An invitation that comes in while the answer to another is on its way stays open, whether that one was turned down
// or joined.
TEST(GuildInvitation, TheAnswerToOneInvitationLeavesTheNextOneOpen) {
    StartStarterGame();
    HostOnLan(NewDeckhand("Ninja", "Hero"));
    PuppetGuest skipper(NewDeckhand("Sura", "Skipper"));
    PuppetGuest bosun(NewDeckhand("Warrior", "Bosun"));
    std::vector<GuildInvitationData> invitations;
    ClientGuildActions::onNotifyGuildInvitation.Add(
        [&](const GuildInvitationData& data) { invitations.push_back(data); });
    for (const auto& [inviter, guildName] : {std::pair(&skipper, "Wardens"), std::pair(&bosun, "Rovers")}) {
        FoundGuild(*inviter, guildName);
        ASSERT_EQ(Outcome(inviter->Ask(Ids::SendGuildInvitation, {Me().Id()})), "done");
    }
    WaitUntil([&] { return invitations.size() == 2; });
    const GuildInvitationData wardens = invitations[0];
    const GuildInvitationData rovers = invitations[1];
    ClientGuildActions::NotifyGuildInvitation(wardens);
    PassTime(0.1f);

    // Each time the next one comes in just ahead of the answer.
    ClientGuildActions::onResponseDeclineGuildInvitation.Add([&](const ResponseContext&, AckResponseCode, const auto&) {
        ClientGuildActions::NotifyGuildInvitation(rovers);
    });
    Click("GuildInvitation/TurnDown");
    PassTime(0.5f);
    EXPECT_TRUE(FindWidget("GuildInvitation/Join"));
    EXPECT_TRUE(ShowsText("Rovers"));

    ClientGuildActions::onResponseAcceptGuildInvitation.Add([&](const ResponseContext&, AckResponseCode, const auto&) {
        ClientGuildActions::NotifyGuildInvitation(wardens);
    });
    Click("GuildInvitation/Join");
    WaitUntil([&] { return GameInstance::JoinedGuild && GameInstance::JoinedGuild->id == rovers.GuildId; });
    PassTime(0.5f);
    EXPECT_TRUE(FindWidget("GuildInvitation/Join"));
    EXPECT_TRUE(ShowsText("Wardens"));
}

// The leader sends a member away from the panel once he has said yes to the question.
TEST(GuildInvitation, ALeaderSendsTheChosenMemberAwayAfterAsking) {
    StartStarterGame();
    BasePlayerCharacterEntity& hero = HostOnLan(NewDeckhand("Ninja", "Hero"));
    hero.SetGold(20000);
    PuppetGuest mate(NewDeckhand("Sura", "Mate"));
    ASSERT_EQ(Outcome(Ask(Ids::CreateGuild, {"Wardens"})), "done");
    WaitUntil([] { return Members() == 1; });
    ASSERT_EQ(Outcome(Ask(Ids::SendGuildInvitation, {mate.Entity()->Id()})), "done");
    ASSERT_EQ(Outcome(mate.Ask(Ids::AcceptGuildInvitation, {hero.GuildId(), hero.Id()})), "done");
    WaitUntil([] { return Members() == 2; });

    PressKey(Engine::KeyCode::G);
    WaitUntil([] { return ShowsText("Mate"); });
    Click("Mate");
    Click("Send away");
    WaitUntil([] { return FindWidget("MessageDialog/No") != nullptr; });
    Click("MessageDialog/No");
    PassTime(0.5f);
    EXPECT_EQ(Members(), 2);

    Click("Send away");
    WaitUntil([] { return FindWidget("MessageDialog/Yes") != nullptr; });
    Click("MessageDialog/Yes");
    WaitUntil([] { return Members() == 1; });
    EXPECT_EQ(mate.Entity()->GuildId(), 0);
    EXPECT_TRUE(GameInstance::JoinedGuild->IsMember(hero.Id()));
}

} // namespace
} // namespace Fenwyr::Testing
