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

} // namespace
} // namespace Fenwyr::Testing
