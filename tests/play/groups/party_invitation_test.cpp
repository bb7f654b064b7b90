#include "core/text/language_manager.hpp"
#include "engine/scene/scenes.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "net/asking.hpp"
#include "net/client/hubs/client_party_actions.hpp"
#include "records/social/social_group_data.hpp"
#include "support/game/game_messages.hpp"
#include "support/game/play.hpp"
#include "support/game/proving_ground.hpp"
#include "support/game/puppet_guest.hpp"
#include "support/game/slow_line.hpp"
#include "support/game/starter_game.hpp"
#include "support/peer.hpp"
#include "support/widget_screen.hpp"
#include "ui/social/groups/ui_party.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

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

// The host keeps an invitation open for ten seconds from its sending. The guest's window says how long is left to
// answer and closes when that runs out, a round trip sooner, so that an answer given at the last moment still arrives
// in time; in Turkish as well. One left unanswered is told to both sides as it lapses.
TEST(PartyInvitation, AGuestsWindowCountsDownAndClosesWhileAnAnswerCanStillArrive) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Ninja", "Hero"));
    SlowLine line(guest);
    BasePlayerCharacterEntity& visitor = GuestHere(guest);
    GameInstance::ClientPartyHandlers->RequestCreateParty({}, {});
    WaitUntil([] { return Me().PartyId() > 0; });

    GameInstance::ClientPartyHandlers->RequestSendPartyInvitation({visitor.Id()}, {});
    guest.Do([] {
        WaitUntil([] { return ShowsText("10 s left to answer"); }, 2);
        SavePicture("party_invitation_time_left");
        WaitUntil([] { return ShowsText("5 s left to answer"); }, 6);
        WaitUntil([] { return FindWidget("PartyInvitation") == nullptr; }, 6);
        WaitUntil([] { return ShowsText("The invitation ran out before you answered."); }, 2);
    });
    WaitUntil([] { return ShowsText("Your invitation was not answered in time."); }, 2);
    EXPECT_EQ(visitor.PartyId(), 0);

    GameInstance::ClientPartyHandlers->RequestSendPartyInvitation({visitor.Id()}, {});
    guest.Do([] {
        LanguageManager::ChangeLanguage("TR");
        WaitUntil([] { return ShowsText("Yanıtlamak için 10 sn kaldı"); }, 2);
        SavePicture("party_invitation_time_left_tr");
        const float shownAt = Engine::Time::ScaledTime();
        WaitUntil([&] { return Engine::Time::ScaledTime() - shownAt >= 9.6f || !FindWidget("PartyInvitation"); }, 11);
        EXPECT_TRUE(ShowsText("Yanıtlamak için 1 sn kaldı"));
        Click("PartyInvitation/Accept");
    });
    WaitUntil([&] { return visitor.PartyId() == Me().PartyId(); }, 3);
    PassTime(2);
    EXPECT_FALSE(ShowsText("Your invitation was not answered in time."));
}

// An answer that the host refuses, here because the party has gone meanwhile, is an answer all the same: neither side
// is told later that the invitation ran out unanswered.
class RefusedAnswer : public testing::TestWithParam<const char*> {};

TEST_P(RefusedAnswer, IsNotToldAsUnansweredLater) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Ninja", "Hero"));
    guest.Do([](const std::string& port) { JoinHost(std::stoi(port), NewDeckhand("Warrior", "Guest")); },
             std::to_string(Network().Server().Port()));
    BasePlayerCharacterEntity& visitor = GuestHere(guest);
    GameInstance::ClientPartyHandlers->RequestCreateParty({}, {});
    WaitUntil([] { return Me().PartyId() > 0; });
    GameInstance::ClientPartyHandlers->RequestSendPartyInvitation({visitor.Id()}, {});
    guest.Do([] { WaitUntil([] { return ShowsText("10 s left to answer"); }, 3); });
    GameInstance::ClientPartyHandlers->RequestLeaveParty({});
    WaitUntil([] { return Me().PartyId() == 0; });

    guest.Do(
        [](const std::string& answer) {
            Click("PartyInvitation/" + answer);
            WaitUntil([] { return ShowsText("Party not found"); }, 3);
        },
        std::string(GetParam()));
    PassTime(11);
    EXPECT_FALSE(ShowsText("Your invitation was not answered in time."));
    guest.Do([] { EXPECT_FALSE(ShowsText("The invitation ran out before you answered.")); });
    EXPECT_EQ(visitor.PartyId(), 0);
}

INSTANTIATE_TEST_SUITE_P(PartyInvitation, RefusedAnswer, testing::Values("Accept", "Decline"));

// A modified guest answers the host's invitation naming another player as its inviter, and accepts one from a party
// that never invited it: the host refuses both and tells only the guest, who can still answer the true invitation
// from its window.
class ForgedAnswer : public testing::TestWithParam<const char*> {};

TEST_P(ForgedAnswer, IsRefusedAndToldToNobodyElse) {
    Peer guest([] { StartStarterGame(); });
    StartStarterGame();
    HostOnLan(NewDeckhand("Ninja", "Hero"));
    KeepGameMessages();
    guest.Do([](const std::string& port) { JoinHost(std::stoi(port), NewDeckhand("Warrior", "Guest")); },
             std::to_string(Network().Server().Port()));
    BasePlayerCharacterEntity& visitor = GuestHere(guest);
    PuppetGuest bosun(NewDeckhand("Sura", "Bosun"));
    EXPECT_EQ(Outcome(bosun.Ask(Ids::CreateParty)), "done");
    EXPECT_EQ(Outcome(Ask(Ids::CreateParty)), "done");
    EXPECT_EQ(Outcome(Ask(Ids::SendPartyInvitation, {visitor.Id()})), "done");
    bosun.heardIds.clear();

    // Each as the guest's own client sends it: this party naming Bosun, then Bosun's party naming Bosun.
    const std::string bosunId = bosun.Entity()->Id();
    for (const int partyId : {Me().PartyId(), bosun.Entity()->PartyId()}) {
        guest.Do(
            [](const std::string& forged) {
                WaitUntil([] { return FindWidget("PartyInvitation/Accept") != nullptr; }, 5);
                std::istringstream in(forged);
                std::string answer;
                int partyId = 0;
                std::string inviterId;
                in >> answer >> partyId >> inviterId;
                std::optional<UITextKeys> refusal;
                // Answered by the hub, as the invitation's window has its answers handled.
                const auto by = [&](auto hub) {
                    return [&refusal, hub](const ResponseContext& context, AckResponseCode code, const auto& response) {
                        hub(context, code, response);
                        refusal = response.message;
                    };
                };
                if (answer == "Accept") {
                    GameInstance::ClientPartyHandlers->RequestAcceptPartyInvitation(
                        {partyId, inviterId}, by(&ClientPartyActions::ResponseAcceptPartyInvitation));
                } else {
                    GameInstance::ClientPartyHandlers->RequestDeclinePartyInvitation(
                        {partyId, inviterId}, by(&ClientPartyActions::ResponseDeclinePartyInvitation));
                }
                WaitUntil([&] { return refusal.has_value(); }, 5);
                EXPECT_EQ(refusal, UITextKeys::UI_ERROR_PARTY_INVITATION_NOT_FOUND);
                EXPECT_TRUE(HoldsWithin([] { return ShowsText("Party invitation not found"); }, 2));
                EXPECT_EQ(Me().PartyId(), 0);
            },
            std::string(GetParam()) + " " + std::to_string(partyId) + " " + bosunId);
    }
    PassTime(0.5f);
    EXPECT_EQ(std::ranges::count(bosun.heardIds, Ids::GameMessage), 0) << "Bosun was told of an answer to nobody";
    EXPECT_EQ(GameInstance::ServerPartyHandlers->TryGetParty(bosun.Entity()->PartyId())->CountMember(), 1);
    EXPECT_FALSE(WasTold(UITextKeys::UI_PARTY_INVITATION_ACCEPTED) ||
                 WasTold(UITextKeys::UI_PARTY_INVITATION_DECLINED));
    EXPECT_EQ(visitor.PartyId(), 0);

    // The true invitation still stands, and its window answers it.
    guest.Do([](const std::string& answer) { Click("PartyInvitation/" + answer); }, std::string(GetParam()));
    const bool accepts = std::string(GetParam()) == "Accept";
    EXPECT_TRUE(HoldsWithin(
        [&] {
            return WasTold(accepts ? UITextKeys::UI_PARTY_INVITATION_ACCEPTED
                                   : UITextKeys::UI_PARTY_INVITATION_DECLINED);
        },
        5));
    EXPECT_EQ(visitor.PartyId(), accepts ? Me().PartyId() : 0);
    EXPECT_EQ(std::ranges::count(bosun.heardIds, Ids::GameMessage), 0);
}

INSTANTIATE_TEST_SUITE_P(PartyInvitation, ForgedAnswer, testing::Values("Accept", "Decline"));

} // namespace
} // namespace Fenwyr::Testing
