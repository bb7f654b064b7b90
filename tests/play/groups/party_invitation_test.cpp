#include "engine/scene/scenes.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "net/asking.hpp"
#include "net/client/hubs/client_party_actions.hpp"
#include "records/social/social_group_data.hpp"
#include "support/game/play.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/puppet_guest.hpp"
#include "support/game/starter_game.hpp"
#include "support/widget_screen.hpp"
#include "ui/social/groups/ui_party.hpp"

#include <gtest/gtest.h>

namespace Fenwyr::Testing {
namespace {

using namespace Engine;

TEST(PartyInvitation, AnInvitationIsShownAndAcceptedOrDeclined) {
    StartStarterGame();
    HostOnLan(NewDeckhand("Ninja", "Hero"));
    PuppetGuest skipper(NewDeckhand("Sura", "Skipper"));
    EXPECT_EQ(Outcome(skipper.Ask(Ids::CreateParty)), "done");
    std::optional<PartyInvitationData> invitation;
    ClientPartyActions::onNotifyPartyInvitation.Add([&](const PartyInvitationData& data) { invitation = data; });
    EXPECT_EQ(Outcome(skipper.Ask(Ids::SendPartyInvitation, {Me().Id()})), "done");
    WaitUntil([&] { return invitation.has_value(); });

    ShowScreen(R"({"template": "screens/groups/party_invitation"})");
    auto& view = *Scenes::FindAll<UIPartyInvitation>(Inactive::Include).front();
    view.SetData(*invitation);
    view.Show();
    PassTime(0.1f);
    EXPECT_TRUE(ShowsText("Skipper"));
    SavePicture("party_invitation");
    Click("Decline");
    EXPECT_FALSE(FindWidget("PartyInvitation"));
    PassTime(0.5f);
    EXPECT_FALSE(GameInstance::JoinedParty);

    invitation.reset();
    EXPECT_EQ(Outcome(skipper.Ask(Ids::SendPartyInvitation, {Me().Id()})), "done");
    WaitUntil([&] { return invitation.has_value(); });
    view.SetData(*invitation);
    view.Show();
    PassTime(0.1f);
    Click("Accept");
    WaitUntil([] { return GameInstance::JoinedParty && GameInstance::JoinedParty->CountMember() == 2; });
    WaitUntil([] { return FindWidget("PartyInvitation") == nullptr; });
}

// An invitation that comes in while the answer to a declined one is on its way stays open for the player to answer.
TEST(PartyInvitation, TheAnswerToADeclinedInvitationLeavesTheNextOneOpen) {
    StartStarterGame();
    HostOnLan(NewDeckhand("Ninja", "Hero"));
    PuppetGuest skipper(NewDeckhand("Sura", "Skipper"));
    PuppetGuest bosun(NewDeckhand("Warrior", "Bosun"));
    std::vector<PartyInvitationData> invitations;
    ClientPartyActions::onNotifyPartyInvitation.Add(
        [&](const PartyInvitationData& data) { invitations.push_back(data); });
    for (PuppetGuest* inviter : {&skipper, &bosun}) {
        EXPECT_EQ(Outcome(inviter->Ask(Ids::CreateParty)), "done");
        EXPECT_EQ(Outcome(inviter->Ask(Ids::SendPartyInvitation, {Me().Id()})), "done");
    }
    WaitUntil([&] { return invitations.size() == 2; });

    ShowScreen(R"({"template": "screens/groups/party_invitation"})");
    auto& view = *Scenes::FindAll<UIPartyInvitation>(Inactive::Include).front();
    view.SetData(invitations[0]);
    view.Show();
    PassTime(0.1f);
    // The second comes in just ahead of the answer to the first.
    ClientPartyActions::onResponseDeclinePartyInvitation.Add([&](const ResponseContext&, AckResponseCode, const auto&) {
        view.SetData(invitations[1]);
        view.Show();
    });
    Click("Decline");
    PassTime(0.5f);
    EXPECT_TRUE(FindWidget("PartyInvitation"));
    EXPECT_TRUE(ShowsText("Bosun"));
    Click("Accept");
    WaitUntil([&] { return GameInstance::JoinedParty && GameInstance::JoinedParty->id == invitations[1].PartyId; });
    WaitUntil([] { return FindWidget("PartyInvitation") == nullptr; });
}

} // namespace
} // namespace Fenwyr::Testing
